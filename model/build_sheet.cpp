// SPDX-License-Identifier: MIT
// The build sheet for a real pendulum wave: how long to make each pendulum, and how exactly.
#include "build_sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veltaro::model {

namespace {

// WGS-84: normal gravity at the equator, Somigliana's constant and the first eccentricity squared.
constexpr double kEquatorGravityMPerS2 = 9.7803253359;
constexpr double kSomiglianaK = 0.00193185265241;
constexpr double kEccentricitySquared = 0.00669437999013;
constexpr double kFreeAirGradientPerS2 = 3.086e-6;  // m/s^2 less per metre of altitude

constexpr double kMmPerM = 1000;
constexpr double kDegreesPerTurn = 360;

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// Pivots of point bobs stand this far apart; a ball's pivots, this much more than its diameter.
constexpr double kPointSpacingMm = 25;
constexpr double kBallClearanceMm = 10;

// The period of a swing of amplitude a over that of a small one: 1 / AGM(1, cos(a / 2)).
double LargeSwingFactor(const SheetInputs& inputs) {
  return 1 / ArithmeticGeometricMean(1, std::cos(Radians(inputs.releaseDeg) / 2));
}

// The point pendulum whose swing from releaseDeg takes periodS: its length in mm.
double PointLengthMm(double periodS, const SheetInputs& inputs) {
  const double smallSwingS = periodS / LargeSwingFactor(inputs);
  return inputs.gravityMPerS2 * smallSwingS * smallSwingS /
         (4 * std::numbers::pi * std::numbers::pi) * kMmPerM;
}

// From the tie point down to the ball's centre, mm.
double HingeDepthMm(const SheetInputs& inputs) {
  return inputs.bobDiameterMm / 2 + inputs.eyeMm;
}

// omega^2 of a small swing, per second squared, for a centre h mm below the pivot line.
//  - Stiff: a compound pendulum, omega^2 = g h / (h^2 + k^2), k the sphere's radius of gyration.
//  - Hinged: a massless string of length l to the tie point and the sphere hinged there, its
//    centre d below it. With the two angles as coordinates the mass matrix is
//    m [[l^2, l d], [l d, d^2 + k^2]] and the stiffness m g [[l, 0], [0, d]]; their
//    characteristic equation l k^2 w^2 - g (d^2 + k^2 + l d) w + g^2 d = 0 (w = omega^2) has the
//    slow mode as its smaller root, written so that it holds for a point (k = 0) too.
double OmegaSquared(double hMm, const SheetInputs& inputs) {
  const double g = inputs.gravityMPerS2;
  const double h = hMm / kMmPerM;
  const double r = inputs.bobDiameterMm / 2 / kMmPerM;
  const double k2 = kSphereGyrationShare * r * r;
  if (inputs.rigid) return g * h / (h * h + k2);
  const double d = HingeDepthMm(inputs) / kMmPerM;
  if (d == 0) return g / h;  // a point on its string
  const double l = h - d;
  const double sum = d * d + k2 + l * d;
  return 2 * g * d / (sum + std::sqrt(sum * sum - 4 * l * k2 * d));
}

double PeriodS(const SheetInputs& inputs, int i) {
  return inputs.cycleS / (inputs.longest + i);
}

// The centre's depth in mm whose period is periodS: the period grows with the depth below the
// tie point, so bisection from there finds it to the last bits.
double CentreDepthMm(double periodS, const SheetInputs& inputs) {
  double low = HingeDepthMm(inputs);
  double high = std::max(2 * low, 2 * PointLengthMm(periodS, inputs)) + 1;
  while (ModelPeriodS(high, inputs) < periodS) high *= 2;
  constexpr int kMaxHalvings = 200;
  for (int step = 0; step < kMaxHalvings; ++step) {
    const double middle = (low + high) / 2;
    if (middle <= low || middle >= high) break;
    (ModelPeriodS(middle, inputs) < periodS ? low : high) = middle;
  }
  return (low + high) / 2;
}

// The change in length that changes the period by `fraction` of itself, from the slope of the
// model's period.
double LengthChangeMm(double lengthMm, double fraction, const SheetInputs& inputs) {
  constexpr double kRelativeStep = 1e-6;
  const double step = lengthMm * kRelativeStep;
  const double slope =
      (ModelPeriodS(lengthMm + step, inputs) - ModelPeriodS(lengthMm - step, inputs)) / (2 * step);
  return fraction * ModelPeriodS(lengthMm, inputs) / slope;
}

}  // namespace

