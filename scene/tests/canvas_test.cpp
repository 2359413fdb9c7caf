// SPDX-License-Identifier: MIT
// The canvas's drawing operations, pixel for pixel.
#include "canvas.h"

#include <QFontMetrics>
#include <QTest>

namespace {

const QColor kBackground{10, 20, 30};
const QColor kPen{255, 255, 0};
const QColor kFill{255, 255, 255};

// The smallest rectangle holding every pixel that differs from the background.
QRect DrawnBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != kBackground) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

Canvas FilledCanvas(QSize size) {
  Canvas canvas(size);
  canvas.brush = kBackground;
  canvas.fillRect(QRect(QPoint(0, 0), size));
  canvas.pen = kPen;
  canvas.brush = kFill;
  return canvas;
}

}  // namespace

class CanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWhite() {
    const Canvas canvas(QSize(7, 5));
    QCOMPARE(canvas.size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) QCOMPARE(canvas.image().pixelColor(x, y), QColor(Qt::white));
    }
  }

  void ellipseCoversItsBoxWithoutRightAndBottomBounds_data() {
    QTest::addColumn<int>("radius");
    for (int r : {1, 4, 6, 8}) QTest::addRow("radius %d", r) << r;
  }

  void ellipseCoversItsBoxWithoutRightAndBottomBounds() {
    QFETCH(int, radius);
    Canvas canvas = FilledCanvas(QSize(40, 40));
    const QPoint centre(20, 20);
    canvas.ellipse(centre.x() - radius, centre.y() - radius, centre.x() + radius,
                   centre.y() + radius);

    QCOMPARE(DrawnBounds(canvas.image()),
             QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    QCOMPARE(canvas.image().pixelColor(centre.x() - radius, centre.y()), kPen);
    if (radius > 2) QCOMPARE(canvas.image().pixelColor(centre), kFill);
  }

  void drawsOnlyItsOwnColoursWithoutAntialiasing() {
    Canvas canvas = FilledCanvas(QSize(40, 40));
    canvas.moveTo({20, 0});
    canvas.lineTo({7, 29});
    canvas.ellipse(1, 23, 13, 35);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const QColor c = canvas.image().pixelColor(x, y);
        QVERIFY2(c == kBackground || c == kPen || c == kFill, qPrintable(c.name()));
      }
    }
  }

  void lineIsOnePixelWideFromThePenPosition() {
    Canvas canvas = FilledCanvas(QSize(40, 40));
    canvas.moveTo({30, 0});
    canvas.lineTo({10, 20});
    QCOMPARE(DrawnBounds(canvas.image()), QRect(QPoint(10, 0), QPoint(30, 20)));
    for (int y = 0; y <= 20; ++y) {
      int drawn = 0;
      for (int x = 0; x < 40; ++x) drawn += canvas.image().pixelColor(x, y) == kPen;
      QCOMPARE(drawn, 1);
    }
  }

  void textStandsOnABoxOfTheBrushAtItsTopLeftCorner() {
    Canvas canvas = FilledCanvas(QSize(120, 60));
    canvas.font.setPixelSize(20);
    canvas.font.setStyleStrategy(QFont::NoAntialias);
    canvas.fontColor = kFill;
    canvas.brush = QColor(128, 0, 0);
    canvas.textOut({30, 25}, QStringLiteral("8.8"));

    const QFontMetrics metrics(canvas.font, &canvas.image());
    const QRect box(30, 25, metrics.horizontalAdvance("8.8"), metrics.height());
    QCOMPARE(DrawnBounds(canvas.image()), box & QRect(0, 0, 120, 60));
    QCOMPARE(canvas.image().pixelColor(box.topLeft()), QColor(128, 0, 0));
    bool anyGlyphPixel = false;
    for (int y = box.top(); y < 60; ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        anyGlyphPixel |= canvas.image().pixelColor(x, y) == kFill;
      }
    }
    QVERIFY(anyGlyphPixel);
  }

  void reportsEveryChange() {
    Canvas canvas(QSize(10, 10));
    int changes = 0;
    canvas.changed = [&changes](const QRect&) { ++changes; };
    canvas.fillRect(QRect(0, 0, 10, 10));
    canvas.moveTo({0, 0});
    QCOMPARE(changes, 1);
    canvas.lineTo({5, 5});
    canvas.ellipse(0, 0, 4, 4);
    canvas.textOut({0, 0}, "1");
    QCOMPARE(changes, 4);
  }
};

QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
