// SPDX-License-Identifier: MIT
// A retained picture with the pen, brush and font that its drawing keeps between calls.
#include "canvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Room around a sprite's ellipse, in logical pixels, so that no outline pixel is cut off.
constexpr int kSpriteMarginPx = 2;
// Fraction bits of the fixed-point step across a line.
constexpr int kLineFractionBits = 16;
constexpr int kOpaque = 255;
// More drawing than this between two whole fills is painted over by its bounds.
constexpr size_t kMaxMarks = 1024;

// A painter on a picture, antialiasing off.
std::unique_ptr<QPainter> PainterOn(QImage& image) {
  auto painter = std::make_unique<QPainter>(&image);
  painter->setRenderHint(QPainter::Antialiasing, false);
  return painter;
}

// The canvas's pen and brush: the pen one logical pixel wide and cosmetic, since that is the
// raster engine's fast path.
void UseColours(QPainter& painter, const QColor& pen, const QColor& brush, qreal ratio) {
  QPen thin(pen, ratio);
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

QRgb* Row(uchar* bits, qsizetype bytesPerLine, int y) {
  return reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
}

// The pixels of the raster engine's aliased one-pixel line with square caps between two points
// of a device-pixel picture, both ends included: one pixel in each row (or column) along the
// longer axis, placed across it by a 16.16 fixed-point step that is truncated towards zero and
// starts half a step in when positive. Both points must lie in the picture.
void DrawOnePixelLine(QImage& image, QPoint from, QPoint to, QRgb colour) {
  uchar* const bits = image.bits();
  const qsizetype bytesPerLine = image.bytesPerLine();
  const bool steep = std::abs(to.x() - from.x()) < std::abs(to.y() - from.y());
  if (steep ? from.y() > to.y() : from.x() > to.x()) std::swap(from, to);
  const int along = steep ? to.y() - from.y() : to.x() - from.x();
  if (along == 0) {
    Row(bits, bytesPerLine, from.y())[from.x()] = colour;
    return;
  }
  const int64_t across = steep ? to.x() - from.x() : to.y() - from.y();
  const int64_t step = across * (int64_t{1} << kLineFractionBits) / along;
  int64_t place = int64_t{steep ? from.x() : from.y()} << kLineFractionBits;
  if (step > 0) place += step - step / 2;
  for (int k = 0; k <= along; ++k, place += step) {
    const int at = static_cast<int>(place >> kLineFractionBits);
    if (steep) {
      Row(bits, bytesPerLine, from.y() + k)[at] = colour;
    } else {
      Row(bits, bytesPerLine, at)[from.x() + k] = colour;
    }
  }
}

}  // namespace

