/*
 * Checks the text made by Format, FormatDate, IsDatePattern and Str against tables of value,
 * pattern and expected text, with each row run through EXPECT_EQ. Number patterns cover digit
 * placeholders, grouping, scaling by commas, rounding, quoted and escaped literals, and up to
 * three sections. Date patterns read a double as a day serial whose fraction is the time of day.
 * Float, integer and double overloads are tested apart because each prints a different number of
 * digits.
 */
#include "data/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/dates.h"

namespace krvg {
namespace {

// One row of the number table: the double, the pattern, and the exact text Format must return for
// them.
struct NumberCase {
  double value;
  const char* pattern;
  const char* expected;
};

TEST(Format, NumberPatternsOfTheWindows) {
  // A '#' prints nothing for a zero result, so 0.4 with "#" is empty, while -0.4 with "0" is "0"
  // with no sign. A comma before the point scales: 1234567 with "#,##0," is 1234.567 rounded to
  // 1,235, and "0,,.0" divides twice to give 1.2. The value 2.675 rounds to 2.68 and 1.005 to
  // 1.01, even though the doubles lie just below those halves.
  const NumberCase cases[] = {
      // whole numbers, halves away from zero
      {2.5, "0", "3"},           {-2.5, "0", "-3"},           {0.5, "0", "1"},          {1.5, "#", "2"},
      {3.49, "0", "3"},          {0, "0", "0"},               {0, "#", ""},             {0.4, "#", ""},
      {-0.4, "#", ""},           {-0.4, "0", "0"},            {12, "#0", "12"},         {7, "##0", "7"},
      {123456, "####0", "123456"}, {5, "0#", "05"},           {42, "####", "42"},       {1234567, "#######", "1234567"},
      {98765432101.0, "###########", "98765432101"},
      // digit grouping
      {-450000, "0,0", "-450,000"}, {0, "#,#", ""},           {0, "#,0", "0"},          {0, "####,0", "0"},
      {1250, "####,0", "1,250"},    {1250, "####,#", "1,250"}, {999, "#,#", "999"},     {1000, "#,#", "1,000"},
      {1234567.5, "#,#", "1,234,568"}, {-1234567, "#,0", "-1,234,567"}, {5, "0,000", "0,005"},
      {12345.25, "#,0.00", "12,345.25"}, {1234.56, "0,0.0", "1,234.6"},
      // a comma before the point divides by 1000
      {1234567, "#,##0,", "1,235"}, {2500, "0,", "3"},       {1234567, "0,,.0", "1.2"},
      // decimals
      {0.25, "0.0", "0.3"},      {-0.25, "0.0", "-0.3"},      {0.04, "0.0", "0.0"},     {-0.04, "0.0", "0.0"},
      {0.5, "#.0", ".5"},        {5, "#.0", "5.0"},           {5, "#.#", "5."},         {0, "#.#", "."},
      {5.25, "#.#", "5.3"},      {5.25, "0.00", "5.25"},      {2.675, "0.00", "2.68"},  {1.005, "#0.00", "1.01"},
      {12.5, "##0.00", "12.50"}, {0.5, "#.00", ".50"},        {0.5, "#####.00", ".50"}, {123.456, "#####.00", "123.46"},
      {9.96, "###0.0", "10.0"},  {99.995, "0.00", "100.00"},  {5, "###.#0", "5.00"},    {5.1, "##0.#0", "5.10"},
      {5.25, ".00", "5.25"},     {0.999, "0.0", "1.0"},
      // literals and sections
      {25, "+#.0", "+25.0"},     {-5, "+0", "-+5"},           {5, "0 \"days\"", "5 days"}, {5, "\\#0", "#5"},
      {-5, "0;(0)", "(5)"},      {5, "0;(0)", "5"},           {0, "0;(0);\"nil\"", "nil"}, {-5, "0;;\"nil\"", "-5"},
      {5, "abc", "abc"},
      // the general form
      {1.5, "", "1.5"},          {-0.5, "", "-.5"},
      // beyond the digits a double holds
      {1e20, "#", "100000000000000000000"},
  };
  // The streamed value and pattern identify the failing row, since the rows carry no labels.
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
  }
}

TEST(Format, FloatsRoundOnTheirSevenDigits) {
  // 2.675f is stored a little below 2.675; the game shows it as the single it means.
  EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
  // Seven significant digits decide the digits of a single, so 0.1f pads with zeros instead of
  // showing its binary tail.
  EXPECT_EQ(Format(0.1f, "0.000000000"), "0.100000000");
  EXPECT_EQ(Format(1250.0f, "####,0"), "1,250");
}

TEST(Format, IntegersAreExact) {
  EXPECT_EQ(Format(0, "#,#"), "");
  EXPECT_EQ(Format(1250, "####,0"), "1,250");
  EXPECT_EQ(Format(-450000, "0,0"), "-450,000");
  // 9007199254740993 is 2^53 + 1, which no double can hold, so the 64-bit overload must not pass
  // through a double.
  EXPECT_EQ(Format(int64_t{9007199254740993}, "#"), "9007199254740993");
  EXPECT_EQ(Format(static_cast<int16_t>(-7), "00"), "-07");
}

TEST(Format, NotANumberGivesEmptyText) {
  // NaN and infinite values give empty text under both number and date patterns.
  EXPECT_EQ(Format(std::nan(""), "0"), "");
  EXPECT_EQ(Format(HUGE_VAL, "dd.mm.yyyy"), "");
  EXPECT_EQ(Str(std::nan("")), "");
}

struct DateCase {
  double serial;
  const char* pattern;
  const char* expected;
};

TEST(Format, DatePatterns) {
  const double newYear2013 = 41275;
  // The whole part of the sum is the day and its fraction is the time of day, here 7:08:09.
  const double aDay = DateSerial(2012, 9, 5) + TimeSerial(7, 8, 9);  // a Wednesday
  // "mm" means minutes next to "hh" or "ss" and months otherwise. "y" is the day of the year: 244
  // days through August of leap-year 2012, plus 5, gives 249. 0.9999999 of a day is 86399.99
  // seconds, which rounds to the next midnight.
  const DateCase cases[] = {
      {newYear2013, "dd.mm.yyyy", "01.01.2013"},
      {newYear2013, "mmmm d, yyyy", "January 1, 2013"},
      {aDay, "dd.mm.yyyy", "05.09.2012"},
      {aDay, "d.m.yy", "5.9.12"},
      {aDay, "mmmm d, yyyy", "September 5, 2012"},
      {aDay, "mmmm dd, yyyy", "September 05, 2012"},
      {aDay, "mmmm d, yyyy,", "September 5, 2012,"},
      {aDay, "mmmm d", "September 5"},
      {aDay, "mmmm", "September"},
      {aDay, "dddd, mmmm d, yyyy", "Wednesday, September 5, 2012"},
      {aDay, "ddd mmm d", "Wed Sep 5"},
      {aDay, "hh:mm:ss", "07:08:09"},
      {aDay, "h:m:s", "7:8:9"},
      {aDay, "hh:nn", "07:08"},
      {aDay, "mm:ss", "08:09"},
      {aDay, "yyyy/mm/dd hh:mm", "2012/09/05 07:08"},
      {aDay, "\"day\" d", "day 5"},
      {aDay, "y", "249"},
      {0.5, "hh:mm:ss", "12:00:00"},
      {0, "dd.mm.yyyy", "30.12.1899"},
      {DateSerial(2012, 12, 31) + 0.9999999, "dd.mm.yyyy hh:mm:ss", "01.01.2013 00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.serial, c.pattern), c.expected) << c.serial << " with \"" << c.pattern << "\"";
  }
  EXPECT_EQ(Format(41275, "dd.mm.yyyy"), "01.01.2013");  // a whole number with a date pattern
  EXPECT_EQ(FormatDate(41275, "0"), "0");                  // the explicit form never reads digits
}

TEST(Format, PatternKind) {
  EXPECT_TRUE(IsDatePattern("dd.mm.yyyy"));
  EXPECT_TRUE(IsDatePattern("hh:mm:ss"));
  EXPECT_FALSE(IsDatePattern("#,0"));
  // The d inside the quotes does not make this a date pattern.
  EXPECT_FALSE(IsDatePattern("0 \"days\""));
  EXPECT_FALSE(IsDatePattern("+#.0"));
  EXPECT_FALSE(IsDatePattern(""));
}

struct StrCase {
  double value;
  const char* expected;
};

TEST(Str, StandardNumberText) {
  // Non-negative values get a leading space, -0.0 included. Doubles show at most 15 significant
  // digits, so 0.1 + 0.2 reads .3. Values from 1e15 upward or below 0.0001 switch to E form with a
  // signed two-digit exponent.
  const StrCase cases[] = {
      {3, " 3"},           {-3, "-3"},          {0, " 0"},         {-0.0, " 0"},
      {0.5, " .5"},        {-0.5, "-.5"},       {12.25, " 12.25"}, {0.1 + 0.2, " .3"},
      {1.0 / 3, " .333333333333333"},           {2.0 / 3, " .666666666666667"},
      {123456789012345.0, " 123456789012345"},  {1e15, " 1E+15"},  {1e16, " 1E+16"},
      {-1.5e20, "-1.5E+20"}, {0.0001, " .0001"}, {0.00001, " 1E-05"}, {1.5e-7, " 1.5E-07"},
      {40909.5, " 40909.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.expected) << c.value;
}

TEST(Str, SinglesShowSevenDigitsAndIntegersAllOfThem) {
  EXPECT_EQ(Str(0.1f), " .1");
  EXPECT_EQ(Str(1.1f), " 1.1");
  EXPECT_EQ(Str(1234567.0f), " 1234567");
  // 12345678 needs eight digits, one more than a single shows, so it turns to E form.
  EXPECT_EQ(Str(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(Str(3), " 3");
  EXPECT_EQ(Str(-3), "-3");
  EXPECT_EQ(Str(static_cast<uint8_t>(200)), " 200");
  EXPECT_EQ(Str(int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
}

}  // namespace
}  // namespace krvg
