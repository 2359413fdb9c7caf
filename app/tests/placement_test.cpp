// SPDX-License-Identifier: MIT
// Where the window opens, on the screen its test run is given: centred when it fits, narrowed to
// fit a screen a little narrower than it, otherwise maximised, so that its frame, title bar and
// close button are on the screen.
// Guards faults: on a 1024 x 768 screen, or at scale 2 on 1400 x 900, the centred window put its
// title bar or its close button off the screen; maximised on 1024 x 768, it cut 29 pixels of the
// drawing's side of the window.
#include "window_fixture.h"

#include <QScreen>

class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWhereItCanBeReached() {
    const QString expected = qEnvironmentVariable("VELTARO_EXPECT");
    const bool shouldFit = expected == QLatin1String("centred");
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    const QString where = QStringLiteral("frame %1,%2 %3x%4 on screen %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(screen.width())
                              .arg(screen.height());
    QVERIFY2(screen.contains(frame.topLeft()) && screen.contains(frame.topRight()),
             qPrintable(where));
    if (shouldFit) {
      QVERIFY(!form.isMaximized());
      QCOMPARE(form.size(), QSize(1053, 684));
      // Centred: as much room left as right, above as below, up to the frame's border.
      const QRect window = form.geometry();
      const int border = frame.width() - window.width() + 1;
      QVERIFY2(
          std::abs((window.left() - screen.left()) - (screen.right() - window.right())) <= border,
          qPrintable(where));
      QVERIFY2(
          std::abs((window.top() - screen.top()) - (screen.bottom() - window.bottom())) <= border,
          qPrintable(where));
    } else if (expected == QLatin1String("narrowed")) {
      QVERIFY(!form.isMaximized());
      QVERIFY2(screen.contains(frame), qPrintable(where));
      // The drawing and the picture whole inside the window, at their size, the description
      // beside them whole too.
      for (const char* name : {"Image3", "Image1", "SpeedGrp", "Memo3"}) {
        const QWidget* control = Control(form, name);
        const QRect inWindow(control->mapTo(&form, QPoint(0, 0)), control->size());
        QVERIFY2(form.rect().contains(inWindow), name);
      }
      QCOMPARE(Control(form, "Image3")->size(), QSize(473, 315));
      QVERIFY(form.width() < 1053);
      QCOMPARE(Shown(form).pixelColor(110, 218), kWhite);  // the front bob
    } else {
      QVERIFY(form.isMaximized());
      QCOMPARE(frame, screen);
      // The drawing keeps its size and its start pose.
      QCOMPARE(Control(form, "Image3")->size(), QSize(473, 315));
      const QImage shown = Shown(form);
      const auto ratio = static_cast<int>(shown.devicePixelRatio());
      QCOMPARE(shown.pixelColor(110 * ratio, 218 * ratio), kWhite);  // the front bob
    }
  }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
