// SPDX-License-Identifier: MIT
// The options of veltaro-lengths: what they are, and reading them into a build-sheet request.
#pragma once

#include "lengths_request.h"

#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace veltaro::cli {

// Adds every option, --help and --version included.
void AddLengthsOptions(QCommandLineParser& parser);

// The request the parsed options make, or the one line that says what is wrong with them.
struct LengthsReading {
  std::optional<LengthsRequest> request;
  QString error;
};
LengthsReading ReadLengthsOptions(const QCommandLineParser& parser);

}  // namespace veltaro::cli
