// SPDX-License-Identifier: MIT
// A word on standard error while an input keeps the program waiting.
#include "wait_notice.h"

#include "file_names.h"
#include "texts.h"

#include <sys/stat.h>

#include <cstdio>
#include <system_error>
#include <utility>

namespace veltaro::cli {

namespace {

// `work` on a thread of its own; none where no thread can start (the wait then goes unsaid).
template <typename Work>
std::thread StartedOrNone(Work work) {
  try {
    return std::thread(std::move(work));
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace

WaitNotice::WaitNotice(const QString& name, int fd) {
  struct stat input = {};
  const bool known =
      fd >= 0 ? ::fstat(fd, &input) == 0 : ::stat(NameBytes(name).constData(), &input) == 0;
  if (!known || !S_ISFIFO(input.st_mode)) return;
  // Made now, in the language of the moment, so that the watcher reads no shared state.
  const QByteArray said =
      QCoreApplication::applicationName().toUtf8() + ": " +
      CommandLineText::tr("waiting for %1 to be written to").arg(ShownName(name)).toUtf8() + '\n';
  watcher_ = StartedOrNone([this, said] {
    std::unique_lock lock(mutex_);
    if (!over_.wait_for(lock, kAfter, [this] { return done_; })) {
      std::fwrite(said.constData(), 1, static_cast<size_t>(said.size()), stderr);
      std::fflush(stderr);
    }
  });
}

WaitNotice::~WaitNotice() {
  done();
  if (watcher_.joinable()) watcher_.join();
}

void WaitNotice::done() {
  {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  over_.notify_all();
}

}  // namespace veltaro::cli
