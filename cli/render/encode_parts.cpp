// SPDX-License-Identifier: MIT
// A render's frames encoded in parts side by side, and joined.
#include "encode_parts.h"

#include "concatenate.h"
#include "encoder_settings.h"
#include "file_names.h"
#include "run_frames.h"
#include "texts.h"

#include <QFile>

#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace veltaro::cli {

namespace {

constexpr std::chrono::milliseconds kPollPeriod{50};
// How a failure to start a thread begins, here and in the encoder's words.
const QString kCannotStartThread = RenderText::tr("cannot start a thread: ");

struct Part {
  int64_t first;
  int64_t last;
  QString path;
  QString error;
  bool whole = false;  // the file itself, not a part to be joined
};

// Encodes frames [part.first, part.last] into part.path, counting each frame in `done`.
// On failure notes why in part.error and sets `failed`, which ends the other parts too.
void EncodePart(const RenderRequest& request, Part& part, int threads, std::atomic<int64_t>& done,
                const std::atomic<bool>& stop, std::atomic<bool>& failed) try {
  RunFrames frames(request);
  if (!frames.ok()) {
    part.error = RenderText::tr("out of memory");
    failed = true;
    return;
  }
  const QImage& first = frames.draw(part.first);
  video::VideoSettings settings = PartSettings(request, first.size(), threads);
  if (part.whole) settings.info = FileInfoOf(request);
  video::VideoEncoder encoder(QFile::encodeName(part.path).toStdString(), settings);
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
  part.error = RenderText::tr("out of memory");
  failed = true;
}

}  // namespace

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
      parts.push_back({first, last, file.path(), {}, true});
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
    } catch (const std::bad_alloc&) {
      // Regression: a thread's state that could not be allocated ended the program with the
      // parts begun still running.
      notStarted = RenderText::tr("out of memory");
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
  if (stop) return RenderText::tr("interrupted");
  threadsShort = !notStarted.isEmpty();
  if (threadsShort) return notStarted;
  for (const Part& part : parts) {
    if (!part.error.isEmpty()) {
      threadsShort = part.error.startsWith(kCannotStartThread);
      return RenderText::tr("cannot write %1: %2").arg(ShownName(request.output), part.error);
    }
  }
  progress(total, total);

  if (partCount > 1 || sound != nullptr) {
    std::vector<std::string> paths;
    paths.reserve(parts.size());
    for (const Part& part : parts) paths.push_back(QFile::encodeName(part.path).toStdString());
    const std::string error =
        video::Concatenate(paths, QFile::encodeName(file.path()).toStdString(),
                           FormatOf(request.kind), stop, sound, FileInfoOf(request));
    if (stop) return RenderText::tr("interrupted");
    if (!error.empty()) {
      return RenderText::tr("cannot write %1: %2")
          .arg(ShownName(request.output), QString::fromStdString(error));
    }
  }
  return {};
}

}  // namespace veltaro::cli
