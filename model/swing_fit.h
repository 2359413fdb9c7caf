// SPDX-License-Identifier: MIT
// The period of a real pendulum from the track of its bob: where the bob was across the picture,
// frame by frame, fitted with a swing that dies away.
// Times are in seconds; positions in whatever unit the track has (pixels of a video, say).
#pragma once

#include <optional>
#include <span>

namespace veltaro::model {

// Where the bob was at time tS, across the swing.
struct TrackPoint {
  double tS;
  double x;
};

struct SwingFit {
  double periodS;
  // One standard deviation of the period, from the scatter of the track about the fitted swing.
  double periodUncertaintyS;
  double centre;          // the rest position, in the track's unit
  double startAmplitude;  // half the swing's width at the first point and at the last
  double endAmplitude;
  double residualRms;  // of the track about the fit, in the track's unit
};

// The swing x = centre + e^(-k t) (a cos(w t) + b sin(w t)) nearest the track in least squares,
// its frequency searched within a tenth of `guessS`'s either side. (A swing whose amplitude changed
// along a line of its own in each phase would take a steady change of phase, a change of period,
// for one of amplitude.) None when the track spans fewer than three periods or holds no swing to
// fit.
std::optional<SwingFit> FitSwing(std::span<const TrackPoint> track, double guessS);

}  // namespace veltaro::model
