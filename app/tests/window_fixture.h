// SPDX-License-Identifier: MIT
// A shown main window on a fake clock and a fake link opener, with the helpers its tests share.
#pragma once

#include "fake_run_clock.h"
#include "image_view.h"
#include "main_window.h"
#include "run_player.h"
#include "scene.h"
#include "url_opener.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

using namespace veltaro::model;
using namespace veltaro::scene;
using namespace veltaro::app;

// Notes the addresses it is asked to open instead of starting a browser.
class FakeUrlOpener : public UrlOpener {
 public:
  void open(const QUrl& url) override { opened.push_back(url); }
  std::vector<QUrl> opened;
};

inline constexpr int kPivotX = 236;

template <typename W = QWidget>
W* Control(const QWidget& form, const char* name) {
  W* w = form.findChild<W*>(name);
  if (w == nullptr) qFatal("no control %s", name);
  return w;
}

// What the drawing area shows on the screen.
inline QImage Shown(const QWidget& form) {
  return Control<ImageView>(form, "Image3")->grab().toImage();
}

// The frame a run with the default 15 pendulums at 51 swings a minute draws at model time tS,
// drawn offscreen at the design size (paused, its label says so).
inline QImage ExpectedFrame(double tS, const FrameStyle& style = {}) {
  std::vector<TPendulum> row = BuildRow(15, 51);
  Canvas canvas(QSize(473, 315));
  ClearScene(canvas);
  DrawRunFrame(canvas, row, 15, kPivotX, ScaleFor(315, row.front().Len), tS, style);
  return canvas.image();
}

// A user's click as the window system delivers it: queued, handled in the next round of events.
inline void PostClick(QWidget* w) {
  const QPointF at = QRectF(w->rect()).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(
        w, new QMouseEvent(type, at, w->mapToGlobal(at), Qt::LeftButton,
                           type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                           Qt::NoModifier));
  }
}

inline constexpr int kFrameCostMs = 5;
// Long enough for a whole run at half speed on the fake clock under the sanitizers.
inline constexpr int kRunLimitMs = 60'000;

// A shown window on a fake clock whose readings each cost a frame's drawing time, with the
// model time of every frame drawn and the wait (or none) that followed it.
struct TestWindow {
  FakeRunClock clock;
  FakeUrlOpener opener;
  TForm1 form{clock, opener};
  std::vector<double> times;
  std::vector<std::optional<int>> waits;

  TestWindow() {
    clock.beforeReading = [this] { clock.advance(std::chrono::milliseconds(kFrameCostMs)); };
    clock.afterWait = [this] {
      if (!waits.empty()) waits.back() = clock.waitsMs.back();
    };
    QObject::connect(&form, &TForm1::frameDrawn, [this](double t) {
      times.push_back(t);
      waits.emplace_back();
    });
    form.show();
  }

  QPushButton* startBtn() const { return Control<QPushButton>(form, "StartBtn"); }
  void clickStart() const { QTest::mouseClick(startBtn(), Qt::LeftButton); }
  // Clicks Start and lets the run play until the window is idle again: at the run's end, or once
  // the test has stopped it or closed the window. False if it is still in a run after `limitMs`.
  // (QTest::qWaitFor would sleep 10 ms between frames.)
  [[nodiscard]] bool play(int limitMs = kRunLimitMs) {
    clickStart();
    const QDeadlineTimer deadline(limitMs);
    QEventLoop loop;
    QObject::connect(player(), &RunPlayer::stateChanged, &loop, [&] {
      if (idle()) loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    // Idle for good: a Start handled in the same round as the Stop plays on.
    while (!idle() && !deadline.hasExpired()) loop.exec();
    return idle();
  }
  RunPlayer* player() const { return form.findChild<RunPlayer*>(); }
  // Clicks `control` once frame `frame` of the next run has been drawn.
  void clickAtFrame(size_t frame, const char* control) {
    QObject::connect(&form, &TForm1::frameDrawn, &form, [this, frame, control] {
      if (times.size() == frame + 1) PostClick(Control(form, control));
    });
  }
  void stopAtFrame(size_t frame) { clickAtFrame(frame, "StartBtn"); }
  bool idle() const {
    return form.Tag == 1 && startBtn()->text() == "Start" && Control(form, "SpeedGrp")->isEnabled();
  }
};

// Steps a test takes while a run is paused, each once the window has drawn what the one before
// asked for (or at once, for the first): the run loop draws between two of them.
struct PausedSteps {
  explicit PausedSteps(TestWindow& window) : window(window) {
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [this] {
      if (paused) next();
    });
  }
  void start() {
    paused = true;
    next();
  }
  void next() {
    if (steps.empty()) return;
    std::function<void()> step = steps.front();
    steps.pop_front();
    QTimer::singleShot(0, &window.form, step);
  }
  TestWindow& window;
  std::deque<std::function<void()>> steps;
  bool paused = false;
};
