// SPDX-License-Identifier: MIT
// What the command-line programs share: refusing a command line in one line of their own words.
#include "command_line.h"

#include "file_names.h"
#include "texts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

namespace veltaro::cli {

void AddCommonOptions(QCommandLineParser& parser) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOption(
      {{QStringLiteral("h"), QStringLiteral("help")}, CommandLineText::tr("Displays this help.")});
  parser.addVersionOption();
  parser.addOption({QStringLiteral("language"),
                    CommandLineText::tr("Shows the texts in that language: de, fr, es, pt_BR, it, "
                                        "pl, tr or ar (default: the desktop's, from LANGUAGE, "
                                        "LC_ALL, LC_MESSAGES or LANG; English where none is)."),
                    QStringLiteral("CODE")});
}

namespace {

// An option's name as it is written: one letter after one dash, a word after two.
QString Written(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

}  // namespace

QString ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
  if (!parser.parse(arguments)) return ParseErrorMessage(parser, arguments);
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  return {};
}

QString ParseErrorMessage(QCommandLineParser& parser, const QStringList& arguments) {
  if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
    return CommandLineText::tr("unknown option '%1'; see --help")
        .arg(ShownName(Written(unknown.first())));
  }
  // A value option last, with nothing after it, is what the parser refuses when the command line
  // without it parses. Told so, not by the parser's words: those are in the language of Qt's
  // translations.
  static const QRegularExpression kBareOption(
      QRegularExpression::anchoredPattern(QStringLiteral("--?[A-Za-z][^=]*")));
  if (arguments.size() > 1 && kBareOption.match(arguments.last()).hasMatch() &&
      parser.parse(arguments.mid(0, arguments.size() - 1))) {
    return CommandLineText::tr("%1 needs a value; see --help").arg(ShownName(arguments.last()));
  }
  QString text = parser.errorText();
  if (text.endsWith('.')) text.chop(1);
  if (!text.isEmpty()) text[0] = text[0].toLower();
  return text;
}

QString RepeatedOption(const QCommandLineParser& parser, const QStringList& repeatable) {
  // A value option's values gather under each of its names; a flag is counted as written.
  const QStringList given = parser.optionNames();
  for (const QString& name : given) {
    if (repeatable.contains(name)) continue;
    if (parser.values(name).size() > 1 || given.count(name) > 1)
      return CommandLineText::tr("%1 is given more than once").arg(Written(name));
  }
  return {};
}

QString StrayArgument(const QCommandLineParser& parser) {
  if (parser.positionalArguments().isEmpty()) return {};
  return CommandLineText::tr("unexpected argument '%1'; options start with --")
      .arg(ShownName(parser.positionalArguments().first()));
}

std::optional<long long> WholeNumberIn(const QString& text) {
  static const QRegularExpression kWhole(QRegularExpression::anchoredPattern("[+-]?[0-9]+"));
  bool ok = kWhole.match(text).hasMatch();
  const qlonglong value = ok ? text.toLongLong(&ok) : 0;
  if (!ok) return std::nullopt;
  return value;
}

std::optional<double> DecimalNumberIn(const QString& text) {
  static const QRegularExpression kDecimal(
      QRegularExpression::anchoredPattern("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)"));
  if (!kDecimal.match(text).hasMatch()) return std::nullopt;
  return text.toDouble();
}

QString ReadWholeOption(const QCommandLineParser& parser, const char* name, int min, int max,
                        int& out) {
  const QString option = QString::fromLatin1(name);
  if (!parser.isSet(option)) return {};
  const std::optional<long long> value = WholeNumberIn(parser.value(option));
  if (!value || *value < min || *value > max) {
    return CommandLineText::tr("--%1 must be a whole number from %2 to %3")
        .arg(option)
        .arg(min)
        .arg(max);
  }
  out = static_cast<int>(*value);
  return {};
}

QString AsTyped(const QString& why, const QStringList& arguments,
                const QCommandLineParser& parser) {
  // The options as typed, name and dashes, and the values they took, which may look like options.
  QList<std::pair<QString, QString>> typedOptions;  // name, as written
  QStringList values;
  const QStringList recognised = parser.optionNames();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith('-') || argument.size() < 2) continue;
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    const QString name = argument.mid(dashes).section('=', 0, 0);
    typedOptions.append({name, argument.left(dashes) + name});
    const bool takesValue = recognised.contains(name) && !parser.values(name).isEmpty();
    if (takesValue && !argument.contains('=') && i + 1 < arguments.size()) {
      values << arguments[++i];
    }
  }
  // An option's name in a message: after a blank, a quote or the message's start.
  static const QRegularExpression kOption(QStringLiteral("(?<![^ '])--?([A-Za-z][^\\s'=,;:]*)"));
  QString typed;
  qsizetype from = 0;
  for (QRegularExpressionMatchIterator it = kOption.globalMatch(why); it.hasNext();) {
    const QRegularExpressionMatch option = it.next();
    typed += why.mid(from, option.capturedStart() - from);
    QString written = option.captured();
    if (!values.contains(written)) {  // a value is quoted as it stands
      for (const auto& [name, asWritten] : typedOptions) {
        if (name == option.captured(1)) {
          written = asWritten;
          break;
        }
      }
    }
    typed += written;
    from = option.capturedEnd();
  }
  return typed + why.mid(from);
}

int Complain(const char* program, const QString& why, int status) {
  std::fprintf(stderr, "%s: %s\n", program, qUtf8Printable(why));
  return status;
}

int Refuse(const char* program, const QString& why, const QStringList& arguments,
           const QCommandLineParser& parser) {
  return Complain(program, AsTyped(why, arguments, parser), kBadArguments);
}

}  // namespace veltaro::cli
