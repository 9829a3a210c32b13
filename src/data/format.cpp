/*
 * Turns numbers and date-time serials into text that does not depend on the machine's locale. A
 * value first becomes a Decimal, which holds its significant digits and a power of ten; FromDouble
 * builds it from locale-free to_chars output and FromInteger builds it exactly. RoundDecimals and
 * Split reshape a Decimal. PlainText writes the standard text from it, while FormatDecimal picks a
 * pattern section and FormatSection lays the digits over that section's tokens. Date patterns are
 * split into letter runs that are filled from the date helpers, and the public Format entries
 * choose between the number and date paths with IsDatePattern.
 */
#include "data/format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "data/dates.h"

namespace krvg {
namespace {

// ---- decimal digits of a value -------------------------------------------------------------------
// value = digits x 10^exp, digits without leading zeros; the empty digit string is zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exp = 0;
  // Cleared only by FromDouble for a NaN or infinity; PlainText and FormatDecimal then return the
  // empty text.
  bool finite = true;

  bool IsZero() const { return digits.empty(); }
  // Moves trailing zeros into the exponent so each value has a single form: "1200" with exp 0
  // becomes "12" with exp 2. A value left with no digits gets exp 0, so zero also has one form.
  void TrimTrailingZeros() {
    while (!digits.empty() && digits.back() == '0') {
      digits.pop_back();
      ++exp;
    }
    if (digits.empty()) exp = 0;
  }
  // The exponent stays as it is, because removing leading zeros does not change the value.
  void TrimLeadingZeros() {
    const size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
  }
};

// The value with the given number of significant digits (the nearest such decimal).
Decimal FromDouble(double x, int significant) {
  Decimal d;
  if (!std::isfinite(x)) {
    d.finite = false;
    return d;
  }
  // Zero, including negative zero (which compares equal), returns empty digits and no sign.
  if (x == 0.0) return d;
  d.negative = x < 0;
  // to_chars, unlike printf, ignores the machine's locale: "d.ddddde+XX".
  char buf[64];
  // Scientific form with significant-1 places after the point gives exactly `significant` digits,
  // rounded by to_chars. For 0.1 at 15 this is "1.00000000000000e-01".
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, significant - 1);
  std::string s(buf, res.ptr);
  const size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (std::isdigit(static_cast<unsigned char>(s[i]))) d.digits.push_back(s[i]);
  }
  // This is the exponent of the last printed digit: the printed exponent minus the digits after
  // the point. For the 0.1 example that is -1 - 14 = -15, and trimming then leaves "1" with exp
  // -1.
  d.exp = std::atoi(s.c_str() + e + 1) - (significant - 1);
  d.TrimLeadingZeros();
  d.TrimTrailingZeros();
  return d;
}

Decimal FromInteger(int64_t x) {
  Decimal d;
  if (x == 0) return d;
  d.negative = x < 0;
  // The magnitude is taken in unsigned arithmetic so that negating the most negative int64 does
  // not overflow. Digits come out least significant first and are reversed; 1200 ends as "12" with
  // exp 2.
  uint64_t u = x < 0 ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x);
  while (u > 0) {
    d.digits.push_back(static_cast<char>('0' + u % 10));
    u /= 10;
  }
  std::reverse(d.digits.begin(), d.digits.end());
  d.TrimTrailingZeros();
  return d;
}

// Rounds to the given number of decimals, halves away from zero.
void RoundDecimals(Decimal& d, int decimals) {
  // Nothing is done when no digit lies below the requested place; decimals may be zero.
  if (d.IsZero() || d.exp >= -decimals) return;
  const int drop = -decimals - d.exp;  // digits to remove from the right
  const int keep = static_cast<int>(d.digits.size()) - drop;
  // When every digit lies below the rounding digit the result is zero: 0.0005 ("5", exp -4) at two
  // decimals gives drop 2 and keep -1. A keep of 0 still rounds, so 0.005 becomes 0.01.
  if (keep < 0) {
    d.digits.clear();
    d.exp = 0;
    return;
  }
  // Only the first dropped digit decides. This is exact because the digits are the value's own
  // decimal digits: 2.675 ("2675", exp -3) at two decimals keeps "267" and rounds up to "268".
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  d.exp += drop;
  if (up) {
    int i = keep - 1;
    // A carry turns trailing nines into zeros. If it runs past the first digit, a new leading 1 is
    // added, so 9.96 at one decimal becomes "100" with exp -1, which trims to "1" with exp 1.
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
    }
  }
  d.TrimLeadingZeros();
  d.TrimTrailingZeros();
}

