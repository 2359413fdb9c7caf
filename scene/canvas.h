// SPDX-License-Identifier: MIT
// A retained picture with the pen, brush and font that its drawing keeps between calls.
// All figures are in logical pixels; the picture behind them has devicePixelRatio device pixels
// to each, so it stays sharp on a high-density screen. Drawing is pixel-exact: no antialiasing,
// and rectangles exclude their right and bottom bounds.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <tuple>

class Canvas {
 public:
  // A white picture of the given logical size.
  explicit Canvas(QSize size, qreal devicePixelRatio = 1.0);
  ~Canvas();
  Canvas(Canvas&&) noexcept;
  Canvas& operator=(Canvas&&) noexcept;

  QColor pen = Qt::black;    // strings and outlines, one pixel wide
  QColor brush = Qt::white;  // fills and the box behind text
  QFont font;                // text
  QColor fontColor = Qt::black;

  // Called after every drawing operation, or once at the end of a batch, with the logical area
  // whose pixels may have changed, so a view can repaint just that. A whole-picture fill in the
  // colour of the last one changes only what was drawn since.
  std::function<void(const QRect& area)> changed;

  // While a Batch lives, every operation draws with one painter, and `changed` is called once,
  // when it ends. Batches do not nest.
  class Batch {
   public:
    explicit Batch(Canvas& canvas);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Canvas& canvas_;
  };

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
  void paint(const QRect& area, Draw draw);
  void report(const QRect& area);
  const QImage& sprite(int width, int height);

  QSize size_;
  QImage image_;
  QPoint penPos_;
  std::unique_ptr<QPainter> batch_;
  QColor batchPen_;  // what the batch's painter is set to
  QColor batchBrush_;
  QRect batchArea_;  // changed so far in the batch

  QRect ink_;  // bounds of all drawn since the last whole-picture fill, in logical pixels
  QColor lastWholeFill_;

  // Ellipses drawn once each, by size and colours, on a transparent surround.
  std::map<std::tuple<int, int, QRgb, QRgb>, QImage> sprites_;
  // The last text drawn, with its box, as it was drawn.
  QString labelKey_;
  QImage label_;
};
