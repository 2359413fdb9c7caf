// SPDX-License-Identifier: MIT
// The window's sound, made piece by piece for the moment each piece will be heard: on the run's
// schedule through the server's jittery reports, faded at every change, round a steady cycle.
#include "sound_feed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace veltaro::model;
using namespace veltaro::app;
using namespace std::chrono_literals;

namespace {

constexpr size_t kPiece = 480;  // 10 ms, as a server asks
const SoundFeed::Clock::time_point kZero{std::chrono::hours(1)};

std::shared_ptr<const ChimeTrack> Track(double lengthS, Swing swing = Swing::DyingAway) {
  return std::make_shared<const ChimeTrack>(BuildRow(3, 60), 0, 1,
                                            std::llround(lengthS * kSoundRateHz), swing);
}

std::vector<float> TrackSamples(const ChimeTrack& track, int64_t first, size_t count) {
  std::vector<float> samples(count);
  track.fill(first, samples);
  return samples;
}

// `pieces` pieces asked for as a server does, the first heard at `heardAt`, each report of when
// off by `jitter(i)`.
template <typename Jitter>
std::vector<float> Feed(SoundFeed& feed, SoundFeed::Clock::time_point heardAt, int pieces,
                        Jitter jitter) {
  std::vector<float> out;
  std::vector<float> piece(kPiece);
  for (int i = 0; i < pieces; ++i) {
    feed.fill(heardAt + i * 10ms + jitter(i), piece);
    out.insert(out.end(), piece.begin(), piece.end());
  }
  return out;
}

float LargestStep(const std::vector<float>& samples) {
  float largest = 0;
  for (size_t n = 1; n < samples.size(); ++n) {
    largest = std::max(largest, std::abs(samples[n] - samples[n - 1]));
  }
  return largest;
}

}  // namespace

TEST(SoundFeedTest, PlaysTheTrackOnTheScheduleAndRidesOutJitter) {
  const auto track = Track(5);
  SoundFeed feed;
  feed.play(track, kZero);
  // Reports a couple of milliseconds either way: the stream runs on sample by sample.
  const std::vector<float> heard =
      Feed(feed, kZero + 1s, 100, [](int i) { return (i % 2 == 0 ? 2ms : -2ms); });
  const std::vector<float> expected = TrackSamples(*track, kSoundRateHz + 96, heard.size());
  const auto faded = static_cast<size_t>(SoundFeed::kFadeSamples);
  ASSERT_GT(*std::max_element(expected.begin(), expected.end()), 0.1f);
  for (size_t n = faded; n < heard.size(); ++n) ASSERT_NEAR(heard[n], expected[n], 1e-4f) << n;
}

TEST(SoundFeedTest, MovesToTheScheduleWhenTheStreamSlips) {
  const auto track = Track(5);
  SoundFeed feed;
  feed.play(track, kZero);
  // Held up by 50 ms from the fifth piece on: the sound is where the schedule is.
  const std::vector<float> heard =
      Feed(feed, kZero + 1s, 100, [](int i) { return i < 5 ? 0ms : 50ms; });
  const size_t after = 5 * kPiece + static_cast<size_t>(SoundFeed::kFadeSamples);
  const std::vector<float> expected =
      TrackSamples(*track, kSoundRateHz + 2400 + static_cast<int64_t>(after), 50 * kPiece);
  for (size_t n = 0; n < expected.size(); ++n)
    ASSERT_NEAR(heard[after + n], expected[n], 1e-4f) << n;
  EXPECT_LT(LargestStep(heard), 0.1f);
}

// A pause, a jump and the sound turned on mid-run each change what plays in the middle of a
// ringing chime: no step between two samples is larger than the chimes' own.
TEST(SoundFeedTest, FadesAtEveryChangeAndSilencesAtOnce) {
  const auto track = Track(5);
  SoundFeed feed;
  std::vector<float> heard;
  const auto add = [&](int pieces, SoundFeed::Clock::time_point at) {
    const std::vector<float> more = Feed(feed, at, pieces, [](int) { return 0ms; });
    heard.insert(heard.end(), more.begin(), more.end());
  };
  feed.play(track, kZero);
  add(30, kZero + 253ms);           // from just after a crossing
  feed.play(track, kZero - 480ms);  // a jump back into another chime
  add(30, kZero + 553ms);
  feed.silence();
  add(5, kZero + 853ms);
  const float ownStep = LargestStep(TrackSamples(*track, 0, size_t{2} * kSoundRateHz));
  EXPECT_LT(LargestStep(heard), 1.2f * ownStep);
  const auto tail = heard.end() - 5 * static_cast<std::ptrdiff_t>(kPiece);
  EXPECT_TRUE(std::all_of(tail + SoundFeed::kFadeSamples, heard.end(),
                          [](float sample) { return sample == 0.0f; }));
  EXPECT_GT(*std::max_element(heard.begin(), tail), 0.3f);
}

TEST(SoundFeedTest, ASteadyCycleGoesRoundWithoutASeam) {
  const auto cycle = Track(60, Swing::Steady);
  ASSERT_TRUE(cycle->loops());
  const auto twoCycles = Track(120, Swing::Steady);
  SoundFeed feed;
  feed.play(cycle, kZero);
  // Across the loop's join, as a track of two cycles sounds there.
  const std::vector<float> heard = Feed(feed, kZero + 59900ms, 20, [](int) { return 0ms; });
  const std::vector<float> expected =
      TrackSamples(*twoCycles, 60 * kSoundRateHz - 4800, heard.size());
  float worst = 0;
  for (size_t n = SoundFeed::kFadeSamples; n < heard.size(); ++n) {
    worst = std::max(worst, std::abs(heard[n] - expected[n]));
  }
  EXPECT_LT(worst, 1e-4f);
  EXPECT_GT(*std::max_element(expected.begin(), expected.end()), 0.1f);
}
