// The game's three roundings and its small numeric conventions, kept in one place so that
// nobody mixes them up:
//   Int   = floor (towards minus infinity)
//   CInt / CLng / Round = nearest whole number, a half going to the even neighbour
//   Format (see format.h) = nearest, a half going away from zero
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace krvg {

// Int(x): the floor of x.
inline double Int(double x) { return std::floor(x); }

// Fix(x): truncation towards zero.
inline double Fix(double x) { return std::trunc(x); }

// Round(x): nearest whole number, halves to the even neighbour (banker's rounding).
inline double Round(double x) { return std::nearbyint(x); }

// Round(x, digits): the same at a number of decimals; computed on the decimal scale so that
// 2.675 at two decimals behaves as the game expects of its stored singles.
inline double Round(double x, int digits) {
  if (digits <= 0) return std::nearbyint(x);
  const double scale = std::pow(10.0, digits);
  return std::nearbyint(x * scale) / scale;
}

// CLng(x): half-to-even rounding into a 32-bit signed word. Out-of-range values saturate
// instead of invoking undefined behaviour.
inline int32_t CLng(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::nearbyint(x);
  if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

// CInt(x): half-to-even rounding into a 16-bit signed word (saturating).
inline int16_t CInt(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::nearbyint(x);
  if (r >= 32767.0) return 32767;
  if (r <= -32768.0) return -32768;
  return static_cast<int16_t>(r);
}

// CByte(x): half-to-even rounding into an unsigned byte (saturating).
inline uint8_t CByte(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::nearbyint(x);
  if (r >= 255.0) return 255;
  if (r <= 0.0) return 0;
  return static_cast<uint8_t>(r);
}

// a Mod b with the sign of a (truncating division), as the game's formulas use it.
inline int64_t Mod(int64_t a, int64_t b) { return b == 0 ? 0 : a % b; }

// Integer division a \ b (truncating).
inline int64_t IDiv(int64_t a, int64_t b) { return b == 0 ? 0 : a / b; }

}  // namespace krvg
