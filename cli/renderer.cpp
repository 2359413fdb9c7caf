// SPDX-License-Identifier: MIT
// Rendering a run into its file, each frame as the window draws it during a run.
#include "renderer.h"

#include "concatenate.h"
#include "frame_grid.h"
#include "pending_file.h"
#include "run_frames.h"
#include "scene.h"
#include "video_encoder.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace veltaro::cli {

namespace {

using veltaro::video::Concatenate;
using veltaro::video::FrameView;
using veltaro::video::VideoEncoder;
using veltaro::video::VideoFormat;
using veltaro::video::VideoSettings;

VideoFormat FormatOf(RenderOutput kind) {
  switch (kind) {
    case RenderOutput::Mp4:
      return VideoFormat::Mp4;
    case RenderOutput::WebM:
      return VideoFormat::WebM;
    case RenderOutput::Gif:
      return VideoFormat::Gif;
    case RenderOutput::Mkv:
    case RenderOutput::Png:
    case RenderOutput::PngSequence:
      break;
  }
  return VideoFormat::Mkv;  // images are not encoded
}

uint32_t Word(const QColor& colour) {
  return colour.rgb();
}

FrameView ViewOf(const QImage& image) {
  return {reinterpret_cast<const uint32_t*>(image.constBits()), image.width(), image.height(),
          static_cast<int>(image.bytesPerLine() / 4)};
}

// Parts of a long run are encoded side by side, then joined: encoders do little in parallel on
// pictures this small. A part starts with a key frame, so parts are not made too short.
constexpr int64_t kMinFramesPerPart = 100;
constexpr int kMaxParts = 8;
constexpr std::chrono::milliseconds kPollPeriod{50};

struct Part {
  int64_t first;
  int64_t last;
  QString path;
  QString error;
};

// Encodes frames [part.first, part.last] into part.path, counting each frame in `done`.
// On failure notes why in part.error and sets `failed`, which ends the other parts too.
void EncodePart(const RenderRequest& request, Part& part, int threads, std::atomic<int64_t>& done,
                const std::atomic<bool>& stop, std::atomic<bool>& failed) {
  RunFrames frames(request);
  const QImage& first = frames.draw(part.first);
  VideoEncoder encoder(
      QFile::encodeName(part.path).toStdString(),
      VideoSettings{
          .format = FormatOf(request.kind),
          .width = first.width(),
          .height = first.height(),
          .framesPerSecond = model::kFramesPerSecond,
          .background = Word(scene::kMaroon),
          .palette = {Word(scene::kMaroon), Word(scene::kWhite), Word(scene::kYellow)},
          .threads = threads,
      });
  for (int64_t k = part.first; k <= part.last && encoder.ok() && !stop && !failed; ++k) {
    encoder.write(ViewOf(k == part.first ? first : frames.draw(k)));
    ++done;
  }
  if (stop || failed) return;
  if (!encoder.finish()) {
    part.error = QString::fromStdString(encoder.error());
    failed = true;
  }
}

RenderOutcome RenderImages(const RenderRequest& request,
                           const std::function<void(int64_t, int64_t)>& progress,
                           const std::atomic<bool>& stop) {
  RenderOutcome outcome;
  const int64_t total = request.lastFrame - request.firstFrame + 1;
  RunFrames frames(request);
  for (int64_t k = request.firstFrame; k <= request.lastFrame; ++k) {
    if (stop) return outcome.error = QStringLiteral("interrupted"), outcome;
    const QString name =
        request.kind == RenderOutput::Png ? request.output : SequenceFileName(request.output, k);
    PendingFile file(name);
    if (!file.error().isEmpty()) return outcome.error = file.error(), outcome;
    if (!frames.draw(k).save(file.path(), "PNG")) {
      outcome.error = QStringLiteral("cannot write %1").arg(name);
      return outcome;
    }
    if (QString error = file.commit(); !error.isEmpty()) return outcome.error = error, outcome;
    outcome.bytes += QFileInfo(name).size();
    ++outcome.frames;
    progress(outcome.frames, total);
  }
  outcome.ok = true;
  return outcome;
}

}  // namespace

RenderOutcome Render(const RenderRequest& request,
                     const std::function<void(int64_t, int64_t)>& progress,
                     const std::atomic<bool>& stop) {
  if (request.kind == RenderOutput::Png || request.kind == RenderOutput::PngSequence) {
    return RenderImages(request, progress, stop);
  }
  RenderOutcome outcome;
  const int64_t total = request.lastFrame - request.firstFrame + 1;
  PendingFile file(request.output);
  if (!file.error().isEmpty()) return outcome.error = file.error(), outcome;

  // A GIF's frames depend on the ones before them, so it is made in one part.
  const int64_t partCount = request.kind == RenderOutput::Gif
                                ? 1
                                : std::clamp<int64_t>(total / kMinFramesPerPart, 1, kMaxParts);
  std::vector<Part> parts;
  std::vector<std::unique_ptr<PendingFile>> partFiles;
  for (int64_t i = 0; i < partCount; ++i) {
    const int64_t first = request.firstFrame + total * i / partCount;
    const int64_t last = request.firstFrame + total * (i + 1) / partCount - 1;
    if (partCount == 1) {
      parts.push_back({first, last, file.path(), {}});
      continue;
    }
    partFiles.push_back(std::make_unique<PendingFile>(request.output));
    if (!partFiles.back()->error().isEmpty())
      return outcome.error = partFiles.back()->error(), outcome;
    parts.push_back({first, last, partFiles.back()->path(), {}});
  }

  std::atomic<int64_t> done{0};
  std::atomic<bool> failed{false};
  const int threads =
      std::max(1, static_cast<int>(std::thread::hardware_concurrency() / partCount));
  std::vector<std::thread> workers;
  workers.reserve(parts.size());
  for (Part& part : parts) {
    workers.emplace_back([&, threads] { EncodePart(request, part, threads, done, stop, failed); });
  }
  // Progress from this thread, while the parts are made.
  while (done < total && !stop && !failed) {
    progress(done, total);
    std::this_thread::sleep_for(kPollPeriod);
  }
  for (std::thread& worker : workers) worker.join();
  if (stop) return outcome.error = QStringLiteral("interrupted"), outcome;
  for (const Part& part : parts) {
    if (!part.error.isEmpty()) {
      outcome.error = QStringLiteral("cannot write %1: %2").arg(request.output, part.error);
      return outcome;
    }
  }
  progress(total, total);

  if (partCount > 1) {
    std::vector<std::string> paths;
    paths.reserve(parts.size());
    for (const Part& part : parts) paths.push_back(QFile::encodeName(part.path).toStdString());
    const std::string error =
        Concatenate(paths, QFile::encodeName(file.path()).toStdString(), FormatOf(request.kind));
    if (!error.empty()) {
      outcome.error =
          QStringLiteral("cannot write %1: %2").arg(request.output, QString::fromStdString(error));
      return outcome;
    }
  }
  if (QString error = file.commit(); !error.isEmpty()) return outcome.error = error, outcome;
  outcome.frames = total;
  outcome.bytes = QFileInfo(request.output).size();
  outcome.ok = true;
  return outcome;
}

}  // namespace veltaro::cli
