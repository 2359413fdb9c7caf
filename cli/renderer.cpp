// SPDX-License-Identifier: MIT
// Rendering a run into its file, each frame as the window draws it during a run.
#include "renderer.h"

#include "chimes.h"
#include "concatenate.h"
#include "frame_grid.h"
#include "pending_file.h"
#include "run_frames.h"
#include "scene.h"
#include "video_encoder.h"

#include <QBuffer>
#include <QFileInfo>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <system_error>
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

// Parts of a long run are encoded side by side, then joined: encoders do little in parallel on
// pictures this small. A part starts with a key frame, so parts are not made too short.
constexpr int64_t kMinFramesPerPart = 100;
constexpr int kMaxParts = 8;
// More threads than this in one encoder hold more frames for little gain.
constexpr int kMaxThreadsPerPart = 4;
constexpr std::chrono::milliseconds kPollPeriod{50};
// How a failure to start a thread begins, here and in the encoder's words.
const QString kCannotStartThread = QStringLiteral("cannot start a thread: ");

// The memory the parts together may take, and what the program takes besides them.
constexpr double kMemoryBudgetBytes = 400e6;
constexpr double kBaseBytes = 50e6;
constexpr double kPartBaseBytes = 8e6;  // a part's frames, stacks and tables, at any size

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

// The processors this process may run on.
int CoresAvailable() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

struct Split {
  int parts = 1;
  int threads = 1;  // in each part
};

// The most threads at work in all that the cores and the memory budget hold, in parts long enough
// to pay for their key frames; on a tie, more parts, which share less. One part on one thread at
// least, whatever its size.
Split SplitOf(const RenderRequest& request, int64_t frames, QSize frameSize) {
  // A GIF's frames depend on the ones before them, so it is made in one part.
  if (request.kind == RenderOutput::Gif) return {};
  const double pixels = static_cast<double>(frameSize.width()) * frameSize.height();
  const EncoderNeeds needs = EncoderNeedsOf(FormatOf(request.kind), request.quality);
  const int cores = CoresAvailable();
  const auto maxParts = static_cast<int>(
      std::clamp<int64_t>(std::min<int64_t>(frames / kMinFramesPerPart, kMaxParts), 1, cores));
  Split best;
  for (int parts = 1; parts <= maxParts; ++parts) {
    for (int threads = std::min(cores / parts, needs.maxThreads); threads >= 1; --threads) {
      const double perPart =
          kPartBaseBytes +
          pixels * (needs.bytesPerPixel + needs.bytesPerPixelPerThread * (threads - 1));
      if (kBaseBytes + parts * perPart > kMemoryBudgetBytes) continue;
      if (parts * threads >= best.parts * best.threads) best = {parts, threads};
      break;
    }
  }
  return best;
}

struct Part {
  int64_t first;
  int64_t last;
  QString path;
  QString error;
};

// Encodes frames [part.first, part.last] into part.path, counting each frame in `done`.
// On failure notes why in part.error and sets `failed`, which ends the other parts too.
void EncodePart(const RenderRequest& request, Part& part, int threads, std::atomic<int64_t>& done,
                const std::atomic<bool>& stop, std::atomic<bool>& failed) try {
  RunFrames frames(request);
  if (!frames.ok()) {
    part.error = QStringLiteral("out of memory");
    failed = true;
    return;
  }
  const QImage& first = frames.draw(part.first);
  VideoEncoder encoder(QFile::encodeName(part.path).toStdString(),
                       PartSettings(request, first.size(), threads));
  for (int64_t k = part.first; k <= part.last && encoder.ok() && !stop && !failed; ++k) {
    encoder.write(ViewOf(k == part.first ? first : frames.draw(k)));
    ++done;
  }
  if (stop || failed) return;
  if (!encoder.finish()) {
    part.error = QString::fromStdString(encoder.error());
    failed = true;
  }
} catch (const std::bad_alloc&) {
  part.error = QStringLiteral("out of memory");
  failed = true;
}

RenderOutcome RenderImages(const RenderRequest& request,
                           const std::function<void(int64_t, int64_t)>& progress,
                           const std::atomic<bool>& stop) {
  RenderOutcome outcome;
  const int64_t total = request.lastFrame - request.firstFrame + 1;
  RunFrames frames(request);
  if (!frames.ok()) return outcome.error = QStringLiteral("out of memory"), outcome;
  for (int64_t k = request.firstFrame; k <= request.lastFrame; ++k) {
    if (stop) return outcome.error = QStringLiteral("interrupted"), outcome;
    const QString name =
        request.kind == RenderOutput::Png ? request.output : SequenceFileName(request.output, k);
    PendingFile file(name);
    if (!file.error().isEmpty()) return outcome.error = file.error(), outcome;
    // Made in memory, so that each write to the file is checked; a write that cannot be done
    // whole (a full disk) fails the render.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !frames.draw(k).save(&buffer, "PNG")) {
      outcome.error = QStringLiteral("cannot write %1: the picture could not be encoded").arg(name);
      return outcome;
    }
    if (QString error = file.write(png); !error.isEmpty()) return outcome.error = error, outcome;
    if (stop) return outcome.error = QStringLiteral("interrupted"), outcome;
    if (QString error = file.commit(); !error.isEmpty()) return outcome.error = error, outcome;
    outcome.bytes += png.size();
    ++outcome.frames;
    progress(outcome.frames, total);
  }
  outcome.ok = true;
  return outcome;
}

// The chimes of the request's stretch of the run, as long as its video.
model::ChimeTrack SoundOf(const RenderRequest& request) {
  const int64_t frames = request.lastFrame - request.firstFrame + 1;
  return {model::BuildRow(request.count, request.longest),
          model::FrameTimeS(request.firstFrame, request.stepS), request.stepS * request.fps,
          frames * model::kSoundRateHz / request.fps, request.style.swing};
}

