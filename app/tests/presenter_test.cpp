// SPDX-License-Identifier: MIT
// The presenter view: its picture, its keys and the way back, on the fake clock.
#include "cycle_bar.h"
#include "presenter_view.h"
#include "tests/composed_view.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

QAction* FullScreenAction(const TForm1& form) {
  for (QAction* action : Control(form, "Image3")->actions()) {
    if (action->shortcut() == QKeySequence(Qt::Key_F11)) return action;
  }
  qFatal("no full-screen action");
}

PresenterView* Presenter(const TForm1& form) {
  return form.findChild<PresenterView*>();
}

// Full screen, as F11 asks, and the run paused there, as Space asks.
void PresentPaused(const TForm1& form) {
  FullScreenAction(form)->trigger();
  QTest::keyClick(Presenter(form), Qt::Key_Space);
}

// A run started, and paused full screen at its fifth frame (0.08 s).
void PresentPausedAtTheFifthFrame(TestWindow& window) {
  QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&window] {
    if (window.times.size() == 5) PresentPaused(window.form);
  });
  window.clickStart();
  QTRY_COMPARE(window.player()->state(), RunPlayer::State::Paused);
}

// Frame `frame` at full speed in `view` on a screen `sizePx`, its label with the unit.
QImage ExpectedPresenterFrame(View view, QSize sizePx, int64_t frame, Hold hold) {
  using veltaro::scene::testing::Drawings;
  const Drawings drawings = view == View::Both  ? Drawings::Both
                            : view == View::Top ? Drawings::Top
                                                : Drawings::End;
  return veltaro::scene::testing::ComposedView(
      drawings, sizePx, 0.02 * frame,
      {.label = TimeLabel::WithUnit, .swing = Swing::DyingAway, .hold = hold});
}

