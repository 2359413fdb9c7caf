// SPDX-License-Identifier: MIT
// Renders the whole default run (12 000 frames) as veltaro-render does, to .mkv and to .mp4 in a
// temporary folder, and prints frames per second and the factor over real time.
// Usage: bench-render
#include "frame_grid.h"
#include "renderer.h"
#include "video_encoder.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>

using namespace veltaro::model;
using namespace veltaro::cli;

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  veltaro::video::SilenceLibraryLog();
  QTemporaryDir dir;
  const std::atomic<bool> stop{false};
  for (const auto& [name, kind] :
       {std::pair{"run.mkv", RenderOutput::Mkv}, std::pair{"run.mp4", RenderOutput::Mp4}}) {
    RenderRequest request;
    request.lastFrame = 11999;
    request.kind = kind;
    request.output = dir.filePath(QString::fromLatin1(name));
    const auto start = std::chrono::steady_clock::now();
    const auto noProgress = [](int64_t, int64_t) {};
    const RenderOutcome outcome = Render(request, noProgress, stop);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!outcome.ok) {
      std::fprintf(stderr, "%s: %s\n", name, qUtf8Printable(outcome.error));
      return 1;
    }
    const double fps = static_cast<double>(outcome.frames) / seconds;
    std::printf("%s: %lld frames in %.2f s, %.0f frames/s, %.1fx real time, %.1f MB\n", name,
                static_cast<long long>(outcome.frames), seconds, fps, fps / kFramesPerSecond,
                static_cast<double>(outcome.bytes) / 1e6);
  }
  return 0;
}
