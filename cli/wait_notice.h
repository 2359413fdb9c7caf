// SPDX-License-Identifier: MIT
// A word on standard error when opening or reading an input keeps the program waiting, as a FIFO
// with no writer does: the program is not hung, it waits for the input to be written to.
#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace veltaro::cli {

class WaitNotice {
 public:
  // Where the input is a FIFO or a pipe (the open descriptor `fd`, or else the file `name` leads
  // to), after kAfter, unless done() or the destructor came first, says on standard error, in
  // one line that starts with the application's name, that it waits for `name` (as a command
  // line gives it) to be written to. Of any other input, as of a slow disk, says nothing; nor
  // where no thread can start.
  static constexpr std::chrono::seconds kAfter{1};
  explicit WaitNotice(const QString& name, int fd = -1);
  ~WaitNotice();
  WaitNotice(const WaitNotice&) = delete;
  WaitNotice& operator=(const WaitNotice&) = delete;

  // The wait is over: nothing more is said.
  void done();

 private:
  std::mutex mutex_;
  std::condition_variable over_;
  bool done_ = false;
  std::thread watcher_;
};

}  // namespace veltaro::cli
