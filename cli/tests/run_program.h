// SPDX-License-Identifier: MIT
// Running one of the command-line programs as a user would, and what it said.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <unistd.h>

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

// Whether any process on the machine runs with `uid` as its real user.
inline bool UserHasProcesses(uid_t uid) {
  const QString wanted = QStringLiteral("Uid:\t%1\t").arg(uid);
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (pid.front().isDigit() && status.open(QIODevice::ReadOnly) &&
        QString::fromLatin1(status.readAll()).contains(wanted)) {
      return true;
    }
  }
  return false;
}

// A user with no name and no process of its own, for a test run as a plain user: its process
// count (RLIMIT_NPROC) is the test's alone. Drawn from this process's id, far above the ids a
// system hands out, so that two suites running at once never share one.
inline uid_t UnusedUserId() {
  constexpr uid_t kBase = 2'000'000'000;
  constexpr uid_t kPidMax = 4'194'304;  // the kernel's largest process id
  uid_t uid = kBase + static_cast<uid_t>(::getpid());
  while (UserHasProcesses(uid)) uid += kPidMax;
  return uid;
}
