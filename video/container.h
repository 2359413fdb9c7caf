// SPDX-License-Identifier: MIT
// What encoding a file and joining parts of one share: each format's container, how its header is
// written, and FFmpeg's words for an error. For the video library's own use.
#pragma once

#include "video_encoder.h"

#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace veltaro::video {

// FFmpeg's name for the format's container.
const char* MuxerOf(VideoFormat format);

// Writes the container's header; an MP4 keeps its index at the front, for playing while it loads.
int WriteHeader(AVFormatContext* container, VideoFormat format);

std::string AvError(int code);

}  // namespace veltaro::video
