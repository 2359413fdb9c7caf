// SPDX-License-Identifier: MIT
// What a build sheet is asked for: the inputs of the sheet, how gravity was found, the unit and
// the format. Read from the command line, printed by the sheet's formatter.
#pragma once

#include "build_sheet.h"

#include <optional>

namespace veltaro::cli {

enum class LengthUnit { Mm, Cm, In };
enum class SheetFormat { Text, Csv, Json };

struct LatitudeGravity {
  double latitudeDeg;
  double altitudeM;
};

struct LengthsRequest {
  model::SheetInputs inputs;
  std::optional<LatitudeGravity> fromLatitude;  // how inputs.gravityMPerS2 was found, if not given
  LengthUnit unit = LengthUnit::Mm;
  SheetFormat format = SheetFormat::Text;
};

}  // namespace veltaro::cli
