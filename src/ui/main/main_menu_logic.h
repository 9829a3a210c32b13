// The main window's menu bar as plain rules: the menu tree with its captions and initial states,
// which window each item opens (with its view, its sound and its last step), which reports are
// refused until they exist (with the dates they name), the edition notices, the balance-type
// caption and the pages of our help. No Qt here; main_menus builds the real menus from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/window_descriptors.h"

namespace krvg {

// ---- the menu tree -------------------------------------------------------------------------
struct MainMenuItem {
  const char* Name;          // control name ("MenuMarket", "Menu_HelpSelection")
  int Index = -1;            // element of a control array, -1 for a single control
  const char* Caption = "";  // with its access-key marker "&"; "-" for a separator
  const char* Parent = "";   // control name of the menu it stands in ("" for the menu bar)
  int ParentIndex = -1;
  bool Enabled = true;
  bool Checked = false;
  bool Visible = true;
  bool Checkable = false;
};
// Every item in the order the window defines them: a menu's items follow it. The hidden shortcut
// menu is not among them (the framework builds it).
const std::vector<MainMenuItem>& MainMenuTree();
// The item by control name and index (letter case ignored), or nullptr.
const MainMenuItem* FindMainMenuItem(std::string_view name, int index = -1);
// Whether the item has items of its own.
bool IsMainMenuSubmenu(const MainMenuItem& item);

// ---- what an item does ---------------------------------------------------------------------
// The items that open a window stand in the rows of the windows they open (MenuOpening, with its
// view, sound, last step and refusals); here they are, each with its window.
struct MenuWindowRule : MenuOpening {
  std::string_view WindowClass;
};
const std::vector<MenuWindowRule>& MenuWindowRules();
const MenuWindowRule* FindMenuWindowRule(std::string_view menuName);

inline constexpr const char* kNotInEdition = "This Menu Item is not available in the Demo Version of KRVG.";
inline constexpr const char* kNotYetInEdition = "This Menu Item is not yet available in the Demo Version of KRVG.";
inline constexpr const char* kNoCompetitorText = "Your Company has no competitor.";

struct EditionNotice {
  const char* MenuName;
  const char* Text;
  bool Sound2Before;
};
const std::vector<EditionNotice>& EditionNotices();
const EditionNotice* FindEditionNotice(std::string_view menuName);

// What choosing a window item comes to, given the game's state.
struct MenuOutcome {
  enum class Kind { Open, Refuse, Other } Result = Kind::Other;
  const MenuWindowRule* Rule = nullptr;  // for Open and Refuse
  std::string Title;                     // for Refuse
  std::string Text;
};
MenuOutcome DecideMenuItem(std::string_view menuName, int currentQuarter, int baseYear,
                           int numberOfCorporations);

// ---- the other items -----------------------------------------------------------------------
// "EU Balance Type": the caption names the layout the next click switches to.
std::string BalanceTypeCaption(int balanceType);
// The layout a click switches to: 1 - BalanceType, where anything but the EU layout (1) counts as
// the traditional one.
uint8_t ToggledBalanceType(int balanceType);

// The closing balance item is enabled by the main window's activation once the closing date
// has passed (a closing date of 0 means none).
bool ClosingBalanceEnabled(double closingDate, double gameDate);

// Our help: the pages lie in "Help" under the program folder; a help context names a page.
inline constexpr int kHelpContents = 0;
inline constexpr int kHelpStandardButtons = 400;
inline constexpr const char* kHelpFolder = "Help";
inline constexpr const char* kUsingHelpPage = "using_help.html";
// The page of a context; an unknown context opens the contents.
std::string HelpPageForContext(int context);

}  // namespace krvg
