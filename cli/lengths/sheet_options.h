// SPDX-License-Identifier: MIT
// The options that say what a build is, shared by the programs that make its sheet and measure
// it: the same names, meanings, ranges and messages in each.
#pragma once

#include "command_line.h"
#include "lengths_request.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <utility>

namespace veltaro::cli {

// Adds the build's options: the row, gravity, the release, the bob and its strings, the spacing,
// the drift allowed and the unit of lengths read and printed.
void AddSheetOptions(QCommandLineParser& parser);

// Reads options' values, if given, and keeps the first error met.
class OptionReader {
 public:
  explicit OptionReader(const QCommandLineParser& parser) : parser_(parser) {}

  const QString& error() const { return error_; }
  bool isSet(const char* name) const { return parser_.isSet(QString::fromLatin1(name)); }
  QString value(const char* name) const { return parser_.value(QString::fromLatin1(name)); }

  void whole(const char* name, int min, int max, int& out);
  // A length in `unit`, read as decimal() reads a number, into millimetres; its range in
  // millimetres, said in the unit (a maximum of HUGE_VAL for none).
  void length(const char* name, LengthUnit unit, double minMm, bool minIncluded, double maxMm,
              bool maxIncluded, double& outMm);
  // A decimal number in a range, written with digits and at most one point: no exponent, no
  // nan or inf, no blanks. `accepts` says what is accepted, for the message.
  void decimal(const char* name, double min, bool minIncluded, double max, bool maxIncluded,
               const QString& accepts, double& out);
  template <typename Choice>
  void choice(const char* name, const QList<std::pair<QString, Choice>>& choices, Choice& out) {
    if (const QString why = ReadChoiceOption(parser_, name, choices, out); !why.isEmpty()) {
      fail(why);
    }
  }
  void fail(const QString& message) {
    if (error_.isEmpty()) error_ = message;
  }

 private:
  const QCommandLineParser& parser_;
  QString error_;
};

// Reads the build's options into request.inputs, fromLatitude and unit: the unit first, as the
// lengths are read in it.
void ReadSheetOptions(OptionReader& read, LengthsRequest& request);

// Once every option is read: the sheet of the inputs into request.rows, or why the build cannot
// be made (a ball that touches its neighbours or does not fit, a pendulum too short or too long).
QString CheckSheet(const QCommandLineParser& parser, LengthsRequest& request);

}  // namespace veltaro::cli
