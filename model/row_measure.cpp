// SPDX-License-Identifier: MIT
// Measuring a real row from the tracks of its bobs.
#include "row_measure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

namespace veltaro::model {

namespace {

// A lane whose swing is this far from its pendulum's period belongs to another row: the fit
// searches a tenth either side.
constexpr double kFarFromPeriod = 0.08;
// A change is sure enough when its deviation is at most this share of its tolerance.
constexpr double kSureShare = 1.0 / 3;
// The clip asked for when one is too short: this much longer than the deviations say, in whole
// steps.
constexpr double kNeedMargin = 1.25;
constexpr double kNeedStepS = 5;
// A swing's period is measured, and a clip's need judged, from this many periods at least.
constexpr double kMinPeriods = 3;
// A gap between points this many frame intervals long is a time the bob was hidden.
constexpr double kGapFrames = 1.5;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

double Quantile(std::vector<double> values, double share) {
  const auto at = static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + at, values.end());
  return values[static_cast<size_t>(at)];
}

// The period read off the times the bob crosses the middle of its swing going one way, with a
// margin of a third of the swing so that the scatter makes no crossings of its own: the median
// time between two crossings in a row, so that a bob hidden for a while counts no long swing;
// 0 for fewer than two crossings. Good to a few parts in a hundred, enough to tell lanes apart.
double RoughPeriodS(const std::vector<TrackPoint>& points) {
  if (points.size() < 2) return 0;
  std::vector<double> xs;
  xs.reserve(points.size());
  for (const TrackPoint& p : points) xs.push_back(p.x);
  const double low = Quantile(xs, 0.1);
  const double high = Quantile(xs, 0.9);
  const double middle = (low + high) / 2;
  const double margin = (high - low) / 6;
  bool below = points.front().x < middle;
  std::vector<double> crossingsS;
  for (const TrackPoint& p : points) {
    if (below && p.x > middle + margin) {
      below = false;
      crossingsS.push_back(p.tS);
    } else if (!below && p.x < middle - margin) {
      below = true;
    }
  }
  if (crossingsS.size() < 2) return 0;
  std::vector<double> periods;
  for (size_t i = 1; i < crossingsS.size(); ++i)
    periods.push_back(crossingsS[i] - crossingsS[i - 1]);
  return Quantile(periods, 0.5);
}

// The time the bob of a track was not seen in a clip of clipS: before its first point, after its
// last, and in each gap longer than its points' usual interval.
double HiddenS(const std::vector<TrackPoint>& points, double clipS) {
  if (points.empty()) return clipS;
  std::vector<double> gaps;
  for (size_t i = 1; i < points.size(); ++i) gaps.push_back(points[i].tS - points[i - 1].tS);
  const double usual = gaps.empty() ? 0 : Quantile(gaps, 0.5);
  double hidden = std::max(0.0, points.front().tS) + std::max(0.0, clipS - points.back().tS);
  for (const double gap : gaps) {
    if (gap > kGapFrames * usual) hidden += gap - usual;
  }
  return hidden;
}

// The root mean square of a swing dying away exponentially from a to b over the clip, as the
// fit has it.
double RmsOfDecay(double a, double b) {
  if (!(a > 0) || !(b > 0) || std::abs(a - b) < 1e-9 * a) return std::max(a, b);
  return std::sqrt((a * a - b * b) / (2 * std::log(a / b)));
}

}  // namespace

