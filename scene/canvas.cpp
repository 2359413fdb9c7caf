// SPDX-License-Identifier: MIT
// A retained picture with the pen, brush and font that its drawing keeps between calls.
#include "canvas.h"

#include <QFontMetrics>

namespace {

// Room around a sprite's ellipse, in logical pixels, so that no outline pixel is cut off.
constexpr int kSpriteMarginPx = 2;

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
  canvas_.batch_ = PainterOn(canvas_.image_);
}

Canvas::Batch::~Batch() {
  canvas_.batch_.reset();
  const QRect area = canvas_.batchArea_;
  canvas_.batchArea_ = QRect();
  if (canvas_.changed && !area.isEmpty()) canvas_.changed(area);
}

// Notes `area` as changed: now, or at the end of the batch.
void Canvas::report(const QRect& area) {
  const QRect visible = area & QRect(QPoint(0, 0), size_);
  if (batch_) {
    batchArea_ |= visible;
  } else if (changed && !visible.isEmpty()) {
    changed(visible);
  }
}

// Runs draw with a painter set up with the canvas's pen and brush, the batch's or one of its own,
// and reports `area` as drawn on.
template <typename Draw>
void Canvas::paint(const QRect& area, Draw draw) {
  ink_ |= area;
  if (batch_) {
    // Setting the painter's pen or brush costs even when it does not change them.
    if (pen != batchPen_ || brush != batchBrush_) {
      UseColours(*batch_, pen, brush, image_.devicePixelRatio());
      batchPen_ = pen;
      batchBrush_ = brush;
    }
    draw(*batch_);
  } else {
    const std::unique_ptr<QPainter> painter = PainterOn(image_);
    UseColours(*painter, pen, brush, image_.devicePixelRatio());
    draw(*painter);
  }
  report(area);
}

void Canvas::lineTo(QPoint to) {
  // A pixel of room around the ends for the pen's width.
  const QRect area = QRect(penPos_, to).normalized().adjusted(-1, -1, 1, 1);
  paint(area, [&](QPainter& painter) { painter.drawLine(penPos_, to); });
  penPos_ = to;
}

// The ellipse of a size in the canvas's colours, drawn once on a transparent surround: the
// raster engine draws an aliased figure the same at every whole-pixel offset.
const QImage& Canvas::sprite(int width, int height) {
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
    found = sprites_.emplace(key, std::move(picture)).first;
  }
  return found->second;
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
  const QImage& picture = sprite(right - left, bottom - top);
  const QPoint corner(left - kSpriteMarginPx, top - kSpriteMarginPx);
  paint(QRect(corner, picture.deviceIndependentSize().toSize()),
        [&](QPainter& painter) { painter.drawImage(corner, picture); });
}

void Canvas::fillRect(const QRect& rect) {
  const QRect whole(QPoint(0, 0), size_);
  if (!rect.contains(whole)) {
    paint(rect, [&](QPainter& painter) { painter.fillRect(rect, brush); });
    return;
  }
  // A fill of everything: after a fill of the same colour only what was drawn since differs, so
  // only that is filled and changes back.
  const QRect changedBack = brush == lastWholeFill_ ? ink_ & whole : whole;
  paint(QRect(), [&](QPainter& painter) { painter.fillRect(changedBack, brush); });
  ink_ = QRect();
  lastWholeFill_ = brush;
  report(changedBack);
}

// The text's box is drawn once for as long as the same text comes again, then copied: a run's
// label changes only every few frames.
void Canvas::textOut(QPoint at, const QString& text) {
  const QString key = text + QLatin1Char('\n') + font.key() + QLatin1Char('\n') +
                      QString::number(fontColor.rgba()) + QLatin1Char(' ') +
                      QString::number(brush.rgba());
  if (key != labelKey_) {
    const qreal ratio = image_.devicePixelRatio();
    const QFontMetrics metrics(font, &image_);
    const QSize box(metrics.horizontalAdvance(text), metrics.height());
    label_ = QImage((QSizeF(box) * ratio).toSize(), QImage::Format_RGB32);
    label_.setDevicePixelRatio(ratio);
    label_.fill(brush);
    const std::unique_ptr<QPainter> painter = PainterOn(label_);
    painter->setFont(font);
    painter->setPen(fontColor);
    painter->drawText(QRect(QPoint(0, 0), box), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      text);
    labelKey_ = key;
  }
  paint(QRect(at, label_.deviceIndependentSize().toSize()),
        [&](QPainter& painter) { painter.drawImage(at, label_); });
}
