// SPDX-License-Identifier: MIT
// A filmed build's measurement as printed: an aligned table, CSV or JSON, lengths in the chosen
// unit.
#pragma once

#include "measure_request.h"
#include "row_measure.h"

#include <QString>

namespace veltaro::cli {

// What the clip was: the frames measured, their span, and where the longest pendulum is in the
// picture ("the bottom", "the left"...).
struct ClipFacts {
  int frames = 0;
  double durationS = 0;
  QString longestAt;
};

// The whole output, ending in a line break.
QString FormatMeasure(const MeasureRequest& request, const model::RowMeasure& row,
                      const ClipFacts& clip);

// The verdict on a pendulum: "leave", "lower" (the bob) or "raise".
QString Verdict(const model::MeasuredTuning& tuning);

}  // namespace veltaro::cli
