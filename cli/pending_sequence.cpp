// SPDX-License-Identifier: MIT
// Files written into a hidden folder, moved beside it when all are written.
#include "pending_sequence.h"

#include "texts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltaro::cli {

// Gathers files in a hidden folder and renames them into their real places together. The first
// add() fixes the destination folder and makes the hidden one in it; each add() then writes one
// file there and notes it in written_. commit() empties that list by renaming, and the destructor
// unlinks whatever is still listed.
PendingSequence::~PendingSequence() {
  if (hiddenFd_ >= 0) {
    for (const Written& file : written_) ::unlinkat(hiddenFd_, file.hidden.constData(), 0);
    ::close(hiddenFd_);
    ::unlinkat(folder_, hidden_.constData(), AT_REMOVEDIR);
  }
  if (folder_ >= 0) ::close(folder_);
}

QString PendingSequence::add(const QString& destination, const QByteArray& bytes) {
  const OutputPlace place(destination);
  if (!place.error().isEmpty()) return place.error();
  if (folder_ < 0) {
    // A descriptor of its own, since `place` ends with this call and the folder is needed until
    // the destructor.
    folder_ = ::fcntl(place.folder(), F_DUPFD_CLOEXEC, 0);
    if (folder_ < 0) return place.fail(Reason(errno));
    hidden_ = UnderHiddenName(folder_, place.name(), [this](const QByteArray& candidate) {
      return ::mkdirat(folder_, candidate.constData(), 0700) == 0;
    });
    if (hidden_.isEmpty()) return place.fail(Reason(errno));
    hiddenFd_ =
        ::openat(folder_, hidden_.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (hiddenFd_ < 0) {
      // Kept before unlinkat, which may set errno anew.
      const int error = errno;
      ::unlinkat(folder_, hidden_.constData(), AT_REMOVEDIR);
      return place.fail(Reason(error));
    }
  } else {
    struct stat first = {};
    struct stat here = {};
    if (::fstat(folder_, &first) != 0 || ::fstat(place.folder(), &here) != 0) {
      return place.fail(Reason(errno));
    }
    // Device and inode tell whether two paths are one folder however they are spelt; commit()
    // renames everything into folder_ alone.
    if (first.st_dev != here.st_dev || first.st_ino != here.st_ino) {
      return place.fail(CommandLineText::tr("it leads into another folder than the first file"));
    }
  }
  // Named by its place in the sequence, whatever the length of the name it is to take.
  Written file{place.name(), QByteArray::number(static_cast<qulonglong>(written_.size())),
               place.shown()};
  const int fd = ::openat(hiddenFd_, file.hidden.constData(),
                          O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return place.fail(Reason(errno));
  // Noted before the writing, so that the destructor also removes a file cut short. commit() would
  // move it too, so RenderImages gives up at the first failed add().
  written_.push_back(file);
  int error = WriteAll(fd, bytes);
  // A full disk may show only when the data reaches it.
  if (error == 0 && (::fsync(fd) != 0 || ::fchmod(fd, place.mode()) != 0)) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? QString() : place.fail(Reason(error));
}

QString PendingSequence::commit() {
  // Last added goes first. An entry is dropped only after its rename, so on a failure the
  // destructor removes the rest, while files already moved stay.
  while (!written_.empty()) {
    const Written& file = written_.back();
    if (::renameat(hiddenFd_, file.hidden.constData(), folder_, file.name.constData()) != 0) {
      return CommandLineText::tr("cannot write %1: %2").arg(file.shown, Reason(errno));
    }
    written_.pop_back();
  }
  if (hiddenFd_ >= 0) {
    ::close(hiddenFd_);
    // Tells the destructor that the hidden folder is dealt with.
    hiddenFd_ = -1;
    ::unlinkat(folder_, hidden_.constData(), AT_REMOVEDIR);
  }
  return {};
}

}  // namespace veltaro::cli
