// The description beside the drawing: an editable text box that pastes only what there is.
#pragma once

#include <QPlainTextEdit>

class DescriptionBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};
