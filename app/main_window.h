// SPDX-License-Identifier: MIT
// The main window: its controls, the pendulum row it shows and the run flag.
#pragma once

#include "pendulum_model.h"
#include "run_clock.h"
#include "scene.h"
#include "url_opener.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QTimer;

namespace Ui {
class TForm1;
}  // namespace Ui
class MainWindowTest;

namespace veltaro::app {

// The largest the window may be made, in logical pixels: far beyond any screen or row of them,
// but it bounds the memory a window's picture takes (32 767 pixels square took 4.2 GB).
inline constexpr QSize kMaxWindowSizePx{8192, 8192};

class PresenterView;
class RunPlayer;
class RunSound;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(RunClock& clock = SystemRunClock(), UrlOpener& opener = DesktopUrlOpener(),
                  QWidget* parent = nullptr);
  ~TForm1() override;

  // The run flag: 1 idle, 0 a run in progress (playing or paused).
  int32_t Tag = 0;

 signals:
  // A frame of a run has been drawn, at model time simTimeS, in the window or the presenter
  // view; the screen shows it next.
  void frameDrawn(double simTimeS);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Asking to close always succeeds; a run in progress ends.
  void closeEvent(QCloseEvent* event) override;

 private slots:
  // Starts a run when idle; stops the run in progress.
  void StartBtnClick();
  // The photograph opens the video of the real model, the credit line the makers' home page;
  // a run in progress goes on.
  void Image1Click();
  void StaticText1Click();

 private:
  // Builds the row and shows its start pose; runs once, when the window is first shown
  // unminimised.
  void FormActivate();
  void MakeRoomForTexts();
  void ActivateOnce();

  // Reads the two fields and the drawing height. On success rebuilds the row and the scale
  // and returns true; otherwise shows why and returns false, leaving row and scale as they were.
  bool GetParameters();

  // What the run player says: a frame to draw, a new state to show, a note.
  // Draws frame `frame` of the run; `announce`, a frame of the run going by, not a redraw.
  void DrawRunFrame(int64_t frame, bool announce = true);
  void ShowRunState();
  scene::FrameStyle WindowStyle() const;
  void ShowNote(const QString& text);
  void AskForTime();
  // The presenter view: the drawing alone, full screen, the run going on as it was.
  void EnterPresenter();
  void LeavePresenter();
  bool Presenting() const;
  void SetUpRunActions();
  // The sound's check box and menu entry say whether it is on, and why it cannot be.
  void ShowSoundState();
  // Whether the window may close: always, and a run in progress ends.
  bool FormCloseQuery();

  void PlaceOnScreen();
  // Gives up the description's width, moving what stands right of it, so that the window is
  // `widthPx` wide at most; nothing when that would take too much of it.
  void NarrowToFit(int widthPx);
  void SetFonts();
  void ShowPhoto();

  std::unique_ptr<Ui::TForm1> ui;
  UrlOpener& opener_;
  bool activated_ = false;
  RunPlayer* player_ = nullptr;
  RunSound* sound_ = nullptr;
  scene::FrameStyle shownStyle_;  // how the picture's run frame was drawn

  // The drawing's context menu, and the pause keys wherever the focus is.
  QAction* pauseAction_ = nullptr;
  std::vector<QAction*> seekActions_;  // only while paused
  QLabel* momentLabel_ = nullptr;      // a moment's name, shown briefly
  QTimer* momentTimer_ = nullptr;
  QAction* presentAction_ = nullptr;
  QAction* steadyAction_ = nullptr;
  QAction* brightAction_ = nullptr;
  QAction* followAction_ = nullptr;
  QAction* soundAction_ = nullptr;
  PresenterView* presenter_ = nullptr;

  std::vector<model::TPendulum> Pendulums;
  int32_t PendulumCount = 0;  // as last read, even when out of range
  int32_t LongestFreq = 0;    // swings per minute, as last read, even when out of range
  int32_t PivotX = 0;         // px
  double Scale = 0.0;         // px per cm
  double TimeStep = 0.0;      // model s per frame
  double SimTime = 0.0;       // model s

  friend class ::MainWindowTest;
};

}  // namespace veltaro::app
