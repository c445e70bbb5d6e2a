// A turn of the mouse wheel as the window system delivers it: to the widget under the pointer,
// as an event of the user (spontaneous), so that it goes on to the widgets below that widget
// when the one under the pointer leaves it, and may give a widget the focus on its way.
#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace korvalinjari::test {

// One notch (120) down for a negative delta, up for a positive one, with the pointer at the
// centre of `over`; false when no widget of the window lies there.
inline bool TurnWheelOver(QWidget* over, int delta) {
  QWidget* window = over->window();
  const QPoint at = over->mapTo(window, over->rect().center());
  QWidget* target = window->childAt(at);
  if (target == nullptr) return false;
  const QPointF local = target->mapFrom(window, at);
  QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::instance()->notify(target, &wheel);
  return true;
}

}  // namespace korvalinjari::test
