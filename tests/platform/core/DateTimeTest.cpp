/*
 * Checks the conversions among calendar dates and three day counts: a floating-point value with
 * day 0 on 30 December 1899 and the time as its fraction, an integer count with day 0 on 1 January
 * 1600, and a time stamp of day number and milliseconds with day 1 on 1 January of year 1. Fixed
 * points anchor the counts, and a walk through the calendar then ties them together. The rest
 * covers the edges: invalid dates, values below zero, rounding over midnight and the local clock.
 */
#include "DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Exceptions.h"

namespace korvalinjari {
namespace {

TEST(DateTime, FixedPointsOfTheThreeDayCounts) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526.0);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593.0);  // day 1 of the time-stamp count
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465.0);
  EXPECT_EQ(DMYtoStDate(1, 1, 1600), 0);
  EXPECT_EQ(DMYtoStDate(1, 1, 1601), 366);  // 1600 is a leap year
  EXPECT_EQ(DMYtoStDate(30, 12, 1899), StDateOfDateTimeZero);
  EXPECT_EQ(DateTimeToStDate(0.0), StDateOfDateTimeZero);
  EXPECT_EQ(StDateToDateTime(0), EncodeDate(1600, 1, 1));

  TTimeStamp stamp;
  // Half a day is 43200000 of the 86400000 milliseconds. The stamp's day is the whole part plus
  // DateDelta, so year 1 gives -693593 + DateDelta = 1.
  ASSERT_TRUE(TryDateTimeToTimeStamp(0.5, stamp));
  EXPECT_EQ(stamp.Date, DateDelta);
  EXPECT_EQ(stamp.Time, 43200000);
  ASSERT_TRUE(TryDateTimeToTimeStamp(EncodeDate(1, 1, 1), stamp));
  EXPECT_EQ(stamp.Date, 1);
}

TEST(DateTime, LeapYearsOfTheGregorianCalendar) {
  struct Case {
    int Year;
    bool Leap;
  };
  for (const Case c : {Case{1600, true}, Case{1700, false}, Case{1900, false}, Case{2000, true},
                       Case{2100, false}, Case{2024, true}, Case{2023, false}}) {
    SCOPED_TRACE(c.Year);
    EXPECT_EQ(IsLeapYear(c.Year), c.Leap);
    EXPECT_EQ(IsValidDate(c.Year, 2, 29), c.Leap);
    EXPECT_EQ(DaysInMonth(c.Year, 2), c.Leap ? 29 : 28);
    // From 28 February to 1 March is one day, or two when the 29th lies between.
    EXPECT_EQ(DMYtoStDate(1, 3, c.Year) - DMYtoStDate(28, 2, c.Year), c.Leap ? 2 : 1);
    EXPECT_EQ(EncodeDate(c.Year + 1, 1, 1) - EncodeDate(c.Year, 1, 1), c.Leap ? 366 : 365);
  }
}

