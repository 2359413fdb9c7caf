// SPDX-License-Identifier: MIT
// Running one of the command-line programs as a user would, and what it said.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdlib>

struct Run {
  int status;  // the exit status; -1 when it crashed
  QString out;
  QString err;
};

inline Run RunProgram(
    const QString& program, const QStringList& args, int timeoutMs = 30000,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, args);
  if (!process.waitForFinished(timeoutMs)) qFatal("%s did not finish", qPrintable(program));
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}