// Whole-part digits (no leading zeros, empty for zero) and the fraction digits.
void Split(const Decimal& d, std::string& whole, std::string& fraction) {
  whole.clear();
  fraction.clear();
  if (d.IsZero()) return;
  const int n = static_cast<int>(d.digits.size());
  // There are three cases, by where the point falls. A non-negative exponent pads zeros onto the
  // whole part. A point inside the digits splits them: "12345" with exp -2 gives "123" and "45".
  // Otherwise the fraction gets leading zeros: "5" with exp -3 gives the fraction "005".
  if (d.exp >= 0) {
    whole = d.digits + std::string(static_cast<size_t>(d.exp), '0');
  } else if (n + d.exp > 0) {
    whole = d.digits.substr(0, static_cast<size_t>(n + d.exp));
    fraction = d.digits.substr(static_cast<size_t>(n + d.exp));
  } else {
    fraction = std::string(static_cast<size_t>(-(n + d.exp)), '0') + d.digits;
  }
}

// The standard number text, without the blank in front of values of 0 or more.
std::string PlainText(const Decimal& d, int significant) {
  if (!d.finite) return {};
  if (d.IsZero()) return "0";
  std::string out = d.negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  // For example, "15" with exp -6 is 1.5E-05, with e = -5.
  const int e = n - 1 + d.exp;  // scientific exponent
  // The exponent form is used when the whole part would need more than `significant` digits or the
  // value is below 0.0001; 1E+16 has e 16, beyond 15 for a double. Integers pass 20, which no
  // int64 reaches, so they always print in full.
  if (e >= significant || e < -4) {
    out += d.digits[0];
    if (n > 1) out += "." + d.digits.substr(1);
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return out + buf;
  }
  std::string whole, fraction;
  Split(d, whole, fraction);
  // A value below 1 has an empty whole part, so 0.5 prints as ".5".
  out += whole;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

// Adds the blank that marks a non-negative value; the empty text of a non-finite value stays
// empty.
std::string WithSignBlank(const std::string& plain) {
  if (plain.empty()) return plain;
  return plain[0] == '-' ? plain : " " + plain;
}

// ---- patterns --------------------------------------------------------------------------------
// The sections of a pattern, split at ";" outside quotes and escapes.
std::vector<std::string> Sections(const std::string& pattern) {
  // Starts with one section, so an empty pattern yields one empty section, and each unquoted ";"
  // opens a new one: "0;" has an empty second section. Quote characters and escapes stay in the
  // section text so the tokenizer can read them again.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == '\\' && i + 1 < pattern.size()) {
      out.back() += c;
      out.back() += pattern[++i];
      continue;
    } else if (!quoted && c == ';') {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

// The literal text that starts at pattern[i] in both the number and the date patterns: a quoted
// text ("..."; an unclosed quote runs to the end) or one character after a backslash. Returns
// false for anything else; else sets text and moves i to the literal's last character.
bool QuotedLiteral(const std::string& pattern, size_t& i, std::string& text) {
  if (pattern[i] == '"') {
    const size_t end = pattern.find('"', i + 1);
    const size_t stop = end == std::string::npos ? pattern.size() : end;
    text = pattern.substr(i + 1, stop - i - 1);
    i = stop;
    return true;
  }
  if (pattern[i] == '\\' && i + 1 < pattern.size()) {
    text = std::string(1, pattern[++i]);
    return true;
  }
  return false;
}

struct NumToken {
  enum Kind { Digit, Point, Comma, Literal } kind;
  char placeholder = 0;  // '0' or '#'
  std::string text;      // literal text
};

std::vector<NumToken> TokenizeNumber(const std::string& section) {
  std::vector<NumToken> tokens;
  bool seenPoint = false;
  // Neighbouring literal characters merge into one token, so the whole-part walk can reverse each
  // literal as a unit.
  auto literal = [&](const std::string& t) {
    if (!tokens.empty() && tokens.back().kind == NumToken::Literal) {
      tokens.back().text += t;
    } else {
      tokens.push_back({NumToken::Literal, 0, t});
    }
  };
  for (size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    std::string quoted;
    if (QuotedLiteral(section, i, quoted)) {
      literal(quoted);
    } else if (c == '0' || c == '#') {
      tokens.push_back({NumToken::Digit, c, {}});
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      tokens.push_back({NumToken::Point, 0, {}});
    } else if (c == ',') {
      tokens.push_back({NumToken::Comma, 0, {}});
    } else {
      literal(std::string(1, c));
    }
  }
  return tokens;
}

// Formats the magnitude of d (already known to be finite) with one section; the caller decides
// about the sign.
std::string FormatSection(Decimal d, const std::string& section, bool& shownAsZero) {
  std::vector<NumToken> tokens = TokenizeNumber(section);
  const auto pointIt = std::find_if(tokens.begin(), tokens.end(), [](const NumToken& t) { return t.kind == NumToken::Point; });
  const size_t pointIdx = static_cast<size_t>(pointIt - tokens.begin());  // == size when none

  // Whole-part placeholders and the role of each comma.
  int firstDigit = -1, lastDigit = -1;
  for (size_t i = 0; i < pointIdx; ++i) {
    if (tokens[i].kind == NumToken::Digit) {
      if (firstDigit < 0) firstDigit = static_cast<int>(i);
      lastDigit = static_cast<int>(i);
    }
  }
  bool grouping = false;
  int scaleCommas = 0;
  for (size_t i = 0; i < pointIdx; ++i) {
    if (tokens[i].kind != NumToken::Comma) continue;
    const int at = static_cast<int>(i);
    // A comma between the first and last whole-part placeholders turns on grouping, and one after
    // the last placeholder scales the value. Any other comma stays literal, including one before
    // every placeholder or in a section without placeholders. "#,##0" groups; "0," divides by
    // 1000.
    if (firstDigit >= 0 && at > firstDigit && at < lastDigit) {
      grouping = true;
    } else if (firstDigit >= 0 && at > lastDigit) {
      ++scaleCommas;
    } else {
      tokens[i] = {NumToken::Literal, 0, ","};
    }
  }
  // Commas after the point are always literal.
  for (size_t i = pointIdx; i < tokens.size(); ++i) {
    if (tokens[i].kind == NumToken::Comma) tokens[i] = {NumToken::Literal, 0, ","};
  }

  // Fraction placeholders: how many, and how many of them must show.
  int fractionPlaces = 0, forcedFraction = 0;
  for (size_t i = pointIdx; i < tokens.size(); ++i) {
    if (tokens[i].kind != NumToken::Digit) continue;
    ++fractionPlaces;
    // forcedFraction counts the fraction places up to the last "0": "0.0#" has two places, and the
    // first always shows.
    if (tokens[i].placeholder == '0') forcedFraction = fractionPlaces;
  }

  // Scaling is exact on the decimal digits, since each scale comma lowers the exponent by three. A
  // zero keeps exp 0, as IsZero's form requires.
  d.exp -= 3 * scaleCommas;
  if (d.IsZero()) d.exp = 0;
  RoundDecimals(d, fractionPlaces);
  shownAsZero = d.IsZero();
  std::string whole, fraction;
  Split(d, whole, fraction);
  // Rounding leaves no more fraction digits than places, so this pads with zeros to one digit per
  // placeholder.
  fraction.resize(static_cast<size_t>(std::max<int>(fractionPlaces, static_cast<int>(fraction.size()))), '0');

  // Whole part, built from the right.
  int wholePlaces = 0, firstForced = -1;
  for (size_t i = 0; i < pointIdx; ++i) {
    if (tokens[i].kind != NumToken::Digit) continue;
    // firstForced is the left-to-right index of the first "0" in the whole part. Every placeholder
    // from there rightwards shows a zero once the digits run out.
    if (tokens[i].placeholder == '0' && firstForced < 0) firstForced = wholePlaces;
    ++wholePlaces;
  }
  if (wholePlaces == 0 && fractionPlaces == 0 && pointIdx == tokens.size()) {
    // Nothing but literal text: the value itself does not show.
    std::string out;
    for (const NumToken& t : tokens) out += t.text;
    return out;
  }
  std::string rev;  // the whole part, reversed
  int emitted = 0;
  auto emitDigit = [&](char c) {
    if (grouping && emitted > 0 && emitted % 3 == 0) rev += ',';
    rev += c;
    ++emitted;
  };
  int next = static_cast<int>(whole.size()) - 1;  // next digit of `whole` to place, from the right
  int place = wholePlaces;                        // placeholders left, counting down
  if (wholePlaces == 0) {
    // No whole-part placeholder: the whole digits still show, right before the point.
    for (size_t i = pointIdx; i-- > 0;) {
      std::string t = tokens[i].text;
      std::reverse(t.begin(), t.end());
      rev += t;
    }
    std::string digits;
    for (; next >= 0; --next) digits += whole[static_cast<size_t>(next)];
    // The reversed digits go in front of the reversed literals. After the final reversal the
    // literals come first and the whole digits sit, ungrouped, right before the point.
    rev = digits + rev;
  } else {
    // Walks the whole-part tokens right to left, giving each placeholder the next digit from the
    // right. Surviving comma tokens are skipped, because emitDigit itself adds a group comma
    // before every fourth, seventh and later digit. For 12345 with "#,##0" the walk places 5, 4
    // and 3, then the leftmost placeholder takes "2" and "1", giving "12,345".
    for (size_t i = pointIdx; i-- > 0;) {
      const NumToken& t = tokens[i];
      if (t.kind == NumToken::Literal) {
        rev.append(t.text.rbegin(), t.text.rend());
        continue;
      }
      if (t.kind != NumToken::Digit) continue;
      --place;  // index of this placeholder from the left
      const bool forced = firstForced >= 0 && place >= firstForced;
      // The leftmost placeholder takes all remaining digits, so a value wider than the pattern is
      // never cut. With no digits left it shows "0" only when forced; for 0 with "#,##0" the "0"
      // comes from the rightmost placeholder instead.
      if (place == 0) {
        if (next < 0 && forced) emitDigit('0');
        for (; next >= 0; --next) emitDigit(whole[static_cast<size_t>(next)]);
      } else if (next >= 0) {
        emitDigit(whole[static_cast<size_t>(next--)]);
      } else if (forced) {
        emitDigit('0');
      }
    }
  }
  std::string out(rev.rbegin(), rev.rend());

  // Point and fraction part.
  if (pointIdx < tokens.size()) {
    // keep extends the forced places up to the last non-zero fraction digit. With "0.0#", 1.5 has
    // the fraction "50" and shows "1.5", while 1.25 shows "1.25".
    int keep = forcedFraction;
    for (int i = fractionPlaces; i > keep; --i) {
      if (fraction[static_cast<size_t>(i - 1)] != '0') {
        keep = i;
        break;
      }
    }
    out += '.';
    int place2 = 0;
    for (size_t i = pointIdx + 1; i < tokens.size(); ++i) {
      const NumToken& t = tokens[i];
      if (t.kind == NumToken::Literal) {
        out += t.text;
      } else if (t.kind == NumToken::Digit) {
        if (place2 < keep) out += fraction[static_cast<size_t>(place2)];
        ++place2;
      }
    }
  }
  return out;
}

std::string FormatDecimal(const Decimal& d, const std::string& pattern, int significant) {
  if (!d.finite) return {};
  const std::vector<std::string> sections = Sections(pattern);
  // An empty first section means the standard text, whatever the later sections hold.
  if (sections[0].empty()) return PlainText(d, significant);
  Decimal magnitude = d;
  magnitude.negative = false;
  bool shownAsZero = false;
  // A negative value with a non-empty second section is formatted by it on its magnitude and gets
  // no "-". A zero with a non-empty third section uses that section. Every other case falls to the
  // first section, where "-" goes in front of the whole text unless rounding left zero.
  if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
    return FormatSection(magnitude, sections[1], shownAsZero);
  }
  if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
    return FormatSection(magnitude, sections[2], shownAsZero);
  }
  std::string out = FormatSection(magnitude, sections[0], shownAsZero);
  if (d.negative && !shownAsZero) out = "-" + out;
  return out;
}

