// SPDX-License-Identifier: MIT
// What encoding a file and joining parts of one share.
#include "container.h"

extern "C" {
#include <libavutil/error.h>
}

namespace veltaro::video {

const char* MuxerOf(VideoFormat format) {
  switch (format) {
    case VideoFormat::Mp4:
      return "mp4";
    case VideoFormat::WebM:
      return "webm";
    case VideoFormat::Gif:
      return "gif";
    case VideoFormat::Mkv:
      break;
  }
  return "matroska";
}

int WriteHeader(AVFormatContext* container, VideoFormat format) {
  AVDictionary* options = nullptr;
  if (format == VideoFormat::Mp4) av_dict_set(&options, "movflags", "+faststart", 0);
  const int written = avformat_write_header(container, &options);
  av_dict_free(&options);
  return written;
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace veltaro::video
