// SPDX-License-Identifier: MIT
// The workshop's figures against hand calculations: holes and beam, strings that cross, the
// string to buy, and the stretch of a heavy ball's strings.
#include "workshop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace veltaro::model;

namespace {

// The build of a V of 50 mm balls: 15 pendulums at the default 60 mm spacing.
SheetInputs VBuild() {
  SheetInputs in;
  in.bobDiameterMm = 50;
  in.vSpreadMm = 300;
  in.eyeMm = 5;
  return in;
}

TEST(Workshop, HolesAndBeamOfAVAndOfSingleStrings) {
  const SheetInputs v = VBuild();
  const std::vector<SheetRow> rows = BuildSheet(v);
  // The V's holes are its pivot's place less and more half the spread; the beam's end is the
  // margin beyond the first hole.
  EXPECT_EQ(HolesMm(v, rows.front(), 30), (std::vector<double>{30, 330}));
  EXPECT_EQ(HolesMm(v, rows.back(), 30), (std::vector<double>{870, 1170}));
  EXPECT_DOUBLE_EQ(BeamLengthMm(v, 30), 1200);
  SheetInputs single = v;
  single.vSpreadMm = 0;
  EXPECT_EQ(HolesMm(single, rows[1], 25), (std::vector<double>{85}));
  EXPECT_DOUBLE_EQ(BeamLengthMm(single, 25), 14 * 60 + 50);
  EXPECT_DOUBLE_EQ(ToBallBottomMm(v, rows.front()), rows.front().lengthMm + 25);
}

// Facing strings of neighbours i and j, from holes s/2 either side of pivots p apart down to
// tie points d_i and d_j below the beam, meet where s/2 (1 - h/d_i) = p - s/2 (1 - h/d_j).
double CrossingDepthMm(double s, double p, double di, double dj) {
  return 2 * (s - p) / (s * (1 / di + 1 / dj));
}

TEST(Workshop, NeighbouringVsCrossWhereTheHandCalculationSays) {
  const SheetInputs v = VBuild();
  const std::vector<SheetRow> rows = BuildSheet(v);
  const std::vector<StringClash> clashes = StringClashes(v, rows);
  ASSERT_FALSE(clashes.empty());
  const double hinge = 25 + 5;
  for (const StringClash& c : clashes) {
    if (c.shorter != c.longer + 1) continue;
    const double expected = CrossingDepthMm(300, 60, rows[c.longer - 1].lengthMm - hinge,
                                            rows[c.shorter - 1].lengthMm - hinge);
    EXPECT_NEAR(c.depthMm, expected, 1e-6) << c.longer << " and " << c.shorter;
  }
  EXPECT_EQ(clashes.front().longer, 1);
  EXPECT_EQ(clashes.front().shorter, 2);
  EXPECT_NEAR(clashes.front().depthMm, 245.2, 0.1);
  // Pivots 5 spacings apart are 300 mm apart: they share a hole and cross nowhere else, and no
  // pair further apart meets at all.
  for (const StringClash& c : clashes) EXPECT_LE(c.shorter - c.longer, 4);
  EXPECT_EQ(BeamHoles(v, rows, 30).size(), 30u - 10);
}

TEST(Workshop, ANarrowVMeetsNothingAndTheRemediesClearAWideOne) {
  SheetInputs narrow = VBuild();
  narrow.vSpreadMm = 40;
  EXPECT_TRUE(StringClashes(narrow, BuildSheet(narrow)).empty());
  // A V as wide as the spacing hangs neighbours from one hole: they meet there, and nowhere else.
  narrow.vSpreadMm = 60;
  EXPECT_TRUE(StringClashes(narrow, BuildSheet(narrow)).empty());
  EXPECT_EQ(BeamHoles(narrow, BuildSheet(narrow), 30).size(), 16u);

  const SheetInputs wide = VBuild();
  const ClashRemedies remedies = RemediesFor(wide, BuildSheet(wide), 10);
  // Facing strings start apart, and draw apart below, while the V is narrower than the spacing.
  EXPECT_NEAR(remedies.widestSpreadMm, 60, 0.01);
  EXPECT_NEAR(remedies.closestSpacingMm, 300, 0.01);
  for (const auto& [spread, spacing] :
       {std::pair{remedies.widestSpreadMm, 60.0}, std::pair{300.0, remedies.closestSpacingMm}}) {
    SheetInputs mended = wide;
    mended.vSpreadMm = spread;
    mended.spacingMm = spacing;
    EXPECT_TRUE(StringClashes(mended, BuildSheet(mended)).empty()) << spread << ", " << spacing;
  }
  // Two rails put a rail's own pendulums 120 mm apart: still too close for a 300 mm V.
  EXPECT_FALSE(remedies.railsClear);
  SheetInputs railed = VBuild();
  railed.vSpreadMm = 100;
  const ClashRemedies rails = RemediesFor(railed, BuildSheet(railed), 10);
  EXPECT_TRUE(rails.railsClear);
  // Neighbours 1 and 2 cross deepest; swung 10 degrees apart either way, they close by 2 h sin.
  const std::vector<SheetRow> rows = BuildSheet(railed);
  const double h = CrossingDepthMm(100, 60, rows[0].lengthMm - 30, rows[1].lengthMm - 30);
  EXPECT_NEAR(rails.railGapMm, 2 * h * std::sin(10 * std::numbers::pi / 180), 1e-6);
}

TEST(Workshop, StringToBuyIsEveryStringWithItsKnots) {
  const SheetInputs v = VBuild();
  const std::vector<SheetRow> rows = BuildSheet(v);
  double hanging = 0;
  for (const SheetRow& row : rows) hanging += 2 * std::hypot(row.lengthMm - 30, 150);
  const StringToBuy need = StringNeeded(v, rows, 50);
  EXPECT_EQ(need.pieces, 30);
  EXPECT_NEAR(need.hangingMm, hanging, 1e-6);
  EXPECT_NEAR(need.hangingMm, 8500, 5);  // 8.5 m for the build, before knots
  EXPECT_NEAR(need.cutMm, hanging + 30 * 50, 1e-6);
}

TEST(Workshop, AHeavyBallStretchesItsStringsAsHookesLawSays) {
  const SheetInputs v = VBuild();
  const std::vector<SheetRow> rows = BuildSheet(v);
  Workshop shop;
  shop.stringDiameterMm = 0.5;
  shop.ballMassG = BallMassG(50, kSteelBall);
  EXPECT_NEAR(*shop.ballMassG, 514, 0.5);
  const std::vector<StringEffect> effects = StringEffects(v, rows, shop);
  ASSERT_EQ(effects.size(), rows.size());
  // By hand, pendulum 1: 347 mm strings 317 mm deep, each holding 514 g x 9.81 / 2 / (317 / 347)
  // = 2.76 N on 0.196 mm^2 of nylon, 2 to 4 GPa: 2.47 mm and 1.24 mm; the tie drops 347 / 317 of
  // that, lengthening the 343 mm pendulum by 1.4 to 2.7 mm, 36 to 73 degrees slow in 51 swings.
  EXPECT_NEAR(effects.front().stretchStretchyMm, 2.47, 0.25);
  EXPECT_NEAR(effects.front().stretchStiffMm, 1.24, 0.12);
  EXPECT_NEAR(effects.front().stretchStretchyDeg, -72.8, 7.3);
  EXPECT_NEAR(effects.front().stretchStiffDeg, -36.5, 3.7);
  // A string's mass against a steel ball's is too little to see.
  EXPECT_LT(std::abs(effects.front().massDeg), 1);
}

TEST(Workshop, AWoodenBallsStringsSpeedItUp) {
  // Rayleigh: a uniform rod of mass m over the drop d added to a bob M at h makes
  // omega^2 = g (M h + m d / 2) / (M h^2 + m d^2 / 3); for a point bob on one string d = h, and
  // the period falls by a share m / (12 M).
  SheetInputs in;
  in.count = 1;
  const std::vector<SheetRow> rows = BuildSheet(in);
  Workshop shop;
  shop.stringDiameterMm = 1;
  shop.ballMassG = 5;
  const double stringG = 1140 * std::numbers::pi / 4 * 1e-6 * rows[0].lengthMm / 1000 * 1000;
  const double share = stringG / (12 * 5);
  const StringEffect e = StringEffects(in, rows, shop).front();
  EXPECT_NEAR(e.massDeg, 360 * 51 * share, 360 * 51 * share * 0.05);
}

TEST(Workshop, WhatEveryPendulumSharesOnlyStretchesTheCycle) {
  SheetInputs in;
  in.count = 3;
  // Each a thousandth slow: the row lines up 60 ms late, every pendulum with it.
  const std::vector<double> shared{-360 * 51e-3, -360 * 52e-3, -360 * 53e-3};
  const DriftSplit split = SplitDrifts(in, shared);
  EXPECT_NEAR(split.cycleChangeS, 60 / (1 - 1e-3) - 60, 1e-9);
  EXPECT_NEAR(split.differingDeg, 0, 1e-9);
  // The same drift for each is not shared: it differs by the swings.
  const DriftSplit even = SplitDrifts(in, {-10, -10, -10});
  EXPECT_GT(even.differingDeg, 0.1);
  EXPECT_LT(even.differingDeg, 10);
}

}  // namespace
