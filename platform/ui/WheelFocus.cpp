#include "WheelFocus.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace korvalinjari {

namespace {

// A scroll bar of a scrolled view (a page, a table, a list): it moves the view.
bool ScrollsAView(const QWidget* widget) {
  const auto* bar = qobject_cast<const QScrollBar*>(widget);
  if (bar == nullptr) return false;
  for (const QWidget* w = bar->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w))
      if (area->verticalScrollBar() == bar || area->horizontalScrollBar() == bar) return true;
    if (w->isWindow()) break;
  }
  return false;
}

bool IsWheelBox(const QWidget* widget) {
  return qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
         (qobject_cast<const QAbstractSlider*>(widget) != nullptr && !ScrollsAView(widget));
}

// The platform gives a control the focus for a wheel turned over it; here only a click or the
// keyboard does.
void TakeNoFocusFromTheWheel(QWidget* box) {
  if (box->focusPolicy() == Qt::WheelFocus) box->setFocusPolicy(Qt::StrongFocus);
}

bool HasFocus(const QWidget* box) {
  return box->hasFocus() || box->isAncestorOf(QApplication::focusWidget());
}

}  // namespace

QWidget* WheelBoxOf(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (IsWheelBox(w)) return w;
    if (w->isWindow()) break;
  }
  return nullptr;
}

TWheelFocusRule::TWheelFocusRule() {
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->installEventFilter(this);
  for (QWidget* widget : QApplication::allWidgets())
    if (IsWheelBox(widget)) TakeNoFocusFromTheWheel(widget);
}

TWheelFocusRule::~TWheelFocusRule() {
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TWheelFocusRule::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Polish) {
    // A control met for the first time.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (IsWheelBox(widget)) TakeNoFocusFromTheWheel(widget);
    return false;
  }
  if (event->type() != QEvent::Wheel) return false;
  const QWidget* box = WheelBoxOf(qobject_cast<QWidget*>(watched));
  if (box == nullptr || HasFocus(box)) return false;
  // Not the control's: the wheel goes on to the widgets the control lies in, up to the page
  // that scrolls.
  event->ignore();
  return true;
}

}  // namespace korvalinjari
