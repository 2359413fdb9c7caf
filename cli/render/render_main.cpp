// SPDX-License-Identifier: MIT
// veltaro-render: a run of the pendulum wave rendered headless into a video or image files.
#include "command_line.h"
#include "file_names.h"
#include "frame_grid.h"
#include "headless_app.h"
#include "languages.h"
#include "numbers.h"
#include "render_options.h"
#include "renderer.h"
#include "texts.h"
#include "video_encoder.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>

using namespace veltaro::model;
using namespace veltaro::cli;

namespace {

constexpr char kProgram[] = "veltaro-render";
constexpr int kFailed = 1;
constexpr std::chrono::milliseconds kProgressPeriod{100};  // at most ten updates a second

std::atomic<bool> stopRequested{false};

// The first stop ends the render cleanly; a second one, for a render that cannot heed the first
// (blocked on a pipe nobody reads), ends the program as the signal would have.
extern "C" void RequestStop(int signal) {
  if (stopRequested.exchange(true)) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

QString Size(qint64 bytes) {
  constexpr double kKilo = 1000;
  const auto size = static_cast<double>(bytes);
  if (size < kKilo * kKilo) return Fixed(size / kKilo, 1) + QStringLiteral(" kB");
  return Fixed(size / (kKilo * kKilo), 1) + QStringLiteral(" MB");
}

}  // namespace

int main(int argc, char* argv[]) {
  // The command line is the program's alone: Qt is handed none of it.
  // File names pass through as the bytes they are (file_names.h).
  const QStringList arguments = ArgumentTexts(argc, argv);
  const std::unique_ptr<QCoreApplication> app = HeadlessGuiApplication(argv[0]);
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgram));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELTARO_VERSION));
  veltaro::languages::SpeakLanguage(kProgram, argc, argv);

  QCommandLineParser parser;
  AddRenderOptions(parser);
  if (const QString why = ParseCommandLine(parser, arguments); !why.isEmpty())
    return Refuse(kProgram, why, arguments, parser);
  const RenderReading reading = ReadRenderOptions(parser);
  if (!reading.request) return Refuse(kProgram, reading.error, arguments, parser);
  const RenderRequest& request = *reading.request;
  if (request.toStandardOutput && ::isatty(STDOUT_FILENO) == 1) {
    return Refuse(kProgram, RenderText::tr("-o - writes a PNG: give -o FILE, or send it to a pipe"),
                  arguments, parser);
  }

  veltaro::video::SilenceLibraryLog();
  // Not restarted: a write that blocks is broken off by the stop, and fails.
  struct sigaction stop = {};
  stop.sa_handler = RequestStop;
  sigemptyset(&stop.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::sigaction(signal, &stop, nullptr);
  // A write past the shell's file size limit (ulimit -f) fails, and is reported, instead of
  // killing the render without a word.
  std::signal(SIGXFSZ, SIG_IGN);

  const bool showProgress = !request.quiet && ::isatty(STDERR_FILENO) == 1;
  const Clock::time_point start = Clock::now();
  Clock::time_point shown{};
  bool lineOpen = false;  // a progress line stands without its line break
  const auto progress = [&](int64_t done, int64_t total) {
    if (!showProgress) return;
    const Clock::time_point now = Clock::now();
    if (done < total && now - shown < kProgressPeriod) return;
    shown = now;
    const double elapsed = SecondsSince(start);
    QString line = RenderText::tr("%1 of %2 frames, %3%, %4 s")
                       .arg(Whole(done), Whole(total),
                            Fixed(100.0 * static_cast<double>(done) / static_cast<double>(total), 0)
                                .rightJustified(3),
                            Fixed(elapsed, 1));
    // How long is left only once there is a pace to go by.
    if (done > 0 && done < total) {
      const double left = elapsed / static_cast<double>(done) * static_cast<double>(total - done);
      line += RenderText::tr(", %1 s left").arg(Fixed(left, 1));
    }
    std::fprintf(stderr, "\r%s: %s", kProgram, qUtf8Printable(line));
    std::fputs("   ", stderr);
    lineOpen = done < total;
    if (!lineOpen) std::fputc('\n', stderr);
  };

  RenderOutcome outcome;
  try {
    outcome = Render(request, progress, stopRequested);
  } catch (const std::bad_alloc&) {
    outcome.error = RenderText::tr("out of memory");
  }
  if (lineOpen) std::fputc('\n', stderr);
  if (!outcome.ok) {
    return Complain(kProgram, outcome.error, kFailed);
  }
  const double elapsed = SecondsSince(start);
  const double videoS = static_cast<double>(outcome.frames) / request.fps;
  // Below real time, a tenth tells 0.4x from nothing.
  const double speed = videoS / elapsed;
  const QString summary =
      RenderText::tr("wrote %1: %2, %3, %4 s, %5x real time")
          .arg(request.toStandardOutput ? RenderText::tr("standard output")
                                        : ShownName(request.output),
               RenderText::tr("%n frame(s)", nullptr, static_cast<int>(outcome.frames)),
               Size(outcome.bytes), Fixed(elapsed, 1), Fixed(speed, speed < 1 ? 1 : 0));
  std::fprintf(stderr, "%s: %s\n", kProgram, qUtf8Printable(summary));
  return 0;
}
