/*
 * Keeps the main menu bar as a table, built once on first use, and answers lookups on it. It finds
 * items by name and index, tells whether an item has items of its own, names the window each item
 * opens, and gives the edition notices. DecideMenuItem judges whether a window item opens or is
 * refused, given the quarter and the number of corporations. The window rules are gathered from
 * the game windows' descriptor rows rather than written here. Every lookup folds letter case,
 * scans linearly and returns the first match. The pointers it hands out point into function-local
 * statics that live until the program ends.
 */
#include "ui/main/main_menu_logic.h"

#include "data/text_helpers.h"
#include "ui/framework/window_contract_logic.h"

namespace krvg {

namespace {

// Index and ParentIndex stay -1 and the flags keep their defaults, so a plain item is a single,
// enabled, visible, uncheckable control.
MainMenuItem Item(const char* name, const char* caption, const char* parent) {
  MainMenuItem item;
  item.Name = name;
  item.Caption = caption;
  item.Parent = parent;
  return item;
}

// Used for control-array elements; parentIndex stays -1 when the parent is a single control.
MainMenuItem Indexed(const char* name, int index, const char* caption, const char* parent, int parentIndex = -1) {
  MainMenuItem item = Item(name, caption, parent);
  item.Index = index;
  item.ParentIndex = parentIndex;
  return item;
}

// These modifiers, like Hidden and Checkable below, take the item by value and return the changed
// copy, so they can wrap Item(...) in one expression.
MainMenuItem Disabled(MainMenuItem item) {
  item.Enabled = false;
  return item;
}

MainMenuItem Hidden(MainMenuItem item) {
  item.Visible = false;
  return item;
}

MainMenuItem Checkable(MainMenuItem item, bool checked) {
  item.Checkable = true;
  item.Checked = checked;
  return item;
}

// Order matters: each menu is pushed before its items, and an item finds its parent by control
// name plus ParentIndex. A caption of "-" marks a separator; the MenuBar names are separators in
// the Reports and Management menus.
std::vector<MainMenuItem> BuildTree() {
  std::vector<MainMenuItem> t;
  t.push_back(Item("MenuNewDecisions", "&New Decisions", ""));
  t.push_back(Item("Menu_Strategic", "Strategic Decisions ...", "MenuNewDecisions"));
  t.push_back(Item("Menu_Establish_New_Market", "Establish New Market", "Menu_Strategic"));
  t.push_back(Item("Menu_Adopt_New_Product", "Adopt New Product", "Menu_Strategic"));
  t.push_back(Item("Menu_Establish_New_Corporate_Unit", "Establish New Corporate Unit", "Menu_Strategic"));
  t.push_back(Item("Menu_Move_Corporate_Unit_to_New_Region", "Move Corporate Unit to New Region", "Menu_Strategic"));
  t.push_back(Item("Menu_Abolish_Corporate_Unit", "Abolish Corporate Unit", "Menu_Strategic"));
  t.push_back(Item("MenuMarket", "&Market Decisions ...", "MenuNewDecisions"));
  t.push_back(Item("MenuProduction", "&Production and Purchasing Decisions ...", "MenuNewDecisions"));
  t.push_back(Item("MenuTransportation", "&Transport Decisions ...", "MenuNewDecisions"));
  t.push_back(Item("MenuInvestment", "&Investment Decisions ...", "MenuNewDecisions"));
  t.push_back(Item("MenuFinance", "&Financial Decisions ...", "MenuNewDecisions"));
  t.push_back(Item("MenuLiquidity", "Liquidity Management Decisions ...", "MenuNewDecisions"));
  t.push_back(Item("MenuDecisionAuthority", "Decision Authorities", "MenuNewDecisions"));

  t.push_back(Item("MenuReports", "&Reports", ""));
  t.push_back(Item("MenuBalanceSheets", "&Balance Sheets", "MenuReports"));
  t.push_back(Item("MenuCurrentBalanceSheets", "Current Balance Sheets", "MenuBalanceSheets"));
  t.push_back(Item("MenuCurrentBalanceSheet", "Current Balance Sheet", "MenuCurrentBalanceSheets"));
  t.push_back(Item("MenuCurrentQuarterlyBalanceSheet", "Current Quarterly Balance Sheet", "MenuCurrentBalanceSheets"));
  t.push_back(Item("MenuCurrentAnnualBalanceSheet", "Current Annual Balance Sheet", "MenuCurrentBalanceSheets"));
  t.push_back(Item("MenuQuarterlyBalanceSheets", "Quarterly &Balance Sheets", "MenuBalanceSheets"));
  t.push_back(Item("MenuAnnualBalanceSheets", "Annual &Balance Sheets", "MenuBalanceSheets"));
  t.push_back(Item("MenuCompetitorsBalanceSheets", "&Competitors' Balance Sheets", "MenuBalanceSheets"));
  t.push_back(Item("MenuBar21", "-", "MenuReports"));
  t.push_back(Item("MenuProfitandLossAccounts", "Profit and Loss Accounts", "MenuReports"));
  t.push_back(Item("MenuCurrentProfitandLossAccounts", "Current Profit and Loss Accounts", "MenuProfitandLossAccounts"));
  t.push_back(Item("MenuCurrentProfitandLossAccount", "Current Profit and Loss Account", "MenuCurrentProfitandLossAccounts"));
  t.push_back(Item("MenuCurrentQuarterlyProfitandLossAccount", "Current Quarterly Profit and Loss Account",
                   "MenuCurrentProfitandLossAccounts"));
  t.push_back(Item("MenuCurrentAnnualProfitandLossAccount", "Current Annual Profit and Loss Account",
                   "MenuCurrentProfitandLossAccounts"));
  t.push_back(Item("MenuQuarterlyProfitandLossAccounts", "Quarterly &Profit and Loss Accounts", "MenuProfitandLossAccounts"));
  t.push_back(Item("MenuAnnualProfitandLossAccounts", "Annual &Profit and Loss Accounts", "MenuProfitandLossAccounts"));
  t.push_back(Item("MenuCompetitorsProfitandLossAccounts", "&Competitors' Profit and Loss Accounts",
                   "MenuProfitandLossAccounts"));
  t.push_back(Item("MenuBar22", "-", "MenuReports"));
  t.push_back(Item("MenuSales", "Sales Reports", "MenuReports"));
  t.push_back(Item("MenuBar23", "-", "MenuReports"));
  t.push_back(Item("MenuQuart", "&Quarterly Reports", "MenuReports"));
  t.push_back(Item("MenuQA", "Profitability Breakdown &Report", "MenuQuart"));
  t.push_back(Item("MenuQB", "&Material Flow and Capacity Report", "MenuQuart"));
  t.push_back(Item("MenuBank", "Quarterly Bank &Statement", "MenuQuart"));
  t.push_back(Item("MenuBar24", "-", "MenuReports"));
  // Both closing items start disabled; ClosingBalanceEnabled is the test for turning them on.
  t.push_back(Disabled(Item("MenuClosing_Balance", "Closing  Balance", "MenuReports")));
  t.push_back(Disabled(Item("MenuClosing_PL", "Closing Profit and Loss Account", "MenuReports")));

  t.push_back(Item("MenuOverviews", "Overviews", ""));
  t.push_back(Item("MenuPendingDecisions", "&Pending Decisions", "MenuOverviews"));
  t.push_back(Item("MenuTime_devel", "&Time Development of Corporation", "MenuOverviews"));
  t.push_back(Item("MenuStock", "Price &Index and Prime Rate Development", "MenuOverviews"));

  t.push_back(Item("MenuSurveys", "Market &Surveys", ""));
  t.push_back(Item("MenuOrdersurv", "&Ordering Surveys ...", "MenuSurveys"));
  t.push_back(Item("MenuDisplaySurvey", "&Market Survey Display", "MenuSurveys"));

  t.push_back(Item("MenuNews", "News and &Communication", ""));
  t.push_back(Item("MenuGazette", "&KRVG Gazette", "MenuNews"));
  t.push_back(Item("MenuMemo", "&Memos", "MenuNews"));
  t.push_back(Item("MenuChat", "Chat", "MenuNews"));
  t.push_back(Checkable(Item("MenuGameActivity", "Current Game Activity", "MenuNews"), false));

  t.push_back(Item("MenuCorporate", "Corporate Settings", ""));
  t.push_back(Item("MenuCorpUnits", "Corporate Units", "MenuCorporate"));
  t.push_back(Item("MenuLogo", "Edit Corporate Logotype", "MenuCorporate"));
  t.push_back(Item("MenuNumerical", "Numerical Settings", "MenuCorporate"));
  t.push_back(Item("MenuInterval", "Screen Update Interval", "MenuCorporate"));
  t.push_back(Item("MenuPrinter", "Print", "MenuCorporate"));

  // Help is element 700 of the Helpm array, so every item under it must carry ParentIndex 700.
  // Without it, IsMainMenuSubmenu would not count them as Help's items.
  t.push_back(Indexed("Helpm", 700, "&Help", ""));
  t.push_back(Checkable(Item("MenuSound", "Sound On/Off", "Helpm"), true));
  // Item takes no parent index, so the last pushed element is patched in place.
  t.back().ParentIndex = 700;
  // menubar61 is a single control (index -1) standing inside the indexed Help menu.
  t.push_back(Indexed("menubar61", -1, "-", "Helpm", 700));
  t.push_back(Indexed("Menu_HelpSelection", 1, "&Contents", "Helpm", 700));
  // Elements 1 to 5 share one name, and only the index tells them apart, so FindMainMenuItem needs
  // it. Element 4 is a separator.
  t.push_back(Indexed("Menu_HelpSelection", 2, "Standard &Buttons", "Helpm", 700));
  t.push_back(Indexed("Menu_HelpSelection", 3, "Using &Help", "Helpm", 700));
  t.push_back(Indexed("Menu_HelpSelection", 4, "-", "Helpm", 700));
  t.push_back(Indexed("Menu_HelpSelection", 5, "&About KRVG ...", "Helpm", 700));

  t.push_back(Item("MenuQuit", "&Quit", ""));

  // The Management menu starts invisible; its own items are left with Visible true.
  t.push_back(Hidden(Item("MenuManagement", "Management Control", "")));
  t.push_back(Item("MenuFlash", "Send Flash Message ...", "MenuManagement"));
  t.push_back(Item("MenuBar81", "-", "MenuManagement"));
  t.push_back(Item("MenuFinancialOverviews", "Financial Overviews", "MenuManagement"));
  t.push_back(Item("MenuBar83", "-", "MenuManagement"));
  t.push_back(Item("MenuEditPrm", "Check Current &Parameters ...", "MenuManagement"));
  t.push_back(Item("MenuEditVar", "Check Corporation &Variables ...", "MenuManagement"));
  t.push_back(Item("Menu_BalanceType", "EU Balance Type", "MenuManagement"));
  return t;
}

// Rules follow the order of GameWindows().Classes() and each row's MenuItems. If two rows list the
// same menu name, FindMenuWindowRule returns the earlier one.
std::vector<MenuWindowRule> BuildRules() {
  std::vector<MenuWindowRule> rules;
  for (const WindowDescriptor* row : GameWindows().Classes())
    for (const MenuOpening& item : row->MenuItems) {
      MenuWindowRule rule;
      // Assigning through the base reference copies only the MenuOpening part, leaving WindowClass
      // to be set on the next line.
      static_cast<MenuOpening&>(rule) = item;
      rule.WindowClass = row->ClassName;
      rules.push_back(rule);
    }
  return rules;
}

}  // namespace

const std::vector<MainMenuItem>& MainMenuTree() {
  // The function-local static is built on the first call only (C++11 makes this initialisation
  // thread-safe), so references and pointers into it stay valid.
  static const std::vector<MainMenuItem> tree = BuildTree();
  return tree;
}

// Name and index must both match. With the default index of -1, Menu_HelpSelection finds nothing,
// because its elements are numbered 1 to 5. For example, ("menu_helpselection", 3) finds "Using
// &Help".
const MainMenuItem* FindMainMenuItem(std::string_view name, int index) {
  const std::string key = FoldCase(name);
  for (const MainMenuItem& item : MainMenuTree())
    if (FoldCase(item.Name) == key && item.Index == index) return &item;
  return nullptr;
}

// An item counts as a submenu when some item names it as Parent with a ParentIndex equal to its
// Index. Helpm (700) qualifies through its seven items, and Menu_Strategic through its five. A
// leaf such as MenuQuit has none.
bool IsMainMenuSubmenu(const MainMenuItem& item) {
  const std::string key = FoldCase(item.Name);
  for (const MainMenuItem& other : MainMenuTree())
    if (FoldCase(other.Parent) == key && other.ParentIndex == item.Index) return true;
  return false;
}

const std::vector<MenuWindowRule>& MenuWindowRules() {
  static const std::vector<MenuWindowRule> rules = BuildRules();
  return rules;
}

// Only the menu name is compared, with letter case folded, and the first rule found wins.
const MenuWindowRule* FindMenuWindowRule(std::string_view menuName) {
  const std::string key = FoldCase(menuName);
  for (const MenuWindowRule& rule : MenuWindowRules())
    if (FoldCase(rule.MenuName) == key) return &rule;
  return nullptr;
}

// Sound2Before is set per notice: true for the survey display, chat and the two check items, and
// false for the other three.
const std::vector<EditionNotice>& EditionNotices() {
  static const std::vector<EditionNotice> notices = {
      {"MenuTime_devel", kNotInEdition, false},    {"MenuDisplaySurvey", kNotInEdition, true},
      {"MenuChat", kNotYetInEdition, true},        {"MenuCorpUnits", kNotInEdition, false},
      {"MenuNumerical", kNotInEdition, false},     {"MenuEditPrm", kNotYetInEdition, true},
      {"MenuEditVar", kNotYetInEdition, true},
  };
  return notices;
}

const EditionNotice* FindEditionNotice(std::string_view menuName) {
  const std::string key = FoldCase(menuName);
  for (const EditionNotice& notice : EditionNotices())
    if (FoldCase(notice.MenuName) == key) return &notice;
  return nullptr;
}

// With no rule, the result stays Kind::Other and Rule stays null. The competitor test comes before
// the quarter test, so a one-corporation game gets the no-competitor refusal even when the quarter
// is also too early.
MenuOutcome DecideMenuItem(std::string_view menuName, int currentQuarter, int baseYear, int numberOfCorporations) {
  MenuOutcome outcome;
  const MenuWindowRule* rule = FindMenuWindowRule(menuName);
  if (!rule) return outcome;
  outcome.Rule = rule;
  // With a single corporation there is nobody to compare with, whatever the quarter.
  if (rule->NeedsCompetitor && numberOfCorporations < 2) {
    outcome.Result = MenuOutcome::Kind::Refuse;
    outcome.Title = rule->NoCompetitorTitle;
    outcome.Text = kNoCompetitorText;
    return outcome;
  }
  // A quarter equal to MinQuarter opens. When it is lower, the text joins RefusalBefore, the
  // number baseYear + RefusalYearOffset and RefusalAfter; for example, base 10 and offset 1 name
  // 11.
  if (currentQuarter < rule->MinQuarter) {
    outcome.Result = MenuOutcome::Kind::Refuse;
    outcome.Title = rule->RefusalTitle;
    outcome.Text = std::string(rule->RefusalBefore) + NumberText(baseYear + rule->RefusalYearOffset) + rule->RefusalAfter;
    return outcome;
  }
  outcome.Result = MenuOutcome::Kind::Open;
  return outcome;
}

std::string BalanceTypeCaption(int balanceType) {
  // The first list entry is picked for 1 and the second for any other value. The caption therefore
  // reads "Traditional Balance Type" while the EU layout is active.
  return GetListItem("Traditional Balance Type,EU Balance Type,", balanceType == 1 ? 1 : 2);
}

// 1 becomes 0, and every other value, such as 0 or 2, becomes 1.
uint8_t ToggledBalanceType(int balanceType) { return balanceType == 1 ? 0 : 1; }

// Both bounds are strict: a closing date equal to the game date stays disabled, and a closing date
// of zero or below never enables the item.
bool ClosingBalanceEnabled(double closingDate, double gameDate) { return closingDate > 0 && closingDate < gameDate; }

// Only kHelpStandardButtons has a page of its own. kHelpContents and any unknown context both fall
// through to the contents page.
std::string HelpPageForContext(int context) {
  switch (context) {
    case kHelpStandardButtons:
      return "standard_buttons.html";
    default:
      return "contents.html";
  }
}

}  // namespace krvg
