// SPDX-License-Identifier: MIT
// How a render is split into parts: a table of formats, sizes, cores and budgets.
#include "part_split.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <thread>

using namespace veltaro::cli;
using veltaro::video::Quality;
using veltaro::video::VideoFormat;

namespace {

constexpr int64_t kDesignPixels = 473 * 315;
constexpr int64_t kHdPixels = 1920 * 1080;
constexpr int64_t k4kPixels = 3840 * 2160;
constexpr double kBudget = 400e6;

struct Case {
  const char* what;
  VideoFormat format;
  Quality quality;
  int64_t frames;
  int64_t pixels;
  int cores;
  double memoryBytes;
  int parts;
  int threads;
};

// Expected figures worked out from the encoders' needs by hand: 50 MB for the program, and for
// each part 8 MB and, a pixel, 45 + 8 a thread more (lossless), 95 + 15 (H.264 good), 65 + 15
// (draft) or 95 + 10 (VP9) bytes; x264 on at most 4 threads, VP9 and the lossless one on 8.
const Case kCases[] = {
    {"a whole run lossless, a part a core", VideoFormat::Mkv, Quality::Good, 12000, kDesignPixels,
     6, kBudget, 6, 1},
    // At most eight parts: 5 x 3 covers fifteen cores, 8 x 1 and 7 x 2 do not.
    {"fifteen cores as five parts of three", VideoFormat::Mp4, Quality::Good, 12000, kDesignPixels,
     15, kBudget, 5, 3},
    {"parts of 100 frames at least, threads for the rest", VideoFormat::Mkv, Quality::Good, 350,
     kDesignPixels, 15, kBudget, 3, 5},
    {"a short stretch in one part on eight threads", VideoFormat::Mkv, Quality::Good, 150,
     kDesignPixels, 15, kBudget, 1, 8},
    {"one core, one part", VideoFormat::Mp4, Quality::Good, 12000, kDesignPixels, 1, kBudget, 1, 1},
    // Regression guard: a GIF in parts would restart its palette and timing at each join.
    {"a GIF in one part", VideoFormat::Gif, Quality::Good, 12000, kDesignPixels, 15, kBudget, 1, 1},
    // Two parts of 1080p H.264 take 50 + 2 x 205 MB, over the budget; one on four threads takes
    // 50 + 8 + 2.07 M x 140 = 348 MB.
    {"threads where a second part does not fit", VideoFormat::Mp4, Quality::Good, 12000, kHdPixels,
     15, kBudget, 1, 4},
    // At draft, two parts of two take 50 + 2 x (8 + 2.07 M x 80) = 382 MB, as many threads as one
    // part of four and more parts; two of three would take 460 MB.
    {"draft needs less, and on a tie more parts", VideoFormat::Mp4, Quality::Draft, 12000,
     kHdPixels, 15, kBudget, 2, 2},
    {"VP9 on at most eight threads", VideoFormat::WebM, Quality::Good, 150, kDesignPixels, 16,
     kBudget, 1, 8},
    // Eight threads in all as two parts of four, four of two or eight of one: the most parts.
    {"on a tie, more parts", VideoFormat::WebM, Quality::Good, 800, kDesignPixels, 8, kBudget, 8,
     1},
    // 1080p VP9: one part on 7 threads takes 58 + 2.07 M x 155 = 379 MB; 8 would take 400.1 MB,
    // and two parts 460 MB.
    {"VP9 at 1080p: as many threads as fit", VideoFormat::WebM, Quality::Good, 12000, kHdPixels, 15,
     kBudget, 1, 7},
    // Half of a machine's 22 GB free: five parts of three at 1080p take 50 + 5 x 267 MB.
    {"a machine's memory lets 1080p use every core", VideoFormat::Mp4, Quality::Good, 12000,
     kHdPixels, 15, 11e9, 5, 3},
    // Two cores and 1500 MB: one 4K VP9 part on two threads, 50 + 8 + 8.29 M x 105 = 929 MB; two
    // parts would take 1642 MB.
    {"4K VP9 on two cores and 1500 MB", VideoFormat::WebM, Quality::Good, 12000, k4kPixels, 2,
     1500.0 * 1024 * 1024, 1, 2},
};

}  // namespace

TEST(PartSplit, FollowsTheTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::optional<Split> split =
        SplitOf(c.format, c.quality, c.frames, c.pixels, c.cores, c.memoryBytes);
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(split->parts, c.parts);
    EXPECT_EQ(split->threads, c.threads);
  }
}

// Below one part on one thread there is no split, and the smallest budget is that part's need:
// 50 + 8 + 2.07 M x 95 = 255 MB for 1080p H.264.
TEST(PartSplit, RefusesABudgetBelowOnePart) {
  const double smallest = SmallestBudget(VideoFormat::Mp4, Quality::Good, kHdPixels);
  EXPECT_NEAR(smallest, 50e6 + 8e6 + 2073600.0 * 95, 1);
  EXPECT_FALSE(SplitOf(VideoFormat::Mp4, Quality::Good, 12000, kHdPixels, 15, smallest - 1));
  const std::optional<Split> just =
      SplitOf(VideoFormat::Mp4, Quality::Good, 12000, kHdPixels, 15, smallest);
  ASSERT_TRUE(just.has_value());
  EXPECT_EQ(just->parts * just->threads, 1);
  // A GIF too: one part, but not in any budget.
  EXPECT_FALSE(SplitOf(VideoFormat::Gif, Quality::Good, 100, k4kPixels, 15, 1e6));
}

// The cores counted are those the process may run on (taskset, a container's share), not all the
// machine's.
TEST(PartSplit, CountsTheCoresOfTheAffinityMask) {
  cpu_set_t all;
  ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
  if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "one core: nothing to restrict";
  EXPECT_EQ(AffinityCores(), CPU_COUNT(&all));
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  }
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  const int restricted = AffinityCores();
  ASSERT_EQ(::sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(restricted, 1);
}
