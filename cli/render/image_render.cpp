// SPDX-License-Identifier: MIT
// A render to PNG images, each encoded in memory and then written whole.
#include "image_render.h"

#include "file_names.h"
#include "pending_file.h"
#include "pending_sequence.h"
#include "run_frames.h"
#include "texts.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdio>

namespace veltaro::cli {

namespace {

// The frame as a PNG, made in memory so that each write of it is checked; empty if it cannot be.
QByteArray PngOf(const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return {};
  return png;
}

// One frame to standard output, whole or not at all as far as a pipe allows.
RenderOutcome RenderToStandardOutput(const RenderRequest& request, RunFrames& frames) {
  RenderOutcome outcome;
  const QByteArray png = PngOf(frames.draw(request.firstFrame));
  if (png.isEmpty()) {
    return outcome.error = RenderText::tr("cannot write the picture: it could not be encoded"),
           outcome;
  }
  if (std::fwrite(png.constData(), 1, static_cast<size_t>(png.size()), stdout) !=
          static_cast<size_t>(png.size()) ||
      std::fflush(stdout) != 0) {
    return outcome.error = RenderText::tr("cannot write to standard output"), outcome;
  }
  outcome.bytes = png.size();
  outcome.frames = 1;
  outcome.ok = true;
  return outcome;
}

QString NotEncoded(const QString& name) {
  return RenderText::tr("cannot write %1: the picture could not be encoded").arg(ShownName(name));
}

}  // namespace

RenderOutcome RenderImages(const RenderRequest& request,
                           const std::function<void(int64_t, int64_t)>& progress,
                           const std::atomic<bool>& stop) {
  RenderOutcome outcome;
  const int64_t total = request.lastFrame - request.firstFrame + 1;
  RunFrames frames(request);
  if (!frames.ok()) return outcome.error = RenderText::tr("out of memory"), outcome;
  if (request.toStandardOutput) return RenderToStandardOutput(request, frames);
  if (request.kind == RenderOutput::Png) {
    PendingFile file(request.output);
    if (!file.error().isEmpty()) return outcome.error = file.error(), outcome;
    // A write that cannot be done whole (a full disk) fails the render.
    const QByteArray png = PngOf(frames.draw(request.firstFrame));
    if (png.isEmpty()) return outcome.error = NotEncoded(request.output), outcome;
    if (QString error = file.write(png); !error.isEmpty()) return outcome.error = error, outcome;
    if (stop) return outcome.error = RenderText::tr("interrupted"), outcome;
    if (QString error = file.commit(); !error.isEmpty()) return outcome.error = error, outcome;
    outcome.bytes = png.size();
    outcome.frames = 1;
    progress(outcome.frames, total);
    outcome.ok = true;
    return outcome;
  }
  // A sequence takes its names only once every frame is written, so that one interrupted, or
  // stopped by a full disk, leaves an earlier sequence of the same names whole.
  PendingSequence sequence;
  for (int64_t k = request.firstFrame; k <= request.lastFrame; ++k) {
    if (stop) return outcome.error = RenderText::tr("interrupted"), outcome;
    const QString name = SequenceFileName(request.output, k);
    const QByteArray png = PngOf(frames.draw(k));
    if (png.isEmpty()) return outcome.error = NotEncoded(name), outcome;
    if (QString error = sequence.add(name, png); !error.isEmpty()) {
      return outcome.error = error, outcome;
    }
    outcome.bytes += png.size();
    ++outcome.frames;
    progress(outcome.frames, total);
  }
  if (stop) return outcome.error = RenderText::tr("interrupted"), outcome;
  if (QString error = sequence.commit(); !error.isEmpty()) return outcome.error = error, outcome;
  outcome.ok = true;
  return outcome;
}

}  // namespace veltaro::cli
