/*
 * A date edit in the user's locale that exchanges its date with the program as a TDateTime.
 */
#include "DatePicker.h"

#include <QCalendarWidget>
#include <QLocale>
#include <cmath>

namespace korvalinjari {

TDatePicker::TDatePicker(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
  // The calendar exists only with the popup switched on, so setCalendarPopup comes first.
  calendarWidget()->setFirstDayOfWeek(QLocale().firstDayOfWeek());
}

TDateTime TDatePicker::Date() const {
  const QDate d = date();
  return EncodeDate(d.year(), d.month(), d.day());
}

void TDatePicker::SetDate(TDateTime value) {
  if (!std::isfinite(value)) return;
  int year = 0, month = 0, day = 0;
  try {
    DecodeDate(value, year, month, day);
  } catch (...) {
    return;
  }
  setDate(QDate(year, month, day));
}

}  // namespace korvalinjari
