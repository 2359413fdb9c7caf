// SPDX-License-Identifier: MIT
// The row, the scale, the angle law and the bob positions, checked against the figures of the
// design drawing (473 x 315 pixels, pivot at x = 236) and against the physics they stand for.
#include "pendulum_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace veltaro::model;

namespace {

constexpr int32_t kDesignHeightPx = 315;
constexpr int32_t kDesignPivotX = 236;
constexpr double kGravityCmPerS2 = 981.0;

struct Row {
  std::vector<TPendulum> pendulums;
  double scale;
};

Row MakeRow(int32_t count, int32_t longestFreq) {
  Row row{BuildRow(count, longestFreq), 0.0};
  row.scale = ScaleFor(kDesignHeightPx, row.pendulums.front().Len);
  return row;
}

TEST(ParameterError, JudgesTheCountFirstThenTheFrequency) {
  struct Case {
    int32_t count, freq;
    std::string_view message;
  };
  for (const Case& c : {Case{0, 51, kPendulumCountMessage}, Case{21, 51, kPendulumCountMessage},
                        Case{-1, 0, kPendulumCountMessage}, Case{0, 99, kPendulumCountMessage},
                        Case{15, 0, kLongestFreqMessage}, Case{15, 61, kLongestFreqMessage},
                        Case{1, 1, {}}, Case{20, 60, {}}, Case{15, 51, {}}}) {
    EXPECT_EQ(ParameterError(c.count, c.freq), c.message) << c.count << ", " << c.freq;
  }
}

TEST(BuildRow, EachPendulumSwingsOnceAMinuteFasterThanTheOneBefore) {
  const std::vector<TPendulum> row = BuildRow(15, 51);
  ASSERT_EQ(row.size(), 15u);
  for (size_t i = 0; i < row.size(); ++i) {
    const double periodS = 2 * std::numbers::pi * std::sqrt(row[i].Len / kGravityCmPerS2);
    EXPECT_NEAR(60.0 / periodS, 51.0 + static_cast<double>(i), 1e-9) << "pendulum " << i;
    EXPECT_EQ(row[i].Angle, Amplitude);
  }
  EXPECT_NEAR(row.front().Len, 34.39, 0.005);
  EXPECT_NEAR(row.back().Len, 21.17, 0.005);
}

TEST(ScaleFor, TheLongestPendulumSpansEightTenthsOfTheHeight) {
  for (int32_t count : {1, 15, 20}) {
    const Row row = MakeRow(count, 51);
    EXPECT_NEAR(row.scale * row.pendulums.front().Len, 252.0, 1e-9) << count << " pendulums";
  }
  EXPECT_NEAR(MakeRow(15, 51).scale, 7.33, 0.005);
}

TEST(BobOffset, DefaultRowAtStartMatchesTheDesignDrawing) {
  const Row row = MakeRow(15, 51);
  struct Case {
    size_t index;
    int32_t x, y;
  };
  for (const Case& c : {Case{14, 159, 134}, Case{0, 110, 218}}) {
    const TPendulum& p = row.pendulums[c.index];
    const BobOffset bob = BobOffsetOf(p.Len, AngleAt(p.Len, 0.0), row.scale);
    EXPECT_EQ(kDesignPivotX + bob.dx, c.x) << "pendulum " << c.index;
    EXPECT_EQ(bob.dy, c.y) << "pendulum " << c.index;
  }
}

// The longest bob at the start lies exactly on a pixel boundary: the neighbouring double of the
// starting angle moves it one pixel, so the angle must be exactly the one the design uses.
TEST(BobOffset, LongestBobAtStartDependsOnTheExactStartingAngle) {
  const Row row = MakeRow(15, 51);
  const double len = row.pendulums.front().Len;
  EXPECT_EQ(BobOffsetOf(len, Amplitude, row.scale).dx, -126);
  EXPECT_EQ(BobOffsetOf(len, std::nextafter(Amplitude, 0.0), row.scale).dx, -125);
}

TEST(BobOffset, SlowestLongestRowDrawsItsShortestPendulumOnThePivot) {
  const Row row = MakeRow(20, 1);
  EXPECT_NEAR(row.pendulums.front().Len, 89456, 1);
  EXPECT_NEAR(row.pendulums.back().Len, 223.6, 0.05);
  const TPendulum& shortest = row.pendulums.back();
  const BobOffset bob = BobOffsetOf(shortest.Len, AngleAt(shortest.Len, 0.0), row.scale);
  EXPECT_EQ(bob.dx, 0);
  EXPECT_EQ(bob.dy, 0);
}

// A steady swing keeps its amplitude: every pendulum, making a whole number of swings a minute,
// is back at its start each minute, and the dying swing is the steady one scaled down.
TEST(AngleAt, ASteadySwingReturnsWholeEachMinute) {
  for (const TPendulum& p : BuildRow(15, 51)) {
    for (const double t : {60.0, 120.0, 180.0}) {
      EXPECT_NEAR(AngleAt(p.Len, t, Swing::Steady), Amplitude, 1e-9) << t;
    }
    for (const double t : {7.3, 30.0, 200.5}) {
      EXPECT_NEAR(AngleAt(p.Len, t), AngleAt(p.Len, t, Swing::Steady) * (240 - t) / 240, 1e-12);
    }
  }
}

TEST(AngleAt, AllStartTogetherReturnInStepEachMinuteAndComeToRest) {
  const Row row = MakeRow(20, 1);
  const Row defaults = MakeRow(15, 51);
  for (const Row* r : {&row, &defaults}) {
    for (const TPendulum& p : r->pendulums) {
      EXPECT_EQ(AngleAt(p.Len, 0.0), Amplitude);
      for (double t : {60.0, 120.0, 180.0}) {
        EXPECT_NEAR(AngleAt(p.Len, t), Amplitude * (240.0 - t) / 240.0, 1e-12) << t;
      }
      EXPECT_EQ(AngleAt(p.Len, 240.0), 0.0);
    }
  }
}

TEST(BobOffset, AtRestEveryStringHangsStraightDown) {
  const Row row = MakeRow(15, 51);
  for (const TPendulum& p : row.pendulums) {
    const BobOffset bob = BobOffsetOf(p.Len, 0.0, row.scale);
    EXPECT_EQ(bob.dx, 0);
    const double reachPx = row.scale * p.Len;
    EXPECT_LE(bob.dy, reachPx);
    EXPECT_GT(bob.dy, reachPx - 2);  // truncated, and the projection may lose a hair
  }
}

// The model computes in 80-bit extended precision. These bobs sit a hair from a whole pixel, and
// plain double puts each of them one pixel away (the first of a default run at t = 5.00 s).
TEST(BobOffset, ExtendedPrecisionPinsTheBobsDoubleWouldMove) {
  if constexpr (std::numeric_limits<long double>::digits != 64) {
    GTEST_SKIP() << "long double is not the 80-bit x87 type here, so these bobs may land one "
                    "pixel away from the x86 program";
  }
  struct Case {
    int32_t count, freq;
    size_t index;
    double tS;
    BobOffset bob;  // double gives the neighbouring pixel
  };
  for (const Case& c : {Case{15, 51, 0, 5.00, {0, 251}}, Case{15, 51, 0, 235.00, {0, 251}},
                        Case{7, 1, 1, 7.50, {0, 62}}, Case{7, 1, 2, 0.0, {-13, 24}}}) {
    const Row row = MakeRow(c.count, c.freq);
    const double len = row.pendulums[c.index].Len;
    const BobOffset bob = BobOffsetOf(len, AngleAt(len, c.tS), row.scale);
    EXPECT_EQ(bob.dx, c.bob.dx) << c.count << "/" << c.freq << " #" << c.index << " at " << c.tS;
    EXPECT_EQ(bob.dy, c.bob.dy) << c.count << "/" << c.freq << " #" << c.index << " at " << c.tS;
  }
}

}  // namespace
