// SPDX-License-Identifier: MIT
// What the command-line programs share: refusing a command line in one line of their own words.
#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace veltaro::cli {

// Exit status for a command line that is refused.
inline constexpr int kBadArguments = 2;

// The options every program takes, first in its help: -h/--help, --version and --language. Long
// options may be written with one dash, as Qt's own programs allow.
void AddCommonOptions(QCommandLineParser& parser);

// Parses the program's command line, its name first. For --help or --version prints that and
// exits; otherwise returns why the parser refused the command line, or an empty string.
QString ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments);

// The one line that says why the parser refused `arguments`, whatever language Qt's own messages
// are in. May parse them again.
QString ParseErrorMessage(QCommandLineParser& parser, const QStringList& arguments);

// Why the command line is refused though the parser took it: an option given twice (refused
// rather than one of its values chosen) that is not one of `repeatable`, or an argument that is no
// option. Empty when neither.
QString RepeatedOption(const QCommandLineParser& parser, const QStringList& repeatable = {});
QString StrayArgument(const QCommandLineParser& parser);

// A whole number written as digits with an optional sign, nothing else, within a long long's
// range; none otherwise.
std::optional<long long> WholeNumberIn(const QString& text);

// A decimal number written as digits with at most one point and an optional sign: no exponent,
// no nan or inf, no blanks; none otherwise. Digits beyond a double's range read as infinite.
std::optional<double> DecimalNumberIn(const QString& text);

// Reads option `name`, if given, as a whole number from min to max (digits with an optional sign,
// nothing else) into `out`. Returns why not, or an empty string.
QString ReadWholeOption(const QCommandLineParser& parser, const char* name, int min, int max,
                        int& out);

// Reads option `name`, if given, as one of the named choices into `out`. Returns why not ("--NAME
// must be a, b or c"), or an empty string.
template <typename Choice>
QString ReadChoiceOption(const QCommandLineParser& parser, const char* name,
                         const QList<std::pair<QString, Choice>>& choices, Choice& out) {
  const QString option = QString::fromLatin1(name);
  if (!parser.isSet(option)) return {};
  const QString text = parser.value(option);
  QStringList names;
  for (const auto& [choiceName, value] : choices) {
    if (text == choiceName) {
      out = value;
      return {};
    }
    names << choiceName;
  }
  const QString last = names.takeLast();
  return QStringLiteral("--%1 must be %2 or %3")
      .arg(option, names.join(QStringLiteral(", ")), last);
}

// `why` with each option it names written as the command line `arguments` (the program's name
// first), parsed by `parser`, first wrote it: "-count" stays "-count" and "-c0" stays "-c0". An
// option not on the command line keeps the message's own spelling, and so does an option's value
// that looks like one (--title -count).
QString AsTyped(const QString& why, const QStringList& arguments, const QCommandLineParser& parser);

// Prints "PROGRAM: why" on standard error and returns `status`.
int Complain(const char* program, const QString& why, int status);

// Prints "PROGRAM: why", its options as typed, on standard error and returns kBadArguments.
int Refuse(const char* program, const QString& why, const QStringList& arguments,
           const QCommandLineParser& parser);

}  // namespace veltaro::cli
