// SPDX-License-Identifier: MIT
// The description beside the drawing: an editable text box that shows its lines whole while they
// fit, shows that it has the focus, pastes only what there is, and holds at most kMaxTextChars.
#pragma once

#include <QPlainTextEdit>

namespace veltaro::app {

class DescriptionBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit DescriptionBox(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void FitScrollBar();
  // Characters that may still be added where the cursor is, its selection replaced.
  int Room() const;
};

}  // namespace veltaro::app
