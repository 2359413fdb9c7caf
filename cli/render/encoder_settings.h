// SPDX-License-Identifier: MIT
// What a render asks of the video encoder: its format, its settings for one part, and a drawn
// frame as the encoder takes it.
#pragma once

#include "render_options.h"
#include "video_encoder.h"

#include <QImage>
#include <QSize>

namespace veltaro::cli {

// The container and codec of an output; images are not encoded (Mkv stands in for them).
video::VideoFormat FormatOf(RenderOutput kind);

// What the encoder of one part of the request is set to, for frames of `frameSize` on `threads`.
video::VideoSettings PartSettings(const RenderRequest& request, QSize frameSize, int threads);

// What the request's file says of itself: the title, and a chapter at each moment of interest
// in the rendered stretch, named as the window names it with its model time ("two rows, 30 s"),
// each to the next or to the file's end.
video::FileInfo FileInfoOf(const RenderRequest& request);

// A drawn frame as the encoder takes it.
video::FrameView ViewOf(const QImage& image);

}  // namespace veltaro::cli
