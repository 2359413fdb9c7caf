// SPDX-License-Identifier: MIT
// The sound of a run: a chime for each bob passing the middle of its swing.
#include "chimes.h"

#include "moments.h"
#include "physical_constants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace veltaro::model {

namespace {

// A struck bar: the fundamental, and its first overtone (2.76 times as high) dying away faster.
constexpr double kDecayS = 0.08;
constexpr double kOvertoneRatio = 2.756;
constexpr double kOvertoneLevel = 0.4;
constexpr double kOvertoneDecayS = 0.03;
constexpr double kChimeLengthS = 0.6;                 // 7.5 decay times: below the 16-bit step
constexpr int64_t kFadeSamples = kSoundRateHz / 200;  // 5 ms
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

// Adds one chime, struck `atS` seconds of sound after the track's start, to `piece`, which holds
// the track's samples from `first` on. Each sample is the chime's sound at that sample's own
// time, so that the chime starts at the crossing to within the sample and not on a sample's
// grid; where it starts and ends is worked out on the whole track's samples, so that a piece
// holds the same samples however the track is cut.
void AddChime(std::span<float> piece, int64_t firstSample, double atS, double pitchHz,
              double level) {
  const auto chimeFirst = static_cast<int64_t>(std::ceil(atS * kSoundRateHz));
  const auto chimeEnd = static_cast<int64_t>(std::ceil((atS + kChimeLengthS) * kSoundRateHz));
  const int64_t from = std::max(chimeFirst, firstSample);
  const int64_t end = std::min(chimeEnd, firstSample + static_cast<int64_t>(piece.size()));
  if (from >= end) return;
  // Each partial as a turning phasor, started at the first sample's time and turned a sample at a
  // time: one complex product a sample in place of a sine and an exponential.
  struct Partial {
    std::complex<double> value;
    std::complex<double> step;
  };
  const double startS = static_cast<double>(from) / kSoundRateHz - atS;
  const auto partial = [&](double hz, double amplitude, double decayS) {
    const std::complex<double> rate(-1 / decayS, 2 * std::numbers::pi * hz);
    return Partial{amplitude * std::exp(rate * startS), std::exp(rate / double{kSoundRateHz})};
  };
  std::array<Partial, 2> partials = {
      partial(pitchHz, level, kDecayS),
      partial(pitchHz * kOvertoneRatio, level * kOvertoneLevel, kOvertoneDecayS)};
  for (int64_t n = from; n < end; ++n) {
    double sample = 0;
    for (Partial& p : partials) {
      sample += p.value.imag();  // a sine: silent at the strike, so it starts without a click
      p.value *= p.step;
    }
    piece[static_cast<size_t>(n - firstSample)] += static_cast<float>(sample);
  }
}

}  // namespace

