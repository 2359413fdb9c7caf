// SPDX-License-Identifier: MIT
// The Qt Gui application the command-line programs draw under, with no display.
#include "headless_app.h"

#include <QGuiApplication>

#include <cstdio>

namespace veltaro::cli {

namespace {

void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(message));
  }
}

}  // namespace

std::unique_ptr<QCoreApplication> HeadlessGuiApplication(char* program) {
  qInstallMessageHandler(QuietQt);
  static char platformOption[] = "-platform";
  static char offscreen[] = "offscreen";
  static char* qtArgv[] = {program, platformOption, offscreen, nullptr};
  static int qtArgc = 3;  // Qt keeps both for the application's life
  return std::make_unique<QGuiApplication>(qtArgc, qtArgv);
}

}  // namespace veltaro::cli
