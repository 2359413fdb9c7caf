// SPDX-License-Identifier: MIT
// A label that acts as a link: it reports a click of the left mouse button, and offers the same
// as a press action to assistive technology, though it takes no keyboard focus.
#pragma once

#include <QLabel>

namespace veltaro::app {

class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* parent = nullptr);

  // What a click does, for the press action.
  void press() { emit clicked(); }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace veltaro::app
