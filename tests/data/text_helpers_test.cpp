/*
 * Checks the text and number helpers against case tables: letter codes, leading-numeral parsing,
 * quarters counted from a DataContext's BaseYear, date and time texts, amount and decimal
 * formatting, comma-terminated lists, unit names and memo records. Each table row streams its
 * input into the failure message. The helpers that take a context get the fields they read set
 * before each call.
 */
#include "data/text_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/data_context.h"
#include "data/dates.h"

namespace krvg {
namespace {

TEST(LetterCodes, EncodeAndDecode) {
  // Codes are base 26 with the least significant letter first: 10000 = 16 + 20·26 + 14·676, giving
  // the letters q, u, o. Three letters reach 17575, "zzz", and decoding ignores letter case.
  const std::pair<int, const char*> cases[] = {{0, "aaa"},   {1, "baa"},   {7, "haa"},     {25, "zaa"},
                                               {26, "aba"},  {676, "aab"}, {10000, "quo"}, {17575, "zzz"}};
  for (const auto& [n, code] : cases) {
    EXPECT_EQ(EncodeLetterCode(n), code) << n;
    EXPECT_EQ(DecodeLetterCode(code), n) << code;
  }
  EXPECT_EQ(DecodeLetterCode("QUO"), 10000);
}

TEST(Comparisons, EqualArgumentsGiveTheSecond) {
  struct Tagged {
    int v, tag;
    bool operator>(const Tagged& o) const { return v > o.v; }
    bool operator<(const Tagged& o) const { return v < o.v; }
  };
  // Both operators compare only v, so for equal values the helpers return the second argument,
  // which tag 2 shows.
  EXPECT_EQ(MaxOf(Tagged{3, 1}, Tagged{3, 2}).tag, 2);
  EXPECT_EQ(MinOf(Tagged{3, 1}, Tagged{3, 2}).tag, 2);
  EXPECT_EQ(MaxOf(2.5, -1.0), 2.5);
  EXPECT_EQ(MinOf(2.5, -1.0), -1.0);
}

TEST(Val, LeadingNumeral) {
  // Blanks and tabs are skipped inside the numeral ("- 7" is -7). A comma or a second point ends
  // it, and D is an exponent mark like e. A dangling exponent is ignored, and text with no digits
  // or an overflowing exponent gives 0.
  const std::pair<const char*, double> cases[] = {
      {"12", 12},      {"  -3.5kg", -3.5}, {"1 2 3", 123},     {".5", 0.5},     {"1,5", 1},
      {"+7", 7},       {"- 7", -7},        {"1.2.3", 1.2},     {"1e3", 1000},   {"2.5D-1", 0.25},
      {"1e", 1},       {"", 0},            {"abc", 0},         {".", 0},        {"-", 0},
      {"\t08", 8},     {"1e999", 0},       {"0012", 12},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(Val(text), value) << '"' << text << '"';
  // The first comma acts as the decimal point and a second comma ends the number, so "1,000,5"
  // reads as 1.0.
  EXPECT_DOUBLE_EQ(ValDecimalComma("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(ValDecimalComma(" 12,25 EUR"), 12.25);
  EXPECT_DOUBLE_EQ(ValDecimalComma("1,000,5"), 1.0);
}

class QuarterTest : public ::testing::Test {
 protected:
  // Quarter 0 is October to December of BaseYear, so with 2011 quarter 1 is January to March 2012.
  QuarterTest() { ctx.BaseYear = 2011; }
  DataContext ctx;
};

TEST_F(QuarterTest, QuarterOfADate) {
  struct Case {
    double date;
    int ofDate, number;
  };
  // QuarterOfDate floors at 0, while QuarterNumber keeps counting back: May 2009 lies ten quarters
  // before the last quarter of 2011, so -10. A time of day never moves a date into the next
  // quarter.
  const Case cases[] = {
      {DateSerial(2011, 12, 31), 0, 0},  {DateSerial(2012, 1, 1), 1, 1},   {DateSerial(2013, 9, 30), 7, 7},
      {DateSerial(2011, 11, 15), 0, 0},  {DateSerial(2011, 8, 15), 0, -1}, {DateSerial(2009, 5, 1), 0, -10},
      {DateSerial(2012, 3, 31) + 0.75, 1, 1}, {DateSerial(2012, 4, 1), 2, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuarterOfDate(ctx, c.date), c.ofDate) << FormatDateDMY(c.date);
    EXPECT_EQ(QuarterNumber(ctx, c.date), c.number) << FormatDateDMY(c.date);
  }
  EXPECT_EQ(QuarterOfDate(2000, DateSerial(2001, 1, 1)), 1);
}

TEST_F(QuarterTest, FirstAndLastDays) {
  struct Case {
    int q;
    double first, last;
  };
  // For q of 1 or more the year is BaseYear + 1 + (q - 1) / 4. Quarter 100 lands in 2011 + 1 + 24
  // = 2036, and (100 - 1) mod 4 = 3 makes it the fourth quarter.
  const Case cases[] = {
      {1, DateSerial(2012, 1, 1), DateSerial(2012, 3, 31)},   {2, DateSerial(2012, 4, 1), DateSerial(2012, 6, 30)},
      {4, DateSerial(2012, 10, 1), DateSerial(2012, 12, 31)}, {5, DateSerial(2013, 1, 1), DateSerial(2013, 3, 31)},
      {0, DateSerial(2011, 10, 1), DateSerial(2011, 12, 31)}, {100, DateSerial(2036, 10, 1), DateSerial(2036, 12, 31)},
      // quarters before quarter 0 stay in their own year
      {-1, DateSerial(2011, 7, 1), DateSerial(2011, 9, 30)},  {-3, DateSerial(2011, 1, 1), DateSerial(2011, 3, 31)},
      {-4, DateSerial(2010, 10, 1), DateSerial(2010, 12, 31)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstDayOfQuarter(ctx, c.q), c.first) << c.q;
    EXPECT_EQ(LastDayOfQuarter(ctx, c.q), c.last) << c.q;
    EXPECT_EQ(QuarterNumber(ctx, c.first), c.q);
    EXPECT_EQ(QuarterNumber(ctx, c.last), c.q);
  }
}

TEST(DayTexts, FormatAndParseDates) {
  // Only a zero day is blank, any time of day is dropped, and serial day 1 is 31.12.1899.
  EXPECT_EQ(FormatDateDMY(0), "");
  EXPECT_EQ(FormatDateDMY(DateSerial(2012, 3, 5)), "05.03.2012");
  EXPECT_EQ(FormatDateDMY(DateSerial(2012, 3, 5) + 0.9), "05.03.2012");
  EXPECT_EQ(FormatDateDMY(1), "31.12.1899");

  // Text with or without dots is cut into pieces that go to DateSerial unchecked, so a day 32 or a
  // month 13 carries over.
  const std::pair<const char*, double> cases[] = {
      {"", 0},
      {"05.03.2012", DateSerial(2012, 3, 5)},
      {"05032012", DateSerial(2012, 3, 5)},
      {"31.12.2012", DateSerial(2012, 12, 31)},
      {"31122012", DateSerial(2012, 12, 31)},
      {"32.12.2012", DateSerial(2013, 1, 1)},  // days carry like the date builder
      {"00.13.2012", DateSerial(2012, 12, 31)},
      // too short for the layout: pieces, never a fault
      {"5", DateSerial(5, 5, 5)},
      {"xx", DateSerial(0, 0, 0)},
  };
  for (const auto& [text, day] : cases) EXPECT_EQ(ParseDateDMY(text), day) << '"' << text << '"';
  for (double d = DateSerial(2011, 10, 1); d < DateSerial(2013, 1, 1); d += 37) {
    EXPECT_EQ(ParseDateDMY(FormatDateDMY(d)), d);
  }
}

TEST(DayTexts, FormatAndParseTimes) {
  // A whole day such as 40909 prints midnight; only an exact 0 is blank.
  EXPECT_EQ(FormatTimeHMS(0), "");
  EXPECT_EQ(FormatTimeHMS(40909), "00:00:00");
  EXPECT_EQ(FormatTimeHMS(40909.5), "12:00:00");
  EXPECT_EQ(FormatTimeHMS(TimeSerial(23, 59, 59)), "23:59:59");
  EXPECT_EQ(FormatTimeHMS(TimeSerial(7, 5, 3) + 41000), "07:05:03");

  // The pieces are unchecked here too, so 90 minutes become 1:30.
  const std::pair<const char*, double> cases[] = {
      {"", 0},
      {"12:00:00", 0.5},
      {"120000", 0.5},
      {"07:05:03", TimeSerial(7, 5, 3)},
      {"070503", TimeSerial(7, 5, 3)},
      {"00:90:00", TimeSerial(1, 30, 0)},
      {"7", TimeSerial(7, 7, 7)},
  };
  for (const auto& [text, t] : cases) EXPECT_DOUBLE_EQ(ParseTimeHMS(text), t) << '"' << text << '"';
}

TEST(Amounts, FormatAmountModesAndRounding) {
  DataContext ctx;
  struct Case {
    bool roundOff;
    double v;
    int mode;
    const char* expected;
  };
  // Mode 0 blanks amounts that round to zero, mode 1 shows them as "0", and modes 2 and -1 show
  // nothing even for 1234. Unrounded halves go away from zero (-1234.5 is -1,235). Rounding off
  // goes to whole thousands with halves upward: 1500 gives 2,000, but -1500 gives -1,000 and -1501
  // gives -2,000.
  const Case cases[] = {
      {false, 0, 0, ""},           {false, 0, 1, "0"},           {false, 0, 2, ""},           {false, 1234, 2, ""},
      {false, 1234.5, 0, "1,235"}, {false, -1234.5, 1, "-1,235"}, {false, 0.4, 0, ""},        {false, -0.4, 1, "0"},
      {false, 1234567.0, 0, "1,234,567"},                         {false, 999, 1, "999"},      {false, 1234, -1, ""},
      {true, 1499, 0, "1,000"},    {true, 1500, 0, "2,000"},      {true, -1500, 1, "-1,000"}, {true, -1501, 1, "-2,000"},
      {true, 499, 0, ""},          {true, 499, 1, "0"},           {true, 1234567.0, 1, "1,235,000"},
  };
  for (const auto& c : cases) {
    ctx.DoNotRoundOff = !c.roundOff;
    EXPECT_EQ(FormatAmount(ctx, c.v, c.mode), c.expected) << c.v << " mode " << c.mode << (c.roundOff ? " rounded" : "");
  }
  ctx.DoNotRoundOff = true;
  EXPECT_EQ(FormatAmount(ctx, 2.5f, 1), "3");
  EXPECT_EQ(FormatAmount(ctx, 2, 1), "2");
  // The setting is read at every call.
  ctx.DoNotRoundOff = false;
  // Rounded to thousands, 2 becomes 0, which mode 1 prints.
  EXPECT_EQ(FormatAmount(ctx, 2, 1), "0");
}

TEST(Numbers, NumberTextFormatDecimalsOddBlank) {
  // NumberText drops a fraction's leading zero and prints a float by its shortest text, so 0.1f
  // gives ".1".
  EXPECT_EQ(NumberText(12), "12");
  EXPECT_EQ(NumberText(-3), "-3");
  EXPECT_EQ(NumberText(0.5), ".5");
  EXPECT_EQ(NumberText(0.1f), ".1");
  EXPECT_EQ(NumberText(0), "0");

  struct Case {
    double v;
    int d;
    const char* expected;
  };
  // FormatDecimals keeps the leading zero and rounds halves away from zero. Zero, 0.4 at no
  // decimals, and a negative decimal count all give an empty text.
  const Case cases[] = {
      {0, 0, ""},       {0, 2, ""},         {12.5, 2, "12.50"}, {0.4, 0, ""},        {0.5, 0, "1"},
      {-2.5, 0, "-3"},  {0.25, 1, "0.3"},   {-0.04, 1, "0.0"},  {1234567, 0, "1234567"},
      {3.14159, 3, "3.142"}, {5, 1, "5.0"}, {5, -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDecimals(c.v, c.d), c.expected) << c.v << ", " << c.d;

  EXPECT_EQ(OddBlank(0), "");
  EXPECT_EQ(OddBlank(7), " ");
  EXPECT_EQ(OddBlank(8), "");
  EXPECT_EQ(OddBlank(-3), " ");
}

TEST(Lists, GetListItem) {
  const std::string quarters = "January - March,April - June,July - September,October-December,";
  const std::string assets =
      "Current Account (Debit),Unused Overdraft Facility,Interest Receivable,Securities (Purchase Value),"
      "Trade Debtors,Raw Mtrls; WIP; Fin Goods; & GIT,";
  struct Case {
    std::string list;
    int n;
    const char* expected;
  };
  // Items count from 1 and each must end in a comma, so "no comma" holds no item and
  // "first,second" holds only "first". A number past the end gives the last item, 0 or less gives
  // nothing, and semicolons inside an item come back as commas.
  const Case cases[] = {
      {quarters, 4, "October-December"}, {quarters, 1, "January - March"}, {quarters, 9, "October-December"},
      {quarters, 0, ""},                 {quarters, -2, ""},              {assets, 6, "Raw Mtrls, WIP, Fin Goods, & GIT"},
      {"no comma", 0, ""},               {"no comma", 1, ""},             {"first,second", 2, "first"},
      {"a,,c,", 2, ""},                  {"a,,c,", 3, "c"},               {"", 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetListItem(c.list, c.n), c.expected) << c.list << " #" << c.n;
}

TEST(Texts, FitTextAndDoubleAmpersands) {
  EXPECT_EQ(FitText("Alpha", 8), "Alpha   ");
  EXPECT_EQ(FitText("Alpha", 3), "Alp");
  EXPECT_EQ(FitText("Alpha", 5), "Alpha");
  EXPECT_EQ(FitText("Alpha", 0), "");
  EXPECT_EQ(FitText("Alpha", -1), "");
  EXPECT_EQ(DoubleAmpersands("R&D"), "R&&D");
  EXPECT_EQ(DoubleAmpersands("A&&B&"), "A&&&&B&&");
  EXPECT_EQ(DoubleAmpersands("plain"), "plain");
}

TEST(Texts, GetUnitName) {
  DataContext ctx;
  // A name is the first 20 characters of its entry, trimmed of spaces and NUL characters, so the
  // digit placed in position 21 is never part of it.
  ctx.UnitNames[0] = "  North Plant       3";
  ctx.UnitNames[1] = std::string(20, ' ') + "1";
  ctx.UnitNames[2] = std::string(20, '\0') + "2";
  ctx.UnitNames[3] = std::string("Depot") + std::string(3, '\0') + std::string(12, ' ') + "4";
  ctx.UnitNames[4] = "";
  ctx.UnitNames[20] = "Twentyone Characters";
  EXPECT_EQ(GetUnitName(ctx, 0), "North Plant");
  // A blank entry, or an index outside the table, gives "Unit " followed by the index plus one.
  EXPECT_EQ(GetUnitName(ctx, 1), "Unit 2");
  EXPECT_EQ(GetUnitName(ctx, 2), "Unit 3");
  EXPECT_EQ(GetUnitName(ctx, 3), "Depot");
  EXPECT_EQ(GetUnitName(ctx, 4), "Unit 5");
  EXPECT_EQ(GetUnitName(ctx, 20), "Twentyone Characters");
  EXPECT_EQ(GetUnitName(ctx, 21), "Unit 22");
  EXPECT_EQ(GetUnitName(ctx, -1), "Unit 0");
  // The index plus one is formed without int overflow.
  EXPECT_EQ(GetUnitName(ctx, std::numeric_limits<int>::max()), "Unit 2147483648");
}

TEST(Memos, ParseMemoRecord) {
  DataContext ctx;
  const std::string ff = "\xFF";
  // read flag 1, 5 March 2012 14:30:15, from corporation 2 to 1 and 3
  ParseMemoRecord(ctx, "$05032012143015%$&" + ff + "Prices" + ff + "Let us talk" + ff + "more");
  EXPECT_EQ(ctx.MemoReadFlag, 1);
  EXPECT_DOUBLE_EQ(ctx.MemoTime, DateSerial(2012, 3, 5) + TimeSerial(14, 30, 15));
  EXPECT_EQ(ctx.MemoSender, 2);
  EXPECT_EQ(ctx.MemoRecipients, "$&");
  EXPECT_EQ(ctx.MemoSubject, "Prices");
  EXPECT_EQ(ctx.MemoBody, "Let us talk" + ff + "more");

  ParseMemoRecord(ctx, "#01012013000000#" + ff + ff);
  EXPECT_EQ(ctx.MemoReadFlag, 0);
  EXPECT_DOUBLE_EQ(ctx.MemoTime, DateSerial(2013, 1, 1));
  EXPECT_EQ(ctx.MemoRecipients, "");
  EXPECT_EQ(ctx.MemoSubject, "");
  EXPECT_EQ(ctx.MemoBody, "");

  // A damaged line fills what it can and leaves the rest empty.
  ParseMemoRecord(ctx, "$0503");
  EXPECT_EQ(ctx.MemoReadFlag, 1);
  EXPECT_EQ(ctx.MemoSender, 0);
  EXPECT_EQ(ctx.MemoRecipients, "");
  EXPECT_EQ(ctx.MemoSubject, "");
  ParseMemoRecord(ctx, "$05032012143015%$" + ff + "Only a subject");
  EXPECT_EQ(ctx.MemoSubject, "Only a subject");
  EXPECT_EQ(ctx.MemoBody, "");
  ParseMemoRecord(ctx, "");
  EXPECT_EQ(ctx.MemoReadFlag, 0);
}

}  // namespace
}  // namespace krvg
