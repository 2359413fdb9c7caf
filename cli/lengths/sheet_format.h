// SPDX-License-Identifier: MIT
// The build sheet as printed: an aligned table, CSV or JSON, lengths in the chosen unit.
#pragma once

#include "lengths_request.h"
#include "numbers.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace veltaro::cli {

// The unit lengths are printed in: its name, millimetres in one, the decimals that show 0.01 mm
// or better, and whether a person reads it in fractions (inches, to 1/32).
struct ShownUnit {
  QString name;
  double mmPer;
  int decimals;
  bool fractions = false;
};
ShownUnit UnitOf(LengthUnit unit);

// A length for a person to read, without its unit: "343.19" mm, or "13 1/2" in to the nearest
// 1/32 (a fraction in lowest terms).
QString Length(double mm, const ShownUnit& unit);
// Where it shows a step on the tape: the unit's last decimal, or 1/32 in.
double StepMm(const ShownUnit& unit);

// Cells in columns two blanks apart, each as wide as its widest cell: to the right, or to the left
// where `left` says so. One line a row, without trailing blanks.
QString AlignedTable(const std::vector<QStringList>& cells,
                     const std::function<bool(qsizetype)>& left = {});

// The model the inputs ask for, as JSON names it: "point bob", "rigid ball" or "ball hinged at
// its tie point"; and as a person reads it, in the language in use.
const char* ModelKey(const model::SheetInputs& in);
QString ModelName(const model::SheetInputs& in);

// The inputs in one line for reading, and as JSON with lengths in `unit`.
QString InputsLine(const LengthsRequest& request);
QJsonObject InputsJson(const LengthsRequest& request, const ShownUnit& unit);

// The swings to time with a stopwatch for the tolerance, at the request's timing error:
// "320 swings of pendulum 1 to 510 of pendulum 15".
QString SwingsToTimeText(const LengthsRequest& request);

// The options of the sheet that its lengths depend on, as typed: "--bob-diameter 50 --eye 5".
QString SheetOptionsText(const LengthsRequest& request);

// The sheet for reading, as its parts: a line of the inputs, the table's cells (its header row
// first), a line that says what the columns are measured between, one on the beam and frame, the
// warnings (strings that cross, what the strings do that the lengths leave out), what to buy,
// and how many swings to time to tune it with a stopwatch.
struct ReadableSheet {
  QString inputs;
  std::vector<QStringList> cells;
  QString columns;
  QString beam;
  QStringList warnings;
  QString shopping;
  QString timing;
  QStringList lines() const;  // the parts under the table, in the order printed
};
ReadableSheet Readable(const LengthsRequest& request, const std::vector<model::SheetRow>& rows);

// The whole output in text, CSV or JSON, ending in a line break.
QString FormatSheet(const LengthsRequest& request, const std::vector<model::SheetRow>& rows);

// With timings of the build: for each pendulum timed, the change to make and its drift.
QString FormatTuning(const LengthsRequest& request);

}  // namespace veltaro::cli
