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
// The picture's scale, from the lanes' spacing, as a share: one standard deviation. A lane
// found a pixel off in a row of 15 across 640 pixels, or the phone a little aslant.
constexpr double kScaleShare = 0.015;
// A change is sure enough when its deviation is at most this share of its tolerance.
constexpr double kSureShare = 1.0 / 3;
// The clip asked for when one is too short: this much longer than the deviations say, in whole
// steps.
constexpr double kNeedMargin = 1.25;
constexpr double kNeedStepS = 5;
// A swing's period is measured, and a clip's need judged, from this many periods at least.
constexpr double kMinPeriods = 3;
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
  const double upper = middle + margin;
  for (size_t i = 1; i < points.size(); ++i) {
    const TrackPoint& p = points[i];
    if (below && p.x > upper) {
      // Where the line between this point and the one before crosses the margin.
      const TrackPoint& q = points[i - 1];
      const double share = q.x < upper ? (upper - q.x) / (p.x - q.x) : 0;
      crossingsS.push_back(q.tS + share * (p.tS - q.tS));
      below = false;
    } else if (!below && p.x < middle - margin) {
      below = true;
    }
  }
  if (crossingsS.size() < 2) return 0;
  std::vector<double> periods;
  periods.reserve(crossingsS.size());
  for (size_t i = 1; i < crossingsS.size(); ++i)
    periods.push_back(crossingsS[i] - crossingsS[i - 1]);
  return Quantile(periods, 0.5);
}

// The time the bob of a track was not seen: each frame of the clip it is missing from, for as long
// as that frame lasts (to the next; the last as long as the one before it). A track's points are
// some of the frames, in order.
double HiddenS(const std::vector<TrackPoint>& points, std::span<const double> frameTimesS) {
  double hidden = 0;
  size_t next = 0;
  for (size_t f = 0; f < frameTimesS.size(); ++f) {
    if (next < points.size() && points[next].tS == frameTimesS[f]) {
      ++next;
      continue;
    }
    const size_t to = f + 1 < frameTimesS.size() ? f + 1 : f;
    const size_t from = to == f ? f - std::min<size_t>(f, 1) : f;
    hidden += frameTimesS[to] - frameTimesS[from];
  }
  return hidden;
}

// The swing's angle either side that the period measured is that of. The angle's square is read
// swing by swing, a_j^2 = 2 E[angle^2] over each period (the angle at each point from its distance
// to the rest place, `mmPerPx` and the length). A fit of one period to a swing whose period drifts
// with its width measures the drift's mean under the kernel of a weighed line through the phase:
// at swing j, the sum over the swings from j on of w_i (t_i - t), each weighed by its width
// squared and its points, t their weighed mean time. So the angle is that kernel's mean of a_j^2.
double EffectiveAmplitudeDeg(const std::vector<TrackPoint>& points, double centre, double mmPerPx,
                             double lengthMm, double periodS) {
  struct Swing {
    double tS = 0;
    double squares = 0;
    int points = 0;
  };
  std::vector<Swing> swings;
  for (const TrackPoint& p : points) {
    const auto j = static_cast<size_t>(std::max(0.0, p.tS / periodS));
    if (j >= swings.size()) swings.resize(j + 1);
    const double angle = std::asin(std::clamp((p.x - centre) * mmPerPx / lengthMm, -1.0, 1.0));
    swings[j].tS += p.tS;
    swings[j].squares += angle * angle;
    ++swings[j].points;
  }
  double weights = 0;
  double weighedTime = 0;
  std::vector<double> a2(swings.size(), 0);
  std::vector<double> w(swings.size(), 0);
  for (size_t j = 0; j < swings.size(); ++j) {
    if (swings[j].points == 0) continue;
    swings[j].tS /= swings[j].points;
    a2[j] = 2 * swings[j].squares / swings[j].points;
    w[j] = a2[j] * swings[j].points;
    weights += w[j];
    weighedTime += w[j] * swings[j].tS;
  }
  if (!(weights > 0)) return 0;
  const double meanS = weighedTime / weights;
  double tail = 0;
  double kernel = 0;
  double sum = 0;
  for (size_t j = swings.size(); j-- > 0;) {
    if (swings[j].points == 0) continue;
    tail += w[j] * (swings[j].tS - meanS);
    kernel += std::max(0.0, tail);
    sum += std::max(0.0, tail) * a2[j];
  }
  return kernel > 0 ? std::sqrt(sum / kernel) * kDegreesPerRadian : 0;
}

