// SPDX-License-Identifier: MIT
// The description beside the drawing: an editable text box that shows its lines whole while they
// fit, shows that it has the focus, and pastes only what there is.
#include "description_box.h"

#include "text_limits.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>

namespace veltaro::app {

namespace {

// Room between the frame and the text, in pixels: the widest line of the description needs all
// but two of the box's pixels.
constexpr qreal kDocumentMarginPx = 2;
// More characters than the box can show at once, even in its narrowest glyphs: text this long is
// known not to fit without laying it out.
constexpr int kMoreThanFits = 8000;

// Qt 6.4's QWidgetTextControl::insertFromMimeData reads the first format of what it is handed
// without checking there is one, and the X11 clipboard hands over data with no formats when
// nothing owns the clipboard or the selection: such a paste would crash.
bool HasSomething(const QMimeData* source) {
  return source != nullptr && !source->formats().isEmpty();
}

}  // namespace

DescriptionBox::DescriptionBox(QWidget* parent) : QPlainTextEdit(parent) {
  document()->setDocumentMargin(kDocumentMarginPx);
  // Lines wrap at the width, so only a scroll bar for height is ever needed.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Blanks at a line's end may hang past the edge; selecting them must not slide the text along.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (value != 0) horizontalScrollBar()->setValue(0);
  });
  connect(document(), &QTextDocument::contentsChanged, this, &DescriptionBox::FitScrollBar);
}

// The text edit decides on its scroll bar with the bar's width taken from the lines, so text that
// fits only without the bar still gets one. Lay the text out at the full width instead, as the
// edit lays out each line, and show the bar only when the text is then taller than the box.
void DescriptionBox::FitScrollBar() {
  if (document()->characterCount() > kMoreThanFits) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return;
  }
  const QRectF room =
      QRectF(contentsRect())
          .adjusted(kDocumentMarginPx, kDocumentMarginPx, -kDocumentMarginPx, -kDocumentMarginPx);
  qreal height = 0;
  for (QTextBlock block = document()->begin(); block.isValid() && height <= room.height();
       block = block.next()) {
    QTextLayout layout(block.text(), font());
    layout.setTextOption(document()->defaultTextOption());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(room.width());
      height += line.height();
    }
    layout.endLayout();
  }
  setVerticalScrollBarPolicy(height <= room.height() ? Qt::ScrollBarAlwaysOff
                                                     : Qt::ScrollBarAsNeeded);
}

void DescriptionBox::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  FitScrollBar();
}

// The frame is drawn as the fields draw theirs, so the focus shows the same way.
bool DescriptionBox::event(QEvent* event) {
  const bool handled = QPlainTextEdit::event(event);
  if (event->type() == QEvent::Paint) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = frameWidth();
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
  } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    update();
  }
  return handled;
}

bool DescriptionBox::canInsertFromMimeData(const QMimeData* source) const {
  return HasSomething(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

// A paste or a drop brings what fits, and says so when that is not all. The offer is read once:
// on X11 each read waits for the program that owns the clipboard, in which time the clipboard may
// change and the data it handed over be gone, so what is inserted is a copy of our own.
void DescriptionBox::insertFromMimeData(const QMimeData* source) {
  if (!HasSomething(source)) return;
  const QString offered = source->text();
  const int room = Room();
  QMimeData fitting;
  fitting.setText(offered.size() <= room ? offered : Fitting(offered, room));
  QPlainTextEdit::insertFromMimeData(&fitting);
  if (offered.size() > room) ShowTextLimitNotice(this);
}

int DescriptionBox::Room() const {
  const QTextCursor cursor = textCursor();
  // characterCount() counts the document's closing paragraph separator.
  const int held = document()->characterCount() - 1;
  return kMaxTextChars - held + (cursor.selectionEnd() - cursor.selectionStart());
}

// Typing stops at the limit; keys that move, select or delete still work.
void DescriptionBox::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool inserts = !typed.isEmpty() && (typed.at(0).isPrint() || typed == QLatin1String("\r") ||
                                            typed == QLatin1String("\t"));
  if (inserts && !event->matches(QKeySequence::Paste) && typed.size() > Room()) {
    ShowTextLimitNotice(this);
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void DescriptionBox::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().size() > Room()) {
    QInputMethodEvent fitting(event->preeditString(), event->attributes());
    fitting.setCommitString(Fitting(event->commitString(), Room()), event->replacementStart(),
                            event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&fitting);
    ShowTextLimitNotice(this);
    return;
  }
  QPlainTextEdit::inputMethodEvent(event);
}

}  // namespace veltaro::app
