// SPDX-License-Identifier: MIT
// Runs the window's paced run on the real clock for a while and prints how closely the frames
// keep to their schedule and how much processor time the run takes; then, in the same process,
// the floor of a paced Qt window: one of the drawing's size that only fills its picture and
// repaints it at 50 frames a second. Prints the processor time per frame of both and their ratio,
// round by round, the two taking turns so that a change in the machine's load touches both, and
// the median ratio. Then the same, full screen: the presenter view in each of its three views
// against a floor window of the screen's size, each pendulum followed (C) and the cycle bar kept
// (B).
// Usage: bench-paced-run [SECONDS [ROUNDS]]   (10 s, 1 round by default; run it on the display
// to be measured)
#include "figures.h"
#include "frame_grid.h"
#include "main_window.h"
#include "play_run.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace veltaro::model;
using namespace veltaro::app;

namespace {

using Clock = std::chrono::steady_clock;
using MsDouble = std::chrono::duration<double, std::milli>;

// The floor: a widget that shows a retained picture, filled anew each frame.
class FloorWindow : public QWidget {
 public:
  explicit FloorWindow(QSize size) : picture_(size, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(picture_.size());
  }
  void frame(int k) {
    picture_.fill(k % 2 == 0 ? QColor(128, 0, 0) : QColor(127, 0, 0));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

 private:
  QImage picture_;
};

// Processor milliseconds per frame of `frames` frames of the floor, paced as a run is.
double FloorMsPerFrame(int frames, bool fullScreen) {
  FloorWindow floor(fullScreen ? QGuiApplication::primaryScreen()->size()
                               : QSize(kDrawingWidthPx, kDrawingHeightPx));
  if (fullScreen) {
    floor.showFullScreen();
  } else {
    floor.show();
  }
  QCoreApplication::processEvents();
  const double cpuBefore = CpuSeconds();
  const Clock::time_point start = Clock::now();
  for (int k = 0; k < frames; ++k) {
    floor.frame(k);
    QCoreApplication::processEvents();
    std::this_thread::sleep_until(start + (k + 1) * kFramePeriod);
  }
  return (CpuSeconds() - cpuBefore) * 1000 / frames;
}

// One paced run of the window for `seconds`, stopped as a user's Stop would be; prints its
// figures and returns the processor milliseconds per frame and the frames drawn.
std::pair<double, int> RunMsPerFrame(TForm1& form, int seconds) {
  auto* startBtn = form.findChild<QPushButton*>("StartBtn");
  std::vector<Clock::time_point> drawn;
  drawn.reserve(static_cast<size_t>(seconds) * 60);
  const QMetaObject::Connection counting =
      QObject::connect(&form, &TForm1::frameDrawn, [&drawn] { drawn.push_back(Clock::now()); });
  // Fires inside the run's event processing.
  QTimer::singleShot(std::chrono::seconds(seconds), Qt::PreciseTimer, startBtn,
                     &QPushButton::click);
  const double cpuBefore = CpuSeconds();
  const Clock::time_point start = Clock::now();
  PlayRun(*startBtn);
  const double wallS = std::chrono::duration<double>(Clock::now() - start).count();
  const double cpuS = CpuSeconds() - cpuBefore;
  QObject::disconnect(counting);

  // Lateness of each frame: when its drawing was done against its place in the schedule.
  std::vector<double> latenessMs;
  for (size_t k = 0; k < drawn.size(); ++k) {
    latenessMs.push_back(
        MsDouble(drawn[k] - (start + static_cast<int64_t>(k) * kFramePeriod)).count());
  }
  std::printf("frames drawn: %zu in %.2f s (%.1f per second)\n", drawn.size(), wallS,
              static_cast<double>(drawn.size()) / wallS);
  if (!latenessMs.empty()) {
    std::printf("lateness ms: p50 %.2f  p99 %.2f  max %.2f\n", Percentile(latenessMs, 0.5),
                Percentile(latenessMs, 0.99),
                *std::max_element(latenessMs.begin(), latenessMs.end()));
  }
  std::printf("cpu: %.2f s, %.1f%% of wall time\n", cpuS, 100.0 * cpuS / wallS);
  const int frames = static_cast<int>(drawn.size());
  return {cpuS * 1000 / std::max(frames, 1), frames};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int probeS = argc > 1 ? std::atoi(argv[1]) : 10;
  const int rounds = argc > 2 ? std::max(std::atoi(argv[2]), 1) : 1;

  TForm1 form;
  form.show();
  const auto measure = [&](const char* what, bool fullScreen) {
    std::printf("== %s\n", what);
    std::vector<double> ratios;
    for (int round = 1; round <= rounds; ++round) {
      if (rounds > 1) std::printf("round %d\n", round);
      const auto [runMs, frames] = RunMsPerFrame(form, probeS);
      const double floorMs = FloorMsPerFrame(frames, fullScreen);
      std::printf("cpu per frame: run %.3f ms, floor %.3f ms, ratio %.2f\n", runMs, floorMs,
                  runMs / floorMs);
      ratios.push_back(runMs / floorMs);
    }
    if (rounds > 1) std::printf("median ratio %.2f\n", Percentile(ratios, 0.5));
  };
  measure("the window", false);

  // The presenter view, entered as F11 enters it, in each view in turn (V).
  for (QAction* action : form.actions()) {
    if (action->shortcut() == QKeySequence(Qt::Key_F11)) action->trigger();
  }
  QWidget* presenter = QApplication::activePopupWidget();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != &form && w->isVisible() && w->isFullScreen()) presenter = w;
  }
  if (presenter == nullptr) {
    std::fprintf(stderr, "no presenter view\n");
    return 1;
  }
  // As a lesson shows it: each pendulum followed, the curve from above, the cycle bar kept.
  for (const Qt::Key key : {Qt::Key_C, Qt::Key_B}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(presenter, &press);
  }
  const QSize screen = presenter->screen()->size();
  for (const char* view : {"end on", "from above", "both"}) {
    char what[96];
    std::snprintf(what, sizeof what, "full screen %dx%d, %s, followed, cycle bar", screen.width(),
                  screen.height(), view);
    measure(what, true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
    QCoreApplication::sendEvent(presenter, &press);
  }
  return 0;
}
