// SPDX-License-Identifier: MIT
// What a render asks of the video encoder.
#include "encoder_settings.h"

#include "frame_grid.h"
#include "moments.h"
#include "scene.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace veltaro::cli {

namespace {

// The colour as 0xAARRGGBB with alpha opaque, since QColor::rgb() drops any transparency.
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
  // The file info is left empty here: EncodePart fills it in only for a part that is the whole
  // file, and joined parts get theirs from Concatenate.
  return {
      .format = FormatOf(request.kind),
      .width = frameSize.width(),
      .height = frameSize.height(),
      .framesPerSecond = request.fps,
      .background = Word(scene::kMaroon),
      .palette = {Word(scene::kMaroon), Word(scene::kWhite), Word(scene::kYellow)},
      .threads = threads,
      .quality = request.quality,
      .info = {},
  };
}

video::FileInfo FileInfoOf(const RenderRequest& request) {
  video::FileInfo info;
  info.title = request.title.toStdString();
  const double firstS = model::FrameTimeS(request.firstFrame, request.stepS);
  const double lastS = model::FrameTimeS(request.lastFrame, request.stepS);
  // Both end frames are rendered, hence the one more: frames 0 to 299 at 30 a second last 10 s.
  const double fileS =
      static_cast<double>(request.lastFrame - request.firstFrame + 1) / request.fps;
  // Seconds into the file of model time tS: frames from the first, at the video's rate.
  const auto inFile = [&](double tS) {
    // Rounding puts the time on a whole frame: with a step of 0.1 s, first frame 100 and 30 frames
    // a second, model time 13 s is frame 130, so 1 s into the file.
    return std::round(tS / request.stepS - static_cast<double>(request.firstFrame)) / request.fps;
  };
  const auto add = [&](double tS, std::string_view what) {
    // Each chapter is first given the file's end, then cut short when the next is added, so calls
    // must come in order of time.
    if (!info.chapters.empty()) info.chapters.back().endS = inFile(tS);
    const QString name =
        QStringLiteral("%1, %2 s")
            .arg(QString::fromUtf8(what.data(), static_cast<qsizetype>(what.size())),
                 QLocale::c().toString(tS, 'g', 6));
    info.chapters.push_back({inFile(tS), fileS, name.toStdString()});
  };
  // A moment less than half a step from the first frame counts as falling on it, and opens the
  // file in place of "start".
  const double halfStepS = request.stepS / 2;
  const std::vector<model::Moment> moments = model::MomentsOfInterest(lastS);
  // An MP4's chapters start with the file, so the stretch before the first moment has one too.
  if (std::none_of(moments.begin(), moments.end(), [&](const model::Moment& moment) {
        return std::abs(moment.timeS - firstS) < halfStepS;
      })) {
    add(firstS, "start");
  }
  for (const model::Moment& moment : moments) {
    if (moment.timeS > firstS - halfStepS) add(moment.timeS, model::MomentName(moment.groups));
  }
  return info;
}

// The view points into the image's own pixels, so the image must outlive it unchanged. The stride
// is in pixels of 4 bytes, so the image must have 32 bits a pixel.
video::FrameView ViewOf(const QImage& image) {
  return {reinterpret_cast<const uint32_t*>(image.constBits()), image.width(), image.height(),
          static_cast<int>(image.bytesPerLine() / 4)};
}

}  // namespace veltaro::cli
