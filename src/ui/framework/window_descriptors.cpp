/*
 * Holds the game's window rows as one constexpr table, checks them at compile time, and keeps them
 * in the catalog that shared code looks windows up in. GameWindows() builds that catalog once from
 * the table. Add() lets other rows replace or join the table's rows, and each change ends in
 * Rebuild(), which rewrites every Tag list from the rows in catalog order. The catalog stores
 * pointers, not copies: the table's rows are static, and rows passed to Add() must outlive every
 * use of the catalog. Class and Tag lookups walk the rows in order, ignoring letter case, and
 * return the first match.
 */
#include "ui/framework/window_descriptors.h"

#include "ui/framework/window_contract_logic.h"

namespace krvg {

namespace {

using M = WindowMethod;

// Shorthand for the common copy rule: grids stacked on the Excel worksheet. For example, Rows(3,
// true) puts the first grid's row 0 on sheet row 3 with SkipRepeats on.
constexpr CopyRules Rows(int firstRow, bool skip) {
  return {firstRow, skip, GridArrangement::Stacked, CopyWorkbook::ExcelWorksheet};
}

// A report the player may read only from a given quarter on; the refusal names the date.
constexpr MenuOpening Waits(MenuOpening item, int minQuarter, const char* title, const char* before, int yearOffset,
                            const char* after) {
  // Works on the copy taken by value, so the literal passed in stays untouched. The refusal text
  // is RefusalBefore, then BaseYear + RefusalYearOffset, then RefusalAfter. For the quarterly
  // balance sheets (MinQuarter 1, offset 1) that reads "You have to wait until January 1, " then
  // BaseYear + 1, then the closing words.
  item.MinQuarter = minQuarter;
  item.RefusalTitle = title;
  item.RefusalBefore = before;
  item.RefusalYearOffset = yearOffset;
  item.RefusalAfter = after;
  return item;
}

// A comparison with the other corporations, refused while there are none.
constexpr MenuOpening Competitors(MenuOpening item, const char* title) {
  // Can wrap the result of Waits, as the competitors' balance sheets do, so that one item carries
  // both refusals; the competitor test runs before the quarter test.
  item.NeedsCompetitor = true;
  item.NoCompetitorTitle = title;
  return item;
}

// The decision windows market, Productions and Investm share this control set; Transp and Finance
// spell out their own.
constexpr WindowControlNeeds kDecisionWindow{.ShortcutMenu = true, .HintGrid = true, .BadgeLayout = 1};
// Used by Sales_report, QA and QB.
constexpr WindowControlNeeds kReportWindow{.ShortcutMenu = true, .HintGrid = true, .BadgeLayout = 1};

// Designated initializers must follow the member order of WindowDescriptor. A FixedList overflow
// throws during constant evaluation and so stops the build. Row order matters: Classes() and every
// Tag list follow it, and FindTag returns the first match. Rows without a ClassName are Tag-only
// rows and must carry a Tag. CashFlow has a ClassName but an empty Tag, so Rebuild puts it in no
// list.
constexpr WindowDescriptor kRows[] = {
    // ---- the main window ----
    {.ClassName = "KRVGDemo", .Tag = "krvg", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Controls = {.ShortcutMenu = true, .BadgeLayout = 1},
     .ShortcutItems = {{.Entry = 28}}},

    // ---- decisions ----
    {.ClassName = "market", .Tag = "market", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Methods = {M::UpdateDisplay},
     .Controls = kDecisionWindow,
     .Shell = ShellMember{"Market Decisions * Demo", "stopbutton", "stop", StopControlSet::AtLoad,
                          {"Label2", "Label3"}, 7, 0, 7},
     .Copy = {{0, 8, Rows(3, true)}},
     .MenuItems = {{.MenuName = "Menu_Establish_New_Market", .Last = MenuLastStep::MarketPanel, .LastArg = 0},
                   {.MenuName = "Menu_Adopt_New_Product", .Last = MenuLastStep::MarketPanel, .LastArg = 1},
                   {.MenuName = "MenuMarket"}},
     .ShortcutItems = {{.Entry = 0}},
     .HiddenShortcutEntries = {0}},
    {.ClassName = "Productions", .Tag = "productions", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Methods = {M::UpdateDisplay, M::UpDateBourse},
     .Controls = kDecisionWindow,
     .Shell = ShellMember{"Production and Purchasing Decisions * Demo", "stopbutton", "Stop",
                          StopControlSet::AtEveryActivation, {}, 13, 1, 5},
     .Copy = {{0, 5, Rows(3, true)}},
     .MenuItems = {{.MenuName = "MenuProduction", .LoadFirst = true}},
     .ShortcutItems = {{.Entry = 1}},
     .HiddenShortcutEntries = {1}},
    {.ClassName = "Transp", .Tag = "transp", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Methods = {M::UpdateDisplaySpecial},
     .Controls = {.ShortcutMenu = true, .HintGrid = true, .InCellEditor = true, .BadgeLayout = 1},
     .Shell = ShellMember{"Transport Decisions", "stopbutton", "stop", StopControlSet::AtLoadAndActivation,
                          {"Label3", "Label4"}, 17, 2, 1},
     .Copy = {{0, 3, Rows(3, true)}},
     .MenuItems = {{.MenuName = "MenuTransportation", .Sound2 = false}},
     .ShortcutItems = {{.Entry = 2}},
     .HiddenShortcutEntries = {2}},
    {.ClassName = "Investm", .Tag = "investm", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Methods = {M::UpdateDisplay},
     .Controls = kDecisionWindow,
     .Shell = ShellMember{"Investment Decisions * Demo", "stopbutton", "stop", StopControlSet::AtEveryActivation,
                          {}, 6, 0, 6},
     .Copy = {{0, 6, Rows(3, true)}},
     .MenuItems = {{.MenuName = "Menu_Establish_New_Corporate_Unit", .Last = MenuLastStep::InvestmPanel, .LastArg = 0},
                   {.MenuName = "Menu_Move_Corporate_Unit_to_New_Region", .Last = MenuLastStep::InvestmPanel,
                    .LastArg = 2},
                   {.MenuName = "Menu_Abolish_Corporate_Unit", .Last = MenuLastStep::InvestmPanel, .LastArg = 1},
                   {.MenuName = "MenuInvestment"}},
     .ShortcutItems = {{.Entry = 3}},
     .HiddenShortcutEntries = {3}},
    {.ClassName = "Finance", .Tag = "finance", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Methods = {M::UpdateDisplay, M::UpDateBourse},
     .Controls = {.ShortcutMenu = true, .InCellEditor = true, .BadgeLayout = 1},
     .Shell = ShellMember{"Financial Decisions * Demo", "stopbutton", "stop", StopControlSet::AtLoad, {}, 4, 0, 4},
     .Copy = {{0, 0, Rows(3, true)}, {1, 3, Rows(3, false)}, {4, 4, Rows(5, false)}, {5, 5, Rows(3, false)}},
     .MenuItems = {{.MenuName = "MenuFinance"}},
     .ShortcutItems = {{.Entry = 4}},
     .HiddenShortcutEntries = {4}},

    // ---- statements ----
    {.ClassName = "BS", .Tag = "bs",
     .Methods = {M::UpdateDisplayDistant, M::UpdateArrows},
     .Controls = {.ShortcutMenu = true, .BadgeLayout = 2, .BreakdownGrid = true},
     .Copy = {{0, 0, {1, true, GridArrangement::SideBySide, CopyWorkbook::ExcelWorksheet}}, {1, 4, Rows(4, true)}},
     .MenuItems = {{.MenuName = "MenuLiquidity", .View = 20},
                   {.MenuName = "MenuCurrentBalanceSheet", .View = 0},
                   {.MenuName = "MenuCurrentQuarterlyBalanceSheet", .View = 1},
                   {.MenuName = "MenuCurrentAnnualBalanceSheet", .View = 2},
                   Waits({.MenuName = "MenuQuarterlyBalanceSheets", .View = 3}, 1, "Balance Sheet",
                         "You have to wait until January 1, ", 1,
                         " in order to read your Quarterly Balance Sheet."),
                   Waits({.MenuName = "MenuAnnualBalanceSheets", .View = 4}, 1, "Balance Sheet",
                         "You have to wait until January 1, ", 1, " in order to read your Annual Balance Sheet."),
                   Competitors(Waits({.MenuName = "MenuCompetitorsBalanceSheets", .View = 6}, 6,
                                     "Competitor's Balance Sheet", "You have to wait until after April 1, ", 2,
                                     " in order to read your competitors' Balance Sheets."),
                               "Competitor's Balance Sheet"),
                   {.MenuName = "MenuClosing_Balance", .View = 5, .Sound2 = false}},
     .ShortcutItems = {{.Entry = 5, .View = 20, .ReloadAfterShow = true},
                       {.Entry = 7, .View = 0, .ReloadAfterShow = true}},
     .CashFlowKeyToggles = true,
     .InitialView = 0},
    {.ClassName = "PL", .Tag = "pl",
     .Methods = {M::UpdateDisplayDistant, M::UpdateArrows},
     .Controls = {.ShortcutMenu = true, .BadgeLayout = 3, .BreakdownGrid = true},
     .Copy = {{0, 0, Rows(1, true)}},
     .MenuItems = {{.MenuName = "MenuCurrentProfitandLossAccount", .View = 7},
                   {.MenuName = "MenuCurrentQuarterlyProfitandLossAccount", .View = 8},
                   {.MenuName = "MenuCurrentAnnualProfitandLossAccount", .View = 9},
                   Waits({.MenuName = "MenuQuarterlyProfitandLossAccounts", .View = 10}, 2, "Profit and Loss Account",
                         "You have to wait until April 1, ", 1,
                         " in order to read your Quarterly Profit and Loss Account."),
                   Waits({.MenuName = "MenuAnnualProfitandLossAccounts", .View = 11}, 5, "Profit and Loss Account",
                         "You have to wait until January 1, ", 2,
                         " in order to read your Annual Profit and Loss Account."),
                   Competitors(Waits({.MenuName = "MenuCompetitorsProfitandLossAccounts", .View = 13}, 6,
                                     "Competitor's Profit and Loss Account", "You have to wait until after April 1, ",
                                     2, " in order to read your competitors' Profit and Loss accounts."),
                               "Competitor's Profit and Loss Account"),
                   {.MenuName = "MenuClosing_PL", .View = 12, .Sound2 = false}},
     .ShortcutItems = {{.Entry = 9, .View = 7, .ReloadAfterShow = true}},
     .InitialView = 7},

    // ---- reports ----
    {.ClassName = "Sales_report", .Tag = "sales_report", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Methods = {M::UpdateDisplayReport, M::UpdateArrows},
     .Controls = kReportWindow,
     .Shell = ShellMember{"Sales Reports * Demo", "Command1", "stop", StopControlSet::AtLoad, {"Label2"}, 16, 2, 0},
     .Copy = {{0, 5, Rows(3, true)}},
     .MenuItems = {{.MenuName = "MenuSales"}},
     .ShortcutItems = {{.Entry = 11}},
     .HiddenShortcutEntries = {10, 11}},
    {.ClassName = "QA", .Tag = "qa", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Methods = {M::UpdateDisplayDistant, M::UpdateArrows},
     .Controls = kReportWindow,
     .Copy = {{0, 3, Rows(3, false)}, {5, 5, Rows(3, false)}},
     .MenuItems = {Waits({.MenuName = "MenuQA"}, 2, "Profitability Breakdown Report", "You have to wait until April 1, ",
                         1, " in order to read your Profitability Breakdown Report.")},
     .ShortcutItems = {{.Entry = 13}},
     .HiddenShortcutEntries = {13}},
    {.ClassName = "QB", .Tag = "qb", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Methods = {M::UpdateDisplayDistant, M::UpdateArrows},
     .Controls = kReportWindow,
     .Copy = {{0, 0, Rows(3, true)}},
     .MenuItems = {Waits({.MenuName = "MenuQB"}, 2, "Material Flow and Capacity Report",
                         "You have to wait until April 1, ", 1,
                         " in order to read your Material Flow and Capacity Report.")},
     .ShortcutItems = {{.Entry = 14}},
     .HiddenShortcutEntries = {14}},

    // ---- the introduction's part ----
    {.ClassName = "CompanyLogin", .Tag = "companylogin", .Maximised = false, .Clock = false},

    {.ClassName = "FileForm", .Tag = "fileform"},

    {.ClassName = "Bank", .Tag = "bank",
     .Methods = {M::UpdateDisplayDistant, M::UpdateArrows},
     .Controls = {.ShortcutMenu = true, .HintGrid = true, .BadgeLayout = 2},
     .Copy = {{0, 1, Rows(4, true)}},
     .MenuItems = {Waits({.MenuName = "MenuBank"}, 2, "Quarterly Bank Statement", "You have to wait until April 1, ", 1,
                         " in order to read your Quarterly Bank Statement.")},
     .ShortcutItems = {{.Entry = 15}},
     .HiddenShortcutEntries = {15},
     .CashFlowKeyToggles = true},

    // ---- overviews ----
    {.ClassName = "PendingDecisions", .Tag = "pendingdecisions", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Methods = {M::UpdateCalendar},
     .Controls = {.ShortcutMenu = true, .BadgeLayout = 1},
     .Shell = ShellMember{"Pending Decisions * Demo", "stopbutton", "stop", StopControlSet::AtLoad, {}, 10, 1, 2},
     .Copy = {{0, 0, Rows(3, true)}},
     .MenuItems = {{.MenuName = "MenuPendingDecisions"}},
     .ShortcutItems = {{.Entry = 17}},
     .HiddenShortcutEntries = {17}},
    {.ClassName = "OrdSurv", .Tag = "ordsurv", .BadgeLabels = true, .CommentsBesideQuit = true,
     .Controls = {.ShortcutMenu = true, .BadgeLayout = 1},
     .Shell = ShellMember{"Ordering Market Surveys * Demo", "stopbutton", "stop", StopControlSet::AtLoad,
                          {"List1", "List2"}, 9, 1, 1},
     .Copy = {{0, 1, Rows(3, true)}},
     .MenuItems = {{.MenuName = "MenuOrdersurv"}},
     .ShortcutItems = {{.Entry = 21}},
     .HiddenShortcutEntries = {21}},
    {.ClassName = "PriceDev", .Tag = "pricedev", .CommentsBesideQuit = true,
     .Methods = {M::Display},
     .Controls = {.ShortcutMenu = true, .ChartPicture = true},
     .MenuItems = {{.MenuName = "MenuStock"}},
     .HiddenShortcutEntries = {19}},
    {.ClassName = "Fin_Overview", .Tag = "fin_overview", .OverviewLabels = true,
     .Methods = {M::UpdateArrows},
     .Controls = {.BreakdownGrid = true},
     .Copy = {{0, 0, {5, false, GridArrangement::Stacked, CopyWorkbook::MasterWorksheet}}},
     .MenuItems = {{.MenuName = "MenuFinancialOverviews"}}},

    // ---- news and communication ----
    {.ClassName = "Gazette", .Tag = "gazette", .ClockFace = "Image2",
     .Methods = {M::UpDateBourse},
     .MenuItems = {{.MenuName = "MenuGazette", .Sound2 = false, .Last = MenuLastStep::HideGazetteIcon}},
     .ShortcutItems = {{.Entry = 24}}},
    {.ClassName = "Memorandum", .Tag = "memorandum", .BadgeLabels = true, .CommentsBesideQuit = true,
     .DateLabel = "Label1",
     .Controls = {.ShortcutMenu = true, .BadgeLayout = 1},
     .Shell = ShellMember{.Caption = "KRVG Memo Exchange * Demo", .CommentsPage = 8, .CommentsByte = 1, .CommentsBit = 0},
     .MenuItems = {{.MenuName = "MenuMemo", .Last = MenuLastStep::MemoTag}},
     .HiddenShortcutEntries = {25}},
    {.ClassName = "MemoDialog", .Tag = "memodialog", .Maximised = false, .Clock = false},
    // Neither becomes the window on show: the flash window stands above the main window while it
    // waits, and the comments stand in for the window they came from, which stays current.
    {.ClassName = "Flash", .Tag = "flash", .Maximised = false, .Clock = false, .BecomesCurrent = false},
    {.ClassName = "Comments", .Tag = "comments", .BecomesCurrent = false},
    {.ClassName = "AboutBox", .Tag = "aboutbox", .Maximised = false},
    {.ClassName = "Intro", .Tag = "intro", .Clock = false},

    // ---- tool windows without a Tag ----
    {.ClassName = "CashFlow", .Tag = "", .Maximised = false, .Methods = {M::UpdateDisplay},
     .CashFlowKeyToggles = true, .BecomesCurrent = false},
    // The browser stands beside the window on show (the Gazette stays current beneath it).
    {.ClassName = "frmBrowser", .Tag = "frmbrowser", .Maximised = false, .Clock = false, .BecomesCurrent = false},

    // ---- Tags the lists name for windows this edition does not have ----
    {.Tag = "krvglogin", .Maximised = false, .Clock = false},
    {.Tag = "makelogo", .Maximised = false, .Clock = false},
    {.Tag = "display", .Maximised = false, .Clock = false},
    {.Tag = "dev2", .Clock = false},
    {.Tag = "end", .Clock = false},  // also the introduction's Tag while it plays the closing sequence
    {.Tag = "run", .Clock = false},
    {.Tag = "graph", .Clock = false},
    {.Tag = "gazette_old", .Clock = false},
    {.Tag = "displaysurvey", .BadgeLabels = true, .CommentsBesideQuit = true},
    {.Tag = "testy", .BadgeLabels = true},
    {.Tag = "develop", .BadgeLabels = true, .CommentsBesideQuit = true},
    {.Tag = "edvar", .OverviewLabels = true},
};

// Shifts only 'A' to 'Z', so any other byte, including bytes of non-ASCII letters, must match
// exactly.
constexpr char Folded(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// The length test comes first, so the loop never reads past the shorter string: "BS" against "bs"
// is true, "bs" against "bsx" is false without a loop.
constexpr bool SameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Folded(a[i]) != Folded(b[i])) return false;
  return true;
}

// Two rows of one class, or two rows of one Tag, would leave shared code to pick one by luck.
// A Tag with "*" would reach across the items of a list.
constexpr bool RowsAreSound() {
  // Compares each pair once (j starts after i). The table is small, so the quadratic walk runs
  // only at compile time.
  constexpr std::size_t n = std::size(kRows);
  for (std::size_t i = 0; i < n; ++i) {
    // A Tag-only row with no Tag would stand for nothing.
    if (!kRows[i].IsWindowClass() && kRows[i].Tag.empty()) return false;
    // A "*" inside a Tag would let "*" & Tag & "*" match across two neighbouring list items.
    if (kRows[i].Tag.find('*') != std::string_view::npos) return false;
    for (std::size_t j = i + 1; j < n; ++j) {
      // Two Tag-only rows share the empty ClassName, so only rows of a class are checked here.
      if (kRows[i].IsWindowClass() && SameFolded(kRows[i].ClassName, kRows[j].ClassName)) return false;
      // Empty Tags are exempt, so any number of class rows (such as CashFlow) may leave their Tag
      // empty.
      if (!kRows[i].Tag.empty() && SameFolded(kRows[i].Tag, kRows[j].Tag)) return false;
    }
  }
  return true;
}
// Evaluated by the compiler, so a duplicate or malformed row fails the build instead of surfacing
// at run time.
static_assert(RowsAreSound(), "every window class and every Tag has exactly one row");

// Appending "bs" then "pl" to an empty list gives "*bs*pl*": the opening "*" is written once, and
// every Tag ends with one. The shared "*" between items lets "*pl*" be found. Callers must not
// pass an empty Tag.
void Append(std::string& list, std::string_view tag) {
  if (list.empty()) list.push_back('*');
  list.append(tag.data(), tag.size());
  list.push_back('*');
}

}  // namespace

