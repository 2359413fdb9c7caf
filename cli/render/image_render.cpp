// SPDX-License-Identifier: MIT
// A render to PNG images, each encoded in memory and then written whole.
#include "image_render.h"

#include "pending_file.h"
#include "run_frames.h"

#include <QBuffer>
#include <QByteArray>

namespace veltaro::cli {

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

}  // namespace veltaro::cli
