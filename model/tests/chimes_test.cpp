// SPDX-License-Identifier: MIT
// The run's chimes: when each bob passes the middle, against the periods the row is built for,
// and the sound they make, sample by sample.
#include "chimes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>

using namespace veltaro::model;

namespace {

// Pendulum i of a row whose longest swings `longest` times a minute passes the middle at odd
// quarter periods: (2k + 1) x 15 / (longest + i) seconds.
double CrossingS(int longest, int i, int k) {
  return (2.0 * k + 1) * 15.0 / (longest + i);
}

struct Stretch {
  int count;
  int longest;
  double fromS;
  double toS;
};

void PrintTo(const Stretch& s, std::ostream* os) {
  *os << s.count << " from " << s.longest << " a minute, " << s.fromS << " s to " << s.toS << " s";
}

// The whole track, made in one piece.
std::vector<float> Whole(const ChimeTrack& track) {
  std::vector<float> samples(static_cast<size_t>(track.samples()));
  track.fill(0, samples);
  return samples;
}

class ChimesBetweenTest : public testing::TestWithParam<Stretch> {};

TEST_P(ChimesBetweenTest, AreTheMiddleCrossingsOfEachPendulumInTimeOrder) {
  const Stretch s = GetParam();
  const std::vector<Chime> chimes =
      ChimesBetween(BuildRow(s.count, s.longest), s.fromS, s.toS, Swing::DyingAway);
  std::vector<std::vector<double>> expected(static_cast<size_t>(s.count));
  size_t total = 0;
  for (int i = 0; i < s.count; ++i) {
    for (int k = 0; CrossingS(s.longest, i, k) < s.toS; ++k) {
      if (CrossingS(s.longest, i, k) >= s.fromS) {
        expected[static_cast<size_t>(i)].push_back(CrossingS(s.longest, i, k));
        ++total;
      }
    }
  }
  ASSERT_EQ(chimes.size(), total);
  std::vector<size_t> next(static_cast<size_t>(s.count), 0);
  for (size_t c = 0; c < chimes.size(); ++c) {
    const Chime& chime = chimes[c];
    if (c > 0) {
      EXPECT_LE(chimes[c - 1].timeS, chime.timeS);
    }
    const auto i = static_cast<size_t>(chime.pendulum);
    ASSERT_LT(next[i], expected[i].size());
    EXPECT_NEAR(chime.timeS, expected[i][next[i]++], 1e-9) << "pendulum " << i;
    EXPECT_NEAR(chime.loudness, 1 - chime.timeS / 240, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChimesBetweenTest,
    testing::Values(Stretch{1, 60, 0, 2},  // one a half second: 0.25, 0.75, 1.25, 1.75
                    Stretch{3, 51, 0, 10}, Stretch{15, 51, 59.5, 60.5}, Stretch{20, 1, 0, 240},
                    // A crossing exactly at the start is in, one exactly at the end out.
                    Stretch{1, 60, 0.75, 1.75}));

TEST(ChimesTest, KeepTheirLoudnessWhenTheSwingIsSteady) {
  for (const Chime& chime : ChimesBetween(BuildRow(2, 30), 100, 110, Swing::Steady)) {
    EXPECT_EQ(chime.loudness, 1);
  }
}

TEST(ChimesTest, RiseAlongAPentatonicScaleAndStayWithinItsRange) {
  // C4, D4, E4, G4, A4, then C5 an octave up; 15 pendulums end on A6, 1760 Hz.
  const double c4 = 261.6255653;
  for (const auto& [pendulum, hz] : std::vector<std::pair<int, double>>{{0, c4},
                                                                        {1, 293.6647679},
                                                                        {2, 329.6275569},
                                                                        {3, 391.9954360},
                                                                        {4, 440},
                                                                        {5, 2 * c4},
                                                                        {14, 1760}}) {
    EXPECT_NEAR(ChimePitchHz(pendulum, 15), hz, 1e-6) << "pendulum " << pendulum;
  }
  // 20 start lower, so that the shortest is A6 too.
  EXPECT_NEAR(ChimePitchHz(19, 20), 1760, 1e-6);
  EXPECT_NEAR(ChimePitchHz(0, 20), c4 / 2, 1e-6);
}

TEST(ChimeTrackTest, EachChimeStartsAtItsCrossingToTheSample) {
  // One pendulum at 60 swings a minute passes the middle at 0.25 s, 0.75 s...: at half speed those
  // are 0.5 s, 1.5 s... of sound, here from model time 0.5, so at 0.5 s and 1.5 s.
  const double modelSPerSoundS = 0.5;
  const std::vector<float> track =
      Whole(ChimeTrack(BuildRow(1, 60), 0.5, modelSPerSoundS, 2 * kSoundRateHz, Swing::DyingAway));
  ASSERT_EQ(track.size(), 2u * kSoundRateHz);
  // The chime struck at model time 0.25 rings on into the start.
  EXPECT_NE(track[0], 0);
  for (const double onsetS : {0.5, 1.5}) {
    const auto onset = static_cast<size_t>(onsetS * kSoundRateHz);
    // Silent from the last chime's end up to the crossing, sounding straight after it.
    for (size_t n = onset - kSoundRateHz / 10; n < onset; ++n) ASSERT_EQ(track[n], 0) << n;
    EXPECT_EQ(track[onset], 0);  // a sine, at its start
    EXPECT_GT(std::abs(track[onset + 1]), 0.01);
  }
}

TEST(ChimeTrackTest, NeverClipsAndFollowsTheSwingAsItDiesAway) {
  const std::vector<TPendulum> row = BuildRow(20, 60);
  const std::vector<float> start = Whole(ChimeTrack(row, 0, 1, 5 * kSoundRateHz, Swing::DyingAway));
  const std::vector<float> late =
      Whole(ChimeTrack(row, 180, 1, 5 * kSoundRateHz, Swing::DyingAway));
  const auto peak = [](const std::vector<float>& track) {
    float p = 0;
    for (const float s : track) p = std::max(p, std::abs(s));
    return p;
  };
  EXPECT_LE(peak(start), kPeakLevel);
  EXPECT_GT(peak(start), kPeakLevel / 2);
  // At 180 s the swing is a quarter of what it was; so is the sound, give or take how the chimes
  // happen to fall together.
  EXPECT_LT(peak(late), peak(start) / 2);
  EXPECT_GT(peak(late), 0);
}

TEST(ChimeTrackTest, EveryStretchOfTheRunIsAsLoudAsInTheWhole) {
  // Regression: each clip was turned down by its own loudest moment, so a moment late in the run
  // was louder in a clip than in the whole run, and clips did not join.
  for (const int count : {1, 3}) {
    for (const double modelSPerSoundS : {1.0, 0.5}) {
      const std::vector<TPendulum> row = BuildRow(count, 51);
      const ChimeTrack whole(row, 0, modelSPerSoundS, 12 * kSoundRateHz, Swing::DyingAway);
      const ChimeTrack clip(row, 5 * modelSPerSoundS, modelSPerSoundS, 3 * kSoundRateHz,
                            Swing::DyingAway);
      std::vector<float> fromWhole(3 * kSoundRateHz);
      whole.fill(5 * kSoundRateHz, fromWhole);
      const std::vector<float> fromClip = Whole(clip);
      // Away from the clip's fades.
      for (size_t n = kSoundRateHz / 100; n < fromClip.size() - kSoundRateHz / 100; ++n) {
        ASSERT_NEAR(fromClip[n], fromWhole[n], 1e-6)
            << count << " pendulums at " << modelSPerSoundS << " model s a second, sample " << n;
      }
    }
  }
}

TEST(ChimeTrackTest, FadesInAndOutWhereItCutsAChime) {
  // Regression: a track that began or ended within a chime started or stopped dead, a click.
  // One pendulum at 60 a minute chimes at 0.25 s and 0.75 s: from 0.3 s to 0.8 s both are cut.
  const std::vector<float> track =
      Whole(ChimeTrack(BuildRow(1, 60), 0.3, 1, kSoundRateHz / 2, Swing::DyingAway));
  EXPECT_LT(std::abs(track.front()), 0.01);
  EXPECT_LT(std::abs(track.back()), 0.01);
  float justIn = 0;
  for (size_t n = kSoundRateHz / 200; n < kSoundRateHz / 100; ++n) {
    justIn = std::max(justIn, std::abs(track[n]));
  }
  EXPECT_GT(justIn, 0.1);
}

TEST(ChimeTrackTest, IsTurnedDownOnlyWhereItWouldClip) {
  // The first minute holds the run's loudest moment. Three pendulums at 51 a minute chime
  // together and are turned down to the peak level exactly; three at 2 a minute never reach it,
  // and keep their own level.
  const auto firstMinutePeak = [](int count, int longest) {
    std::vector<float> samples(static_cast<size_t>(60 * kSoundRateHz));
    ChimeTrack(BuildRow(count, longest), 0, 1, 60 * kSoundRateHz, Swing::DyingAway)
        .fill(0, samples);
    float peak = 0;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
  };
  EXPECT_NEAR(firstMinutePeak(3, 51), kPeakLevel, 1e-6);
  EXPECT_LT(firstMinutePeak(3, 2), 0.9 * kPeakLevel);
  EXPECT_GT(firstMinutePeak(3, 2), 0.5 * kPeakLevel);
}

TEST(ChimeTrackTest, FadesOverItsFirstAndLast5msAlike) {
  // A clip against the same stretch inside a longer track, which has no fade there: each of the
  // first 240 samples (5 ms) is scaled down as the one as far from the end is, rising towards the
  // sample at 5 ms, which is whole, as is every sample between. Three pendulums at 51 a minute
  // chime at 0.28 to 0.29 s and at 0.85 to 0.88 s, so the clip from 0.3 s to 0.87 s is sounding
  // at both ends.
  const std::vector<TPendulum> row = BuildRow(3, 51);
  constexpr int64_t kFrom = kSoundRateHz * 3 / 10;
  constexpr int64_t kLength = kSoundRateHz * 57 / 100;
  constexpr int64_t kFade = kSoundRateHz / 200;
  const std::vector<float> clip = Whole(ChimeTrack(row, 0.3, 1, kLength, Swing::DyingAway));
  std::vector<float> unfaded(static_cast<size_t>(kLength));
  ChimeTrack(row, 0, 1, kSoundRateHz, Swing::DyingAway).fill(kFrom, unfaded);
  for (int64_t n = kFade; n < kLength - kFade; ++n) {
    ASSERT_NEAR(clip[static_cast<size_t>(n)], unfaded[static_cast<size_t>(n)], 1e-6) << n;
  }
  // Where the sound is loud enough at both ends for its ratio to be read to 1e-4.
  const auto scale = [&](int64_t n) -> std::optional<double> {
    const auto i = static_cast<size_t>(n);
    if (std::abs(unfaded[i]) < 0.01) return std::nullopt;
    return static_cast<double>(clip[i]) / unfaded[i];
  };
  int compared = 0;
  double before = 0;
  for (int64_t n = 0; n < kFade; ++n) {
    const std::optional<double> in = scale(n);
    const std::optional<double> out = scale(kLength - 1 - n);
    if (!in || !out) continue;
    EXPECT_NEAR(*in, *out, 1e-3) << n;
    EXPECT_GT(*in, before) << n;
    EXPECT_LT(*in, 1) << n;
    before = *in;
    ++compared;
  }
  EXPECT_GT(compared, kFade / 4);
}

TEST(ChimeTrackTest, MadeInPiecesIsTheSameAsMadeWhole) {
  // Pieces of the sizes an encoder asks for, and odd ones, across chimes that ring from one piece
  // into the next; past the end, silence.
  const ChimeTrack track(BuildRow(7, 45), 12.34, 1, 3 * kSoundRateHz + 17, Swing::DyingAway);
  const std::vector<float> whole = Whole(track);
  for (const size_t pieceSize :
       {size_t{1024}, size_t{960}, size_t{4608}, size_t{1}, size_t{7919}}) {
    std::vector<float> piece(pieceSize);
    for (size_t first = 0; first < whole.size() + pieceSize; first += pieceSize) {
      track.fill(static_cast<int64_t>(first), piece);
      for (size_t n = 0; n < pieceSize; ++n) {
        const float expected = first + n < whole.size() ? whole[first + n] : 0.0f;
        ASSERT_NEAR(piece[n], expected, 1e-6)
            << "piece of " << pieceSize << ", sample " << first + n;
      }
    }
  }
}

}  // namespace

// Regression: a steady cycle rendered to loop cut the chimes struck in its last 0.6 s at the seam
// and faded both ends. Played round, its end and then its start are now the sound of a steady
// stretch across the seam, sample for sample.
TEST(ChimeTrackTest, ASteadyCycleLoopsWithoutASeam) {
  const std::vector<TPendulum> row = BuildRow(15, 51);
  constexpr int64_t kRate = kSoundRateHz;
  const ChimeTrack loop(row, 0, 1, 60 * kRate, Swing::Steady);
  // 0.2 s across the seam at 60 s; its own fades lie outside the tenth of a second compared.
  const ChimeTrack across(row, 59.9, 1, kRate / 5, Swing::Steady);
  std::vector<float> end(kRate / 20), start(kRate / 20), middle(kRate / 10);
  loop.fill(60 * kRate - kRate / 20, end);
  loop.fill(0, start);
  across.fill(kRate / 20, middle);
  double worst = 0;
  for (size_t n = 0; n < end.size(); ++n) {
    worst = std::max(worst, static_cast<double>(std::abs(end[n] - middle[n])));
    worst = std::max(worst, static_cast<double>(std::abs(start[n] - middle[end.size() + n])));
  }
  EXPECT_LT(worst, 1e-4);
  // And the seam holds chimes to hear: the row's last 0.6 s are not silent.
  float loudest = 0;
  for (const float s : middle) loudest = std::max(loudest, std::abs(s));
  EXPECT_GT(loudest, 0.01f);
}
