// SPDX-License-Identifier: MIT
// The clock a run is paced by, so tests can drive a run without waiting for it.
#pragma once

#include <chrono>

namespace veltaro::app {

class RunClock {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~RunClock() = default;
  virtual Clock::time_point now() = 0;
  // A wait of `wait` on this clock begins: returns how long the event loop's timer is to wait
  // for it. The system's clock says `wait` itself; a test's clock moves its own time on and says
  // none, so that a run takes no longer than its drawing.
  virtual std::chrono::milliseconds startWait(std::chrono::milliseconds wait) = 0;
};

// The monotonic system clock, unaffected by setting the date or by daylight-saving changes.
RunClock& SystemRunClock();

}  // namespace veltaro::app
