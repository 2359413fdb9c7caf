// SPDX-License-Identifier: MIT
// What a build sheet is asked for: the inputs of the sheet, how gravity was found, the unit and
// the format. Read from the command line, printed by the sheet's formatter.
#pragma once

#include "build_sheet.h"
#include "workshop.h"

#include <QString>

#include <optional>
#include <vector>

namespace veltaro::cli {

enum class LengthUnit { Mm, Cm, In };
enum class SheetFormat { Text, Csv, Json, Pdf };
enum class Paper { A4, Letter };

struct LatitudeGravity {
  double latitudeDeg;
  double altitudeM;
};

// A pendulum of the build timed with a stopwatch: `swings` swings in `seconds`.
struct Measured {
  int index;
  int swings;
  double seconds;
};

struct LengthsRequest {
  model::SheetInputs inputs;
  std::vector<model::SheetRow> rows;            // the sheet of the inputs, as checked
  model::Workshop workshop;                     // the beam, the strings and the balls as bought
  std::vector<Measured> measured;               // with --tune: what to change, instead of the sheet
  std::optional<LatitudeGravity> fromLatitude;  // how inputs.gravityMPerS2 was found, if not given
  LengthUnit unit = LengthUnit::Mm;
  SheetFormat format = SheetFormat::Text;
  Paper paper = Paper::A4;    // for the PDF
  double timingErrorS = 0.2;  // how far a stopwatch's timing may be off: a hand on the button
  QString output;             // the file written, or empty for standard output
};

}  // namespace veltaro::cli
