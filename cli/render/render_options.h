// SPDX-License-Identifier: MIT
// The options of veltaro-render: what they are, and reading them into a render request.
#pragma once

#include "frame_grid.h"
#include "pendulum_model.h"
#include "scene.h"
#include "video_encoder.h"
#include "view_frame.h"

#include <QCommandLineParser>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace veltaro::cli {

enum class RenderOutput { Mkv, Mp4, WebM, Gif, Png, PngSequence };

// A build's error: pendulum `index` (1 the longest) `mm` millimetres longer than the design's.
struct LengthError {
  int32_t index;
  double mm;
};

struct RenderRequest {
  int32_t count = 15;
  int32_t longest = 51;
  int fps = model::kFramesPerSecond;  // frames per second of video
  double stepS = model::kTimeStepS;   // model seconds per frame: the speed over fps
  int64_t firstFrame = 0;
  int64_t lastFrame = 0;  // included
  int scale = 1;          // device pixels per pixel
  QSize sizePx;           // the frame's size in pixels, if asked for; otherwise the view's at scale
  scene::View view = scene::View::End;
  QString title;  // a line across the top, or none
  video::Quality quality = video::Quality::Good;
  scene::FrameStyle style;  // label and swing
  QString output;           // as the command line gives it (file_names.h)
  RenderOutput kind = RenderOutput::Mkv;
  bool toStandardOutput = false;  // -o - or /dev/stdout: one PNG frame
  bool sound = false;             // a track of the chimes beside the video
  bool quiet = false;
  std::optional<double> memoryBytes;      // --memory; otherwise a share of what is free
  std::vector<LengthError> lengthErrors;  // the row as built, if not as designed
};

// Adds every option, --help and --version included.
void AddRenderOptions(QCommandLineParser& parser);

struct RenderReading {
  std::optional<RenderRequest> request;
  QString error;
};
RenderReading ReadRenderOptions(const QCommandLineParser& parser);

// The row the request draws and sounds: the design's, with the build's errors.
std::vector<model::TPendulum> RowOf(const RenderRequest& request);

// The file of frame `frame` for an image sequence: the pattern's one %d or %0Nd replaced by the
// frame's index, and each %% by a %.
QString SequenceFileName(const QString& pattern, int64_t frame);

}  // namespace veltaro::cli
