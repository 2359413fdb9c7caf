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

// A solid sphere's radius of gyration about its centre, squared, over its radius squared.
inline constexpr double kSphereGyrationShare = 2.0 / 5;

// What the build sheet assumes of the materials of a real build: a ball's density in kg/m^3, and
// a string's Young's modulus, in GPa, from its stiffest to its stretchiest (a monofilament's
// modulus varies with its make and its age), and density in kg/m^3.
struct BallStuff {
  const char* name;
  double densityKgPerM3;
};
inline constexpr BallStuff kSteelBall{"steel", 7850};
inline constexpr BallStuff kBrassBall{"brass", 8500};
inline constexpr BallStuff kGlassBall{"glass", 2500};
inline constexpr BallStuff kWoodBall{"wood", 700};
inline constexpr BallStuff kPlasticBall{"plastic", 1200};

struct StringStuff {
  const char* name;
  double stiffGPa;
  double stretchyGPa;
  double densityKgPerM3;
};
inline constexpr StringStuff kNylonString{"nylon", 4, 2, 1140};
inline constexpr StringStuff kPolyesterString{"polyester", 10, 5, 1380};
inline constexpr StringStuff kDyneemaString{"dyneema", 100, 50, 970};
inline constexpr StringStuff kSteelString{"steel", 200, 160, 7850};

}  // namespace veltaro::model
