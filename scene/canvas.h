// SPDX-License-Identifier: MIT
// A retained picture with the pen, brush and font that its drawing keeps between calls.
// All figures are in logical pixels; the picture behind them has devicePixelRatio device pixels
// to each, so it stays sharp on a high-density screen. Drawing is pixel-exact: no antialiasing,
// and rectangles exclude their right and bottom bounds.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class Canvas {
 public:
  // A white picture of the given logical size.
  explicit Canvas(QSize size, qreal devicePixelRatio = 1.0);

  QColor pen = Qt::black;    // strings and outlines, one pixel wide
  QColor brush = Qt::white;  // fills and the box behind text
  QFont font;                // text
  QColor fontColor = Qt::black;

  // Called after every drawing operation, so a view can schedule a repaint.
  std::function<void()> changed;

  const QImage& image() const { return image_; }
  // Logical size.
  QSize size() const { return size_; }

  void moveTo(QPoint to) { penPos_ = to; }
  // A line from the pen position to `to`, which becomes the pen position.
  void lineTo(QPoint to);
  // An ellipse in the box from (left, top) to (right, bottom), both excluded, filled with the
  // brush and outlined with the pen: it covers right - left pixels across.
  void ellipse(int left, int top, int right, int bottom);
  void fillRect(const QRect& rect);
  // Text with its top-left corner at `at`, in the font and its colour, on a box of the brush.
  void textOut(QPoint at, const QString& text);

 private:
  template <typename Draw>
  void paint(Draw draw);

  QSize size_;
  QImage image_;
  QPoint penPos_;
};
