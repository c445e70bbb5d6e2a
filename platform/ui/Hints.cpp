/*
 * Splits one hint text at its first bar and hands the two parts to a widget or an action.
 */
#include "Hints.h"

#include <QAction>
#include <QWidget>

namespace korvalinjari {

std::string GetShortHint(const std::string& hint) {
  const auto bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(0, bar);
}

std::string GetLongHint(const std::string& hint) {
  const auto bar = hint.find('|');
  // Only the first bar divides: "a|b|c" gives "b|c" here and "a" as the short hint. A bar at the
  // end gives an empty text.
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

void SetControlHint(QWidget* control, const std::string& hint) {
  if (control == nullptr) return;
  control->setToolTip(QString::fromStdString(GetShortHint(hint)));
  control->setStatusTip(QString::fromStdString(GetLongHint(hint)));
}

void SetActionHint(QAction* action, const std::string& hint) {
  if (action == nullptr) return;
  action->setToolTip(QString::fromStdString(GetShortHint(hint)));
  action->setStatusTip(QString::fromStdString(GetLongHint(hint)));
}

}  // namespace korvalinjari
