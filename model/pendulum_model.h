// SPDX-License-Identifier: MIT
// The pendulum wave: the row's lengths, the drawing scale, the angle law and the bob offset.
// Lengths are in centimetres, times in seconds, angles in radians from the vertical (negative
// to the left), positions in pixels of the drawing with y growing downwards.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace veltaro::model {

struct TPendulum {
  double Len;    // cm
  double Angle;  // rad; the starting angle when the row is built, then the angle last drawn
};

// Starting angle of every pendulum and factor of the angle law: -pi/6, 30 degrees to the left.
inline constexpr double Amplitude = -0.5235987755982989;

inline constexpr int32_t kMinPendulums = 1;
inline constexpr int32_t kMaxPendulums = 20;
inline constexpr int32_t kMinLongestFreqPerMin = 1;
inline constexpr int32_t kMaxLongestFreqPerMin = 60;

// Model time at which the swing has died away.
inline constexpr float kRunLengthS = 240.0f;

inline constexpr std::string_view kPendulumCountMessage =
    "Number of pendulms must be between 1 and 20";
inline constexpr std::string_view kLongestFreqMessage =
    "Frequency of longest pendulum must be integer between 1 and 60 beats per minute";

// The message to show for these parameters, or an empty view when both are in range.
// The count is judged first.
std::string_view ParameterError(int32_t pendulumCount, int32_t longestFreq);

// The row of count pendulums, index 0 the longest at longestFreq swings per minute and each
// next one a swing per minute faster, all at Amplitude. Expects valid parameters.
std::vector<TPendulum> BuildRow(int32_t count, int32_t longestFreq);

// Pixels per centimetre at which a pendulum of longestLen spans 0.8 of heightPx.
double ScaleFor(int32_t heightPx, double longestLen);

// The angle of a pendulum of length lenCm at model time tS: a swing of its own period whose
// amplitude falls linearly from `amplitude` (the starting angle; the window's is Amplitude) at
// t = 0 to nothing at the end of the run, or, steady, stays `amplitude`.
// How the swing goes: dying away over the run, as the window shows it, or keeping its starting
// amplitude, so that a render of one whole cycle loops.
enum class Swing { DyingAway, Steady };
double AngleAt(double lenCm, double tS, Swing swing = Swing::DyingAway,
               double amplitude = Amplitude);

// Whole-pixel position of a bob relative to the pivot: dx to the right, dy downwards.
struct BobOffset {
  int32_t dx;
  int32_t dy;
};
BobOffset BobOffsetOf(double lenCm, double angle, double scale);

}  // namespace veltaro::model