// ---- date patterns ------------------------------------------------------------------------------
struct DateToken {
  char letter = 0;  // d m y h n s, or 0 for literal text
  // The run length, at most MaxRun of the letter.
  int count = 0;
  std::string text;
};

bool IsDateLetter(char c) {
  switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'd': case 'm': case 'y': case 'h': case 'n': case 's':
      return true;
    default:
      return false;
  }
}

int MaxRun(char letter) {
  switch (letter) {
    case 'd': case 'm': case 'y':
      return 4;
    default:
      return 2;
  }
}

std::vector<DateToken> TokenizeDate(const std::string& pattern) {
  std::vector<DateToken> tokens;
  auto literal = [&](const std::string& t) {
    if (!tokens.empty() && tokens.back().letter == 0) {
      tokens.back().text += t;
    } else {
      tokens.push_back({0, 0, t});
    }
  };
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    std::string quoted;
    if (QuotedLiteral(pattern, i, quoted)) {
      literal(quoted);
    } else if (IsDateLetter(c)) {
      const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      size_t run = 1;
      while (i + run < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[i + run])) == letter) ++run;
      i += run - 1;
      // A run longer than the longest token is read as several tokens.
      while (run > 0) {
        // A long run is split: "ddddd" gives a dddd and a d token. A y run of three is cut to two,
        // so "yyy" becomes yy followed by y.
        int take = std::min<int>(static_cast<int>(run), MaxRun(letter));
        if (letter == 'y' && take == 3) take = 2;
        tokens.push_back({letter, take, {}});
        run -= static_cast<size_t>(take);
      }
    } else {
      literal(std::string(1, c));
    }
  }
  return tokens;
}