RowMeasure MeasureRow(const SheetInputs& inputs, std::span<const LaneTrack> lanes, double clipS,
                      double roundToMm) {
  RowMeasure row;
  const auto count = static_cast<size_t>(inputs.count);
  if (lanes.size() != count) {
    row.error = "found " + std::to_string(lanes.size()) + " bobs, not " + std::to_string(count);
    return row;
  }
  const std::vector<SheetRow> sheet = BuildSheet(inputs);
  // The longest at the end of the row where the lanes' rough periods fit the sheet best.
  std::vector<double> rough;
  for (const LaneTrack& lane : lanes) rough.push_back(RoughPeriodS(lane.points));
  const auto misfit = [&](bool longestFirst) {
    double sum = 0;
    for (size_t k = 0; k < count; ++k) {
      const size_t index = longestFirst ? k : count - 1 - k;
      if (rough[k] > 0) sum += std::abs(std::log(rough[k] / sheet[index].periodS));
    }
    return sum;
  };
  row.longestAtFirstLane = misfit(true) <= misfit(false);

  double neededS = 0;
  const SheetRow& longest = sheet.front();
  char text[160];
  if (clipS < kMinPeriods * longest.periodS) {
    std::snprintf(text, sizeof text,
                  "the clip is %.1f s long, too short to time a swing: film the row for a minute",
                  clipS);
    row.error = text;
    return row;
  }
  for (size_t i = 0; i < count; ++i) {
    const size_t k = row.longestAtFirstLane ? i : count - 1 - i;
    const LaneTrack& lane = lanes[k];
    const SheetRow& design = sheet[i];
    PendulumMeasure measure;
    measure.index = design.index;
    measure.lane = k;
    measure.hiddenS = HiddenS(lane.points, clipS);
    const std::string which = "pendulum " + std::to_string(design.index);
    if (rough[k] > 0 && std::abs(rough[k] / design.periodS - 1) > kFarFromPeriod) {
      std::snprintf(text, sizeof text,
                    " swings in %.3f s, far from its %.3f s: check --count, --longest and --cycle",
                    rough[k], design.periodS);
      row.error = which + text;
      return row;
    }
    const std::optional<SwingFit> fit = FitSwing(lane.points, design.periodS);
    if (!fit) {
      row.error = which + " was not seen to swing";
      return row;
    }
    measure.fit = *fit;
    if (count > 1) {
      const size_t before = k == 0 ? 0 : k - 1;
      const size_t after = k + 1 == count ? k : k + 1;
      const double gapPx = std::abs(lanes[after].laneAt - lanes[before].laneAt) /
                           static_cast<double>(after - before);
      if (gapPx > 0) measure.mmPerPx = SpacingMm(inputs) / gapPx;
    }
    // The period brought to the sheet's release must be one the model reaches.
    if (!(fit->periodS > ModelPeriodS(MinimumLengthMm(inputs), inputs))) {
      row.error = which + " swings faster than the bob allows";
      return row;
    }
    // The swing's angle from its width and the pendulum's length: the sheet's first, then the
    // length as measured, which the angle's correction hardly moves again.
    double lengthMm = design.lengthMm;
    for (int round = 0; round < 2; ++round) {
      const auto degrees = [&](double amplitudePx) {
        const double share = std::clamp(amplitudePx * measure.mmPerPx / lengthMm, 0.0, 1.0);
        return std::asin(share) * kDegreesPerRadian;
      };
      measure.startAmplitudeDeg = degrees(fit->startAmplitude);
      measure.endAmplitudeDeg = degrees(fit->endAmplitude);
      measure.tuning =
          TuneMeasured(inputs, design.index, fit->periodS, fit->periodUncertaintyS,
                       RmsOfDecay(measure.startAmplitudeDeg, measure.endAmplitudeDeg), roundToMm);
      lengthMm = design.lengthMm - measure.tuning.tuning.lengthChangeMm;
    }
    // A deviation falls as the clip's length to the power 3/2.
    const double sureMm = kSureShare * design.toleranceMm;
    const double deviationMm = measure.tuning.lengthChangeUncertaintyMm;
    if (deviationMm > sureMm) {
      neededS = std::max(neededS, clipS * std::pow(deviationMm / sureMm, 2.0 / 3));
    }
    row.pendulums.push_back(measure);
  }
  if (neededS > 0) {
    // With a margin for the deviation's own scatter, to the next five seconds.
    row.neededS = std::ceil(kNeedMargin * neededS / kNeedStepS) * kNeedStepS;
    std::snprintf(text, sizeof text,
                  "the clip is %.1f s long, too short to measure to the tolerance: film the row "
                  "for at least %.0f s",
                  clipS, row.neededS);
    row.error = text;
  }
  return row;
}

}  // namespace veltaro::model
