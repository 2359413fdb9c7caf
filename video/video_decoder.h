// SPDX-License-Identifier: MIT
// Reading a filmed clip frame by frame: each frame's brightness, upright as the phone's rotation
// says, scaled down to a width fit for finding bobs, with its time from the container's
// timestamps (a phone films at a rate that varies).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veltaro::video {

// A frame's brightness: 0 black to 255 white, row by row from the top, `width` to a row.
struct LumaFrame {
  double timeS = 0;  // from the clip's first frame
  int width = 0;
  int height = 0;
  std::vector<uint8_t> luma;
};

class VideoDecoder {
 public:
  // Opens the clip at `path`, its frames to come at most `maxWidth` wide once upright, their aspect
  // kept. On failure, error() says why.
  VideoDecoder(const std::string& path, int maxWidth);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // The turn that makes the picture upright, in degrees clockwise: 0, 90, 180 or 270.
  int rotationDeg() const { return rotationDeg_; }
  // The clip's length as its container gives it, in seconds; 0 when it does not say.
  double durationS() const { return durationS_; }

  // The next frame into `frame`, reusing its memory; false at the clip's end or on failure, which
  // error() then names.
  bool next(LumaFrame& frame);

 private:
  struct Impl;
  bool fail(const std::string& what, int code = 0);

  std::unique_ptr<Impl> impl_;
  std::string error_;
  int rotationDeg_ = 0;
  double durationS_ = 0;
};

}  // namespace veltaro::video
