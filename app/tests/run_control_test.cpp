// Start, Stop and the paced run, driven by a fake clock so a 240-second run takes moments.
#include "message_catcher.h"
#include "window_fixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The frame a run at the design size with these parameters draws at model time tS.
QImage ExpectedFrame(int32_t count, int32_t freq, double tS) {
  std::vector<TPendulum> row = BuildRow(count, freq);
  Canvas canvas(QSize(473, 315));
  ClearScene(canvas);
  DrawRunFrame(canvas, row, count, kPivotX, ScaleFor(315, row.front().Len), tS);
  return canvas.image();
}

double MaxDeviationFromFrameIndex(const std::vector<double>& times, double stepS) {
  double worst = 0;
  for (size_t k = 0; k < times.size(); ++k) {
    worst = std::max(worst, std::abs(times[k] - static_cast<double>(k) * stepS));
  }
  return worst;
}

}  // namespace

class RunControlTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { BobRadius = kInitialBobRadius; }

  void anUninterruptedRunDrawsEveryFrameThenRestsIdle() {
    Bench bench;
    bool runningShown = false;
    QObject::connect(&bench.form, &TForm1::frameDrawn, [&] {
      runningShown = bench.form.Tag == 0 && bench.startBtn()->text() == "Stop" &&
                     !Control(bench.form, "SpeedGrp")->isEnabled();
    });
    bench.clickStart();

    QCOMPARE(bench.times.size(), 12000u);
    QVERIFY(MaxDeviationFromFrameIndex(bench.times, 0.02) < 1e-9);
    QVERIFY(std::abs(bench.times.back() - 239.98) < 1e-9);
    QVERIFY(runningShown);
    QVERIFY(bench.idle());
    QCOMPARE(Shown(bench.form), ExpectedFrame(15, 51, bench.times.back()));
    QCOMPARE(BobRadius, 4);

    // A later run with another count keeps the radius the graded row left.
    Control<QLineEdit>(bench.form, "LabeledEdit1")->setText("10");
    bench.times.clear();
    bench.clickStart();
    QCOMPARE(bench.times.size(), 12000u);
    const QImage last = Shown(bench.form);
    QVERIFY(last.pixelColor(kPivotX - 4, 251) != kMaroon);
    QCOMPARE(last.pixelColor(kPivotX - 5, 251), kMaroon);
  }

  void halfSpeedRunsModelTimeAtHalfTheClock() {
    Bench bench;
    Control<QRadioButton>(bench.form, "HalfSpeedBtn")->setChecked(true);
    bench.clickStart();
    QCOMPARE(bench.times.size(), 24000u);
    QVERIFY(MaxDeviationFromFrameIndex(bench.times, 0.01) < 1e-9);
    QVERIFY(std::abs(bench.times.back() - 239.99) < 1e-9);
    // Still 50 frames a second: every frame that cost 5 ms waits the other 15.
    QVERIFY(std::all_of(bench.waits.begin(), bench.waits.end() - 1,
                        [](std::optional<int> w) { return w == 20 - kFrameCostMs; }));
    QVERIFY(bench.idle());
  }

  void waitsKeepToTheScheduleWhateverTheClockDoes_data() {
    QTest::addColumn<int>("jumpMs");
    QTest::addColumn<int>("framesWithoutWait");
    QTest::addColumn<int>("maxWaitMs");
    QTest::newRow("steady") << 0 << 0 << 15;
    QTest::newRow("stall of 1 s caught up") << 1000 << 67 << 15;
    QTest::newRow("clock back 1 h") << -3600000 << 0 << 20;
    QTest::newRow("clock forward 1 h") << 3600000 << 12000 - 101 << 15;
  }

  // The clock jumps once, after frame 100 has been drawn.
  void waitsKeepToTheScheduleWhateverTheClockDoes() {
    QFETCH(int, jumpMs);
    QFETCH(int, framesWithoutWait);
    QFETCH(int, maxWaitMs);
    Bench bench;
    QObject::connect(&bench.form, &TForm1::frameDrawn, [&] {
      if (bench.times.size() == 101) bench.clock.advance(std::chrono::milliseconds(jumpMs));
    });
    bench.clickStart();

    QCOMPARE(bench.times.size(), 12000u);
    const auto waitsBefore = std::vector(bench.waits.begin(), bench.waits.begin() + 100);
    QVERIFY(std::all_of(waitsBefore.begin(), waitsBefore.end(),
                        [](std::optional<int> w) { return w == 15; }));
    const auto after = std::vector(bench.waits.begin() + 100, bench.waits.end() - 1);
    const auto unwaited = std::count(after.begin(), after.end(), std::nullopt);
    QVERIFY2(std::abs(unwaited - framesWithoutWait) <= 1, qPrintable(QString::number(unwaited)));
    // Once caught up, pacing resumes.
    if (framesWithoutWait > 0 && framesWithoutWait < 11000) {
      QCOMPARE(after.back(), std::optional<int>(15));
    }
    QCOMPARE(*std::max_element(bench.clock.waitsMs.begin(), bench.clock.waitsMs.end()), maxWaitMs);
  }

  void stopEndsTheRunWithinOneFrameAndKeepsItShown() {
    Bench bench;
    bench.stopAtFrame(50);
    bench.clickStart();
    QCOMPARE(bench.times.size(), 51u);
    QVERIFY(bench.idle());
    QCOMPARE(Shown(bench.form), ExpectedFrame(15, 51, bench.times.back()));
  }

  void startStartsAtOnceAfterAStopARunAndInvalidInput() {
    MessageCatcher catcher;
    Bench bench;
    bench.stopAtFrame(3);
    bench.clickStart();
    QCOMPARE(bench.times.size(), 4u);

    bench.times.clear();
    bench.clickStart();  // stopped at its fourth frame again
    QCOMPARE(bench.times.size(), 4u);
    QVERIFY(bench.idle());

    Control<QLineEdit>(bench.form, "LabeledEdit2")->setText("61");
    const QImage before = Shown(bench.form);
    bench.times.clear();
    bench.clickStart();
    QCOMPARE(catcher.seen.size(), 1);
    QVERIFY(bench.times.empty());
    QVERIFY(bench.idle());
    QCOMPARE(Shown(bench.form), before);

    Control<QLineEdit>(bench.form, "LabeledEdit2")->setText("51");
    bench.clickStart();
    QCOMPARE(bench.times.size(), 4u);
  }

  // A Stop and a Start handled in one round of events start the run over from model time 0;
  // when that run ends, the window is idle.
  void aStartWhileAStopIsPendingStartsTheRunOver() {
    Bench bench;
    QObject::connect(&bench.form, &TForm1::frameDrawn, &bench.form, [&] {
      if (bench.times.size() == 6) {
        PostClick(bench.startBtn());  // Stop
        PostClick(bench.startBtn());  // Start again before the loop has seen the Stop
      }
      if (bench.times.size() == 10) PostClick(bench.startBtn());  // Stop the new run
    });
    bench.clickStart();
    QCOMPARE(bench.times.size(), 10u);
    QCOMPARE(bench.times[6], 0.0);  // the new run starts from the beginning
    QVERIFY(bench.idle());
    QCOMPARE(Shown(bench.form), ExpectedFrame(15, 51, bench.times.back()));
  }

  void theKeyboardStartsARun() {
    Bench bench;
    bench.stopAtFrame(2);
    QApplication::setActiveWindow(&bench.form);
    QVERIFY(QTest::qWaitForWindowActive(&bench.form));
    QTRY_COMPARE(QApplication::focusWidget(), Control(bench.form, "Memo3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bench.startBtn());
    QTest::keyClick(bench.startBtn(), Qt::Key_Space);
    QCOMPARE(bench.times.size(), 3u);
  }

  void closingMidRunEndsTheProgramCleanly() {
    Bench bench;
    QObject::connect(&bench.form, &TForm1::frameDrawn, [&] {
      if (bench.times.size() == 20) {
        QMetaObject::invokeMethod(&bench.form, &QWidget::close, Qt::QueuedConnection);
      }
    });
    QTimer::singleShot(0, &bench.form, [&] { bench.clickStart(); });
    const int status = QApplication::exec();
    QCOMPARE(status, 0);
    QCOMPARE(bench.times.size(), 20u);
    QVERIFY(bench.idle());
    QVERIFY(!bench.form.isVisible());
  }
};

QTEST_MAIN(RunControlTest)
#include "run_control_test.moc"
