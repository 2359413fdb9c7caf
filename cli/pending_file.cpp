// SPDX-License-Identifier: MIT
// A file written beside its destination and moved over it when complete.
#include "pending_file.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace veltaro::cli {
namespace {

QString Reason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// The permissions a new file gets from the process's umask.
unsigned NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A name for a temporary file beside `file`: hidden, unique, and no longer than a name may be.
QByteArray TemporaryName(const QFileInfo& file) {
  static std::mt19937_64 random{std::random_device{}()};
  constexpr int kSuffixChars = 7;  // ".XXXXXX"
  QByteArray name = QFile::encodeName(file.fileName());
  name.truncate(NAME_MAX - 1 - kSuffixChars);
  name = "." + name + "." + QByteArray::number(random() % 1'000'000, 10).rightJustified(6, '0');
  return QFile::encodeName(file.absolutePath()) + "/" + name;
}

// Makes something under a fresh hidden name beside `file` with `make`, which returns whether it
// did; names already taken are tried again. The name made, or empty with errno saying why.
template <typename Make>
QByteArray UnderHiddenName(const QFileInfo& file, Make make) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    QByteArray name = TemporaryName(file);
    if (make(name)) return name;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace

int OpenUnnamed(const char* folder) {
  return ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

PendingFile::PendingFile(const QString& destination, OpenUnnamedFile openUnnamed)
    : shown_(destination) {
  const QFileInfo given(destination);
  // An existing file through any links; a link that names no file yet, what it names.
  if (given.exists()) {
    destination_ = given.canonicalFilePath();
  } else if (given.isSymLink()) {
    destination_ = given.symLinkTarget();
  } else {
    destination_ = given.absoluteFilePath();
  }
  const QByteArray target = QFile::encodeName(destination_);
  struct stat existing = {};
  if (::stat(target.constData(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) {
      error_ = fail(Reason(EISDIR));
      return;
    }
    // A device, a pipe or a socket would be replaced by a plain file, not written to.
    if (!S_ISREG(existing.st_mode)) {
      error_ = fail(QStringLiteral("it is not a regular file"));
      return;
    }
    if (::access(target.constData(), W_OK) != 0) {
      error_ = fail(Reason(errno));
      return;
    }
    mode_ = existing.st_mode & 07777;
  } else {
    mode_ = NewFileMode();
  }

  const QFileInfo file(destination_);
  const QByteArray folder = QFile::encodeName(file.absolutePath());
  fd_ = openUnnamed(folder.constData());
  if (fd_ >= 0) {
    unnamed_ = true;
    path_ = QStringLiteral("/proc/self/fd/%1").arg(fd_);
    return;
  }
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    error_ = QStringLiteral("cannot write in %1: %2").arg(file.absolutePath(), Reason(errno));
    return;
  }
  // A file system without unnamed files: a hidden name beside the destination.
  const QByteArray name = UnderHiddenName(file, [this](const QByteArray& candidate) {
    fd_ = ::open(candidate.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    return fd_ >= 0;
  });
  path_ = QFile::decodeName(name);
  if (fd_ < 0) {
    error_ = QStringLiteral("cannot write in %1: %2").arg(file.absolutePath(), Reason(errno));
  }
}

PendingFile::~PendingFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  if (!unnamed_) ::unlink(QFile::encodeName(path_).constData());
}

QString PendingFile::fail(const QString& what) const {
  return QStringLiteral("cannot write %1: %2").arg(shown_, what);
}

QString PendingFile::write(const QByteArray& bytes) {
  if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) return fail(Reason(errno));
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t wrote =
        ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return fail(Reason(wrote < 0 ? errno : ENOSPC));
    done += wrote;
  }
  return {};
}

QString PendingFile::commit() {
  // A full disk may show only when the data reaches it.
  if (::fsync(fd_) != 0 || ::fchmod(fd_, mode_) != 0) return fail(Reason(errno));
  const QByteArray target = QFile::encodeName(destination_);
  if (!unnamed_) {
    if (std::rename(QFile::encodeName(path_).constData(), target.constData()) != 0) {
      return fail(Reason(errno));
    }
    ::close(fd_);
    fd_ = -1;
    return {};
  }
  // The unnamed file gets a hidden name, which the rename then moves over the destination; a
  // link cannot replace a file itself.
  const QByteArray self = QFile::encodeName(path_);
  const QByteArray named =
      UnderHiddenName(QFileInfo(destination_), [&self](const QByteArray& candidate) {
        return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                        AT_SYMLINK_FOLLOW) == 0;
      });
  if (named.isEmpty()) return fail(Reason(errno));
  if (std::rename(named.constData(), target.constData()) != 0) {
    const int error = errno;
    ::unlink(named.constData());
    return fail(Reason(error));
  }
  ::close(fd_);
  fd_ = -1;
  return {};
}

}  // namespace veltaro::cli
