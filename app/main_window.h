// SPDX-License-Identifier: MIT
// The main window: its controls, the pendulum row it shows and the run flag.
#pragma once

#include "pendulum_model.h"
#include "run_clock.h"
#include "url_opener.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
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

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(RunClock& clock = SystemRunClock(), UrlOpener& opener = DesktopUrlOpener(),
                  QWidget* parent = nullptr);
  ~TForm1() override;

  // The run flag: 1 idle or a stop asked for, 0 a run in progress.
  int32_t Tag = 0;

 signals:
  // A frame of a run has been drawn, at model time simTimeS; the screen shows it next.
  void frameDrawn(double simTimeS);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Asking to close always succeeds; a run in progress ends at its next frame.
  void closeEvent(QCloseEvent* event) override;

 private slots:
  // Starts a run when idle or when a stop is pending; asks for a stop while running.
  void StartBtnClick();
  // The photograph opens the video of the real model, the credit line the makers' home page;
  // a run in progress goes on.
  void Image1Click();
  void StaticText1Click();

 private:
  // Builds the row and shows its start pose; runs once, when the window is first shown
  // unminimised.
  void FormActivate();
  void ActivateOnce();

  // Reads the two fields and the drawing height. On success rebuilds the row and the scale
  // and returns true; otherwise shows why and returns false, leaving row and scale as they were.
  bool GetParameters();

  // Draws the run's frames paced to the clock until the end of the run or a stop request,
  // starting over whenever a Start arrives while it is stopping.
  void RunFrames();
  void RunFramesOnce();
  void ShowRunState(bool running);

  // Pausing a run: the run loop holds the frame shown, redraws it at each seek, and is paced
  // again from the moment it resumes. Outside a run these do nothing.
  void TogglePause();
  // Shows frame `frame` of the run while it is paused, clamped to the run.
  void SeekTo(int64_t frame);
  // From the frame last asked for, so that steps faster than drawing all count.
  void SeekBy(int64_t frames) { SeekTo(seekTo_.value_or(shownFrame_) + frames); }
  void SeekToMoment(bool next);
  void AskForTime();
  // Holds the run at the frame shown while paused, drawing each frame sought; returns the frame
  // shown when it resumes.
  int64_t HoldPaused();
  void DrawShown(int64_t frame);
  // A step, jump or scrub from the presenter view pauses a running run first.
  void PauseForSeek();
  // Full or half speed; during a run, the run goes on from the same model time at the new speed.
  void ToggleSpeed();
  void ShowNote(const QString& text);
  void HideNotes();
  // The presenter view: the drawing alone, full screen, the run going on as it was.
  void EnterPresenter();
  void LeavePresenter();
  bool Presenting() const;
  // The frame shown, and the run's state on the bar, in the presenter view if it shows.
  void DrawPresenter();
  void ShowPresenterBar();
  void SetUpPresenter();
  void SetUpRunActions();
  void UpdateRunActions();
  // Whether the window may close: always, once a run in progress has been asked to stop.
  bool FormCloseQuery();

  void PlaceOnScreen();
  void SetFonts();
  void ShowPhoto();

  std::unique_ptr<Ui::TForm1> ui;
  RunClock& clock_;
  UrlOpener& opener_;
  bool activated_ = false;
  bool runInProgress_ = false;     // a run loop is on the stack
  bool startOver_ = false;         // a Start arrived during the run: begin again at model time 0
  bool paused_ = false;            // the run holds its frame
  bool pauseEnded_ = false;        // resumed since the last frame: pace the run from now
  int64_t shownFrame_ = 0;         // the run's frame on the screen
  std::optional<int64_t> seekTo_;  // a frame asked for while paused
  bool speedChanged_ = false;      // the step changed during the run: go on from the frame shown
  bool runFrameShown_ = false;     // a run's frame, not the start pose, is the picture

  // The drawing's context menu, and the pause keys wherever the focus is.
  QAction* pauseAction_ = nullptr;
  std::vector<QAction*> seekActions_;  // only while paused
  QLabel* momentLabel_ = nullptr;      // a moment's name, shown briefly
  QTimer* momentTimer_ = nullptr;
  QAction* presentAction_ = nullptr;
  std::unique_ptr<PresenterView> presenter_;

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
