/*
 * Implements the shared text, number and date helpers without keeping any state of their own. The
 * letter codes turn a number from 0 to 17575 into three base-26 letters and back. Val reads a
 * leading numeral the same way in every locale, and the other number readers build on it. The
 * quarter functions convert between dates and game quarters counted from BaseYear. The amount and
 * decimal formatters build patterns for FormatNumber, and rounding follows ctx.DoNotRoundOff.
 * ParseMemoRecord is the only function that writes to the DataContext; everything else only reads
 * BaseYear, DoNotRoundOff or UnitNames.
 */
#include "data/text_helpers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>

#include "data/data_context.h"
#include "data/dates.h"
#include "data/format.h"
#include "data/vb.h"

namespace krvg {
namespace {

// Clamps to the int16 range, so a date far outside the game gives -32768 or 32767 rather than a
// wrapped value.
int16_t ToInt16(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Characters from a 1-based position, as many as there are. A position below 1 reads from the
// first character, so a text too short for the fixed layouts gives pieces instead of a fault.
std::string Mid(const std::string& text, int64_t start, int64_t length) {
  if (start < 1) start = 1;
  if (length <= 0 || start > static_cast<int64_t>(text.size())) return {};
  // substr stops at the end of the text, so Mid("abc", 2, 5) gives "bc".
  return text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length));
}

// A text no longer than length comes back whole.
std::string Right(const std::string& text, size_t length) {
  return text.size() <= length ? text : text.substr(text.size() - length);
}

// The number in a piece of a date or time text: its leading numeral, halves to even.
int PieceNumber(const std::string& piece) { return CInt(Val(piece)); }

// Half the length of the text, halves to even: where the middle piece of a date or time starts.
int64_t Middle(const std::string& text) { return static_cast<int64_t>(Round(static_cast<double>(text.size()) / 2.0)); }

// Only these four characters count as blanks for Val; any other character ends the numeral.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string FormatAmountOf(const DataContext& ctx, double value, int mode, bool single) {
  if (mode != 0 && mode != 1) return {};
  const char* pattern = mode == 0 ? "####,#" : "####,0";
  if (!ctx.DoNotRoundOff) {
    // Adding 500 before Int rounds half up for positive amounts: 2499 gives Int(2.999) times 1000,
    // which is 2000, while 2500 gives 3000.
    value = Int((value + 500.0) / 1000.0) * 1000.0;
    return FormatNumber(value, pattern);
  }
  // A float amount is formatted as a float, so only its single-precision digits appear.
  return single ? FormatNumber(static_cast<float>(value), pattern) : FormatNumber(value, pattern);
}

}  // namespace

// For example, n = 27 gives 'b' from 27 mod 26, then 'b' from 1 mod 26, then 'a' from Int(27/676)
// = 0, making "bba". The third letter is not taken mod 26, so only 0..17575 stay within a..z.
std::string EncodeLetterCode(int n) {
  std::string s(3, 'a');
  s[0] = static_cast<char>(97 + Mod(n, 26));
  s[1] = static_cast<char>(97 + Mod(static_cast<int64_t>(Int(n / 26.0)), 26));
  s[2] = static_cast<char>(97 + static_cast<int64_t>(Int(n / 676.0)));
  return s;
}

// Codes shorter than two characters give 0. The highest digit comes from the last character, so
// "bba" reads as 1 + 26 + 0 = 27.
int16_t DecodeLetterCode(const std::string& code) {
  if (code.size() < 2) return 0;
  auto c = [&](size_t i) { return static_cast<int>(std::tolower(static_cast<unsigned char>(code[i]))); };
  const int v = (c(0) - 97) + 26 * (c(1) - 97) + 676 * (c(code.size() - 1) - 97);
  return static_cast<int16_t>(v);
}

// ---- numbers in texts ------------------------------------------------------------------------------

double Val(const std::string& text) {
  // Gather the numeral without its blanks, then read it independently of the locale.
  std::string numeral;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && IsBlank(text[i])) ++i;
  };
  auto isDigit = [&] { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
  skipBlanks();
  // A sign is accepted only before the first digit; a '+' adds nothing to the numeral.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') numeral += '-';
    ++i;
  }
  bool digits = false;
  // Blanks between digits are skipped, so "1 2" is read as 12.
  for (skipBlanks(); isDigit(); skipBlanks()) {
    numeral += text[i++];
    digits = true;
  }
  // Only one point is taken; a second point ends the numeral, so "1.2.3" reads as 1.2.
  if (i < text.size() && text[i] == '.') {
    numeral += '.';
    ++i;
    for (skipBlanks(); isDigit(); skipBlanks()) {
      numeral += text[i++];
      digits = true;
    }
  }
  // A sign or point with no digit after it, such as "-.", gives 0 before any exponent is looked
  // at.
  if (!digits) return 0.0;
  if (i < text.size() && std::strchr("eEdD", text[i]) != nullptr) {
    std::string exponent = "e";
    ++i;
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
    bool expDigits = false;
    // An exponent mark with no digits is dropped, so "2e" and "2e+" both read as 2.
    for (skipBlanks(); isDigit(); skipBlanks()) {
      exponent += text[i++];
      expDigits = true;
    }
    if (expDigits) numeral += exponent;
  }
  double value = 0.0;
  const char* first = numeral.data();
  if (*first == '-') ++first;  // from_chars reads the magnitude; the sign is put back below
  const auto res = std::from_chars(first, numeral.data() + numeral.size(), value);
  // An out-of-range exponent such as "1e400" makes from_chars fail, and the result is 0.
  if (res.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return numeral[0] == '-' ? -value : value;
}

