// SPDX-License-Identifier: MIT
// How a render is split into parts, from what each part's encoder holds.
#include "part_split.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace veltaro::cli {

namespace {

using video::VideoFormat;

// Parts of a long run are encoded side by side, then joined: encoders do little in parallel on
// pictures this small. A part starts with a key frame, so parts are not made too short.
constexpr int64_t kMinFramesPerPart = 100;
constexpr int kMaxParts = 8;
// More threads than this in one encoder hold more frames for little gain.
constexpr int kMaxThreadsPerPart = 4;

// What the program takes besides the parts, and a part at any size: its frames, stacks, tables.
constexpr double kBaseBytes = 50e6;
constexpr double kPartBaseBytes = 8e6;

// What a part's encoder holds per pixel of its frames, on one thread and for each thread more, and
// the threads it may have. Measured at 946 x 630 and 1892 x 1260 in one part on 1 to 4 threads:
// H.264 at draft 64, good 88, best 93; VP9 at any quality 89 and 3 to 10 a thread more.
struct EncoderNeeds {
  double bytesPerPixel;
  double bytesPerPixelPerThread;
  int maxThreads;
};

EncoderNeeds EncoderNeedsOf(VideoFormat format, video::Quality quality) {
  // x264 leaves the threads it started running when it cannot start them all, each holding one of
  // the process's thread slots until it exits, so its parts run on one thread each.
  switch (format) {
    case VideoFormat::Mkv:
      return {45, 0, 1};
    case VideoFormat::Mp4:
      return {quality == video::Quality::Draft ? 65.0 : 95.0, 0, 1};
    case VideoFormat::WebM:
      return {95, 10, kMaxThreadsPerPart};  // VP9 keeps more reference frames
    case VideoFormat::Gif:
      return {20, 0, 1};
  }
  return {95, 10, 1};
}

}  // namespace

Split SplitOf(VideoFormat format, video::Quality quality, int64_t frames, int64_t framePixels,
              int cores, double memoryBytes) {
  if (format == VideoFormat::Gif) return {};
  const auto pixels = static_cast<double>(framePixels);
  const EncoderNeeds needs = EncoderNeedsOf(format, quality);
  cores = std::max(cores, 1);
  const auto maxParts = static_cast<int>(
      std::clamp<int64_t>(std::min<int64_t>(frames / kMinFramesPerPart, kMaxParts), 1, cores));
  Split best;
  for (int parts = 1; parts <= maxParts; ++parts) {
    for (int threads = std::min(cores / parts, needs.maxThreads); threads >= 1; --threads) {
      const double perPart =
          kPartBaseBytes +
          pixels * (needs.bytesPerPixel + needs.bytesPerPixelPerThread * (threads - 1));
      if (kBaseBytes + parts * perPart > memoryBytes) continue;
      if (parts * threads >= best.parts * best.threads) best = {parts, threads};
      break;
    }
  }
  return best;
}

int AffinityCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace veltaro::cli
