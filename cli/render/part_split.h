// SPDX-License-Identifier: MIT
// How a render is split into parts encoded side by side: as many parts, and threads in each, as
// the cores and a memory budget hold. No Qt: a table of cases tests it.
#pragma once

#include "video_encoder.h"

#include <cstdint>

namespace veltaro::cli {

struct Split {
  int parts = 1;
  int threads = 1;  // in each part
};

// The parts and threads for `frames` frames of `framePixels` pixels each in `format` at
// `quality`, on `cores` processors with `memoryBytes` for the parts and the rest of the program:
// the most threads at work in all, in parts long enough to pay for their key frames; on a tie,
// more parts, which share less. One part on one thread at least, whatever the size; a GIF, whose
// frames depend on the ones before them, in one part.
Split SplitOf(video::VideoFormat format, video::Quality quality, int64_t frames,
              int64_t framePixels, int cores, double memoryBytes);

// The processors this process may run on: its affinity mask, not the machine's count.
int AffinityCores();

}  // namespace veltaro::cli
