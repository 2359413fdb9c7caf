// SPDX-License-Identifier: MIT
// Measures a minute of a filmed row at 1920 x 1080 and 30 frames a second, as veltaro-measure
// does, beside its floor: FFmpeg's own program decoding the same clip with all its threads and
// doing nothing else. The clip is a render of a build filmed as a phone films it: blurred, with
// the sensor's noise, at a phone's 16 Mbit/s. The two run in turn, ROUNDS times, so that the
// machine's drift falls on both alike. Prints each run's seconds and peak memory, and the medians'
// ratio. Usage: bench-measure [ROUNDS]   (default 5; FFmpeg's program on the PATH)
#include "child_run.h"
#include "figures.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Usage {
  double seconds = -1;  // negative when the program failed
  double peakMb = 0;
};

Usage Run(const std::vector<std::string>& args) {
  const ChildRun run = RunChild(args);
  constexpr double kBytesPerMb = 1024.0 * 1024.0;
  return {run.seconds, run.seconds < 0 ? 0 : run.peakBytes / kBytesPerMb};
}

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  char folder[] = "/tmp/bench-measure-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return 1;
  const std::string rendered = std::string(folder) + "/render.mp4";
  const std::string clip = std::string(folder) + "/row.mp4";
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const bool made =
      Run({VELTARO_RENDER, "--quiet", "--view",  "top",    "--label", "none",    "--size",
           "1920x1080",    "--fps",   "30",      "--to",   "60",      "--swing", "6",
           "--error",      "3:1.5",   "--error", "8:-0.8", "-o",      rendered})
              .seconds >= 0 &&
      Run({"ffmpeg",
           "-v",
           "error",
           "-i",
           rendered,
           "-vf",
           "gblur=sigma=1.2,noise=alls=8:allf=t",
           "-c:v",
           "libx264",
           "-preset",
           "veryfast",
           "-b:v",
           "16M",
           "-maxrate",
           "16M",
           "-bufsize",
           "32M",
           "-pix_fmt",
           "yuv420p",
           clip})
              .seconds >= 0;
  std::remove(rendered.c_str());
  if (!made) {
    std::fprintf(stderr, "bench-measure: could not make the clip\n");
    return 1;
  }
  std::vector<double> floors;
  std::vector<double> measures;
  double floorMb = 0;
  double measureMb = 0;
  for (int round = 0; round < rounds; ++round) {
    const Usage floor = Run({"ffmpeg", "-v", "error", "-i", clip, "-f", "null", "-"});
    const Usage measure = Run({VELTARO_MEASURE, clip});
    if (floor.seconds < 0 || measure.seconds < 0) {
      std::fprintf(stderr, "bench-measure: a run failed\n");
      return 1;
    }
    std::printf("round %d: measure %.2f s, %.0f MB; floor (ffmpeg -f null) %.2f s, %.0f MB\n",
                round + 1, measure.seconds, measure.peakMb, floor.seconds, floor.peakMb);
    floors.push_back(floor.seconds);
    measures.push_back(measure.seconds);
    floorMb = std::max(floorMb, floor.peakMb);
    measureMb = std::max(measureMb, measure.peakMb);
  }
  const double floorS = Median(floors);
  const double measureS = Median(measures);
  std::printf(
      "60 s of 1920x1080 at 30 a second: measure %.2f s against its floor's %.2f s, %.2fx the "
      "floor; peak memory %.0f MB (the floor's %.0f MB)\n",
      measureS, floorS, measureS / floorS, measureMb, floorMb);
  std::remove(clip.c_str());
  ::rmdir(folder);
  return 0;
}
