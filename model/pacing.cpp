// SPDX-License-Identifier: MIT
// Pacing of a run: frames keep to a fixed schedule on a monotonic clock.
#include "pacing.h"

#include <algorithm>

namespace veltaro::model {

std::optional<std::chrono::milliseconds> PacingWait(std::chrono::nanoseconds schedule,
                                                    std::chrono::nanoseconds elapsed) {
  if (elapsed >= schedule) return std::nullopt;
  return std::min(std::chrono::duration_cast<std::chrono::milliseconds>(schedule - elapsed),
                  kMaxWait);
}

}  // namespace veltaro::model
