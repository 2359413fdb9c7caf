// SPDX-License-Identifier: MIT
// Closes the program's message boxes as a user would, with OK, noting what each one showed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Polls with a timer for an open message box, copies what it shows into a SeenMessage and clicks
// its OK button. The timer goes on firing inside the box's own event loop, which is how the code
// that opened the box gets control back, so a catcher must be built before that code runs. The
// entries in the list stand in the order in which the boxes were met.
struct SeenMessage {
  QString title;
  QString text;
  bool hasIcon = false;
  int buttonCount = 0;
  bool okIsDefault = false;
  bool okIsEscape = false;
  bool applicationModal = false;
};

class MessageCatcher : public QObject {
 public:
  explicit MessageCatcher(int pollMs = 5) {
    connect(&timer_, &QTimer::timeout, this, &MessageCatcher::closeOpenBox);
    timer_.start(pollMs);
  }

  QList<SeenMessage> seen;

 private:
  void closeOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The cast gives null both when nothing modal is open and when the modal widget is of another
    // kind. A box not yet visible is left for a later tick.
    if (box == nullptr || !box->isVisible()) return;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    // All details are copied before the click, since the box may be gone once it has closed.
    seen.append(SeenMessage{
        .title = box->windowTitle(),
        .text = box->text(),
        .hasIcon = box->icon() != QMessageBox::NoIcon,
        .buttonCount = static_cast<int>(box->buttons().size()),
        .okIsDefault = ok != nullptr && box->defaultButton() == ok,
        .okIsEscape = ok != nullptr && box->escapeButton() == ok,
        .applicationModal = box->windowModality() == Qt::ApplicationModal,
    });
    if (ok != nullptr) ok->click();
  }

  // As a member, the timer stops when the catcher goes out of scope, and boxes opened after that
  // are left alone.
  QTimer timer_;
};
