// The mouse wheel over a drop-down box or a spin box: the box takes it only while it has the
// focus, as a choice the user is making there. Otherwise the wheel passes the box by and
// scrolls the page the box lies on, and the box keeps its choice; the wheel never gives such a
// box the focus either. One rule for every window of the application: while a TWheelFocusRule
// lives, it watches the events of the whole application.
#pragma once

#include <QObject>

class QWidget;

namespace korvalinjari {

class TWheelFocusRule : public QObject {
 public:
  // Puts the rule into force for the running application and for the boxes it already has.
  TWheelFocusRule();
  ~TWheelFocusRule() override;
  TWheelFocusRule(const TWheelFocusRule&) = delete;
  TWheelFocusRule& operator=(const TWheelFocusRule&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The drop-down box or spin box that the widget is or lies in (its text field, its arrows);
// null when none. A box's open list is a window of its own and lies in none.
QWidget* WheelBoxOf(QWidget* widget);

}  // namespace korvalinjari
