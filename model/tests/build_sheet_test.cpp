// SPDX-License-Identifier: MIT
// The build sheet's lengths, strings and tolerances against values worked out independently
// (a separate calculation in double precision from the same physics), and the bob-size limit.
#include "build_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace veltaro::model;

namespace {

constexpr double kLengthTolMm = 0.005;  // the sheet prints lengths to 0.01 mm

struct SheetCase {
  const char* name;
  SheetInputs inputs;
  // Pendulum 1 (the longest) and the last: length, string, tolerance in mm.
  double firstLength, firstString, firstTolerance;
  double lastLength, lastString, lastTolerance;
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
  EXPECT_NEAR(last.lengthMm, c.lastLength, kLengthTolMm);
  EXPECT_NEAR(last.stringMm, c.lastString, kLengthTolMm);
  EXPECT_NEAR(last.toleranceMm, c.lastTolerance, kLengthTolMm);
  for (const SheetRow& row : rows) {
    EXPECT_EQ(row.swings, c.inputs.longest + row.index - 1);
    EXPECT_DOUBLE_EQ(row.periodS, c.inputs.cycleS / row.swings);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildSheetCase,
    testing::Values(
        SheetCase{"defaults", {}, 343.93108, 343.93108, 0.37465, 211.73130, 211.73130, 0.18097},
        SheetCase{"release30", With([](SheetInputs& s) { s.releaseDeg = 30; }), 332.26182,
                  332.26182, 0.36194, 204.54746, 204.54746, 0.17483},
        SheetCase{"bobAndV", With([](SheetInputs& s) {
                    s.bobDiameterMm = 25.4;
                    s.vSpreadMm = 100;
                  }),
                  343.74339, 347.36079, 0.37445, 211.42615, 217.25795, 0.18071},
        SheetCase{"cycle30s", With([](SheetInputs& s) { s.cycleS = 30; }), 85.98277, 85.98277,
                  0.09366, 52.93282, 52.93282, 0.04524},
        SheetCase{"latitude52",
                  With([](SheetInputs& s) { s.gravityMPerS2 = NormalGravity(52, 0); }), 344.01782,
                  344.01782, 0.37475, 211.78470, 211.78470, 0.18101},
        SheetCase{"equator", With([](SheetInputs& s) { s.gravityMPerS2 = NormalGravity(0, 0); }),
                  342.89071, 342.89071, 0.37352, 211.09082, 211.09082, 0.18042}),
    [](const testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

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
