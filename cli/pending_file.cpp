// SPDX-License-Identifier: MIT
// A file written beside its destination and moved over it when complete. Everything is done
// relative to the destination's folder, open once, so that the folder cannot be swapped for
// another between the checks and the writing.
#include "pending_file.h"

#include "file_names.h"
#include "texts.h"

#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>
#include <vector>

namespace veltaro::cli {
namespace {

// The most links a path may pass through, as the kernel allows.
constexpr int kMaxLinks = 40;

QString Reason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// The permissions a new file gets from the process's umask.
unsigned NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The hidden names that are to go if a signal stops the process before they are committed or
// removed. A slot is claimed (1), filled, then armed (2) by the thread that owns the file, and
// read by the signal handler, which removes what is armed.
struct Litter {
  std::atomic<int> state{0};
  int folder = -1;
  std::array<char, NAME_MAX + 1> name{};
};
constexpr int kLitterSlots = 64;
std::array<Litter, kLitterSlots> gLitter;

extern "C" void RemoveLitterAndStop(int signal) {
  for (Litter& litter : gLitter) {
    if (litter.state.load() == 2) ::unlinkat(litter.folder, litter.name.data(), 0);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The signals that stop the program and remove its hidden files on the way, where the program
// has no handler of its own for them (the render stops and removes its files itself).
constexpr std::array kStops = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void HandleStops() {
  for (const int signal : kStops) {
    struct sigaction now = {};
    if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
    struct sigaction ours = {};
    ours.sa_handler = RemoveLitterAndStop;
    sigemptyset(&ours.sa_mask);
    ::sigaction(signal, &ours, nullptr);
  }
}

// Holds the stopping signals back while a hidden name is made and noted, so that none can come
// between the two; one that came meanwhile is taken when this ends.
class StopsHeld {
 public:
  StopsHeld() {
    HandleStops();
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : kStops) sigaddset(&stops, signal);
    ::pthread_sigmask(SIG_BLOCK, &stops, &before_);
  }
  ~StopsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  StopsHeld(const StopsHeld&) = delete;
  StopsHeld& operator=(const StopsHeld&) = delete;

 private:
  sigset_t before_{};
};

// Notes `name` in `folder` to be removed if a stopping signal comes. Its slot, or -1.
int AddLitter(int folder, const QByteArray& name) {
  for (int slot = 0; slot < kLitterSlots; ++slot) {
    Litter& litter = gLitter[static_cast<size_t>(slot)];
    int free = 0;
    if (!litter.state.compare_exchange_strong(free, 1)) continue;
    litter.folder = folder;
    std::fill(litter.name.begin(), litter.name.end(), '\0');
    std::copy_n(name.constData(), std::min<size_t>(name.size(), NAME_MAX), litter.name.begin());
    litter.state.store(2);
    return slot;
  }
  return -1;
}

void RemoveLitter(int& slot) {
  if (slot >= 0) gLitter[static_cast<size_t>(slot)].state.store(0);
  slot = -1;
}

// A hidden, unique name for a file beside `name` in `folder`: no longer than the folder's file
// system allows, and the name cut only between two characters.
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

// Makes something under a fresh hidden name beside `name` in `folder` with `make`, which returns
// whether it did; names already taken are tried again. The name made, or empty with errno set.
template <typename Make>
QByteArray UnderHiddenName(int folder, const QByteArray& name, Make make) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    QByteArray hidden = HiddenName(folder, name);
    if (make(hidden)) return hidden;
    if (errno != EEXIST) return {};
  }
  return {};
}

// A folder like /tmp: others may write to it, and only owners delete from it.
bool IsShared(const struct stat& folder) {
  return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWOTH | S_IWGRP)) != 0;
}

