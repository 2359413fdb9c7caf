// SPDX-License-Identifier: MIT
// Measuring a row from its bobs' tracks, as filmed from below: the tracks come from an independent
// simulation of real pendulums (the full law of the swing, not its small-angle form, stepped by
// Runge-Kutta), built with known errors and let go from 12 degrees.
#include "row_measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace veltaro::model;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kG = 9.81;       // m/s^2
constexpr double kMmPerPx = 0.6;  // the picture's scale at the bobs
constexpr double kFramesPerS = 30;
constexpr double kDecayPerS = 0.0048;  // the swing falls from 12 to about 9 degrees in 60 s

// A point pendulum of the default row (15, the longest 51 a minute), its length the simple
// pendulum's for its period, worked out here: g (T / 2 pi)^2.
double DesignLengthMm(int index) {
  const double periodS = 60.0 / (51 + index - 1);
  return 1000 * kG * std::pow(periodS / (2 * kPi), 2);
}

// The bob's place across its swing, seen from below, at each of `frameTimesS`: the angle of a
// pendulum of `lengthMm` let go from `releaseDeg`, lightly damped, stepped at a millisecond;
// positions scattered by `scatter` pixels.
std::vector<TrackPoint> Filmed(double lengthMm, double releaseDeg,
                               const std::vector<double>& frameTimesS, double scatter,
                               std::mt19937& random) {
  const double omega2 = kG * 1000 / lengthMm;
  const auto acceleration = [&](double angle, double speed) {
    return -omega2 * std::sin(angle) - 2 * kDecayPerS * speed;
  };
  std::normal_distribution<double> scatterPx(0, scatter);
  std::vector<TrackPoint> points;
  double angle = releaseDeg * kPi / 180;
  double speed = 0;
  double t = 0;
  constexpr double kStepS = 1e-3;
  for (const double at : frameTimesS) {
    while (t + kStepS <= at) {
      const double k1a = speed, k1s = acceleration(angle, speed);
      const double k2a = speed + kStepS / 2 * k1s,
                   k2s = acceleration(angle + kStepS / 2 * k1a, speed + kStepS / 2 * k1s);
      const double k3a = speed + kStepS / 2 * k2s,
                   k3s = acceleration(angle + kStepS / 2 * k2a, speed + kStepS / 2 * k2s);
      const double k4a = speed + kStepS * k3s,
                   k4s = acceleration(angle + kStepS * k3a, speed + kStepS * k3s);
      angle += kStepS / 6 * (k1a + 2 * k2a + 2 * k3a + k4a);
      speed += kStepS / 6 * (k1s + 2 * k2s + 2 * k3s + k4s);
      t += kStepS;
    }
    points.push_back({at, 320 + lengthMm * std::sin(angle) / kMmPerPx + scatterPx(random)});
  }
  return points;
}

// A row built with pendulum i's length errorsMm[i] off, its lanes 25 mm apart (the sheet's spacing
// for a point bob) in the picture, the longest in the first lane or the last, filmed for `clipS` at
// a phone's uneven times.
struct Film {
  std::vector<LaneTrack> lanes;
  std::vector<double> frameTimesS;
};
Film FilmedRow(const std::vector<double>& errorsMm, double releaseDeg, double clipS,
               bool longestFirst, double scatter = 0.5) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> jitterS(-0.004, 0.004);
  Film film;
  for (int frame = 0; frame / kFramesPerS < clipS; ++frame) {
    film.frameTimesS.push_back(frame / kFramesPerS + (frame > 0 ? jitterS(random) : 0));
  }
  std::vector<LaneTrack>& lanes = film.lanes;
  lanes.resize(errorsMm.size());
  for (size_t i = 0; i < errorsMm.size(); ++i) {
    const size_t k = longestFirst ? i : errorsMm.size() - 1 - i;
    lanes[k].laneAt = 30 + static_cast<double>(k) * 25 / kMmPerPx;
    lanes[k].points = Filmed(DesignLengthMm(static_cast<int>(i) + 1) + errorsMm[i], releaseDeg,
                             film.frameTimesS, scatter, random);
  }
  return film;
}

RowMeasure Measured(const Film& film, const SheetInputs& inputs = {}) {
  return MeasureRow(inputs, film.lanes, film.frameTimesS, 0.01);
}

const std::vector<double> kErrorsMm = {0, 0.8, -2, 0, 0.3, 0, 0, -0.6, 0, 0, 3, 0, 0, -0.15, 0};

class RowMeasureOrder : public testing::TestWithParam<bool> {};

