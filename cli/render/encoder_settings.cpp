// SPDX-License-Identifier: MIT
// What a render asks of the video encoder.
#include "encoder_settings.h"

#include "scene.h"

namespace veltaro::cli {

namespace {

uint32_t Word(const QColor& colour) {
  return colour.rgb();
}

}  // namespace

video::VideoFormat FormatOf(RenderOutput kind) {
  switch (kind) {
    case RenderOutput::Mp4:
      return video::VideoFormat::Mp4;
    case RenderOutput::WebM:
      return video::VideoFormat::WebM;
    case RenderOutput::Gif:
      return video::VideoFormat::Gif;
    case RenderOutput::Mkv:
    case RenderOutput::Png:
    case RenderOutput::PngSequence:
      break;
  }
  return video::VideoFormat::Mkv;
}

video::VideoSettings PartSettings(const RenderRequest& request, QSize frameSize, int threads) {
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

video::FrameView ViewOf(const QImage& image) {
  return {reinterpret_cast<const uint32_t*>(image.constBits()), image.width(), image.height(),
          static_cast<int>(image.bytesPerLine() / 4)};
}

}  // namespace veltaro::cli