std::vector<Chime> ChimesBetween(const std::vector<TPendulum>& row, double fromS, double toS,
                                 Swing swing) {
  std::vector<Chime> chimes;
  for (size_t i = 0; i < row.size(); ++i) {
    // The bob is in the middle where cos(omega t) = 0: t = (k + 1/2) pi / omega.
    const double halfPeriodS = static_cast<double>(
        std::numbers::pi_v<long double> / std::sqrt(static_cast<long double>(kGravityCmPerS2) /
                                                    static_cast<long double>(row[i].Len)));
    // A steady swing has always been going; a dying one starts at 0.
    const auto fromK = static_cast<int64_t>(std::ceil(fromS / halfPeriodS - 0.5));
    const int64_t firstK = swing == Swing::Steady ? fromK : std::max<int64_t>(0, fromK);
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

ChimeTrack::ChimeTrack(const std::vector<TPendulum>& row, double fromS, double modelSPerSoundS,
                       int64_t samples, Swing swing)
    : ChimeTrack(row, fromS, modelSPerSoundS, samples, swing, Gain::OfTheRun) {}

ChimeTrack::ChimeTrack(const std::vector<TPendulum>& row, double fromS, double modelSPerSoundS,
                       int64_t samples, Swing swing, Gain gain)
    : samples_(std::max<int64_t>(0, samples)) {
  const double lengthS = static_cast<double>(samples_) / kSoundRateHz;
  // A steady stretch of whole cycles loops: its end runs on into its start, whose chimes struck
  // before it are the end's own, so it needs no fade at either.
  const double cycles = lengthS * modelSPerSoundS / kCycleS;
  loops_ = swing == Swing::Steady && cycles >= 1 &&
           std::abs(cycles - std::round(cycles)) * kCycleS / modelSPerSoundS * kSoundRateHz < 0.5;
  const double level = 1 / std::sqrt(static_cast<double>(std::max<size_t>(1, row.size())));
  const auto count = static_cast<int32_t>(row.size());
  for (const Chime& chime : ChimesBetween(row, fromS - kChimeLengthS * modelSPerSoundS,
                                          fromS + lengthS * modelSPerSoundS, swing)) {
    strikes_.push_back({(chime.timeS - fromS) / modelSPerSoundS,
                        ChimePitchHz(chime.pendulum, count), level * chime.loudness});
  }
  if (gain == Gain::None) return;
  // One gain for every stretch of the run, so that clips of it are as loud as each other and
  // join: the loudest moment of the run is in its first cycle, where the swing is widest and
  // every way the chimes fall together comes once. It is found by making that cycle, but only
  // the pieces of it where the chimes ringing could reach above kPeakLevel, or above the
  // loudest found so far: a chime is never louder than its partials' decaying envelopes.
  const ChimeTrack firstCycle(row, 0, modelSPerSoundS,
                              std::llround(kCycleS / modelSPerSoundS * kSoundRateHz), swing,
                              Gain::None);
  constexpr int64_t kPieceSamples = kSoundRateHz / 100;
  constexpr double kRounding = 1e-6;  // a sample's rounding to float, and more
  std::vector<float> piece(kPieceSamples);
  float peak = 0;
  const std::vector<Strike>& strikes = firstCycle.strikes_;
  size_t ringing = 0;  // the first strike that may still ring in the piece
  size_t struck = 0;   // the first strike after the piece
  for (int64_t first = 0; first < firstCycle.samples_; first += kPieceSamples) {
    const double startS = static_cast<double>(first) / kSoundRateHz;
    const double endS = static_cast<double>(first + kPieceSamples) / kSoundRateHz;
    while (ringing < strikes.size() && strikes[ringing].atS + kChimeLengthS <= startS) ++ringing;
    while (struck < strikes.size() && strikes[struck].atS < endS) ++struck;
    double bound = 0;
    for (size_t i = ringing; i < struck; ++i) {
      const double sinceS = std::max(0.0, startS - strikes[i].atS);
      bound += strikes[i].level *
               (std::exp(-sinceS / kDecayS) + kOvertoneLevel * std::exp(-sinceS / kOvertoneDecayS));
    }
    if (bound < std::max<double>(peak, kPeakLevel) - kRounding) continue;
    firstCycle.sound(first, piece, 1);
    for (const float sample : piece) peak = std::max(peak, std::abs(sample));
  }
  if (peak > kPeakLevel) gain_ = kPeakLevel / peak;
}

void ChimeTrack::fill(int64_t first, std::span<float> out) const {
  sound(first, out, gain_);
  if (loops_) return;
  // The track's ends fade in and out, so that a chime cut by either does not click.
  for (size_t n = 0; n < out.size(); ++n) {
    const int64_t at = first + static_cast<int64_t>(n);
    const int64_t fromEdge = std::min(at, samples_ - 1 - at);
    if (fromEdge < kFadeSamples) {
      out[n] *= static_cast<float>((static_cast<double>(fromEdge) + 0.5) / kFadeSamples);
    }
  }
}

void ChimeTrack::sound(int64_t first, std::span<float> out, double gain) const {
  std::fill(out.begin(), out.end(), 0.0f);
  const auto length = static_cast<int64_t>(out.size());
  const int64_t end = std::min(first + length, samples_);
  if (end <= first) return;
  const double startS = static_cast<double>(first) / kSoundRateHz;
  const double endS = static_cast<double>(end) / kSoundRateHz;
  // The strikes still ringing at the piece's start, and those within it.
  auto strike = std::lower_bound(strikes_.begin(), strikes_.end(), startS - kChimeLengthS,
                                 [](const Strike& s, double atS) { return s.atS < atS; });
  const std::span<float> within = out.first(static_cast<size_t>(end - first));
  for (; strike != strikes_.end() && strike->atS < endS; ++strike) {
    AddChime(within, first, strike->atS, strike->pitchHz, gain * strike->level);
  }
}

}  // namespace veltaro::model
