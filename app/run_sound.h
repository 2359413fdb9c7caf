// SPDX-License-Identifier: MIT
// The window's chimes: whether they sound, whether the desktop can play them, and the run's sound
// kept on the run's schedule through pauses, steps, jumps and speed changes.
#pragma once

#include "chimes.h"
#include "run_player.h"
#include "sound_feed.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace veltaro::app {

class SoundServer;

// Follows the player: while a run plays with sound on, the chimes of the run are heard when the
// frames that show them are due. A run's track is made once for its row, speed and swing, on a
// thread of its own, so that neither the window nor the sound waits for it.
class RunSound : public QObject {
  Q_OBJECT

 public:
  enum class Availability {
    Looking,      // the sound server has not answered yet
    Ready,        // sound can be turned on
    Unavailable,  // there is none, or it went away: it is looked for again every kRetry
  };
  static constexpr std::chrono::seconds kRetry{5};

  explicit RunSound(RunPlayer& player, QObject* parent = nullptr);
  ~RunSound() override;

  Availability availability() const { return availability_; }
  // For a tooltip: why sound cannot be turned on; empty when it can.
  QString whyUnavailable() const;
  bool on() const { return on_; }
  // Nothing unless the sound server is ready.
  void setOn(bool on);
  void toggle() { setOn(!on_); }
  // The server's last latency report: from a sample handed over to it heard.
  std::chrono::microseconds latency() const;

 signals:
  // On or off, or the sound server found or lost.
  void changed();

 private:
  // What a run's track is made for.
  struct TrackKey {
    std::vector<double> lengthsCm;
    double stepS = 0;
    model::Swing swing = model::Swing::DyingAway;
    bool operator==(const TrackKey&) const = default;
  };
  TrackKey keyOfRun() const;
  std::shared_ptr<const model::ChimeTrack> madeTrack(const TrackKey& key) const;
  // What plays follows the player's state; a track not yet made is asked for.
  void follow();
  // The run's track at every speed, the one asked for first, so that a change of speed finds
  // its track made.
  void askForTracks(const TrackKey& key);
  void trackMade(const TrackKey& key, std::shared_ptr<const model::ChimeTrack> track);
  void becomeUnavailable(const QString& why);

  RunPlayer& player_;
  SoundFeed feed_;
  SoundServer* server_ = nullptr;
  Availability availability_ = Availability::Looking;
  QString why_;
  bool on_ = false;
  bool resume_ = false;  // on when the server went away: on again when it is back
  QTimer retry_;         // looks for the server again while there is none

  QThread makerThread_;       // makes the tracks
  QObject* maker_ = nullptr;  // lives there
  std::vector<std::pair<TrackKey, std::shared_ptr<const model::ChimeTrack>>> tracks_;
  std::vector<TrackKey> asked_;  // being made
};

}  // namespace veltaro::app
