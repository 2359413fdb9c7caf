// The description beside the drawing: an editable text box that pastes only what there is.
#include "description_box.h"

#include <QMimeData>

namespace {

// Qt 6.4's QWidgetTextControl::insertFromMimeData reads the first format of what it is handed
// without checking there is one, and the X11 clipboard hands over data with no formats when
// nothing owns the clipboard or the selection: such a paste would crash.
bool HasSomething(const QMimeData* source) {
  return source != nullptr && !source->formats().isEmpty();
}

}  // namespace

bool DescriptionBox::canInsertFromMimeData(const QMimeData* source) const {
  return HasSomething(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void DescriptionBox::insertFromMimeData(const QMimeData* source) {
  if (HasSomething(source)) QPlainTextEdit::insertFromMimeData(source);
}
