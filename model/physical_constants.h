// SPDX-License-Identifier: MIT
// The physical constants of the model, each once, with its unit.
#pragma once

namespace veltaro::model {

// Gravity of the window's row and of its chimes, in cm/s^2; single precision, as the angle law
// takes it.
inline constexpr float kGravityCmPerS2 = 981.0f;

// kGravityCmPerS2 / (4 pi^2), in cm/s^2: a period in seconds, squared, times this is the length
// in centimetres of the simple pendulum with that period.
inline constexpr long double kLengthFactorCmPerS2 = 24.849020288283338444L;

// The same gravity in m/s^2: what a build sheet assumes unless it is told the local value.
inline constexpr double kGravityMPerS2 = kGravityCmPerS2 / 100.0;

// Seconds in a minute, single precision as the row's periods take it.
inline constexpr float kSecondsPerMinute = 60.0f;

}  // namespace veltaro::model
