/*
 * Turns numbers, dates and times into text in the default locale, or for dates and times in a
 * given one, and sets rich text on labels. Numbers are first written with a point by the helpers
 * of NumberText.h, and WithLocaleSeparator exchanges the point as the last step, so the trimming
 * of zeros can rely on it.
 */
#include "KaytMuutUi.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QString>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "KaytMuut.h"
#include "NumberText.h"

namespace korvalinjari {

namespace {

// The text with its first point (the decimal point of a number text) as the locale's separator.
std::string WithLocaleSeparator(std::string text) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, LocaleDecimalSeparator());
  return text;
}

// The long time format of the locale without its time-zone part.
QString LongTimeFormat(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString kept;
  bool quoted = false;
  // Letters inside apostrophes are literal text, so a t there is kept; outside them it is the time
  // zone, and "H:mm:ss t" becomes "H:mm:ss".
  for (const QChar c : format) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (!quoted && c == QLatin1Char('t')) continue;
    kept += c;
  }
  return kept.trimmed();
}

}  // namespace

void SetHTMLLabelText(QLabel* label, const std::string& text) {
  if (label == nullptr) return;
  label->setTextFormat(Qt::RichText);
  label->setText(QString::fromStdString(text));
}

std::string LocaleDecimalSeparator() {
  return QLocale().decimalPoint().toStdString();
}

std::string FloatToStr(double x) {
  if (!std::isfinite(x)) return FloatToFixedText(0, x);
  if (x == 0.0) return "0";
  const double a = std::fabs(x);
  if (a < 1e-5 || a >= 1e15) {
    // Mantissa of up to 15 digits without trailing zeros, and the exponent as written.
    std::string text = FloatToExpText(14, false, x);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    const std::size_t e = text.find('E');
    std::string mantissa = text.substr(0, e);
    // 1.5E20 arrives with 14 decimals; its mantissa is cut to 1.5 and the exponent is joined on
    // again.
    while (!mantissa.empty() && mantissa.back() == '0')
      mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    return WithLocaleSeparator(mantissa + text.substr(e));
  }
  // Fixed form to 15 significant digits, trailing zeros cut.
  const int before = static_cast<int>(std::floor(std::log10(a))) + 1;
  // The decimals are what 15 digits leave after the integer part: 12.5 has 2 digits before the
  // point and gets 13 decimals, later cut to "12.5".
  std::string text = FloatToFixedText(std::clamp(15 - before, 0, 18), x);
  // From 1E14 on there are no decimals and no point, and the zeros at the end belong to the
  // number.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0')
      text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return WithLocaleSeparator(text);
}

std::string FloatToStrF(double x, int precision, int digits) {
  return WithLocaleSeparator(FloatToStrFixed(x, precision, digits));
}

std::string DateToStr(TDateTime value) {
  return DateToStr(value, QLocale());
}

std::string DateToStr(TDateTime value, const QLocale& locale) {
  int year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  return locale.toString(QDate(year, month, day), QLocale::ShortFormat).toStdString();
}

std::string TimeToStr(TDateTime value) {
  return TimeToStr(value, QLocale());
}

std::string TimeToStr(TDateTime value, const QLocale& locale) {
  // The milliseconds are decoded but not shown.
  int hour = 0, minute = 0, second = 0, msec = 0;
  DecodeTime(value, hour, minute, second, msec);
  return locale.toString(QTime(hour, minute, second), LongTimeFormat(locale)).toStdString();
}


}  // namespace korvalinjari
