// SPDX-License-Identifier: MIT
// veltaro-lengths: the build sheet for a real pendulum wave, printed on standard output.
#include "command_line.h"
#include "lengths_options.h"
#include "sheet_format.h"

#include <QCoreApplication>

#include <cstdio>

using namespace veltaro::model;
using namespace veltaro::cli;

namespace {

// Passed to Refuse as well as set as the application name, so refusals and Qt know the program by
// one name.
constexpr char kProgram[] = "veltaro-lengths";

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgram));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELTARO_VERSION));

  // QCoreApplication::arguments() needs the application object to exist, so this comes after app
  // is made.
  const QStringList arguments = QCoreApplication::arguments();
  QCommandLineParser parser;
  AddLengthsOptions(parser);
  // An empty string from ParseCommandLine means success; anything else is the reason passed on to
  // Refuse.
  if (const QString why = ParseCommandLine(parser, arguments); !why.isEmpty())
    return Refuse(kProgram, why, arguments);

  const LengthsReading reading = ReadLengthsOptions(parser);
  if (!reading.request) return Refuse(kProgram, reading.error, arguments);

  // The whole sheet is made before any of it is written.
  const LengthsRequest& request = *reading.request;
  // Measured values in the request switch the output from the plain sheet to the tuning, which is
  // worked out from the request alone, without BuildSheet.
  const QByteArray out =
      (request.measured.empty() ? FormatSheet(request, BuildSheet(request.inputs))
                                : FormatTuning(request))
          .toUtf8();
  // stdout is buffered, so a full disk may show only at the flush; the exit status is 0 only when
  // both the count and the flush succeed.
  const bool written = std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout) ==
                           static_cast<size_t>(out.size()) &&
                       std::fflush(stdout) == 0;
  if (!written) {
    std::fprintf(stderr, "veltaro-lengths: could not write the sheet\n");
    return 1;
  }
  return 0;
}