// The lanes' spacing in pixels at each lane: the slope of a parabola through their places, which
// follows a picture taken at a slant and smooths a lane found a little off.
std::vector<double> LaneSpacingsPx(std::span<const LaneTrack> lanes) {
  const size_t n = lanes.size();
  std::vector<double> spacings(n, 0);
  if (n < 2) return spacings;
  if (n == 2) {
    spacings.assign(2, std::abs(lanes[1].laneAt - lanes[0].laneAt));
    return spacings;
  }
  // Least squares for at = c0 + c1 k + c2 k^2, by the normal equations (k centred for their
  // conditioning).
  const double mid = static_cast<double>(n - 1) / 2;
  double s[5] = {0, 0, 0, 0, 0};
  double t[3] = {0, 0, 0};
  for (size_t i = 0; i < n; ++i) {
    const double k = static_cast<double>(i) - mid;
    double power = 1;
    for (int p = 0; p < 5; ++p, power *= k) {
      s[p] += power;
      if (p < 3) t[p] += power * lanes[i].laneAt;
    }
  }
  // Centred, the odd sums vanish: c1 alone, and c0, c2 from two equations.
  const double c1 = t[1] / s[2];
  const double c2 = (s[0] * t[2] - s[2] * t[0]) / (s[0] * s[4] - s[2] * s[2]);
  for (size_t i = 0; i < n; ++i) {
    spacings[i] = std::abs(c1 + 2 * c2 * (static_cast<double>(i) - mid));
  }
  return spacings;
}

}  // namespace

double ClipLengthS(std::span<const double> frameTimesS) {
  const size_t frames = frameTimesS.size();
  if (frames < 2) return 0;
  return (frameTimesS.back() - frameTimesS.front()) * static_cast<double>(frames) /
         static_cast<double>(frames - 1);
}

RowMeasure MeasureRow(const SheetInputs& inputs, std::span<const LaneTrack> lanes,
                      std::span<const double> frameTimesS, double roundToMm) {
  RowMeasure row;
  const double clipS = ClipLengthS(frameTimesS);
  const auto count = static_cast<size_t>(inputs.count);
  if (lanes.size() != count) {
    row.error = "found " + std::to_string(lanes.size()) + " bobs, not " + std::to_string(count);
    return row;
  }
  const std::vector<SheetRow> sheet = BuildSheet(inputs);
  // The longest at the end of the row where the lanes' rough periods fit the sheet best.
  std::vector<double> rough;
  rough.reserve(lanes.size());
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
  const std::vector<double> spacingsPx = LaneSpacingsPx(lanes);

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
    measure.hiddenS = HiddenS(lane.points, frameTimesS);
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
    if (spacingsPx[k] > 0) measure.mmPerPx = SpacingMm(inputs) / spacingsPx[k];
    // The period brought to the sheet's release must be one the model reaches.
    if (!(fit->periodS > ModelPeriodS(MinimumLengthMm(inputs), inputs))) {
      row.error = which + " swings faster than the bob allows";
      return row;
    }
    // The swing's angle from its width and the pendulum's length: the sheet's first, then the
    // length as measured, which the angle's correction hardly moves again.
    double lengthMm = design.lengthMm;
    const auto tune = [&](double amplitudeDeg) {
      return TuneMeasured(inputs, design.index, fit->periodS, fit->periodUncertaintyS, amplitudeDeg,
                          roundToMm);
    };
    double effectiveDeg = 0;
    for (int round = 0; round < 2; ++round) {
      const auto degrees = [&](double amplitudePx) {
        const double share = std::clamp(amplitudePx * measure.mmPerPx / lengthMm, 0.0, 1.0);
        return std::asin(share) * kDegreesPerRadian;
      };
      measure.startAmplitudeDeg = degrees(fit->startAmplitude);
      measure.endAmplitudeDeg = degrees(fit->endAmplitude);
      effectiveDeg =
          EffectiveAmplitudeDeg(lane.points, fit->centre, measure.mmPerPx, lengthMm, fit->periodS);
      measure.tuning = tune(effectiveDeg);
      lengthMm = design.lengthMm - measure.tuning.tuning.lengthChangeMm;
    }
    // The angle is only as sure as the picture's scale: its deviation adds to the period's.
    const MeasuredTuning wider = tune(effectiveDeg * (1 + kScaleShare));
    const MeasuredTuning narrower = tune(effectiveDeg * (1 - kScaleShare));
    const auto widen = [&](double& deviation, double a, double b) {
      deviation = std::hypot(deviation, (a - b) / 2);
    };
    MeasuredTuning& t = measure.tuning;
    widen(t.lengthChangeUncertaintyMm, wider.tuning.lengthChangeMm, narrower.tuning.lengthChangeMm);
    widen(t.stringChangeUncertaintyMm, wider.tuning.stringChangeMm, narrower.tuning.stringChangeMm);
    widen(t.driftUncertaintyDeg, wider.tuning.driftNowDeg, narrower.tuning.driftNowDeg);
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
