// SPDX-License-Identifier: MIT
// Joining video files made by the same encoder settings into one file without encoding again.
#include "concatenate.h"

#include "container.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace {

std::string Why(const std::string& what, int code) {
  return what + ": " + AvError(code);
}

struct Input {
  AVFormatContext* context = nullptr;
  ~Input() { avformat_close_input(&context); }
};

struct Output {
  AVFormatContext* context = nullptr;
  ~Output() {
    if (context != nullptr && context->pb != nullptr) avio_closep(&context->pb);
    avformat_free_context(context);
  }
};

}  // namespace

std::string Concatenate(const std::vector<std::string>& parts, const std::string& path,
                        VideoFormat format) {
  if (parts.empty()) return "no parts to join";
  Output out;
  AVStream* stream = nullptr;
  AVPacket* packet = av_packet_alloc();
  if (packet == nullptr) return "out of memory";
  struct FreePacket {
    AVPacket*& packet;
    ~FreePacket() { av_packet_free(&packet); }
  } freePacket{packet};

  int64_t offset = 0;  // in the output stream's time base: where the next part starts
  for (const std::string& part : parts) {
    Input in;
    if (int code = avformat_open_input(&in.context, part.c_str(), nullptr, nullptr); code < 0) {
      return Why("cannot read back a part", code);
    }
    if (int code = avformat_find_stream_info(in.context, nullptr); code < 0) {
      return Why("cannot read back a part", code);
    }
    AVStream* source = in.context->streams[0];
    if (stream == nullptr) {
      if (int code =
              avformat_alloc_output_context2(&out.context, nullptr, MuxerOf(format), path.c_str());
          code < 0) {
        return Why("cannot make the file", code);
      }
      stream = avformat_new_stream(out.context, nullptr);
      if (stream == nullptr) return "out of memory";
      if (int code = avcodec_parameters_copy(stream->codecpar, source->codecpar); code < 0) {
        return Why("cannot describe the stream", code);
      }
      stream->codecpar->codec_tag = 0;
      stream->time_base = source->time_base;
      stream->avg_frame_rate = source->avg_frame_rate;
      if (int code = avio_open(&out.context->pb, path.c_str(), AVIO_FLAG_WRITE); code < 0) {
        return Why("cannot write " + path, code);
      }
      if (int header = WriteHeader(out.context, format); header < 0)
        return Why("cannot write the file's header", header);
    }
    int64_t end = offset;  // past the last frame of this part
    while (true) {
      const int read = av_read_frame(in.context, packet);
      if (read == AVERROR_EOF) break;
      if (read < 0) return Why("cannot read back a part", read);
      av_packet_rescale_ts(packet, source->time_base, stream->time_base);
      if (packet->pts != AV_NOPTS_VALUE) packet->pts += offset;
      if (packet->dts != AV_NOPTS_VALUE) packet->dts += offset;
      if (packet->pts != AV_NOPTS_VALUE) end = std::max(end, packet->pts + packet->duration);
      packet->stream_index = stream->index;
      packet->pos = -1;
      if (int code = av_interleaved_write_frame(out.context, packet); code < 0) {
        return Why("cannot write the file", code);
      }
    }
    offset = end;
  }
  if (int code = av_write_trailer(out.context); code < 0)
    return Why("cannot finish the file", code);
  if (int code = avio_closep(&out.context->pb); code < 0)
    return Why("cannot finish the file", code);
  return {};
}
