// A date field with a calendar that drops down. The calendar's weeks start on the first day of
// the week of the user's locale.
#pragma once

#include <QDateEdit>

#include "DateTime.h"

namespace korvalinjari {

class TDatePicker : public QDateEdit {
  Q_OBJECT

 public:
  explicit TDatePicker(QWidget* parent = nullptr);

  // The date as the program stores it (whole days; a time of day is dropped). Setting a value
  // outside the calendar's years leaves the field as it is.
  TDateTime Date() const;
  void SetDate(TDateTime value);
};

}  // namespace korvalinjari