// From a minute let go at 12 degrees, whichever end the longest is at: each change undoes its
// error to a tenth of a millimetre and within three of its stated deviations, its swing read in
// degrees, and "leave it" only where the error is within the tolerance.
TEST_P(RowMeasureOrder, UndoesEachErrorOfAWideSwingingRow) {
  const SheetInputs inputs;
  const RowMeasure row = Measured(FilmedRow(kErrorsMm, 12, 60, GetParam()), inputs);
  ASSERT_EQ(row.error, "");
  EXPECT_EQ(row.longestAtFirstLane, GetParam());
  ASSERT_EQ(row.pendulums.size(), kErrorsMm.size());
  const std::vector<SheetRow> sheet = BuildSheet(inputs);
  for (size_t i = 0; i < kErrorsMm.size(); ++i) {
    const PendulumMeasure& p = row.pendulums[i];
    SCOPED_TRACE(p.index);
    EXPECT_EQ(p.index, static_cast<int>(i) + 1);
    EXPECT_NEAR(p.mmPerPx, kMmPerPx, 1e-9);
    EXPECT_NEAR(p.startAmplitudeDeg, 12, 0.3);
    EXPECT_NEAR(p.endAmplitudeDeg, 12 * std::exp(-kDecayPerS * 60), 0.3);
    const double change = p.tuning.tuning.lengthChangeMm;
    EXPECT_NEAR(change, -kErrorsMm[i], 0.1);
    EXPECT_NEAR(change, -kErrorsMm[i], 3 * p.tuning.lengthChangeUncertaintyMm);
    EXPECT_LT(p.tuning.lengthChangeUncertaintyMm, sheet[i].toleranceMm / 3);
    if (std::abs(kErrorsMm[i]) < 0.5 * sheet[i].toleranceMm) {
      EXPECT_TRUE(p.tuning.leave);
    } else if (std::abs(kErrorsMm[i]) > 1.5 * sheet[i].toleranceMm) {
      EXPECT_FALSE(p.tuning.leave);
    }
    EXPECT_LT(p.hiddenS, 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, RowMeasureOrder, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "LongestFirst" : "LongestLast";
                         });

// A bob hidden for five seconds: measured from the rest, and how long it was hidden said.
TEST(RowMeasure, MeasuresAHiddenBobFromTheRest) {
  Film film = FilmedRow(kErrorsMm, 12, 60, true);
  std::vector<TrackPoint>& points = film.lanes[2].points;
  std::erase_if(points, [](const TrackPoint& p) { return p.tS > 20 && p.tS < 25; });
  const RowMeasure row = Measured(film);
  ASSERT_EQ(row.error, "");
  EXPECT_NEAR(row.pendulums[2].hiddenS, 5, 0.1);
  EXPECT_NEAR(row.pendulums[2].tuning.tuning.lengthChangeMm, 2, 0.1);
}

// What it cannot measure, it says: a clip too short for the tolerance (with a length that does,
// the pendulums kept), one too short to time a swing, and a row that is not the one described.
TEST(RowMeasure, SaysWhatItCannotMeasure) {
  constexpr double kScatterPx = 8;  // a clip of a row too far away, blurred and noisy
  const RowMeasure sixSeconds = Measured(FilmedRow(kErrorsMm, 12, 6, true, kScatterPx));
  EXPECT_NE(sixSeconds.error.find("too short to measure to the tolerance"), std::string::npos)
      << sixSeconds.error;
  // The deviation falls as the clip's length to the power 3/2; the length asked for must do.
  EXPECT_GT(sixSeconds.neededS, 6);
  const RowMeasure longEnough =
      Measured(FilmedRow(kErrorsMm, 12, sixSeconds.neededS, true, kScatterPx));
  EXPECT_EQ(longEnough.error, "");
  EXPECT_EQ(sixSeconds.pendulums.size(), kErrorsMm.size());

  const RowMeasure twoSeconds = Measured(FilmedRow(kErrorsMm, 12, 2, true));
  EXPECT_NE(twoSeconds.error.find("too short to time a swing"), std::string::npos)
      << twoSeconds.error;

  SheetInputs otherRow;
  otherRow.longest = 40;
  const RowMeasure wrong = Measured(FilmedRow(kErrorsMm, 12, 60, true), otherRow);
  EXPECT_NE(wrong.error.find("pendulum 1 swings in 1.17"), std::string::npos) << wrong.error;
  EXPECT_NE(wrong.error.find("far from its 1.500 s"), std::string::npos) << wrong.error;

  Film fewer = FilmedRow(kErrorsMm, 12, 60, true);
  fewer.lanes.pop_back();
  EXPECT_EQ(Measured(fewer).error, "found 14 bobs, not 15");
}

}  // namespace