// Encodes the request's frames in `partCount` parts, each on `threads` threads, joined into
// `file` with `sound` beside them, if given. Returns why not, or empty; `threadsShort` tells
// whether a thread could not start.
QString EncodeInParts(const RenderRequest& request, const PendingFile& file, int partCount,
                      int threads, const video::SoundTrack* sound,
                      const std::function<void(int64_t, int64_t)>& progress,
                      const std::atomic<bool>& stop, bool& threadsShort) {
  const int64_t total = request.lastFrame - request.firstFrame + 1;
  std::vector<Part> parts;
  std::vector<std::unique_ptr<PendingFile>> partFiles;
  for (int64_t i = 0; i < partCount; ++i) {
    const int64_t first = request.firstFrame + total * i / partCount;
    const int64_t last = request.firstFrame + total * (i + 1) / partCount - 1;
    if (partCount == 1 && sound == nullptr) {
      parts.push_back({first, last, file.path(), {}});
      continue;
    }
    partFiles.push_back(std::make_unique<PendingFile>(request.output));
    if (!partFiles.back()->error().isEmpty()) return partFiles.back()->error();
    parts.push_back({first, last, partFiles.back()->path(), {}});
  }

  std::atomic<int64_t> done{0};
  std::atomic<bool> failed{false};
  std::vector<std::thread> workers;
  workers.reserve(parts.size());
  QString notStarted;
  for (Part& part : parts) {
    try {
      workers.emplace_back(
          [&, threads] { EncodePart(request, part, threads, done, stop, failed); });
    } catch (const std::system_error& error) {
      // Too many threads for the process's limits: the parts begun end too.
      notStarted = QStringLiteral("%1%2").arg(
          kCannotStartThread, QString::fromLocal8Bit(std::strerror(error.code().value())));
      failed = true;
      break;
    }
  }
  // Progress from this thread, while the parts are made.
  while (done < total && !stop && !failed) {
    progress(done, total);
    std::this_thread::sleep_for(kPollPeriod);
  }
  for (std::thread& worker : workers) worker.join();
  if (stop) return QStringLiteral("interrupted");
  threadsShort = !notStarted.isEmpty();
  if (threadsShort) return notStarted;
  for (const Part& part : parts) {
    if (!part.error.isEmpty()) {
      threadsShort = part.error.startsWith(kCannotStartThread);
      return QStringLiteral("cannot write %1: %2").arg(request.output, part.error);
    }
  }
  progress(total, total);

  if (partCount > 1 || sound != nullptr) {
    std::vector<std::string> paths;
    paths.reserve(parts.size());
    for (const Part& part : parts) paths.push_back(QFile::encodeName(part.path).toStdString());
    const std::string error = Concatenate(paths, QFile::encodeName(file.path()).toStdString(),
                                          FormatOf(request.kind), stop, sound);
    if (stop) return QStringLiteral("interrupted");
    if (!error.empty()) {
      return QStringLiteral("cannot write %1: %2")
          .arg(request.output, QString::fromStdString(error));
    }
  }
  return {};
}

}  // namespace

VideoSettings PartSettings(const RenderRequest& request, QSize frameSize, int threads) {
  return {
      .format = FormatOf(request.kind),
      .width = frameSize.width(),
      .height = frameSize.height(),
      .framesPerSecond = request.fps,
      .background = Word(scene::kMaroon),
      .palette = {Word(scene::kMaroon), Word(scene::kWhite), Word(scene::kYellow)},
      .threads = threads,
      .quality = request.quality,
  };
}

FrameView ViewOf(const QImage& image) {
  return {reinterpret_cast<const uint32_t*>(image.constBits()), image.width(), image.height(),
          static_cast<int>(image.bytesPerLine() / 4)};
}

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

  if (request.sound) {
    // Found out before the frames are encoded, not after.
    if (const std::string missing = video::SoundEncoderMissing(FormatOf(request.kind));
        !missing.empty()) {
      outcome.error = QStringLiteral("cannot write %1: %2")
                          .arg(request.output, QString::fromStdString(missing));
      return outcome;
    }
  }
  // Made a piece at a time as the encoder asks, so a long track takes no memory to speak of.
  const std::optional<model::ChimeTrack> chimes =
      request.sound ? std::optional(SoundOf(request)) : std::nullopt;
  const video::SoundTrack soundTrack{
      .samples = chimes ? chimes->samples() : 0,
      .sampleRate = model::kSoundRateHz,
      .fill = [&](int64_t first, std::span<float> out) { chimes->fill(first, out); },
  };
  const video::SoundTrack* sound = chimes ? &soundTrack : nullptr;
  const Split split = SplitOf(request, total, FrameSizePx(request));
  bool threadsShort = false;
  QString error =
      EncodeInParts(request, file, split.parts, split.threads, sound, progress, stop, threadsShort);
  if (!error.isEmpty() && threadsShort && (split.parts > 1 || split.threads > 1)) {
    // Fewer threads to be had than the parts need: once more, in one part on one thread.
    error = EncodeInParts(request, file, 1, 1, sound, progress, stop, threadsShort);
  }
  if (!error.isEmpty()) return outcome.error = error, outcome;
  // A stop is honoured up to the moment the file takes FILE's place.
  if (stop) return outcome.error = QStringLiteral("interrupted"), outcome;
  if (QString why = file.commit(); !why.isEmpty()) return outcome.error = why, outcome;
  outcome.frames = total;
  outcome.bytes = QFileInfo(request.output).size();
  outcome.ok = true;
  return outcome;
}

}  // namespace veltaro::cli
