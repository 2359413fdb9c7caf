// SPDX-License-Identifier: MIT
// A sound server of the test's own, started on a private socket with one null sink and nothing
// else, and a recording of what reaches that sink, each sample timed on the steady clock.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pulse/pulseaudio.h>
#include <sys/prctl.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <vector>

inline constexpr int kSinkRateHz = 48000;

// pulseaudio -n: no configuration of the machine's, only the modules named here.
class NullSinkServer {
 public:
  NullSinkServer() {
    QFile script(dir_.filePath("test.pa"));
    script.open(QIODevice::WriteOnly);
    script.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 "
                                "socket=%1\n"
                                "load-module module-null-sink sink_name=test_sink rate=%2 "
                                "channels=1 format=float32le\n"
                                "set-default-sink test_sink\n")
                     .arg(socket(), QString::number(kSinkRateHz))
                     .toUtf8());
    script.close();
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir_.path());
    env.insert("XDG_RUNTIME_DIR", dir_.path());
    env.insert("PULSE_RUNTIME_PATH", dir_.filePath("runtime"));
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    server_.setProcessEnvironment(env);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Ends with the test, however the test ends.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_.setProgram(QStringLiteral("pulseaudio"));
    server_.setArguments({"-n", "-F", script.fileName(), "--daemonize=no", "--exit-idle-time=-1",
                          "--use-pid-file=no", "--disable-shm", "--disallow-module-loading",
                          "--log-level=error"});
    server_.start();
  }
  ~NullSinkServer() { stop(); }

  // Ends the server, as a desktop's does when it is restarted or fails; its socket goes with it.
  void stop() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished(5000);
    QFile::remove(socket());
  }
  // Starts it again at the same address, once stopped.
  void start() { server_.start(); }
  NullSinkServer(const NullSinkServer&) = delete;
  NullSinkServer& operator=(const NullSinkServer&) = delete;

  bool started() { return server_.waitForStarted(5000); }
  QString socket() const { return dir_.filePath("native"); }
  QString address() const { return "unix:" + socket(); }
  bool listening() const { return QFile::exists(socket()); }

 private:
  QTemporaryDir dir_;
  QProcess server_;
};

// What reaches the sink, from its monitor: sample n was heard at startedAt() + n / rate. Each read
// is timed as the server reports (read now, captured the reported latency ago), and the start is
// the median over the reads, so that one late report moves nothing. The reads of the first second
// are not timed: on a busy machine the server's reports for a stream just opened run late by a
// tenth of a second, and the recording counts as begun once it is timed.
class SinkRecorder {
 public:
  using Clock = std::chrono::steady_clock;

  explicit SinkRecorder(const QString& address) {
    loop_ = pa_threaded_mainloop_new();
    pa_threaded_mainloop_lock(loop_);
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "test recorder");
    pa_context_set_state_callback(context_, &SinkRecorder::OnContext, this);
    const QByteArray server = address.toUtf8();
    pa_context_connect(context_, server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr);
    pa_threaded_mainloop_start(loop_);
    pa_threaded_mainloop_unlock(loop_);
  }
  ~SinkRecorder() {
    pa_threaded_mainloop_lock(loop_);
    if (stream_ != nullptr) {
      pa_stream_set_read_callback(stream_, nullptr, nullptr);
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
    }
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
  }
  SinkRecorder(const SinkRecorder&) = delete;
  SinkRecorder& operator=(const SinkRecorder&) = delete;

  // Samples have arrived, and are timed.
  bool recording() {
    const std::scoped_lock lock(mutex_);
    return !starts_.empty();
  }
  // The steady clock's time of the last sample recorded so far.
  Clock::time_point recordedUntil() {
    const std::scoped_lock lock(mutex_);
    return startLocked() + SamplesTime(samples_.size());
  }
  std::vector<float> samples() {
    const std::scoped_lock lock(mutex_);
    return samples_;
  }
  Clock::time_point startedAt() {
    const std::scoped_lock lock(mutex_);
    return startLocked();
  }
  static Clock::duration SamplesTime(size_t samples) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(samples) / kSinkRateHz));
  }

 private:
  Clock::time_point startLocked() const {
    if (starts_.empty()) return {};
    std::vector<Clock::duration> sorted = starts_;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    return Clock::time_point(sorted[sorted.size() / 2]);
  }

  static void OnContext(pa_context* context, void* self) {
    if (pa_context_get_state(context) != PA_CONTEXT_READY) return;
    auto* recorder = static_cast<SinkRecorder*>(self);
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, kSinkRateHz, 1};
    recorder->stream_ = pa_stream_new(context, "test recording", &spec, nullptr);
    pa_stream_set_read_callback(recorder->stream_, &SinkRecorder::OnRead, self);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(5000, &spec));
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    pa_stream_connect_record(recorder->stream_, "test_sink.monitor", &attr, flags);
  }

  static constexpr size_t kSettledSamples = kSinkRateHz;

  static void OnRead(pa_stream* stream, size_t, void* self) {
    auto* recorder = static_cast<SinkRecorder*>(self);
    const void* data = nullptr;
    size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 &&
           bytes > 0) {
      pa_usec_t latencyUs = 0;
      int negative = 0;
      const bool timed = pa_stream_get_latency(stream, &latencyUs, &negative) == 0;
      const Clock::time_point now = Clock::now();
      {
        const std::scoped_lock lock(recorder->mutex_);
        std::vector<float>& samples = recorder->samples_;
        const size_t first = samples.size();
        samples.resize(first + bytes / sizeof(float), 0.0f);
        if (data != nullptr) std::memcpy(samples.data() + first, data, bytes - bytes % 4);
        if (timed && first >= kSettledSamples) {
          const auto capturedAt =
              now - std::chrono::microseconds(negative != 0 ? -static_cast<int64_t>(latencyUs)
                                                            : static_cast<int64_t>(latencyUs));
          recorder->starts_.push_back((capturedAt - SamplesTime(first)).time_since_epoch());
        }
      }
      pa_stream_drop(stream);
    }
  }

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  std::mutex mutex_;
  std::vector<float> samples_;
  std::vector<Clock::duration> starts_;
};

// The onsets of the chimes in a recording, as sample numbers: the first sample above a third of
// `level` after 0.1 s below it, when the sound goes on above `level` within 2 ms.
inline std::vector<size_t> ChimeOnsets(const std::vector<float>& samples, float level = 0.1f) {
  std::vector<size_t> onsets;
  constexpr size_t kQuietSamples = kSinkRateHz / 10;
  constexpr size_t kRiseSamples = kSinkRateHz / 500;
  size_t quietFor = kQuietSamples;
  for (size_t n = 0; n < samples.size(); ++n) {
    if (std::abs(samples[n]) < level / 3) {
      ++quietFor;
      continue;
    }
    const auto rise = samples.begin() + static_cast<std::ptrdiff_t>(n);
    const auto risen =
        samples.begin() + static_cast<std::ptrdiff_t>(std::min(samples.size(), n + kRiseSamples));
    if (quietFor >= kQuietSamples &&
        std::any_of(rise, risen, [level](float sample) { return std::abs(sample) > level; })) {
      onsets.push_back(n);
    }
    quietFor = 0;
  }
  return onsets;
}