// The span covers static storage and stays valid for the whole run.
std::span<const WindowDescriptor> GameWindowRows() { return kRows; }

// Points at the table's rows in table order, then builds the lists from them.
WindowCatalog::WindowCatalog() {
  for (const WindowDescriptor& row : kRows) rows_.push_back(&row);
  Rebuild();
}

// A class row replaces the first row of the same class, in its old position. A Tag-only row
// replaces only a Tag-only row with the same Tag, never a class row. Rows already pushed by this
// call are searched too, so of two rows of one class in the span the later wins. The lists are
// rebuilt once, after the whole span.
void WindowCatalog::Add(std::span<const WindowDescriptor> rows) {
  for (const WindowDescriptor& row : rows) {
    bool replaced = false;
    for (const WindowDescriptor*& known : rows_) {
      // TagIs serves as the case-folded exact comparison for class names too.
      const bool same = row.IsWindowClass() ? TagIs(known->ClassName, row.ClassName)
                                            : !known->IsWindowClass() && TagIs(known->Tag, row.Tag);
      if (same) {
        // Writes through the reference, changing the stored pointer in place.
        known = &row;
        replaced = true;
        break;
      }
    }
    // Unmatched rows go to the end, so they come last in Classes() and in every list.
    if (!replaced) rows_.push_back(&row);
  }
  Rebuild();
}

