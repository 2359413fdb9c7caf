// SPDX-License-Identifier: MIT
// A sound track encoded into a container beside its video.
#include "sound_encoder.h"

#include "container.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cmath>

namespace veltaro::video {

namespace {

// Turns a sound track's float samples into encoded packets interleaved with a container's video.
// The constructor opens the format's encoder and adds its stream, and has to succeed before
// anything is written. Each writeUntil() then moves one shared sample count forward, and a single
// finish() sends the remainder and flushes the encoder. Both go through write(), which drains
// packets into the container after every frame.
struct SoundCodec {
  const char* encoder;
  AVSampleFormat samples;
  int64_t bitsPerSecond;  // 0 for lossless
};

// Chimes are pure tones: 96 kbit/s of AAC and 64 of Opus keep them clean in mono.
SoundCodec SoundCodecOf(VideoFormat format) {
  switch (format) {
    case VideoFormat::Mp4:
      return {"aac", AV_SAMPLE_FMT_FLTP, 96000};
    case VideoFormat::WebM:
      return {"libopus", AV_SAMPLE_FMT_FLT, 64000};
    case VideoFormat::Mkv:
    case VideoFormat::Gif:
      break;
  }
  return {"flac", AV_SAMPLE_FMT_S16, 0};
}

// The frame size when the encoder takes any.
constexpr int kAnyFrameSamples = 4096;

}  // namespace

std::string SoundEncoderMissing(VideoFormat format) {
  const char* name = SoundCodecOf(format).encoder;
  if (avcodec_find_encoder_by_name(name) != nullptr) return {};
  return std::string("this FFmpeg has no ") + name + " encoder for the sound";
}

SoundEncoder::SoundEncoder(AVFormatContext* container, VideoFormat format, const SoundTrack& sound)
    : container_(container), frame_(av_frame_alloc()), packet_(av_packet_alloc()), sound_(sound) {
  const SoundCodec chosen = SoundCodecOf(format);
  const AVCodec* codec = avcodec_find_encoder_by_name(chosen.encoder);
  if (codec == nullptr) {
    error_ = SoundEncoderMissing(format);
    return;
  }
  codec_.reset(avcodec_alloc_context3(codec));
  // The frame and packet were allocated in the initializer list, which cannot report a failure, so
  // they are checked here with the codec.
  if (codec_ == nullptr || frame_ == nullptr || packet_ == nullptr) {
    error_ = "out of memory";
    return;
  }
  codec_->sample_rate = sound.sampleRate;
  codec_->sample_fmt = chosen.samples;
  av_channel_layout_default(&codec_->ch_layout, 1);
  codec_->time_base = AVRational{1, sound.sampleRate};
  codec_->bit_rate = chosen.bitsPerSecond;
  // Has to be set before avcodec_open2: such containers keep the codec's setup data in their
  // header, not in the packets.
  if (container->oformat->flags & AVFMT_GLOBALHEADER) {
    codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
  if (int code = avcodec_open2(codec_.get(), codec, nullptr); code < 0) {
    error_ = "cannot start the sound's encoder: " + AvError(code);
    return;
  }
  stream_ = avformat_new_stream(container, nullptr);
  if (stream_ == nullptr) {
    error_ = "out of memory";
    return;
  }
  stream_->time_base = codec_->time_base;
  // Copied after opening, since the encoder fills in its setup data only then.
  if (int code = avcodec_parameters_from_context(stream_->codecpar, codec_.get()); code < 0) {
    error_ = "cannot describe the sound's stream: " + AvError(code);
  }
}

std::string SoundEncoder::writeUntil(double seconds) {
  // Rounded up, so a part sample counts as a whole one: 0.50001 s at 48000 Hz gives 24001.
  const auto end = static_cast<int64_t>(std::ceil(seconds * sound_.sampleRate));
  return write(std::min<int64_t>(end, sound_.samples));
}

std::string SoundEncoder::finish() {
  if (std::string why = write(sound_.samples); !why.empty()) {
    return why;
  }
  // A null frame starts the flush, after which the encoder takes no more frames.
  if (int code = avcodec_send_frame(codec_.get(), nullptr); code < 0) {
    return "cannot encode the sound: " + AvError(code);
  }
  return drain();
}

// Hands the encoder whole frames up to `endSample`, and the last frame short at the track's end.
std::string SoundEncoder::write(int64_t endSample) {
  const int frameSamples = codec_->frame_size > 0 ? codec_->frame_size : kAnyFrameSamples;
  const int64_t total = sound_.samples;
  while (written_ < endSample) {
    const int64_t count = std::min<int64_t>(frameSamples, total - written_);
    // With 1024-sample frames and 2500 samples in all, asking for 2100 stops at 2048, as only 452
    // remain; finish() sends those. Earlier in the track a whole frame may run past endSample:
    // asking for 1500 writes 2048.
    if (count < frameSamples && endSample < total) break;  // the rest waits for a whole frame
    // Also resets the frame's fields, so format, rate and layout are set again each time. The
    // encoder may still hold the old buffer, hence a new one.
    av_frame_unref(frame_.get());
    frame_->format = codec_->sample_fmt;
    frame_->sample_rate = codec_->sample_rate;
    frame_->nb_samples = static_cast<int>(count);
    if (int code = av_channel_layout_copy(&frame_->ch_layout, &codec_->ch_layout); code < 0) {
      return "out of memory";
    }
    if (av_frame_get_buffer(frame_.get(), 0) < 0) return "out of memory";
    const auto n = static_cast<size_t>(count);
    if (codec_->sample_fmt == AV_SAMPLE_FMT_S16) {
      piece_.resize(n);
      sound_.fill(written_, piece_);
      auto* to = reinterpret_cast<int16_t*>(frame_->data[0]);
      constexpr float kFullScale = 32767;
      for (const float sample : piece_) {
        *to++ = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
      }
    } else {
      // Mono: planar and packed floats are laid out alike.
      sound_.fill(written_, std::span(reinterpret_cast<float*>(frame_->data[0]), n));
    }
    // The time base is one sample, so the count before this frame is its time.
    frame_->pts = written_;
    written_ += count;
    if (int code = avcodec_send_frame(codec_.get(), frame_.get()); code < 0) {
      return "cannot encode the sound: " + AvError(code);
    }
    // Emptied after each send, so that the encoder has room for the next frame.
    if (std::string why = drain(); !why.empty()) return why;
  }
  return {};
}

// Serves the flush too, since WritePackets treats both "needs more input" and "end of stream" as
// success.
std::string SoundEncoder::drain() {
  return WritePackets(codec_.get(), stream_, container_, packet_.get(), 0, "the sound");
}

}  // namespace veltaro::video