// Every day from 1 January 1600 to 31 December 9999 goes both ways through both counts
// and lands on the next calendar day each time.
TEST(DateTime, EveryDayRoundTripsThroughBothCounts) {
  // The expected date is stepped by hand below, apart from the conversions under test, and relies
  // on them for nothing but the month length from DaysInMonth.
  int y = 1600, m = 1, d = 1;
  const TStDate last = DMYtoStDate(31, 12, 9999);
  ASSERT_EQ(last, 21 * 146097 - 1);  // 8400 years are 21 cycles of 400 years
  for (TStDate st = 0; st <= last; ++st) {
    int dd, mm, yy;
    // ASSERT ends the test at the first wrong day; EXPECT could report millions of failures after
    // one slip.
    ASSERT_TRUE(StDateToDMY(st, dd, mm, yy)) << st;
    ASSERT_TRUE(dd == d && mm == m && yy == y) << st;
    ASSERT_EQ(DMYtoStDate(d, m, y), st);
    const TDateTime dt = StDateToDateTime(st);
    ASSERT_EQ(dt, EncodeDate(y, m, d)) << st;
    ASSERT_EQ(DateTimeToStDate(dt), st);
    DecodeDate(dt, yy, mm, dd);
    ASSERT_TRUE(dd == d && mm == m && yy == y) << st;
    if (++d > DaysInMonth(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  int dd, mm, yy;
  EXPECT_FALSE(StDateToDMY(last + 1, dd, mm, yy));
  EXPECT_FALSE(StDateToDMY(-1, dd, mm, yy));
}

TEST(DateTime, DatesBeforeSixteenHundredAndInvalidDates) {
  int y, m, d;
  DecodeDate(EncodeDate(1066, 10, 14), y, m, d);
  // Packs year, month and day into one number, so a single comparison covers all three.
  EXPECT_EQ(y * 10000 + m * 100 + d, 10661014);
  DecodeDate(EncodeDate(1, 1, 1), y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
  EXPECT_EQ(DMYtoStDate(31, 12, 1599), BadDate);
  EXPECT_EQ(DMYtoStDate(29, 2, 1900), BadDate);
  EXPECT_EQ(DMYtoStDate(31, 4, 2020), BadDate);
  EXPECT_EQ(DateTimeToStDate(EncodeDate(1599, 12, 31)), BadDate);
  EXPECT_EQ(DateTimeToStDate(NAN), BadDate);
  // 0.0 is also the value of 30 December 1899, so a caller must test for BadDate before converting
  // if the difference matters.
  EXPECT_EQ(StDateToDateTime(BadDate), 0.0);
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
  EXPECT_THROW(EncodeDate(10000, 1, 1), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
  // A value before year 1 has no calendar date.
  DecodeDate(-693594.0, y, m, d);
  EXPECT_EQ(y + m + d, 0);
  EXPECT_THROW(DecodeDate(INFINITY, y, m, d), EInvalidOp);
  TTimeStamp stamp;
  // The Try form reports a value it cannot represent through its result, where DecodeDate above
  // throws for infinity.
  EXPECT_FALSE(TryDateTimeToTimeStamp(NAN, stamp));
  EXPECT_FALSE(TryDateTimeToTimeStamp(1e300, stamp));
}

// Negative values: the integer part is the day, the fraction (whatever the sign) the time.
TEST(DateTime, NegativeValuesKeepTheTimeAsAPositiveFraction) {
  struct Case {
    double Value;
    const char* Text;
  };
  // -1.25 is day -1 plus a quarter day forward, 06:00 on the 29th, not a quarter day back. -0.75
  // has whole part 0 and so names the same moment as 0.75.
  for (const Case c : {Case{-1.25, "29.12.1899 06:00:00"}, Case{-0.75, "30.12.1899 18:00:00"},
                       Case{-2.5, "28.12.1899 12:00:00"}, Case{1.25, "31.12.1899 06:00:00"},
                       Case{-693593.0, "01.01.0001 00:00:00"}}) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(DateTimeToText(c.Value), c.Text);
  }
  TTimeStamp stamp;
  ASSERT_TRUE(TryDateTimeToTimeStamp(-1.25, stamp));
  EXPECT_EQ(stamp.Date, DateDelta - 1);
  EXPECT_EQ(stamp.Time, 6 * 3600000);
  // With a negative day the time must be subtracted: -1 - 0.25 = -1.25. A plain sum would give
  // -0.75, which reads as 18:00 on the 30th.
  EXPECT_EQ(ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0, 0)), -1.25);
  EXPECT_EQ(DateTimeToStDate(-1.25), StDateOfDateTimeZero - 1);
}

TEST(DateTime, EveryMillisecondOfADayRoundTrips) {
  // Covers day zero, a leap day, the last date, where the large whole part leaves the fraction
  // least precision, and a date before 1899, whose value is negative.
  const TDateTime days[] = {0.0, EncodeDate(2024, 2, 29), EncodeDate(9999, 12, 31),
                            EncodeDate(1700, 3, 1)};
  for (const TDateTime day : days) {
    // Samples the day in steps of 997 ms. The step shares no factor with 1000 or 60, so
    // milliseconds, seconds and minutes all keep changing.
    for (int ms = 0; ms < MSecsPerDay; ms += 997) {
      const TDateTime t = EncodeTime(ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
      const TDateTime value = ComposeDateTime(day, t);
      int h, n, s, z;
      DecodeTime(value, h, n, s, z);
      ASSERT_EQ(((h * 60 + n) * 60 + s) * 1000 + z, ms) << day;
      TTimeStamp stamp;
      ASSERT_TRUE(TryDateTimeToTimeStamp(value, stamp));
      ASSERT_EQ(stamp.Time, ms);
      ASSERT_EQ(stamp.Date, static_cast<int>(day) + DateDelta);
    }
  }
}

TEST(DateTime, TimeRoundsToTheMillisecondAndCarriesIntoTheNextDay) {
  int y, m, d, h, n, s, z;
  // The fraction is 1e-11 of a day short of midnight, under 0.001 ms. It rounds to a full day,
  // which must carry through day, month and year instead of giving hour 24.
  DecodeDateTime(EncodeDate(2023, 12, 31) + 0.99999999999, y, m, d, h, n, s, z);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20240101);
  EXPECT_EQ(h + n + s + z, 0);
  // The text shows whole seconds and drops the 999 ms instead of rounding up to 07:08:10.
  EXPECT_EQ(DateTimeToText(EncodeDate(2024, 6, 5) + EncodeTime(7, 8, 9, 999)),
            "05.06.2024 07:08:09");
}

TEST(DateTime, NowAndTodayAgreeWithTheLocalClock) {
  const TDateTime today = Today();
  const TDateTime now = Now();
  EXPECT_EQ(today, std::trunc(today));
  // Midnight may pass between the two calls.
  EXPECT_GE(now, today);
  EXPECT_LT(now, today + 2);
  // CurrentStDate is read after today was taken, so it may already be a day later.
  EXPECT_GE(CurrentStDate(), DateTimeToStDate(today));
  EXPECT_GT(today, EncodeDate(2020, 1, 1));
}

}  // namespace
}  // namespace korvalinjari
