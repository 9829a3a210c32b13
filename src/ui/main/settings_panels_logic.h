// The rules of the main window's corporate settings panels, without Qt: their colours and what
// their buttons answer, the decision-authorities grid and its ticks, the screen-update interval, the
// corporate-units editor's picture steps and colours, and when the logotype follows its file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace krvg {

// ---- the five panels Frame1(0) to Frame1(4) ------------------------------------------------------
inline constexpr int kSettingsPanelCount = 5;
enum SettingsPanel : int {
  kAuthoritiesPanel = 0,
  kLogotypePanel = 1,
  kUnitsPanel = 2,
  kNumericalPanel = 3,
  kIntervalPanel = 4,
};

inline constexpr uint32_t kSettingsPanelBackColor = 0x000000FFu;  // red
inline constexpr uint32_t kSettingsCaptionColor = 0x00FFFFFFu;

// ---- what the buttons answer -----------------------------------------------------------------------
// A save button: sound 6 (or none), the notice, and whether the panel closes after it.
struct PanelNotice {
  int SoundBefore = 0;  // 0: none
  const char* Text = "";
  bool ClosesPanel = false;
};
// execute(i), the save buttons.
PanelNotice SaveButtonNotice(int panel);
// command4(i), the three logotype buttons.
PanelNotice LogoButtonNotice();

// ---- decision authorities ------------------------------------------------------------------------
inline constexpr int kAuthorityRows = 10;
inline constexpr int kAuthorityCols = 9;
inline constexpr int kAuthorityFirstAreaRow = 2;
inline constexpr const char* kAuthorityRowList =
    "Decision Type,Decision Type,Marketing,Production/Purchasing,Transport,Investment,Finance,"
    "Liquidity Management Decisions,Ordering Surveys,Send Memos,";
inline constexpr int kAuthorityAreaRowHeight = 350;
int AuthorityColWidth(int col);
// The heading texts of the grid: column 0 of every row and rows 0 and 1 of every column.
std::string AuthorityHeading(int row, int col);
// Whether the cell (row, col) of a decision area shows the tick: the area (row - 2) is open to
// the station (col - 1) under the mask. Heading cells never show a tick.
bool AuthorityTicked(const std::array<int32_t, 2>& mask, int row, int col);

// ---- minimum interval for screen updates ---------------------------------------------------------
inline constexpr int kIntervalOptionCount = 5;
// The captions of Option2(0) to Option2(4): half seconds.
inline constexpr std::array<const char*, kIntervalOptionCount> kIntervalCaptions = {"1", "2", "5", "7", "10"};
// The refresh interval in days that an option gives: n half seconds, n / 172800. An index
// outside the five options gives nothing to change (a negative value).
float RefreshIntervalOfOption(int option);

// ---- corporate units -----------------------------------------------------------------------------
// The unit-type picture that a click on column 2 shows next: 0, 1, 2 and round again; a cell
// showing none of the three (-1) gets picture 0.
int NextUnitPicture(int current);
inline constexpr uint32_t kUnitCellBackColor = 0x00FFFFFFu;
inline constexpr uint32_t kUnitCellForeColor = 0x00800000u;
inline constexpr uint32_t kUnitChosenBackColor = 0x00000080u;
inline constexpr uint32_t kUnitChosenForeColor = 0x00FFFFFFu;

// ---- corporate logotype --------------------------------------------------------------------------
inline constexpr const char* kWatchedLogoFile = "\\KRVG Files\\Corplogo.krvg";
inline constexpr int kLogoWatchMilliseconds = 250;

}  // namespace krvg
