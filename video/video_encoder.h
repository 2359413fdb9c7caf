// SPDX-License-Identifier: MIT
// Writing frames of 32-bit pixels into a video file with FFmpeg's libraries: lossless H.264 (RGB)
// in Matroska, H.264 in MP4, VP9 in WebM, or an animated GIF with an exact palette. Knows no Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace veltaro::video {

enum class VideoFormat { Mkv, Mp4, WebM, Gif };
// The lossy encoders' effort: fast, or smaller files for the same quality. The lossless ones
// take none.
enum class Quality { Draft, Good, Best };

// One picture as 0xffRRGGBB words (in memory B, G, R, 0xff on little-endian machines), rows
// `stride` words apart.
struct FrameView {
  const uint32_t* pixels;
  int width;
  int height;
  int stride;
};

// A stretch of a file's video, from startS to endS seconds, named for a player's chapter list.
struct Chapter {
  double startS;
  double endS;
  std::string name;
};

// What a file says of itself: a title (none if empty) and chapters, in order. A GIF holds
// neither.
struct FileInfo {
  std::string title;
  std::vector<Chapter> chapters;
};

struct VideoSettings {
  VideoFormat format;
  int width;
  int height;
  int framesPerSecond;
  // Fills what a format adds around the picture: H.264 and VP9 in 4:2:0 need an even size.
  uint32_t background;
  // Every colour a frame may hold, for the GIF's palette (at most 256).
  std::vector<uint32_t> palette;
  // Threads the encoder may use; 0 for as many as the machine has.
  int threads = 0;
  Quality quality = Quality::Good;
  FileInfo info;
};

// A sound to lay beside a video: `samples` mono samples from -1 to 1, `sampleRate` a second, from
// the video's first frame, made a piece at a time by `fill` (samples [first, first + out.size())).
// AAC in MP4, Opus in WebM and FLAC in Matroska; a GIF has none.
struct SoundTrack {
  int64_t samples;
  int sampleRate;
  std::function<void(int64_t first, std::span<float> out)> fill;
};

// Why this FFmpeg cannot encode a sound for `format`, or an empty string.
std::string SoundEncoderMissing(VideoFormat format);

class VideoEncoder {
 public:
  // Opens `path` for writing. On failure, error() says why and nothing more can be written.
  VideoEncoder(const std::string& path, const VideoSettings& settings);
  ~VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Appends a frame of the settings' size, 1 / framesPerSecond after the last.
  bool write(const FrameView& frame);
  // Writes what the encoder still holds and the file's end. The file is complete only then.
  bool finish();

 private:
  struct Impl;
  bool fail(const std::string& what, int code = 0);
  void encodeQueued();
  std::string drain();

  std::unique_ptr<Impl> impl_;
  std::string error_;
};

// The even size a format stores the picture in.
int PaddedSize(VideoFormat format, int size);

// FFmpeg's libraries log nothing from then on: the encoders' statistics are no one's business
// here, and every failure comes back as an error string. The level is process-wide: set it once,
// before any encoder starts.
void SilenceLibraryLog();

}  // namespace veltaro::video
