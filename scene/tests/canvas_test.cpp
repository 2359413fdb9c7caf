// SPDX-License-Identifier: MIT
// The canvas's drawing operations, pixel for pixel.
#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <climits>

using namespace veltaro::scene;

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

Canvas FilledCanvas(QSize size, qreal ratio = 1.0) {
  Canvas canvas(size, ratio);
  canvas.brush = kBackground;
  canvas.fillRect(QRect(QPoint(0, 0), size));
  canvas.pen = kPen;
  canvas.brush = kFill;
  return canvas;
}

// A figure as a plain painter draws it on the background: aliased, with a cosmetic pen one
// logical pixel wide and the fill colour.
template <typename Draw>
QImage PainterDrawn(QSize size, qreal ratio, Draw draw) {
  QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kBackground);
  QPainter painter(&image);
  QPen pen(kPen, ratio);
  pen.setCosmetic(true);
  painter.setPen(pen);
  painter.setBrush(kFill);
  draw(painter);
  return image;
}

QImage PainterLine(QSize size, qreal ratio, QPoint from, QPoint to) {
  return PainterDrawn(size, ratio, [&](QPainter& painter) { painter.drawLine(from, to); });
}

// The ellipse in the box from (left, top) to (right, bottom), both excluded.
QImage PainterEllipse(QSize size, qreal ratio, const QRect& box) {
  return PainterDrawn(size, ratio,
                      [&](QPainter& painter) { painter.drawEllipse(box.adjusted(0, 0, -1, -1)); });
}

