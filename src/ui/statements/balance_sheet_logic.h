// The rules of the balance sheet window BS without its controls: what each view is called and
// coloured, its title and opening label, the rows of the two statement grids in the traditional
// and the EU layout, and the amounts placed in them. The amounts are the figures library's
// (ComputeBalanceSheetItems); nothing here recomputes them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "figures/balance_sheet_figures.h"
#include "figures/breakdown_frame.h"  // kBalanceSheetBlockCodes: what a stored view reads
#include "figures/figure_table.h"
#include "ui/statements/profit_and_loss_logic.h"

namespace krvg {

class GameContext;
class DataContext;

inline constexpr const char* kBalanceSheetClass = "BS";

// "Current Balance Sheet * Demo", ...; view 20 "Liquidity Management Decisions  * Demo".
std::string BalanceSheetCaption(int view);
// The word before "Balance Sheet of" in the title: the competitor's view shows an "Annual " one.
std::string BalanceSheetTitleWord(int view);

// The same two colours as the sibling statements: the form and the background label.
using BalanceSheetColours = ProfitAndLossColours;
inline constexpr BalanceSheetColours kBalanceSheetDesignColours{0x00C0C0FFu, 0x008080FFu};
BalanceSheetColours BalanceSheetColoursOf(int view);

// "Quarterly Balance Sheet of Alpha at March 31, 2012". The closing view is dated closingDate.
std::string BalanceSheetTitle(const GameContext& ctx, int view, int shownQuarter, int shownCorporation,
                              double closingDate);
// "Opening Balance 1.1.12"; the closing view "Closing Balance " and its date.
std::string BalanceSheetOpeningLabel(const GameContext& ctx, int view, int shownQuarter, double closingDate);

// ---- the two statement grids -------------------------------------------------------------------
inline constexpr int kBalanceGridRows = 31;
inline constexpr int kBalanceGridCols = 8;
inline constexpr int kBalanceStatementRows = 23;  // rows 0 to 22 carry the statement
inline constexpr int kAssetsGrid = 0;
inline constexpr int kLiabilitiesGrid = 1;
inline constexpr int kOpeningBalanceItem = 29;

// The grid row of item n (0 to 33) in the layout of balanceType (0 traditional, 1 EU); any
// other item gives 22, the TOTAL row. Any balanceType other than 1 is the traditional layout.
int BalanceSheetRow(int item, int balanceType);
// The plain label of item n; the empty text outside 0 to 33.
std::string BalanceSheetLabel(int item);

// The amounts of one grid: rows 0 to 22 by value columns 0 to 2 (grid columns 4 to 6).
using BalanceValues = std::array<std::array<double, 3>, kBalanceStatementRows>;
BalanceValues BalanceValuesOf(const BalanceSheetItems& items, int grid, int balanceType);

// The labels of one grid in the layout: each from its start column to column 3 in one merged
// row, the bold rows bold from column 1 to 6; the column widths.
FigureTable LayOutBalanceSheetGrid(int grid, int balanceType);
// The amounts into columns 4 to 6 (an empty cell for zero).
void FillBalanceSheetGrid(const DataContext& ctx, const BalanceValues& values, FigureTable& table);
// The dated opening label over columns 2 and 3 of the opening-balance row of the liabilities.
void WriteOpeningLabel(const std::string& label, int balanceType, FigureTable& liabilities);

// ---- navigation and breakdowns ---------------------------------------------------------------------
// The arrows of the view with their tooltips: quarters and years in the quarterly view, years in
// the annual views, the competitors' screens in the competitor's view; none in the others.
ProfitAndLossArrows BalanceSheetArrows(int view, int shownQuarter, int currentQuarter, int numberOfCorporations);
// The quarter a step by a quarter (arrow 0) or a year (arrow 1) leads to, or nothing.
std::optional<int> EarlierBalanceSheetQuarter(int view, int arrow, int shownQuarter);
std::optional<int> LaterBalanceSheetQuarter(int view, int arrow, int shownQuarter, int currentQuarter);
// The arrow the Left and Right keys step with: a year in the annual views, else a quarter.
int BalanceSheetKeyArrow(int view);
// The item a press on the row of a grid explains (counted within its side, 0 for none); the title
// band gives item 0.
int BalanceSheetItemOfRow(int grid, int row, int balanceType);
// The period a breakdown reads: the shown quarter, the live state in the current views, and the
// closing state once the game has closed.
int BalanceSheetBreakdownPeriod(int view, int shownQuarter, bool gameClosed);

}  // namespace krvg
