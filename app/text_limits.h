// SPDX-License-Identifier: MIT
// How much text the description and the number fields hold, and the notice when a paste, a drop
// or typing would go past it.
#pragma once

#include <QString>

class QWidget;

namespace veltaro::app {

// Qt lays out a line that has no blank in time that grows with the square of its length (a
// second for 100 000 characters), and the whole window waits for it. 10 000 characters take a
// few milliseconds, are five times the description as designed, and far more than any number.
inline constexpr int kMaxTextChars = 10000;

// The first characters of `text` that fit in `room`, never cutting a character in two.
QString Fitting(const QString& text, int room);

// Says briefly, beside `control`, that what it holds stops at kMaxTextChars.
void ShowTextLimitNotice(QWidget* control);

}  // namespace veltaro::app
