// SPDX-License-Identifier: MIT
// veltaro-render against its floor, FFmpeg's own program encoding the same frames with the same
// encoder at the same quality and its default threading, on the same cores: at the design size,
// 1920 x 1080 and 3840 x 2160, to .mp4 (x264) and .webm (libvpx-vp9). The frames are rendered
// losslessly first and turned into raw 4:2:0 (BT.709, as the render converts them) in a file
// FFmpeg reads from the page cache, so that the floor's clock runs only while it encodes. The
// render and the floor take turns, round by round; each side's wall time is the median, its peak
// resident memory the largest, and each file's PSNR (luma, against the raw frames) tells whether
// the sizes compare at equal quality.
// Usage: bench-render [ROUNDS [WHOLE]]: WHOLE 1 adds the whole run at 1080p on 8 cores.
#include "child_run.h"
#include "figures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A run of a program: its time, and its peak memory in MB.
struct Measured {
  double seconds = -1;  // -1: it failed
  double peakMb = 0;
  std::string out;  // what it wrote on standard error
};

Measured Run(const std::vector<std::string>& argv, const std::string& errFile, int cores = 0) {
  const ChildRun run = RunChild(argv, errFile, cores);
  return {run.seconds, run.peakBytes / 1e6, run.err};
}

double FileMb(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return error ? 0 : static_cast<double>(size) / 1e6;
}

// The luma PSNR of `video` against the raw frames, as FFmpeg's psnr filter reports it.
double LumaPsnr(const std::string& video, const std::string& raw, const std::string& size,
                const std::string& errFile) {
  const Measured run =
      Run({"ffmpeg", "-hide_banner", "-i", video, "-f", "rawvideo", "-pix_fmt", "yuv420p", "-s",
           size, "-i", raw, "-lavfi",
           "[0:v]settb=1/50,setpts=N[a];[1:v]settb=1/50,setpts=N[b];[a][b]psnr", "-f", "null", "-"},
          errFile);
  const size_t at = run.out.rfind(" y:");
  return at == std::string::npos ? 0 : std::atof(run.out.c_str() + at + 3);
}

struct Case {
  const char* name;
  int width;
  int height;
  const char* to;  // the stretch's last frame, from 0
  const char* suffix;
};

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;
  const bool whole = argc > 2 && std::atoi(argv[2]) == 1;
  const std::string render = VELTARO_RENDER;
  const fs::path dir = fs::temp_directory_path() / ("bench-render-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string err = (dir / "err").string();
  // The design size padded to even, as the render stores it in 4:2:0.
  const Case cases[] = {
      {"design", 474, 316, "59.98", "mp4"},  {"1080p", 1920, 1080, "19.98", "mp4"},
      {"4K", 3840, 2160, "3.98", "mp4"},     {"design", 474, 316, "19.98", "webm"},
      {"1080p", 1920, 1080, "3.98", "webm"}, {"4K", 3840, 2160, "0.98", "webm"},
  };
  std::printf("%d rounds, %ld cores; median wall time, largest peak memory\n", rounds,
              ::sysconf(_SC_NPROCESSORS_ONLN));
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    const std::string lossless = (dir / "frames.mkv").string();
    const std::string raw = (dir / "frames.yuv").string();
    const std::string ours = (dir / (std::string("ours.") + c.suffix)).string();
    const std::string theirs = (dir / (std::string("ffmpeg.") + c.suffix)).string();
    std::vector<std::string> sizeArgs = {"--size", size};
    if (c.width == 474) sizeArgs.clear();  // the design size itself, padded by the encoder
    std::vector<std::string> lossArgs = {render, "--quiet", "--to", c.to, "-o", lossless};
    lossArgs.insert(lossArgs.begin() + 1, sizeArgs.begin(), sizeArgs.end());
    if (Run(lossArgs, err).seconds < 0 ||
        Run({"ffmpeg", "-v", "error", "-y", "-i", lossless, "-vf",
             "pad=" + std::to_string(c.width) + ":" + std::to_string(c.height) +
                 ":0:0:0x800000,scale=out_color_matrix=bt709:out_range=tv,format=yuv420p",
             "-f", "rawvideo", raw},
            err)
                .seconds < 0) {
      std::fprintf(stderr, "%s.%s: cannot make the frames\n", c.name, c.suffix);
      return 1;
    }
    std::vector<std::string> ourArgs = {render, "--quiet", "--to", c.to, "-o", ours};
    ourArgs.insert(ourArgs.begin() + 1, sizeArgs.begin(), sizeArgs.end());
    // The render's quality settings, FFmpeg's threading and look-ahead.
    std::vector<std::string> floorArgs = {"ffmpeg",   "-v",       "error",   "-y", "-f",
                                          "rawvideo", "-pix_fmt", "yuv420p", "-s", size,
                                          "-r",       "50",       "-i",      raw};
    if (std::string(c.suffix) == "mp4") {
      floorArgs.insert(floorArgs.end(), {"-c:v", "libx264", "-preset", "medium", "-crf", "20"});
    } else {
      floorArgs.insert(floorArgs.end(), {"-c:v", "libvpx-vp9", "-deadline", "good", "-cpu-used",
                                         "1", "-crf", "40", "-b:v", "0", "-row-mt", "1"});
    }
    floorArgs.push_back(theirs);
    std::vector<double> ourTimes;
    std::vector<double> floorTimes;
    double ourPeak = 0;
    double floorPeak = 0;
    for (int round = 0; round < rounds; ++round) {
      const Measured a = Run(ourArgs, err);
      const Measured b = Run(floorArgs, err);
      if (a.seconds < 0 || b.seconds < 0) {
        std::fprintf(stderr, "%s.%s failed: %s\n", c.name, c.suffix, (a.out + b.out).c_str());
        return 1;
      }
      ourTimes.push_back(a.seconds);
      floorTimes.push_back(b.seconds);
      ourPeak = std::max(ourPeak, a.peakMb);
      floorPeak = std::max(floorPeak, b.peakMb);
    }
    const double ourTime = Median(ourTimes);
    const double floorTime = Median(floorTimes);
    std::printf(
        "%-6s .%-4s %s to %s s: render %6.2f s %5.0f MB, ffmpeg %6.2f s %5.0f MB: %.2fx; "
        "file %.2f / %.2f MB (%.2fx), PSNR %.1f / %.1f dB\n",
        c.name, c.suffix, size.c_str(), c.to, ourTime, ourPeak, floorTime, floorPeak,
        ourTime / floorTime, FileMb(ours), FileMb(theirs), FileMb(ours) / FileMb(theirs),
        LumaPsnr(ours, raw, size, err), LumaPsnr(theirs, raw, size, err));
    std::fflush(stdout);
    fs::remove(raw);
  }
  if (whole) {
    const Measured run =
        Run({render, "--quiet", "--size", "1920x1080", "-o", (dir / "whole.mp4").string()}, err, 8);
    std::printf("the whole run at 1080p to .mp4 on 8 cores: %.1f s, %.0f MB\n", run.seconds,
                run.peakMb);
  }
  fs::remove_all(dir);
  return 0;
}
