// SPDX-License-Identifier: MIT
// veltaro-lengths: the build sheet for a real pendulum wave, on standard output or in a file.
#include "command_line.h"
#include "file_names.h"
#include "headless_app.h"
#include "languages.h"
#include "lengths_options.h"
#include "pending_file.h"
#include "sheet_format.h"
#include "sheet_pdf.h"
#include "texts.h"

#include <QCoreApplication>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <new>

using namespace veltaro::cli;

namespace {

constexpr char kProgram[] = "veltaro-lengths";
constexpr int kFailed = 1;

// Whether the command line asks for a PDF, read before there is an application to read it under.
bool AsksForPdf(const QStringList& arguments) {
  QCommandLineParser parser;
  AddLengthsOptions(parser);
  return parser.parse(arguments) && parser.value(QStringLiteral("format")) == QLatin1String("pdf");
}

int Fail(const QString& why) {
  return Complain(kProgram, why, kFailed);
}

// The sheet the command line asks for, made and written; the exit status.
int Sheet(int argc, char* argv[]) {
  // File names pass through as the bytes they are (file_names.h).
  const QStringList arguments = ArgumentTexts(argc, argv);
  // A PDF is drawn with fonts, which need Qt Gui; every other sheet is made on Qt Core alone.
  const std::unique_ptr<QCoreApplication> app =
      AsksForPdf(arguments) ? HeadlessGuiApplication(argv[0])
                            : std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgram));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELTARO_VERSION));
  veltaro::languages::SpeakLanguage(kProgram, argc, argv);

  QCommandLineParser parser;
  AddLengthsOptions(parser);
  if (const QString why = ParseCommandLine(parser, arguments); !why.isEmpty())
    return Refuse(kProgram, why, arguments, parser);

  const LengthsReading reading = ReadLengthsOptions(parser);
  if (!reading.request) return Refuse(kProgram, reading.error, arguments, parser);
  const LengthsRequest& request = *reading.request;
  if (request.format == SheetFormat::Pdf && IsStandardOutput(request.output) &&
      ::isatty(STDOUT_FILENO) == 1) {
    return Refuse(kProgram, LengthsText::tr("--format pdf writes a file: give -o FILE"), arguments,
                  parser);
  }

  // The whole sheet is made before any of it is written.
  QByteArray out;
  if (!request.measured.empty()) {
    out = FormatTuning(request).toUtf8();
  } else if (request.format == SheetFormat::Pdf) {
    QString why;
    out = SheetPdf(request, request.rows, why);
    if (out.isEmpty()) return Fail(why);
  } else {
    out = FormatSheet(request, request.rows).toUtf8();
  }

  const QString why = WriteWhole(request.output, out);
  return why.isEmpty() ? 0 : Fail(why);
}

}  // namespace

int main(int argc, char* argv[]) {
  // A write past the shell's file size limit (ulimit -f) fails, and is reported, instead of
  // killing the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Sheet(argc, argv);
  } catch (const std::bad_alloc&) {
    // Regression: short of memory, the program ended with std::terminate.
    return Fail(LengthsText::tr("out of memory"));
  }
}
