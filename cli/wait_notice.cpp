// SPDX-License-Identifier: MIT
// A word on standard error while an input keeps the program waiting.
#include "wait_notice.h"

#include "file_names.h"
#include "texts.h"

#include <cstdio>
#include <system_error>

namespace veltaro::cli {

WaitNotice::WaitNotice(const QString& name) {
  // Made now, in the language of the moment, so that the watcher reads no shared state.
  const QByteArray said =
      QCoreApplication::applicationName().toUtf8() + ": " +
      CommandLineText::tr("waiting for %1 to be written to").arg(ShownName(name)).toUtf8() + '\n';
  try {
    watcher_ = std::thread([this, said] {
      std::unique_lock lock(mutex_);
      if (!over_.wait_for(lock, kAfter, [this] { return done_; })) {
        std::fwrite(said.constData(), 1, static_cast<size_t>(said.size()), stderr);
        std::fflush(stderr);
      }
    });
  } catch (const std::system_error&) {
    // No thread to spare: the wait goes unsaid.
  }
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
