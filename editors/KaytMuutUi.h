// The conversion helpers that need the platform: the text of a label of the user interface,
// and numbers, dates and times in the user's locale as the printed report and a few labels
// write them (the locale's decimal separator, no thousands separators; the design file, the
// section table and the result labels write numbers with a point whatever the locale). The
// locale is the application's default locale (the environment's unless set otherwise).
#pragma once

#include <string>

#include "DateTime.h"

class QLabel;
class QLocale;

namespace korvalinjari {

// The HTML label (a rich-text label) shows exactly one line of HTML: the text, replacing
// whatever it showed. A null label is left alone.
void SetHTMLLabelText(QLabel* label, const std::string& text);

// The locale's decimal separator.
std::string LocaleDecimalSeparator();
// The value to 15 significant digits in its shortest form ("12,5", "500", "1,5E+20"): the
// exponent form for values below 1E-5 or from 1E15 on.
std::string FloatToStr(double x);
// The value in the fixed format with `digits` decimals after rounding it to `precision`
// significant digits, in the exponent form when it needs more digits before the separator
// (FloatToStrFixed with the locale's separator).
std::string FloatToStrF(double x, int precision, int digits);
// The date of the value in the locale's short format (the user's locale, or the one given).
std::string DateToStr(TDateTime value);
std::string DateToStr(TDateTime value, const QLocale& locale);
// The time of day of the value in the locale's long format, without a time zone.
std::string TimeToStr(TDateTime value);
std::string TimeToStr(TDateTime value, const QLocale& locale);

}  // namespace korvalinjari
