// SPDX-License-Identifier: MIT
// A retained picture with the pen, brush and font that its drawing keeps between calls.
#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// A painter on the picture with the canvas's pen and brush, antialiasing off.
class CanvasPainter : public QPainter {
 public:
  CanvasPainter(QImage& image, const QColor& pen, const QColor& brush) : QPainter(&image) {
    setRenderHint(QPainter::Antialiasing, false);
    // One logical pixel wide; cosmetic, since that is the raster engine's fast path.
    QPen thin(pen, image.devicePixelRatio());
    thin.setCosmetic(true);
    setPen(thin);
    setBrush(brush);
  }
};

}  // namespace

Canvas::Canvas(QSize size, qreal devicePixelRatio)
    : size_(size), image_((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32) {
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.fill(Qt::white);
}

// Runs draw with a painter set up with the canvas's pen and brush, then reports the change.
template <typename Draw>
void Canvas::paint(Draw draw) {
  {
    CanvasPainter painter(image_, pen, brush);
    draw(painter);
  }
  if (changed) changed();
}

void Canvas::lineTo(QPoint to) {
  paint([&](QPainter& painter) { painter.drawLine(penPos_, to); });
  penPos_ = to;
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
  paint([&](QPainter& painter) {
    // An aliased outline of a QRect covers width + 1 pixels, so shrink it by one.
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
  });
}

void Canvas::fillRect(const QRect& rect) {
  paint([&](QPainter& painter) { painter.fillRect(rect, brush); });
}

void Canvas::textOut(QPoint at, const QString& text) {
  paint([&](QPainter& painter) {
    const QFontMetrics metrics(font, &image_);
    const QRect box(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
    painter.fillRect(box, brush);
    painter.setFont(font);
    painter.setPen(fontColor);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  });
}
