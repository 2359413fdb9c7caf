// SPDX-License-Identifier: MIT
// The build sheet as printed: an aligned table, CSV or JSON, lengths in the chosen unit.
#pragma once

#include "lengths_request.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace veltaro::cli {

// An input as the user would write it back: no trailing zeros.
QString Plain(double value);

// The sheet for reading, as its parts: a line of the inputs, the table's cells (its header row
// first), and lines that say what the columns are measured between and how long the beam is.
struct ReadableSheet {
  QString inputs;
  std::vector<QStringList> cells;
  QStringList notes;
};
ReadableSheet Readable(const LengthsRequest& request, const std::vector<model::SheetRow>& rows);

// The whole output in text, CSV or JSON, ending in a line break.
QString FormatSheet(const LengthsRequest& request, const std::vector<model::SheetRow>& rows);

// With timings of the build: for each pendulum timed, the change to make and its drift.
QString FormatTuning(const LengthsRequest& request);

}  // namespace veltaro::cli
