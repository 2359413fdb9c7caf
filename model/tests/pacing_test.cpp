// SPDX-License-Identifier: MIT
// The wait between frames: on schedule, behind it, and with a clock that jumps.
#include "pacing.h"

#include <gtest/gtest.h>

using namespace veltaro::model;

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

struct Case {
  const char* name;
  // Kept in nanoseconds so that 2500us and 999500us convert implicitly; chrono refuses a lossy
  // conversion to milliseconds.
  nanoseconds schedule;
  nanoseconds elapsed;
  // Empty means no wait at all, which differs from 0ms: 999.5 ms into a 1 s schedule leaves 0.5
  // ms, truncated to a zero wait, while exactly on schedule gives empty.
  std::optional<milliseconds> wait;
};

class PacingWaitTest : public testing::TestWithParam<Case> {};

TEST_P(PacingWaitTest, WaitsForTheScheduleAtMostOneFrame) {
  EXPECT_EQ(PacingWait(GetParam().schedule, GetParam().elapsed), GetParam().wait);
}

// The capped rows leave far more than a frame: 100 s - 1 s is 99 s, and an elapsed time of -1h
// leaves over an hour.
INSTANTIATE_TEST_SUITE_P(Cases, PacingWaitTest,
                         testing::Values(Case{"QuickFrame", 20ms, 5ms, 15ms},
                                         Case{"TruncatedToWholeMs", 20ms, 2500us, 17ms},
                                         Case{"UnderAMillisecondIsAZeroWait", 1s, 999500us, 0ms},
                                         Case{"OnScheduleNoWait", 20ms, 20ms, std::nullopt},
                                         Case{"BehindNoWait", 40ms, 1040ms, std::nullopt},
                                         Case{"FarAheadCappedAtOneFrame", 100s, 1s, kMaxWait},
                                         Case{"ClockSetBackCapped", 500ms, -1h, kMaxWait},
                                         Case{"ClockRushedForwardNoWait", 500ms, 1h, std::nullopt}),
                         [](const testing::TestParamInfo<Case>& info) {
                           // Becomes part of the test's name, so each must be unique and hold no
                           // spaces or punctuation.
                           return std::string(info.param.name);
                         });

}  // namespace
