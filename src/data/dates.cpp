/*
 * Converts between date serials (days from day 0, with the time of day as the fraction) and
 * calendar parts, on the proleptic Gregorian calendar. Each reader goes through TotalSeconds,
 * which rounds to the nearest second, then splits the result into a whole day and a second of the
 * day with floor division, so negative serials still give a day and a time within 0..86399
 * seconds. DateSerial and TimeSerial build serials, and the name functions turn numbers into
 * English names.
 */
#include "data/dates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace krvg {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Day 0 of the game's calendar (30 December 1899) counted from 1 January 1970.
constexpr int64_t kSerialEpochFrom1970 = -25569;

// Rounds toward negative infinity, e.g. FloorDiv(-7, 2) is -4 where plain division gives -3.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days since 1 January 1970 of a proleptic Gregorian date (month 1..12, day 1..31).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Counting the year from March puts the leap day at the end of the year.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t y;
  int m;
  int d;
};

// Inverse of DaysFromCivil: day 0 gives 1970-01-01.
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// The serial rounded to the nearest whole second, as a count of seconds from day 0.
// Serials beyond a billion days either way (no game date comes near) are held at that bound so
// that every part stays a plain number.
int64_t TotalSeconds(double serial) {
  // A NaN or infinite serial reads as day 0 at midnight.
  if (!std::isfinite(serial)) return 0;
  serial = std::clamp(serial, -1e9, 1e9);
  return static_cast<int64_t>(std::llround(serial * static_cast<double>(kSecondsPerDay)));
}

int64_t WholeDay(double serial) { return FloorDiv(TotalSeconds(serial), kSecondsPerDay); }

int64_t SecondOfDay(double serial) {
  const int64_t s = TotalSeconds(serial);
  // For serial -0.25 this gives day -1 and second 64800, i.e. 18:00 on the previous day.
  return s - FloorDiv(s, kSecondsPerDay) * kSecondsPerDay;
}

Civil CivilOf(double serial) { return CivilFromDays(WholeDay(serial) + kSerialEpochFrom1970); }

}  // namespace

double DateSerial(int year, int month, int day) {
  const int64_t m0 = static_cast<int64_t>(month) - 1;
  // Months outside 1..12 roll into other years: month 13 is January of the next year and month 0
  // is December of the previous one.
  const int64_t y = static_cast<int64_t>(year) + FloorDiv(m0, 12);
  const int64_t m = m0 - FloorDiv(m0, 12) * 12 + 1;
  // The day is added as an offset, so day 0 is the last day of the previous month.
  const int64_t days = DaysFromCivil(y, m, 1) - kSerialEpochFrom1970 + (static_cast<int64_t>(day) - 1);
  return static_cast<double>(days);
}

double TimeSerial(int hours, int minutes, int seconds) {
  const int64_t total = static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds;
  return static_cast<double>(total) / static_cast<double>(kSecondsPerDay);
}

int Year(double serial) { return static_cast<int>(CivilOf(serial).y); }
int Month(double serial) { return CivilOf(serial).m; }
int Day(double serial) { return CivilOf(serial).d; }

int Weekday(double serial) {
  // Day 0 was a Saturday (7).
  const int64_t d = WholeDay(serial) + 6;
  // Serial 0 gives (6 mod 7) + 1 = 7, and serial 1 gives 1 (Sunday).
  return static_cast<int>(d - FloorDiv(d, 7) * 7) + 1;
}

int Hour(double serial) { return static_cast<int>(SecondOfDay(serial) / 3600); }
int Minute(double serial) { return static_cast<int>(SecondOfDay(serial) / 60 % 60); }
int Second(double serial) { return static_cast<int>(SecondOfDay(serial) % 60); }

double DayOf(double serial) { return static_cast<double>(WholeDay(serial)); }

std::string MonthName(int month, bool abbreviate) {
  static const std::array<const char*, 12> kNames = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};
  // Out-of-range numbers give an empty name; the short form is the first three letters.
  if (month < 1 || month > 12) return {};
  std::string name = kNames[static_cast<size_t>(month - 1)];
  return abbreviate ? name.substr(0, 3) : name;
}

std::string WeekdayName(int weekday, bool abbreviate) {
  static const std::array<const char*, 7> kNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  if (weekday < 1 || weekday > 7) return {};
  std::string name = kNames[static_cast<size_t>(weekday - 1)];
  return abbreviate ? name.substr(0, 3) : name;
}

}  // namespace krvg
