// SPDX-License-Identifier: MIT
// The window's chimes, kept on the run's schedule.
#include "run_sound.h"

#include "frame_grid.h"
#include "moments.h"
#include "sound_server.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace veltaro::app {

namespace {

// The sound of a whole run at a speed, from model time 0; a steady swing's is one cycle, which
// loops.
std::shared_ptr<const model::ChimeTrack> MakeTrack(const std::vector<model::TPendulum>& row,
                                                   double stepS, model::Swing swing) {
  const double modelSPerSoundS = stepS / model::kTimeStepS;
  const double lengthS = swing == model::Swing::Steady ? model::kCycleS : model::kRunLengthS;
  const auto samples = std::llround(lengthS / modelSPerSoundS * model::kSoundRateHz);
  return std::make_shared<const model::ChimeTrack>(row, 0, modelSPerSoundS, samples, swing);
}

}  // namespace

RunSound::RunSound(RunPlayer& player, QObject* parent)
    : QObject(parent), player_(player), server_(new SoundServer(feed_, this)) {
  // The track maker's thread starts with the first track asked for: a window whose sound is
  // never turned on starts none.
  maker_ = new QObject;

  connect(server_, &SoundServer::ready, this, [this] {
    retry_.stop();
    availability_ = Availability::Ready;
    why_.clear();
    // Sound that was on when the server went away comes back with it.
    if (std::exchange(resume_, false)) {
      setOn(true);
      return;  // setOn told of the change
    }
    emit changed();
  });
  // Quietly, until a server answers: one that starts after the window, or comes back after a
  // restart, is found.
  retry_.setSingleShot(true);
  retry_.setInterval(kRetry);
  connect(&retry_, &QTimer::timeout, server_, &SoundServer::reconnect);
  connect(server_, &SoundServer::unavailable, this, &RunSound::becomeUnavailable);
  connect(&player_, &RunPlayer::stateChanged, this, &RunSound::follow);
  // After the window is up: the search for a server is no part of starting.
  QTimer::singleShot(0, server_, &SoundServer::connectToServer);
}

RunSound::~RunSound() {
  if (makerThread_.isRunning()) {
    makerThread_.quit();
    makerThread_.wait();
  } else {
    delete maker_;
  }
  feed_.silence();
  delete server_;  // its thread ends before the feed it fills goes
  server_ = nullptr;
}

QString RunSound::whyUnavailable() const {
  switch (availability_) {
    case Availability::Looking:
      return tr("Looking for the desktop's sound server…");
    case Availability::Ready:
      return {};
    case Availability::Unavailable:
      return tr("No sound: %1. Sound needs the desktop's sound server (PipeWire or "
                "PulseAudio).")
          .arg(why_);
  }
  return {};
}

std::chrono::microseconds RunSound::latency() const {
  return server_->latency();
}

void RunSound::becomeUnavailable(const QString& why) {
  resume_ = resume_ || on_;
  availability_ = Availability::Unavailable;
  why_ = why;
  on_ = false;
  feed_.silence();
  retry_.start();
  emit changed();
}

void RunSound::setOn(bool on) {
  if (on == on_ || (on && availability_ != Availability::Ready)) return;
  on_ = on;
  if (on_) {
    follow();
    server_->setStreaming(true);
  } else {
    feed_.silence();
    // What rings fades, and what the server holds is heard, before the stream closes.
    const auto heardOut = std::max<std::chrono::milliseconds>(
        SoundServer::kQueued * 2,
        std::chrono::duration_cast<std::chrono::milliseconds>(server_->latency()) +
            SoundServer::kQueued);
    QTimer::singleShot(heardOut, server_, [this] {
      if (!on_) server_->setStreaming(false);
    });
  }
  emit changed();
}

RunSound::TrackKey RunSound::keyOfRun() const {
  TrackKey key{{}, player_.stepS(), player_.swing()};
  key.lengthsCm.reserve(player_.row().size());
  for (const model::TPendulum& pendulum : player_.row()) key.lengthsCm.push_back(pendulum.Len);
  return key;
}

std::shared_ptr<const model::ChimeTrack> RunSound::madeTrack(const TrackKey& key) const {
  const auto made = std::find_if(tracks_.begin(), tracks_.end(),
                                 [&key](const auto& track) { return track.first == key; });
  return made == tracks_.end() ? nullptr : made->second;
}

void RunSound::follow() {
  const std::optional<RunClock::Clock::time_point> zeroAt = player_.zeroDueAt();
  if (!on_ || !zeroAt || player_.row().empty()) {
    feed_.silence();
    return;
  }
  const TrackKey key = keyOfRun();
  if (std::shared_ptr<const model::ChimeTrack> track = madeTrack(key)) {
    feed_.play(std::move(track), *zeroAt);
    return;
  }
  feed_.silence();  // until its track is made
  askForTracks(key);
}

void RunSound::askForTracks(const TrackKey& key) {
  if (std::find(asked_.begin(), asked_.end(), key) != asked_.end()) return;
  // Another row's tracks are done with.
  std::erase_if(tracks_,
                [&key](const auto& track) { return track.first.lengthsCm != key.lengthsCm; });
  // This one first; then the others a run of this row may turn to (H, L), unless made or asked.
  std::vector<TrackKey> keys = {key};
  for (const model::Swing swing : {key.swing, model::Swing::DyingAway, model::Swing::Steady}) {
    for (const double stepS :
         {model::kTimeStepS, model::kTimeStepS / 2, model::kTimeStepS / 4, model::kTimeStepS / 8}) {
      TrackKey other{key.lengthsCm, stepS, swing};
      if (!madeTrack(other) && std::find(asked_.begin(), asked_.end(), other) == asked_.end() &&
          std::find(keys.begin(), keys.end(), other) == keys.end()) {
        keys.push_back(std::move(other));
      }
    }
  }
  asked_.insert(asked_.end(), keys.begin(), keys.end());
  if (!makerThread_.isRunning()) {
    maker_->moveToThread(&makerThread_);
    connect(&makerThread_, &QThread::finished, maker_, &QObject::deleteLater);
    makerThread_.start(QThread::LowPriority);
  }
  std::vector<model::TPendulum> row = player_.row();
  for (TrackKey& asked : keys) {
    QMetaObject::invokeMethod(
        maker_,
        [this, row, asked = std::move(asked)] {
          std::shared_ptr<const model::ChimeTrack> track = MakeTrack(row, asked.stepS, asked.swing);
          QMetaObject::invokeMethod(
              this, [this, asked, track = std::move(track)] { trackMade(asked, track); },
              Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
  }
}

void RunSound::trackMade(const TrackKey& key, std::shared_ptr<const model::ChimeTrack> track) {
  std::erase(asked_, key);
  if (key.lengthsCm != keyOfRun().lengthsCm) return;  // the row changed meanwhile
  tracks_.emplace_back(key, std::move(track));
  if (key == keyOfRun()) follow();
}

}  // namespace veltaro::app
