// SPDX-License-Identifier: MIT
// The options of veltaro-lengths: what they are, and reading them into a build-sheet request.
#pragma once

#include "build_sheet.h"

#include <QCommandLineParser>
#include <QString>

#include <optional>

enum class LengthUnit { Mm, Cm, In };
enum class SheetFormat { Text, Csv, Json };

struct LatitudeGravity {
  double latitudeDeg;
  double altitudeM;
};

struct LengthsRequest {
  SheetInputs inputs;
  std::optional<LatitudeGravity> fromLatitude;  // how inputs.gravityMPerS2 was found, if not given
  LengthUnit unit = LengthUnit::Mm;
  SheetFormat format = SheetFormat::Text;
};

// Adds every option, --help and --version included.
void AddLengthsOptions(QCommandLineParser& parser);

// The request the parsed options make, or the one line that says what is wrong with them.
struct LengthsReading {
  std::optional<LengthsRequest> request;
  QString error;
};
LengthsReading ReadLengthsOptions(const QCommandLineParser& parser);
