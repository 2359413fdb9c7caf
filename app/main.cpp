// Veltaro: an animated model of a pendulum wave.
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(VELTARO_APP_ID));
  TForm1 Form1;
  Form1.show();
  return app.exec();
}
