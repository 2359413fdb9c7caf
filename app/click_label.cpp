// SPDX-License-Identifier: MIT
// A label that acts as a link: it reports a click of the left mouse button, and offers the same
// as a press action to assistive technology.
#include "click_label.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace veltaro::app {

namespace {

// A link for screen readers: its name and description are the label's accessible ones, and its
// one action, press, does what a click does.
class ClickLabelAccessible : public QAccessibleWidget {
 public:
  explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action == pressAction()) static_cast<ClickLabel*>(widget())->press();
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String(ClickLabel::staticMetaObject.className()) &&
      object->isWidgetType()) {
    return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
  }
  return nullptr;
}

}  // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  (void)installed;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace veltaro::app
