// SPDX-License-Identifier: MIT
// Room for texts longer than the design's: controls placed by position grow to their text, and
// a right-to-left language mirrors them.
#include "fit_texts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <vector>

namespace veltaro::app {

namespace {

// The space kept between a grown control and the next one on its right.
constexpr int kGapPx = 8;

QList<QWidget*> PlacedChildren(QWidget* parent) {
  QList<QWidget*> children;
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow() && !child->isHidden()) children << child;
  }
  return children;
}

bool OverlapVertically(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool OverlapHorizontally(const QRect& a, const QRect& b) {
  return a.left() <= b.right() && b.left() <= a.right();
}

// The right edge `control` may grow to: before the nearest sibling on its right at its height.
int RightLimit(const QWidget* control, const QList<QWidget*>& siblings, int parentRight) {
  int limit = parentRight;
  const QRect at = control->geometry();
  for (const QWidget* other : siblings) {
    const QRect there = other->geometry();
    if (other == control || there.left() <= at.left() || !OverlapVertically(at, there)) continue;
    limit = std::min(limit, there.left() - kGapPx);
  }
  return limit;
}

// The size `control` needs for `texts` (its own text when empty), at most `maxWidth` wide.
QSize NeededSize(QWidget* control, const QStringList& texts, int maxWidth) {
  const QSize now = control->size();
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return now;
    const bool wrapped = label->wordWrap();
    label->setWordWrap(false);
    const QSize line = label->sizeHint();
    label->setWordWrap(wrapped);
    if (!wrapped && line.width() <= maxWidth) return now.expandedTo(line);
    if (wrapped && label->heightForWidth(now.width()) <= now.height()) return now;
    label->setWordWrap(true);
    const int width = std::max(now.width(), std::min(maxWidth, line.width()));
    return {width, std::max(now.height(), label->heightForWidth(width))};
  }
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    return now.expandedTo(
        WidestHint(button, texts.isEmpty() ? QStringList{button->text()} : texts));
  }
  if (auto* group = qobject_cast<QGroupBox*>(control)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const int title = group->fontMetrics().horizontalAdvance(group->title()) +
                      2 * group->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option) +
                      2 * kGapPx;
    return {std::max(now.width(), title), now.height()};
  }
  return now;
}

// The rightmost column any of `parent`'s placed children reaches, in its coordinates.
int RightmostChild(QWidget* parent) {
  int right = 0;
  for (const QWidget* child : PlacedChildren(parent))
    right = std::max(right, child->geometry().right());
  return right;
}

// Moves down by `grownPx` each of `siblings` below where `control` was, `before`, that shares
// columns with it: what it gained in height pushes them down.
void MoveBelowDown(const QList<QWidget*>& siblings, const QWidget* control, const QRect& before,
                   int grownPx) {
  if (grownPx <= 0) return;
  for (QWidget* other : siblings) {
    if (other != control && other->y() > before.bottom() &&
        OverlapHorizontally(other->geometry(), control->geometry())) {
      other->move(other->x(), other->y() + grownPx);
    }
  }
}

// Grows the children of `parent` in order from the top; returns how far the lowest now reaches
// below `bottomLimit`.
int FitChildren(QWidget* parent, int rightLimit, int bottomLimit,
                const QHash<QWidget*, QStringList>& texts) {
  QList<QWidget*> children = PlacedChildren(parent);
  std::stable_sort(children.begin(), children.end(),
                   [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  for (QWidget* control : children) {
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
      // A group's own controls first: it grows round them.
      const int margin = group->width() - 1 - RightmostChild(group);
      const int room = RightLimit(group, children, rightLimit) - group->x();
      const int over = FitChildren(group, room - margin, group->height() - 1 - kGapPx, texts);
      const QRect before = group->geometry();
      group->resize(std::max(group->width(), RightmostChild(group) + 1 + margin),
                    group->height() + over);
      const QSize titled = NeededSize(group, {}, room);
      group->resize(std::max(group->width(), titled.width()), group->height());
      MoveBelowDown(children, group, before, group->height() - before.height());
      continue;
    }
    const QRect before = control->geometry();
    const int maxWidth = RightLimit(control, children, rightLimit) - before.x() + 1;
    const QSize needed = NeededSize(control, texts.value(control), maxWidth);
    if (needed == before.size()) continue;
    control->resize(needed);
    MoveBelowDown(children, control, before, needed.height() - before.height());
  }
  int lowest = 0;
  for (const QWidget* control : children) lowest = std::max(lowest, control->geometry().bottom());
  return std::max(0, lowest - bottomLimit);
}

// Keeps a panel's children mirrored: their places as laid out left to right, flipped within the
// panel's width whenever it changes.
class Mirror : public QObject {
 public:
  explicit Mirror(QWidget* panel) : QObject(panel), panel_(panel) {
    Remember(panel);
    Apply();
    panel->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == panel_ && event->type() == QEvent::Resize) Apply();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Remember(QWidget* parent) {
    for (QWidget* child : PlacedChildren(parent)) {
      placed_.push_back({child, child->geometry()});
      if (qobject_cast<QGroupBox*>(child) != nullptr) Remember(child);
    }
  }

  void Apply() {
    for (const auto& [child, ltr] : placed_) {
      const int width = child->parentWidget()->width();
      child->move(width - ltr.x() - ltr.width(), ltr.y());
    }
  }

  QWidget* panel_;
  std::vector<std::pair<QWidget*, QRect>> placed_;
};

}  // namespace

QSize WidestHint(QAbstractButton* button, const QStringList& texts) {
  const QString shown = button->text();
  QSize widest;
  for (const QString& text : texts) {
    button->setText(text);
    widest = widest.expandedTo(button->sizeHint());
  }
  button->setText(shown);
  return widest;
}

int FitTexts(QWidget* panel, int marginPx, const QHash<QWidget*, QStringList>& texts) {
  return FitChildren(panel, panel->width() - 1 - marginPx, panel->height() - 1 - marginPx, texts);
}

void MirrorChildren(QWidget* panel) {
  new Mirror(panel);
}

}  // namespace veltaro::app
