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
  void changeEvent(QEvent* event) override;

 private:
  QRect track() const;
  int xOf(double inCycleS) const;
  QString countText() const;
  int widestCount() const;
  void askAt(int x);

  double tS_ = 0;
  double runS_ = 0;
  // What the bar shows of the time: it is painted again only when one of them changes.
  int shownX_ = -1;
  QString shownCount_;
  int countWidthPx_ = 0;  // room for the count of cycles, in the bar's font
};

}  // namespace veltaro::app
