// Dates and times as the program stores them.
//
// TDateTime: days since 30 December 1899 (day 0) with the time of day as the fraction, as a
// double; dates before day 0 are negative with a positive fraction for the time.
// TStDate: a whole day number of the Gregorian calendar with 1 January 1600 as day 0
// (1 January 1601 is day 366), as the database files keep their revision dates.
// Conversions in both directions are exact for every valid date.
#pragma once

#include <cstdint>
#include <string>

namespace korvalinjari {

using TDateTime = double;
using TStDate = int32_t;

// Days between 1 January of year 1 (day 1) and 30 December 1899.
inline constexpr int32_t DateDelta = 693594;
// Day number of 30 December 1899 counted from 1 January 1600.
inline constexpr int32_t StDateOfDateTimeZero = 109571;
inline constexpr TStDate BadDate = -1;
inline constexpr int64_t MSecsPerDay = 86400000;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);  // years 1 to 9999

// Raise EConvertError for an invalid date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result);
// A date (whole days) and a time of day as one value: the time is subtracted from a date
// before day 0, so that the fraction stays the time of day.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);
// Decoding rounds the time to the nearest millisecond first.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& msec);

TDateTime Now();    // local time
TDateTime Today();  // local date, no time

// Day numbers from 1 January 1600; BadDate for a date that is not valid or before 1600.
TStDate DMYtoStDate(int day, int month, int year);
// False for a day number below 0.
bool StDateToDMY(TStDate date, int& day, int& month, int& year);
TStDate CurrentStDate();
TStDate DateTimeToStDate(TDateTime value);  // the day of the value
TDateTime StDateToDateTime(TStDate date);

// Milliseconds of the day and day number counted from 1 January of year 1 (day 1).
struct TTimeStamp {
  int32_t Time = 0;
  int32_t Date = 0;
};
// False when the value is no number or too large to count in milliseconds.
bool TryDateTimeToTimeStamp(TDateTime value, TTimeStamp& stamp);

// "dd.mm.yyyy hh:nn:ss", the program's fixed date-and-time text (log lines and the like).
std::string DateTimeToText(TDateTime value);

}  // namespace korvalinjari
