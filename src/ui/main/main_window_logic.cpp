/*
 * Qt-free rules for the main window: the scenario text, the corporation box's entries and how an
 * entry maps back to a corporation number, a corporation's logotype path, and the two Ctrl+Shift
 * key tests.
 */
#include "ui/main/main_window_logic.h"

#include <algorithm>

#include "data/text_helpers.h"

namespace krvg {

std::string ScenarioDescription(const std::string& lineBreak) {
  return "There are three Corporations operating: Alpha, Beta and Gamma." + lineBreak + lineBreak +
         "Each Corporation has initial cash amounting to \u20AC50,000,000 and Securities of Type 1 amounting "
         "to \u20AC1,000,000 as initial assets. Each Corporation has adopted two products, Product A and Product B "
         "but not Product C. Each has two Corporate Units in operation, one in Region 1 and one in Region 2. "
         "There has been no capacity investment in either of the two units. Each Corporation also has initial "
         "inventories of 250 units of each product in each unit valued at \u20AC500,000, together amounting to "
         "\u20AC2,000,000. They have a Standard Bank Loan of \u20AC10,000,000. Their Ordinary Share Capital is "
         "\u20AC43,000,000.";
}

std::vector<std::string> CorporationBoxEntries(const DataContext& ctx) {
  std::vector<std::string> entries;
  // Entries stop at whichever ends first: NumberOfCorporations, or the name table without its
  // unused slot 0. With 3 corporations and 21 names, the entries are names 1 to 3.
  const int count = std::min<int>(ctx.NumberOfCorporations, static_cast<int>(ctx.CorporationNames.size()) - 1);
  for (int c = 1; c <= count; ++c) entries.push_back(Trim(ctx.CorporationNames[static_cast<size_t>(c)]));
  return entries;
}

int CorporationOfEntry(const DataContext& ctx, int entry) {
  const int count = static_cast<int>(CorporationBoxEntries(ctx).size());
  // Entry k stands for corporation k+1. With 3 entries, entry 2 gives 3, and entry 3 or -1 gives
  // 0.
  return entry >= 0 && entry < count ? entry + 1 : 0;
}

std::string CorporationLogoGamePath(int corporation) {
  // 65 + c is an ASCII code, so corporation 1 appends 'B'.
  return std::string("\\Files\\Initial Files\\Corplogo") + static_cast<char>(65 + corporation) + ".krvg";
}

bool IsHideManagementKey(int keyCode, int shift) {
  // Shift and Ctrl must both be held. Alt is not masked, so Shift 7 (all three keys) passes too,
  // while Shift 1 fails.
  return keyCode == kKeyHome && (shift & (kShiftMask | kCtrlMask)) == (kShiftMask | kCtrlMask);
}

bool IsDebugModeKey(int keyCode, int shift) {
  return keyCode == kKeyF12 && (shift & (kShiftMask | kCtrlMask)) == (kShiftMask | kCtrlMask);
}

}  // namespace krvg
