// SPDX-License-Identifier: MIT
// How much text the description and the number fields hold.
#include "text_limits.h"

#include <QLocale>
#include <QToolTip>
#include <QWidget>

namespace veltaro::app {

QString Fitting(const QString& text, int room) {
  if (text.size() <= room) return text;
  if (room <= 0) return {};
  // Sizes count UTF-16 units, and 0 < room < size here, so both indexes are valid. "ab" plus an
  // emoji is four units; room 3 would split the pair, so two are kept.
  const bool splitsPair = text.at(room - 1).isHighSurrogate() && text.at(room).isLowSurrogate();
  return text.left(splitsPair ? room - 1 : room);
}

void ShowTextLimitNotice(QWidget* control) {
  const QString text = QWidget::tr("This box holds at most %1 characters; the rest was left out.")
                           .arg(QLocale().toString(kMaxTextChars));
  // The tooltip is placed in screen coordinates, hence the mapping.
  QToolTip::showText(control->mapToGlobal(control->rect().bottomLeft()), text, control);
}

}  // namespace veltaro::app
