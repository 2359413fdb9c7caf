// SPDX-License-Identifier: MIT
// What a real build needs beyond its lengths: the holes to drill and the beam to cut, whether
// neighbouring strings meet, the string to buy, and what the model leaves out (the strings'
// stretch and mass). Lengths in millimetres, masses in grams, angles in degrees.
#pragma once

#include "build_sheet.h"
#include "physical_constants.h"

#include <optional>
#include <string>
#include <vector>

namespace veltaro::model {

struct Workshop {
  double beamMarginMm = 30;     // beyond the end holes, at each end of the beam
  double knotAllowanceMm = 50;  // added to each string cut, for its knots
  double stringDiameterMm = 0;  // 0: not given, and neither stretch nor mass estimated
  StringStuff string = kNylonString;
  std::optional<double> ballMassG;  // the ball's, given or from its material and diameter
};

// Holes along the beam, from its left end, for pendulum `row`: its pivot, or a V's two.
std::vector<double> HolesMm(const SheetInputs& inputs, const SheetRow& row, double marginMm);

// A hole to drill, from the beam's left end, and the strings through it, named by pendulum and,
// for a V, a for its left string and b for its right: "1b", "6a". A V as wide as a whole number
// of spacings shares its holes with its neighbours', one hole for two strings.
struct BeamHole {
  double atMm;
  std::vector<std::string> strings;
};
// Every hole once, from the left end.
std::vector<BeamHole> BeamHoles(const SheetInputs& inputs, const std::vector<SheetRow>& rows,
                                double marginMm);

// The beam to cut: the end holes and a margin at each end.
double BeamLengthMm(const SheetInputs& inputs, double marginMm);

// From the pivot line to the bottom of the ball (or to the point bob).
double ToBallBottomMm(const SheetInputs& inputs, const SheetRow& row);

// Strings of two pendulums that cross with both hanging at rest, in the beam's plane: where every
// V hangs at a release, and every time two pendulums swing together. Every pendulum turns about
// the beam's line, so strings that do not cross there never meet, and with the pivots further
// apart than a ball's diameter no string passes within a radius of another pendulum's ball.
// Crossed strings are caught on each other: whenever one pendulum swings ahead of the other, its
// strings press on the other's. Strings through one hole meet only there, and do not count.
struct StringClash {
  int longer;      // index of the longer pendulum
  int shorter;     // of the shorter
  double depthMm;  // below the pivot line, where they cross
};

// Every pair of pendulums, anywhere in the row, whose strings cross: the longest pair first.
std::vector<StringClash> StringClashes(const SheetInputs& inputs,
                                       const std::vector<SheetRow>& rows);

// How to keep strings apart, where they meet.
struct ClashRemedies {
  double widestSpreadMm;    // the widest V whose strings never meet, at this spacing
  double closestSpacingMm;  // the least spacing at which this V's never meet
  // With odd and even pendulums on two rails: whether a rail's own pendulums stay clear, and how
  // far apart the rails must be for the strings that still pass each other in the beam's plane
  // not to meet when neighbours swing apart, by up to swingDeg either side each.
  bool railsClear;
  double railGapMm;
  double swingDeg;
};
ClashRemedies RemediesFor(const SheetInputs& inputs, const std::vector<SheetRow>& rows,
                          double swingDeg);

// The string to buy: each string of each pendulum, cut with the knots' allowance.
struct StringToBuy {
  int pieces;
  double hangingMm;  // in all, as the sheet's strings
  double cutMm;      // in all, with the knots'
};
StringToBuy StringNeeded(const SheetInputs& inputs, const std::vector<SheetRow>& rows,
                         double knotAllowanceMm);

// A ball's mass from its diameter and density.
double BallMassG(double diameterMm, const BallStuff& stuff);

// What the strings do that the lengths leave out, for one pendulum. Drifts are in degrees a cycle,
// + ahead of the sheet (too fast), - behind.
struct StringEffect {
  double stretchStiffMm;     // each string, under its share of the ball, at the stiff modulus
  double stretchStretchyMm;  // at the stretchy one
  double stretchStiffDeg;    // the drift that stretch gives a length set with the ball off
  double stretchStretchyDeg;
  double massDeg;      // the drift the strings' own mass gives
  double stringMassG;  // of its strings, in all
};
std::vector<StringEffect> StringEffects(const SheetInputs& inputs,
                                        const std::vector<SheetRow>& rows,
                                        const Workshop& workshop);

// Drifts of the row split into what every pendulum shares, which only lengthens (or shortens)
// the cycle the row lines up in, and what differs between them, which the row shows.
struct DriftSplit {
  double cycleChangeS;  // + the row lines up later
  double differingDeg;  // the largest drift left once the cycle has changed, either way
};
DriftSplit SplitDrifts(const SheetInputs& inputs, const std::vector<double>& driftsDeg);

}  // namespace veltaro::model
