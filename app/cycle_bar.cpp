// SPDX-License-Identifier: MIT
// One cycle of the run on a bar, with its moments.
#include "cycle_bar.h"

#include "moments.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace veltaro::app {

namespace {

// The last instant of a cycle, so that its end (the next cycle's start) is not marked twice.
constexpr double kCycleEndS = model::kCycleS - 1e-6;

// A moment's name short enough to stand beside the next, five seconds on: "in line", "2 rows",
// or the number of groups.
QString ShortName(int32_t groups) {
  if (groups == 1) return CycleBar::tr("in line");
  if (groups == 2) return CycleBar::tr("2 rows");
  return QLocale().toString(groups);
}

}  // namespace

CycleBar::CycleBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CycleBar"));
  setAccessibleName(tr("Time in the cycle"));
  setToolTip(
      tr("One cycle, its moments marked: in line, four groups, three, two rows, three, four "
         "(Page Down, Page Up)"));
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
  countWidthPx_ = widestCount();
}

QSize CycleBar::sizeHint() const {
  return {fontMetrics().horizontalAdvance(QLatin1Char('0')) * 80,
          fontMetrics().height() * 2 + fontMetrics().height() / 2 + 8};
}

// A run moves the time every frame; the bar is painted again when its mark or its text moves.
void CycleBar::setTime(double tS, double runS) {
  if (tS == tS_ && runS == runS_) return;
  tS_ = tS;
  runS_ = runS;
  const int x = xOf(std::fmod(std::max(0.0, tS_), model::kCycleS));
  QString count = countText();
  if (x == shownX_ && count == shownCount_) return;
  shownX_ = x;
  shownCount_ = std::move(count);
  update();
}

void CycleBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    countWidthPx_ = widestCount();
    shownX_ = -1;
    update();
  }
  QWidget::changeEvent(event);
}

// The bar itself, before the count of cycles (left of it, or right of it right to left), below
// the moments' names.
QRect CycleBar::track() const {
  const int line = fontMetrics().height();
  return QStyle::visualRect(
      layoutDirection(), rect(),
      {line / 2, line + 4, std::max(1, width() - countWidthPx_ - line), std::max(4, line / 2)});
}

// Which cycle, of how many, and the time in it.
QString CycleBar::countText() const {
  const double inCycle = std::fmod(std::max(0.0, tS_), model::kCycleS);
  const int cycle = static_cast<int>(std::floor(std::max(0.0, tS_) / model::kCycleS)) + 1;
  const QLocale locale;
  const QString inCycleText = locale.toString(inCycle, 'f', 1);
  if (runS_ <= 0) return tr("cycle %1, %2 s").arg(locale.toString(cycle), inCycleText);
  const int cycles = static_cast<int>(std::ceil(runS_ / model::kCycleS));
  return tr("cycle %1 of %2, %3 s")
      .arg(locale.toString(cycle), locale.toString(cycles), inCycleText);
}

// The room the count needs at its widest, four digits a number.
int CycleBar::widestCount() const {
  const QLocale locale;
  const QString zero = locale.toString(0);
  const QString cycles = zero.repeated(4);
  const QString seconds = zero + locale.toString(0.0, 'f', 1);  // "00.0"
  return fontMetrics().horizontalAdvance(tr("cycle %1 of %2, %3 s").arg(cycles, cycles, seconds));
}

// The cycle runs the way the language reads: from the left, or from the right.
int CycleBar::xOf(double inCycleS) const {
  const QRect bar = track();
  const int along = static_cast<int>(std::lround(inCycleS / model::kCycleS * bar.width()));
  return isRightToLeft() ? bar.right() - along : bar.left() + along;
}

void CycleBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = palette().color(QPalette::WindowText);
  const QRect bar = track();
  painter.fillRect(bar, palette().color(QPalette::Button));
  // The moments of a cycle, each named above its mark where the name before leaves room.
  painter.setPen(ink);
  const int space = fontMetrics().horizontalAdvance(QLatin1Char(' '));
  const int nameLeast = isRightToLeft() ? bar.left() : 0;
  const int nameMost = isRightToLeft() ? width() : bar.right();
  QList<QRect> named;
  for (const model::Moment& moment : model::MomentsOfInterest(kCycleEndS)) {
    const int x = xOf(moment.timeS);
    painter.drawLine(x, bar.top() - 2, x, bar.bottom() + 2);
    const QString name = ShortName(moment.groups);
    const int nameWidth = fontMetrics().horizontalAdvance(name);
    const int left =
        std::clamp(x - nameWidth / 2, nameLeast, std::max(nameLeast, nameMost - nameWidth));
    const QRect room(left - space, 0, nameWidth + 2 * space, 1);
    if (std::any_of(named.begin(), named.end(),
                    [&](const QRect& r) { return r.intersects(room); })) {
      continue;
    }
    painter.drawText(left, fontMetrics().ascent(), name);
    named << QRect(left, 0, nameWidth, 1);
  }
  // Where the run stands in its cycle.
  const double inCycle = std::fmod(std::max(0.0, tS_), model::kCycleS);
  const int x = xOf(inCycle);
  painter.setBrush(ink);
  painter.drawEllipse(QPoint(x, bar.center().y()), bar.height(), bar.height());
  // The count beside the track, laid out left to right and mirrored as the bar is; the painter
  // mirrors the alignment by itself, so that right to left the text ends beside the track.
  const QRect ltrBar = QStyle::visualRect(layoutDirection(), rect(), bar);
  const int line = fontMetrics().height();
  const QRect count =
      QStyle::visualRect(layoutDirection(), rect(),
                         {ltrBar.right() + line, 0, width() - ltrBar.right() - line, height()});
  painter.drawText(count, Qt::AlignVCenter | Qt::AlignLeft, countText());
}

void CycleBar::askAt(int x) {
  const QRect bar = track();
  const int along = isRightToLeft() ? bar.right() - x : x - bar.left();
  const double share = std::clamp(static_cast<double>(along) / bar.width(), 0.0, 1.0);
  const double cycleStart = std::floor(std::max(0.0, tS_) / model::kCycleS) * model::kCycleS;
  emit timeAsked(cycleStart + std::min(share * model::kCycleS, kCycleEndS));
}

void CycleBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) askAt(event->position().toPoint().x());
}

void CycleBar::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) askAt(event->position().toPoint().x());
  QWidget::mouseMoveEvent(event);
}

}  // namespace veltaro::app
