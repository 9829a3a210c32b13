// The main window's own rules, without Qt: its fixed look, the scenario description, the
// corporation box (its entries, the logo it loads, the windows it closes), the keys it answers
// and the texts of the management-menu button and the debug line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/data_context.h"

namespace krvg {

inline constexpr const char* kMainWindowClass = "KRVGDemo";
inline constexpr const char* kMainWindowCaption = "The Korvalen Game * Demo";
inline constexpr const char* kMainWindowTag = "krvg";
inline constexpr uint32_t kMainWindowBackColor = 0x00400000u;
// The design size in twips.
inline constexpr double kMainWindowWidth = 20490;
inline constexpr double kMainWindowHeight = 16095;

// ---- the scenario description (Label7(5)) ----------------------------------------------------
// The text shown while the mouse button is held on "Display Short Description of Demo Initial
// Scenario"; its paragraphs are separated by two line breaks.
std::string ScenarioDescription(const std::string& lineBreak = "\r\n");

// ---- the corporation box ---------------------------------------------------------------------
// The trimmed names of corporations 1 to NumberOfCorporations, in index order (the name table
// ends at 20).
std::vector<std::string> CorporationBoxEntries(const DataContext& ctx);
// The corporation an entry stands for (entry k counted from 0), 0 for an entry outside the box.
int CorporationOfEntry(const DataContext& ctx, int entry);
// The logotype of a displayed corporation: "\Files\Initial Files\Corplogo" & Chr(65 + c) & ".krvg".
std::string CorporationLogoGamePath(int corporation);
// The windows a pick closes, in this order, so that none keeps the previous corporation's
// figures; the others (pending decisions, Gazette, memos, overviews, ...) stay.
inline constexpr std::array<const char*, 12> kWindowsClosedOnPick = {
    "market", "Productions", "Investm", "Transp", "Finance", "BS", "PL", "QA", "QB", "OrdSurv", "Sales_report", "Bank"};

// ---- the management-menu button --------------------------------------------------------------
inline constexpr const char* kShowManagementTip = "Display Part of Game Management Menu";
inline constexpr const char* kHideManagementTip = "Hide Game Management Menu";
inline const char* ManagementButtonTip(bool menuShown) { return menuShown ? kHideManagementTip : kShowManagementTip; }

// ---- keys (KeyCode and Shift as the key events pass them: bit 0 Shift, bit 1 Ctrl, bit 2 Alt) --
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyF12 = 123;
inline constexpr int kKeyEscape = 27;
// Ctrl+Shift+Home, on key down: hides the management menu.
bool IsHideManagementKey(int keyCode, int shift);
// Ctrl+Shift+F12, on key up: switches the debug mode.
bool IsDebugModeKey(int keyCode, int shift);

// The revision the debug mode's version line shows (VersionLine, about_box_logic.h).
inline constexpr int kProgramRevision = 1;

}  // namespace krvg
