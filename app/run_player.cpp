// SPDX-License-Identifier: MIT
// The run as it plays: commands change its state, and one timer brings each frame on time.
#include "run_player.h"

#include "frame_grid.h"
#include "model_texts.h"
#include "moments.h"
#include "pacing.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace veltaro::app {

namespace {

double StepOf(RunPlayer::Speed speed) {
  switch (speed) {
    case RunPlayer::Speed::Full:
      return model::kTimeStepS;
    case RunPlayer::Speed::Half:
      return model::kTimeStepS / 2;
    case RunPlayer::Speed::Quarter:
      return model::kTimeStepS / 4;
    case RunPlayer::Speed::Eighth:
      return model::kTimeStepS / 8;
  }
  return model::kTimeStepS;
}

// A steady run's length: a day of model time, far beyond any lesson.
constexpr double kSteadyRunS = 24 * 3600;

}  // namespace

RunPlayer::RunPlayer(RunClock& clock, QObject* parent) : QObject(parent), clock_(clock) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &RunPlayer::playNextFrame);
}

double RunPlayer::stepS() const {
  return StepOf(speed_);
}

int64_t RunPlayer::frameCount() const {
  return steady_ ? std::llround(kSteadyRunS / stepS()) : model::FramesInRun(stepS());
}

std::optional<RunClock::Clock::time_point> RunPlayer::zeroDueAt() const {
  if (state_ != State::Playing) return std::nullopt;
  return scheduleStart_;
}

void RunPlayer::prepare(std::vector<model::TPendulum> row, int32_t count) {
  if (inRun()) return;
  row_ = std::move(row);
  count_ = count;
  frame_ = 0;
  setState(State::Idle);
}

void RunPlayer::start(std::vector<model::TPendulum> row, int32_t count) {
  timer_.stop();
  row_ = std::move(row);
  count_ = count;
  frame_ = 0;
  paceFrom(0);
  setState(State::Playing);
  show(0);
  scheduleNext();
}

void RunPlayer::stop() {
  if (!inRun()) return;
  timer_.stop();
  emit noteShown({});
  setState(State::Stopped);
}

void RunPlayer::togglePause() {
  if (state_ == State::Playing) {
    timer_.stop();
    setState(State::Paused);
  } else if (state_ == State::Paused || state_ == State::Stopped) {
    emit noteShown({});
    if (state_ == State::Stopped && frame_ + 1 >= frameCount()) show(0);
    paceFrom(frame_);
    setState(State::Playing);
    scheduleNext();
  }
}

void RunPlayer::holdForSeek() {
  if (state_ == State::Playing) {
    togglePause();
  } else if (state_ == State::Stopped) {
    setState(State::Paused);
  }
}

void RunPlayer::seekTo(int64_t frame) {
  if (state_ == State::Idle) return;
  holdForSeek();
  emit noteShown({});
  show(std::clamp<int64_t>(frame, 0, frameCount() - 1));
}

void RunPlayer::stepFrames(int64_t frames) {
  seekTo(frame_ + frames);
}

void RunPlayer::stepSeconds(int64_t seconds) {
  seekTo(frame_ + seconds * std::llround(1.0 / stepS()));
}

void RunPlayer::jumpToMoment(bool next) {
  if (state_ == State::Idle) return;
  // The run's own last frame: a steady run has moments for as long as it runs.
  const double lastS = model::FrameTimeS(frameCount() - 1, stepS());
  const double shownS = model::FrameTimeS(frame_, stepS());
  const std::optional<model::Moment> moment =
      next ? model::NextMoment(shownS, lastS) : model::PreviousMoment(shownS, lastS);
  if (!moment) return;
  seekTo(std::llround(moment->timeS / stepS()));
  const QString time = QLocale().toString(moment->timeS, 'f', 1);
  const QString name = ModelText(model::MomentName(moment->groups));
  const std::string_view cue = model::MomentCue(moment->groups);
  const QString note = cue.empty() ? tr("%1 s: %2").arg(time, name)
                                   : tr("%1 s: %2 (%3)").arg(time, name, ModelText(cue));
  emit noteShown(note);
}

