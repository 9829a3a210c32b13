/*
 * Simulates how pi x 1000 would be written and read back under the given symbols, then turns the
 * outcome into a refusal text, or the empty text when it is acceptable.
 */
#include "ui/main/regional_settings_logic.h"

#include <cmath>

#include "data/format.h"
#include "data/text_helpers.h"

namespace krvg {

namespace {

// The game's number text with its "." and "," put into the given symbols, as a formatter that
// follows the machine's settings would write it.
std::string WithSymbols(const std::string& text, const NumberSymbols& symbols) {
  std::string out;
  // A symbol may be any length, including empty, which drops that character.
  for (char c : text) {
    if (c == '.')
      out += symbols.Decimal;
    else if (c == ',')
      out += symbols.Grouping;
    else
      out += c;
  }
  return out;
}

}  // namespace

RegionalCheckValues ComputeRegionalCheckValues(const NumberSymbols& symbols) {
  const float pi = static_cast<float>(4.0 * std::atan(1.0));
  const float value = pi * 1000.0f;
  RegionalCheckValues v;
  v.T1 = WithSymbols(Format(value, "0.0"), symbols);
  // The cast to float lets the comparisons in RegionalSettingsRefusal match the float literals
  // exactly.
  v.X = static_cast<float>(Val(v.T1));
  v.T2 = WithSymbols(Format(value, "0,0"), symbols);
  return v;
}

std::string RegionalSettingsRefusal(const RegionalCheckValues& values, const std::string& lineBreak) {
  const std::string paragraph = lineBreak + lineBreak;
  const std::string change = "Please change your Regional Settings from the Control Panel.";
  if (values.T2 == "3.142") {
    return "Your computer uses the Comma as its Decimal Symbol and the Point as its Digit Grouping Symbol." +
           paragraph +
           "For KRVG Demo to work correctly, your Decimal Symbol should be a Point and your Digit Grouping "
           "Symbol a Comma." +
           paragraph + change;
  }
  // Acceptance rests on T2 alone; X is looked at only when T2 is neither of the two known forms.
  if (values.T2 == "3,142") return std::string();
  std::string first;
  if (values.X == 3141.0f) {
    first = "Your computer uses the Comma as its Decimal Symbol." + paragraph +
            "For KRVG Demo to work correctly, your Decimal Symbol should be a Point.";
  } else if (values.X == 3141.6f) {
    first = "Your computer uses the Point as its Digit Grouping Symbol." + paragraph +
            "For KRVG Demo to work correctly, your Digit Grouping Symbol should be a Comma.";
  }
  // For example, decimal ',' with grouping ' ' gives T2 "3 142" and X 3141, so the comma message.
  // When X matches neither value, first stays empty and the text opens with two line breaks.
  return first + paragraph + change;
}

}  // namespace krvg
