// SPDX-License-Identifier: MIT
// What a measurement of a filmed build is asked for: the clip, the build it was made against, and
// where and how the result is written.
#pragma once

#include "lengths_request.h"

#include <QString>

namespace veltaro::cli {

enum class MeasureFormat { Text, Csv, Json };

struct MeasureRequest {
  LengthsRequest build;  // the sheet's inputs and rows, and the unit lengths are printed in
  QString video;         // the clip, as named on the command line
  MeasureFormat format = MeasureFormat::Text;
  QString output;   // the file written, or empty for standard output
  QString overlay;  // the PNG of what was tracked, or empty for none
};

}  // namespace veltaro::cli
