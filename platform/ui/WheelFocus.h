// The mouse wheel over a control that sets a value (a drop-down box, a spin box or date field, a
// slider, a scroll bar that stands for a number of its own): the control takes it only while it
// has the focus, as a choice the user is making there. Otherwise the wheel passes the control
// by and scrolls the page the control lies on, and the control keeps its value; the wheel never
// gives such a control the focus either. The scroll bars of a scrolled view are no such control:
// they scroll their view under the wheel as always. One rule for every window of the
// application: while a TWheelFocusRule lives, it watches the events of the whole application.
#pragma once

#include <QObject>

class QWidget;

namespace korvalinjari {

class TWheelFocusRule : public QObject {
 public:
  // Puts the rule into force for the running application and for the controls it already has.
  TWheelFocusRule();
  ~TWheelFocusRule() override;
  TWheelFocusRule(const TWheelFocusRule&) = delete;
  TWheelFocusRule& operator=(const TWheelFocusRule&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The control that sets a value which the widget is or lies in (its text field, its arrows);
// null when none. A box's open list is a window of its own and lies in none, and a view's
// scroll bar scrolls its view and sets no value.
QWidget* WheelBoxOf(QWidget* widget);

}  // namespace korvalinjari
