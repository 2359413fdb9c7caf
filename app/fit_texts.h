// SPDX-License-Identifier: MIT
// Room for texts longer than the design's: controls placed by position grow to their text, and
// a right-to-left language mirrors them.
#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>

class QAbstractButton;

namespace veltaro::app {

// Grows each labelled control among `panel`'s direct children (and those of its group boxes) to
// what its text needs: wider as far as the next control on its right or the panel's edge less
// `marginPx`, then, for a label, taller with its text wrapped. A button that shows one of several
// texts is listed in `texts` with them all and gets room for the widest. What a control gains in
// height moves the controls below it down, and each group box grows to hold its own. Controls
// whose texts fit keep their places to the pixel. Returns how far the lowest control now reaches
// below the panel's bottom less `marginPx`, or 0.
int FitTexts(QWidget* panel, int marginPx, const QHash<QWidget*, QStringList>& texts = {});

// The size `button` asks for to show the widest and the tallest of `texts`; it keeps its own text.
QSize WidestHint(QAbstractButton* button, const QStringList& texts);

// Places `panel`'s direct children, and those of its group boxes, mirrored within them, as a
// right-to-left language reads them: now, and again whenever the panel changes width.
void MirrorChildren(QWidget* panel);

}  // namespace veltaro::app