std::string TwoDigits(int v) {
  char buf[16];
  // Pads to at least two digits; larger values show in full.
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

std::string Str(double x) { return WithSignBlank(PlainText(FromDouble(x, 15), 15)); }
std::string Str(float x) { return WithSignBlank(PlainText(FromDouble(static_cast<double>(x), 7), 7)); }
// 20 significant digits is more than any int64 has, so integers never take the exponent form.
std::string StrInteger(int64_t x) { return WithSignBlank(PlainText(FromInteger(x), 20)); }

std::string FormatNumber(double x, const std::string& pattern) { return FormatDecimal(FromDouble(x, 15), pattern, 15); }
std::string FormatNumber(float x, const std::string& pattern) {
  return FormatDecimal(FromDouble(static_cast<double>(x), 7), pattern, 7);
}
std::string FormatInteger(int64_t x, const std::string& pattern) { return FormatDecimal(FromInteger(x), pattern, 20); }

bool IsDatePattern(const std::string& pattern) {
  bool quoted = false, letters = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Quoted text is skipped and a backslash skips its next character, so escaped or quoted "#",
    // "0" and letters do not count. Any other "#" or "0" makes the pattern numeric, so "0 days"
    // formats as a number.
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (c == '\\') {
      ++i;
    } else if (c == '#' || c == '0') {
      return false;
    } else if (IsDateLetter(c)) {
      letters = true;
    }
  }
  return letters;
}

