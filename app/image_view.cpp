// SPDX-License-Identifier: MIT
// A view of a retained picture, shown pixel for pixel.
#include "image_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace veltaro::app {

// The window keeps the view at its picture's size, so the picture covers it whole.
ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

scene::Canvas& ImageView::canvas() {
  if (!canvas_) {
    canvas_.emplace(size(), devicePixelRatioF());
    // Only the part of the picture that changed is repainted.
    canvas_->changed = [this](const QRect& area) { update(area); };
  }
  return *canvas_;
}

void ImageView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!canvas_) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  painter.drawImage(QPointF(0, 0), canvas_->image());
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace veltaro::app
