// SPDX-License-Identifier: MIT
// A retained picture with the pen, brush and font that its drawing keeps between calls.
#include "canvas.h"

#include "canvas_pixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace veltaro::scene {

namespace {

// Room around a sprite's ellipse, in logical pixels, so that no outline pixel is cut off.
constexpr int kSpriteMarginPx = 2;
constexpr int kOpaque = 255;
// Qt keeps glyphs up to this size, in device pixels, in its cache; larger ones it fills as
// outlines.
constexpr qreal kLargestCachedGlyphPx = 64;
// More drawing than this between two whole fills is painted over by its bounds.
constexpr size_t kMaxMarks = 1024;

// A painter on a picture, antialiasing off.
std::unique_ptr<QPainter> PainterOn(QImage& image) {
  auto painter = std::make_unique<QPainter>(&image);
  painter->setRenderHint(QPainter::Antialiasing, false);
  // Qt 6.4 scales a painter by its picture's ratio only above 1, later ones below it too: where
  // Qt has not, the scale is set here.
  if (const qreal ratio = image.devicePixelRatio();
      ratio < 1 && painter->deviceTransform().m11() == 1) {
    painter->scale(ratio, ratio);
  }
  return painter;
}

// The canvas's pen and brush: the pen one logical pixel wide and cosmetic, since that is the
// raster engine's fast path; never thinner than a device pixel, which Qt would draw faded.
void UseColours(QPainter& painter, const QColor& pen, const QColor& brush, qreal ratio) {
  QPen thin(pen, std::max<qreal>(ratio, 1));
  thin.setCosmetic(true);
  painter.setPen(thin);
  painter.setBrush(brush);
}

void DrawEllipse(QPainter& painter, int left, int top, int right, int bottom) {
  // An aliased outline of a QRect covers width + 1 pixels, so shrink it by one.
  painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

// The smallest rectangle holding both points. (QRect::normalized would leave out the column and
// row of the right or lower one when they come first.)
QRect Between(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Lays a text out on one line as wide as it needs.
QTextLine LayOut(QTextLayout& layout) {
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(std::numeric_limits<int>::max() / 2.0);
  layout.endLayout();
  return line;
}

// A picture to be copied whole, on a transparent surround or opaque throughout, with its opaque
// runs; none where a pixel must be blended.
struct Copyable {
  QImage picture;
  std::optional<std::vector<pixels::Run>> opaque;
};

}  // namespace

// Something drawn since the last whole-picture fill: a one-pixel line written directly, or
// anything within a logical area.
struct Canvas::Mark {
  QRect area;
  bool isLine = false;
  QPoint from{};
  QPoint to{};
};

struct Canvas::Cache {
  bool batching = false;
  std::unique_ptr<QPainter> batchPainter;  // opened by the batch's first painted operation
  QColor batchPen;                         // what the batch's painter is set to
  QColor batchBrush;
  QRect batchArea;  // changed so far in the batch

  QRect ink;                // bounds of all drawn since the last whole-picture fill
  std::vector<Mark> marks;  // all drawn since then, unless too much to keep
  bool marksOverflowed = false;
  QColor lastWholeFill;

  // Ellipses drawn once each, by size and colours.
  std::map<std::tuple<int, int, QRgb, QRgb>, Copyable> sprites;
  // The last text drawn, as its box, and what it was drawn with.
  QString labelText;
  QFont labelFont;
  QColor labelColour;
  QColor labelBrush;
  std::optional<QFontMetrics> labelMetrics;
  Copyable label;
};

Canvas::Canvas(QSize size, qreal devicePixelRatio)
    : size_(size),
      image_((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32),
      cache_(std::make_unique<Cache>()) {
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.fill(Qt::white);
}

Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

Canvas::Batch::Batch(Canvas& canvas) : canvas_(canvas) {
  canvas_.cache_->batching = true;
}

Canvas::Batch::~Batch() {
  Cache& cache = *canvas_.cache_;
  cache.batchPainter.reset();
  cache.batching = false;
  const QRect area = std::exchange(cache.batchArea, QRect());
  if (canvas_.changed && !area.isEmpty()) canvas_.changed(area);
}

// Notes what was drawn, and its area as changed.
void Canvas::wrote(const Mark& mark) {
  cache_->ink |= mark.area;
  if (cache_->marks.size() < kMaxMarks) {
    cache_->marks.push_back(mark);
  } else {
    cache_->marksOverflowed = true;
  }
  report(mark.area);
}

// Notes `area` as changed: now, or at the end of the batch.
void Canvas::report(const QRect& area) {
  const QRect visible = area & QRect(QPoint(0, 0), size_);
  if (cache_->batching) {
    cache_->batchArea |= visible;
  } else if (changed && !visible.isEmpty()) {
    changed(visible);
  }
}

// Runs draw with a painter set up with the canvas's pen and brush: the batch's or one of its own.
template <typename Draw>
void Canvas::paint(Draw draw) {
  Cache& cache = *cache_;
  if (!cache.batching) {
    const std::unique_ptr<QPainter> painter = PainterOn(image_);
    UseColours(*painter, pen, brush, image_.devicePixelRatio());
    draw(*painter);
    return;
  }
  if (!cache.batchPainter) {
    cache.batchPainter = PainterOn(image_);
    cache.batchPen = cache.batchBrush = QColor();  // matches no colour, so the first use sets both
  }
  // Setting the painter's pen or brush costs even when it does not change them.
  if (pen != cache.batchPen || brush != cache.batchBrush) {
    UseColours(*cache.batchPainter, pen, brush, image_.devicePixelRatio());
    cache.batchPen = pen;
    cache.batchBrush = brush;
  }
  draw(*cache.batchPainter);
}

// Whether each logical pixel is a whole square of device pixels, so that opaque fills and copies
// can be written pixel for pixel.
bool Canvas::copiesPixels() const {
  const qreal ratio = image_.devicePixelRatio();
  return ratio >= 1 && std::floor(ratio) == ratio;
}

// Whether opaque figures can be copied in, within half a device pixel of where the painter would
// draw them: never below a device pixel a logical one, where the painter thins and merges them.
bool Canvas::writesPixels() const {
  return image_.devicePixelRatio() >= 1;
}

// The device pixel nearest a logical point.
QPoint Canvas::toDevice(QPoint at) const {
  const qreal ratio = image_.devicePixelRatio();
  return {qRound(at.x() * ratio), qRound(at.y() * ratio)};
}

void Canvas::lineTo(QPoint to) {
  const QPoint from = std::exchange(penPos_, to);
  const QRect picture(QPoint(0, 0), size_);
  if (image_.devicePixelRatio() == 1 && pen.alpha() == kOpaque && picture.contains(from) &&
      picture.contains(to)) {
    pixels::DrawOnePixelLine(image_, from, to, pen.rgba());
    wrote({Between(from, to), true, from, to});
  } else {
    paint([&](QPainter& painter) { painter.drawLine(from, to); });
    // A pixel of room around the ends for the pen's width.
    wrote({Between(from, to).adjusted(-1, -1, 1, 1)});
  }
}

// Fills `area` with a colour, as the painter does.
void Canvas::fill(const QRect& area, const QColor& colour) {
  if (!copiesPixels() || colour.alpha() != kOpaque) {
    paint([&](QPainter& painter) { painter.fillRect(area, colour); });
    return;
  }
  // Clipped before scaling, so that no figure far outside can wrap round into the picture.
  const QRect visible = area & QRect(QPoint(0, 0), size_);
  if (visible.isEmpty()) return;
  const int ratio = static_cast<int>(image_.devicePixelRatio());
  pixels::Fill(image_, QRect(visible.topLeft() * ratio, visible.size() * ratio), colour.rgba());
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
  const QRect box(QPoint(left - kSpriteMarginPx, top - kSpriteMarginPx),
                  QSize(right - left + 2 * kSpriteMarginPx, bottom - top + 2 * kSpriteMarginPx));
  const bool opaque = pen.alpha() == kOpaque && brush.alpha() == kOpaque;
  const bool inReach = qint64{box.left()} + box.width() > 0 && box.left() < size_.width() &&
                       qint64{box.top()} + box.height() > 0 && box.top() < size_.height();
  if (!writesPixels() || !opaque) {
    // Thinned below a device pixel, or to be blended: the painter's own ellipse.
    paint([&](QPainter& painter) { DrawEllipse(painter, left, top, right, bottom); });
  } else if (inReach) {
    // The raster engine draws an aliased figure the same at every whole-pixel offset, so each
    // size is drawn once and copied: at a ratio that is not whole, with its box's corner at the
    // device pixel nearest it, where painting each one would cost most of a frame.
    const auto key = std::make_tuple(right - left, bottom - top, pen.rgba(), brush.rgba());
    auto found = cache_->sprites.find(key);
    if (found == cache_->sprites.end()) {
      const qreal ratio = image_.devicePixelRatio();
      QImage picture((QSizeF(box.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
      picture.setDevicePixelRatio(ratio);
      picture.fill(Qt::transparent);
      {
        const std::unique_ptr<QPainter> painter = PainterOn(picture);
        UseColours(*painter, pen, brush, ratio);
        DrawEllipse(*painter, kSpriteMarginPx, kSpriteMarginPx, kSpriteMarginPx + right - left,
                    kSpriteMarginPx + bottom - top);
      }
      auto opaqueRuns = pixels::OpaqueRuns(picture);
      found =
          cache_->sprites.emplace(key, Copyable{std::move(picture), std::move(opaqueRuns)}).first;
    }
    const Copyable& sprite = found->second;
    if (sprite.opaque) {
      pixels::CopyRuns(image_, toDevice(box.topLeft()), sprite.picture, *sprite.opaque);
    } else {
      paint([&](QPainter& painter) { DrawEllipse(painter, left, top, right, bottom); });
    }
  }
  wrote({box});
}

void Canvas::fillRect(const QRect& rect) {
  const QRect whole(QPoint(0, 0), size_);
  if (!rect.contains(whole)) {
    fill(rect, brush);
    wrote({rect});
    return;
  }
  // A fill of everything: after a fill of the same colour only what was drawn since differs, so
  // only that is painted over and changes back.
  Cache& cache = *cache_;
  const QRect changedBack = brush == cache.lastWholeFill ? cache.ink & whole : whole;
  if (changedBack == whole) {
    fill(whole, brush);
  } else {
    fillBack(changedBack);
  }
  cache.ink = QRect();
  cache.marks.clear();
  cache.marksOverflowed = false;
  cache.lastWholeFill = brush;
  report(changedBack);
}

// Paints the brush over what was drawn since the last whole fill, of the brush, whose bounds are
// `inked`: line by line and area by area where that touches fewer pixels than the bounds.
void Canvas::fillBack(const QRect& inked) {
  const Cache& cache = *cache_;
  const bool direct = copiesPixels() && brush.alpha() == kOpaque;
  qint64 touched = 0;
  for (const Mark& mark : cache.marks) {
    const QRect area = mark.area & inked;
    touched +=
        mark.isLine ? std::max(area.width(), area.height()) : qint64{area.width()} * area.height();
  }
  if (!direct || cache.marksOverflowed || touched >= qint64{inked.width()} * inked.height()) {
    fill(inked, brush);
    return;
  }
  for (const Mark& mark : cache.marks) {
    if (mark.isLine) {
      pixels::DrawOnePixelLine(image_, mark.from, mark.to, brush.rgba());
    } else {
      fill(mark.area, brush);
    }
  }
}

// A run's label changes only every few frames, and laying text out is most of its cost.
void Canvas::textOut(QPoint anchor, const QString& text, Qt::AlignmentFlag from) {
  Cache& cache = *cache_;
  if (!cache.labelMetrics || font != cache.labelFont || fontColor != cache.labelColour ||
      brush != cache.labelBrush) {
    cache.labelMetrics.emplace(font, &image_);  // resolving the font for the picture costs
    cache.labelFont = font;
    cache.labelColour = fontColor;
    cache.labelBrush = brush;
    cache.label = Copyable();
  }
  QImage& box = cache.label.picture;
  if (box.isNull() || text != cache.labelText) {
    QTextLayout layout(text, font, &image_);
    const QSize size(qRound(LayOut(layout).horizontalAdvance()), cache.labelMetrics->height());
    const qreal ratio = image_.devicePixelRatio();
    box = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    box.fill(brush);
    // Scaled glyphs that Qt fills as outlines come out smoothed, whatever the font asks: a sharp
    // font that large is laid out at the picture's own size instead.
    const qreal devicePx = QFontInfo(font).pixelSize() * ratio;
    const bool atDeviceSize = ratio != 1 && devicePx > kLargestCachedGlyphPx &&
                              (font.styleStrategy() & QFont::NoAntialias);
    if (!atDeviceSize) box.setDevicePixelRatio(ratio);
    {
      const std::unique_ptr<QPainter> painter = PainterOn(box);
      painter->setPen(fontColor);
      if (!atDeviceSize) {
        painter->setClipRect(QRect(QPoint(0, 0), size));
        layout.draw(painter.get(), QPointF(0, 0));
      } else {
        QFont deviceFont = font;
        deviceFont.setPixelSize(qRound(devicePx));
        QTextLayout deviceLayout(text, deviceFont, &box);
        LayOut(deviceLayout);
        deviceLayout.draw(painter.get(), QPointF(0, 0));
      }
    }
    box.setDevicePixelRatio(ratio);
    cache.label.opaque = pixels::OpaqueRuns(box);
    cache.labelText = text;
  }
  const QSize logical = box.deviceIndependentSize().toSize();
  const QPoint at = from == Qt::AlignRight ? anchor - QPoint(logical.width(), 0) : anchor;
  const bool inReach = qint64{at.x()} + logical.width() > 0 && at.x() < size_.width() &&
                       qint64{at.y()} + logical.height() > 0 && at.y() < size_.height();
  if (!copiesPixels() || !cache.label.opaque) {
    paint([&](QPainter& painter) { painter.drawImage(at, box); });
  } else if (inReach) {
    const int ratio = static_cast<int>(image_.devicePixelRatio());
    pixels::CopyRuns(image_, at * ratio, box, *cache.label.opaque);
  }
  wrote({QRect(at, logical)});
}

}  // namespace veltaro::scene
