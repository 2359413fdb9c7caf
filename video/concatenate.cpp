// SPDX-License-Identifier: MIT
// Joining video files made by the same encoder settings into one file without encoding again, and
// the sound laid beside them.
#include "concatenate.h"

#include "av_handles.h"
#include "container.h"
#include "sound_encoder.h"

#include <algorithm>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace veltaro::video {

namespace {

std::string Why(const std::string& what, int code) {
  return what + ": " + AvError(code);
}

}  // namespace

std::string Concatenate(const std::vector<std::string>& parts, const std::string& path,
                        VideoFormat format, const std::atomic<bool>& stop, const SoundTrack* sound,
                        const FileInfo& info) {
  if (parts.empty()) return "no parts to join";
  OutputPtr out;
  AVStream* stream = nullptr;                // owned by out
  std::optional<SoundEncoder> soundEncoder;  // writes into out, so is ended before it
  const PacketPtr packet(av_packet_alloc());
  if (packet == nullptr) return "out of memory";

  int64_t offset = 0;  // in the output stream's time base: where the next part starts
  int64_t frames = 0;  // in the parts joined so far
  for (const std::string& part : parts) {
    AVFormatContext* opened = nullptr;
    // On failure avformat_open_input frees what it made; on success `in` owns it.
    if (int code = avformat_open_input(&opened, part.c_str(), nullptr, nullptr); code < 0) {
      return Why("cannot read back a part", code);
    }
    const InputPtr in(opened);
    if (int code = avformat_find_stream_info(in.get(), nullptr); code < 0) {
      return Why("cannot read back a part", code);
    }
    if (in->nb_streams != 1) {
      return "a part holds " + std::to_string(in->nb_streams) + " streams, not one";
    }
    AVStream* source = in->streams[0];
    if (stream == nullptr) {
      AVFormatContext* made = nullptr;
      if (int code = avformat_alloc_output_context2(&made, nullptr, MuxerOf(format), path.c_str());
          code < 0) {
        return Why("cannot make the file", code);
      }
      out.reset(made);
      stream = avformat_new_stream(out.get(), nullptr);
      if (stream == nullptr) return "out of memory";
      if (int code = avcodec_parameters_copy(stream->codecpar, source->codecpar); code < 0) {
        return Why("cannot describe the stream", code);
      }
      stream->codecpar->codec_tag = 0;
      stream->time_base = source->time_base;
      stream->avg_frame_rate = source->avg_frame_rate;
      if (sound != nullptr) {
        soundEncoder.emplace(out.get(), format, *sound);
        if (!soundEncoder->error().empty()) return soundEncoder->error();
      }
      if (!(out->oformat->flags & AVFMT_NOFILE)) {
        if (int code = avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE); code < 0) {
          return Why("cannot write " + path, code);
        }
      }
      if (int header = WriteHeader(out.get(), format, info); header < 0)
        return Why("cannot write the file's header", header);
    }
    int64_t end = offset;  // past the last frame of this part
    int64_t partFrames = 0;
    const AVRational rate = stream->avg_frame_rate;
    const bool onClock = rate.num > 0 && rate.den > 0;
    const AVRational frameTime = onClock ? AVRational{rate.den, rate.num} : AVRational{0, 1};
    while (true) {
      if (stop) return "interrupted";
      const int read = av_read_frame(in.get(), packet.get());
      if (read == AVERROR_EOF) break;
      if (read < 0) return Why("cannot read back a part", read);
      // Each frame at its place on the frame rate's clock, counted from the first part's: a
      // container that rounds times (Matroska to the millisecond) rounds each part's, and the
      // parts' times so added drift, 0.4 % over a minute at 30 frames a second.
      const int64_t partPts = packet->pts;
      av_packet_rescale_ts(packet.get(), source->time_base, stream->time_base);
      int64_t shift = offset;
      if (onClock && partPts != AV_NOPTS_VALUE) {
        const int64_t index = av_rescale_q(partPts, source->time_base, frameTime);
        shift = av_rescale_q(frames + index, frameTime, stream->time_base) - packet->pts;
      }
      if (packet->pts != AV_NOPTS_VALUE) packet->pts += shift;
      if (packet->dts != AV_NOPTS_VALUE) packet->dts += shift;
      if (packet->pts != AV_NOPTS_VALUE) end = std::max(end, packet->pts + packet->duration);
      packet->stream_index = stream->index;
      packet->pos = -1;
      ++partFrames;
      if (soundEncoder && packet->dts != AV_NOPTS_VALUE) {
        // The sound up to this frame first, so that the muxer holds little of either.
        const double seconds = static_cast<double>(packet->dts) * av_q2d(stream->time_base);
        if (std::string why = soundEncoder->writeUntil(seconds); !why.empty()) return why;
      }
      // Takes the packet's data, on failure too, and leaves the packet blank for the next read.
      if (int code = av_interleaved_write_frame(out.get(), packet.get()); code < 0) {
        return Why("cannot write the file", code);
      }
    }
    frames += partFrames;
    offset = end;
  }
  if (soundEncoder) {
    if (std::string why = soundEncoder->finish(); !why.empty()) return why;
  }
  if (int code = av_write_trailer(out.get()); code < 0) return Why("cannot finish the file", code);
  if (!(out->oformat->flags & AVFMT_NOFILE)) {
    if (int code = avio_closep(&out->pb); code < 0) return Why("cannot finish the file", code);
  }
  return {};
}

}  // namespace veltaro::video
