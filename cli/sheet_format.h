// SPDX-License-Identifier: MIT
// The build sheet as printed: an aligned table, CSV or JSON, lengths in the chosen unit.
#pragma once

#include "lengths_request.h"

#include <QString>

#include <vector>

namespace veltaro::cli {

// The whole output, ending in a line break.
QString FormatSheet(const LengthsRequest& request, const std::vector<model::SheetRow>& rows);

// With timings of the build: for each pendulum timed, the change to make and its drift.
QString FormatTuning(const LengthsRequest& request);

}  // namespace veltaro::cli
