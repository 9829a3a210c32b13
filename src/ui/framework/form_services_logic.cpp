/*
 * Pure arithmetic behind the window services, with no shared state. It reads decision-area masks,
 * picks a button's enabled look and times a whole-second wait. DecisionAreaBytes splits a two-Long
 * mask into eight station bytes, and IsDecisionAreaOpen tests one of them with IsBitSet.
 * ButtonEnabledFor and WaitSecondsDuration each stand alone.
 */
#include "ui/framework/form_services_logic.h"

#include <algorithm>
#include <cmath>

namespace krvg {

bool IsBitSet(uint8_t value, uint8_t bit) {
  if (bit > 7) return false;
  return (value >> bit) & 1u;
}

std::array<uint8_t, 8> DecisionAreaBytes(const std::array<int32_t, 2>& mask) {
  std::array<uint8_t, 8> bytes{};
  for (int half = 0; half < 2; ++half) {
    // Adding 2^31 in 64 bits maps the signed Long onto 0 to 2^32 - 1 without overflow: INT32_MIN
    // gives 0, and -2147483647 gives 1.
    int64_t v = static_cast<int64_t>(mask[half]) + 2147483648LL;  // 0 .. 2^32 - 1
    for (int k = 0; k < 4; ++k) {
      // For a non-negative v this is v mod 256, so the lowest byte is taken first.
      bytes[half * 4 + k] = static_cast<uint8_t>(v - 256 * (v / 256));
      v /= 256;
    }
  }
  return bytes;
}

bool IsDecisionAreaOpen(const std::array<int32_t, 2>& mask, uint8_t satellite, uint8_t area) {
  if (satellite > 7) return false;
  // A clear bit means open. With mask[0] = -2147483647, byte 0 is 1, so area 0 is closed to
  // station 0 and every other area is open.
  return !IsBitSet(DecisionAreaBytes(mask)[satellite], area);
}

ButtonEnabledLook ButtonEnabledFor(int value) {
  ButtonEnabledLook look;
  look.Enabled = value != 0;
  // Any value other than -1 or 0 leaves BackColor empty, so the button keeps its colour.
  if (value == -1) look.BackColor = kWhite;
  if (value == 0) look.BackColor = kSystemMenuColour;
  return look;
}

double WaitSecondsDuration(double nowSerial, int seconds) {
  const int n = std::clamp(seconds, 0, 59);
  // The fraction of the serial is the time of day, and times 86400 it gives the seconds since
  // midnight.
  double secondOfDay = (nowSerial - std::floor(nowSerial)) * 86400.0;
  secondOfDay = std::round(secondOfDay * 1e6) / 1e6;  // clock noise below a microsecond
  const double whole = std::floor(secondOfDay);
  const int s0 = static_cast<int>(std::fmod(whole, 60.0));
  // Worked cases: from second 10 with 2, t is 12 and the end is whole + 3, at second 13. From 57
  // with 4, t is 61 and the end is whole + max(3, 4), at second 1. From 58 with 2, the end is
  // whole + 2, at second 0.
  const int t = s0 + n;
  double end;
  if (t <= 58)
    end = whole + n + 1;  // the first second past the target
  else
    end = whole + std::max(60 - s0, n);  // wrapped round to second 0, or on to the target
  return end - secondOfDay;
}

}  // namespace krvg