Canvas::Canvas(QSize size, qreal devicePixelRatio)
    : size_(size), image_((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32) {
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.fill(Qt::white);
}

Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

Canvas::Batch::Batch(Canvas& canvas) : canvas_(canvas) {
  canvas_.batching_ = true;
}

Canvas::Batch::~Batch() {
  canvas_.batchPainter_.reset();
  canvas_.batching_ = false;
  const QRect area = canvas_.batchArea_;
  canvas_.batchArea_ = QRect();
  if (canvas_.changed && !area.isEmpty()) canvas_.changed(area);
}

// Notes what was drawn, and its area as changed.
void Canvas::wrote(const Mark& mark) {
  ink_ |= mark.area;
  if (marks_.size() < kMaxMarks) {
    marks_.push_back(mark);
  } else {
    marksOverflowed_ = true;
  }
  report(mark.area);
}

// Notes `area` as changed: now, or at the end of the batch.
void Canvas::report(const QRect& area) {
  const QRect visible = area & QRect(QPoint(0, 0), size_);
  if (batching_) {
    batchArea_ |= visible;
  } else if (changed && !visible.isEmpty()) {
    changed(visible);
  }
}

// Runs draw with a painter set up with the canvas's pen and brush: the batch's or one of its own.
template <typename Draw>
void Canvas::paint(Draw draw) {
  if (!batching_) {
    const std::unique_ptr<QPainter> painter = PainterOn(image_);
    UseColours(*painter, pen, brush, image_.devicePixelRatio());
    draw(*painter);
    return;
  }
  if (!batchPainter_) {
    batchPainter_ = PainterOn(image_);
    batchPen_ = batchBrush_ = QColor();  // matches no colour, so the first use sets both
  }
  // Setting the painter's pen or brush costs even when it does not change them.
  if (pen != batchPen_ || brush != batchBrush_) {
    UseColours(*batchPainter_, pen, brush, image_.devicePixelRatio());
    batchPen_ = pen;
    batchBrush_ = brush;
  }
  draw(*batchPainter_);
}

// Whether each logical pixel is a whole square of device pixels, so that opaque fills and copies
// can be written pixel for pixel.
bool Canvas::copiesPixels() const {
  const qreal ratio = image_.devicePixelRatio();
  return ratio >= 1 && std::floor(ratio) == ratio;
}

void Canvas::lineTo(QPoint to) {
  const QPoint from = std::exchange(penPos_, to);
  const QRect picture(QPoint(0, 0), size_);
  if (image_.devicePixelRatio() == 1 && pen.alpha() == kOpaque && picture.contains(from) &&
      picture.contains(to)) {
    DrawOnePixelLine(image_, from, to, pen.rgba());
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
  const QRect device =
      QRect(visible.topLeft() * ratio, visible.size() * ratio) & QRect(QPoint(0, 0), image_.size());
  if (device.isEmpty()) return;
  uchar* const bits = image_.bits();
  const qsizetype bytesPerLine = image_.bytesPerLine();
  // One row filled, then copied: the library's copy is as quick as a fill can be.
  QRgb* const first = Row(bits, bytesPerLine, device.top()) + device.left();
  std::fill_n(first, device.width(), colour.rgba());
  const auto rowBytes = static_cast<size_t>(device.width()) * sizeof(QRgb);
  for (int y = device.top() + 1; y <= device.bottom(); ++y) {
    std::memcpy(Row(bits, bytesPerLine, y) + device.left(), first, rowBytes);
  }
}

// Draws a picture of the canvas's pixel ratio with its top-left at `at`, as the painter's
// drawImage does: by copying its opaque runs where it has no pixel that is partly transparent.
void Canvas::copy(QPoint at, const QImage& picture, const std::optional<std::vector<Run>>& runs) {
  if (!copiesPixels() || !runs) {
    paint([&](QPainter& painter) { painter.drawImage(at, picture); });
    return;
  }
  const QSize logical = picture.deviceIndependentSize().toSize();
  if (qint64{at.x()} + logical.width() <= 0 || at.x() >= size_.width() ||
      qint64{at.y()} + logical.height() <= 0 || at.y() >= size_.height()) {
    return;  // nothing of it in the picture, and scaling `at` could overflow
  }
  const QPoint corner = at * static_cast<int>(image_.devicePixelRatio());
  const int width = image_.width();
  const int height = image_.height();
  uchar* const bits = image_.bits();
  const qsizetype bytesPerLine = image_.bytesPerLine();
  for (const Run& run : *runs) {
    const int y = corner.y() + run.y;
    const int left = std::max(corner.x() + run.x, 0);
    const int right = std::min(corner.x() + run.x + run.length, width);
    if (y < 0 || y >= height || left >= right) continue;
    const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(run.y));
    std::memcpy(Row(bits, bytesPerLine, y) + left, source + (left - corner.x()),
                static_cast<size_t>(right - left) * sizeof(QRgb));
  }
}

// The runs of opaque pixels of a picture, row by row; none if any pixel is partly transparent,
// as translucent colours draw it, since such a pixel must be blended, not copied.
std::optional<std::vector<Canvas::Run>> Canvas::opaqueRuns(const QImage& picture) {
  std::vector<Run> runs;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width();) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      for (; x < picture.width() && qAlpha(row[x]) != 0; ++x) {
        if (qAlpha(row[x]) != kOpaque) return std::nullopt;
      }
      runs.push_back({y, start, x - start});
    }
  }
  return runs;
}

// The ellipse of a size in the canvas's colours, drawn once on a transparent surround: the
// raster engine draws an aliased figure the same at every whole-pixel offset.
const Canvas::Sprite& Canvas::sprite(int width, int height) {
  const auto key = std::make_tuple(width, height, pen.rgba(), brush.rgba());
  auto found = sprites_.find(key);
  if (found == sprites_.end()) {
    const qreal ratio = image_.devicePixelRatio();
    QImage picture(
        (QSizeF(width + 2 * kSpriteMarginPx, height + 2 * kSpriteMarginPx) * ratio).toSize(),
        QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
      const std::unique_ptr<QPainter> painter = PainterOn(picture);
      UseColours(*painter, pen, brush, ratio);
      DrawEllipse(*painter, kSpriteMarginPx, kSpriteMarginPx, kSpriteMarginPx + width,
                  kSpriteMarginPx + height);
    }
    std::optional<std::vector<Run>> opaque = opaqueRuns(picture);
    found = sprites_.emplace(key, Sprite{std::move(picture), std::move(opaque)}).first;
  }
  return found->second;
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
  const Sprite& drawn = sprite(right - left, bottom - top);
  const QPoint corner(left - kSpriteMarginPx, top - kSpriteMarginPx);
  copy(corner, drawn.picture, drawn.opaque);
  wrote({QRect(corner, drawn.picture.deviceIndependentSize().toSize())});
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
  const QRect changedBack = brush == lastWholeFill_ ? ink_ & whole : whole;
  if (changedBack == whole) {
    fill(whole, brush);
  } else {
    fillBack(changedBack);
  }
  ink_ = QRect();
  marks_.clear();
  marksOverflowed_ = false;
  lastWholeFill_ = brush;
  report(changedBack);
}

