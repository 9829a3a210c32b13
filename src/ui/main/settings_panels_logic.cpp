#include "ui/main/settings_panels_logic.h"

#include "data/format.h"
#include "data/text_helpers.h"
#include "ui/framework/form_services_logic.h"
#include "ui/main/main_menu_logic.h"

namespace krvg {

const std::array<SettingsPanelDesign, kSettingsPanelCount>& SettingsPanelDesigns() {
  static const std::array<SettingsPanelDesign, kSettingsPanelCount> designs = {{
      {"Decision Authorities", {3120, 5640, 6495, 4455}, ""},
      {"Corporate Logotype", {5280, 2280, 1932, 2172}, ""},
      {"Corporate Units", {5400, 1800, 3492, 3612}, ""},
      {"Numerical Settings", {120, 2040, 1932, 2175}, ""},
      {"Minimum Interval for Screen Updates", {2640, 9480, 3375, 1455}, "Click frame to close"},
  }};
  return designs;
}

const std::vector<PanelButtonDesign>& SettingsPanelButtons() {
  static const std::vector<PanelButtonDesign> buttons = {
      {"execute", 0, kAuthoritiesPanel, 5040, 240, 495, 495, "Register Decision Authorities", "save"},
      {"closebutton", 0, kAuthoritiesPanel, 5760, 240, 495, 495, "Close", "close"},
      {"command4", 2, kLogotypePanel, 1320, 360, 495, 495, "Open Logotype from local File", "open"},
      {"command4", 1, kLogotypePanel, 1320, 960, 495, 495, "Make your own Corporate Logotype", "draw"},
      {"command4", 0, kLogotypePanel, 720, 1560, 495, 495, "Clear Corporate Logotype", "clear"},
      {"execute", 1, kLogotypePanel, 120, 1560, 495, 495, "Save Corporate Logotype", "save"},
      {"closebutton", 1, kLogotypePanel, 1320, 1560, 495, 495, "Close", "close"},
      {"execute", 2, kUnitsPanel, 120, 3000, 495, 495, "Save Corporate Unit Names/Symbols", "save"},
      {"closebutton", 2, kUnitsPanel, 2760, 3000, 495, 495, "Close", "close"},
      {"execute", 3, kNumericalPanel, 720, 1560, 495, 495, "Save Numerical Settings", "save"},
      {"closebutton", 3, kNumericalPanel, 1320, 1560, 495, 495, "Close", "close"},
      {"closebutton", 4, kIntervalPanel, 2880, 240, 375, 375, "Close", "close"},
  };
  return buttons;
}

PanelNotice SaveButtonNotice(int panel) {
  switch (panel) {
    case kAuthoritiesPanel:
    case kLogotypePanel:
    case kNumericalPanel:
      return {6, kNotInEdition, true};
    case kUnitsPanel:
      return {6, kNotYetInEdition, false};
    default:
      return {};
  }
}

PanelNotice LogoButtonNotice() { return {0, kNotYetInEdition, false}; }

int AuthorityColWidth(int col) {
  if (col == 0) return 1950;
  if (col == 1) return 550;
  return 500;
}

std::string AuthorityHeading(int row, int col) {
  if (row < 0 || row >= kAuthorityRows || col < 0 || col >= kAuthorityCols) return {};
  if (col == 0) return GetListItem(kAuthorityRowList, row + 1);
  if (row == 0) return col == 1 ? "Main" : "Satellite";
  if (row == 1) return Str(col - 1);
  return {};
}

bool AuthorityTicked(const std::array<int32_t, 2>& mask, int row, int col) {
  if (row < kAuthorityFirstAreaRow || row >= kAuthorityRows || col < 1 || col >= kAuthorityCols) return false;
  const auto stations = DecisionAreaBytes(mask);
  return !IsBitSet(stations[size_t(col - 1)], static_cast<uint8_t>(row - kAuthorityFirstAreaRow));
}

float RefreshIntervalOfOption(int option) {
  if (option < 0 || option >= kIntervalOptionCount) return -1.0f;
  return static_cast<float>(Val(kIntervalCaptions[size_t(option)]) / 172800.0);
}

int NextUnitPicture(int current) {
  if (current < 0 || current > 2) return 0;
  return (current + 1) % 3;
}

}  // namespace krvg
