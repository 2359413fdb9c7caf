// SPDX-License-Identifier: MIT
// Pausing a run, stepping and jumping while paused, and resuming, on the fake clock.
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace {

QAction* RunAction(const TForm1& form, const QString& text) {
  for (QAction* action : Control(form, "Image3")->actions()) {
    if (action->text() == text) return action;
  }
  qFatal("no action %s", qPrintable(text));
}

// A key as the keyboard sends it, shortcuts first; QTest::keyClick knows no media keys.
void PressKey(QWidget* w, int key) {
  QTest::sendKeyEvent(QTest::Press, w, static_cast<Qt::Key>(key), QString(), Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, w, static_cast<Qt::Key>(key), QString(), Qt::NoModifier);
}

bool Near(double a, double b) {
  return std::abs(a - b) < 1e-9;
}

}  // namespace

class PauseTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { BobRadius = kInitialBobRadius; }

  // Model time holds for as long as the pause lasts; resumed, the run goes on from the same frame,
  // paced from then, with no burst of frames to catch up. The keys work from any control and take
  // nothing from typing.
  void aPauseHoldsModelTimeAndResumesWithoutCatchingUp_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Pause") << int(Qt::Key_Pause);
    QTest::newRow("media play/pause") << int(Qt::Key_MediaTogglePlayPause);
  }

  void aPauseHoldsModelTimeAndResumesWithoutCatchingUp() {
    QFETCH(int, key);
    TestWindow window;
    window.form.activateWindow();  // keys reach the window's shortcuts only when it is active
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    auto* field = Control<QLineEdit>(window.form, "LabeledEdit1");
    PausedSteps steps(window);
    constexpr size_t kPauseAt = 10;
    QImage held;
    steps.steps = {[&] {
      held = Shown(window.form);
      window.clock.advance(std::chrono::seconds(600));  // ten minutes paused
      QTest::keyClick(field, Qt::Key_7);                // typing still types
      steps.paused = false;
      PressKey(field, key);
    }};
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&] {
      if (window.times.size() != kPauseAt) return;
      field->setFocus();
      PressKey(field, key);
      steps.start();
    });
    window.stopAtFrame(kPauseAt + 30);
    QVERIFY(window.play());

    QCOMPARE(window.times.size(), kPauseAt + 31);
    for (size_t k = 0; k < window.times.size(); ++k) {
      QVERIFY2(Near(window.times[k], 0.02 * static_cast<double>(k)),
               qPrintable(QString::number(k)));
    }
    // Held, the window's label says so, to the hundredth.
    QCOMPARE(held, ExpectedFrame(0.02 * (kPauseAt - 1), {.hold = Hold::Paused}));
    QCOMPARE(field->text(), QStringLiteral("157"));
    // Every frame after the pause waits its turn, the first a whole period from the resume.
    for (size_t k = kPauseAt; k + 1 < window.waits.size(); ++k) {
      QVERIFY2(window.waits[k].has_value() && *window.waits[k] >= 20 - 2 * kFrameCostMs,
               qPrintable(QString::number(k)));
    }
    QVERIFY(window.idle());
  }

  // While paused, every step and jump lands on a frame of the grid and shows that frame.
  void stepsAndJumpsLandOnTheFrameGrid() {
    TestWindow window;
    PausedSteps steps(window);
    std::vector<double> landed;
    const auto press = [&](const QString& text) {
      return [&, text] { RunAction(window.form, text)->trigger(); };
    };
    QString tip;
    steps.steps = {press("Forward one frame"),
                   press("Back one second"),
                   press("Forward one second"),
                   press("To the next moment"),
                   [&] {
                     const auto* label = window.form.findChild<QLabel*>("MomentLabel");
                     if (label->isVisible()) tip = label->text();
                     RunAction(window.form, "To the next moment")->trigger();
                   },
                   press("To the previous moment"),
                   press("To the start"),
                   press("Back one frame"),
                   [&] {
                     steps.paused = false;
                     RunAction(window.form, "Resume")->trigger();
                   }};
    constexpr size_t kPauseAt = 100;  // frame 99, at 1.98 s
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&](double t) {
      if (window.times.size() == kPauseAt) {
        RunAction(window.form, "Pause")->trigger();
        steps.start();
      } else if (window.times.size() > kPauseAt) {
        landed.push_back(t);
      }
    });
    window.stopAtFrame(kPauseAt + 8 + 3);
    QVERIFY(window.play());

    // Forward a frame, back and forward a second, the next moment twice (15 s: four groups;
    // 20 s), back to the one before, to the start, and back a frame from there (it stays at 0);
    // then resumed from 0 until the stop.
    const std::vector<double> expected = {2.00, 1.00, 2.00, 15.00, 20.00, 15.00,
                                          0.00, 0.00, 0.02, 0.04,  0.06,  0.08};
    QCOMPARE(landed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      QVERIFY2(Near(landed[i], expected[i]), qPrintable(QString::number(landed[i])));
    }
    QVERIFY2(tip.startsWith("15.0 s: four groups (two of them"), qPrintable(tip));
    QCOMPARE(Shown(window.form), ExpectedFrame(0.08));
    QVERIFY(window.idle());
  }

  // Stop, closing the window and a link each do what they do in a run, paused as well.
  void stopCloseAndALinkWhilePaused_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("stop") << "stop";
    QTest::newRow("close") << "close";
    QTest::newRow("link") << "link";
  }

  void stopCloseAndALinkWhilePaused() {
    QFETCH(QString, what);
    TestWindow window;
    PausedSteps steps(window);
    bool stillPaused = false;
    steps.steps = {[&] {
      if (what == "stop") window.clickStart();
      if (what == "close") window.form.close();
      if (what == "link") {
        PostClick(Control(window.form, "StaticText1"));
        QTimer::singleShot(0, &window.form, [&] {
          stillPaused = RunAction(window.form, "Resume")->isEnabled();
          window.clickStart();
        });
      }
    }};
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&] {
      if (window.times.size() != 5) return;
      RunAction(window.form, "Pause")->trigger();
      steps.start();
    });
    QVERIFY(window.play());
    QCOMPARE(window.times.size(), 5u);
    QVERIFY(window.idle());
    if (what == "close") QVERIFY(!window.form.isVisible());
    if (what == "link") {
      QVERIFY(stillPaused);
      QCOMPARE(window.opener.opened.size(), 1u);
    }
  }
};

QTEST_MAIN(PauseTest)
#include "pause_test.moc"
