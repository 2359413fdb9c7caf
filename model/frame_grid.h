// SPDX-License-Identifier: MIT
// The grid every frame of a run lies on, in the window, in a render and in the pacing: frame k
// shows model time k x step, and frames follow each other at 50 a second of clock time or of
// video. Said once, here, so that a render's frame k is the window's frame k.
#pragma once

#include "pendulum_model.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace veltaro::model {

// Model seconds a frame at full speed, and at half speed, where the frame rate stays the same.
inline constexpr double kTimeStepS = 0.02;
inline constexpr double kHalfSpeedTimeStepS = kTimeStepS / 2;

// Frames a second of clock time in the window, and of video in a render.
inline constexpr int kFramesPerSecond = 50;
inline constexpr std::chrono::milliseconds kFramePeriod{1000 / kFramesPerSecond};

// The drawing area as designed, in logical pixels; the pivot is the middle of its top edge.
inline constexpr int32_t kDrawingWidthPx = 473;
inline constexpr int32_t kDrawingHeightPx = 315;
inline constexpr int32_t PivotXFor(int32_t drawingWidthPx) {
  return drawingWidthPx / 2;
}

// Model time of frame k, from its index rather than a running sum, so that frame k is the same
// instant wherever it is drawn.
inline double FrameTimeS(int64_t frame, double stepS) {
  return static_cast<double>(frame) * stepS;
}

// Frames in a whole run: 12 000 at full speed, 24 000 at half; the last shows the frame before
// the swing has died away.
inline int64_t FramesInRun(double stepS) {
  return std::llround(kRunLengthS / stepS);
}

// Model time of a run's last frame, in seconds.
inline double LastFrameTimeS(double stepS) {
  return FrameTimeS(FramesInRun(stepS) - 1, stepS);
}

}  // namespace veltaro::model
