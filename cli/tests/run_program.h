// SPDX-License-Identifier: MIT
// Running one of the command-line programs as a user would, and what it said.
#pragma once

#include <QDeadlineTimer>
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

// A program given a FIFO that no one writes to at first: what it said while it waited, whether it
// still waited then, and, once `written` was written to the FIFO, how it ended and all it said.
struct FifoRun {
  QString whileWaiting;  // standard error, up to its line on the wait, or 10 s
  bool waited = false;   // still running after that
  Run run;
};

inline FifoRun RunOnFifo(const QString& program, const QStringList& args, const QString& fifo,
                         const QByteArray& written) {
  FifoRun fifoRun;
  QProcess process;
  process.start(program, args);
  if (!process.waitForStarted()) return fifoRun;
  QDeadlineTimer deadline(10000);
  while (!fifoRun.whileWaiting.contains(QLatin1String("waiting for")) && !deadline.hasExpired() &&
         process.state() == QProcess::Running) {
    process.waitForReadyRead(100);
    fifoRun.whileWaiting += QString::fromUtf8(process.readAllStandardError());
  }
  fifoRun.waited = process.state() == QProcess::Running;
  {
    QFile writer(fifo);
    if (writer.open(QIODevice::WriteOnly)) writer.write(written);
  }
  if (!process.waitForFinished(20000)) process.kill();
  process.waitForFinished(5000);
  fifoRun.run = {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                 QString::fromUtf8(process.readAllStandardOutput()),
                 fifoRun.whileWaiting + QString::fromUtf8(process.readAllStandardError())};
  return fifoRun;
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
