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
// each part 8 MB and 45 (lossless), 95 (H.264 good), 65 (draft) or 95 + 10 a thread more (VP9)
// bytes a pixel.
const Case kCases[] = {
    {"a whole run lossless, a part a core", VideoFormat::Mkv, Quality::Good, 12000, kDesignPixels,
     6, kBudget, 6, 1},
    {"no more than eight parts", VideoFormat::Mp4, Quality::Good, 12000, kDesignPixels, 15, kBudget,
     8, 1},
    {"parts of 100 frames at least", VideoFormat::Mkv, Quality::Good, 350, kDesignPixels, 15,
     kBudget, 3, 1},
    {"a short stretch in one part", VideoFormat::Mkv, Quality::Good, 150, kDesignPixels, 15,
     kBudget, 1, 1},
    {"one core, one part", VideoFormat::Mp4, Quality::Good, 12000, kDesignPixels, 1, kBudget, 1, 1},
    // Regression guard: a GIF in parts would restart its palette and timing at each join.
    {"a GIF in one part", VideoFormat::Gif, Quality::Good, 12000, kDesignPixels, 15, kBudget, 1, 1},
    // Two parts of 1080p H.264 take 50 + 2 x 205 MB, over the budget; one fits.
    {"the budget counts every part", VideoFormat::Mp4, Quality::Good, 12000, kHdPixels, 15, kBudget,
     1, 1},
    // At draft, 50 + 2 x 143 MB fits and three parts do not.
    {"draft needs less", VideoFormat::Mp4, Quality::Draft, 12000, kHdPixels, 15, kBudget, 2, 1},
    {"a budget too small still makes one part", VideoFormat::Mp4, Quality::Good, 12000, kHdPixels,
     15, 1e6, 1, 1},
    // VP9 takes threads; a few frames make one part, which takes four, not all sixteen.
    {"VP9 on at most four threads", VideoFormat::WebM, Quality::Good, 150, kDesignPixels, 16,
     kBudget, 1, 4},
    // Eight threads in all as two parts of four, four of two or eight of one: the most parts.
    {"on a tie, more parts", VideoFormat::WebM, Quality::Good, 800, kDesignPixels, 8, kBudget, 8,
     1},
    // 1080p VP9: one part on 4 threads takes 50 + 8 + 2.07 M x 125 = 317 MB; two on 3 would take
    // 50 + 2 x 238 MB. Four threads in one part beat two in two of one (2 x 205 MB + 50, over).
    {"VP9 at 1080p: threads where parts do not fit", VideoFormat::WebM, Quality::Good, 12000,
     kHdPixels, 15, kBudget, 1, 4},
};

}  // namespace

TEST(PartSplit, FollowsTheTable) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Split split = SplitOf(c.format, c.quality, c.frames, c.pixels, c.cores, c.memoryBytes);
    EXPECT_EQ(split.parts, c.parts);
    EXPECT_EQ(split.threads, c.threads);
  }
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
