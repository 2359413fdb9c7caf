// SPDX-License-Identifier: MIT
// How a render is split into parts, from what each part's encoder holds.
#include "part_split.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace veltaro::cli {

namespace {

using video::VideoFormat;

// Parts of a long run are encoded side by side, then joined: parts scale with the cores better
// than an encoder's own threads do (x264's frame threads gain little past four, VP9's past eight),
// and threads within a part cost less memory than another part. A part starts with a key frame,
// so parts are not made too short.
constexpr int64_t kMinFramesPerPart = 100;
constexpr int kMaxParts = 8;

// What the program takes besides the parts, and a part at any size: its frames, stacks, tables.
constexpr double kBaseBytes = 50e6;
constexpr double kPartBaseBytes = 8e6;

// What a part's encoder holds per pixel of its frames, on one thread and for each thread more, and
// the threads it gains from. Peak resident memory measured at 1920 x 1080 and 3840 x 2160 in one
// part on 1 to 8 threads, rounded up: lossless H.264 31 and 7 a thread; H.264 good 82 and 12 to
// 14, draft 64; VP9 83 and 1 to 3.
struct EncoderNeeds {
  double bytesPerPixel;
  double bytesPerPixelPerThread;
  int maxThreads;
};

EncoderNeeds EncoderNeedsOf(VideoFormat format, video::Quality quality) {
  switch (format) {
    case VideoFormat::Mkv:
      return {45, 8, 8};
    case VideoFormat::Mp4:
      return {quality == video::Quality::Draft ? 65.0 : 95.0, 15, 4};
    case VideoFormat::WebM:
      return {95, 10, 8};
    case VideoFormat::Gif:
      return {20, 0, 1};
  }
  return {95, 15, 1};
}

// One part's memory on `threads` threads, for frames of `pixels` pixels.
double PartBytes(const EncoderNeeds& needs, double pixels, int threads) {
  return kPartBaseBytes +
         pixels * (needs.bytesPerPixel + needs.bytesPerPixelPerThread * (threads - 1));
}

}  // namespace

std::optional<Split> SplitOf(VideoFormat format, video::Quality quality, int64_t frames,
                             int64_t framePixels, int cores, double memoryBytes) {
  if (SmallestBudget(format, quality, framePixels) > memoryBytes) return std::nullopt;
  if (format == VideoFormat::Gif) return Split{};
  const auto pixels = static_cast<double>(framePixels);
  const EncoderNeeds needs = EncoderNeedsOf(format, quality);
  cores = std::max(cores, 1);
  const auto maxParts = static_cast<int>(
      std::clamp<int64_t>(std::min<int64_t>(frames / kMinFramesPerPart, kMaxParts), 1, cores));
  Split best;
  for (int parts = 1; parts <= maxParts; ++parts) {
    for (int threads = std::min(cores / parts, needs.maxThreads); threads >= 1; --threads) {
      if (kBaseBytes + parts * PartBytes(needs, pixels, threads) > memoryBytes) continue;
      if (parts * threads >= best.parts * best.threads) best = {parts, threads};
      break;
    }
  }
  return best;
}

double SmallestBudget(VideoFormat format, video::Quality quality, int64_t framePixels) {
  return kBaseBytes +
         PartBytes(EncoderNeedsOf(format, quality), static_cast<double>(framePixels), 1);
}

int ThreadsOf(const Split& split) {
  // A part's own thread and its encoder's worker, which encodes on one thread; on more, the
  // encoder's threads and x264's look-ahead besides (counted in /proc/PID/status).
  return split.parts * (split.threads > 1 ? split.threads + 3 : 2);
}

bool CanStartThreads(int count) {
  std::mutex lock;
  std::condition_variable released;
  bool release = false;
  std::vector<std::thread> started;
  started.reserve(static_cast<size_t>(count));
  bool all = true;
  try {
    while (static_cast<int>(started.size()) < count) {
      started.emplace_back([&] {
        std::unique_lock<std::mutex> guard(lock);
        released.wait(guard, [&] { return release; });
      });
    }
  } catch (const std::system_error&) {
    all = false;
  }
  {
    std::lock_guard<std::mutex> guard(lock);
    release = true;
  }
  released.notify_all();
  for (std::thread& thread : started) thread.join();
  return all;
}

int AffinityCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace veltaro::cli
