// SPDX-License-Identifier: MIT
// The moments of interest of a run.
#include "moments.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace veltaro::model {
namespace {

// Two moments closer than this are the same instant, in seconds.
constexpr double kSameInstantS = 1e-9;

}  // namespace

std::vector<Moment> MomentsOfInterest(double lastS) {
  std::vector<Moment> moments;
  for (int64_t cycle = 0; static_cast<double>(cycle) * kCycleS <= lastS + kSameInstantS; ++cycle) {
    for (int32_t q = 1; q <= kMaxMomentGroups; ++q) {
      for (int32_t p = 0; p < q; ++p) {
        // gcd(0, q) is q, so p = 0 passes only for q = 1, and 2/4 is dropped because 1/2 already
        // gave it: a full cycle yields 0, 15, 20, 30, 40 and 45 s, none twice.
        if (std::gcd(p, q) != 1) continue;
        const double t = kCycleS * static_cast<double>(cycle) + kCycleS * p / q;
        // The last cycle may be cut short: with lastS = 70, 60 s is kept and 75 s is not.
        if (t <= lastS + kSameInstantS) moments.push_back({t, q});
      }
    }
  }
  // The loops give 0, 30, 20, 40, 15, 45; the searches below rely on time order.
  std::sort(moments.begin(), moments.end(),
            [](const Moment& a, const Moment& b) { return a.timeS < b.timeS; });
  return moments;
}

std::optional<Moment> NextMoment(double tS, double lastS) {
  for (const Moment& m : MomentsOfInterest(lastS)) {
    // Without the margin, rounding in tS could find the moment it already stands on.
    if (m.timeS > tS + kSameInstantS) return m;
  }
  return std::nullopt;
}

std::optional<Moment> PreviousMoment(double tS, double lastS) {
  std::optional<Moment> before;
  for (const Moment& m : MomentsOfInterest(lastS)) {
    // Later matches overwrite earlier ones, leaving the nearest: from 30 s, 20 s; from 0, none.
    if (m.timeS < tS - kSameInstantS) before = m;
  }
  return before;
}

std::string_view MomentName(int32_t groups) {
  switch (groups) {
    case 1:
      return "in line";
    case 2:
      return "two rows";
    case 3:
      return "three groups";
    case 4:
      return "four groups";
    default:
      return "";
  }
}

std::string_view MomentCue(int32_t groups) {
  switch (groups) {
    case 3:
      return "two of them swing past each other";
    case 4:
      return "two of them pass the middle together, one each way";
    default:
      return "";
  }
}

}  // namespace veltaro::model
