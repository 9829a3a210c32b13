/*
 * Checks the day-count date helpers: DateSerial turns a year, month and day into whole days with
 * 30 December 1899 as 0, carrying parts that are out of range, while Year, Month, Day, Weekday and
 * the clock readers take a serial apart, rounding to the nearest second. TimeSerial gives a
 * fraction of a day, and the name helpers return English names.
 */
#include "data/dates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace krvg {
namespace {

struct DateCase {
  int y, m, d;
  double serial;
};

TEST(DateSerial, KnownDaysAndCarries) {
  // 1900 gets no 29 February, so 1 March 1900 is 2 + 31 + 28 = 61. Month 0 of 2013 is December
  // 2012, 41275 - 31 = 41244; day 0 of month 14 of 2012 is 31 January 2013, 41275 + 30 = 41305.
  const DateCase cases[] = {
      {1899, 12, 30, 0},      {1899, 12, 31, 1},     {1900, 1, 1, 2},       {1900, 3, 1, 61},
      {2012, 1, 1, 40909},    {2013, 1, 1, 41275},   {2012, 2, 29, 40968},  {2000, 2, 29, 36585},
      // month out of range carries into the years
      {2013, 0, 1, 41244},    {2013, -2, 1, 41183},  {2012, 13, 1, 41275},  {2012, 25, 1, 41640},
      // day out of range carries into the months
      {2012, 3, 0, 40968},    {2013, 1, 0, 41274},   {2012, 1, 32, 40940},  {2012, 1, -30, 40878},
      {2012, 14, 0, 41305},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateSerial(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(DateSerial, PartsRoundTripOverManyYears) {
  // Steps of 7 years cross 1900 and 2000 and land on both leap and common years; day 28 exists in
  // every month, so no case carries.
  for (int y = 1890; y <= 2110; y += 7) {
    for (int m = 1; m <= 12; ++m) {
      for (int d : {1, 15, 28}) {
        const double s = DateSerial(y, m, d);
        ASSERT_EQ(Year(s), y);
        ASSERT_EQ(Month(s), m);
        ASSERT_EQ(Day(s), d);
      }
    }
  }
}

TEST(DateParts, WeekdayIsSundayOne) {
  EXPECT_EQ(Weekday(0), 7);                            // 30 December 1899, a Saturday
  EXPECT_EQ(Weekday(DateSerial(2012, 1, 1)), 1);       // a Sunday
  EXPECT_EQ(Weekday(DateSerial(2013, 1, 1)), 3);       // a Tuesday
  EXPECT_EQ(Weekday(DateSerial(2012, 1, 7) + 0.99), 7);
  // -1 is the Friday before serial 0, so the Sunday-one cycle holds below zero.
  EXPECT_EQ(Weekday(-1), 6);
}

struct TimeCase {
  double serial;
  int h, n, s;
};

TEST(DateParts, TimeOfDayRoundsToTheSecond) {
  // 0.1 + 0.2 is a hair over 0.3 days, which is 7.2 hours, and still reads 7:12:00. 40909.99999999
  // lies under a millisecond before midnight and reads 0:00:00.
  const TimeCase cases[] = {
      {0.5, 12, 0, 0},
      {40909.75, 18, 0, 0},
      {1.0 / 3.0, 8, 0, 0},
      {TimeSerial(23, 59, 59), 23, 59, 59},
      {TimeSerial(13, 14, 15) + 41000, 13, 14, 15},
      {0.1 + 0.2, 7, 12, 0},
      {40909 + 0.49999999, 12, 0, 0},
      {40909.99999999, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hour(c.serial), c.h) << c.serial;
    EXPECT_EQ(Minute(c.serial), c.n) << c.serial;
    EXPECT_EQ(Second(c.serial), c.s) << c.serial;
  }
  // Just below midnight rounds into the next day, for the date parts as well.
  EXPECT_EQ(Day(DateSerial(2012, 1, 31) + 0.999999999), 1);
  EXPECT_EQ(Month(DateSerial(2012, 1, 31) + 0.999999999), 2);
  EXPECT_EQ(DayOf(40909.99999999), 40910);
  EXPECT_EQ(DayOf(40909.7), 40909);
}

TEST(DateParts, AbsurdSerialsStayNumbers) {
  EXPECT_EQ(Year(std::nan("")), 1899);
  EXPECT_GT(Year(1e300), 2000000);
  EXPECT_LT(Year(-1e300), -2000000);
  EXPECT_EQ(Hour(HUGE_VAL), 0);
}

TEST(TimeSerial, CarriesAndYieldsFractionOfADay) {
  EXPECT_DOUBLE_EQ(TimeSerial(12, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(TimeSerial(0, 90, 0), TimeSerial(1, 30, 0));
  EXPECT_DOUBLE_EQ(TimeSerial(0, 0, 3661), TimeSerial(1, 1, 1));
  EXPECT_DOUBLE_EQ(TimeSerial(24, 0, 0), 1.0);
}

TEST(DateNames, EnglishWhateverTheLocale) {
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(9), "September");
  EXPECT_EQ(MonthName(12, true), "Dec");
  EXPECT_EQ(MonthName(0), "");
  EXPECT_EQ(MonthName(13), "");
  EXPECT_EQ(WeekdayName(1), "Sunday");
  EXPECT_EQ(WeekdayName(4), "Wednesday");
  EXPECT_EQ(WeekdayName(7, true), "Sat");
  EXPECT_EQ(WeekdayName(8), "");
}

}  // namespace
}  // namespace krvg
