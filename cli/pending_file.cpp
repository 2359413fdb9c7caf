// SPDX-License-Identifier: MIT
// A file written beside its destination and moved over it when complete.
#include "pending_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace veltaro::cli {

PendingFile::PendingFile(const QString& destination) : destination_(destination) {
  const QFileInfo info(destination);
  QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                      QStringLiteral(".XXXXXX"));
  file.setAutoRemove(false);
  if (!file.open()) {
    error_ = QStringLiteral("cannot write in %1: %2").arg(info.absolutePath(), file.errorString());
    return;
  }
  path_ = file.fileName();
}

PendingFile::~PendingFile() {
  if (!path_.isEmpty()) QFile::remove(path_);
}

QString PendingFile::commit() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const QByteArray from = QFile::encodeName(path_);
  const QByteArray to = QFile::encodeName(destination_);
  if (::chmod(from.constData(), 0666 & ~mask) != 0 ||
      std::rename(from.constData(), to.constData()) != 0) {
    return QStringLiteral("cannot write %1: %2")
        .arg(destination_, QString::fromLocal8Bit(std::strerror(errno)));
  }
  path_.clear();
  return QString();
}

}  // namespace veltaro::cli
