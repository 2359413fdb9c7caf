// SPDX-License-Identifier: MIT
// One cycle of the run on a bar: the moments of interest marked and named on it, the time within
// the cycle, and how many cycles have passed. A click or a drag on it asks for a time in the cycle
// shown.
#pragma once

#include <QWidget>

namespace veltaro::app {

class CycleBar : public QWidget {
  Q_OBJECT

 public:
  explicit CycleBar(QWidget* parent = nullptr);

  // The model time shown, and the run's length in model seconds (none for a steady run).
  void setTime(double tS, double runS);
  double timeS() const { return tS_; }
  QSize sizeHint() const override;

 signals:
  // The user asks for model time tS, within the cycle shown.
  void timeAsked(double tS);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QRect track() const;
  int xOf(double inCycleS) const;
  void askAt(int x);

  double tS_ = 0;
  double runS_ = 0;
};

}  // namespace veltaro::app
