// SPDX-License-Identifier: MIT
// The pendulum wave: the row's lengths, the drawing scale, the angle law and the bob offset.
// All arithmetic is carried out in long double (80-bit extended here); results are stored as
// double, and the constants keep the precision they are given in.
#include "pendulum_model.h"

#include "physical_constants.h"

#include <cmath>

namespace veltaro::model {

namespace {

// The longest pendulum spans this fraction of the drawing height.
constexpr long double kHeightFraction = 0.8L;
constexpr long double kRightAngle = 1.5707963267948966193L;

}  // namespace

std::string_view ParameterError(int32_t pendulumCount, int32_t longestFreq) {
  if (pendulumCount < kMinPendulums || pendulumCount > kMaxPendulums) {
    return kPendulumCountMessage;
  }
  if (longestFreq < kMinLongestFreqPerMin || longestFreq > kMaxLongestFreqPerMin) {
    return kLongestFreqMessage;
  }
  return {};
}

std::vector<TPendulum> BuildRow(int32_t count, int32_t longestFreq) {
  std::vector<TPendulum> row(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const long double periodS = kSecondsPerMinute / static_cast<long double>(longestFreq + i);
    row[static_cast<size_t>(i)] = {
        .Len = static_cast<double>(periodS * periodS * kLengthFactorCmPerS2),
        .Angle = Amplitude,
    };
  }
  return row;
}

double ScaleFor(int32_t heightPx, double longestLen) {
  return static_cast<double>(static_cast<long double>(heightPx) * kHeightFraction / longestLen);
}

double AngleAt(double lenCm, double tS, Swing swing, double amplitude) {
  const long double omega = std::sqrt(kGravityCmPerS2 / static_cast<long double>(lenCm));
  const long double angle = std::cos(omega * tS) * amplitude;
  if (swing == Swing::Steady) return static_cast<double>(angle);
  return static_cast<double>(angle * (kRunLengthS - static_cast<long double>(tS)) / kRunLengthS);
}

BobOffset BobOffsetOf(double lenCm, double angle, double scale) {
  const long double reachPx = static_cast<long double>(scale) * lenCm;
  const long double projected = angle - kRightAngle;
  return {
      .dx = static_cast<int32_t>(std::cos(projected) * reachPx),
      .dy = -static_cast<int32_t>(std::sin(projected) * reachPx),
  };
}

}  // namespace veltaro::model
