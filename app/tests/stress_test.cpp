// SPDX-License-Identifier: MIT
// Rapid and awkward input during runs: floods of Start/Stop clicks, resizing, minimising and
// closing, all on the fake clock.
#include "window_fixture.h"

#include <QTimer>

namespace {

constexpr int kClicks = 1000;

}  // namespace

class StressTest : public QObject {
  Q_OBJECT

 private slots:
  // Regression: Starts handled inside a stopping run used to run a second loop nested in it,
  // which swallowed the Stops queued behind them: 20 queued clicks ending in Stop left the
  // window running 16 whole runs. Every click here is queued before the first is handled, so
  // all but the first arrive in one round of event processing inside the run.
  void aThousandClicksInOneRoundEndIdle() {
    TestWindow window;
    for (int i = 0; i < kClicks; ++i) PostClick(window.startBtn());
    QTRY_VERIFY(!window.times.empty());
    QTRY_VERIFY(window.idle());
    QVERIFY(window.times.size() < 12000u);
  }

  // Clicks delivered whenever events are processed, running or idle, one or two at a time.
  void aThousandClicksAsFastAsEventsAllowEndIdle() {
    TestWindow window;
    int posted = 0;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, &window.form, [&] {
      const int now = posted % 3 == 0 ? 2 : 1;
      for (int i = 0; i < now && posted < kClicks; ++i, ++posted) PostClick(window.startBtn());
      if (posted == kClicks) clicker.stop();
    });
    clicker.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(posted == kClicks && window.idle(), 60000);
    QVERIFY(!window.times.empty());
    QCOMPARE(window.startBtn()->text(), QStringLiteral("Start"));
  }

  void resizingAndMinimisingChangeNothingInTheRun() {
    TestWindow window;
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&] {
      switch (window.times.size()) {
        case 100:
          window.form.resize(1300, 800);
          break;
        case 200:
          window.form.showMinimized();
          break;
        case 300:
          window.form.showNormal();
          break;
        case 400:
          window.form.resize(700, 500);
          break;
        default:
          break;
      }
    });
    QVERIFY(window.play());
    QCOMPARE(window.times.size(), 12000u);
    for (size_t k = 0; k < window.times.size(); ++k) {
      QVERIFY(std::abs(window.times[k] - static_cast<double>(k) * 0.02) < 1e-9);
    }
    QVERIFY(window.idle());
    QCOMPARE(Shown(window.form), ExpectedFrame(window.times.back()));
  }

  void closingAfterARunStartedOverExitsCleanly() {
    TestWindow window;
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&] {
      if (window.times.size() == 5) {
        PostClick(window.startBtn());
        PostClick(window.startBtn());
      }
      if (window.times.size() == 12) {
        QMetaObject::invokeMethod(&window.form, &QWidget::close, Qt::QueuedConnection);
      }
    });
    QTimer::singleShot(0, &window.form, [&] { window.clickStart(); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(window.times.size(), 12u);
    QCOMPARE(window.times[5], 0.0);
    QVERIFY(window.idle());
  }
};

QTEST_MAIN(StressTest)
#include "stress_test.moc"
