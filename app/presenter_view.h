// SPDX-License-Identifier: MIT
// The presenter view: the drawing alone, full screen and crisp at the screen's size, with the keys
// a class needs and a control bar that shows while the mouse moves.
#pragma once

#include "pendulum_model.h"
#include "run_player.h"
#include "view_frame.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QTimer;
class QToolButton;

namespace veltaro::app {

class CycleBar;
class RunSound;

// Shows the player's frames and state while it is visible, and sends it the keys' commands.
class PresenterView : public QWidget {
  Q_OBJECT

 public:
  PresenterView(RunPlayer& player, RunSound& sound, QWidget* parent = nullptr);
  ~PresenterView() override;

  scene::View view() const { return view_; }

 signals:
  // S, or the bar's Start: the window starts a run from its fields, or stops the run.
  void startStopAsked();
  void leaveAsked();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The bar's buttons in one row or, where that is too narrow, in more.
  void arrangeBar();
  // The top of a note over the drawing: below the bar.
  int belowBar() const;
  // The player's frame in the current view, and its state on the bar.
  void drawFrame();
  void showRunState();
  void showSoundState();
  // A line over the drawing's corner for two seconds, such as a moment's name; none if empty.
  void showNote(const QString& text);
  void togglePause();
  void setView(scene::View view);
  void placeCaptions();
  void describe();
  void showBar();
  QRect drawingArea() const;
  void hideBarUnlessInUse();
  // The device-pixel area of the picture as widget coordinates, and back.
  QRect toWidget(const QRect& areaPx) const;
  QRect toPicture(const QRect& area) const;

  RunPlayer& player_;
  RunSound& sound_;
  std::vector<model::TPendulum> row_;  // the player's row, its angles drawn here
  scene::View view_ = scene::View::End;
  std::optional<scene::ViewFrame> frame_;
  QWidget* bar_ = nullptr;
  QToolButton* playButton_ = nullptr;
  CycleBar* cycleBar_ = nullptr;
  QToolButton* speedButton_ = nullptr;
  QToolButton* viewButton_ = nullptr;
  QToolButton* soundButton_ = nullptr;
  QToolButton* exitButton_ = nullptr;
  QTimer* barTimer_ = nullptr;
  QLabel* note_ = nullptr;
  QTimer* noteTimer_ = nullptr;
  QLabel* help_ = nullptr;
  QLabel* hint_ = nullptr;  // the keys most needed, for a moment after coming in
  QTimer* hintTimer_ = nullptr;
  QLabel* endCaption_ = nullptr;  // the views' names, while both show
  QLabel* topCaption_ = nullptr;
  bool barAlways_ = false;    // B: the bar stays
  bool brightShown_ = false;  // the picture is in the bright room's colours
  QRect changed_;             // what this frame changed, in the view's coordinates
};

}  // namespace veltaro::app
