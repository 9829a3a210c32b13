// The small rules behind the services every window calls: bits and decision areas, the
// enabled look of a button and how long a wait lasts. No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace krvg {

// True when bit number `bit` (worth 2 to that power) is set in the byte. A byte has bits 0 to 7;
// a higher bit number is never set.
bool IsBitSet(uint8_t value, uint8_t bit);

// The eight station bytes of a decision-area mask: each Long taken as Long + 2^31 and split into
// four bytes, lowest first (bytes 0 to 3 from the first Long, 4 to 7 from the second).
std::array<uint8_t, 8> DecisionAreaBytes(const std::array<int32_t, 2>& mask);

// True when decision area `area` is open to the station `satellite`: its bit is clear in that
// station's byte. A station number beyond the eight stations counts as closed.
bool IsDecisionAreaOpen(const std::array<int32_t, 2>& mask, uint8_t satellite, uint8_t area);

// The decision areas (the rows of the main window's decision-authorities grid).
enum DecisionArea : uint8_t {
  kAreaMarketing = 0,
  kAreaProductionPurchasing = 1,
  kAreaTransport = 2,
  kAreaInvestment = 3,
  kAreaFinance = 4,
  kAreaLiquidityManagement = 5,
  kAreaOrderingSurveys = 6,
  kAreaSendMemos = 7,
};

// What enabling a button with an Integer Boolean does: -1 (True) enables it on white, 0 (False)
// disables it on the system menu colour; any other value sets Enabled only and keeps the colour.
struct ButtonEnabledLook {
  bool Enabled = false;
  std::optional<uint32_t> BackColor;  // the game's colour value, when it changes
};
inline constexpr uint32_t kWhite = 0x00FFFFFFu;
inline constexpr uint32_t kSystemMenuColour = 0x80000004u;
ButtonEnabledLook ButtonEnabledFor(int value);

// How many real seconds WaitSeconds(seconds) lasts when it starts at `nowSerial` (a date serial
// whose time of day gives the seconds). The wait reads the clock in whole seconds: it ends when
// the second hand has passed start + seconds, and when that runs past the end of the minute, as
// soon as it has wrapped round and reached the target second. So 2 seconds from second 10 end
// at second 13, 4 seconds from second 57 at second 1, and 2 seconds from second 57 or 58 at 0.
// Seconds outside 0 to 59 are held to that range.
double WaitSecondsDuration(double nowSerial, int seconds);

}  // namespace krvg
