// SPDX-License-Identifier: MIT
// Rendering a run into its file, each frame as the window draws it during a run.
#include "renderer.h"

#include "encode_parts.h"
#include "encoder_settings.h"
#include "file_names.h"
#include "image_render.h"
#include "memory_budget.h"
#include "part_split.h"
#include "pending_file.h"
#include "render_sound.h"
#include "run_frames.h"
#include "texts.h"

#include <QFileInfo>

#include <sys/stat.h>

#include <cmath>
#include <string>

namespace veltaro::cli {

namespace {

// Where the machine says nothing of its memory.
constexpr double kFallbackBudgetBytes = 400e6;
constexpr double kMebibyte = 1024.0 * 1024.0;

// The budget as --memory takes it, rounded up to whole mebibytes.
QString AsMemoryOption(double bytes) {
  return QStringLiteral("%1M").arg(static_cast<qint64>(std::ceil(bytes / kMebibyte)));
}

// Why a render of `request` cannot be made within `budget` bytes, which it was given (--memory)
// or found free.
QString TooLittleMemory(const RenderRequest& request, QSize frameSize, double budget,
                        double needed) {
  const QString what = QStringLiteral("a %1x%2 .%3")
                           .arg(frameSize.width())
                           .arg(frameSize.height())
                           .arg(QFileInfo(request.output).suffix().toLower());
  if (request.memoryBytes) {
    return RenderText::tr("--memory %1 is too little for %2, which needs at least %3")
        .arg(AsMemoryOption(budget), what, AsMemoryOption(needed));
  }
  return RenderText::tr(
             "%1 of memory (half of what is free now, or a quarter of ulimit -v) is too little "
             "for %2, which needs at least %3: free some, or give --memory %3")
      .arg(AsMemoryOption(budget), what, AsMemoryOption(needed));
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

  if (request.sound) {
    // Found out before the frames are encoded, not after.
    if (const std::string missing = video::SoundEncoderMissing(FormatOf(request.kind));
        !missing.empty()) {
      outcome.error = RenderText::tr("cannot write %1: %2")
                          .arg(ShownName(request.output), QString::fromStdString(missing));
      return outcome;
    }
  }
  const QSize frameSize = FrameSizePx(request);
  const int64_t framePixels = static_cast<int64_t>(frameSize.width()) * frameSize.height();
  const double budget = request.memoryBytes.value_or(DefaultMemoryBudget(kFallbackBudgetBytes));
  int cores = AffinityCores();
  std::optional<Split> fitting =
      SplitOf(FormatOf(request.kind), request.quality, total, framePixels, cores, budget);
  if (!fitting) {
    outcome.error =
        TooLittleMemory(request, frameSize, budget,
                        SmallestBudget(FormatOf(request.kind), request.quality, framePixels));
    return outcome;
  }
  // Fewer threads to be had than the cores would take: as many cores' worth as there are.
  while (cores > 1 && !CanStartThreads(ThreadsOf(*fitting))) {
    fitting = SplitOf(FormatOf(request.kind), request.quality, total, framePixels, --cores, budget);
  }
  const Split split = fitting.value_or(Split{});
  // The chimes once the render is sure to go ahead: a render refused for memory makes none.
  const RenderSound chimes(request);
  const video::SoundTrack* sound = chimes.track();
  bool threadsShort = false;
  QString error =
      EncodeInParts(request, file, split.parts, split.threads, sound, progress, stop, threadsShort);
  if (!error.isEmpty() && threadsShort && (split.parts > 1 || split.threads > 1)) {
    // Fewer threads to be had than the parts need: once more, in one part on one thread.
    error = EncodeInParts(request, file, 1, 1, sound, progress, stop, threadsShort);
  }
  if (!error.isEmpty()) return outcome.error = error, outcome;
  // A stop is honoured up to the moment the file takes FILE's place.
  if (stop) return outcome.error = RenderText::tr("interrupted"), outcome;
  if (QString why = file.commit(); !why.isEmpty()) return outcome.error = why, outcome;
  outcome.frames = total;
  struct stat written = {};
  if (::stat(NameBytes(request.output).constData(), &written) == 0) outcome.bytes = written.st_size;
  outcome.ok = true;
  return outcome;
}

}  // namespace veltaro::cli
