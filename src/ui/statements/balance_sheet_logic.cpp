/*
 * Turns the balance sheet's fixed item table into grid contents and window texts. Each of the 34
 * items carries its label, start column, boldness and a row in each of two layouts. The layout and
 * fill functions place the items of one side (assets from item 0, liabilities from
 * kFirstLiabilityItem) by that row. The caption, title, colour and opening-label functions choose
 * by view number. The arrow, step and breakdown-period functions turn the shown quarter into what
 * the navigation may offer. Nothing here keeps state between calls.
 */
#include "ui/statements/balance_sheet_logic.h"

#include "data/company_file.h"
#include "data/dates.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"

namespace krvg {

namespace {

// One balance sheet line: its text, the grid column its label starts in, whether columns 1 to 6
// are bold, and its row in the traditional (balanceType 0) and EU (balanceType 1) layout.
struct ItemLayout {
  const char* Label;
  int StartColumn;
  bool Bold;
  int TraditionalRow;
  int EuRow;
};
// The EU layout lists the fixed assets first with the current assets reversed below them, and
// the equity before the liabilities.
constexpr std::array<ItemLayout, kBalanceSheetItems> kItems{{
    {"ASSETS", 1, true, 2, 2},
    {"Current Assets", 1, true, 4, 10},
    {"Current Bank Account (Debit)", 2, false, 5, 20},
    {"Interest Receivable", 2, false, 6, 19},
    {"Short Term Investments", 2, false, 7, 18},
    {"Trade Debtors", 2, false, 8, 17},
    {"Materials-on-Order", 2, false, 9, 16},
    {"Materials-in-Transit", 2, false, 10, 15},
    {"Raw Materials Stock", 2, false, 11, 14},
    {"Work-in-Progress", 2, false, 12, 13},
    {"Finished Goods", 2, false, 13, 12},
    {"Goods-in-Transit", 2, false, 14, 11},
    {"Fixed Assets", 1, true, 17, 4},
    {"Buildings and Machinery", 2, false, 18, 5},
    {"Warehouses", 2, false, 19, 6},
    {"Plants under Construction", 2, false, 20, 7},
    {"TOTAL", 1, true, 22, 22},
    {"LIABILITIES", 1, true, 2, 11},
    {"Current Liabilities", 1, true, 4, 15},
    {"Current Bank Account (Credit)", 2, false, 5, 19},
    {"Accrued Interest", 2, false, 6, 18},
    {"Trade Creditors", 2, false, 7, 16},
    {"Current Tax Due", 2, false, 8, 17},
    {"Bank Loans", 1, true, 9, 14},
    {"Provision for Stock Writedown", 1, true, 10, 13},
    {"Total Liabilities", 3, true, 11, 20},
    {"EQUITY", 1, true, 13, 2},
    {"Ordinary Share Capital", 1, true, 15, 4},
    {"Profit/Loss", 1, true, 16, 5},
    {"Opening Balance", 2, false, 17, 6},
    {"Retained For the Period", 2, false, 18, 7},
    {"Dividends", 2, false, 19, 8},
    {"Total Equity", 3, true, 20, 9},
    {"TOTAL", 1, true, 22, 22},
}};

// Column 3 holds the longest labels whole ("Current Bank Account (Credit)", "Provision for Stock
// Writedown" in bold) at the grids' font.
constexpr std::array<int, 7> kAssetsWidths{350, 300, 300, 2000, 0, 1350, 1350};
// Values go into columns 4 to 6. The assets' column 4 is zero wide, so the first value column
// never shows on that side, while the liabilities show all three.
constexpr std::array<int, 7> kLiabilitiesWidths{350, 300, 300, 2000, 1300, 1300, 1300};

// Any grid other than the liabilities, the title band included, starts at item 0 and so reads as
// the assets side.
int FirstItemOf(int grid) { return grid == kLiabilitiesGrid ? kFirstLiabilityItem : 0; }

// A corporation index outside the name list gives an empty name rather than an out-of-range read,
// so the title still forms.
std::string ShownName(const GameContext& ctx, int corporation) {
  return corporation >= 0 && size_t(corporation) < ctx.CorporationNames.size()
             ? Trim(ctx.CorporationNames[size_t(corporation)])
             : std::string();
}

}  // namespace

// The window caption per view number. Views with no case of their own, beyond the listed ones,
// share the generic caption.
std::string BalanceSheetCaption(int view) {
  switch (view) {
    case 0: return "Current Balance Sheet * Demo";
    case 1: return "Current Quarterly Balance Sheet * Demo";
    case 2: return "Current Annual Balance Sheet * Demo";
    case 3: return "Quarterly Balance Sheet * Demo";
    case 4: return "Annual Balance Sheet * Demo";
    case 5: return "Closing Balance Sheet * Demo";
    case 6: return "Competitor's Annual Balance Sheet * Demo";
    case kLiquidityView: return "Liquidity Management Decisions  * Demo";
    default: return "Balance Sheet * Demo";
  }
}

// Views 4 and 6 share "Annual ", so the competitor's sheet reads like the player's own annual
// sheet.
std::string BalanceSheetTitleWord(int view) {
  switch (view) {
    case 0:
    case kLiquidityView: return "Current ";
    case 1: return "Current Quarterly ";
    case 2: return "Current Annual ";
    case 3: return "Quarterly ";
    case 4:
    case 6: return "Annual ";
    case 5: return "Closing ";
    default: return "";
  }
}

// The pair is {window, panel} colour. The liquidity view and any unlisted view fall back to the
// design colours that the control table is built with.
BalanceSheetColours BalanceSheetColoursOf(int view) {
  switch (view) {
    case 0: return {0x0000C000u, 0x0080C0FFu};
    case 1:
    case 3: return {0x00008000u, 0x0080C0FFu};
    case 2:
    case 4: return {0x00FF8080u, 0x00800000u};
    case 5:
    case 6: return {0x00FFC0C0u, 0x00FF8080u};
    default: return kBalanceSheetDesignColours;
  }
}

// The date is chosen in order: the closing view takes closingDate, a stored view takes the last
// day of its shown quarter, and every other view takes the current game date.
std::string BalanceSheetTitle(const GameContext& ctx, int view, int shownQuarter, int shownCorporation,
                              double closingDate) {
  double date = ctx.GameDate;
  if (view == 5)
    date = closingDate;
  else if (IsStoredBalanceSheetView(view))
    date = LastDayOfQuarter(ctx, shownQuarter);
  return BalanceSheetTitleWord(view) + "Balance Sheet of " + ShownName(ctx, shownCorporation) + " at " +
         FormatDate(date, "mmmm d, yyyy");
}

// The default opens on quarter 1's first day. Views 4 and 6 step back three quarters because an
// annual sheet at the end of quarter q covers quarters q-3 to q. For example, shownQuarter 7 opens
// on the first day of quarter 4.
std::string BalanceSheetOpeningLabel(const GameContext& ctx, int view, int shownQuarter, double closingDate) {
  if (view == 5) return "Closing Balance " + FormatDate(closingDate, "d.m.yy");
  double date = FirstDayOfQuarter(ctx, 1);
  switch (view) {
    case 1: date = FirstDayOfQuarter(ctx, ctx.CurrentQuarter); break;
    case 2: date = DateSerial(Year(ctx.GameDate), 1, 1); break;
    case 3: date = FirstDayOfQuarter(ctx, shownQuarter); break;
    case 4:
    case 6: date = FirstDayOfQuarter(ctx, shownQuarter - 3); break;
    default: break;
  }
  return "Opening Balance " + FormatDate(date, "d.m.yy");
}

// Both layouts put TOTAL on row 22, so an item out of range lands on a row that always exists,
// never past the grid.
int BalanceSheetRow(int item, int balanceType) {
  if (item < 0 || item >= kBalanceSheetItems) return 22;
  const ItemLayout& l = kItems[size_t(item)];
  return balanceType == 1 ? l.EuRow : l.TraditionalRow;
}

std::string BalanceSheetLabel(int item) {
  return item >= 0 && item < kBalanceSheetItems ? kItems[size_t(item)].Label : "";
}

// Items marked kNoValueColumn (the headings) are skipped. If two items share a row and column, the
// later one's amount stands. Rows without an item keep 0.
BalanceValues BalanceValuesOf(const BalanceSheetItems& items, int grid, int balanceType) {
  BalanceValues v{};
  const int first = FirstItemOf(grid);
  for (int n = first; n < first + kFirstLiabilityItem; ++n) {
    const BalanceSheetItem& item = items[size_t(n)];
    if (item.ValueColumn == kNoValueColumn) continue;
    v[size_t(BalanceSheetRow(n, balanceType))][size_t(item.ValueColumn)] = item.Amount;
  }
  return v;
}

// Each side walks kFirstLiabilityItem items from its first. The column widths come first, so the
// table carries them into the grid when it is shown.
FigureTable LayOutBalanceSheetGrid(int grid, int balanceType) {
  FigureTable t(kBalanceGridRows, kBalanceGridCols);
  const auto& widths = grid == kLiabilitiesGrid ? kLiabilitiesWidths : kAssetsWidths;
  for (size_t c = 0; c < widths.size(); ++c) t.SetColWidth(int(c), widths[c]);
  const int first = FirstItemOf(grid);
  for (int n = first; n < first + kFirstLiabilityItem; ++n) {
    const ItemLayout& l = kItems[size_t(n)];
    const int row = BalanceSheetRow(n, balanceType);
    // The label fills every column from its start to column 3 and the merged row shows it once.
    for (int c = l.StartColumn; c <= 3; ++c) t.Cell(row, c).Text = l.Label;
    t.SetMergeRow(row, true);
    if (l.Bold)
      for (int c = 1; c <= 6; ++c) t.Cell(row, c).Bold = true;
  }
  return t;
}

// Every row 0 to 22 is rewritten in columns 4 to 6, rows without an item too. A fill therefore
// clears the amounts of an earlier period.
void FillBalanceSheetGrid(const DataContext& ctx, const BalanceValues& values, FigureTable& table) {
  for (int row = 0; row < kBalanceStatementRows; ++row)
    for (int j = 0; j < 3; ++j) table.Cell(row, j + 4).Text = FormatAmount(ctx, values[size_t(row)][size_t(j)], 0);
}

// The opening-balance label starts in column 2, so both cells of its merged range get the dated
// text and the merge shows it once.
void WriteOpeningLabel(const std::string& label, int balanceType, FigureTable& liabilities) {
  const int row = BalanceSheetRow(kOpeningBalanceItem, balanceType);
  liabilities.Cell(row, 2).Text = label;
  liabilities.Cell(row, 3).Text = label;
}

// In view 3, for example, with currentQuarter 10 and shownQuarter 5, all four steps are on: 5 > 0,
// 5 < 9, 5 > 3 and 5 < 6. At shownQuarter 6 the year-forward step goes off. The competitor arrows
// need view 6, more than one corporation and currentQuarter above 5.
ProfitAndLossArrows BalanceSheetArrows(int view, int shownQuarter, int currentQuarter, int numberOfCorporations) {
  ProfitAndLossArrows a;
  auto& [back, yearBack] = a.leftarrow;
  auto& [forward, yearForward] = a.rightarrow;
  if (view == 3) {
    back = {shownQuarter > 0, "Previous Quarter"};
    forward = {shownQuarter < currentQuarter - 1, "Next Quarter"};
    yearBack = {shownQuarter > 3, "One Year Earlier"};
    yearForward = {shownQuarter < currentQuarter - 4, "One Year Later"};
  } else if (view == 4 || view == 6) {
    yearBack = {shownQuarter > 3, "Previous Year"};
    yearForward = {shownQuarter < currentQuarter - 4, "Next Year"};
  }
  if (view == 6 && numberOfCorporations > 1 && currentQuarter > 5) a.uparrow.Visible = a.downarrow.Visible = true;
  return a;
}

// These guards match the ones that enable the arrows, so a key press on a hidden arrow's step
// yields nothing. A year back needs shownQuarter of at least 4, so the result is never negative.
std::optional<int> EarlierBalanceSheetQuarter(int view, int arrow, int shownQuarter) {
  if (arrow == 0 && view == 3 && shownQuarter > 0) return shownQuarter - 1;
  if (arrow == 1 && (view == 3 || view == 4 || view == 6) && shownQuarter >= 4) return shownQuarter - 4;
  return std::nullopt;
}

// The first guard stops both steps at the last closed quarter. A year forward also needs
// shownQuarter < currentQuarter - 4, so, for example, quarter 5 with currentQuarter 10 leads to 9,
// never past currentQuarter - 1.
std::optional<int> LaterBalanceSheetQuarter(int view, int arrow, int shownQuarter, int currentQuarter) {
  if (shownQuarter >= currentQuarter - 1) return std::nullopt;
  if (arrow == 0 && view == 3) return shownQuarter + 1;
  if (arrow == 1 && (view == 3 || view == 4 || view == 6) && shownQuarter < currentQuarter - 4)
    return shownQuarter + 4;
  return std::nullopt;
}

// The competitor's sheets are annual ones too: the keys step them by a year.
int BalanceSheetKeyArrow(int view) { return view == 4 || view == 6 ? 1 : 0; }

// The match is counted from 1 among up to 17 items after the side's first item. The first item
// whose layout row equals `row` wins. The title band and rows that no item reaches give 0.
int BalanceSheetItemOfRow(int grid, int row, int balanceType) {
  if (grid != kAssetsGrid && grid != kLiabilitiesGrid) return 0;
  const int first = grid == kAssetsGrid ? 1 : kFirstLiabilityItem + 1;
  for (int k = 1; k <= 17; ++k)
    if (BalanceSheetRow(first + k, balanceType) == row) return k;
  return 0;
}

// Views 0 to 2 always read the live state. The closing view reads the live state until the game is
// marked closed, and the stored views read their shown quarter.
int BalanceSheetBreakdownPeriod(int view, int shownQuarter, bool gameClosed) {
  if (view >= 0 && view <= 2) return kLivePeriod;
  if (view == 5) return gameClosed ? kClosingPeriod : kLivePeriod;
  return shownQuarter;
}

}  // namespace krvg
