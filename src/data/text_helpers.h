// Small text, number and date helpers that every part of the game uses. Each rule is exact:
// the results end up in file names, grid cells, labels and data records.
//
// All are free functions without state. Those that read game-wide values (BaseYear, the
// numerical setting, the unit names) take the DataContext first; ParseMemoRecord writes the memo
// fields of the context. Texts are the game's single-byte texts (code page 1252).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace krvg {

class DataContext;

// ---- letter codes ------------------------------------------------------------------------------
// A whole number 0..17575 as three lower-case letters in base 26, lowest digit first.
std::string EncodeLetterCode(int n);
// The reverse; the text is lower-cased first. Computed in 16-bit signed arithmetic.
int16_t DecodeLetterCode(const std::string& code);

// ---- comparisons ---------------------------------------------------------------------------------
// On equal arguments both return the second argument.
template <typename T>
T MaxOf(T a, T b) { return a > b ? a : b; }
template <typename T>
T MinOf(T a, T b) { return a < b ? a : b; }

// ---- numbers in texts ----------------------------------------------------------------------------
// The value of the leading numeral of a text: blanks (spaces, tabs, line breaks) are skipped
// wherever they stand, then an optional sign, digits with one optional point and an optional
// exponent (E or D). 0 when there is no numeral. Val("1 2.5x") is 12.5, Val(".5") is 0.5,
// Val("1,5") is 1. The game has no hexadecimal or octal entries, so "&H" reads as no
// numeral; a numeral too large for a double gives 0.
double Val(const std::string& text);
// Val after every "," became "." (amounts typed with a decimal comma).
double ValDecimalComma(const std::string& text);

// ---- quarters and dates -------------------------------------------------------------------------
// Game quarter 1 is January to March of BaseYear + 1; quarter 0 is October to December of
// BaseYear. Each takes BaseYear explicitly or from the context.
int16_t QuarterOfDate(int baseYear, double date);  // 0 for anything before quarter 0
int16_t QuarterOfDate(const DataContext& ctx, double date);
int16_t QuarterNumber(int baseYear, double date);  // negative before October of BaseYear
int16_t QuarterNumber(const DataContext& ctx, double date);
double FirstDayOfQuarter(int baseYear, int quarter);
double FirstDayOfQuarter(const DataContext& ctx, int quarter);
double LastDayOfQuarter(int baseYear, int quarter);
double LastDayOfQuarter(const DataContext& ctx, int quarter);

// "dd.mm.yyyy" of the day of d (its time dropped); the empty text for 0.
std::string FormatDateDMY(double date);
// The day of "dd.mm.yyyy" or of the eight-character form without points; 0 for the empty text.
int32_t ParseDateDMY(const std::string& text);
// "hh:mm:ss" of the time of day of t; the empty text for 0.
std::string FormatTimeHMS(double time);
// The fraction of a day of "hh:mm:ss" or of the six-character form without colons.
double ParseTimeHMS(const std::string& text);

// ---- amounts -------------------------------------------------------------------------------------
// Mode 0: "####,#" (the empty text for an amount that rounds to 0); mode 1: "####,0"; any other
// mode: the empty text. While the "Round off large numbers in reports to nearest 1000" setting
// is chosen (ctx.DoNotRoundOff false) the amount is first taken to the nearest thousand.
std::string FormatAmount(const DataContext& ctx, double value, int mode);
std::string FormatAmount(const DataContext& ctx, float value, int mode);
template <std::integral T>
std::string FormatAmount(const DataContext& ctx, T value, int mode) {
  return FormatAmount(ctx, static_cast<double>(value), mode);
}

// The standard number text without the blank in front of values of 0 or more.
std::string NumberText(double value);
std::string NumberText(float value);
std::string NumberTextInteger(int64_t value);
template <std::integral T>
std::string NumberText(T value) { return NumberTextInteger(static_cast<int64_t>(value)); }

// value with exactly `decimals` decimals (whole number for 0), no grouping; the empty text for a
// value of 0, for a whole number that rounds to 0 and for negative `decimals`.
std::string FormatDecimals(double value, int decimals);
std::string FormatDecimals(float value, int decimals);
template <std::integral T>
std::string FormatDecimals(T value, int decimals) { return FormatDecimals(static_cast<double>(value), decimals); }

// One blank for an odd n, the empty text for an even one.
std::string OddBlank(int n);

// ---- texts and lists -----------------------------------------------------------------------------
// Item n (from 1) of a list text whose items each end with ","; ";" inside an item reads as ",".
// n of 0 or less, or a list without a comma, gives the empty text; n beyond the last item gives
// the last item.
std::string GetListItem(const std::string& list, int n);
// Exactly `width` characters: blank padded or cut (a negative width counts as 0).
std::string FitText(const std::string& text, int width);
// The text without the blanks before and after it (other white space stays).
std::string Trim(const std::string& text);
// The display name of a corporate unit: its name without surrounding blanks or NUL characters,
// or "Unit n" (counted from 1) when it has none or the index is outside 0..20.
std::string GetUnitName(const DataContext& ctx, int unit);
// Every "&" doubled, so that a caption shows it as a character.
std::string DoubleAmpersands(const std::string& text);
// Splits one line of a memo file into the memo fields of the context: read flag, date and time,
// sender, addressees, subject and body. A short or damaged line leaves the missing fields empty.
void ParseMemoRecord(DataContext& ctx, const std::string& line);

}  // namespace krvg
