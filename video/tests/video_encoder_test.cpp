// SPDX-License-Identifier: MIT
// The encoder's failures: each one reported, nothing written after it, and nothing leaked (the
// sanitizer build checks the last).
#include "video_encoder.h"

#include "scratch_dir_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using veltaro::video::FrameView;
using veltaro::video::VideoEncoder;
using veltaro::video::VideoFormat;
using veltaro::video::VideoSettings;

constexpr uint32_t kMaroon = 0xff800000u;
constexpr uint32_t kWhite = 0xffffffffu;
constexpr int kSide = 16;

// The side of 16 is even, so no format pads the picture, and maroon as the only palette entry
// makes any other colour unwritable in a GIF.
VideoSettings Settings(VideoFormat format) {
  return {.format = format,
          .width = kSide,
          .height = kSide,
          .framesPerSecond = 50,
          .background = kMaroon,
          .palette = {kMaroon},
          .threads = 1,
          .info = {}};
}

using VideoEncoderTest = veltaro::video::testing::ScratchDirTest;

TEST_F(VideoEncoderTest, AFrameThatCannotBeWrittenFailsTheFileAndFreesItsFrame) {
  // Regression: a frame taken from the pool for a write that failed was never freed.
  struct Case {
    VideoFormat format;
    std::vector<uint32_t> pixels;
    int width;
    const char* error;
  };
  // The two rows fail at different depths: the white GIF frame has the right size, so it takes a
  // pool frame before the palette search rejects it, while the 8-wide Mkv frame is refused before
  // the pool is touched.
  const Case cases[] = {
      {VideoFormat::Gif, std::vector<uint32_t>(kSide * kSide, kWhite), kSide,
       "a frame holds a colour not in its palette"},
      {VideoFormat::Mkv, std::vector<uint32_t>(kSide * 8, kMaroon), 8, "a frame of the wrong size"},
  };
  for (const Case& c : cases) {
    VideoEncoder encoder(file(c.format == VideoFormat::Gif ? "bad.gif" : "bad.mkv"),
                         Settings(c.format));
    ASSERT_TRUE(encoder.ok()) << encoder.error();
    const std::vector<uint32_t> good(kSide * kSide, kMaroon);
    // A good frame goes first, so the worker already has something to encode when the next write
    // fails.
    EXPECT_TRUE(encoder.write(FrameView{good.data(), kSide, kSide, kSide}));
    EXPECT_FALSE(encoder.write(FrameView{c.pixels.data(), c.width, kSide, c.width}));
    EXPECT_EQ(encoder.error(), c.error);
    // Even a valid frame is refused now, since a recorded error makes write() and finish() return
    // at once.
    EXPECT_FALSE(encoder.write(FrameView{good.data(), kSide, kSide, kSide}));
    EXPECT_FALSE(encoder.finish());
    // The first error is kept, so the later calls must not have replaced it.
    EXPECT_EQ(encoder.error(), c.error);
  }
}

TEST_F(VideoEncoderTest, AFileThatCannotBeOpenedIsReportedAtOnce) {
  // The folder "missing" is never made, so opening the output fails in the constructor, before the
  // header or the worker thread.
  VideoEncoder encoder(file("missing/run.mkv"), Settings(VideoFormat::Mkv));
  EXPECT_FALSE(encoder.ok());
  // Only the start is compared, as the path and the system's reason follow it.
  EXPECT_EQ(encoder.error().rfind("cannot write ", 0), 0u) << encoder.error();
  const std::vector<uint32_t> good(kSide * kSide, kMaroon);
  EXPECT_FALSE(encoder.write(FrameView{good.data(), kSide, kSide, kSide}));
  EXPECT_FALSE(encoder.finish());
}

TEST_F(VideoEncoderTest, AGifPaletteMustHoldOneTo256Colours) {
  VideoSettings settings = Settings(VideoFormat::Gif);
  // Zero colours fails the range check before the encoder or the file is opened.
  settings.palette.clear();
  VideoEncoder encoder(file("empty.gif"), settings);
  EXPECT_EQ(encoder.error(), "a GIF needs a palette of 1 to 256 colours");
}

}  // namespace
