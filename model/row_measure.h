// SPDX-License-Identifier: MIT
// Measuring a real row from the tracks of its bobs, filmed from below or from above: which lane
// is which pendulum, each one's period and swing, and what to change to bring it to the sheet.
// Positions are in pixels of the picture, times in seconds, lengths in millimetres.
#pragma once

#include "build_sheet.h"
#include "swing_fit.h"

#include <span>
#include <string>
#include <vector>

namespace veltaro::model {

// One bob's lane across the row, and where the bob was along its swing whenever it was seen.
struct LaneTrack {
  double laneAt = 0;  // the lane's place along the row axis, in pixels
  std::vector<TrackPoint> points;
};

struct PendulumMeasure {
  int index = 0;  // 1 the longest
  size_t lane = 0;
  SwingFit fit{};
  double mmPerPx = 0;            // the picture's scale at the bob, from the spacing of the lanes
  double startAmplitudeDeg = 0;  // either side of the swing, at the clip's start and its end
  double endAmplitudeDeg = 0;
  double hiddenS = 0;  // how long the bob was not seen
  MeasuredTuning tuning{};
};

struct RowMeasure {
  std::vector<PendulumMeasure> pendulums;  // by index, the longest first
  bool longestAtFirstLane = true;          // lanes[0] is pendulum 1, else lanes.back() is
  // Why the row could not be measured, if it could not, in one line; and when that is because the
  // clip is too short for the tolerance, how long a clip would do (the pendulums are then kept).
  std::string error;
  double neededS = 0;
};

// How long a clip whose frames came at `frameTimesS` lasts: its frames' span and one frame's more.
double ClipLengthS(std::span<const double> frameTimesS);

// The row of `inputs` from the tracks of its bobs, one lane for each pendulum in their order along
// the row, in a clip whose frames came at `frameTimesS`: the longest at whichever end of the row
// the periods say.
// The scale comes from the pivots' spacing (SpacingMm) over the lanes' spacing at each bob, and
// with it each swing's angle; changes are rounded to `roundToMm` as they would be made, and their
// deviations hold the period's and the scale's. The clip is too short when a change would be
// unsure by more than a third of its tolerance.
RowMeasure MeasureRow(const SheetInputs& inputs, std::span<const LaneTrack> lanes,
                      std::span<const double> frameTimesS, double roundToMm);

}  // namespace veltaro::model
