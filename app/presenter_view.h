// SPDX-License-Identifier: MIT
// The presenter view: the drawing alone, full screen and crisp at the screen's size, with the keys
// a class needs and a control bar that shows while the mouse moves.
#pragma once

#include "pendulum_model.h"
#include "view_frame.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace veltaro::app {

class PresenterView : public QWidget {
  Q_OBJECT

 public:
  explicit PresenterView(QWidget* parent = nullptr);
  ~PresenterView() override;

  scene::View view() const { return view_; }
  // Draws frame `frame` of a run at `stepS` seconds a frame in the current view.
  void showFrame(std::vector<model::TPendulum>& row, int32_t count, int64_t frame, double stepS,
                 bool paused);
  // What the control bar shows: the run's state, its frame and length, and the speed.
  void setRunState(bool running, bool paused, int64_t frame, int64_t frameCount, bool halfSpeed);
  // A line over the drawing's corner for two seconds, such as a moment's name.
  void showNote(const QString& text);
  void hideNote();

 signals:
  void pauseToggled();
  void framesStepped(int64_t frames);
  void secondsStepped(int seconds);
  void momentAsked(bool next);
  void startAsked();  // time 0
  void frameAsked(int64_t frame);
  void startStopAsked();
  void speedToggled();
  // The picture must be drawn again: a new size or view.
  void redrawNeeded();
  void leaveAsked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setView(scene::View view);
  void showBar();
  void hideBarUnlessInUse();
  // The device-pixel area of the picture as widget coordinates, and back.
  QRect toWidget(const QRect& areaPx) const;
  QRect toPicture(const QRect& area) const;

  scene::View view_ = scene::View::End;
  std::optional<scene::ViewFrame> frame_;
  QWidget* bar_ = nullptr;
  QToolButton* playButton_ = nullptr;
  QSlider* timeSlider_ = nullptr;
  QToolButton* speedButton_ = nullptr;
  QToolButton* viewButton_ = nullptr;
  QToolButton* exitButton_ = nullptr;
  QTimer* barTimer_ = nullptr;
  QLabel* note_ = nullptr;
  QTimer* noteTimer_ = nullptr;
  QLabel* help_ = nullptr;
  bool settingBar_ = false;  // the slider is being set to the run's frame, not moved by the user
};

}  // namespace veltaro::app
