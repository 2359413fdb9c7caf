// SPDX-License-Identifier: MIT
// The run as it plays: which frame is shown, whether the run plays, is paused or has stopped, its
// speed, and when the next frame is due on the clock. The window and the presenter view send it
// commands and draw the frames it says are due; it knows no widget and runs no event loop of its
// own: a single-shot timer on the application's loop brings each frame.
#pragma once

#include "pendulum_model.h"
#include "run_clock.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <vector>

namespace veltaro::app {

class RunPlayer : public QObject {
  Q_OBJECT

 public:
  enum class State {
    Idle,     // no run yet: the row stands at its start
    Playing,  // a frame every period of the clock, on a fixed schedule
    Paused,   // one frame held; steps and jumps show others
    Stopped,  // the run ended or was stopped; its last frame stays
  };
  // Model time over clock time; frames still come 50 a second.
  enum class Speed {
    Full,     // 0.02 model seconds a frame
    Half,     // 0.01
    Quarter,  // 0.005
    Eighth,   // 0.0025
  };

  explicit RunPlayer(RunClock& clock, QObject* parent = nullptr);

  State state() const { return state_; }
  // Playing or paused: the window's run flag says 0.
  bool inRun() const { return state_ == State::Playing || state_ == State::Paused; }
  // Light colours for a room that cannot be darkened, in every view.
  bool brightRoom() const { return brightRoom_; }
  // Each bob in a colour of its own, the curve through them from above, arrows at the moments.
  bool followRow() const { return followRow_; }
  // A steady run keeps its swing and goes on past 240 s, for as long as a lesson needs.
  bool steady() const { return steady_; }
  model::Swing swing() const { return steady_ ? model::Swing::Steady : model::Swing::DyingAway; }
  // The frame shown: 0 before any run.
  int64_t frame() const { return frame_; }
  Speed speed() const { return speed_; }
  // Model seconds a frame, and frames in a whole run, at the current speed: a steady run's
  // whole is a day of model time.
  double stepS() const;
  int64_t frameCount() const;
  // The row played (or to be played), and the count it is drawn as.
  const std::vector<model::TPendulum>& row() const { return row_; }
  int32_t count() const { return count_; }
  // While playing, the clock time at which model time 0 was, or would have been, due on the
  // schedule: model time m is due m / stepS() frame periods later. Nothing otherwise. Told by
  // stateChanged whenever it changes.
  std::optional<RunClock::Clock::time_point> zeroDueAt() const;

  // The row a run would play, shown at its first frame until one starts. Not during a run.
  void prepare(std::vector<model::TPendulum> row, int32_t count);
  // A new run of `row` from model time 0, its first frame due at once.
  void start(std::vector<model::TPendulum> row, int32_t count);
  // Ends the run; the frame shown stays. Nothing outside a run.
  void stop();
  // Pauses a playing run, or resumes a paused or stopped one from the frame shown (a run stopped
  // at its last frame from its start), paced from the moment it resumes so that no frames are
  // drawn to catch up. Nothing before any run.
  void togglePause();
  // Seeks, each pausing a playing or stopped run first and drawing the frame it lands on,
  // clamped to the run; nothing before any run. Steps count from the frame shown.
  void seekTo(int64_t frame);
  void stepFrames(int64_t frames);
  void stepSeconds(int64_t seconds);
  // To the next or previous moment of interest, named in a note; nothing when there is none.
  void jumpToMoment(bool next);
  // The speed of this run and the next. During a run, the run goes on from the frame shown, on
  // the new grid: the same model time, or the frame just before it, so it never skips ahead.
  void setSpeed(Speed speed);
  // Full, half, a quarter, an eighth and round again; back the other way for -1.
  void cycleSpeed(int direction = 1);
  // Slower for 1, faster for -1, stopping at an eighth and at full speed, where a note says that
  // it is already there.
  void stepSpeed(int direction);
  // A steady swing or one that dies away, from the frame shown; a run past its end when the
  // swing dies away again stops at its last frame.
  void setSteady(bool steady);
  // The frame shown is drawn again in the colours asked for.
  void setBrightRoom(bool bright);
  void setFollowRow(bool follow);

 signals:
  // Frame `frame` of the run is to be shown now.
  void frameDue(int64_t frame);
  // The state, the speed or the run changed.
  void stateChanged();
  // A line to show over the drawing for a moment; an empty one takes the note away.
  void noteShown(const QString& text);

 private:
  void setState(State state);
  // A way of showing the run changed: a frame held is drawn again in it.
  void changeShowing(bool& setting, bool value);
  void show(int64_t frame);
  // The frame shown is the schedule's frame `frame` from now: the next one is due a period on.
  void paceFrom(int64_t frame);
  // After a frame is shown while playing: the wait for the next one, or the end of the run.
  void scheduleNext();
  void playNextFrame();
  // Before a seek: a playing run pauses, a stopped one is held where it stands.
  void holdForSeek();

  RunClock& clock_;
  QTimer timer_;  // brings the next frame while playing
  State state_ = State::Idle;
  Speed speed_ = Speed::Full;
  bool steady_ = false;
  bool brightRoom_ = false;
  bool followRow_ = false;
  int64_t frame_ = 0;
  RunClock::Clock::time_point scheduleStart_{};  // when frame 0 was, or would have been, due
  std::vector<model::TPendulum> row_;
  int32_t count_ = 0;
};

}  // namespace veltaro::app
