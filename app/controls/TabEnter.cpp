/*
 * Filters the key presses of the whole application and replaces Enter with a synthetic Tab sent to
 * the focused widget; returning true swallows the original key.
 */
#include "TabEnter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace korvalinjari {

TEnterAsTab::TEnterAsTab(QWidget* parent) : QToolButton(parent) {
  setText(QStringLiteral("E>T"));
  setEnabled(false);
  setVisible(false);
  qApp->installEventFilter(this);
}

bool TEnterAsTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !FEnterAsTab) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  // The filter sees events of other windows too, so only the focused widget of this control's own
  // window is handled.
  if (target == nullptr || target != QApplication::focusWidget() || target->window() != window())
    return false;
  if (qobject_cast<QPushButton*>(target) != nullptr) return false;
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // The Tab passes this filter again, but its key is not Enter, so it goes through without
  // recursion.
  QApplication::sendEvent(target, &tab);
  return true;
}

}  // namespace korvalinjari
