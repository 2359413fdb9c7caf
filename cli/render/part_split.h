// SPDX-License-Identifier: MIT
// How a render is split into parts encoded side by side: as many parts, and threads in each, as
// the cores and a memory budget hold. No Qt: a table of cases tests it.
#pragma once

#include "video_encoder.h"

#include <cstdint>
#include <optional>

namespace veltaro::cli {

struct Split {
  int parts = 1;
  int threads = 1;  // in each part
};

// The parts and threads for `frames` frames of `framePixels` pixels each in `format` at
// `quality`, on `cores` processors with `memoryBytes` for the parts and the rest of the program:
// the most threads at work in all, in parts long enough to pay for their key frames; on a tie,
// more parts, which share less. A GIF, whose frames depend on the ones before them, in one part.
// None when one part on one thread would take more than `memoryBytes`.
std::optional<Split> SplitOf(video::VideoFormat format, video::Quality quality, int64_t frames,
                             int64_t framePixels, int cores, double memoryBytes);

// The memory one part on one thread takes, with the rest of the program: the smallest budget
// that renders at that size.
double SmallestBudget(video::VideoFormat format, video::Quality quality, int64_t framePixels);

// The threads a render in `split` runs besides the main one.
int ThreadsOf(const Split& split);

// Whether `count` more threads can be started now: a process limit (ulimit -u) may refuse them, and
// an encoder that cannot start its threads leaves those it started running.
bool CanStartThreads(int count);

// The processors this process may run on: its affinity mask, not the machine's count.
int AffinityCores();

}  // namespace veltaro::cli
