// SPDX-License-Identifier: MIT
// The moments of interest of a run: the instants where the row forms a few groups. Every
// pendulum makes a whole number of swings a minute, so at t = 60 p / q seconds (p and q with no
// common factor) pendulum i stands at the phase of (longest + i) p / q swings, which takes q
// values: the row stands in q groups, the same for any count and frequency.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace veltaro::model {

// The most groups a moment of interest has: beyond four the groups no longer read as such.
inline constexpr int32_t kMaxMomentGroups = 4;
inline constexpr double kCycleS = 60.0;  // all pendulums back in line

struct Moment {
  double timeS;
  int32_t groups;  // 1: in line, 2: two rows, 3: three groups, 4: four groups
};

// Every moment of interest from 0 up to and including lastS, in order.
std::vector<Moment> MomentsOfInterest(double lastS);

// The first moment after tS, or the last before it, within [0, lastS]; none at either end.
std::optional<Moment> NextMoment(double tS, double lastS);
std::optional<Moment> PreviousMoment(double tS, double lastS);

// "in line", "two rows", "three groups", "four groups".
std::string_view MomentName(int32_t groups);

// What the eye sees at such a moment where it is not the groups' number, or an empty view: at
// three and four groups, two of them stand at one angle swinging opposite ways, so that three
// look like two and four like three.
std::string_view MomentCue(int32_t groups);

}  // namespace veltaro::model
