// SPDX-License-Identifier: MIT
// What the window's sound plays, made a piece at a time on the sound server's thread.
#include "sound_feed.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace veltaro::app {

void SoundFeed::play(std::shared_ptr<const model::ChimeTrack> track, Clock::time_point zeroAt) {
  const std::scoped_lock lock(mutex_);
  asked_ = Voice{std::move(track), zeroAt};
  ++askedAs_;
}

void SoundFeed::silence() {
  play(nullptr, {});
}

void SoundFeed::fill(Clock::time_point heardAt, std::span<float> out) {
  {
    const std::scoped_lock lock(mutex_);
    if (askedAs_ != playingAs_) {
      playingAs_ = askedAs_;
      fading_ = std::exchange(playing_, asked_);
      faded_ = 0;
    }
  }
  if (playing_.track) {
    const std::chrono::duration<double> sinceZero = heardAt - playing_.zeroAt;
    const auto due = std::llround(sinceZero.count() * model::kSoundRateHz);
    if (!playing_.started) {
      playing_.next = due;
      playing_.started = true;
    } else if (std::abs(due - playing_.next) > kSlipSamples) {
      // The stream was held up, or its clock and ours drifted apart: back on the schedule.
      fading_ = playing_;
      playing_.next = due;
      faded_ = 0;
    }
  }
  for (size_t done = 0; done < out.size(); done += kPieceSamples) {
    const std::span<float> piece = out.subspan(done, std::min(kPieceSamples, out.size() - done));
    render(playing_, piece);
    if (faded_ >= kFadeSamples) continue;
    const std::span<float> old(old_.data(), piece.size());
    render(fading_, old);
    for (size_t n = 0; n < piece.size() && faded_ < kFadeSamples; ++n, ++faded_) {
      const auto in = static_cast<float>((static_cast<double>(faded_) + 0.5) / kFadeSamples);
      piece[n] = piece[n] * in + old[n] * (1 - in);
    }
  }
}

void SoundFeed::render(Voice& voice, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (!voice.track || voice.track->samples() == 0) return;
  const model::ChimeTrack& track = *voice.track;
  const auto length = static_cast<int64_t>(out.size());
  int64_t at = voice.next;
  voice.next += length;
  if (!track.loops()) {
    // Before the track's start (a stream heard before the schedule's zero), silence.
    const int64_t skip = std::clamp<int64_t>(-at, 0, length);
    if (skip < length) track.fill(at + skip, out.subspan(static_cast<size_t>(skip)));
    return;
  }
  // Round and round, cut where the loop joins.
  for (int64_t done = 0; done < length;) {
    const int64_t within = ((at % track.samples()) + track.samples()) % track.samples();
    const int64_t run = std::min(length - done, track.samples() - within);
    track.fill(within, out.subspan(static_cast<size_t>(done), static_cast<size_t>(run)));
    done += run;
    at += run;
  }
}

}  // namespace veltaro::app