double NormalGravity(double latitudeDeg, double altitudeM) {
  const double s = std::sin(Radians(latitudeDeg));
  const double s2 = s * s;
  return kEquatorGravityMPerS2 * (1 + kSomiglianaK * s2) /
             std::sqrt(1 - kEccentricitySquared * s2) -
         kFreeAirGradientPerS2 * altitudeM;
}

double ArithmeticGeometricMean(double a, double b) {
  // Converges quadratically: a handful of steps reach double precision; the cap only stops the
  // last bit from see-sawing.
  constexpr int kMaxSteps = 64;
  for (int step = 0; step < kMaxSteps && a != b; ++step) {
    const double mean = (a + b) / 2;
    b = std::sqrt(a * b);
    a = mean;
  }
  return a;
}

double SpacingMm(const SheetInputs& inputs) {
  if (inputs.spacingMm > 0) return inputs.spacingMm;
  return inputs.bobDiameterMm > 0 ? inputs.bobDiameterMm + kBallClearanceMm : kPointSpacingMm;
}

double ModelPeriodS(double lengthMm, const SheetInputs& inputs) {
  return 2 * std::numbers::pi / std::sqrt(OmegaSquared(lengthMm, inputs)) *
         LargeSwingFactor(inputs);
}

std::optional<int> FirstTooShortForBob(const SheetInputs& inputs) {
  if (HingeDepthMm(inputs) == 0) return std::nullopt;
  // With the tie point on the pivot line the ball swings about it, stiff or hinged alike; the
  // lengths fall with the index, so the first that fails is the longest that does.
  const double shortestS = ModelPeriodS(HingeDepthMm(inputs), inputs);
  for (int i = 0; i < inputs.count; ++i) {
    if (PeriodS(inputs, i) <= shortestS) return i + 1;
  }
  return std::nullopt;
}

