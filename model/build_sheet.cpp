// SPDX-License-Identifier: MIT
// The build sheet for a real pendulum wave: how long to make each pendulum, and how exactly.
#include "build_sheet.h"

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

// A solid sphere of radius r swinging with the period of a point pendulum of length l0 has its
// centre at h below the pivot: h^2 - l0 h + 2 r^2 / 5 = 0, the larger root.
double CentreDepthMm(double l0Mm, double radiusMm) {
  return (l0Mm + std::sqrt(l0Mm * l0Mm - 8 * radiusMm * radiusMm / 5)) / 2;
}

// The point pendulum whose swing from releaseDeg takes periodS: the period of a swing of
// amplitude a is 2 pi sqrt(L / g) / AGM(1, cos(a / 2)).
double PointLengthMm(double periodS, const SheetInputs& inputs) {
  const double smallSwingS =
      periodS * ArithmeticGeometricMean(1, std::cos(Radians(inputs.releaseDeg) / 2));
  return inputs.gravityMPerS2 * smallSwingS * smallSwingS /
         (4 * std::numbers::pi * std::numbers::pi) * kMmPerM;
}

double PeriodS(const SheetInputs& inputs, int i) {
  return inputs.cycleS / (inputs.longest + i);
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

std::optional<int> FirstTooShortForBob(const SheetInputs& inputs) {
  const double radiusMm = inputs.bobDiameterMm / 2;
  if (radiusMm == 0) return std::nullopt;
  // Lengths fall with the index, so the first that fails is the longest that does.
  for (int i = 0; i < inputs.count; ++i) {
    // h > r exactly when r < 5 l0 / 7, and then the root is real.
    if (7 * radiusMm >= 5 * PointLengthMm(PeriodS(inputs, i), inputs)) return i + 1;
  }
  return std::nullopt;
}

double BobDiameterLimitMm(const SheetInputs& inputs) {
  return 2 * 5 * PointLengthMm(PeriodS(inputs, inputs.count - 1), inputs) / 7;
}

std::vector<SheetRow> BuildSheet(const SheetInputs& inputs) {
  std::vector<SheetRow> rows;
  rows.reserve(static_cast<size_t>(inputs.count));
  for (int i = 0; i < inputs.count; ++i) {
    const int swings = inputs.longest + i;
    const double periodS = PeriodS(inputs, i);
    const double lengthMm = CentreDepthMm(PointLengthMm(periodS, inputs), inputs.bobDiameterMm / 2);
    const double halfSpreadMm = inputs.vSpreadMm / 2;
    rows.push_back({
        .index = i + 1,
        .swings = swings,
        .periodS = periodS,
        .lengthMm = lengthMm,
        .stringMm = std::hypot(lengthMm, halfSpreadMm),
        // The phase over a cycle is 360 swings degrees and goes as 1 / sqrt(length).
        .toleranceMm = 2 * lengthMm * (inputs.driftDeg / kDegreesPerTurn) / swings,
    });
  }
  return rows;
}

}  // namespace veltaro::model
