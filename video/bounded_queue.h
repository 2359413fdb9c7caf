// SPDX-License-Identifier: MIT
// A queue between two threads that holds at most a few items: the one that fills it waits for room,
// the one that empties it waits for an item, and closing it ends both.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace veltaro::video {

template <typename T>
class BoundedQueue {
 public:
  explicit BoundedQueue(size_t capacity) : capacity_(capacity) {}

  // Waits for room, then adds `item`; false, and `item` dropped, once the queue is closed.
  bool push(T item) {
    std::unique_lock lock(mutex_);
    roomFreed_.wait(lock, [&] { return closed_ || items_.size() < capacity_; });
    if (closed_) return false;
    items_.push_back(std::move(item));
    itemAdded_.notify_one();
    return true;
  }

  // Waits for an item and takes it; none once the queue is closed and empty.
  std::optional<T> pop() {
    std::unique_lock lock(mutex_);
    itemAdded_.wait(lock, [&] { return closed_ || !items_.empty(); });
    if (items_.empty()) return std::nullopt;
    T item = std::move(items_.front());
    items_.pop_front();
    roomFreed_.notify_one();
    return item;
  }

  // No more items: pop() gives what is left, then none; push() adds nothing.
  void close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    itemAdded_.notify_all();
    roomFreed_.notify_all();
  }

 private:
  const size_t capacity_;
  std::mutex mutex_;
  std::condition_variable itemAdded_;
  std::condition_variable roomFreed_;
  std::deque<T> items_;
  bool closed_ = false;
};

}  // namespace veltaro::video
