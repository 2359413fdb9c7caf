// SPDX-License-Identifier: MIT
// Rendering a run into its file, each frame as the window draws it during a run.
#include "renderer.h"

#include "encode_parts.h"
#include "encoder_settings.h"
#include "file_names.h"
#include "image_render.h"
#include "part_split.h"
#include "pending_file.h"
#include "render_sound.h"
#include "run_frames.h"

#include <sys/stat.h>

#include <string>

namespace veltaro::cli {

namespace {

// The memory the parts together may take.
constexpr double kMemoryBudgetBytes = 400e6;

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
      outcome.error = QStringLiteral("cannot write %1: %2")
                          .arg(ShownName(request.output), QString::fromStdString(missing));
      return outcome;
    }
  }
  const RenderSound chimes(request);
  const video::SoundTrack* sound = chimes.track();
  const QSize frameSize = FrameSizePx(request);
  const Split split = SplitOf(FormatOf(request.kind), request.quality, total,
                              static_cast<int64_t>(frameSize.width()) * frameSize.height(),
                              AffinityCores(), kMemoryBudgetBytes);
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
  struct stat written = {};
  if (::stat(NameBytes(request.output).constData(), &written) == 0) outcome.bytes = written.st_size;
  outcome.ok = true;
  return outcome;
}

}  // namespace veltaro::cli
