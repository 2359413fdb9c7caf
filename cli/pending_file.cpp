// SPDX-License-Identifier: MIT
// A file written beside its destination and moved over it when complete. Everything is done
// relative to the destination's folder, open once, so that the folder cannot be swapped for
// another between the checks and the writing.
#include "pending_file.h"

#include "file_names.h"

#include <QFile>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <random>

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

// Notes `name` in `folder` to be removed on SIGINT, SIGTERM or SIGHUP, where the program has no
// handler of its own (the render stops and removes its files itself). Its slot, or -1.
int AddLitter(int folder, const QByteArray& name) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now = {};
    if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
    struct sigaction ours = {};
    ours.sa_handler = RemoveLitterAndStop;
    sigemptyset(&ours.sa_mask);
    ::sigaction(signal, &ours, nullptr);
  }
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
    hidden_ = UnderHiddenName(folder_, name_, [this](const QByteArray& candidate) {
      fd_ = ::openat(folder_, candidate.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
      return fd_ >= 0;
    });
    if (fd_ >= 0) litter_ = AddLitter(folder_, hidden_);
  }
  if (fd_ < 0) {
    error_ = QStringLiteral("cannot write %1: %2").arg(shown_, Reason(errno));
    return;
  }
  path_ = QStringLiteral("/proc/self/fd/%1").arg(fd_);
}

QString PendingFile::resolve(const QString& destination) {
  QByteArray path = NameBytes(destination);
  for (int links = 0;; ++links) {
    if (path.isEmpty()) return fail(Reason(ENOENT));
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : path.left(slash);
    const QByteArray name = path.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..") return fail(Reason(EISDIR));
    if (folder_ >= 0) ::close(folder_);
    folder_ = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
      if (errno != ENOENT) return fail(Reason(errno));
      return fail(QStringLiteral("there is no folder %1").arg(ShownName(ArgumentText(folder))));
    }
    struct stat entry = {};
    if (::fstatat(folder_, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return fail(Reason(errno));
      name_ = name;
      mode_ = NewFileMode();
      return {};
    }
    if (!S_ISLNK(entry.st_mode)) {
      if (S_ISDIR(entry.st_mode)) return fail(Reason(EISDIR));
      // A device, a pipe or a socket would be replaced by a plain file, not written to.
      if (!S_ISREG(entry.st_mode)) return fail(QStringLiteral("it is not a regular file"));
      if (::faccessat(folder_, name.constData(), W_OK, 0) != 0) return fail(Reason(errno));
      name_ = name;
      mode_ = entry.st_mode & 07777;
      return {};
    }
    if (links == kMaxLinks) return fail(Reason(ELOOP));
    // As fs.protected_symlinks: in a folder anyone may write to and only owners delete from,
    // a link is followed only if it is the user's own or the folder owner's.
    struct stat shared = {};
    if (::fstat(folder_, &shared) != 0) return fail(Reason(errno));
    if ((shared.st_mode & S_ISVTX) != 0 && (shared.st_mode & S_IWOTH) != 0 &&
        entry.st_uid != ::geteuid() && entry.st_uid != shared.st_uid) {
      return fail(QStringLiteral("it is a link another user made in a shared folder"));
    }
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length =
        ::readlinkat(folder_, name.constData(), target.data(), static_cast<size_t>(target.size()));
    if (length < 0) return fail(Reason(errno));
    target.truncate(length);
    path = target.startsWith('/') || slash < 0 ? target : folder + "/" + target;
  }
}

PendingFile::~PendingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!hidden_.isEmpty()) ::unlinkat(folder_, hidden_.constData(), 0);
  RemoveLitter(litter_);
  if (folder_ >= 0) ::close(folder_);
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

}  // namespace veltaro::cli