std::string FormatDate(double serial, const std::string& pattern) {
  if (!std::isfinite(serial)) return {};
  const std::vector<DateToken> tokens = TokenizeDate(pattern);
  // Returns the nearest letter token in the given direction, skipping literal tokens, or null at
  // either end; it decides whether an "m" means minutes.
  auto neighbour = [&](size_t i, int step) -> const DateToken* {
    for (int j = static_cast<int>(i) + step; j >= 0 && j < static_cast<int>(tokens.size()); j += step) {
      if (tokens[static_cast<size_t>(j)].letter != 0) return &tokens[static_cast<size_t>(j)];
    }
    return nullptr;
  };
  std::string out;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const DateToken& t = tokens[i];
    switch (t.letter) {
      case 0:
        out += t.text;
        break;
      case 'd':
        if (t.count == 1) out += std::to_string(Day(serial));
        else if (t.count == 2) out += TwoDigits(Day(serial));
        else out += WeekdayName(Weekday(serial), t.count == 3);
        break;
      case 'm': {
        const DateToken* before = neighbour(i, -1);
        const DateToken* after = neighbour(i, +1);
        // Only m and mm can be minutes; mmm and mmmm always give the month. "h:mm" and "mm:ss"
        // give minutes, "m/d" a month.
        const bool minutes = t.count <= 2 && ((before && before->letter == 'h') || (after && after->letter == 's'));
        if (minutes) out += t.count == 1 ? std::to_string(Minute(serial)) : TwoDigits(Minute(serial));
        else if (t.count == 1) out += std::to_string(Month(serial));
        else if (t.count == 2) out += TwoDigits(Month(serial));
        else out += MonthName(Month(serial), t.count == 3);
        break;
      }
      case 'y':
        if (t.count == 1) {
          // A single y prints the number of days since DateSerial(Year, 1, 0), using the date
          // helpers.
          out += std::to_string(static_cast<int>(DayOf(serial) - DateSerial(Year(serial), 1, 0)));
        } else if (t.count == 2) {
          // The double modulo keeps two digits for negative years too: -5 gives 95.
          out += TwoDigits(((Year(serial) % 100) + 100) % 100);
        } else {
          out += std::to_string(Year(serial));
        }
        break;
      case 'h':
        out += t.count == 1 ? std::to_string(Hour(serial)) : TwoDigits(Hour(serial));
        break;
      case 'n':
        out += t.count == 1 ? std::to_string(Minute(serial)) : TwoDigits(Minute(serial));
        break;
      case 's':
        out += t.count == 1 ? std::to_string(Second(serial)) : TwoDigits(Second(serial));
        break;
      default:
        break;
    }
  }
  return out;
}

std::string Format(double x, const std::string& pattern) {
  return IsDatePattern(pattern) ? FormatDate(x, pattern) : FormatNumber(x, pattern);
}

std::string Format(float x, const std::string& pattern) {
  return IsDatePattern(pattern) ? FormatDate(static_cast<double>(x), pattern) : FormatNumber(x, pattern);
}

}  // namespace krvg