double ValDecimalComma(const std::string& text) {
  std::string t = text;
  // "1,5" becomes "1.5" and reads as 1.5; "1,234,5" becomes "1.234.5" and reads as 1.234.
  std::replace(t.begin(), t.end(), ',', '.');
  return Val(t);
}

// ---- quarters and dates -------------------------------------------------------------------------

int16_t QuarterNumber(int baseYear, double date) {
  // With BaseYear 2000, May 2001 gives (5-1)/3 + 4*0 + 1 = 2, and October 2000 gives 3 + 4*(-1) +
  // 1 = 0.
  const int64_t q = (Month(date) - 1) / 3 + 4 * (static_cast<int64_t>(Year(date)) - baseYear - 1) + 1;
  return ToInt16(q);
}

int16_t QuarterOfDate(int baseYear, double date) {
  const int16_t q = QuarterNumber(baseYear, date);
  // Dates before quarter 0 are all folded into quarter 0.
  return q < 0 ? int16_t{0} : q;
}

// The quarter's year and position are taken with floor division throughout, so quarters before
// quarter 0 land in the right year as well.
double FirstDayOfQuarter(int baseYear, int quarter) {
  const int64_t year = static_cast<int64_t>(Int(quarter / 4.0)) + baseYear + 1;
  const int64_t position = quarter - static_cast<int64_t>(Int(quarter / 4.0)) * 4;  // 0..3
  // With BaseYear 2000, quarter 2 gives year 2001 and month 4. Quarter 4 gives year 2002, position
  // 0 and month -2, and DateSerial receives that month as is.
  return DateSerial(static_cast<int>(year), static_cast<int>(3 * (position - 1) + 1), 1);
}

double LastDayOfQuarter(int baseYear, int quarter) {
  const int64_t year = static_cast<int64_t>(Int(quarter / 4.0)) + baseYear + 1;
  const int64_t position = quarter - static_cast<int64_t>(Int(quarter / 4.0)) * 4;
  // Takes the day before the first day of the next quarter's first month. Quarter 1 of BaseYear
  // 2000 gives 1 April 2001 minus 1, which is 31 March.
  return DateSerial(static_cast<int>(year), static_cast<int>(3 * position + 1), 1) - 1;
}

int16_t QuarterOfDate(const DataContext& ctx, double date) { return QuarterOfDate(ctx.BaseYear, date); }
int16_t QuarterNumber(const DataContext& ctx, double date) { return QuarterNumber(ctx.BaseYear, date); }
double FirstDayOfQuarter(const DataContext& ctx, int quarter) { return FirstDayOfQuarter(ctx.BaseYear, quarter); }
double LastDayOfQuarter(const DataContext& ctx, int quarter) { return LastDayOfQuarter(ctx.BaseYear, quarter); }

std::string FormatDateDMY(double date) {
  // A date of 0 stands for no date, and DayOf drops the time of day.
  if (date == 0.0) return {};
  return FormatDate(DayOf(date), "dd.mm.yyyy");
}

int32_t ParseDateDMY(const std::string& text) {
  if (text.empty()) return 0;
  const int day = PieceNumber(Mid(text, 1, 2));
  // "01.02.2003" has 10 characters, so Middle is 5 and the month comes from positions 4 and 5. The
  // form "01022003" gives Middle 4 and uses positions 3 and 4.
  const int month = PieceNumber(Mid(text, Middle(text) - 1, 2));
  const int year = PieceNumber(Right(text, 4));
  return static_cast<int32_t>(DateSerial(year, month, day));
}

std::string FormatTimeHMS(double time) {
  if (time == 0.0) return {};
  return FormatDate(time, "hh:mm:ss");
}

double ParseTimeHMS(const std::string& text) {
  if (text.empty()) return 0.0;
  const int hours = PieceNumber(Mid(text, 1, 2));
  // "12:34:56" gives Middle 4, so minutes come from "34". The form "123456" gives Middle 3, which
  // also reads "34".
  const int minutes = PieceNumber(Mid(text, Middle(text), 2));
  const int seconds = PieceNumber(Right(text, 2));
  return TimeSerial(hours, minutes, seconds);
}

// ---- amounts -------------------------------------------------------------------------------------

std::string FormatAmount(const DataContext& ctx, double value, int mode) { return FormatAmountOf(ctx, value, mode, false); }
std::string FormatAmount(const DataContext& ctx, float value, int mode) {
  return FormatAmountOf(ctx, static_cast<double>(value), mode, true);
}

