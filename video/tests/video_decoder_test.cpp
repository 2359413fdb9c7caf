// SPDX-License-Identifier: MIT
// Reading clips: frames scaled, turned upright as a phone's rotation says, and timed by the
// container; and the clips it cannot read.
#include "video_decoder.h"
#include "av_handles.h"
#include "video_encoder.h"

extern "C" {
#include <libavutil/display.h>
}

#include "scratch_dir_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace veltaro::video;

constexpr int kWidth = 160;
constexpr int kHeight = 96;
constexpr int kFramesPerSecond = 25;
constexpr int kFrames = 20;
constexpr int kSquare = 16;
constexpr uint32_t kDark = 0xff202020u;
constexpr uint32_t kLight = 0xffe0e0e0u;

// Frame k: a light square on a dark ground, moving right 4 pixels a frame from (8, 24).
int SquareLeft(int k) {
  return 8 + 4 * k;
}
constexpr int kSquareTop = 24;

// A clip of kFrames such frames in `format`.
void WriteClip(const std::string& path, VideoFormat format) {
  VideoEncoder encoder(path, {.format = format,
                              .width = kWidth,
                              .height = kHeight,
                              .framesPerSecond = kFramesPerSecond,
                              .background = kDark,
                              .palette = {kDark, kLight},
                              .threads = 1,
                              .info = {}});
  ASSERT_TRUE(encoder.ok()) << encoder.error();
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  for (int k = 0; k < kFrames; ++k) {
    std::fill(pixels.begin(), pixels.end(), kDark);
    for (int y = kSquareTop; y < kSquareTop + kSquare; ++y) {
      for (int x = SquareLeft(k); x < SquareLeft(k) + kSquare; ++x) pixels[y * kWidth + x] = kLight;
    }
    ASSERT_TRUE(encoder.write({pixels.data(), kWidth, kHeight, kWidth}));
  }
  ASSERT_TRUE(encoder.finish()) << encoder.error();
}

// A copy of the clip at `from` whose video says to turn it `clockwiseDeg` to show it, as a phone
// held on its side writes it.
void CopyTurned(const std::string& from, const std::string& to, int clockwiseDeg) {
  AVFormatContext* opened = nullptr;
  ASSERT_EQ(avformat_open_input(&opened, from.c_str(), nullptr, nullptr), 0);
  const InputPtr input(opened);
  ASSERT_GE(avformat_find_stream_info(opened, nullptr), 0);
  AVFormatContext* made = nullptr;
  ASSERT_GE(avformat_alloc_output_context2(&made, nullptr, nullptr, to.c_str()), 0);
  const OutputPtr output(made);
  AVStream* in = opened->streams[0];
  AVStream* out = avformat_new_stream(made, nullptr);
  ASSERT_GE(avcodec_parameters_copy(out->codecpar, in->codecpar), 0);
  out->codecpar->codec_tag = 0;
  out->time_base = in->time_base;
  int32_t matrix[9];
  av_display_rotation_set(matrix, clockwiseDeg);  // a turn clockwise, read back anticlockwise
#if LIBAVCODEC_VERSION_MAJOR >= 61
  AVPacketSideData* side =
      av_packet_side_data_new(&out->codecpar->coded_side_data, &out->codecpar->nb_coded_side_data,
                              AV_PKT_DATA_DISPLAYMATRIX, sizeof matrix, 0);
  ASSERT_NE(side, nullptr);
  std::memcpy(side->data, matrix, sizeof matrix);
#else
  uint8_t* side = av_stream_new_side_data(out, AV_PKT_DATA_DISPLAYMATRIX, sizeof matrix);
  ASSERT_NE(side, nullptr);
  std::memcpy(side, matrix, sizeof matrix);
#endif
  ASSERT_GE(avio_open(&made->pb, to.c_str(), AVIO_FLAG_WRITE), 0);
  ASSERT_GE(avformat_write_header(made, nullptr), 0);
  const PacketPtr packet(av_packet_alloc());
  while (av_read_frame(opened, packet.get()) >= 0) {
    av_packet_rescale_ts(packet.get(), in->time_base, out->time_base);
    packet->stream_index = 0;
    ASSERT_GE(av_interleaved_write_frame(made, packet.get()), 0);
  }
  ASSERT_GE(av_write_trailer(made), 0);
}

