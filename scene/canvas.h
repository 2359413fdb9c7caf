// SPDX-License-Identifier: MIT
// A retained picture with the pen, brush and font that its drawing keeps between calls.
//
// All figures are in logical pixels; the picture behind them has devicePixelRatio device pixels
// to each, so it stays sharp on a high-density screen. Drawing is pixel-exact: no antialiasing,
// and rectangles exclude their right and bottom bounds. Every operation leaves the pixels Qt's
// raster painter leaves (an aliased painter with a cosmetic pen one logical pixel wide), but for
// the one named below; where that is a plain copy or a one-pixel line, the canvas writes them
// itself, which costs a fraction of a painter's call:
//
//   operation  written directly when                    otherwise the painter's
//   lineTo     ratio 1, opaque pen, both ends inside    drawLine(from, to)
//   ellipse    ratio at least 1, opaque pen and brush:  drawEllipse(QRect(left, top,
//              a copy of the same ellipse drawn once      right - left - 1, bottom - top - 1))
//              on a transparent surround
//   fillRect   whole-number ratio, opaque brush         fillRect(rect, brush)
//   textOut    whole-number ratio, opaque colours: a    drawImage(at, box), the box drawn as
//              copy of the text's box, drawn once for     QTextLayout draws the text on a
//              as long as the same text comes again       fill of the brush
//
// At a ratio that is not whole, a copied ellipse lands with its box's corner at the device pixel
// nearest it, so within half a device pixel of the painter's; painting every ellipse there would
// cost more than the rest of a frame.
//
// The tests hold each direct path to its painter call, pixel for pixel, and that ellipse to
// within a device pixel.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

namespace veltaro::scene {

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

  // While a Batch lives, every operation that needs a painter shares one, and `changed` is called
  // once, when it ends. Batches do not nest.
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
  // Text with its top-left corner at `at`, or with `from` Qt::AlignRight its top-right corner, in
  // the font and its colour, on a box of the brush.
  void textOut(QPoint at, const QString& text, Qt::AlignmentFlag from = Qt::AlignLeft);

 private:
  struct Mark;
  struct Cache;

  template <typename Draw>
  void paint(Draw draw);
  void wrote(const Mark& mark);
  void fillBack(const QRect& inked);
  void report(const QRect& area);
  bool copiesPixels() const;
  bool writesPixels() const;
  QPoint toDevice(QPoint at) const;
  void fill(const QRect& area, const QColor& colour);

  QSize size_;
  QImage image_;
  QPoint penPos_;
  // What was drawn since the last whole fill, the batch's painter, and the pictures drawn once
  // to be copied.
  std::unique_ptr<Cache> cache_;
};

}  // namespace veltaro::scene
