// The game's number-to-text forms, the same on every machine: "." as the decimal point, "," for
// digit grouping, English month and day names, whatever the machine's locale says.
//
// Str(x)            the standard number text: a leading blank for x >= 0 ("-" otherwise), no
//                   digit grouping, no zero before the point (Str(0.5) is " .5"), up to 15
//                   significant digits for a double, 7 for a float, whole numbers exactly, and
//                   the exponent form ("1E+16", "1.5E-05") when the value needs more places
//                   than that or is below 0.0001.
//
// Format(x, pattern) one entry for numbers and date-time numbers. The pattern decides: a pattern
// with date or time letters (d, m, y, h, n, s) and no digit placeholder ("#", "0") formats x as
// a date-time number; any other pattern formats x as a number. FormatNumber and FormatDate are
// the two halves, for callers that want to say which one they mean.
//
// Number patterns:
//   "0"  a digit that is always shown; "#" a digit shown only when significant.
//   "."  the decimal point (shown whenever the pattern has one: Format(5, "#.#") is "5.").
//   ","  between digit placeholders of the whole part: group the digits by threes; directly
//        before the point (or at the end of the whole part): divide the value by 1000 per comma.
//   ";"  separates sections: positive;negative;zero. A negative value formatted by a negative
//        section shows no "-" of its own; an empty or missing section falls back to the first.
//   "\c" and "text" in double quotes are literal; any other character is literal as well.
// The value is rounded to the pattern's decimals with halves going away from zero, on its
// decimal digits (15 significant for a double, 7 for a float), so 2.675 at two decimals is 2.68.
// Digits beyond the whole-part placeholders are all shown. A negative value that rounds to zero
// shows no "-". With one section a negative value gets its "-" in front of the whole text,
// literals included (Format(-5, "+0") is "-+5").
// An empty pattern gives the standard number text without Str's leading blank.
//
// Date patterns: d dd ddd dddd (day, two-digit day, short and full weekday name), m mm mmm mmmm
// (month, two-digit month, short and full month name), yy yyyy, h hh (24 hours), n nn, s ss;
// "m"/"mm" right after an hour token or right before a seconds token (literals between do not
// count) are minutes. Every other character is literal; "\c" and quoted text as above.
//
// A value that is not a finite number formats as the empty text.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace krvg {

std::string Str(double x);
std::string Str(float x);
std::string StrInteger(int64_t x);
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string Str(T x) { return StrInteger(static_cast<int64_t>(x)); }

std::string FormatNumber(double x, const std::string& pattern);
std::string FormatNumber(float x, const std::string& pattern);
std::string FormatInteger(int64_t x, const std::string& pattern);

std::string FormatDate(double serial, const std::string& pattern);

// True when the pattern formats date-time numbers (see above).
bool IsDatePattern(const std::string& pattern);

std::string Format(double x, const std::string& pattern);
std::string Format(float x, const std::string& pattern);
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string Format(T x, const std::string& pattern) {
  return IsDatePattern(pattern) ? FormatDate(static_cast<double>(x), pattern)
                                : FormatInteger(static_cast<int64_t>(x), pattern);
}

}  // namespace krvg
