// Date-time numbers: a double counting days from 30 December 1899 (day 40909 is 1 January 2012),
// with the time of day as the fraction. Everything the game knows about its calendar is here.
//
// A serial is split by rounding it to the nearest second first, so floating-point noise never
// shows: 0.5 is 12:00:00 exactly, and 40909.99999999 is the start of 2 January 2012. The whole
// day is the floor of that rounded value (serials before day 0 count backwards as plain numbers).
#pragma once

#include <string>

namespace krvg {

// The date built from year, month and day. A month outside 1..12 carries into the neighbouring
// years (month 0 is December of the year before, month 13 January of the year after) and a day
// outside the month into the neighbouring months (day 0 is the last day of the month before).
// The year is taken as given (no two-digit century guessing).
double DateSerial(int year, int month, int day);

// The fraction of a day for a time of day: hours / 24 + minutes / 1440 + seconds / 86400.
// Seconds carry into minutes and minutes into hours simply by that sum.
double TimeSerial(int hours, int minutes, int seconds);

// Parts of a date-time number.
int Year(double serial);
int Month(double serial);    // 1..12
int Day(double serial);      // 1..31
int Weekday(double serial);  // 1 = Sunday .. 7 = Saturday
int Hour(double serial);     // 0..23
int Minute(double serial);   // 0..59
int Second(double serial);   // 0..59

// The whole day of a serial, after rounding to the nearest second (so the day of 0.9999999 is 1).
double DayOf(double serial);

// English names, independent of the machine's language. month 1..12, weekday 1 (Sunday)..7;
// anything outside gives the empty text.
std::string MonthName(int month, bool abbreviate = false);
std::string WeekdayName(int weekday, bool abbreviate = false);

}  // namespace krvg
