// The rules of the profit and loss window PL without its controls: what each view is called and
// coloured, which quarter and corporation it opens on, which two periods it reads, its title, the
// account grid's texts, the arrows it offers and where they step. The figures themselves are the
// figures library's (ProfitAndLossLines); nothing here recomputes them.
//
// The views are the numbers the main window's menus set: 7 the account since the start of the
// game, 8 the current quarter, 9 the current year, 10 a stored quarter, 11 a stored year, 12 the
// closing account and 13 a competitor's stored year.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "figures/figure_table.h"
#include "figures/periods.h"
#include "figures/statement_figures.h"
#include "platform/vb_colors.h"

namespace krvg {

class GameContext;
class DataContext;

inline constexpr const char* kProfitAndLossClass = "PL";
inline constexpr int kProfitAndLossFirstView = 7;
inline constexpr int kProfitAndLossLastView = 13;

// A view outside 7 to 13 (a damaged setting) is shown as the account since the start.
int ProfitAndLossViewOrDefault(int view);
// The stored views read their later period from a quarter's file and ignore refreshes from outside.
bool IsStoredProfitAndLossView(int view);

// "Current ", "Current Quarterly ", ..., "Closing "; the competitor's view is an "Annual " account.
std::string ProfitAndLossPrefix(int view);
// The window's caption: "Quarterly Profit and Loss Account * Demo".
std::string ProfitAndLossCaption(int view);

struct ProfitAndLossColours {
  VbColor Window = 0;
  VbColor Panel = 0;  // background_label
};
// The closing view keeps the window's design colours.
inline constexpr ProfitAndLossColours kProfitAndLossDesignColours{0x00FFC0C0u, 0x00FF8080u};
ProfitAndLossColours ProfitAndLossColoursOf(int view);

// The later quarter the window opens on: the current quarter in the current views, the last
// completed quarter in view 10, the end of the last completed fiscal year in views 11 and 13; the
// closing view keeps what it had.
int ShownQuarterAtLoad(int view, int currentQuarter, int shownQuarter);
// The corporation a view opens on: the own one, or in the competitor's view corporation 1 (2 when
// the own corporation is 1).
int ShownCorporationAtLoad(int view, int ownCorporation);

// The competitor's view draws nothing with fewer than two corporations or before quarter 6.
bool ProfitAndLossViewDrawable(int view, int numberOfCorporations, int currentQuarter);

// The two periods of the view: the later one (10000 the live state in the current views) and the
// earlier one, never below period 0.
AccountPeriod ProfitAndLossPeriod(const GameContext& ctx, int view, int shownQuarter);

// The title: prefix "Profit and Loss Account of", the corporation and the period, three lines.
std::string ProfitAndLossPeriodText(const GameContext& ctx, int view, int shownQuarter, int shownCorporation);

// ---- the account grid -----------------------------------------------------------------------
inline constexpr int kAccountGridRows = 25;
inline constexpr int kAccountGridCols = 5;
inline constexpr std::array<int, kAccountGridCols> kAccountGridColWidths{1000, 2700, 1500, 1500, 1000};
// The result rows, bold, whose zero shows "0".
inline constexpr std::array<int, 6> kAccountResultRows{4, 9, 13, 17, 21, 24};

// AccountValues: the amounts of grid columns 2 (element 0) and 3 (element 1) by row.
using AccountValues = std::array<std::array<double, 2>, kAccountGridRows>;
AccountValues AccountValuesOf(const ProfitAndLossLines& lines);

// The whole account grid: the labels in column 1, the result rows bold in columns 1 to 4, and the
// amounts in columns 2 and 3.
FigureTable ProfitAndLossAccountTable(const DataContext& ctx, const AccountValues& values);

// ---- loading and computing ------------------------------------------------------------------
// Reads the view's periods of the corporation into the slots: WorkCompany from the stored later
// quarter (the current views read their later state from LiveCompany), CompareCompany from the
// earlier period. Returns the earlier period read.
int LoadProfitAndLossPeriods(GameContext& ctx, int view, int shownQuarter, int shownCorporation);
// Reads CompareCompany alone, for a current view whose earlier period moved on with the quarter.
void LoadProfitAndLossEarlierPeriod(GameContext& ctx, int earlierPeriod, int shownCorporation);

// The account of the view from the slots as loaded (later: LiveCompany in the current views,
// WorkCompany in the stored ones; earlier: CompareCompany). BalanceWorkTotals is left holding the
// tax position of the later state, as the other reports of the tax figures expect.
ProfitAndLossLines ComputeProfitAndLossAccount(GameContext& ctx, int view);

// ---- arrows and steps -------------------------------------------------------------------------
struct ArrowButtonState {
  bool Visible = false;
  std::optional<std::string> ToolTip;  // set when the view gives the arrow its own tooltip
};
struct ProfitAndLossArrows {
  std::array<ArrowButtonState, 2> leftarrow;   // 0 a quarter, 1 a year back
  std::array<ArrowButtonState, 2> rightarrow;  // 0 a quarter, 1 a year forward
  ArrowButtonState uparrow;                    // the next corporation
  ArrowButtonState downarrow;                  // the previous corporation
};
ProfitAndLossArrows ProfitAndLossArrowsFor(int view, int shownQuarter, int currentQuarter, int numberOfCorporations);

// The quarter a step leads to, or nothing where the view does not step that way.
std::optional<int> PreviousPeriodQuarter(int view, int arrow, int shownQuarter);
std::optional<int> NextPeriodQuarter(int view, int arrow, int shownQuarter, int currentQuarter);
// The arrow the Left and Right keys step with: years in the stored-year views, else quarters.
int ArrowOfPeriodKeys(int view);
// The competitor after (before) the shown one, skipping the own corporation and wrapping round.
int NextCorporation(int shownCorporation, int ownCorporation, int numberOfCorporations);
int PreviousCorporation(int shownCorporation, int ownCorporation, int numberOfCorporations);

}  // namespace krvg
