// The window at two device pixels to a pixel: the drawing and the photograph have twice the
// pixels across and every figure keeps its logical place.
#include "window_fixture.h"

#include <QApplication>
#include <QLabel>

class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void theDrawingIsSharpAndInPlace() {
    Bench bench;
    QCOMPARE(bench.form.devicePixelRatioF(), 2.0);
    auto* image3 = Control<ImageView>(bench.form, "Image3");
    QCOMPARE(image3->size(), QSize(473, 315));
    QCOMPARE(image3->canvas().image().size(), QSize(946, 630));

    const QImage shown = Shown(bench.form);
    QCOMPARE(shown.size(), QSize(946, 630));
    QCOMPARE(shown.pixelColor(2 * 110, 2 * 218), kWhite);  // front bob
    QCOMPARE(shown.pixelColor(2 * 159, 2 * 134), kWhite);  // back bob
    QCOMPARE(shown.pixelColor(2 * 103, 2 * 218), kMaroon);
  }

  void thePhotographHasTwiceThePixels() {
    Bench bench;
    const auto* photo = Control<QLabel>(bench.form, "Image1");
    QCOMPARE(photo->size(), QSize(252, 164));
    QCOMPARE(photo->pixmap().size(), QSize(504, 328));
    QCOMPARE(photo->pixmap().devicePixelRatio(), 2.0);
  }

  void aRunDrawsAtTheDensityToo() {
    Bench bench;
    bench.stopAtFrame(2);
    bench.clickStart();
    QCOMPARE(bench.times.size(), 3u);
    const QImage shown = Shown(bench.form);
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