// A new vector on each call; replaced rows keep the position of the rows they replaced.
std::vector<const WindowDescriptor*> WindowCatalog::Classes() const {
  std::vector<const WindowDescriptor*> classes;
  for (const WindowDescriptor* row : rows_)
    if (row->IsWindowClass()) classes.push_back(row);
  return classes;
}

const WindowDescriptor* WindowCatalog::FindClass(std::string_view className) const {
  // An empty name returns nullptr at once.
  if (className.empty()) return nullptr;
  for (const WindowDescriptor* row : rows_)
    if (row->IsWindowClass() && TagIs(row->ClassName, className)) return row;
  return nullptr;
}

const WindowDescriptor* WindowCatalog::FindTag(std::string_view tag) const {
  // Without this check an empty Tag would compare equal to the empty Tag of a row such as
  // CashFlow.
  if (tag.empty()) return nullptr;
  // Tag-only rows are searched too, so the result may have no ClassName.
  for (const WindowDescriptor* row : rows_)
    if (TagIs(row->Tag, tag)) return row;
  return nullptr;
}

void WindowCatalog::Rebuild() {
  // Every list starts empty, so rows replaced by Add leave nothing behind.
  lists_ = {};
  for (const WindowDescriptor* row : rows_) {
    const std::string_view tag = row->Tag;
    // "**" would make every list hold the empty Tag.
    if (tag.empty()) continue;
    // Each list follows catalog order: with bs before pl in the rows, Arrows begins "*bs*pl*".
    if (row->Offers(WindowMethod::UpDateBourse)) Append(lists_.Bourse, tag);
    if (row->Offers(WindowMethod::UpdateArrows)) Append(lists_.Arrows, tag);
    // Maximised defaults to true, so only rows that turn it off land here. For example
    // CompanyLogin adds "companylogin*" to this list.
    if (!row->Maximised) Append(lists_.NotMaximised, tag);
    if (!row->Clock) Append(lists_.NoClock, tag);
    if (row->BadgeLabels) Append(lists_.BadgeLabels, tag);
    if (row->CommentsBesideQuit) Append(lists_.CommentsBesideQuit, tag);
    // The overview list has no leading "*": its test looks for Tag & "*".
    if (row->OverviewLabels) lists_.OverviewLabels.append(tag).push_back('*');
  }
}

// Built on the first call; C++ makes the initialisation of a function-local static happen once,
// even with concurrent callers. The const reference leaves no way to call Add on it.
const WindowCatalog& GameWindows() {
  static const WindowCatalog catalog;
  return catalog;
}

}  // namespace krvg
