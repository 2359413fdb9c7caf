// SPDX-License-Identifier: MIT
// The desktop's sound server, through libpulse's threaded main loop.
#include "sound_server.h"

#include "chimes.h"
#include "sound_feed.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <span>

namespace veltaro::app {

namespace {

// Holds the loop's lock for a scope: libpulse's objects are touched only under it.
class LoopLock {
 public:
  explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
  LoopLock(const LoopLock&) = delete;
  LoopLock& operator=(const LoopLock&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

const pa_sample_spec kSpec{PA_SAMPLE_FLOAT32NE, model::kSoundRateHz, 1};

QString NoServerText(pa_context* context) {
  return SoundServer::tr("no sound server answered (%1)")
      .arg(QString::fromUtf8(pa_strerror(pa_context_errno(context))));
}

}  // namespace

SoundServer::SoundServer(SoundFeed& feed, QObject* parent) : QObject(parent), feed_(feed) {}

SoundServer::~SoundServer() {
  if (loop_ == nullptr) return;
  {
    const LoopLock lock(loop_);
    dropContext();
  }
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

void SoundServer::connectToServer() {
  if (loop_ != nullptr) return;
  loop_ = pa_threaded_mainloop_new();
  if (loop_ == nullptr) {
    emit unavailable(tr("the sound library could not start"));
    return;
  }
  {
    const LoopLock lock(loop_);
    startContext();
  }
  // Running whether or not a server answered, for the tries that follow.
  if (pa_threaded_mainloop_start(loop_) < 0)
    emit unavailable(tr("the sound library could not start"));
}

void SoundServer::reconnect() {
  if (loop_ == nullptr) {
    connectToServer();
    return;
  }
  const LoopLock lock(loop_);
  dropContext();
  startContext();
}

bool SoundServer::startContext() {
  wasReady_ = false;
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Veltaro");
  if (context_ == nullptr) {
    emit unavailable(tr("the sound library could not start"));
    return false;
  }
  pa_context_set_state_callback(context_, &SoundServer::OnContextState, this);
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    emit unavailable(NoServerText(context_));
    return false;
  }
  return true;
}

void SoundServer::dropContext() {
  closeStream();
  if (context_ == nullptr) return;
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  context_ = nullptr;
}

void SoundServer::OnContextState(pa_context* context, void* self) {
  auto* server = static_cast<SoundServer*>(self);
  switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
      server->wasReady_ = true;
      emit server->ready();
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      server->closeStream();
      emit server->unavailable(server->wasReady_ ? tr("the sound server went away")
                                                 : NoServerText(context));
      break;
    default:
      break;
  }
}

void SoundServer::setStreaming(bool on) {
  if (loop_ == nullptr) return;
  const LoopLock lock(loop_);
  if (!on) {
    closeStream();
    return;
  }
  if (stream_ != nullptr || context_ == nullptr ||
      pa_context_get_state(context_) != PA_CONTEXT_READY) {
    return;
  }
  stream_ = pa_stream_new(context_, "Chimes", &kSpec, nullptr);
  if (stream_ == nullptr) return;
  pa_stream_set_state_callback(stream_, &SoundServer::OnStreamState, this);
  pa_stream_set_write_callback(stream_, &SoundServer::OnWrite, this);
  // A short queue, so that a pause or a jump is heard at once; the server asks for more a third
  // of it at a time.
  const auto queued = static_cast<pa_usec_t>(std::chrono::microseconds(kQueued).count());
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(queued, &kSpec));
  attr.prebuf = static_cast<uint32_t>(-1);
  attr.minreq = static_cast<uint32_t>(pa_usec_to_bytes(queued / 2, &kSpec));
  attr.fragsize = static_cast<uint32_t>(-1);
  const auto flags = static_cast<pa_stream_flags_t>(
      PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
  if (pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0) {
    closeStream();
  }
}

void SoundServer::OnStreamState(pa_stream* stream, void* self) {
  // A stream the server refused or dropped is closed; sound turned on again opens another.
  if (const pa_stream_state_t state = pa_stream_get_state(stream);
      state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
    static_cast<SoundServer*>(self)->closeStream();
  }
}

void SoundServer::closeStream() {
  if (stream_ == nullptr) return;
  pa_stream_set_state_callback(stream_, nullptr, nullptr);
  pa_stream_set_write_callback(stream_, nullptr, nullptr);
  pa_stream_disconnect(stream_);
  pa_stream_unref(stream_);
  stream_ = nullptr;
}

// The server asks for more: the samples are made for the moment the first of them will be heard,
// now and the latency the server reports. Until its first report, when that is not yet known,
// silence.
void SoundServer::OnWrite(pa_stream* stream, size_t bytes, void* self) {
  auto* server = static_cast<SoundServer*>(self);
  void* data = nullptr;
  if (pa_stream_begin_write(stream, &data, &bytes) < 0 || data == nullptr) return;
  bytes -= bytes % sizeof(float);
  const std::span samples(static_cast<float*>(data), bytes / sizeof(float));
  pa_usec_t latencyUs = 0;
  int negative = 0;
  if (pa_stream_get_latency(stream, &latencyUs, &negative) == 0) {
    const int64_t aheadUs =
        negative != 0 ? -static_cast<int64_t>(latencyUs) : static_cast<int64_t>(latencyUs);
    server->latencyUs_.store(aheadUs, std::memory_order_relaxed);
    server->feed_.fill(SoundFeed::Clock::now() + std::chrono::microseconds(aheadUs), samples);
  } else {
    std::fill(samples.begin(), samples.end(), 0.0f);
  }
  pa_stream_write(stream, data, bytes, nullptr, 0, PA_SEEK_RELATIVE);
}

}  // namespace veltaro::app
