/*
 * Works out the corporate settings panels' rules without Qt: what each save button answers, the
 * authorities grid's column widths, headings and ticks, the refresh interval each screen-update
 * option gives, and the next unit picture.
 */
#include "ui/main/settings_panels_logic.h"

#include "data/format.h"
#include "data/text_helpers.h"
#include "ui/framework/form_services_logic.h"
#include "ui/main/main_menu_logic.h"

namespace krvg {

// The authorities, logotype and numerical panels play sound 6, show kNotInEdition and close. The
// units panel plays sound 6 but stays open. The interval panel, or any other index, gets the empty
// default: no sound, empty text, no close.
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
  // Column 0 takes list item row + 1, so rows 0 and 1 both read "Decision Type".
  if (col == 0) return GetListItem(kAuthorityRowList, row + 1);
  if (row == 0) return col == 1 ? "Main" : "Satellite";
  if (row == 1) return Str(col - 1);
  return {};
}

// A set bit closes the area, so the tick shows when the bit is clear. For example, row 4 and
// column 1 test bit 2 of station byte 0.
bool AuthorityTicked(const std::array<int32_t, 2>& mask, int row, int col) {
  if (row < kAuthorityFirstAreaRow || row >= kAuthorityRows || col < 1 || col >= kAuthorityCols) return false;
  const auto stations = DecisionAreaBytes(mask);
  return !IsBitSet(stations[size_t(col - 1)], static_cast<uint8_t>(row - kAuthorityFirstAreaRow));
}

float RefreshIntervalOfOption(int option) {
  if (option < 0 || option >= kIntervalOptionCount) return -1.0f;
  // The caption is read as half seconds. Option 2, "5", gives 5 / 172800, about 0.0000289 days.
  return static_cast<float>(Val(kIntervalCaptions[size_t(option)]) / 172800.0);
}

// Steps through the pictures in turn: 2 gives 0, and 0 gives 1.
int NextUnitPicture(int current) {
  if (current < 0 || current > 2) return 0;
  return (current + 1) % 3;
}

}  // namespace krvg
