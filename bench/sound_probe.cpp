// SPDX-License-Identifier: MIT
// The window's sound, on a null sink of a sound server of the probe's own: the processor time of
// a run with sound on against the same run silent (the floor), the two taking turns round by
// round so that a change in the machine's load touches both; and how far from its moment on the
// run's schedule each chime reaches the sink, with the latency the server reports (what a pause
// waits before it is heard).
// Usage: bench-sound [SECONDS [ROUNDS]]   (10 s, 3 rounds by default)
#include "figures.h"
#include "main_window.h"
#include "null_sink.h"
#include "run_player.h"
#include "run_sound.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace veltaro::app;
using Clock = std::chrono::steady_clock;

namespace {

void Wait(std::chrono::milliseconds ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const QDeadlineTimer deadline(limit);
  while (!done() && !deadline.hasExpired()) Wait(std::chrono::milliseconds(10));
  return done();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  NullSinkServer server;
  if (!server.started() || !WaitFor([&] { return server.listening(); }, std::chrono::seconds(10))) {
    std::fprintf(stderr, "bench-sound: pulseaudio did not start\n");
    return 1;
  }
  qputenv("PULSE_SERVER", server.address().toUtf8());
  const int seconds = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 10;
  const int rounds = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 3;

  TForm1 form;
  form.show();
  auto* sound = form.findChild<QCheckBox*>("SoundChk");
  auto* player = form.findChild<RunPlayer*>();
  auto* startBtn = form.findChild<QPushButton*>("StartBtn");
  if (!WaitFor([&] { return sound->isEnabled(); }, std::chrono::seconds(10))) {
    std::fprintf(stderr, "bench-sound: the window found no sound server\n");
    return 1;
  }

  // A run of `seconds`, its processor time per second.
  const auto cpuOfRun = [&](bool withSound) {
    if (sound->isChecked() != withSound) sound->click();
    startBtn->click();
    Wait(std::chrono::milliseconds(500));  // the tracks made, the stream open
    const double cpu0 = CpuSeconds();
    Wait(std::chrono::seconds(seconds));
    const double cpu = CpuSeconds() - cpu0;
    startBtn->click();
    return cpu / seconds;
  };
  // The first run with sound makes the row's tracks, at every speed, on their own thread.
  const double beforeTracks = CpuSeconds();
  if (!sound->isChecked()) sound->click();
  startBtn->click();
  Wait(std::chrono::seconds(5));
  startBtn->click();
  std::printf(
      "the default row (15 pendulums): its tracks at the four speeds made in %.2f s of "
      "processor, once a row\n",
      CpuSeconds() - beforeTracks);
  std::printf("%d s a run\n", seconds);
  std::vector<double> ratios;
  for (int round = 1; round <= rounds; ++round) {
    const double silent = cpuOfRun(false);
    const double withSound = cpuOfRun(true);
    ratios.push_back(withSound / silent);
    std::printf(
        "round %d: with sound %.1f ms of processor a second, silent (floor) %.1f ms: %.2fx\n",
        round, withSound * 1000, silent * 1000, withSound / silent);
  }
  std::printf("median ratio %.2fx (goal at most 1.3x)\n", Median(ratios));

  // One pendulum a second, a chime every half second: each onset at the sink against its moment.
  SinkRecorder recorder(server.address());
  WaitFor([&] { return recorder.recording(); }, std::chrono::seconds(10));
  form.findChild<QLineEdit*>("LabeledEdit1")->setText("1");
  form.findChild<QLineEdit*>("LabeledEdit2")->setText("60");
  if (!sound->isChecked()) sound->click();
  startBtn->click();
  Wait(std::chrono::milliseconds(100));
  const std::optional<Clock::time_point> zeroAt = player->zeroDueAt();
  Wait(std::chrono::seconds(seconds));
  const auto latency = form.findChild<RunSound*>()->latency();
  startBtn->click();
  Wait(std::chrono::milliseconds(300));
  if (!zeroAt) return 1;
  const std::vector<float> samples = recorder.samples();
  const Clock::time_point heardFrom = recorder.startedAt();
  std::vector<double> offsetsMs;
  for (const size_t n : ChimeOnsets(samples)) {
    const double atS =
        std::chrono::duration<double>(heardFrom + SinkRecorder::SamplesTime(n) - *zeroAt).count();
    if (atS < 0.1) continue;                                         // the last run's end, fading
    const double crossingS = (std::round(atS * 2 - 0.5) + 0.5) / 2;  // a quarter past, or to
    offsetsMs.push_back((atS - crossingS) * 1000);
  }
  if (offsetsMs.empty()) return 1;
  std::sort(offsetsMs.begin(), offsetsMs.end());
  std::printf(
      "%zu chimes reached the sink %.1f to %.1f ms from their moments (median %.1f ms); "
      "the server's reported latency %.1f ms\n",
      offsetsMs.size(), offsetsMs.front(), offsetsMs.back(), offsetsMs[offsetsMs.size() / 2],
      static_cast<double>(latency.count()) / 1000);
  return 0;
}