QImage Grabbed(QWidget* w) {
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The drawing alone: the view grabbed with what stands over it (the bar, notes, the key hint,
// the views' names) put aside.
QImage DrawingOf(PresenterView* view) {
  for (QWidget* over : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) over->hide();
  return Grabbed(view);
}

bool Near(double a, double b) {
  return std::abs(a - b) < 1e-9;
}

}  // namespace

class PresenterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { BobRadius = kInitialBobRadius; }

  // Full screen, the drawing is the scene's own at the screen's size in each view: drawn there,
  // not enlarged from the window's picture.
  void showsTheScenesDrawingAtTheScreensSize_data() {
    QTest::addColumn<int>("viewKeys");
    QTest::addColumn<int>("view");
    QTest::newRow("end on") << 0 << int(View::End);
    QTest::newRow("from above") << 1 << int(View::Top);
    QTest::newRow("both") << 2 << int(View::Both);
  }

  void showsTheScenesDrawingAtTheScreensSize() {
    QFETCH(int, viewKeys);
    QFETCH(int, view);
    TestWindow window;
    PausedSteps steps(window);
    QImage shown;
    QSize sizePx;
    steps.steps = {[&] {
                     for (int i = 0; i < viewKeys; ++i)
                       QTest::keyClick(Presenter(window.form), Qt::Key_V);
                     QTest::keyClick(Presenter(window.form), Qt::Key_Right);  // draws frame 10
                   },
                   [&] {
                     shown = DrawingOf(Presenter(window.form));
                     sizePx = shown.size();
                     window.clickStart();
                   }};
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&] {
      if (window.times.size() != 10) return;
      PresentPaused(window.form);
      steps.start();
    });
    QVERIFY(window.play());

    QVERIFY(window.idle());
    QCOMPARE(sizePx, window.form.screen()->size());
    QCOMPARE(shown, ExpectedPresenterFrame(View(view), sizePx, 10, Hold::Paused));
    // Regression: a drawing smaller than the design's (both views on a narrow screen) came out
    // unscaled and cut off below, its label gone. The label's white stands in the drawing's
    // lowest tenth.
    const int drawingHeight =
        std::min(sizePx.height(),
                 view == int(View::Both) ? sizePx.width() * 315 / 946 : sizePx.width() * 315 / 473);
    const int bottom = (sizePx.height() + drawingHeight) / 2;
    int white = 0;
    for (int y = bottom - drawingHeight / 10; y < bottom; ++y) {
      for (int x = 0; x < sizePx.width(); ++x) white += shown.pixelColor(x, y) == kWhite;
    }
    QVERIFY(white > 20);
  }

  // Each key lands on the frame it names, H changes the speed at the same model time, and Esc
  // comes back to the window showing the frame the presenter showed.
  void keysStepJumpAndChangeSpeed() {
    TestWindow window;
    PausedSteps steps(window);
    std::vector<double> landed;
    QString note;
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      return [&, k, modifiers] { QTest::keyClick(Presenter(window.form), k, modifiers); };
    };
    steps.steps = {[&] {
                     // Regression: two steps before the frame was drawn counted as one.
                     QTest::keyClick(Presenter(window.form), Qt::Key_Right);
                     QTest::keyClick(Presenter(window.form), Qt::Key_Right);
                   },
                   key(Qt::Key_Right, Qt::ShiftModifier),
                   key(Qt::Key_Left),
                   key(Qt::Key_PageDown),
                   [&] {
                     note = window.form.findChild<QLabel*>("PresenterNote")->text();
                     QTest::keyClick(Presenter(window.form), Qt::Key_PageUp);
                   },
                   key(Qt::Key_Home),
                   key(Qt::Key_H),
                   key(Qt::Key_Right),
                   [&] {
                     steps.paused = false;
                     QTest::keyClick(Presenter(window.form), Qt::Key_Space);
                   }};
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&](double t) {
      if (window.times.size() == 5) {
        PresentPaused(window.form);
        steps.start();
      } else if (window.times.size() > 5) {
        landed.push_back(t);
        if (landed.size() == 11) {
          QTest::keyClick(Presenter(window.form), Qt::Key_H, Qt::ShiftModifier);  // faster
        }
        if (landed.size() == 13) QTest::keyClick(Presenter(window.form), Qt::Key_S);
      }
    });
    QVERIFY(window.play());

    // From 0.08 s: two frames on, each drawn, a second on, a frame back, the next moment (15 s:
    // four groups), the one before it (0 s), Home (0 s), half speed (0 s on the finer grid), a
    // frame on at half speed; resumed, 0.01 s a frame, and back at full speed (Shift+H) from 0.03 s
    // on, 0.02 s a frame from the frame before it, until S stops the run.
    const std::vector<double> expected = {0.10, 0.12, 1.12, 1.10, 15.00, 0.00, 0.00,
                                          0.00, 0.01, 0.02, 0.03, 0.04,  0.06};
    QCOMPARE(landed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      QVERIFY2(Near(landed[i], expected[i]),
               qPrintable(QStringLiteral("%1: %2").arg(i).arg(landed[i])));
    }
    QVERIFY2(note.startsWith("15.0 s: four groups (two of them"), qPrintable(note));
    QVERIFY(window.idle());
    QVERIFY(Control<QWidget>(window.form, "FullSpeedBtn")->property("checked").toBool());

    QTest::keyClick(Presenter(window.form), Qt::Key_Escape);
    QTRY_VERIFY(!Presenter(window.form)->isVisible());
    std::vector<TPendulum> row = BuildRow(15, 51);
    Canvas canvas(QSize(473, 315));
    ClearScene(canvas);
    DrawRunFrame(canvas, row, 15, kPivotX, ScaleFor(315, row.front().Len), 0.06);
    QCOMPARE(Shown(window.form), canvas.image());
  }

  // Regression: the time bar took Page Down as its own page step, the bar's speed button kept its
  // look when H changed the speed between runs, and a run stopped while paused kept "paused" in
  // its label; it says "stopped".
  void theBarAndTheRemoteStayInStepWithTheRun() {
    TestWindow window;
    PausedSteps steps(window);
    std::vector<double> landed;
    QImage afterStop;
    const auto slider = [&] { return Presenter(window.form)->findChild<CycleBar*>(); };
    steps.steps = {[&] {
                     slider()->setFocus();
                     QTest::keyClick(slider(), Qt::Key_PageDown);
                   },
                   [&] {
                     steps.paused = false;
                     QTest::keyClick(Presenter(window.form), Qt::Key_S);  // stopped while paused
                   }};
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&](double t) {
      if (window.times.size() == 5) {
        PresentPaused(window.form);
        steps.start();
      } else if (window.times.size() > 5) {
        landed.push_back(t);
      }
    });
    QVERIFY(window.play());
    QVERIFY(window.idle());
    QCOMPARE(landed, std::vector<double>{15.0});
    // The cycle bar stands at the time shown; a click on it seeks in the cycle shown, from its
    // start to its end.
    QCOMPARE(slider()->timeS(), 15.0);
    QCOMPARE(DrawingOf(Presenter(window.form)),
             ExpectedPresenterFrame(View::End, Grabbed(Presenter(window.form)).size(), 750,
                                    Hold::Stopped));
    std::vector<double> sought;
    for (const double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      QTest::mouseClick(
          slider(), Qt::LeftButton, {},
          QPoint(static_cast<int>(share * (slider()->width() - 1)), slider()->height() / 2));
      sought.push_back(window.player()->frame() * 0.02);
    }
    QVERIFY(std::is_sorted(sought.begin(), sought.end()));
    QCOMPARE(sought.front(), 0.0);
    QVERIFY(sought.back() >= 59.0 && sought.back() < 60.0);
    QVERIFY2(sought[1] > 0 && sought[1] < 59, qPrintable(QString::number(sought[1])));

    const auto speed = [&] {
      for (auto* button : Presenter(window.form)->findChildren<QToolButton*>()) {
        if (button->text().startsWith("Speed")) return button->text();
      }
      return QString();
    };
    QCOMPARE(speed(), QStringLiteral("Speed: full"));
    QTest::keyClick(Presenter(window.form), Qt::Key_H);
    QCOMPARE(speed(), QStringLiteral("Speed: half"));
    QVERIFY(Control<QWidget>(window.form, "HalfSpeedBtn")->property("checked").toBool());
    // Slower than the window's two choices, neither is chosen, and the speed stays. Regression:
    // unchoosing half set full speed.
    QTest::keyClick(Presenter(window.form), Qt::Key_H);
    QCOMPARE(speed(), QStringLiteral("Speed: quarter"));
    QCOMPARE(window.player()->speed(), RunPlayer::Speed::Quarter);
    QVERIFY(!Control<QWidget>(window.form, "HalfSpeedBtn")->property("checked").toBool());
    QVERIFY(!Control<QWidget>(window.form, "FullSpeedBtn")->property("checked").toBool());
    QTest::keyClick(Presenter(window.form), Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(window.player()->speed(), RunPlayer::Speed::Half);
    QVERIFY(Control<QWidget>(window.form, "HalfSpeedBtn")->property("checked").toBool());
  }

  // Stopped, the label says so, and Space, a step or Page Down go on from the frame shown; before
  // any run, Space or Page Down start one. Regression: after S, or at 240 s, they did nothing.
  void stoppedOrBeforeARunTheKeysGoOn_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("next");  // the model time of the frame that follows the stop
    QTest::newRow("Space") << int(Qt::Key_Space) << 0.12;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0.12;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 15.0;
  }

  void stoppedOrBeforeARunTheKeysGoOn() {
    QFETCH(int, key);
    QFETCH(double, next);
    TestWindow window;
    FullScreenAction(window.form)->trigger();
    // Before any run Space or Page Down starts one (a step has no run to step in).
    QTest::keyClick(Presenter(window.form), key == Qt::Key_Right ? Qt::Key_Space : Qt::Key(key));
    QTRY_VERIFY(window.times.size() >= 6);
    QCOMPARE(window.times[0], 0.0);
    QTest::keyClick(Presenter(window.form), Qt::Key_S);
    const size_t stoppedAt = window.times.size();
    const int64_t frame = window.player()->frame();
    QCOMPARE(window.player()->state(), RunPlayer::State::Stopped);
    QCOMPARE(DrawingOf(Presenter(window.form)),
             ExpectedPresenterFrame(View::End, window.form.screen()->size(), frame, Hold::Stopped));
    QTest::keyClick(Presenter(window.form), Qt::Key(key));
    QTRY_VERIFY(window.times.size() > stoppedAt);
    QVERIFY(Near(window.times[stoppedAt], next == 0.12 ? 0.02 * (frame + 1) : next));
    QCOMPARE(window.player()->state(),
             key == Qt::Key_Space ? RunPlayer::State::Playing : RunPlayer::State::Paused);
    QTest::keyClick(Presenter(window.form), Qt::Key_S);
    QVERIFY(window.idle());
  }

  // Coming in shows the keys most needed for a moment; V names the view it brings, both views
  // carry their names; a key list left open is gone when the view is entered again.
  void theViewsAndTheKeysAreNamed() {
    TestWindow window;
    FullScreenAction(window.form)->trigger();
    PresenterView* view = Presenter(window.form);
    const auto* hint = view->findChild<QLabel*>("PresenterHint");
    QVERIFY(hint->isVisible());
    QVERIFY(hint->text().contains("F1"));
    QTRY_VERIFY_WITH_TIMEOUT(!hint->isVisible(), 5000);
    QTest::keyClick(view, Qt::Key_V);
    QCOMPARE(view->findChild<QLabel*>("PresenterNote")->text(), QStringLiteral("View: from above"));
    QTest::keyClick(view, Qt::Key_V);
    QStringList names;
    for (const QLabel* caption : view->findChildren<QLabel*>("PresenterCaption")) {
      if (caption->isVisible()) names << caption->text();
    }
    QCOMPARE(names, QStringList({"end on", "from above"}));
    QTest::keyClick(view, Qt::Key_F1);
    QVERIFY(view->findChild<QLabel*>("PresenterKeys")->isVisible());
    QTest::keyClick(view, Qt::Key_F11);
    QTRY_VERIFY(!view->isVisible());
    FullScreenAction(window.form)->trigger();
    QVERIFY(!view->findChild<QLabel*>("PresenterKeys")->isVisible());
  }

  // What a screen reader is told is what the screen shows: the speed button's name its text, the
  // play button's tip what it does, the drawing's description the time and the state, the
  // slider's in seconds. Regression: the speed button was read "Half speed" at full speed.
  void screenReadersAreToldWhatIsShown() {
    TestWindow window;
    FullScreenAction(window.form)->trigger();
    PresenterView* view = Presenter(window.form);
    QToolButton* speed = nullptr;
    QToolButton* play = nullptr;
    for (auto* button : view->findChildren<QToolButton*>()) {
      if (button->text().startsWith("Speed")) speed = button;
      if (button->text() == "Start") play = button;
    }
    QVERIFY(speed != nullptr && play != nullptr);
    QCOMPARE(speed->accessibleName(), QStringLiteral("Speed: full"));
    QVERIFY(play->toolTip().startsWith("Start"));
    QTest::keyClick(view, Qt::Key_H);
    QCOMPARE(speed->accessibleName(), QStringLiteral("Speed: half"));
    QCOMPARE(view->accessibleDescription(), QStringLiteral("0 s, no run yet"));
    QTest::keyClick(view, Qt::Key_Space);
    QTRY_VERIFY(!window.times.empty());
    QTest::keyClick(view, Qt::Key_PageDown);  // 15 s, paused
    QCOMPARE(view->accessibleDescription(), QStringLiteral("15 s, paused"));
    QCOMPARE(view->findChild<CycleBar*>()->accessibleDescription(), QStringLiteral("15 s"));
    QVERIFY(play->toolTip().startsWith("Pause or resume"));
    QTest::keyClick(view, Qt::Key_S);
    QVERIFY(window.idle());
    // On a screen twice as high, the text over the drawing is twice as large.
    view->resize(3840, 2160);
    QTRY_COMPARE(view->findChild<QLabel*>("PresenterNote")->font().pixelSize(), 72);
  }

  // K: the bright room's colours, in the presenter view and the window, and back.
  void kSwitchesToTheBrightRoomsColours() {
    TestWindow window;
    PresentPausedAtTheFifthFrame(window);
    PresenterView* view = Presenter(window.form);
    QTest::keyClick(view, Qt::Key_K);
    const QImage bright = DrawingOf(view);
    QCOMPARE(
        bright,
        veltaro::scene::testing::ComposedView(
            veltaro::scene::testing::Drawings::End, bright.size(), 0.08,
            {.label = TimeLabel::WithUnit, .hold = Hold::Paused, .scheme = Scheme::BrightRoom}));
    QCOMPARE(bright.pixelColor(2, 2), ColoursOf(Scheme::BrightRoom).background);
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(Shown(window.form),
             ExpectedFrame(0.08, {.hold = Hold::Paused, .scheme = Scheme::BrightRoom}));
    FullScreenAction(window.form)->trigger();
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_K);
    QCOMPARE(DrawingOf(view).pixelColor(2, 2), kMaroon);
    window.clickStart();
    QVERIFY(window.idle());
  }

  // The cycle bar's marks stand where a pendulum wave's moments fall in its cycle: in line at 0,
  // four groups at a quarter and three quarters, three at a third and two thirds, two rows at
  // half; each its share of the way along, judged against the half cycle's mark.
  void theCycleBarMarksTheMomentsWhereTheyFall() {
    CycleBar bar;
    bar.resize(900, bar.sizeHint().height());
    bar.setTime(52, 240);  // the bar's own mark away from every moment
    const QImage shown = Grabbed(&bar);
    const QColor ground = bar.palette().color(QPalette::Window);
    // Just below the bar only the marks and the bar's own mark differ from the ground, left of the
    // count of cycles: the lowest row that holds six narrow runs there.
    std::vector<double> marks;
    const int countStarts = shown.width() * 3 / 4;
    for (int y = shown.height() - 1; y > 0 && marks.empty(); --y) {
      std::vector<int> inked;
      for (int x = 0; x < countStarts; ++x) {
        const QColor c = shown.pixelColor(x, y);
        // The marks are drawn smooth: half a mark's ink in each of two columns is still ink.
        const int distance = std::abs(c.red() - ground.red()) +
                             std::abs(c.green() - ground.green()) +
                             std::abs(c.blue() - ground.blue());
        if (distance > 150) inked.push_back(x);
      }
      // Runs of neighbouring columns; a narrow one is a mark, at its middle.
      std::vector<double> narrow;
      for (size_t i = 0; i < inked.size();) {
        size_t j = i;
        while (j + 1 < inked.size() && inked[j + 1] == inked[j] + 1) ++j;
        if (inked[j] - inked[i] < 3) narrow.push_back((inked[i] + inked[j]) / 2.0);
        i = j + 1;
      }
      if (narrow.size() == 6) marks = narrow;
    }
    QCOMPARE(marks.size(), size_t{6});
    const double halfCycle = marks[3] - marks[0];
    const double expected[] = {0, 15, 20, 30, 40, 45};
    for (size_t k = 0; k < 6; ++k) {
      QVERIFY2(std::abs((marks[k] - marks[0]) / halfCycle * 30 - expected[k]) < 0.2,
               qPrintable(QStringLiteral("mark %1 at %2").arg(k).arg(marks[k])));
    }
  }

  // B keeps the bar, and the drawing moves below it. Regression: kept, the bar hid the farthest
  // bob of the view from above, which stands at the top.
  void aKeptBarHidesNoBob() {
    TestWindow window;
    PresentPausedAtTheFifthFrame(window);
    PresenterView* view = Presenter(window.form);
    view->resize(1280, 720);  // a projector's shape, which the drawing fills from top to bottom
    for (const Qt::Key key : {Qt::Key_V, Qt::Key_C, Qt::Key_B}) QTest::keyClick(view, key);
    const QWidget* bar = view->findChild<QWidget*>("ControlBar");
    QTRY_VERIFY(bar->isVisible());
    const QImage shown = Grabbed(view);
    // The farthest bob's fill, the last colour of the row's ramp, with its outline above it.
    const QColor farthest = FollowColour(14, 15);
    int top = shown.height();
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixelColor(x, y) == farthest) top = std::min(top, y);
      }
    }
    QVERIFY2(top > bar->geometry().bottom() + 2 && top < shown.height() / 4,
             qPrintable(
                 QStringLiteral("bob from %1, bar to %2").arg(top).arg(bar->geometry().bottom())));
    window.clickStart();
    QVERIFY(window.idle());
  }

  // A double-click leaves as one came in, and the run goes on: its first click's pause is undone.
  void aDoubleClickLeavesWithTheRunGoingOn() {
    TestWindow window;
    std::optional<RunPlayer::State> afterDoubleClick;
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&] {
      if (window.times.size() != 5) return;
      FullScreenAction(window.form)->trigger();
      // As the window system sends it: a click, then the double-click.
      QTest::mouseClick(Presenter(window.form), Qt::LeftButton);
      QTest::mouseDClick(Presenter(window.form), Qt::LeftButton);
      afterDoubleClick = window.player()->state();
    });
    window.stopAtFrame(10);
    QVERIFY(window.play());
    QCOMPARE(afterDoubleClick, std::optional(RunPlayer::State::Playing));
    QVERIFY(!Presenter(window.form)->isVisible());
    QCOMPARE(window.times.size(), 11u);
  }

  // Closing the window while the presenter shows a paused run ends the run and both windows.
  void closingTheWindowWhilePresentingEndsTheRun() {
    TestWindow window;
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&] {
      if (window.times.size() != 3) return;
      PresentPaused(window.form);
      QTimer::singleShot(0, &window.form, [&] { window.form.close(); });
    });
    QVERIFY(window.play());
    QCOMPARE(window.times.size(), 3u);
    QVERIFY(window.idle());
    QVERIFY(!window.form.isVisible());
    QVERIFY(!Presenter(window.form)->isVisible());
  }
};

QTEST_MAIN(PresenterTest)
#include "presenter_test.moc"
