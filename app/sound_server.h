// SPDX-License-Identifier: MIT
// The desktop's sound server (PipeWire or PulseAudio), reached through libpulse's asynchronous
// API on a thread of its own: one mono stream at the chimes' rate, which a SoundFeed fills, open
// only while sound is on.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace veltaro::app {

class SoundFeed;

class SoundServer : public QObject {
  Q_OBJECT

 public:
  // The stream keeps about this much sound queued: what a change waits before it is heard.
  static constexpr std::chrono::milliseconds kQueued{60};

  explicit SoundServer(SoundFeed& feed, QObject* parent = nullptr);
  ~SoundServer() override;

  // Looks for the server without waiting for it: ready() or unavailable() follows. A server is
  // never started for this: there is one on the desktop or there is none.
  void connectToServer();
  // Looks for it again, after it went away or was not there: the same signals follow.
  void reconnect();
  // Opens or closes the stream; nothing unless ready.
  void setStreaming(bool on);
  // From the server's last report: how long after it is handed over a sample is heard.
  std::chrono::microseconds latency() const {
    return std::chrono::microseconds(latencyUs_.load(std::memory_order_relaxed));
  }

 signals:
  // Emitted on the server's thread; the window's thread hears them queued.
  void ready();
  void unavailable(const QString& why);

 private:
  static void OnContextState(pa_context* context, void* self);
  static void OnStreamState(pa_stream* stream, void* self);
  static void OnWrite(pa_stream* stream, size_t bytes, void* self);
  void closeStream();   // with the loop locked
  void dropContext();   // with the loop locked
  bool startContext();  // with the loop locked; false, with unavailable() sent, if it cannot

  SoundFeed& feed_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  bool wasReady_ = false;  // the loop's thread's own
  std::atomic<int64_t> latencyUs_{0};
};

}  // namespace veltaro::app
