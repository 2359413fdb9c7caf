// SPDX-License-Identifier: MIT
// The build sheet's lengths, strings and tolerances against values worked out independently
// (a separate calculation from first principles: the two-body Lagrangian's slow normal mode,
// cross-checked by timing the linearised motion started in that mode), and the bob-size limit.
#include "build_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace veltaro::model;

namespace {

constexpr double kLengthTolMm = 0.005;  // the sheet prints lengths to 0.01 mm

struct SheetCase {
  const char* name;
  SheetInputs inputs;
  // Pendulum 1 (the longest) and the last: length, string, tolerance, string tolerance in mm.
  double firstLength, firstString, firstTolerance, firstStringTolerance;
  double lastLength, lastString, lastTolerance, lastStringTolerance;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

SheetInputs With(void (*change)(SheetInputs&)) {
  SheetInputs inputs;
  change(inputs);
  return inputs;
}

class BuildSheetCase : public testing::TestWithParam<SheetCase> {};

TEST_P(BuildSheetCase, MatchesTheIndependentFigures) {
  const SheetCase& c = GetParam();
  ASSERT_FALSE(FirstTooShortForBob(c.inputs).has_value());
  const std::vector<SheetRow> rows = BuildSheet(c.inputs);
  ASSERT_EQ(rows.size(), static_cast<size_t>(c.inputs.count));
  const SheetRow& first = rows.front();
  const SheetRow& last = rows.back();
  EXPECT_NEAR(first.lengthMm, c.firstLength, kLengthTolMm);
  EXPECT_NEAR(first.stringMm, c.firstString, kLengthTolMm);
  EXPECT_NEAR(first.toleranceMm, c.firstTolerance, kLengthTolMm);
  EXPECT_NEAR(first.stringToleranceMm, c.firstStringTolerance, kLengthTolMm);
  EXPECT_NEAR(last.lengthMm, c.lastLength, kLengthTolMm);
  EXPECT_NEAR(last.stringMm, c.lastString, kLengthTolMm);
  EXPECT_NEAR(last.toleranceMm, c.lastTolerance, kLengthTolMm);
  EXPECT_NEAR(last.stringToleranceMm, c.lastStringTolerance, kLengthTolMm);
  for (const SheetRow& row : rows) {
    EXPECT_EQ(row.swings, c.inputs.longest + row.index - 1);
    EXPECT_DOUBLE_EQ(row.periodS, c.inputs.cycleS / row.swings);
    EXPECT_DOUBLE_EQ(row.tenSwingsS, 10 * c.inputs.cycleS / row.swings);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildSheetCase,
    testing::Values(
        SheetCase{"defaults",
                  {},
                  343.93108,
                  343.93108,
                  0.37465,
                  0.37465,
                  211.73130,
                  211.73130,
                  0.18097,
                  0.18097},
        SheetCase{"release30", With([](SheetInputs& s) { s.releaseDeg = 30; }), 332.26182,
                  332.26182, 0.36194, 0.36194, 204.54746, 204.54746, 0.17483, 0.17483},
        SheetCase{"cycle30s", With([](SheetInputs& s) { s.cycleS = 30; }), 85.98277, 85.98277,
                  0.09366, 0.09366, 52.93282, 52.93282, 0.04524, 0.04524},
        SheetCase{"latitude52",
                  With([](SheetInputs& s) { s.gravityMPerS2 = NormalGravity(52, 0); }), 344.01782,
                  344.01782, 0.37475, 0.37475, 211.78470, 211.78470, 0.18101, 0.18101},
        SheetCase{"equator", With([](SheetInputs& s) { s.gravityMPerS2 = NormalGravity(0, 0); }),
                  342.89071, 342.89071, 0.37352, 0.37352, 211.09082, 211.09082, 0.18042, 0.18042},
        // An inch ball hinged at its top.
        SheetCase{"inchBall", With([](SheetInputs& s) { s.bobDiameterMm = 25.4; }), 343.740680,
                  331.040680, 0.374863, 0.374863, 211.419100, 198.719100, 0.181240, 0.181240},
        SheetCase{"inchBallRigid", With([](SheetInputs& s) {
                    s.bobDiameterMm = 25.4;
                    s.rigid = true;
                  }),
                  343.743390, 331.043390, 0.374857, 0.374857, 211.426150, 198.726150, 0.181228,
                  0.181228},
        SheetCase{"inchBallRelease20", With([](SheetInputs& s) {
                    s.bobDiameterMm = 25.4;
                    s.releaseDeg = 20;
                  }),
                  338.522541, 325.822541, 0.369185, 0.369185, 208.203607, 195.503607, 0.178501,
                  0.178501},
        SheetCase{"inchBallOnAnEyeAndAV", With([](SheetInputs& s) {
                    s.bobDiameterMm = 25.4;
                    s.vSpreadMm = 100;
                    s.eyeMm = 5;
                  }),
                  343.741483, 329.853072, 0.374861, 0.370530, 211.421253, 200.069797, 0.181237,
                  0.175486},
        // A bocce ball on a V.
        SheetCase{"bocceOnAV", With([](SheetInputs& s) {
                    s.bobDiameterMm = 107;
                    s.vSpreadMm = 300;
                  }),
                  340.381341, 323.729677, 0.378776, 0.335662, 205.715996, 213.704725, 0.186686,
                  0.132971},
        SheetCase{"bocceOnAVRigid", With([](SheetInputs& s) {
                    s.bobDiameterMm = 107;
                    s.vSpreadMm = 300;
                    s.rigid = true;
                  }),
                  340.569353, 323.896301, 0.378388, 0.335365, 206.178337, 214.034284, 0.185976,
                  0.132663},
        SheetCase{"fiftyOnAVRigid", With([](SheetInputs& s) {
                    s.bobDiameterMm = 50;
                    s.vSpreadMm = 300;
                    s.rigid = true;
                  }),
                  343.202644, 351.785336, 0.375449, 0.339608, 210.543896, 238.592828, 0.181993,
                  0.141529}),
    [](const testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

// A ball on flexible strings hinges at its tie point and swings slower than a stiff one: on the
// shortest of 16 pendulums a 107 mm ball's centre sits 0.488 mm higher.
TEST(BuildSheet, AHingedBallHangsHigherThanAStiffOne) {
  SheetInputs hinged;
  hinged.count = 16;
  hinged.bobDiameterMm = 107;
  hinged.vSpreadMm = 300;
  SheetInputs stiff = hinged;
  stiff.rigid = true;
  EXPECT_NEAR(BuildSheet(hinged).back().lengthMm, 199.140297, 1e-5);
  EXPECT_NEAR(BuildSheet(stiff).back().lengthMm - BuildSheet(hinged).back().lengthMm, 0.488358,
              1e-5);
}

// Each length off by its tolerance drifts by nearly --drift over one cycle, in the model in use:
// never more, and not much less.
TEST(BuildSheet, AToleranceDriftsByTheDriftAllowed) {
  for (const bool rigid : {false, true}) {
    for (const double diameterMm : {0.0, 25.4, 107.0}) {
      SheetInputs inputs;
      inputs.bobDiameterMm = diameterMm;
      inputs.rigid = rigid;
      inputs.releaseDeg = 10;
      for (const SheetRow& row : BuildSheet(inputs)) {
        for (const double sign : {-1.0, 1.0}) {
          const double periodS = ModelPeriodS(row.lengthMm + sign * row.toleranceMm, inputs);
          const double driftDeg =
              360.0 * row.swings * std::abs(periodS - row.periodS) / row.periodS;
          EXPECT_GE(driftDeg, 0.9 * inputs.driftDeg) << diameterMm << " " << row.index;
          EXPECT_LE(driftDeg, 1.0 * inputs.driftDeg * (1 + 1e-3)) << diameterMm << " " << row.index;
        }
      }
    }
  }
}

// A point pendulum timed 0.6 mm too long, the change rounded to whole millimetres: it is made
// 1 mm shorter, 0.4 mm short of the sheet, and drifts as a pendulum 0.4 mm short does, not as a
// perfect one. Worked out from T = 2 pi sqrt(L / g) alone.
TEST(Tune, TheDriftAfterIsThatOfTheChangeAsMade) {
  const SheetInputs inputs;  // a point bob on one string, small swings, g = 9.81 m/s^2
  const double gMmPerS2 = inputs.gravityMPerS2 * 1000;
  const double targetS = 60.0 / 51;
  const double targetMm = gMmPerS2 * std::pow(targetS / (2 * std::numbers::pi), 2);
  const auto periodOf = [&](double mm) { return 2 * std::numbers::pi * std::sqrt(mm / gMmPerS2); };
  const double madeS = periodOf(targetMm - 0.4);
  const double expectedAfterDeg = 360.0 * 51 * (targetS - madeS) / madeS;

  const Tuning tuning = Tune(inputs, 1, periodOf(targetMm + 0.6), 1.0);
  EXPECT_NEAR(tuning.lengthChangeMm, -0.6, 1e-6);
  EXPECT_NEAR(tuning.driftAfterDeg, expectedAfterDeg, 0.01);
  EXPECT_GT(tuning.driftAfterDeg, 10);  // 0.4 mm short: about 10.7 deg ahead a cycle
  EXPECT_NEAR(tuning.driftNowDeg,
              360.0 * 51 * (targetS - periodOf(targetMm + 0.6)) / periodOf(targetMm + 0.6), 0.01);
}

// A point pendulum built some millimetres off, measured (as from a video) at a swing wider than
// the sheet's release: the change undoes the error, whatever the swing it was measured at. The
// periods come from integrating the pendulum's equation here, T = 4 sqrt(L / g) times the integral
// of 1 / sqrt(1 - k^2 sin^2 phi) over a quarter turn, k = sin(a / 2).
TEST(TuneMeasured, BringsTheSwingMeasuredToTheReleaseAndUndoesTheError) {
  struct Case {
    double amplitudeDeg;
    double releaseDeg;
    double errorMm;
    bool leave;
  };
  const Case cases[] = {{12, 0, 1.3, false},
                        {3, 0, -0.8, false},
                        {12, 5, 2.0, false},
                        {20, 20, -1.0, false},
                        {10, 0, 0.1, true}};
  for (const Case& c : cases) {
    SheetInputs inputs;
    inputs.releaseDeg = c.releaseDeg;
    const double gMmPerS2 = inputs.gravityMPerS2 * 1000;
    const auto periodAt = [&](double mm, double deg) {
      const double k = std::sin(deg * std::numbers::pi / 360);
      constexpr int kSteps = 2000;  // Simpson's rule, an even number of steps
      const double h = std::numbers::pi / 2 / kSteps;
      double sum = 0;
      for (int i = 0; i <= kSteps; ++i) {
        const double f = 1 / std::sqrt(1 - k * k * std::pow(std::sin(i * h), 2));
        sum += (i == 0 || i == kSteps ? 1 : i % 2 == 1 ? 4 : 2) * f;
      }
      return 4 * std::sqrt(mm / gMmPerS2) * sum * h / 3;
    };
    const double designMm = BuildSheet(inputs)[4].lengthMm;  // pendulum 5
    const double measuredS = periodAt(designMm + c.errorMm, c.amplitudeDeg);
    const double uncertaintyS = 1e-5;
    const MeasuredTuning measured =
        TuneMeasured(inputs, 5, measuredS, uncertaintyS, c.amplitudeDeg, 0.1);
    EXPECT_NEAR(measured.tuning.lengthChangeMm, -c.errorMm, 2e-3) << c.amplitudeDeg;
    EXPECT_NEAR(measured.releasePeriodS, periodAt(designMm + c.errorMm, c.releaseDeg), 1e-8);
    // L grows as T squared: a deviation of the period moves the length by 2 L / T of it.
    const double expectedMm = 2 * designMm / measuredS * uncertaintyS;
    EXPECT_NEAR(measured.lengthChangeUncertaintyMm, expectedMm, 0.05 * expectedMm);
    EXPECT_EQ(measured.leave, c.leave) << c.errorMm;
  }
}

// A stopwatch's deviation, against timings simulated: 4000 makers each time 200 swings of a
// hinged ball a millimetre long with a hand off by 0.2 s. The changes they are given scatter by
// the deviation each is told, and centre on the error.
TEST(TuneMeasured, ItsDeviationIsTheScatterOfTimedChanges) {
  SheetInputs inputs;
  inputs.bobDiameterMm = 40;
  inputs.vSpreadMm = 200;
  const SheetRow row = BuildSheet(inputs)[2];
  constexpr int kSwings = 200;
  constexpr double kTimingErrorS = 0.2;
  const double builtS = ModelPeriodS(row.lengthMm + 1, inputs);
  std::mt19937 random(11);
  std::normal_distribution<double> hand(0, kTimingErrorS);
  std::vector<double> changes;
  double told = 0;
  for (int maker = 0; maker < 4000; ++maker) {
    const double timedS = (kSwings * builtS + hand(random)) / kSwings;
    const MeasuredTuning t = TuneMeasured(inputs, 3, timedS, kTimingErrorS / kSwings, 0, 0.01);
    changes.push_back(t.tuning.lengthChangeMm);
    told = t.lengthChangeUncertaintyMm;
  }
  double mean = 0;
  for (const double c : changes) mean += c / static_cast<double>(changes.size());
  double variance = 0;
  for (const double c : changes) variance += (c - mean) * (c - mean) / (changes.size() - 1.0);
  EXPECT_NEAR(std::sqrt(variance), told, 0.05 * told);  // 4000 draws: the scatter to 2 %
  EXPECT_NEAR(mean, -1, 3 * told / std::sqrt(4000.0));
}

TEST(NormalGravity, FollowsSomiglianaAndTheFreeAirGradient) {
  EXPECT_NEAR(NormalGravity(0, 0), 9.7803253359, 1e-10);
  EXPECT_NEAR(NormalGravity(52, 0), 9.81247, 5e-6);
  EXPECT_NEAR(NormalGravity(90, 0), 9.8321849, 1e-7);
  EXPECT_NEAR(NormalGravity(-52, 0), NormalGravity(52, 0), 1e-12);
  EXPECT_NEAR(NormalGravity(45, 1000), NormalGravity(45, 0) - 3.086e-3, 1e-12);
}

TEST(ArithmeticGeometricMean, AgreesWithTheCompleteEllipticIntegral) {
  // K(k) = pi / (2 AGM(1, sqrt(1 - k^2))).
  for (const double k : {0.0, 0.1, 0.5, 0.9}) {
    EXPECT_NEAR(std::numbers::pi / (2 * ArithmeticGeometricMean(1, std::sqrt(1 - k * k))),
                std::comp_ellint_1(k), 1e-14)
        << k;
  }
}

TEST(FirstTooShortForBob, NamesTheLongestPendulumTheBobDoesNotFit) {
  // The shortest of the defaults has l0 = 211.73 mm: a bob fits while its radius is below 5/7
  // of that, 151.24 mm.
  SheetInputs inputs;
  inputs.bobDiameterMm = 2 * 151.2;
  EXPECT_FALSE(FirstTooShortForBob(inputs).has_value());
  inputs.bobDiameterMm = 2 * 151.3;
  EXPECT_EQ(FirstTooShortForBob(inputs), 15);
  // The longest has l0 = 343.93 mm.
  inputs.bobDiameterMm = 2 * 5 * 343.94 / 7;
  EXPECT_EQ(FirstTooShortForBob(inputs), 1);
  EXPECT_NEAR(BobDiameterLimitMm(inputs), 2 * 5 * 211.73130 / 7, 1e-4);
  // A bob that just fits hangs with its top still below the pivot line.
  inputs.bobDiameterMm = 2 * 151.2;
  EXPECT_GT(BuildSheet(inputs).back().lengthMm, inputs.bobDiameterMm / 2);
}

}  // namespace
