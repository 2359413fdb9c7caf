// SPDX-License-Identifier: MIT
// A retained picture with the pen, brush and font that its drawing keeps between calls.
// All figures are in logical pixels; the picture behind them has devicePixelRatio device pixels
// to each, so it stays sharp on a high-density screen. Drawing is pixel-exact: no antialiasing,
// and rectangles exclude their right and bottom bounds. Every operation leaves the pixels Qt's
// raster painter would; where that is a plain copy or a one-pixel line, it writes them itself,
// which costs a fraction of a painter's call.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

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
  // Text with its top-left corner at `at`, in the font and its colour, on a box of the brush.
  void textOut(QPoint at, const QString& text);

 private:
  // A run of opaque pixels in a row of a picture to be copied, in device pixels.
  struct Run {
    int y;
    int x;
    int length;
  };
  // Something drawn since the last whole-picture fill: a one-pixel line written directly, or
  // anything within a logical area.
  struct Mark {
    QRect area;
    bool isLine = false;
    QPoint from{};
    QPoint to{};
  };
  struct Sprite {
    QImage picture;  // on a transparent surround
    std::optional<std::vector<Run>> opaque;
  };

  static std::optional<std::vector<Run>> opaqueRuns(const QImage& picture);

  template <typename Draw>
  void paint(Draw draw);
  void wrote(const Mark& mark);
  void fillBack(const QRect& inked);
  void report(const QRect& area);
  bool copiesPixels() const;
  void fill(const QRect& area, const QColor& colour);
  void copy(QPoint at, const QImage& picture, const std::optional<std::vector<Run>>& runs);
  const Sprite& sprite(int width, int height);
  bool setsPlainly(const QString& text);

  QSize size_;
  QImage image_;
  QPoint penPos_;
  bool batching_ = false;
  std::unique_ptr<QPainter> batchPainter_;  // opened by the batch's first painted operation
  QColor batchPen_;                         // what the batch's painter is set to
  QColor batchBrush_;
  QRect batchArea_;  // changed so far in the batch

  QRect ink_;  // bounds of all drawn since the last whole-picture fill, in logical pixels
  std::vector<Mark> marks_;  // all drawn since then, unless too much to keep
  bool marksOverflowed_ = false;
  QColor lastWholeFill_;

  // Ellipses drawn once each, by size and colours.
  std::map<std::tuple<int, int, QRgb, QRgb>, Sprite> sprites_;
  // The last text drawn, with its box, as it was drawn, and what it was drawn with.
  QString labelText_;
  QFont labelFont_;
  QColor labelColour_;
  QColor labelBrush_;
  std::optional<QFontMetrics> labelMetrics_;
  QRawFont labelRaw_;
  qreal labelBaseline_ = 0;
  // Characters (paired with 0) and pairs, by whether shaping leaves them as their plain glyphs.
  std::map<std::pair<char16_t, char16_t>, bool> plainPieces_;
  QImage label_;
  std::optional<std::vector<Run>> labelRows_;
};