// The centre of the light pixels of a frame.
std::pair<double, double> LightCentre(const LumaFrame& frame) {
  double sx = 0;
  double sy = 0;
  double n = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (frame.luma[static_cast<size_t>(y) * frame.width + x] > 128) {
        sx += x;
        sy += y;
        ++n;
      }
    }
  }
  return {sx / n, sy / n};
}

using VideoDecoderTest = veltaro::video::testing::ScratchDirTest;

// Every frame, in order, at its container time, scaled to half; its square where it was drawn,
// turned with the picture. Each row: the turn, and where the square's centre goes in the upright
// half-size picture from (cx, cy) in the clip's.
TEST_F(VideoDecoderTest, FramesComeScaledUprightAndTimed) {
  struct Case {
    const char* name;
    VideoFormat format;
    int clockwiseDeg;
  };
  const Case cases[] = {{"lossless.mkv", VideoFormat::Mkv, 0},
                        {"phone.mp4", VideoFormat::Mp4, 0},
                        {"held right.mp4", VideoFormat::Mp4, 90},
                        {"upside down.mp4", VideoFormat::Mp4, 180},
                        {"held left.mp4", VideoFormat::Mp4, 270}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string plain = file("plain.mp4");
    std::string clip = file(c.name);
    WriteClip(c.clockwiseDeg == 0 ? clip : plain, c.format);
    if (c.clockwiseDeg != 0) CopyTurned(plain, clip, c.clockwiseDeg);

    const bool across = c.clockwiseDeg % 180 != 0;
    const int uprightWidth = across ? kHeight : kWidth;
    VideoDecoder decoder(clip, uprightWidth / 2, 4096);
    ASSERT_TRUE(decoder.ok()) << decoder.error();
    EXPECT_EQ(decoder.rotationDeg(), c.clockwiseDeg);
    EXPECT_NEAR(decoder.durationS(), static_cast<double>(kFrames) / kFramesPerSecond, 0.05);
    LumaFrame frame;
    int k = 0;
    while (decoder.next(frame)) {
      ASSERT_EQ(frame.width, uprightWidth / 2);
      ASSERT_EQ(frame.height, (across ? kWidth : kHeight) / 2);
      EXPECT_NEAR(frame.timeS, static_cast<double>(k) / kFramesPerSecond, 1e-3);
      // The square's centre in the clip, then turned clockwise, then halved.
      const double cx = SquareLeft(k) + kSquare / 2.0 - 0.5;
      const double cy = kSquareTop + kSquare / 2.0 - 0.5;
      double ux = cx;
      double uy = cy;
      if (c.clockwiseDeg == 90) {
        ux = kHeight - 1 - cy;
        uy = cx;
      } else if (c.clockwiseDeg == 180) {
        ux = kWidth - 1 - cx;
        uy = kHeight - 1 - cy;
      } else if (c.clockwiseDeg == 270) {
        ux = cy;
        uy = kWidth - 1 - cx;
      }
      const auto [x, y] = LightCentre(frame);
      EXPECT_NEAR(x, (ux + 0.5) / 2 - 0.5, 0.6) << "frame " << k;
      EXPECT_NEAR(y, (uy + 0.5) / 2 - 0.5, 0.6) << "frame " << k;
      ++k;
    }
    EXPECT_TRUE(decoder.ok()) << decoder.error();
    EXPECT_EQ(k, kFrames);
  }
}

TEST_F(VideoDecoderTest, SaysWhyAFileIsNoClip) {
  std::ofstream(file("notes.mp4")) << "not a video at all\n";
  struct Case {
    std::string path;
    std::string error;
  };
  const Case cases[] = {
      {file("missing.mp4"), "cannot be read: No such file or directory"},
      {file("notes.mp4"),
       "is not a video FFmpeg can read: Invalid data found when processing input"},
      {dir(), "cannot be read"}};
  for (const Case& c : cases) {
    VideoDecoder decoder(c.path, 640, 1280);
    EXPECT_FALSE(decoder.ok()) << c.path;
    EXPECT_EQ(decoder.error().substr(0, c.error.size()), c.error) << decoder.error();
    LumaFrame frame;
    EXPECT_FALSE(decoder.next(frame));
  }
}

}  // namespace