void RunPlayer::setSpeed(Speed speed) {
  if (speed == speed_) return;
  // Within a nanosecond of a frame of the new grid counts as on it.
  constexpr double kGridSlack = 1e-9;
  const double shownS = model::FrameTimeS(frame_, stepS());
  speed_ = speed;
  if (state_ != State::Idle) {
    frame_ =
        std::min(static_cast<int64_t>(std::floor(shownS / stepS() + kGridSlack)), frameCount() - 1);
  }
  // Paced anew before anyone is told, so that the sound follows the new schedule.
  if (state_ == State::Playing) {
    timer_.stop();
    paceFrom(frame_);
  }
  emit stateChanged();
  if (state_ == State::Paused) {
    show(frame_);
  } else if (state_ == State::Playing) {
    scheduleNext();
  }
}

void RunPlayer::cycleSpeed(int direction) {
  constexpr int kSpeeds = 4;
  const int next = (static_cast<int>(speed_) + (direction < 0 ? kSpeeds - 1 : 1)) % kSpeeds;
  setSpeed(static_cast<Speed>(next));
}

void RunPlayer::stepSpeed(int direction) {
  constexpr int kSlowest = static_cast<int>(Speed::Eighth);
  const int next = static_cast<int>(speed_) + (direction < 0 ? -1 : 1);
  if (next < 0) {
    emit noteShown(tr("Already at full speed"));
    return;
  }
  if (next > kSlowest) {
    emit noteShown(tr("Already at an eighth of the speed"));
    return;
  }
  setSpeed(static_cast<Speed>(next));
}

void RunPlayer::setSteady(bool steady) {
  if (steady == steady_) return;
  steady_ = steady;
  if (frame_ >= frameCount()) {
    // Past the end of a run that dies away: its last frame, stopped.
    timer_.stop();
    frame_ = frameCount() - 1;
    if (inRun()) state_ = State::Stopped;
    emit stateChanged();
    emit frameDue(frame_);
    return;
  }
  emit stateChanged();
  if (state_ == State::Paused || state_ == State::Stopped) emit frameDue(frame_);
}

void RunPlayer::setBrightRoom(bool bright) {
  changeShowing(brightRoom_, bright);
}

void RunPlayer::setFollowRow(bool follow) {
  changeShowing(followRow_, follow);
}

void RunPlayer::changeShowing(bool& setting, bool value) {
  if (setting == value) return;
  setting = value;
  emit stateChanged();
  if (state_ != State::Playing) emit frameDue(frame_);
}

void RunPlayer::setState(State state) {
  state_ = state;
  emit stateChanged();
}

void RunPlayer::show(int64_t frame) {
  frame_ = frame;
  emit frameDue(frame);
}

void RunPlayer::paceFrom(int64_t frame) {
  scheduleStart_ = clock_.now() - frame * model::kFramePeriod;
}

void RunPlayer::scheduleNext() {
  // A listener of the frame just shown may have paused, stopped or restarted the run.
  if (state_ != State::Playing || timer_.isActive()) return;
  if (frame_ + 1 >= frameCount()) {
    setState(State::Stopped);
    return;
  }
  const std::optional<std::chrono::milliseconds> wait =
      model::PacingWait((frame_ + 1) * model::kFramePeriod, clock_.now() - scheduleStart_);
  // No wait: the run is behind its schedule, and the next frame comes as soon as the events
  // that are waiting have been handled.
  timer_.start(wait ? clock_.startWait(*wait) : std::chrono::milliseconds(0));
}

void RunPlayer::playNextFrame() {
  if (state_ != State::Playing) return;
  show(frame_ + 1);
  scheduleNext();
}

}  // namespace veltaro::app
