// SPDX-License-Identifier: MIT
// The monotonic system clock, whose waits are real.
#include "run_clock.h"

namespace veltaro::app {

namespace {

class SteadyRunClock final : public RunClock {
 public:
  Clock::time_point now() override { return Clock::now(); }
  std::chrono::milliseconds startWait(std::chrono::milliseconds wait) override { return wait; }
};

}  // namespace

RunClock& SystemRunClock() {
  static SteadyRunClock clock;
  return clock;
}

}  // namespace veltaro::app
