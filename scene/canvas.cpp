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

void Canvas::lineTo(QPoint to) {
  {
    CanvasPainter painter(image_, pen, brush);
    painter.drawLine(penPos_, to);
  }
  penPos_ = to;
  if (changed) changed();
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
  {
    CanvasPainter painter(image_, pen, brush);
    // An aliased outline of a QRect covers width + 1 pixels, so shrink it by one.
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
  }
  if (changed) changed();
}

void Canvas::fillRect(const QRect& rect) {
  {
    QPainter painter(&image_);
    painter.fillRect(rect, brush);
  }
  if (changed) changed();
}

void Canvas::textOut(QPoint at, const QString& text) {
  {
    QPainter painter(&image_);
    painter.setFont(font);
    const QFontMetrics metrics(font, &image_);
    const QRect box(at, QSize(metrics.horizontalAdvance(text), metrics.height()));
    painter.fillRect(box, brush);
    painter.setPen(fontColor);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  }
  if (changed) changed();
}
