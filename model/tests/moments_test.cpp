// SPDX-License-Identifier: MIT
// The moments of interest, against a count of the row's groups made pendulum by pendulum.
#include "moments.h"
#include "frame_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace veltaro::model;

namespace {

// How many groups the row stands in at frame k of the full-speed grid: pendulum i has made
// (longest + i) k / 3000 swings, and pendulums whose fractions agree stand together.
int GroupsAtFrame(int64_t k, int count, int longest) {
  constexpr int64_t kFramesPerCycle = 3000;  // 60 s at 0.02 s
  std::set<int64_t> phases;
  for (int i = 0; i < count; ++i) phases.insert((longest + i) * k % kFramesPerCycle);
  return static_cast<int>(phases.size());
}

struct Row {
  int count;
  int longest;
};

class MomentsTest : public testing::TestWithParam<Row> {};

// Over the whole run, the frames where the row stands in four groups or fewer are exactly the
// moments of interest, each with its number of groups.
TEST_P(MomentsTest, AreTheFramesWhereTheRowFormsFewGroups) {
  const Row row = GetParam();
  const double lastS = FrameTimeS(FramesInRun(kTimeStepS) - 1, kTimeStepS);
  std::vector<Moment> found;
  for (int64_t k = 0; k < FramesInRun(kTimeStepS); ++k) {
    const int groups = GroupsAtFrame(k, row.count, row.longest);
    if (groups <= kMaxMomentGroups) found.push_back({FrameTimeS(k, kTimeStepS), groups});
  }
  const std::vector<Moment> moments = MomentsOfInterest(lastS);
  ASSERT_EQ(moments.size(), found.size());
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_NEAR(moments[i].timeS, found[i].timeS, 1e-9) << i;
    EXPECT_EQ(moments[i].groups, found[i].groups) << moments[i].timeS;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, MomentsTest, testing::Values(Row{15, 51}, Row{7, 10}, Row{20, 1}));

TEST(Moments, StepFromOneToTheNextWithinTheRun) {
  const double lastS = 239.98;
  EXPECT_EQ(NextMoment(0, lastS)->timeS, 15);
  EXPECT_EQ(NextMoment(0, lastS)->groups, 4);
  EXPECT_EQ(NextMoment(29.98, lastS)->timeS, 30);
  EXPECT_EQ(PreviousMoment(30, lastS)->timeS, 20);
  EXPECT_EQ(PreviousMoment(30, lastS)->groups, 3);
  EXPECT_EQ(NextMoment(225, lastS), std::nullopt);
  EXPECT_EQ(PreviousMoment(0, lastS), std::nullopt);
  EXPECT_EQ(NextMoment(59.99, lastS)->groups, 1);
}

TEST(Moments, HaveNames) {
  EXPECT_EQ(MomentName(1), "in line");
  EXPECT_EQ(MomentName(2), "two rows");
  EXPECT_EQ(MomentName(3), "three groups");
  EXPECT_EQ(MomentName(4), "four groups");
}

}  // namespace

// What the eye sees: the angles the row stands at, worked out from each pendulum's phase, give
// one cluster fewer than the groups at three and four groups (two groups share an angle, swinging
// opposite ways), which the cue says; at one and two, as many as the groups, and no cue.
TEST(Moments, TheCueSaysWhereTheGroupsLookFewer) {
  for (const int groups : {1, 2, 3, 4}) {
    std::set<long> angles;
    for (int p = 0; p < groups; ++p) {
      const double angle = std::cos(2 * std::acos(-1.0) * p / groups);
      angles.insert(std::lround(angle * 1e6));
    }
    const bool fewer = static_cast<int>(angles.size()) < groups;
    EXPECT_EQ(fewer, groups >= 3) << groups;
    EXPECT_EQ(!MomentCue(groups).empty(), fewer) << groups;
  }
}
