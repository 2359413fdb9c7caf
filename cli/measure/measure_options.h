// SPDX-License-Identifier: MIT
// The options of veltaro-measure: the build's, as the sheet takes them, and the clip's.
#pragma once

#include "measure_request.h"

#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace veltaro::cli {

// Adds every option, --help and --version included, and the clip's argument.
void AddMeasureOptions(QCommandLineParser& parser);

// The request the parsed command line makes, or the one line that says what is wrong with it.
struct MeasureReading {
  std::optional<MeasureRequest> request;
  QString error;
};
MeasureReading ReadMeasureOptions(const QCommandLineParser& parser);

}  // namespace veltaro::cli
