// SPDX-License-Identifier: MIT
// The program's simple message box for invalid input.
#include "message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace veltaro::app {

QString ApplicationTitle(const QString& programPath) {
  // A name without a dot is taken whole; one that starts with a dot gives an empty title.
  const QString name = QFileInfo(programPath).fileName().section(QLatin1Char('.'), 0, 0);
  return name.left(1) + name.mid(1).toLower();
}

void ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(QCoreApplication::applicationFilePath()),
                  text, QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // The caller waits here in a nested event loop, so timers and queued signals still run while the
  // box is open.
  box.exec();
}

}  // namespace veltaro::app
