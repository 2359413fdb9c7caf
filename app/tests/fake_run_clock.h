// SPDX-License-Identifier: MIT
// A run clock for tests: time passes only when the test or a wait moves it, a wait takes no
// real time, and every wait is noted.
#pragma once

#include "run_clock.h"

#include <functional>
#include <vector>

class FakeRunClock : public veltaro::app::RunClock {
 public:
  Clock::time_point now() override {
    if (beforeReading) beforeReading();
    return now_;
  }
  std::chrono::milliseconds startWait(std::chrono::milliseconds ms) override {
    waitsMs.push_back(static_cast<int>(ms.count()));
    now_ += ms;
    if (afterWait) afterWait();
    return std::chrono::milliseconds(0);
  }

  void advance(std::chrono::milliseconds by) { now_ += by; }

  std::vector<int> waitsMs;
  std::function<void()> beforeReading;  // e.g. the cost of a frame, or a stall
  std::function<void()> afterWait;

 private:
  Clock::time_point now_{};
};