double BobDiameterLimitMm(const SheetInputs& inputs) {
  // The ball about its tie point has the period of a point pendulum l0 long when
  // (r + E)^2 + 2 r^2 / 5 = l0 (r + E): 7 r^2 / 5 + (2 E - l0) r + E^2 - l0 E = 0.
  const double l0 = PointLengthMm(PeriodS(inputs, inputs.count - 1), inputs);
  const double e = inputs.eyeMm;
  const double a = 1 + kSphereGyrationShare;
  const double b = 2 * e - l0;
  const double c = e * e - l0 * e;
  return 2 * (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
}

std::vector<SheetRow> BuildSheet(const SheetInputs& inputs) {
  std::vector<SheetRow> rows;
  rows.reserve(static_cast<size_t>(inputs.count));
  for (int i = 0; i < inputs.count; ++i) {
    const int swings = inputs.longest + i;
    const double periodS = PeriodS(inputs, i);
    const double lengthMm = CentreDepthMm(periodS, inputs);
    const double dropMm = lengthMm - HingeDepthMm(inputs);  // beam to tie point, vertically
    const double stringMm = std::hypot(dropMm, inputs.vSpreadMm / 2);
    // The phase over a cycle is 360 swings degrees: a drift of driftDeg is a period that much
    // off in proportion.
    const double toleranceMm =
        LengthChangeMm(lengthMm, inputs.driftDeg / (kDegreesPerTurn * swings), inputs);
    rows.push_back({
        .index = i + 1,
        .swings = swings,
        .periodS = periodS,
        .tenSwingsS = 10 * periodS,
        .lengthMm = lengthMm,
        .stringMm = stringMm,
        .toleranceMm = toleranceMm,
        .stringToleranceMm = stringMm > 0 ? toleranceMm * dropMm / stringMm : 0,
        .placeMm = i * SpacingMm(inputs),
    });
  }
  return rows;
}

int SwingsToTime(const SheetInputs& inputs, int index, double timingErrorS) {
  constexpr int kStep = 10;
  const SheetRow row = BuildSheet(inputs)[static_cast<size_t>(index - 1)];
  // The change's deviation from one swing timed; n swings divide it by n.
  const double oneSwingMm =
      TuneMeasured(inputs, index, row.periodS, timingErrorS, inputs.releaseDeg, 1)
          .lengthChangeUncertaintyMm;
  return kStep * static_cast<int>(std::ceil(oneSwingMm / row.toleranceMm / kStep));
}

double MinimumLengthMm(const SheetInputs& inputs) {
  return HingeDepthMm(inputs);
}

Tuning Tune(const SheetInputs& inputs, int index, double periodS, double roundToMm) {
  const double targetS = PeriodS(inputs, index - 1);
  const int swings = inputs.longest + index - 1;
  const double nowMm = CentreDepthMm(periodS, inputs);
  const double wantedMm = CentreDepthMm(targetS, inputs);
  const double changeMm = wantedMm - nowMm;
  const auto stringOf = [&](double lengthMm) {
    return std::hypot(lengthMm - HingeDepthMm(inputs), inputs.vSpreadMm / 2);
  };
  // A pendulum too fast by a share f of its period gains 360 swings f degrees a cycle.
  const auto drift = [&](double s) { return kDegreesPerTurn * swings * (targetS - s) / s; };
  const double madeMm = nowMm + std::round(changeMm / roundToMm) * roundToMm;
  return {
      .index = index,
      .swings = swings,
      .measuredS = periodS,
      .targetS = targetS,
      .lengthChangeMm = changeMm,
      .stringChangeMm = stringOf(wantedMm) - stringOf(nowMm),
      .driftNowDeg = drift(periodS),
      .driftAfterDeg = drift(ModelPeriodS(madeMm, inputs)),
  };
}

MeasuredTuning TuneMeasured(const SheetInputs& inputs, int index, double periodS,
                            double uncertaintyS, double amplitudeDeg, double roundToMm) {
  // A swing of half-angle a lasts pi / (2 AGM(1, cos(a / 2))) times the small swing's.
  const auto largeSwing = [](double deg) {
    return std::numbers::pi /
           (2 * ArithmeticGeometricMean(1, std::cos(deg * std::numbers::pi / 180 / 2)));
  };
  const double share = largeSwing(inputs.releaseDeg) / largeSwing(amplitudeDeg);
  const double releaseS = periodS * share;
  const Tuning tuning = Tune(inputs, index, releaseS, roundToMm);
  // The change's deviation from the period's, through the model: half the spread a deviation
  // either side makes.
  const double deviationS = uncertaintyS * share;
  const Tuning longer = Tune(inputs, index, releaseS + deviationS, roundToMm);
  const Tuning shorter = Tune(inputs, index, releaseS - deviationS, roundToMm);
  const double toleranceMm = BuildSheet(inputs)[static_cast<size_t>(index - 1)].toleranceMm;
  const bool leave = std::abs(tuning.lengthChangeMm) <= toleranceMm;
  Tuning made = tuning;
  if (leave) made.driftAfterDeg = tuning.driftNowDeg;  // left as it is, it drifts as it does
  return {
      .tuning = made,
      .releasePeriodS = releaseS,
      .lengthChangeUncertaintyMm = std::abs(longer.lengthChangeMm - shorter.lengthChangeMm) / 2,
      .stringChangeUncertaintyMm = std::abs(longer.stringChangeMm - shorter.stringChangeMm) / 2,
      .driftUncertaintyDeg = std::abs(longer.driftNowDeg - shorter.driftNowDeg) / 2,
      .leave = leave,
  };
}

}  // namespace veltaro::model