std::string NumberText(double value) {
  const std::string s = Str(value);
  // Str puts a blank before values of 0 or more; that blank is removed here and a '-' sign is
  // kept.
  return !s.empty() && s[0] == ' ' ? s.substr(1) : s;
}
std::string NumberText(float value) {
  const std::string s = Str(value);
  return !s.empty() && s[0] == ' ' ? s.substr(1) : s;
}
std::string NumberTextInteger(int64_t value) {
  const std::string s = StrInteger(value);
  return !s.empty() && s[0] == ' ' ? s.substr(1) : s;
}

namespace {
std::string DecimalsPattern(int decimals) {
  std::string pattern(15, '#');
  // Two decimals give fifteen '#' followed by "0.#0", and zero decimals give just the fifteen '#'.
  if (decimals > 0) pattern += "0." + std::string(static_cast<size_t>(decimals - 1), '#') + "0";
  return pattern;
}
}  // namespace

std::string FormatDecimals(double value, int decimals) {
  if (value == 0.0 || decimals < 0) return {};
  return FormatNumber(value, DecimalsPattern(decimals));
}

std::string FormatDecimals(float value, int decimals) {
  if (value == 0.0f || decimals < 0) return {};
  return FormatNumber(value, DecimalsPattern(decimals));
}

// A negative odd n leaves remainder -1, so it also gets the blank.
std::string OddBlank(int n) { return n % 2 != 0 ? " " : ""; }

// ---- texts and lists -----------------------------------------------------------------------------

std::string GetListItem(const std::string& list, int n) {
  size_t start = 0;
  std::string item;
  for (int i = 1; i <= n; ++i) {
    const size_t p = list.find(',', start);
    // With list "a,b;c,d,", n = 2 gives "b;c", which becomes "b,c", and n = 5 keeps "d".
    if (p == std::string::npos) break;  // no further comma: the item found last stays
    item = list.substr(start, p - start);
    start = p + 1;
  }
  std::replace(item.begin(), item.end(), ';', ',');
  return item;
}

std::string FitText(const std::string& text, int width) {
  const size_t w = static_cast<size_t>(std::max(width, 0));
  // A text shorter than the width is padded with blanks on the right; a longer one is cut.
  if (text.size() < w) return text + std::string(w - text.size(), ' ');
  return text.substr(0, w);
}

std::string Trim(const std::string& text) {
  // Only the space character is trimmed, so tabs remain.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string GetUnitName(const DataContext& ctx, int unit) {
  std::string name;
  if (unit >= 0 && unit < static_cast<int>(ctx.UnitNames.size())) {
    // Only the first 20 characters of the stored name are used.
    name = ctx.UnitNames[static_cast<size_t>(unit)].substr(0, 20);
    // Blanks around the name first, then the NUL characters of an unfilled field.
    const size_t first = name.find_first_not_of(' ');
    const size_t last = name.find_last_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
  }
  // Counted from 1 in 64 bits, so the largest unit number still gives its name.
  if (name.empty()) name = "Unit" + Str(static_cast<int64_t>(unit) + 1);
  return name;
}

std::string DoubleAmpersands(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 4);
  for (char c : text) {
    out += c;
    // "A&B" becomes "A&&B".
    if (c == '&') out += '&';
  }
  return out;
}

void ParseMemoRecord(DataContext& ctx, const std::string& line) {
  auto code = [&](size_t position) {  // character code at a 1-based position, 0 beyond the line
    return position <= line.size() ? static_cast<unsigned char>(line[position - 1]) : 0;
  };
  // A character's code minus 35 becomes the small number, so code 40 gives 5, and codes below 35
  // give 0.
  auto small = [](int c) { return static_cast<uint8_t>(std::max(c - 35, 0)); };
  ctx.MemoReadFlag = small(code(1));
  // Positions 2 to 9 hold the eight-digit date and positions 10 to 15 the six-digit time, both
  // without separators.
  ctx.MemoTime = ParseDateDMY(Mid(line, 2, 8)) + ParseTimeHMS(Mid(line, 10, 6));
  ctx.MemoSender = small(code(16));
  // Character 17 onward holds the addressees, subject and body, separated by 0xFF bytes.
  const std::string rest = line.size() > 16 ? line.substr(16) : std::string();
  const size_t p1 = rest.find('\xFF');
  ctx.MemoRecipients = rest.substr(0, p1);
  // Without a separator, everything from position 17 is taken as the addressees.
  if (p1 == std::string::npos) {
    ctx.MemoSubject.clear();
    ctx.MemoBody.clear();
    return;
  }
  const std::string after = rest.substr(p1 + 1);
  const size_t p2 = after.find('\xFF');
  ctx.MemoSubject = after.substr(0, p2);
  // The body is everything after the second separator, including any further 0xFF bytes.
  ctx.MemoBody = p2 == std::string::npos ? std::string() : after.substr(p2 + 1);
}

}  // namespace krvg
