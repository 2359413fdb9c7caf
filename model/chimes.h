// SPDX-License-Identifier: MIT
// The sound of a run: each pendulum chimes as its bob passes the middle of its swing, at a pitch
// of its own place in the row and as loud as its swing is wide. Times are model seconds unless
// they say otherwise; samples are mono, from -1 to 1.
#pragma once

#include "pendulum_model.h"

#include <cstdint>
#include <span>
#include <vector>

namespace veltaro::model {

inline constexpr int kSoundRateHz = 48000;

// A bob passing the middle of its swing.
struct Chime {
  double timeS;
  int32_t pendulum;  // its place in the row, 0 the longest
  double loudness;   // the swing's amplitude then, over the starting one: 1 down to 0
};

// Every middle crossing of the row's bobs with fromS <= time < toS, in time order.
std::vector<Chime> ChimesBetween(const std::vector<TPendulum>& row, double fromS, double toS,
                                 Swing swing);

// The pitch of pendulum `pendulum` of `count`: a major pentatonic scale rising from the longest,
// from C4 (262 Hz), or lower where that would take the shortest above A6 (1760 Hz).
double ChimePitchHz(int32_t pendulum, int32_t count);

// The sound of a stretch of a run: `samples` samples at kSoundRateHz from model time fromS, with
// `modelSPerSoundS` model seconds to a second of sound (1 at full speed), made a piece at a time,
// so that a long track is never held whole. Chimes struck before fromS ring on into it, and the
// track fades in and out over its first and last 5 ms, unless it loops: a steady swing over whole
// cycles, whose end runs on into its start. Each chime is at 1/sqrt(count) of full
// scale times its loudness, and the whole run is turned down, only if it must be and by the same
// for every stretch of it, so that no sample is above kPeakLevel.
inline constexpr float kPeakLevel = 0.89f;  // -1 dB
class ChimeTrack {
 public:
  ChimeTrack(const std::vector<TPendulum>& row, double fromS, double modelSPerSoundS,
             int64_t samples, Swing swing);

  int64_t samples() const { return samples_; }
  // A steady stretch of whole cycles: sample samples() is sample 0 again.
  bool loops() const { return loops_; }
  // Samples [first, first + out.size()) of the track; past its end, silence.
  void fill(int64_t first, std::span<float> out) const;

 private:
  enum class Gain { OfTheRun, None };
  ChimeTrack(const std::vector<TPendulum>& row, double fromS, double modelSPerSoundS,
             int64_t samples, Swing swing, Gain gain);

  struct Strike {
    double atS;  // seconds of sound from the track's start; before it when negative
    double pitchHz;
    double level;
  };
  void sound(int64_t first, std::span<float> out, double gain) const;

  int64_t samples_;
  std::vector<Strike> strikes_;  // in time order
  double gain_ = 1;
  bool loops_ = false;  // steady, whole cycles: its end joins its start
};

}  // namespace veltaro::model
