// SPDX-License-Identifier: MIT
// A view of a retained picture: the picture is created white at the view's size (and the
// screen's pixel density) the first time its canvas is used, never resized afterwards, and
// shown pixel for pixel at the top-left.
#pragma once

#include "canvas.h"

#include <QWidget>

#include <optional>

namespace veltaro::app {

class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  // The canvas of the picture; every drawing on it schedules a repaint.
  scene::Canvas& canvas();
  bool hasPicture() const { return canvas_.has_value(); }

 signals:
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  std::optional<scene::Canvas> canvas_;
};

}  // namespace veltaro::app
