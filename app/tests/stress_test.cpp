// Rapid and awkward input during runs: floods of Start/Stop clicks, resizing, minimising and
// closing, all on the fake clock.
#include "window_fixture.h"

#include <QTimer>

namespace {

constexpr int kClicks = 1000;

// The frame a run at the design size with the defaults draws at model time tS.
QImage ExpectedFrame(double tS) {
  std::vector<TPendulum> row = BuildRow(15, 51);
  Canvas canvas(QSize(473, 315));
  ClearScene(canvas);
  DrawRunFrame(canvas, row, 15, kPivotX, ScaleFor(315, row.front().Len), tS);
  return canvas.image();
}

}  // namespace

class StressTest : public QObject {
  Q_OBJECT

 private slots:
  // Regression: Starts handled inside a stopping run used to run a second loop nested in it,
  // which swallowed the Stops queued behind them: 20 queued clicks ending in Stop left the
  // window running 16 whole runs. Every click here is queued before the first is handled, so
  // all but the first arrive in one round of event processing inside the run.
  void aThousandClicksInOneRoundEndIdle() {
    Bench bench;
    for (int i = 0; i < kClicks; ++i) PostClick(bench.startBtn());
    QTRY_VERIFY(!bench.times.empty());
    QTRY_VERIFY(bench.idle());
    QVERIFY(bench.times.size() < 12000u);
  }

  // Clicks delivered whenever events are processed, running or idle, one or two at a time.
  void aThousandClicksAsFastAsEventsAllowEndIdle() {
    Bench bench;
    int posted = 0;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, &bench.form, [&] {
      const int now = posted % 3 == 0 ? 2 : 1;
      for (int i = 0; i < now && posted < kClicks; ++i, ++posted) PostClick(bench.startBtn());
      if (posted == kClicks) clicker.stop();
    });
    clicker.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(posted == kClicks && bench.idle(), 60000);
    QVERIFY(!bench.times.empty());
    QCOMPARE(bench.startBtn()->text(), QStringLiteral("Start"));
  }

  void resizingAndMinimisingChangeNothingInTheRun() {
    Bench bench;
    QObject::connect(&bench.form, &TForm1::frameDrawn, &bench.form, [&] {
      switch (bench.times.size()) {
        case 100:
          bench.form.resize(1300, 800);
          break;
        case 200:
          bench.form.showMinimized();
          break;
        case 300:
          bench.form.showNormal();
          break;
        case 400:
          bench.form.resize(700, 500);
          break;
        default:
          break;
      }
    });
    bench.clickStart();
    QCOMPARE(bench.times.size(), 12000u);
    for (size_t k = 0; k < bench.times.size(); ++k) {
      QVERIFY(std::abs(bench.times[k] - static_cast<double>(k) * 0.02) < 1e-9);
    }
    QVERIFY(bench.idle());
    QCOMPARE(Shown(bench.form), ExpectedFrame(bench.times.back()));
  }

  void closingAfterARunStartedOverExitsCleanly() {
    Bench bench;
    QObject::connect(&bench.form, &TForm1::frameDrawn, &bench.form, [&] {
      if (bench.times.size() == 5) {
        PostClick(bench.startBtn());
        PostClick(bench.startBtn());
      }
      if (bench.times.size() == 12) {
        QMetaObject::invokeMethod(&bench.form, &QWidget::close, Qt::QueuedConnection);
      }
    });
    QTimer::singleShot(0, &bench.form, [&] { bench.clickStart(); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(bench.times.size(), 12u);
    QCOMPARE(bench.times[5], 0.0);
    QVERIFY(bench.idle());
  }
};

QTEST_MAIN(StressTest)
#include "stress_test.moc"
