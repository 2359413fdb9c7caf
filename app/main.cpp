// SPDX-License-Identifier: MIT
// Veltaro: an animated model of a pendulum wave.
#include "main_window.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

int main(int argc, char* argv[]) {
  // The window takes no command line, but for --version, which prints the version and exits
  // before any display is needed. Other arguments are ignored.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--version") {
      std::printf("veltaro %s\n", VELTARO_VERSION);
      return 0;
    }
  }
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(VELTARO_APP_ID));
  TForm1 Form1;
  Form1.show();
  return app.exec();
}
