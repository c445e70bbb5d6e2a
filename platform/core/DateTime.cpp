#include "DateTime.h"

#include <time.h>

#include <cmath>
#include <cstdio>

#include "Checked.h"
#include "Exceptions.h"

namespace korvalinjari {

namespace {

// Day numbers with 1 January of year 1 as day 1 (the time-stamp count), proleptic Gregorian.
// The conversion counts 400-year eras from 1 March of year 0, so that the leap day is the last
// day of the counting year.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;                                    // [0, 399]
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  // era * 146097 + doe counts from 1 March of year 0; 1 January of year 1 is 306 days later.
  return era * 146097 + doe - 305;
}

void CivilFromDays(int64_t dayNumber, int& year, int& month, int& day) {
  const int64_t z = dayNumber + 305;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

// Day numbers (1 January of year 1 = day 1) of 1 January of year 1 and 31 December 9999.
constexpr int64_t kFirstDay = 1;
constexpr int64_t kLastDay = 3652059;
// 1 January 1600 in the same count.
constexpr int64_t kStDateBase = DateDelta - StDateOfDateTimeZero;

// A date-time value split into day and time: the integer part (towards zero) is the day and
// the fraction, whatever the sign, is the time of day, rounded to the millisecond. A time that
// rounds up to 24:00 becomes midnight of the next calendar day.
bool Split(TDateTime value, int64_t& dayFromZero, int64_t& msOfDay) {
  // Beyond 2^40 days milliseconds no longer resolve; such a value is no date anyway.
  if (!std::isfinite(value) || std::fabs(value) > 1099511627776.0) return false;
  const double whole = std::trunc(value);
  dayFromZero = static_cast<int64_t>(whole);
  msOfDay = static_cast<int64_t>(std::nearbyint(std::fabs(value - whole) * MSecsPerDay));
  if (msOfDay >= MSecsPerDay) {
    msOfDay -= MSecsPerDay;
    dayFromZero += 1;
  }
  return true;
}

}  // namespace

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  if (!IsValidDate(year, month, day)) return false;
  result = static_cast<double>(DaysFromCivil(year, month, day) - DateDelta);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime result = 0;
  if (!TryEncodeDate(year, month, day, result))
    throw EConvertError("Invalid argument to date encode");
  return result;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
      msec > 999)
    return false;
  const int64_t ms = ((hour * 60 + minute) * 60 + second) * int64_t{1000} + msec;
  result = static_cast<double>(ms) / static_cast<double>(MSecsPerDay);
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
  TDateTime result = 0;
  if (!TryEncodeTime(hour, minute, second, msec, result))
    throw EConvertError("Invalid argument to time encode");
  return result;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  return date < 0 ? date - time : date + time;
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& msec) {
  int64_t dayFromZero = 0, ms = 0;
  if (!Split(value, dayFromZero, ms)) throw EInvalidOp("Invalid floating point operation");
  const int64_t dayNumber = dayFromZero + DateDelta;
  if (dayNumber < kFirstDay || dayNumber > kLastDay) {
    // No calendar date: the date parts are zero; the time of day is still decoded.
    year = month = day = 0;
  } else {
    CivilFromDays(dayNumber, year, month, day);
  }
  hour = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  msec = static_cast<int>(ms % 1000);
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  int h, n, s, z;
  DecodeDateTime(value, year, month, day, h, n, s, z);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
  int y, m, d;
  DecodeDateTime(value, y, m, d, hour, minute, second, msec);
}

namespace {

bool LocalNow(struct tm& local, long& msec) {
  timespec ts{};
  if (clock_gettime(CLOCK_REALTIME, &ts) != 0) return false;
  const time_t secs = ts.tv_sec;
  if (localtime_r(&secs, &local) == nullptr) return false;
  msec = ts.tv_nsec / 1000000;
  return true;
}

}  // namespace

TDateTime Now() {
  struct tm local {};
  long msec = 0;
  if (!LocalNow(local, msec)) return 0;
  TDateTime date = 0, time = 0;
  if (!TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date)) return 0;
  // A leap second (tm_sec 60) is shown as the last second of its minute.
  TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                static_cast<int>(msec), time);
  return date + time;
}

TDateTime Today() {
  struct tm local {};
  long msec = 0;
  if (!LocalNow(local, msec)) return 0;
  TDateTime date = 0;
  TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
  return date;
}

TStDate DMYtoStDate(int day, int month, int year) {
  if (year < 1600 || !IsValidDate(year, month, day)) return BadDate;
  return static_cast<TStDate>(DaysFromCivil(year, month, day) - kStDateBase);
}

bool StDateToDMY(TStDate date, int& day, int& month, int& year) {
  if (date < 0 || date > kLastDay - kStDateBase) return false;
  CivilFromDays(date + kStDateBase, year, month, day);
  return true;
}

TStDate CurrentStDate() {
  return DateTimeToStDate(Today());
}

TStDate DateTimeToStDate(TDateTime value) {
  int64_t dayFromZero = 0, ms = 0;
  if (!Split(value, dayFromZero, ms)) return BadDate;
  const int64_t date = dayFromZero + StDateOfDateTimeZero;
  if (date < 0 || date > kLastDay - kStDateBase) return BadDate;
  return static_cast<TStDate>(date);
}

TDateTime StDateToDateTime(TStDate date) {
  // A missing date (BadDate or any other negative number) gives 0, the zero date-time,
  // rather than an error.
  if (date < 0) return 0;
  return static_cast<double>(int64_t{date} - StDateOfDateTimeZero);
}

bool TryDateTimeToTimeStamp(TDateTime value, TTimeStamp& stamp) {
  int64_t dayFromZero = 0, ms = 0;
  if (!Split(value, dayFromZero, ms)) return false;
  const int64_t date = dayFromZero + DateDelta;
  if (!std::in_range<int32_t>(date)) return false;
  stamp.Date = static_cast<int32_t>(date);
  stamp.Time = static_cast<int32_t>(ms);
  return true;
}

std::string DateTimeToText(TDateTime value) {
  int y, m, d, h, n, s, z;
  DecodeDateTime(value, y, m, d, h, n, s, z);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", d, m, y, h, n, s);
  return buf;
}

}  // namespace korvalinjari
