// SPDX-License-Identifier: MIT
// Where an output's name leads, a part of its path at a time, relative to folders opened on the
// way, so that none can be swapped for another between the checks and the writing.
#include "output_place.h"

#include "file_names.h"
#include "texts.h"

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>
#include <vector>

namespace veltaro::cli {

namespace {

// The most links a path may pass through, as the kernel allows.
constexpr int kMaxLinks = 40;

// The permissions a new file gets from the process's umask.
unsigned NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A folder like /tmp: others may write to it, and only owners delete from it.
bool IsShared(const struct stat& folder) {
  return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWOTH | S_IWGRP)) != 0;
}

// Whether `user` may make and remove names in `folder`, or could, as its owner, by changing its
// mode; any group write is taken as theirs, since an access list may grant it to anyone named.
bool CanWrite(uid_t user, const struct stat& folder) {
  return folder.st_uid == user || (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// A user as a message names them: their login name, or their number where they have none.
QString UserName(uid_t user) {
  const long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(bufferSize > 0 ? static_cast<size_t>(bufferSize) : 16384);
  passwd entry = {};
  passwd* found = nullptr;
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    return ShownName(ArgumentText(QByteArray(entry.pw_name)));
  }
  return QString::number(user);
}

// A descriptor closed with its scope.
struct Descriptor {
  explicit Descriptor(int opened) : fd(opened) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd;
};

}  // namespace

QString Reason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

int WriteAll(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t wrote =
        ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return wrote < 0 ? errno : ENOSPC;
    done += wrote;
  }
  return 0;
}

QByteArray HiddenName(int folder, const QByteArray& name) {
  static std::mt19937_64 random{std::random_device{}()};
  static std::mutex randomInUse;
  constexpr int kSuffixBytes = 8;  // "." before, "." and six digits after
  long nameMax = ::fpathconf(folder, _PC_NAME_MAX);
  if (nameMax <= kSuffixBytes || nameMax > NAME_MAX) nameMax = NAME_MAX;
  qsizetype keep = std::min<qsizetype>(name.size(), nameMax - kSuffixBytes);
  while (keep > 0 && keep < name.size() &&
         (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
    --keep;
  }
  uint64_t number = 0;
  {
    const std::lock_guard lock(randomInUse);
    number = random() % 1'000'000;
  }
  return "." + name.left(keep) + "." + QByteArray::number(number).rightJustified(6, '0');
}

OutputPlace::OutputPlace(const QString& destination) : shown_(ShownName(destination)) {
  error_ = resolve(destination);
  if (!error_.isEmpty() && folder_ >= 0) {
    ::close(folder_);
    folder_ = -1;
  }
}

OutputPlace::~OutputPlace() {
  if (folder_ >= 0) ::close(folder_);
}

QString OutputPlace::fail(const QString& what) const {
  return CommandLineText::tr("cannot write %1: %2").arg(shown_, what);
}

QString OutputPlace::resolve(const QString& destination) {
  const QByteArray given = NameBytes(destination);
  if (given.isEmpty()) return fail(Reason(ENOENT));
  if (given.endsWith('/')) return fail(Reason(EISDIR));
  // The path a part at a time from where it starts, each link met on the way (in a folder as in
  // the file's own name) followed only as the kernel would let the user follow it.
  std::deque<QByteArray> parts;
  const auto take = [&parts](const QByteArray& path) {
    QList<QByteArray> split = path.split('/');
    for (auto part = split.rbegin(); part != split.rend(); ++part) {
      if (!part->isEmpty()) parts.push_front(*part);
    }
  };
  take(given);
  const auto start = [this](const QByteArray& path) {
    if (folder_ >= 0) ::close(folder_);
    folder_ = ::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    return folder_ >= 0;
  };
  if (!start(given)) return fail(Reason(errno));
  int links = 0;
  while (!parts.empty()) {
    const QByteArray part = parts.front();
    parts.pop_front();
    const bool last = parts.empty();
    if (part == "." || part == "..") {
      if (last) return fail(Reason(EISDIR));
      if (part == ".") continue;
    }
    // The entry itself, held open, so that the link checked is the link read, whatever another
    // user may put in its place meanwhile.
    struct stat entry = {};
    const Descriptor held(
        part == ".." ? -1 : ::openat(folder_, part.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (part != ".." && (held.fd < 0 || ::fstat(held.fd, &entry) != 0)) {
      if (errno != ENOENT) return fail(Reason(errno));
      if (!last) {
        return fail(
            CommandLineText::tr("there is no folder %1").arg(ShownName(ArgumentText(part))));
      }
      name_ = part;
      mode_ = NewFileMode();
      return {};
    }
    struct stat folder = {};
    if (part != ".." && ::fstat(folder_, &folder) != 0) return fail(Reason(errno));
    if (part != ".." && S_ISLNK(entry.st_mode)) {
      if (++links > kMaxLinks) return fail(Reason(ELOOP));
      // As fs.protected_symlinks: in a folder anyone may write to and only owners delete from,
      // a link is followed only if it is the user's own or the folder owner's.
      if (IsShared(folder) && entry.st_uid != ::geteuid() && entry.st_uid != folder.st_uid) {
        return fail(
            CommandLineText::tr("it leads through a link another user made in a shared folder"));
      }
      // Nor one that another user could point elsewhere at any moment: theirs, in a folder they
      // may write to (their own inside /tmp, say).
      if (entry.st_uid != ::geteuid() && entry.st_uid != 0 && CanWrite(entry.st_uid, folder)) {
        return fail(CommandLineText::tr("it leads through a link that %1 can change")
                        .arg(UserName(entry.st_uid)));
      }
      QByteArray target(PATH_MAX, '\0');
      const ssize_t length =
          ::readlinkat(held.fd, "", target.data(), static_cast<size_t>(target.size()));
      if (length < 0) return fail(Reason(errno));
      target.truncate(length);
      if (target.isEmpty()) return fail(Reason(ENOENT));
      if (last && target.endsWith('/')) return fail(Reason(EISDIR));
      take(target);
      if (target.startsWith('/') && !start(target)) return fail(Reason(errno));
      continue;
    }
    if (last) {
      if (S_ISDIR(entry.st_mode)) return fail(Reason(EISDIR));
      // A device, a pipe or a socket would be replaced by a plain file, not written to.
      if (!S_ISREG(entry.st_mode)) return fail(CommandLineText::tr("it is not a regular file"));
      // Write-protected, for root too, who could write it anyway; or on a read-only mount.
      if ((entry.st_mode & 0222) == 0) return fail(Reason(EACCES));
      if (::faccessat(folder_, part.constData(), W_OK, 0) != 0) return fail(Reason(errno));
      // As fs.protected_regular: another user's file in a shared folder is not replaced, even by
      // root, for what took its place would stay open to them as theirs was.
      if (IsShared(folder) && entry.st_uid != ::geteuid() && entry.st_uid != folder.st_uid) {
        return fail(CommandLineText::tr("it belongs to %1, in a shared folder")
                        .arg(UserName(entry.st_uid)));
      }
      name_ = part;
      // A sheet or a video is never to run as its owner.
      mode_ = entry.st_mode & 07777 & ~static_cast<unsigned>(S_ISUID | S_ISGID);
      return {};
    }
    if (part != ".." && !S_ISDIR(entry.st_mode)) return fail(Reason(ENOTDIR));
    const int next =
        ::openat(folder_, part.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return fail(Reason(errno));
    ::close(folder_);
    folder_ = next;
  }
  return fail(Reason(EISDIR));
}

}  // namespace veltaro::cli
