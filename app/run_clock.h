// SPDX-License-Identifier: MIT
// The clock and the wait of the run loop, so tests can drive a run without waiting for it.
#pragma once

#include <chrono>

namespace veltaro::app {

class RunClock {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~RunClock() = default;
  virtual Clock::time_point now() = 0;
  // Blocks the thread for ms milliseconds; 0 only yields.
  virtual void sleepFor(std::chrono::milliseconds ms) = 0;
};

// The monotonic system clock, unaffected by setting the date or by daylight-saving changes.
RunClock& SystemRunClock();

}  // namespace veltaro::app
