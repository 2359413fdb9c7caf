// SPDX-License-Identifier: MIT
// The sound of a run: a chime for each bob passing the middle of its swing.
#include "chimes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace veltaro::model {

namespace {

constexpr long double kGravityCmPerS2 = 981;
// A struck bar: the fundamental, and its first overtone (2.76 times as high) dying away faster.
constexpr double kDecayS = 0.08;
constexpr double kOvertoneRatio = 2.756;
constexpr double kOvertoneLevel = 0.4;
constexpr double kOvertoneDecayS = 0.03;
constexpr double kChimeLengthS = 0.6;  // 7.5 decay times: below the 16-bit step
constexpr std::array<int, 5> kPentatonicSemitones = {0, 2, 4, 7, 9};
constexpr int kSemitonesPerOctave = 12;
constexpr int kLowestMidiNote = 60;   // C4
constexpr int kHighestMidiNote = 93;  // A6
constexpr double kA4Hz = 440;
constexpr int kA4MidiNote = 69;

int SemitonesAbove(int32_t pendulum) {
  return kSemitonesPerOctave * (pendulum / 5) + kPentatonicSemitones[pendulum % 5];
}

double Loudness(double tS, Swing swing) {
  if (swing == Swing::Steady) return 1;
  return std::max(0.0, (kRunLengthS - tS) / kRunLengthS);
}

// Adds one chime to `track`, struck `offsetS` seconds of sound after the track's first sample
// (before it, when negative): each sample is the chime's sound at that sample's own time, so
// that the chime starts at the crossing to within the sample and not on a sample's grid.
void AddChime(std::vector<float>& track, double offsetS, double pitchHz, double level) {
  const auto total = static_cast<int64_t>(track.size());
  const auto first = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(offsetS * kSoundRateHz)));
  const auto end = std::min<int64_t>(
      total, static_cast<int64_t>(std::ceil((offsetS + kChimeLengthS) * kSoundRateHz)));
  if (first >= end) return;
  // Each partial as a turning phasor, started at the first sample's time and turned a sample at a
  // time: one complex product a sample in place of a sine and an exponential.
  struct Partial {
    std::complex<double> value;
    std::complex<double> step;
  };
  const double startS = static_cast<double>(first) / kSoundRateHz - offsetS;
  const auto partial = [&](double hz, double amplitude, double decayS) {
    const std::complex<double> rate(-1 / decayS, 2 * std::numbers::pi * hz);
    return Partial{amplitude * std::exp(rate * startS), std::exp(rate / double{kSoundRateHz})};
  };
  std::array<Partial, 2> partials = {
      partial(pitchHz, level, kDecayS),
      partial(pitchHz * kOvertoneRatio, level * kOvertoneLevel, kOvertoneDecayS)};
  for (int64_t n = first; n < end; ++n) {
    double sample = 0;
    for (Partial& p : partials) {
      sample += p.value.imag();  // a sine: silent at the strike, so it starts without a click
      p.value *= p.step;
    }
    track[static_cast<size_t>(n)] += static_cast<float>(sample);
  }
}

}  // namespace

std::vector<Chime> ChimesBetween(const std::vector<TPendulum>& row, double fromS, double toS,
                                 Swing swing) {
  std::vector<Chime> chimes;
  for (size_t i = 0; i < row.size(); ++i) {
    // The bob is in the middle where cos(omega t) = 0: t = (k + 1/2) pi / omega.
    const double halfPeriodS =
        static_cast<double>(std::numbers::pi_v<long double> /
                            std::sqrt(kGravityCmPerS2 / static_cast<long double>(row[i].Len)));
    const auto firstK =
        std::max<int64_t>(0, static_cast<int64_t>(std::ceil(fromS / halfPeriodS - 0.5)));
    for (int64_t k = firstK;; ++k) {
      const double tS = (static_cast<double>(k) + 0.5) * halfPeriodS;
      if (tS < fromS) continue;
      if (tS >= toS) break;
      chimes.push_back({tS, static_cast<int32_t>(i), Loudness(tS, swing)});
    }
  }
  std::sort(chimes.begin(), chimes.end(),
            [](const Chime& a, const Chime& b) { return a.timeS < b.timeS; });
  return chimes;
}

double ChimePitchHz(int32_t pendulum, int32_t count) {
  const int lowest = std::min(kLowestMidiNote, kHighestMidiNote - SemitonesAbove(count - 1));
  const int note = lowest + SemitonesAbove(pendulum);
  return kA4Hz * std::exp2(static_cast<double>(note - kA4MidiNote) / kSemitonesPerOctave);
}

std::vector<float> ChimeTrack(const std::vector<TPendulum>& row, double fromS,
                              double modelSPerSoundS, int64_t samples, Swing swing) {
  std::vector<float> track(static_cast<size_t>(std::max<int64_t>(0, samples)), 0.0f);
  const double lengthS = static_cast<double>(samples) / kSoundRateHz;
  const double level = 1 / std::sqrt(static_cast<double>(std::max<size_t>(1, row.size())));
  const auto count = static_cast<int32_t>(row.size());
  for (const Chime& chime : ChimesBetween(row, fromS - kChimeLengthS * modelSPerSoundS,
                                          fromS + lengthS * modelSPerSoundS, swing)) {
    AddChime(track, (chime.timeS - fromS) / modelSPerSoundS, ChimePitchHz(chime.pendulum, count),
             level * chime.loudness);
  }
  float peak = 0;
  for (const float sample : track) peak = std::max(peak, std::abs(sample));
  if (peak > kPeakLevel) {
    for (float& sample : track) sample *= kPeakLevel / peak;
  }
  return track;
}

}  // namespace veltaro::model
