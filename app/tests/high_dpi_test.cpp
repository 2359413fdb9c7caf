// SPDX-License-Identifier: MIT
// The window at two device pixels to a pixel: the drawing and the photograph have twice the
// pixels across and every figure keeps its logical place.
#include "window_fixture.h"

#include <QApplication>
#include <QLabel>

class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void theDrawingIsSharpAndInPlace() {
    TestWindow window;
    QCOMPARE(window.form.devicePixelRatioF(), 2.0);
    auto* image3 = Control<ImageView>(window.form, "Image3");
    QCOMPARE(image3->size(), QSize(473, 315));
    QCOMPARE(image3->canvas().image().size(), QSize(946, 630));

    const QImage shown = Shown(window.form);
    QCOMPARE(shown.size(), QSize(946, 630));
    QCOMPARE(shown.pixelColor(2 * 110, 2 * 218), kWhite);  // front bob
    QCOMPARE(shown.pixelColor(2 * 159, 2 * 134), kWhite);  // back bob
    QCOMPARE(shown.pixelColor(2 * 103, 2 * 218), kMaroon);
  }

  void thePhotographHasTwiceThePixels() {
    TestWindow window;
    const auto* photo = Control<QLabel>(window.form, "Image1");
    QCOMPARE(photo->size(), QSize(252, 164));
    QCOMPARE(photo->pixmap().size(), QSize(504, 328));
    QCOMPARE(photo->pixmap().devicePixelRatio(), 2.0);
  }

  void aRunDrawsAtTheDensityToo() {
    TestWindow window;
    window.stopAtFrame(2);
    QVERIFY(window.play());
    QCOMPARE(window.times.size(), 3u);
    const QImage shown = Shown(window.form);
    QCOMPARE(shown.size(), QSize(946, 630));
    QCOMPARE(shown.pixelColor(2 * kPivotX, 0), kYellow);
  }
};

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  HighDpiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "high_dpi_test.moc"
