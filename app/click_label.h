// A label that reports a click of the left mouse button, for the window's two links.
#pragma once

#include <QLabel>

class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};