// Text as a plain painter draws it on a box of its advance and height.
QImage PainterText(const Canvas& canvas, const QString& text) {
  const QFontMetrics metrics(canvas.font, &canvas.image());
  const QSize box(metrics.horizontalAdvance(text), metrics.height());
  QImage image((QSizeF(box) * canvas.image().devicePixelRatio()).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(canvas.image().devicePixelRatio());
  image.fill(canvas.brush);
  QPainter painter(&image);
  painter.setFont(canvas.font);
  painter.setPen(canvas.fontColor);
  painter.drawText(QRect(QPoint(0, 0), box), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   text);
  return image;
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

  // The canvas copies an ellipse drawn once: at a whole ratio, every size at every offset must
  // have the painter's pixels.
  void ellipsesAsThePainterDrawsThem_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0, 3.0}) QTest::addRow("ratio %g", ratio) << ratio;
  }

  void ellipsesAsThePainterDrawsThem() {
    QFETCH(qreal, ratio);
    const QSize size(28, 28);
    for (int width = 1; width <= 18; ++width) {
      for (const int height : {width, width + 3}) {
        for (int offset = 0; offset < 4; ++offset) {
          Canvas canvas = FilledCanvas(size, ratio);
          const QRect box(3 + offset, 2 + 2 * offset, width, height);
          canvas.ellipse(box.left(), box.top(), box.left() + width, box.top() + height);
          if (canvas.image() != PainterEllipse(size, ratio, box)) {
            QFAIL(qPrintable(QStringLiteral("%1x%2 at (%3, %4)")
                                 .arg(width)
                                 .arg(height)
                                 .arg(box.left())
                                 .arg(box.top())));
          }
        }
      }
    }
  }

  // At a ratio that is not whole the copy lands on the device pixel nearest its corner: the
  // painter's ellipse to within a device pixel, wherever it is.
  // Regression: at ratios 1.25 and 1.5 a copy at the corner's truncated place shifted the bob.
  void ellipsesWithinADevicePixelOfThePainters_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1.25") << 1.25;
    QTest::newRow("ratio 1.5") << 1.5;
    QTest::newRow("1080 pixels high") << 1080.0 / 315;
    QTest::newRow("2160 pixels high") << 2160.0 / 315;
  }

  void ellipsesWithinADevicePixelOfThePainters() {
    QFETCH(qreal, ratio);
    const QSize size(60, 60);
    for (const int width : {4, 8, 9, 16}) {
      for (int offset = 0; offset < 7; ++offset) {
        Canvas canvas = FilledCanvas(size, ratio);
        const QRect box(3 + 5 * offset, 4 + 6 * offset, width, width);
        canvas.ellipse(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
        const QRect drawn = DrawnBounds(canvas.image());
        const QRect expected = DrawnBounds(PainterEllipse(size, ratio, box));
        const QString where = QStringLiteral("%1 wide at (%2, %3): %4 against %5")
                                  .arg(width)
                                  .arg(box.left())
                                  .arg(box.top())
                                  .arg(QDebug::toString(drawn), QDebug::toString(expected));
        QVERIFY2(std::abs(drawn.left() - expected.left()) <= 1 &&
                     std::abs(drawn.top() - expected.top()) <= 1 &&
                     std::abs(drawn.right() - expected.right()) <= 1 &&
                     std::abs(drawn.bottom() - expected.bottom()) <= 1,
                 qPrintable(where));
        // Outline and fill as the painter has them, in the same colours.
        QCOMPARE(canvas.image().pixelColor(drawn.left(), drawn.center().y()), kPen);
        QCOMPARE(canvas.image().pixelColor(drawn.center()), kFill);
      }
    }
  }

  void drawsOnlyItsOwnColoursWithoutAntialiasing_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("x1") << 1.0;
    QTest::newRow("x1.7") << 1.7;
    // Regression: a pen thinner than a device pixel was drawn faded, in colours a GIF lacks.
    QTest::newRow("x0.68") << 0.68;
  }

  void drawsOnlyItsOwnColoursWithoutAntialiasing() {
    QFETCH(qreal, ratio);
    Canvas canvas = FilledCanvas(QSize(40, 40), ratio);
    canvas.moveTo({20, 0});
    canvas.lineTo({7, 29});
    canvas.ellipse(1, 23, 13, 35);
    for (int y = 0; y < canvas.image().height(); ++y) {
      for (int x = 0; x < canvas.image().width(); ++x) {
        const QColor c = canvas.image().pixelColor(x, y);
        QVERIFY2(c == kBackground || c == kPen || c == kFill, qPrintable(c.name()));
      }
    }
  }

  void sharpTextStaysSharpAtAnySize_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("20 px") << 20 << 1.0;
    QTest::newRow("20 px x4") << 20 << 4.0;  // the label at the densest render
    QTest::newRow("200 px") << 200 << 1.0;
  }

  // Regression: glyphs too large for the glyph cache are filled as outlines, and those took the
  // painter's text smoothing, not the font's: a label at four device pixels a pixel came out
  // smoothed, with colours a GIF's palette does not hold.
  void sharpTextStaysSharpAtAnySize() {
    QFETCH(int, pixelSize);
    QFETCH(qreal, ratio);
    Canvas canvas(QSize(pixelSize * 3, pixelSize * 2), ratio);
    canvas.font.setPixelSize(pixelSize);
    canvas.font.setStyleStrategy(QFont::NoAntialias);
    canvas.fontColor = Qt::white;
    canvas.brush = kBackground;
    canvas.textOut({0, 0}, QStringLiteral("8.5 s"));
    int glyphPixels = 0;
    for (int y = 0; y < canvas.image().height(); ++y) {
      for (int x = 0; x < canvas.image().width(); ++x) {
        const QColor c = canvas.image().pixelColor(x, y);
        QVERIFY2(c == kBackground || c == Qt::white, qPrintable(c.name()));
        glyphPixels += c == Qt::white;
      }
    }
    QVERIFY(glyphPixels > 0);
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

  // The canvas writes most lines itself: each must have exactly the pixels the painter gives it,
  // in every direction, at every length and slope across the design-size picture, and where it
  // leaves the picture.
  void linesAsThePainterDrawsThem_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("every");   // to every this many pixels, across and down
    QTest::addColumn<int>("beyond");  // and this far beyond each edge
    QTest::newRow("from the middle, every direction")
        << QSize(41, 41) << 1.0 << QPoint(20, 20) << 1 << 0;
    QTest::newRow("from a corner") << QSize(41, 41) << 1.0 << QPoint(0, 0) << 1 << 0;
    QTest::newRow("from the pivot, design size")
        << QSize(473, 315) << 1.0 << QPoint(236, 0) << 4 << 0;
    QTest::newRow("from a bottom corner, design size")
        << QSize(473, 315) << 1.0 << QPoint(472, 314) << 8 << 0;
    QTest::newRow("out of the picture") << QSize(30, 20) << 1.0 << QPoint(15, 0) << 1 << 12;
    QTest::newRow("ratio 2") << QSize(41, 41) << 2.0 << QPoint(20, 0) << 1 << 3;
  }

  void linesAsThePainterDrawsThem() {
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, from);
    QFETCH(int, every);
    QFETCH(int, beyond);
    Canvas canvas(size, ratio);
    for (int y = -beyond; y < size.height() + beyond; y += every) {
      for (int x = -beyond; x < size.width() + beyond; x += every) {
        canvas.brush = kBackground;
        canvas.fillRect(QRect(QPoint(0, 0), size));
        canvas.pen = kPen;
        canvas.moveTo(from);
        canvas.lineTo({x, y});
        if (canvas.image() != PainterLine(size, ratio, from, {x, y})) {
          QFAIL(qPrintable(QStringLiteral("to %1,%2").arg(x).arg(y)));
        }
      }
    }
  }

  // More drawing than the canvas keeps track of still leaves a whole fill whole.
  // Painted back figure by figure, or over their bounds when there are too many to keep.
  void aWholeFillAfterDrawingCoversIt_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("figures");
    QTest::newRow("ratio 1, many figures") << 1.0 << 3000;
    QTest::newRow("ratio 1, a row's") << 1.0 << 20;
    QTest::newRow("1080 pixels high, many figures") << 1080.0 / 315 << 3000;
    QTest::newRow("1080 pixels high, a row's") << 1080.0 / 315 << 20;
  }

  void aWholeFillAfterDrawingCoversIt() {
    QFETCH(qreal, ratio);
    QFETCH(int, figures);
    Canvas canvas = FilledCanvas(QSize(50, 50), ratio);
    for (int k = 0; k < figures; ++k) {
      canvas.moveTo({k % 50, 0});
      canvas.lineTo({(k * 7) % 50, 49});
      canvas.ellipse((k * 3) % 45, (k * 11) % 45, (k * 3) % 45 + 7, (k * 11) % 45 + 7);
    }
    canvas.brush = kBackground;
    canvas.fillRect(QRect(0, 0, 50, 50));
    QCOMPARE(DrawnBounds(canvas.image()), QRect());
  }

  // The canvas keeps its text's box and font metrics from one text to the next and copies the
  // box itself: every text must still come out as a painter draws it, one after another on the
  // same canvas, including pairs a font moves closer, glyphs that reach past their advance and
  // letters beyond ASCII, in sharp and smooth fonts alike.
  void textAsThePainterDrawsIt_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<QString>("lines");  // under, through or over the text
    for (const qreal ratio : {1.0, 2.0}) {
      for (const bool smooth : {false, true}) {
        for (const char* family : {"Sans Serif", "Serif", "Monospace"}) {
          QTest::addRow("%s%s x%g", family, smooth ? ", smooth" : "", ratio)
              << ratio << QString(family) << smooth << QString();
        }
      }
      // Lines under, through and over the text are part of its box.
      for (const char* lines : {"underline", "strike out", "overline"}) {
        QTest::addRow("Sans Serif, %s x%g", lines, ratio)
            << ratio << QStringLiteral("Sans Serif") << false << QString(lines);
      }
    }
  }

  void textAsThePainterDrawsIt() {
    QFETCH(qreal, ratio);
    QFETCH(QString, family);
    QFETCH(bool, smooth);
    QFETCH(QString, lines);
    Canvas canvas(QSize(200, 40), ratio);
    canvas.font = QFont(family);
    canvas.font.setPixelSize(20);
    canvas.font.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    canvas.font.setUnderline(lines == "underline");
    canvas.font.setStrikeOut(lines == "strike out");
    canvas.font.setOverline(lines == "overline");
    canvas.fontColor = Qt::white;
    canvas.brush = QColor(128, 0, 0);
    QStringList texts;
    for (int tenths = 0; tenths <= 2400; tenths += 7) {
      texts << QStringLiteral("%1.%2").arg(tenths / 10, 3).arg(tenths % 10)
            << QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10);
    }
    texts << "-1.5"
          << "AVAV"
          << "To Ty"
          << "ffi fj"
          << "W.A.V."
          << "1/7"
          << "\u00e9t\u00e9"
          << "j_"
          << "f"
          << "Tj"
          << "\u05d0\u05d1 1.5";
    for (const QString& text : texts) {
      canvas.brush = QColor(128, 0, 0);
      canvas.fillRect(QRect(0, 0, 200, 40));
      canvas.textOut({3, 5}, text);
      const QImage expected = PainterText(canvas, text);
      const QRect box(QPoint(3, 5) * ratio, expected.size());
      if (canvas.image().copy(box) != expected.convertToFormat(QImage::Format_RGB32)) {
        QFAIL(qPrintable(QStringLiteral("\"%1\"").arg(text)));
      }
    }
  }

  // Regression: an ellipse in translucent colours was copied into the picture, not blended, so
  // its pixels were wrong and not even opaque.
  void translucentEllipseIsBlended_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
  }

  void translucentEllipseIsBlended() {
    QFETCH(qreal, ratio);
    Canvas canvas(QSize(30, 30), ratio);
    canvas.brush = kBackground;
    canvas.fillRect(QRect(0, 0, 30, 30));
    canvas.pen = QColor(255, 0, 0, 128);
    canvas.brush = QColor(0, 0, 255, 128);
    canvas.ellipse(5, 5, 20, 20);

    // The middle is the brush over the background, as the painter blends it.
    QImage blended(1, 1, QImage::Format_RGB32);
    blended.fill(kBackground);
    QPainter(&blended).fillRect(0, 0, 1, 1, canvas.brush);
    QCOMPARE(canvas.image().pixel(QPoint(12, 12) * ratio), blended.pixel(0, 0));
    for (int y = 0; y < canvas.image().height(); ++y) {
      for (int x = 0; x < canvas.image().width(); ++x) {
        QCOMPARE(qAlpha(canvas.image().pixel(x, y)), 255);
      }
    }
  }

  // Regression: a fill or an ellipse far outside the picture wrapped round into it when its
  // position was scaled to device pixels.
  void drawingFarOutsideChangesNothing_data() {
    QTest::addColumn<QRect>("figure");
    QTest::addColumn<bool>("ellipse");
    QTest::newRow("fill far right") << QRect(1 << 30, 5, 3, 3) << false;
    QTest::newRow("fill far left") << QRect(INT_MIN + 5, 5, 3, 3) << false;
    QTest::newRow("fill far below") << QRect(5, 1 << 30, 3, 3) << false;
    QTest::newRow("ellipse far left") << QRect(QPoint(INT_MIN + 7, 5), QSize(10, 10)) << true;
    QTest::newRow("ellipse far above") << QRect(QPoint(5, INT_MIN + 7), QSize(10, 10)) << true;
  }

  void drawingFarOutsideChangesNothing() {
    QFETCH(QRect, figure);
    QFETCH(bool, ellipse);
    for (const qreal ratio : {1.0, 2.0}) {
      Canvas canvas(QSize(30, 30), ratio);
      canvas.brush = kBackground;
      canvas.fillRect(QRect(0, 0, 30, 30));
      const QImage before = canvas.image().copy();
      canvas.pen = kPen;
      canvas.brush = kFill;
      if (ellipse) {
        canvas.ellipse(figure.left(), figure.top(), figure.left() + figure.width(),
                       figure.top() + figure.height());
      } else {
        canvas.fillRect(figure);
      }
      QVERIFY(canvas.image() == before);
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
