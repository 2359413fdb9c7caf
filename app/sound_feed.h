// SPDX-License-Identifier: MIT
// What the window's sound plays: the chimes of the run on its schedule, handed from the window's
// thread to the sound server's, and made there a piece at a time, each piece for the moment it
// will be heard.
#pragma once

#include "chimes.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

namespace veltaro::app {

class SoundFeed {
 public:
  using Clock = std::chrono::steady_clock;

  // From now on, the track's sample 0 is heard at zeroAt, and the rest follow at kSoundRateHz:
  // a track that loops goes round for ever. Any thread.
  void play(std::shared_ptr<const model::ChimeTrack> track, Clock::time_point zeroAt);
  // Nothing more is heard; what rings fades out.
  void silence();

  // The sound server's thread: the next `out.size()` samples of the stream, the first of which
  // will be heard at heardAt. A change of what plays, or of where the stream is heard against the
  // schedule by more than kSlipSamples, fades from the old sound into the new over kFadeSamples,
  // so that it never clicks; smaller differences in the server's timing reports are taken as
  // jitter, and the stream runs on sample by sample.
  void fill(Clock::time_point heardAt, std::span<float> out);

  static constexpr int64_t kFadeSamples = model::kSoundRateHz / 200;  // 5 ms
  static constexpr int64_t kSlipSamples = model::kSoundRateHz / 200;  // 5 ms

 private:
  // A track and where in it the stream is.
  struct Voice {
    std::shared_ptr<const model::ChimeTrack> track;  // none: silence
    Clock::time_point zeroAt{};
    int64_t next = 0;  // the track's sample the stream's next sample is
    bool started = false;
  };
  // The voice's next out.size() samples, and it moved on past them.
  static void render(Voice& voice, std::span<float> out);

  std::mutex mutex_;
  Voice asked_;           // what the window asked for, under mutex_
  uint64_t askedAs_ = 0;  // counts the window's asks, under mutex_

  // The sound server's thread's own.
  uint64_t playingAs_ = 0;
  Voice playing_;
  Voice fading_;
  int64_t faded_ = kFadeSamples;  // samples of the fade done
  static constexpr size_t kPieceSamples = 1024;
  std::array<float, kPieceSamples> old_{};
};

}  // namespace veltaro::app