// Paints the brush over what was drawn since the last whole fill, of the brush, whose bounds are
// `inked`: line by line and area by area where that touches fewer pixels than the bounds.
void Canvas::fillBack(const QRect& inked) {
  const bool direct = copiesPixels() && brush.alpha() == kOpaque;
  qint64 pixels = 0;
  for (const Mark& mark : marks_) {
    const QRect area = mark.area & inked;
    pixels +=
        mark.isLine ? std::max(area.width(), area.height()) : qint64{area.width()} * area.height();
  }
  if (!direct || marksOverflowed_ || pixels >= qint64{inked.width()} * inked.height()) {
    fill(inked, brush);
    return;
  }
  for (const Mark& mark : marks_) {
    if (mark.isLine) {
      DrawOnePixelLine(image_, mark.from, mark.to, brush.rgba());
    } else {
      fill(mark.area, brush);
    }
  }
}

namespace {

// Lays a text out on one line as wide as it needs.
QTextLine LayOut(QTextLayout& layout) {
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(std::numeric_limits<int>::max() / 2);
  layout.endLayout();
  return line;
}

// A text's glyphs set without shaping: each character's glyph from the font's map, each one
// advance after the one before, on a baseline; no glyphs if a character has none. `advance` is
// the width they take.
struct SetGlyphs {
  QGlyphRun run;
  qreal advance = 0;
};
SetGlyphs PlainGlyphs(const QRawFont& raw, const QString& text, qreal baseline) {
  SetGlyphs plain;
  const QList<quint32> glyphs = raw.glyphIndexesForString(text);
  if (glyphs.size() != text.size() || glyphs.contains(0)) return plain;
  QList<QPointF> positions;
  for (const QPointF& advance : raw.advancesForGlyphIndexes(glyphs)) {
    positions.append(QPointF(plain.advance, baseline));
    plain.advance += advance.x();
  }
  plain.run.setRawFont(raw);
  plain.run.setGlyphIndexes(glyphs);
  plain.run.setPositions(positions);
  return plain;
}

bool IsPlainAscii(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

}  // namespace

// Whether the label's font shapes the text just as its plain glyphs stand. Shaping acts on a
// character and its neighbours, so each character and each pair is laid out once and compared.
bool Canvas::setsPlainly(const QString& text) {
  // Lines under, through or over the text are drawn only with shaped text.
  if (!IsPlainAscii(text) || text.isEmpty() || font.underline() || font.strikeOut() ||
      font.overline()) {
    return false;
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    for (const qsizetype length : {1, 2}) {
      if (i + length > text.size()) continue;
      const std::pair<char16_t, char16_t> key(text[i].unicode(),
                                              length == 2 ? text[i + 1].unicode() : u'\0');
      auto known = plainPieces_.find(key);
      if (known == plainPieces_.end()) {
        const QString piece = text.mid(i, length);
        QTextLayout layout(piece, font, &image_);
        LayOut(layout);
        const QList<QGlyphRun> shaped = layout.glyphRuns();
        const QGlyphRun plain = PlainGlyphs(labelRaw_, piece, labelBaseline_).run;
        const bool same = shaped.size() == 1 && !plain.glyphIndexes().isEmpty() &&
                          shaped[0].glyphIndexes() == plain.glyphIndexes() &&
                          shaped[0].positions() == plain.positions();
        known = plainPieces_.emplace(key, same).first;
      }
      if (!known->second) return false;
    }
  }
  return true;
}

// The text's box is drawn once for as long as the same text comes again, then copied: a run's
// label changes only every few frames. Its glyphs are set without shaping where the font shapes
// them so, since shaping is most of a text's cost (at whole-number pixel ratios, where that is
// checked).
void Canvas::textOut(QPoint at, const QString& text) {
  if (!labelMetrics_ || font != labelFont_ || fontColor != labelColour_ || brush != labelBrush_) {
    labelMetrics_.emplace(font, &image_);  // resolving the font for the picture costs
    labelRaw_ = QRawFont::fromFont(font);
    labelBaseline_ = QFontMetricsF(font, &image_).ascent();
    plainPieces_.clear();
    labelFont_ = font;
    labelColour_ = fontColor;
    labelBrush_ = brush;
    label_ = QImage();
  }
  if (label_.isNull() || text != labelText_) {
    std::optional<QTextLayout> layout;
    SetGlyphs set;  // its glyphs, when set plainly, and its width either way
    if (copiesPixels() && setsPlainly(text)) {
      set = PlainGlyphs(labelRaw_, text, labelBaseline_);
    } else {
      layout.emplace(text, font, &image_);
      set.advance = LayOut(*layout).horizontalAdvance();
    }
    const qreal ratio = image_.devicePixelRatio();
    const QSize box(qRound(set.advance), labelMetrics_->height());
    label_ = QImage((QSizeF(box) * ratio).toSize(), QImage::Format_RGB32);
    label_.setDevicePixelRatio(ratio);
    label_.fill(brush);
    {
      const std::unique_ptr<QPainter> painter = PainterOn(label_);
      painter->setPen(fontColor);
      painter->setClipRect(QRect(QPoint(0, 0), box));
      if (layout) {
        layout->draw(painter.get(), QPointF(0, 0));
      } else {
        painter->drawGlyphRun(QPointF(0, 0), set.run);
      }
    }
    labelRows_ = opaqueRuns(label_);
    labelText_ = text;
  }
  copy(at, label_, labelRows_);
  wrote({QRect(at, label_.deviceIndependentSize().toSize())});
}
