// SPDX-License-Identifier: MIT
// Fitting a swing to a bob's track: tracks made here from a damped swing of known period, sampled
// as a phone films (a steady or an uneven frame rate) with the scatter of finding a bob in a
// picture.
#include "swing_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace veltaro::model;

namespace {

struct Filmed {
  double periodS;
  double amplitudePx;
  double decayS;       // the time in which the amplitude falls by a factor e
  double framesPerS;   // on average
  double unevenShare;  // each frame's time off its place on the grid, as a share of a frame
  double scatterPx;    // standard deviation of each position found
  double clipS;
};

std::vector<TrackPoint> Film(const Filmed& film, std::mt19937& random) {
  std::normal_distribution<double> scatter(0, film.scatterPx);
  std::uniform_real_distribution<double> uneven(-film.unevenShare, film.unevenShare);
  std::vector<TrackPoint> track;
  const double frameS = 1 / film.framesPerS;
  const double phase = 0.7;
  for (double k = 0; k * frameS < film.clipS; ++k) {
    const double t = 12.5 + (k + uneven(random)) * frameS;  // the clip starts into the run
    const double x = 320 + film.amplitudePx * std::exp(-t / film.decayS) *
                               std::cos(2 * std::numbers::pi * t / film.periodS + phase);
    track.push_back({t, x + scatter(random)});
  }
  return track;
}

}  // namespace

// The period found within four of its stated deviations, from a guess 3 % off, and the stated
// deviation small enough for a tenth of a millimetre; the amplitudes as filmed.
TEST(SwingFit, FindsThePeriodOfFilmedSwings) {
  const Filmed films[] = {
      {1.176471, 90, 600, 30, 0, 0.5, 60},    // the longest of a 51 a minute row, a steady phone
      {0.923077, 40, 300, 30, 0.3, 1.0, 60},  // the shortest, filmed at an uneven rate
      {1.176471, 90, 600, 60, 0.1, 0.5, 20},  // a short clip at 60 a second
      {2.0, 150, 120, 24, 0, 2.0, 60},        // a long pendulum dying away fast
  };
  std::mt19937 random(7);
  for (const Filmed& film : films) {
    for (const double guessShare : {0.97, 1.0, 1.03}) {
      const std::vector<TrackPoint> track = Film(film, random);
      const std::optional<SwingFit> fit = FitSwing(track, film.periodS * guessShare);
      ASSERT_TRUE(fit) << film.periodS;
      EXPECT_NEAR(fit->periodS, film.periodS, 4 * fit->periodUncertaintyS) << film.periodS;
      // 0.1 mm of a 344 mm pendulum is 0.015 % of its period.
      EXPECT_LT(fit->periodUncertaintyS / film.periodS, 1.5e-4) << film.periodS;
      const double start = film.amplitudePx * std::exp(-track.front().tS / film.decayS);
      const double end = film.amplitudePx * std::exp(-track.back().tS / film.decayS);
      EXPECT_NEAR(fit->startAmplitude, start, 0.02 * start);
      EXPECT_NEAR(fit->endAmplitude, end, 0.02 * end);
      EXPECT_NEAR(fit->centre, 320, 0.5);
      EXPECT_NEAR(fit->residualRms, film.scatterPx, 0.2 * film.scatterPx);
    }
  }
}

// The stated deviation is the real one: over many films of the same swing, the periods found
// scatter as much as each fit says.
TEST(SwingFit, ItsUncertaintyIsTheScatterOfRepeatedFilms) {
  const Filmed film{1.176471, 60, 600, 30, 0.2, 1.5, 30};
  std::mt19937 random(11);
  double sum = 0;
  double sumSquares = 0;
  double stated = 0;
  constexpr int kFilms = 200;
  for (int i = 0; i < kFilms; ++i) {
    const std::optional<SwingFit> fit = FitSwing(Film(film, random), film.periodS * 1.02);
    ASSERT_TRUE(fit);
    sum += fit->periodS;
    sumSquares += fit->periodS * fit->periodS;
    stated += fit->periodUncertaintyS;
  }
  const double mean = sum / kFilms;
  const double spread = std::sqrt(sumSquares / kFilms - mean * mean);
  EXPECT_NEAR(mean, film.periodS, 3 * spread / std::sqrt(kFilms));
  const double ratio = spread / (stated / kFilms);
  EXPECT_GT(ratio, 0.8);
  EXPECT_LT(ratio, 1.25);
}

// Too short a clip, no swing at all, or too few points: nothing to fit.
TEST(SwingFit, RefusesWhatHoldsNoPeriod) {
  std::mt19937 random(3);
  const Filmed shortClip{1.176471, 90, 600, 30, 0, 0.5, 3.0};
  EXPECT_FALSE(FitSwing(Film(shortClip, random), 1.176471));
  const Filmed still{1.176471, 0, 600, 30, 0, 0.5, 60};
  EXPECT_FALSE(FitSwing(Film(still, random), 1.176471));
  const std::vector<TrackPoint> few = {{0, 1}, {1, 2}, {2, 1}, {3, 2}};
  EXPECT_FALSE(FitSwing(few, 0.5));
  EXPECT_FALSE(FitSwing({}, 1.0));
}
