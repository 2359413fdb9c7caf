// SPDX-License-Identifier: MIT
// A sound track encoded into a container beside its video: AAC in MP4, Opus in WebM, FLAC in
// Matroska. For the video library's own use.
#pragma once

#include "av_handles.h"
#include "video_encoder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltaro::video {

class SoundEncoder {
 public:
  // Adds the sound's stream to `container`, whose header is not yet written and which outlives
  // this encoder. On failure, error() says why.
  SoundEncoder(AVFormatContext* container, VideoFormat format, const SoundTrack& sound);

  const std::string& error() const { return error_; }

  // Writes the sound up to `seconds` from its start, so that it interleaves with video written
  // up to there. Returns why not, or an empty string.
  std::string writeUntil(double seconds);
  // Writes the rest, and what the encoder still holds.
  std::string finish();

 private:
  std::string write(int64_t endSample);
  std::string drain();

  AVFormatContext* container_;  // not owned
  AVStream* stream_ = nullptr;  // owned by the container
  CodecContextPtr codec_;
  FramePtr frame_;
  PacketPtr packet_;
  SoundTrack sound_;
  std::vector<float> piece_;  // a frame's samples, for an encoder that takes whole numbers
  int64_t written_ = 0;       // samples handed to the encoder
  std::string error_;
};

}  // namespace veltaro::video
