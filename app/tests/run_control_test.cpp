// SPDX-License-Identifier: MIT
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

// Measures each time against its own index, k * stepS, and not against the time before it, so an
// error that builds up over the frames shows in full. Empty `times` gives 0, so the tests check
// the frame count first.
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
  // QtTest calls init() before each test function and data row. BobRadius outlives a window and a
  // run can leave its own value in it, so without this a test would begin with the radius of the
  // one before.
  void init() { BobRadius = kInitialBobRadius; }

  void anUninterruptedRunDrawsEveryFrameThenRestsIdle() {
    TestWindow window;
    bool runningShown = false;
    QObject::connect(&window.form, &TForm1::frameDrawn, [&] {
      // Every frame overwrites the flag, so after the run it tells of the last frame drawn.
      runningShown = window.form.Tag == 0 && window.startBtn()->text() == "Stop" &&
                     !Control(window.form, "SpeedGrp")->isEnabled();
    });
    QVERIFY(window.play());

    // 240 s at 50 frames a second is 12000 frames; they begin at 0, so the last is at 11999 * 0.02
    // = 239.98 s.
    QCOMPARE(window.times.size(), 12000u);
    QVERIFY(MaxDeviationFromFrameIndex(window.times, 0.02) < 1e-9);
    QVERIFY(std::abs(window.times.back() - 239.98) < 1e-9);
    QVERIFY(runningShown);
    QVERIFY(window.idle());
    QCOMPARE(Shown(window.form), ExpectedFrame(window.times.back()));
    QCOMPARE(BobRadius, 4);

    // A later run with another count keeps the radius the graded row left.
    Control<QLineEdit>(window.form, "LabeledEdit1")->setText("10");
    window.times.clear();
    QVERIFY(window.play());
    QCOMPARE(window.times.size(), 12000u);
    const QImage last = Shown(window.form);
    QVERIFY(last.pixelColor(kPivotX - 4, 251) != kMaroon);
    QCOMPARE(last.pixelColor(kPivotX - 5, 251), kMaroon);
  }

  void halfSpeedRunsModelTimeAtHalfTheClock() {
    TestWindow window;
    Control<QRadioButton>(window.form, "HalfSpeedBtn")->setChecked(true);
    QVERIFY(window.play());
    // Half speed halves the model step to 0.01 s, so the same 240 s take 24000 frames and end at
    // 239.99 s.
    QCOMPARE(window.times.size(), 24000u);
    QVERIFY(MaxDeviationFromFrameIndex(window.times, 0.01) < 1e-9);
    QVERIFY(std::abs(window.times.back() - 239.99) < 1e-9);
    // Still 50 frames a second: every frame that cost 5 ms waits the other 15.
    QVERIFY(std::all_of(window.waits.begin(), window.waits.end() - 1,
                        [](std::optional<int> w) { return w == 20 - kFrameCostMs; }));
    QVERIFY(window.idle());
  }

  // A frame costs 5 ms of its 20, so a late run gains 15 ms with each frame it does not wait for:
  // 1000 / 15 gives about 67 frames for the 1 s stall. An hour would need 240000, so every frame
  // left after the first 101 goes unwaited. A clock set back must cost one whole period of 20 ms
  // at most, not an hour's wait.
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
    TestWindow window;
    QObject::connect(&window.form, &TForm1::frameDrawn, [&] {
      if (window.times.size() == 101) window.clock.advance(std::chrono::milliseconds(jumpMs));
    });
    QVERIFY(window.play());

    QCOMPARE(window.times.size(), 12000u);
    const auto waitsBefore = std::vector(window.waits.begin(), window.waits.begin() + 100);
    QVERIFY(std::all_of(waitsBefore.begin(), waitsBefore.end(),
                        [](std::optional<int> w) { return w == 15; }));
    // An entry is empty where there was no wait. The last entry is left out, so 12000 - 100 - 1 =
    // 11899 remain, the count that the row for an hour forward expects.
    const auto after = std::vector(window.waits.begin() + 100, window.waits.end() - 1);
    const auto unwaited = std::count(after.begin(), after.end(), std::nullopt);
    QVERIFY2(std::abs(unwaited - framesWithoutWait) <= 1, qPrintable(QString::number(unwaited)));
    // Once caught up, pacing resumes.
    if (framesWithoutWait > 0 && framesWithoutWait < 11000) {
      // The limit of 11000 keeps out the hour forward, which is still behind when the run ends.
      QCOMPARE(after.back(), std::optional<int>(15));
    }
    QCOMPARE(*std::max_element(window.clock.waitsMs.begin(), window.clock.waitsMs.end()),
             maxWaitMs);
  }

  void stopEndsTheRunWithinOneFrameAndKeepsItShown() {
    TestWindow window;
    window.stopAtFrame(50);
    QVERIFY(window.play());
    QCOMPARE(window.times.size(), 51u);
    QVERIFY(window.idle());
    QCOMPARE(Shown(window.form), ExpectedFrame(window.times.back()));
  }

  void startStartsAtOnceAfterAStopARunAndInvalidInput() {
    MessageCatcher catcher;
    TestWindow window;
    window.stopAtFrame(3);
    QVERIFY(window.play());
    QCOMPARE(window.times.size(), 4u);

    // The stop set above holds for later runs of this window too; without clearing, the times of
    // both runs would add up.
    window.times.clear();
    QVERIFY(window.play());  // stopped at its fourth frame again
    QCOMPARE(window.times.size(), 4u);
    QVERIFY(window.idle());

    Control<QLineEdit>(window.form, "LabeledEdit2")->setText("61");
    const QImage before = Shown(window.form);
    window.times.clear();
    QVERIFY(window.play());
    QCOMPARE(catcher.seen.size(), 1);
    QVERIFY(window.times.empty());
    QVERIFY(window.idle());
    QCOMPARE(Shown(window.form), before);

    Control<QLineEdit>(window.form, "LabeledEdit2")->setText("51");
    QVERIFY(window.play());
    QCOMPARE(window.times.size(), 4u);
  }

  // A Stop and a Start handled in one round of events start the run over from model time 0;
  // when that run ends, the window is idle.
  void aStartWhileAStopIsPendingStartsTheRunOver() {
    TestWindow window;
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&] {
      if (window.times.size() == 6) {
        // Posted clicks wait until this handler has returned, so the run meets both together and
        // not one inside the drawing of a frame.
        PostClick(window.startBtn());  // Stop
        PostClick(window.startBtn());  // Start again before the loop has seen the Stop
      }
      if (window.times.size() == 10) PostClick(window.startBtn());  // Stop the new run
    });
    QVERIFY(window.play());
    // Six frames of the old run, at indices 0 to 5, and four of the new one, so times[6] is the
    // new run's first.
    QCOMPARE(window.times.size(), 10u);
    QCOMPARE(window.times[6], 0.0);  // the new run starts from the beginning
    QVERIFY(window.idle());
    QCOMPARE(Shown(window.form), ExpectedFrame(window.times.back()));
  }

  void theKeyboardStartsARun() {
    TestWindow window;
    window.stopAtFrame(2);
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QTRY_COMPARE(QApplication::focusWidget(), Control(window.form, "Memo3"));
    // One Tab from Memo3 must reach the start button, so this step also holds the form to its tab
    // order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.startBtn());
    QTest::keyClick(window.startBtn(), Qt::Key_Space);
    QTRY_COMPARE(window.times.size(), 3u);
  }

  void closingMidRunEndsTheProgramCleanly() {
    TestWindow window;
    QObject::connect(&window.form, &TForm1::frameDrawn, [&] {
      if (window.times.size() == 20) {
        // Queued, the close is handled after frameDrawn has returned, not in the middle of a
        // frame.
        QMetaObject::invokeMethod(&window.form, &QWidget::close, Qt::QueuedConnection);
      }
    });
    // exec() returns only when the program ends, so the start is queued beforehand and happens
    // inside its event loop.
    QTimer::singleShot(0, &window.form, [&] { window.clickStart(); });
    const int status = QApplication::exec();
    QCOMPARE(status, 0);
    QCOMPARE(window.times.size(), 20u);
    QVERIFY(window.idle());
    QVERIFY(!window.form.isVisible());
  }
};

QTEST_MAIN(RunControlTest)
#include "run_control_test.moc"
