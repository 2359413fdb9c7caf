// SPDX-License-Identifier: MIT
// The monotonic system clock and a real sleep.
#include "run_clock.h"

#include <thread>

namespace veltaro::app {

namespace {

class SteadyRunClock final : public RunClock {
 public:
  Clock::time_point now() override { return Clock::now(); }
  void sleepFor(std::chrono::milliseconds ms) override { std::this_thread::sleep_for(ms); }
};

}  // namespace

RunClock& SystemRunClock() {
  static SteadyRunClock clock;
  return clock;
}

}  // namespace veltaro::app
