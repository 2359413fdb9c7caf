// SPDX-License-Identifier: MIT
// The build sheet for a real pendulum wave: how long to make each pendulum, and how exactly,
// for the local gravity, the release angle, the size of the bobs and a V of two strings.
// Lengths are in millimetres, times in seconds, angles in degrees.
#pragma once

#include "physical_constants.h"

#include <optional>
#include <vector>

namespace veltaro::model {

struct SheetInputs {
  int count = 15;      // pendulums
  int longest = 51;    // swings of the longest in one cycle
  double cycleS = 60;  // the row lines up again after this long
  double gravityMPerS2 = kGravityMPerS2;
  double releaseDeg = 0;     // angle the bobs are let go from; 0 for small swings
  double bobDiameterMm = 0;  // a solid sphere; 0 for a point
  double vSpreadMm = 0;      // between the two strings of a V along the beam; 0 for one string
  double driftDeg = 10;      // phase error allowed over one cycle
  double eyeMm = 0;          // from the top of the ball to where the strings are tied
  // The ball fixed to stiff strings, swinging as one body; otherwise it hinges at its tie point.
  bool rigid = false;
  double spacingMm = 0;  // between neighbouring pivots along the beam; 0 for the default
};

struct SheetRow {
  int index;   // 1 the longest
  int swings;  // in one cycle
  double periodS;
  double tenSwingsS;         // what a stopwatch shows for ten swings, there and back
  double lengthMm;           // vertically from the pivot line to the bob's centre
  double stringMm;           // each string of the V, from the beam to the tie point
  double toleranceMm;        // +/- this in length moves the pendulum by driftDeg over one cycle
  double stringToleranceMm;  // the same as a change of each string
  double placeMm;            // the pivot's place along the beam from pendulum 1's
};

// The spacing of the pivots: as given, or the bob's diameter and 10 mm (25 mm for a point).
double SpacingMm(const SheetInputs& inputs);

// The period of a swing from inputs.releaseDeg for a bob whose centre hangs lengthMm below the
// pivot line, in the model the inputs ask for: a point, a ball fixed to stiff strings, or a ball
// hinged at its tie point, whose period is that of the slow normal mode of string and ball.
double ModelPeriodS(double lengthMm, const SheetInputs& inputs);

// A pendulum of the build as measured, and what to do to it.
struct Tuning {
  int index;
  int swings;        // in one cycle
  double measuredS;  // period
  double targetS;
  double lengthChangeMm;  // to make, in the length: + lowers the bob, - raises it
  double stringChangeMm;  // the same, as a change of each string
  double driftNowDeg;     // over one cycle: + ahead of the row (too fast), - behind
  double driftAfterDeg;   // once the change, rounded to roundToMm, is made
};

// A pendulum of the build whose period was measured, as from a video, at a swing of
// `amplitudeDeg` either side (dying away through the clip: its root mean square): the period
// brought to the sheet's release by the large-swing law, what to change, and how sure that is.
struct MeasuredTuning {
  Tuning tuning;
  double releasePeriodS;             // the period measured, at the sheet's release
  double lengthChangeUncertaintyMm;  // one standard deviation of tuning.lengthChangeMm
  double stringChangeUncertaintyMm;  // of tuning.stringChangeMm
  double driftUncertaintyDeg;        // of tuning.driftNowDeg
  bool leave;  // the change is within the sheet's tolerance: tuning.driftAfterDeg is the drift now
};

// Pendulum `index` (1 the longest) measured at `periodS` +/- `uncertaintyS`. Expects a period the
// model can reach.
MeasuredTuning TuneMeasured(const SheetInputs& inputs, int index, double periodS,
                            double uncertaintyS, double amplitudeDeg, double roundToMm);

// The swings of pendulum `index` to time with a stopwatch whose every timing is off by
// `timingErrorS` (one standard deviation) for the change it gives to be unsure by at most the
// tolerance, in whole tens.
int SwingsToTime(const SheetInputs& inputs, int index, double timingErrorS);

// The shortest length the bob allows: its tie point on the pivot line.
double MinimumLengthMm(const SheetInputs& inputs);

// Pendulum `index` (1 the longest) measured at `periodS`: the length the model gives for that
// period, against the sheet's. Expects a period the model can reach.
Tuning Tune(const SheetInputs& inputs, int index, double periodS, double roundToMm);

// WGS-84 normal gravity at a geodetic latitude (Somigliana's formula), less the free-air
// gradient for the altitude above sea level.
double NormalGravity(double latitudeDeg, double altitudeM);

// The arithmetic-geometric mean of a and b (both positive).
double ArithmeticGeometricMean(double a, double b);

// Index (1 the longest) of the first pendulum too short for the bob: the tie point, the bob's
// radius and the eye above its centre, must hang below the pivot line. None when the bob fits
// every pendulum.
std::optional<int> FirstTooShortForBob(const SheetInputs& inputs);

// The diameter below which a bob fits every pendulum (without an eye, 10/7 of the shortest's
// point length).
double BobDiameterLimitMm(const SheetInputs& inputs);

// One row per pendulum, the longest first: pendulum i (from 0) makes longest + i swings a cycle.
// Expects inputs in their ranges and a bob that fits every pendulum.
std::vector<SheetRow> BuildSheet(const SheetInputs& inputs);

}  // namespace veltaro::model
