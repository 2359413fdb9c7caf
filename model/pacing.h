// SPDX-License-Identifier: MIT
// Pacing of a run: frames keep to a fixed schedule on a monotonic clock, 50 frames a second.
#pragma once

#include "frame_grid.h"

#include <chrono>
#include <optional>

namespace veltaro::model {

// No single wait is longer than one frame, whatever the clock does.
inline constexpr std::chrono::milliseconds kMaxWait = kFramePeriod;

// The wait before the next frame, due `schedule` after the start of the run when `elapsed` has
// passed: the time left in whole milliseconds (truncated, so under 1 ms is a zero wait), at most
// kMaxWait; none at all when the run is on or behind schedule, so late frames catch up.
std::optional<std::chrono::milliseconds> PacingWait(std::chrono::nanoseconds schedule,
                                                    std::chrono::nanoseconds elapsed);

}  // namespace veltaro::model
