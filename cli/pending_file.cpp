// SPDX-License-Identifier: MIT
// A file written beside its destination and moved over it when complete. Everything is done
// relative to the destination's folder, open once, so that the folder cannot be swapped for
// another between the checks and the writing.
#include "pending_file.h"

#include "texts.h"

#include <QFile>

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>

namespace veltaro::cli {
namespace {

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

}  // namespace

int OpenUnnamed(int folderFd) {
  return ::openat(folderFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

PendingFile::PendingFile(const QString& destination, OpenUnnamedFile openUnnamed)
    : place_(destination) {
  error_ = place_.error();
  if (!error_.isEmpty()) return;
  const int folder = place_.folder();
  fd_ = openUnnamed(folder);
  if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // A file system without unnamed files: a hidden name beside the destination.
    const StopsHeld held;
    hidden_ = UnderHiddenName(folder, place_.name(), [this, folder](const QByteArray& candidate) {
      fd_ = ::openat(folder, candidate.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
      return fd_ >= 0;
    });
    if (fd_ >= 0) litter_ = AddLitter(folder, hidden_);
  }
  if (fd_ < 0) {
    error_ = place_.fail(Reason(errno));
    return;
  }
  path_ = QStringLiteral("/proc/self/fd/%1").arg(fd_);
}

PendingFile::~PendingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!hidden_.isEmpty()) ::unlinkat(place_.folder(), hidden_.constData(), 0);
  RemoveLitter(litter_);
}

QString PendingFile::fail(const QString& what) const {
  return place_.fail(what);
}

QString PendingFile::write(const QByteArray& bytes) {
  if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) return fail(Reason(errno));
  const int error = WriteAll(fd_, bytes);
  return error == 0 ? QString() : fail(Reason(error));
}

QString PendingFile::commit() {
  // A full disk may show only when the data reaches it.
  const int folder = place_.folder();
  const QByteArray& name = place_.name();
  if (::fsync(fd_) != 0 || ::fchmod(fd_, place_.mode()) != 0) return fail(Reason(errno));
  if (hidden_.isEmpty()) {
    // Where no file has the name yet, the unnamed file takes it at once: it never has another.
    const QByteArray self = QFile::encodeName(path_);
    if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
      ::close(fd_);
      fd_ = -1;
      return {};
    }
    if (errno != EEXIST) return fail(Reason(errno));
    // A file to replace: a link cannot, so the file gets a hidden name that the rename moves over
    // it. Only a SIGKILL between the two leaves it.
    const StopsHeld held;
    hidden_ = UnderHiddenName(folder, name, [&](const QByteArray& candidate) {
      return ::linkat(AT_FDCWD, self.constData(), folder, candidate.constData(),
                      AT_SYMLINK_FOLLOW) == 0;
    });
    if (hidden_.isEmpty()) return fail(Reason(errno));
    litter_ = AddLitter(folder, hidden_);
  }
  if (::renameat(folder, hidden_.constData(), folder, name.constData()) != 0) {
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