// Whether `user` may make and remove names in `folder`: as its owner, through its group (taken
// as so when the user is unknown to the system), or as anyone.
bool CanWrite(uid_t user, const struct stat& folder) {
  if ((folder.st_mode & S_IWOTH) != 0) return true;
  if (folder.st_uid == user && (folder.st_mode & S_IWUSR) != 0) return true;
  if ((folder.st_mode & S_IWGRP) == 0) return false;
  const long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(bufferSize > 0 ? static_cast<size_t>(bufferSize) : 16384);
  passwd entry = {};
  passwd* found = nullptr;
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
    return true;
  }
  int count = 64;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  if (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0) {
    groups.resize(static_cast<size_t>(count));
    if (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0) return true;
  }
  groups.resize(static_cast<size_t>(count));
  return std::find(groups.begin(), groups.end(), folder.st_gid) != groups.end();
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

}  // namespace

int OpenUnnamed(int folderFd) {
  return ::openat(folderFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

PendingFile::PendingFile(const QString& destination, OpenUnnamedFile openUnnamed)
    : shown_(ShownName(destination)) {
  error_ = resolve(destination);
  if (!error_.isEmpty()) return;
  fd_ = openUnnamed(folder_);
  if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // A file system without unnamed files: a hidden name beside the destination.
    const StopsHeld held;
    hidden_ = UnderHiddenName(folder_, name_, [this](const QByteArray& candidate) {
      fd_ = ::openat(folder_, candidate.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
      return fd_ >= 0;
    });
    if (fd_ >= 0) litter_ = AddLitter(folder_, hidden_);
  }
  if (fd_ < 0) {
    error_ = CommandLineText::tr("cannot write %1: %2").arg(shown_, Reason(errno));
    return;
  }
  path_ = QStringLiteral("/proc/self/fd/%1").arg(fd_);
}

QString PendingFile::resolve(const QString& destination) {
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
    struct stat entry = {};
    if (part != ".." && ::fstatat(folder_, part.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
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
      const ssize_t length = ::readlinkat(folder_, part.constData(), target.data(),
                                          static_cast<size_t>(target.size()));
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

PendingFile::~PendingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!hidden_.isEmpty()) ::unlinkat(folder_, hidden_.constData(), 0);
  RemoveLitter(litter_);
  if (folder_ >= 0) ::close(folder_);
}

QString PendingFile::fail(const QString& what) const {
  return CommandLineText::tr("cannot write %1: %2").arg(shown_, what);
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
  if (hidden_.isEmpty()) {
    // Where no file has the name yet, the unnamed file takes it at once: it never has another.
    const QByteArray self = QFile::encodeName(path_);
    if (::linkat(AT_FDCWD, self.constData(), folder_, name_.constData(), AT_SYMLINK_FOLLOW) == 0) {
      ::close(fd_);
      fd_ = -1;
      return {};
    }
    if (errno != EEXIST) return fail(Reason(errno));
    // A file to replace: a link cannot, so the file gets a hidden name that the rename moves over
    // it. Only a SIGKILL between the two leaves it.
    const StopsHeld held;
    hidden_ = UnderHiddenName(folder_, name_, [&](const QByteArray& candidate) {
      return ::linkat(AT_FDCWD, self.constData(), folder_, candidate.constData(),
                      AT_SYMLINK_FOLLOW) == 0;
    });
    if (hidden_.isEmpty()) return fail(Reason(errno));
    litter_ = AddLitter(folder_, hidden_);
  }
  if (::renameat(folder_, hidden_.constData(), folder_, name_.constData()) != 0) {
    return fail(Reason(errno));  // the destructor removes the hidden name
  }
  hidden_.clear();
  RemoveLitter(litter_);
  ::close(fd_);
  fd_ = -1;
  return {};
}

bool IsStandardOutput(const QString& name) {
  return name.isEmpty() || name == QLatin1String("-") || name == QLatin1String("/dev/stdout");
}

QString WriteWhole(const QString& name, const QByteArray& bytes) {
  if (IsStandardOutput(name)) {
    const auto size = static_cast<size_t>(bytes.size());
    const bool written =
        std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0;
    return written ? QString() : CommandLineText::tr("could not write to standard output");
  }
  PendingFile file(name);
  QString why = file.error();
  if (why.isEmpty()) why = file.write(bytes);
  if (why.isEmpty()) why = file.commit();
  return why;
}

}  // namespace veltaro::cli
