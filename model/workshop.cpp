// SPDX-License-Identifier: MIT
// What a real build needs beyond its lengths: holes, beam, strings that meet, string to buy, and
// the strings' stretch and mass.
#include "workshop.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

namespace veltaro::model {

namespace {

constexpr double kMmPerM = 1000;
constexpr double kGPerKg = 1000;
constexpr double kPaPerGPa = 1e9;
constexpr double kDegreesPerTurn = 360;
constexpr int kHalvings = 60;  // bisections: far below any length a workshop can set
constexpr double kAtTheBeamMm = 1e-6;
constexpr double kSameHoleMm = 0.01;

struct Point {
  double x;
  double y;  // depth below the pivot line
};
struct Segment {
  Point a;
  Point b;
};

// Where two segments meet, or none; touching ends count.
std::optional<Point> Meeting(const Segment& p, const Segment& q) {
  const double rx = p.b.x - p.a.x, ry = p.b.y - p.a.y;
  const double sx = q.b.x - q.a.x, sy = q.b.y - q.a.y;
  const double denominator = rx * sy - ry * sx;
  if (denominator == 0) return std::nullopt;  // parallel strings never cross
  const double qx = q.a.x - p.a.x, qy = q.a.y - p.a.y;
  const double t = (qx * sy - qy * sx) / denominator;
  const double u = (qx * ry - qy * rx) / denominator;
  if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
  return Point{p.a.x + t * rx, p.a.y + t * ry};
}

// A pendulum's strings hanging at rest, as the beam's plane sees them.
struct Hanging {
  int index;
  std::vector<Segment> strings;
};

Hanging HangingOf(const SheetInputs& in, const SheetRow& row, double spreadMm, double spacingMm) {
  const double x = (row.index - 1) * spacingMm;
  const Point tie{x, row.lengthMm - MinimumLengthMm(in)};
  Hanging h{row.index, {}};
  if (spreadMm > 0) {
    h.strings = {{{x - spreadMm / 2, 0}, tie}, {{x + spreadMm / 2, 0}, tie}};
  } else {
    h.strings = {{{x, 0}, tie}};
  }
  return h;
}

// Where the strings of two pendulums cross, deepest first, or none.
std::optional<StringClash> ClashOf(const Hanging& longer, const Hanging& shorter) {
  std::optional<StringClash> deepest;
  for (const Segment& p : longer.strings) {
    for (const Segment& q : shorter.strings) {
      // Strings that meet only at the beam share a hole, and never cross.
      if (const auto at = Meeting(p, q);
          at && at->y > kAtTheBeamMm && (!deepest || at->y > deepest->depthMm)) {
        deepest = StringClash{longer.index, shorter.index, at->y};
      }
    }
  }
  return deepest;
}

// The clashes of the row at this spread and spacing, among the pairs `pair` accepts.
std::vector<StringClash> ClashesAt(const SheetInputs& in, const std::vector<SheetRow>& rows,
                                   double spreadMm, double spacingMm,
                                   const std::function<bool(int, int)>& pair = {}) {
  std::vector<Hanging> row;
  row.reserve(rows.size());
  for (const SheetRow& r : rows) row.push_back(HangingOf(in, r, spreadMm, spacingMm));
  std::vector<StringClash> clashes;
  for (size_t i = 0; i < row.size(); ++i) {
    for (size_t j = i + 1; j < row.size(); ++j) {
      if (pair && !pair(row[i].index, row[j].index)) continue;
      if (const auto clash = ClashOf(row[i], row[j])) clashes.push_back(*clash);
    }
  }
  return clashes;
}

// The boundary between `clear` and not, from a value that is clear to one that is not.
double Boundary(double clearAt, double clashAt, const std::function<bool(double)>& clear) {
  for (int step = 0; step < kHalvings; ++step) {
    const double middle = (clearAt + clashAt) / 2;
    (clear(middle) ? clearAt : clashAt) = middle;
  }
  return clearAt;
}

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

int StringsOf(const SheetInputs& in) {
  return in.vSpreadMm > 0 ? 2 : 1;
}

}  // namespace

std::vector<double> HolesMm(const SheetInputs& inputs, const SheetRow& row, double marginMm) {
  if (inputs.vSpreadMm > 0) {
    return {marginMm + row.placeMm, marginMm + row.placeMm + inputs.vSpreadMm};
  }
  return {marginMm + row.placeMm};
}

std::vector<BeamHole> BeamHoles(const SheetInputs& inputs, const std::vector<SheetRow>& rows,
                                double marginMm) {
  std::vector<BeamHole> holes;
  for (const SheetRow& row : rows) {
    const std::vector<double> at = HolesMm(inputs, row, marginMm);
    for (size_t h = 0; h < at.size(); ++h) {
      const std::string side = at.size() > 1 ? std::string(1, "ab"[h]) : std::string();
      holes.push_back({at[h], {std::to_string(row.index) + side}});
    }
  }
  std::stable_sort(holes.begin(), holes.end(),
                   [](const BeamHole& a, const BeamHole& b) { return a.atMm < b.atMm; });
  std::vector<BeamHole> distinct;
  for (BeamHole& hole : holes) {
    if (!distinct.empty() && hole.atMm - distinct.back().atMm < kSameHoleMm) {
      distinct.back().strings.push_back(hole.strings.front());
    } else {
      distinct.push_back(std::move(hole));
    }
  }
  return distinct;
}

double BeamLengthMm(const SheetInputs& inputs, double marginMm) {
  return (inputs.count - 1) * SpacingMm(inputs) + inputs.vSpreadMm + 2 * marginMm;
}

double ToBallBottomMm(const SheetInputs& inputs, const SheetRow& row) {
  return row.lengthMm + inputs.bobDiameterMm / 2;
}

std::vector<StringClash> StringClashes(const SheetInputs& inputs,
                                       const std::vector<SheetRow>& rows) {
  return ClashesAt(inputs, rows, inputs.vSpreadMm, SpacingMm(inputs));
}

ClashRemedies RemediesFor(const SheetInputs& inputs, const std::vector<SheetRow>& rows,
                          double swingDeg) {
  const double spread = inputs.vSpreadMm;
  const double spacing = SpacingMm(inputs);
  const auto clearAt = [&](double s, double p) { return ClashesAt(inputs, rows, s, p).empty(); };
  ClashRemedies remedies{};
  remedies.swingDeg = swingDeg;
  remedies.widestSpreadMm =
      clearAt(spread, spacing) ? spread
                               : Boundary(0, spread, [&](double s) { return clearAt(s, spacing); });
  double far = spacing;
  while (!clearAt(spread, far)) far *= 2;
  remedies.closestSpacingMm =
      far == spacing ? spacing
                     : Boundary(far, spacing, [&](double p) { return clearAt(spread, p); });
  // Odd pendulums on one rail, even on the other: a rail's own are two spacings apart.
  const auto sameRail = [](int a, int b) { return (b - a) % 2 == 0; };
  remedies.railsClear = ClashesAt(inputs, rows, spread, spacing, sameRail).empty();
  // Strings of the two rails that cross in the beam's plane at depth h are the rails' gap apart
  // there with both pendulums at one angle; swung apart, to +a and -a, they close by 2 h sin a.
  for (const StringClash& c :
       ClashesAt(inputs, rows, spread, spacing, [&](int a, int b) { return !sameRail(a, b); })) {
    remedies.railGapMm = std::max(remedies.railGapMm, 2 * c.depthMm * std::sin(Radians(swingDeg)));
  }
  return remedies;
}

StringToBuy StringNeeded(const SheetInputs& inputs, const std::vector<SheetRow>& rows,
                         double knotAllowanceMm) {
  StringToBuy need{0, 0, 0};
  for (const SheetRow& row : rows) {
    need.pieces += StringsOf(inputs);
    need.hangingMm += StringsOf(inputs) * row.stringMm;
  }
  need.cutMm = need.hangingMm + need.pieces * knotAllowanceMm;
  return need;
}

double BallMassG(double diameterMm, const BallStuff& stuff) {
  const double d = diameterMm / kMmPerM;
  return stuff.densityKgPerM3 * std::numbers::pi / 6 * d * d * d * kGPerKg;
}

std::vector<StringEffect> StringEffects(const SheetInputs& inputs,
                                        const std::vector<SheetRow>& rows,
                                        const Workshop& workshop) {
  std::vector<StringEffect> effects;
  if (workshop.stringDiameterMm <= 0 || !workshop.ballMassG) return effects;
  const double ballKg = *workshop.ballMassG / kGPerKg;
  const double areaM2 = std::numbers::pi / 4 * std::pow(workshop.stringDiameterMm / kMmPerM, 2);
  const int strings = StringsOf(inputs);
  const double k2 = kSphereGyrationShare * std::pow(inputs.bobDiameterMm / 2 / kMmPerM, 2);
  for (const SheetRow& row : rows) {
    const double dropM =
        (row.lengthMm - MinimumLengthMm(inputs)) / kMmPerM;  // beam to tie point, vertically
    const double stringM = row.stringMm / kMmPerM;
    // Each string carries its share of the ball's weight along itself: 1 / cos of its slope.
    const double tensionN = ballKg * inputs.gravityMPerS2 / strings * stringM / dropM;
    // A string longer by e lowers the tie point by e times string / drop.
    const auto drift = [&](double gpa, double& stretchMm) {
      stretchMm = tensionN * stringM / (gpa * kPaPerGPa * areaM2) * kMmPerM;
      const double lowerMm = stretchMm * stringM / dropM;
      return kDegreesPerTurn * row.swings *
             (row.periodS / ModelPeriodS(row.lengthMm + lowerMm, inputs) - 1);
    };
    StringEffect e{};
    e.stretchStiffDeg = drift(workshop.string.stiffGPa, e.stretchStiffMm);
    e.stretchStretchyDeg = drift(workshop.string.stretchyGPa, e.stretchStretchyMm);
    // The strings swing about the beam with the ball, their mass spread evenly down the drop: to
    // first order in their mass against the ball's, omega^2 grows by the share of torque they add
    // (weight at half the drop) over the share of inertia (a third of the drop squared).
    const double stringKg = strings * workshop.string.densityKgPerM3 * areaM2 * stringM;
    const double h = row.lengthMm / kMmPerM;
    const double omegaShare = (1 + stringKg * dropM / (2 * ballKg * h)) /
                              (1 + stringKg * dropM * dropM / (3 * ballKg * (h * h + k2)));
    e.massDeg = kDegreesPerTurn * row.swings * (std::sqrt(omegaShare) - 1);
    e.stringMassG = stringKg * kGPerKg;
    effects.push_back(e);
  }
  return effects;
}

DriftSplit SplitDrifts(const SheetInputs& inputs, const std::vector<double>& driftsDeg) {
  // A share c faster for every pendulum drifts pendulum i by 360 N_i c a cycle: the c that best
  // fits the drifts (least squares) is what they share.
  double fit = 0;
  double weight = 0;
  for (size_t i = 0; i < driftsDeg.size(); ++i) {
    const double swings = inputs.longest + static_cast<double>(i);
    fit += swings * driftsDeg[i] / kDegreesPerTurn;
    weight += swings * swings;
  }
  const double shared = weight > 0 ? fit / weight : 0;
  DriftSplit split{inputs.cycleS / (1 + shared) - inputs.cycleS, 0};
  for (size_t i = 0; i < driftsDeg.size(); ++i) {
    const double swings = inputs.longest + static_cast<double>(i);
    split.differingDeg =
        std::max(split.differingDeg, std::abs(driftsDeg[i] - kDegreesPerTurn * swings * shared));
  }
  return split;
}

}  // namespace veltaro::model
