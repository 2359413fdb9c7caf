// SPDX-License-Identifier: MIT
// Reading a filmed clip frame by frame: each frame's brightness, upright as the phone's rotation
// says, scaled down to a width fit for finding bobs, with its time from the container's
// timestamps (a phone films at a rate that varies).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFrame;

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
  // What kind of failure error() tells of.
  enum class Failure {
    None,
    Other,        // the clip cannot be read or decoded: error() says how
    OutOfMemory,  // the machine, or the process's limit, had too little
    TooLarge,     // its frames hold more than kMaxSourcePixels, or take more than kMaxFrameBytes
  };
  // The most a clip's frame may hold, for it to be decoded within bounded memory: a 4K phone's,
  // in HDR too (3840 x 2160 at 10 bits, 24.9 MB), and DCI 4K.
  static constexpr int64_t kMaxSourcePixels = int64_t{4096} * 4096;
  static constexpr int64_t kMaxFrameBytes = int64_t{27} << 20;
  // How far past the last frame that decoded the clip is read for another: a clip followed by
  // what is no video ends there.
  static constexpr int64_t kReadPastLastFrameBytes = int64_t{16} << 20;
  // The memory the decoder's threads past the first may take between them, in bytes, each taken
  // to hold kFramesAThread frames of the clip's own (a 4K phone's clip, at 12 or 25 MB a frame,
  // is then decoded on one thread, a 1080p one on up to four).
  static constexpr int64_t kMoreThreadsBytes = int64_t{96} << 20;
  static constexpr int kFramesAThread = 8;

  // Opens the clip at `path`, its frames to come at most `maxWidth` wide and `maxHeight` high once
  // upright, their aspect kept. On failure, error() and failure() say why.
  VideoDecoder(const std::string& path, int maxWidth, int maxHeight);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  Failure failure() const { return failure_; }
  // The frames' size as the clip holds them, upright (where they grow too large, the size they
  // grew to), and as they come from next(); 0 x 0 when the clip does not say.
  int sourceWidth() const { return sourceWidth_; }
  int sourceHeight() const { return sourceHeight_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Whether next() ended where the clip went on with something that is no video, more than
  // kReadPastLastFrameBytes of it, rather than at the clip's end.
  bool endedInJunk() const { return endedInJunk_; }
  // Why next() ended where the clip could be read no further, after frames that decoded (a cut or
  // spoilt end); empty where it did not.
  const std::string& unreadableEnd() const { return unreadableEnd_; }
  // How many frames so far came with a time no later than the one before them (backwards, or all
  // the same), and were put a microsecond after it.
  int64_t framesOutOfTime() const { return framesOutOfTime_; }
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
  // Whether the turn upright is a quarter either way, so that width and height change places.
  bool turnedAcross() const;
  // The clip's frames are `width` x `height` as decoded: upright, into sourceWidth_ and
  // sourceHeight_.
  void setSourceSize(int width, int height);
  // False, with the failure set: frames of `width` x `height` (as decoded) are too large.
  bool failTooLarge(int width, int height);
  // The size a frame `width` x `height` (as decoded) comes out at, into width_ and height_.
  void scaleFor(int width, int height);
  // At the clip's end: false, with the failure set where no frame decoded and FFmpeg refused
  // every packet.
  bool refusedEverything();
  // Fails with FFmpeg's `code`, or for want of memory where that is why.
  bool failDecoding(int code);
  // Whether the packet read holds a frame larger than kMaxSourcePixels; the failure set if so.
  bool grewTooLarge();
  static int Interrupt(void* self);
  static int GetBuffer(AVCodecContext* context, AVFrame* frame, int flags);

  std::unique_ptr<Impl> impl_;
  std::string error_;
  Failure failure_ = Failure::None;
  int sourceWidth_ = 0;
  int sourceHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool endedInJunk_ = false;
  std::string unreadableEnd_;
  int64_t framesOutOfTime_ = 0;
  int rotationDeg_ = 0;
  double durationS_ = 0;
};

}  // namespace veltaro::video
