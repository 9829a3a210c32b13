// Small text, number and date helpers that every part of the game uses. Each rule is exact:
// the results end up in file names, grid cells, labels and data records.
#pragma once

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

}  // namespace krvg
