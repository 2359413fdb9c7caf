// SPDX-License-Identifier: MIT
// Renders the whole default run (12 000 frames) as veltaro-render does: to .mkv and to .mp4 at the
// design size, and to .mp4 at 1920 x 1080 beside its encode floor, the same frames drawn
// beforehand and encoded alone with the render's settings (one part on one thread, its choice at
// that size). Prints frames per second, the factor over real time and the render over the floor.
// Usage: bench-render
#include "encoder_settings.h"
#include "frame_grid.h"
#include "renderer.h"
#include "run_frames.h"
#include "video_encoder.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace veltaro::model;
using namespace veltaro::cli;
using veltaro::video::VideoEncoder;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int64_t kRunFrames = 12000;
constexpr int64_t kFramesDrawnAhead = 200;  // 1.7 GB at 1920 x 1080

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Print(const char* name, int64_t frames, double seconds, double bytes) {
  const double fps = static_cast<double>(frames) / seconds;
  std::printf("%s: %lld frames in %.2f s, %.0f frames/s, %.1fx real time, %.1f MB\n", name,
              static_cast<long long>(frames), seconds, fps, fps / kFramesPerSecond, bytes / 1e6);
}

// Seconds to render the request, or a negative number on failure.
double TimeRender(const RenderRequest& request, const char* name) {
  const std::atomic<bool> stop{false};
  const auto start = Clock::now();
  const auto noProgress = [](int64_t, int64_t) {};
  const RenderOutcome outcome = Render(request, noProgress, stop);
  const double seconds = SecondsSince(start);
  if (!outcome.ok) {
    std::fprintf(stderr, "%s: %s\n", name, qUtf8Printable(outcome.error));
    return -1;
  }
  Print(name, outcome.frames, seconds, static_cast<double>(outcome.bytes));
  return seconds;
}

// Seconds the request's frames take to encode alone: drawn a chunk at a time beforehand, the
// clock running only while they are encoded. The encoder's worker may still be busy with a
// chunk's last few frames while the next is drawn, so the floor is, if anything, a little low.
double TimeEncodeFloor(const RenderRequest& request, const QString& path) {
  RunFrames frames(request);
  const QImage& first = frames.draw(request.firstFrame);
  VideoEncoder encoder(QFile::encodeName(path).toStdString(),
                       PartSettings(request, first.size(), 1));
  std::vector<QImage> chunk;
  double seconds = 0;
  for (int64_t k = request.firstFrame; k <= request.lastFrame && encoder.ok();) {
    chunk.clear();
    for (; k <= request.lastFrame && static_cast<int64_t>(chunk.size()) < kFramesDrawnAhead; ++k) {
      chunk.push_back(frames.draw(k).copy());
    }
    const auto start = Clock::now();
    for (const QImage& image : chunk) {
      encoder.write(ViewOf(image));
    }
    seconds += SecondsSince(start);
  }
  const auto start = Clock::now();
  if (!encoder.finish()) {
    std::fprintf(stderr, "floor: %s\n", encoder.error().c_str());
    return -1;
  }
  seconds += SecondsSince(start);
  Print("floor.1080p.mp4", request.lastFrame - request.firstFrame + 1, seconds,
        static_cast<double>(QFileInfo(path).size()));
  return seconds;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  veltaro::video::SilenceLibraryLog();
  QTemporaryDir dir;
  for (const auto& [name, kind] :
       {std::pair{"run.mkv", RenderOutput::Mkv}, std::pair{"run.mp4", RenderOutput::Mp4}}) {
    RenderRequest request;
    request.lastFrame = kRunFrames - 1;
    request.kind = kind;
    request.output = dir.filePath(QString::fromLatin1(name));
    if (TimeRender(request, name) < 0) return 1;
  }

  RenderRequest hd;
  hd.lastFrame = kRunFrames - 1;
  hd.kind = RenderOutput::Mp4;
  hd.sizePx = QSize(1920, 1080);
  hd.output = dir.filePath(QStringLiteral("run.1080p.mp4"));
  const double render = TimeRender(hd, "run.1080p.mp4");
  const double floor = TimeEncodeFloor(hd, dir.filePath(QStringLiteral("floor.1080p.mp4")));
  if (render < 0 || floor < 0) return 1;
  std::printf("1080p render over its encode floor: %.2fx\n", render / floor);
  return 0;
}
