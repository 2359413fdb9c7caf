// SPDX-License-Identifier: MIT
// Finding the bobs in renders of builds with known errors, from above at a phone's size and rate:
// every bob's period as the build's lengths give it, by the pendulum's law.
#include "bob_tracker.h"
#include "swing_fit.h"
#include "video_decoder.h"

#include "scratch_dir_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace veltaro::video;
using veltaro::model::FitSwing;
using veltaro::model::TrackPoint;

constexpr int kCount = 15;
constexpr int kLongest = 51;
constexpr double kG = 9.81;  // m/s^2, the render's

// The period of a simple pendulum of pendulum `index` (1 the longest)'s design length and
// `errorMm` more: the design length from its period, 60 s over its swings a minute.
double PeriodS(int index, double errorMm) {
  const double designS = 60.0 / (kLongest + index - 1);
  const double lengthM = kG * std::pow(designS / (2 * std::numbers::pi), 2) + errorMm / 1000;
  return 2 * std::numbers::pi * std::sqrt(lengthM / kG);
}

class BobTrackerTest : public veltaro::video::testing::ScratchDirTest {
 protected:
  // Renders the view from above with `args` to a clip, and tracks its bobs.
  Tracking Film(const std::string& args) {
    const std::string clip = file("clip.mp4");
    const std::string command = std::string("QT_QPA_PLATFORM=offscreen '") + VELTARO_RENDER +
                                "' --quiet --view top --label none " + args + " -o '" + clip + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    VideoDecoder decoder(clip, 640, 1280);
    EXPECT_TRUE(decoder.ok()) << decoder.error();
    BobTracker tracker(kCount);
    LumaFrame frame;
    while (decoder.next(frame)) tracker.add(frame);
    EXPECT_TRUE(decoder.ok()) << decoder.error();
    return tracker.finish();
  }
};

// From above, the longest nearest the bottom: every bob found in its lane, its period within
// three of its stated deviations of the build's, the two pendulums built wrong included.
TEST_F(BobTrackerTest, FindsEachBobsPeriodInARenderedBuild) {
  const Tracking tracking =
      Film("--size 640x360 --fps 30 --from 0 --to 30 --error 5:2 --error 11:-1.5");
  ASSERT_EQ(tracking.error, "");
  ASSERT_EQ(tracking.tracks.size(), static_cast<size_t>(kCount));
  EXPECT_FALSE(tracking.rowAcrossPicture);
  for (int k = 0; k < kCount; ++k) {
    const int index = kCount - k;  // lanes from the top of the picture: the shortest first
    const double errorMm = index == 5 ? 2 : index == 11 ? -1.5 : 0;
    const BobTrack& track = tracking.tracks[static_cast<size_t>(k)];
    ASSERT_GT(track.timesS.size(), 800u) << index;  // 30 s at 30 a second, hardly any hidden
    std::vector<TrackPoint> points;
    for (size_t i = 0; i < track.timesS.size(); ++i) {
      points.push_back({track.timesS[i], track.positions[i]});
    }
    const double truth = PeriodS(index, errorMm);
    const auto fit = FitSwing(points, PeriodS(index, 0));
    ASSERT_TRUE(fit) << index;
    EXPECT_NEAR(fit->periodS, truth, 3 * fit->periodUncertaintyS + 1e-6) << index;
    // Within a tenth of a millimetre: half that share of the period.
    EXPECT_LT(std::abs(fit->periodS - truth) / truth,
              0.5 * 0.1 / (1000 * truth * truth * kG / (4 * std::numbers::pi * std::numbers::pi)))
        << index;
  }
}

// A clip of something else: it says how many it found.
TEST_F(BobTrackerTest, SaysHowManyItFound) {
  BobTracker tracker(kCount);
  LumaFrame frame{0, 64, 32, std::vector<uint8_t>(64 * 32, 40)};
  for (int k = 0; k < 200; ++k) {
    frame.timeS = k / 30.0;
    tracker.add(frame);
  }
  const Tracking tracking = tracker.finish();
  EXPECT_NE(tracking.error.find("not 15"), std::string::npos) << tracking.error;
}

// Regression: a frame of another size among the first, from which the background is learnt, was
// read past its end.
TEST_F(BobTrackerTest, RefusesFramesThatChangeSize) {
  BobTracker tracker(kCount);
  LumaFrame large{0, 64, 32, std::vector<uint8_t>(64 * 32, 40)};
  LumaFrame small{0.04, 32, 16, std::vector<uint8_t>(32 * 16, 40)};
  tracker.add(large);
  tracker.add(small);
  for (int k = 2; k < 200; ++k) {
    large.timeS = k / 25.0;
    tracker.add(large);
  }
  EXPECT_EQ(tracker.finish().error, "the clip's frames change size");
}

}  // namespace
