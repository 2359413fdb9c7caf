// SPDX-License-Identifier: MIT
// What encoding a file and joining parts of one share: each format's container, how its header is
// written, and FFmpeg's words for an error. For the video library's own use.
#pragma once

#include "video_encoder.h"

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace veltaro::video {

// FFmpeg's name for the format's container.
const char* MuxerOf(VideoFormat format);

// Writes the container's header with the file's title and chapters; an MP4 keeps its index at the
// front, for playing while it loads.
int WriteHeader(AVFormatContext* container, VideoFormat format, const FileInfo& info);

std::string AvError(int code);

// Writes every packet `codec` has ready into `stream` of `container`, interleaved, its times moved
// from the codec's time base to the stream's; a packet with no duration is given
// `blankDuration` (in the codec's time base). Returns why not, or an empty string; `encoding`
// says what was encoded, for the message ("a frame", "the sound").
std::string WritePackets(AVCodecContext* codec, AVStream* stream, AVFormatContext* container,
                         AVPacket* packet, int64_t blankDuration, const char* encoding);

}  // namespace veltaro::video
