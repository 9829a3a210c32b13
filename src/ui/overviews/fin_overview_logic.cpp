/*
 * Pure functions that turn a view number, a shown quarter and the current quarter into what the
 * overviews window needs: list items, whether a view may open and on which quarter, live arrows
 * and their steps, the periods and block codes to read, period dates and titles, and what a press
 * opens. Views run 0..15; 6 and 13 are unused. OverviewViewOf and OverviewListOfView convert
 * between a view and its list item, and every other function keys on the view. Nothing is stored
 * between calls; only the constant tables below are shared.
 */
#include "ui/overviews/fin_overview_logic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "ui/framework/figure_popup_logic.h"

namespace krvg {

namespace {

constexpr std::array<const char*, 6> kAccountItems = {"Current", "Current Quarterly", "Current Annual",
                                                      "Quarterly", "Annual", "Hypothetical Liquidation"};
constexpr std::array<const char*, 2> kIndicatorItems = {"Quarterly", "Annual"};
constexpr std::array<const char*, 3> kSuffixes = {" Balance Sheets", " Profit and Loss Accounts", " Indicators"};
// This is each list's first view: list 1 item 3, "Quarterly Profit and Loss Accounts", is view 7 +
// 3 = 10. The gaps leave views 6 and 13 in no list.
constexpr std::array<int, 3> kFirstViewOfList = {0, 7, 14};

// There is no range check here; each caller bounds the list before calling.
int ItemCount(int list) { return list == 2 ? int(kIndicatorItems.size()) : int(kAccountItems.size()); }

constexpr const char* kBalanceSheetBlocks = "$EGIK.02g&+PQTULhik";
constexpr const char* kProfitAndLossBlocks = "$*3XYZNWCA'=MjEGIK.02g&+PQTULhik";
constexpr const char* kIndicatorBlocks = "$EGIK.02g&+PQTULhik3R5V/";

// The end of the year before the one that holds quarter s.
int YearEndBefore(int s) { return int(std::floor((s - 1) / 4.0)) * 4; }

}  // namespace

std::vector<std::string> OverviewViewListItems(int list) {
  std::vector<std::string> items;
  if (list < 0 || list >= kOverviewViewLists) return items;
  for (int i = 0; i < ItemCount(list); ++i)
    items.push_back(std::string(list == 2 ? kIndicatorItems[size_t(i)] : kAccountItems[size_t(i)]) +
                    kSuffixes[size_t(list)]);
  return items;
}

std::string OverviewViewListPrompt(int list) {
  switch (list) {
    case 0: return "Select Type of Balance Sheet";
    case 1: return "Select Type of P/L Account";
    case 2: return "Select Indicator Period";
    default: return {};
  }
}

std::optional<int> OverviewViewOf(int list, int item) {
  if (list < 0 || list >= kOverviewViewLists || item < 0 || item >= ItemCount(list)) return std::nullopt;
  return kFirstViewOfList[size_t(list)] + item;
}

// This inverts OverviewViewOf; each range is the list's first view plus its item count.
std::optional<int> OverviewListOfView(int view) {
  if (view >= 0 && view <= 5) return 0;
  if (view >= 7 && view <= 12) return 1;
  if (view == 14 || view == 15) return 2;
  return std::nullopt;
}

int OverviewItemOfView(int view) {
  const auto list = OverviewListOfView(view);
  return list ? view - kFirstViewOfList[size_t(*list)] : -1;
}

std::string OverviewViewItemText(int view) {
  const auto list = OverviewListOfView(view);
  if (!list) return {};
  // The index is in range because the list was found. For example, view 12 gives list 1 item 5,
  // "Hypothetical Liquidation Profit and Loss Accounts".
  return OverviewViewListItems(*list)[size_t(OverviewItemOfView(view))];
}

// Items 3 and 4 of the account lists and both indicator items are stored. Every other value,
// including views outside the lists, counts as Live.
OverviewGroup OverviewGroupOf(int view) {
  switch (view) {
    case 3:
    case 10:
    case 14: return OverviewGroup::Quarterly;
    case 4:
    case 11:
    case 15: return OverviewGroup::Annual;
    default: return OverviewGroup::Live;
  }
}

// The thresholds match OverviewShownQuarterOnChoice. A stored quarter opens on current − 1, which
// reaches 1 only from quarter 2. A stored year opens on YearEndBefore(current), which is 0 up to
// quarter 4 and 4 from quarter 5.
bool OverviewViewRefused(int view, int currentQuarter) {
  if (currentQuarter < 1) return true;
  switch (OverviewGroupOf(view)) {
    case OverviewGroup::Quarterly: return currentQuarter < 2;
    case OverviewGroup::Annual: return currentQuarter < 5;
    default: return false;
  }
}

OverviewNotice OverviewRefusalNotice(int list) {
  switch (list) {
    case 0: return {"This Balance Sheet is not yet available", "Balance Sheet Request"};
    case 1: return {"This Profit and Loss Account is not yet available", "Profit and Loss Account Request"};
    default: return {"This Set of Indicators is not yet available", "Indicator Request"};
  }
}

// With current quarter 8, a live view shows 8, a stored quarter 7, and a stored year floor(7 / 4)
// * 4 = 4. The year ending at 8 is shown only from quarter 9.
int OverviewShownQuarterOnChoice(int view, int currentQuarter) {
  switch (OverviewGroupOf(view)) {
    case OverviewGroup::Quarterly: return currentQuarter - 1;
    case OverviewGroup::Annual: return YearEndBefore(currentQuarter);
    default: return currentQuarter;
  }
}

namespace {

// The lowest shown quarter from which a year back is taken. The balance sheets may go back to
// the start of the game; an account or indicator needs the year before its start as well.
int YearBackFrom(bool sales, int view) {
  if (sales) return 5;
  // Stored balance sheets read only the shown period, so a year back from 4 to 0 is allowed.
  if (view == 3 || view == 4) return 4;
  // Stored accounts and indicators also read a year earlier. A quarter steps back from 5 to 1, and
  // a year from 8 to 4, whose plan compares it with 0.
  return OverviewGroupOf(view) == OverviewGroup::Quarterly ? 5 : 8;
}

}  // namespace

// Sales and stored quarters get both arrow pairs, stored years only the year pair, and live views
// none (all false with empty tips). With current 9, a stored year at 4 may go right because 4 < 5;
// at 8 it may not.
OverviewArrows OverviewArrowsFor(bool sales, int view, int shown, int current) {
  OverviewArrows a;
  const OverviewGroup group = OverviewGroupOf(view);
  if (sales || group == OverviewGroup::Quarterly) {
    a.Left[0] = shown > 1;
    a.Right[0] = sales ? shown < current : shown < current - 1;
    a.Left[1] = sales ? shown > 3 : shown >= YearBackFrom(false, view);
    a.Right[1] = sales ? shown < current - 3 : shown < current - 4;
    a.LeftTip[0] = "Previous Quarter";
    a.RightTip[0] = "Next Quarter";
    a.LeftTip[1] = "One Year Earlier";
    a.RightTip[1] = "One Year Later";
  } else if (group == OverviewGroup::Annual) {
    a.Left[1] = shown >= YearBackFrom(false, view);
    a.Right[1] = shown < current - 4;
    a.LeftTip[1] = "Previous Year";
    a.RightTip[1] = "Next Year";
  }
  return a;
}

// Live views and a stored year's quarter arrow leave the quarter as it is. For a stored quarter
// with current 7, forward from 6 stays at 6, and a year back from 5 goes to 1 while from 4 it
// stays.
int OverviewStep(bool sales, int view, int shown, int current, int arrow, bool forward) {
  const OverviewGroup group = OverviewGroupOf(view);
  if (!sales && group == OverviewGroup::Live) return shown;
  if (arrow == 0) {
    if (!sales && group == OverviewGroup::Annual) return shown;
    if (forward) return shown < (sales ? current : current - 1) ? shown + 1 : shown;
    return shown > 1 ? shown - 1 : shown;
  }
  if (forward) return shown < current - 4 ? shown + 4 : shown;
  return shown >= YearBackFrom(sales, view) ? shown - 4 : shown;
}

// The sales report always maps a key to the quarter arrow and leaves the bound to OverviewStep.
// Stored years press the year arrow, and going back from quarter 1 or below presses nothing.
std::optional<int> OverviewKeyArrow(bool sales, int view, int shown, bool forward) {
  if (sales) return 0;
  switch (OverviewGroupOf(view)) {
    case OverviewGroup::Quarterly:
      if (!forward && shown <= 1) return std::nullopt;
      return 0;
    case OverviewGroup::Annual:
      if (!forward && shown <= 1) return std::nullopt;
      return 1;
    default: return std::nullopt;
  }
}

OverviewLoadPlan OverviewLoadPlanOf(int view, int s) {
  OverviewLoadPlan p;
  // The lambda clamps an earlier period to 0, the start of the game: view 11 at quarter 4 compares
  // 4 with max(0, 0) = 0.
  const auto earlier = [](int period) { return std::optional<int>(std::max(0, period)); };
  switch (view) {
    case 0:
    case 1:
    case 2:
    case 5: p = {kLivePeriod, std::nullopt, kBalanceSheetBlocks}; break;
    case 3:
    case 4: p = {s, std::nullopt, kBalanceSheetBlocks}; break;
    case 7: p = {kLivePeriod, earlier(0), kProfitAndLossBlocks}; break;
    case 8: p = {kLivePeriod, earlier(s - 1), kProfitAndLossBlocks}; break;
    case 9:
    // The annual current and liquidation accounts compare the live state with the previous year's
    // end; for example, s = 7 gives 4.
    case 12: p = {kLivePeriod, earlier(YearEndBefore(s)), kProfitAndLossBlocks}; break;
    case 10: p = {s, earlier(s - 1), kProfitAndLossBlocks}; break;
    case 11: p = {s, earlier(s - 4), kProfitAndLossBlocks}; break;
    case 14: p = {s, earlier(s - 1), kIndicatorBlocks}; break;
    case 15: p = {s, earlier(s - 4), kIndicatorBlocks}; break;
    default: p = {kLivePeriod, std::nullopt, kBalanceSheetBlocks}; break;
  }
  p.LaterPeriod = std::max(0, p.LaterPeriod);
  return p;
}

// Shown 3 with current 5 reads 3 against 2; at shown 1 the earlier period clamps to 0.
OverviewLoadPlan SalesLoadPlanOf(int shown, int current) {
  return {shown == current ? kLivePeriod : std::max(0, shown), std::max(0, shown - 1), "@)"};
}

OverviewPeriod OverviewPeriodOf(int baseYear, int view, int current, int shown, double gameDate) {
  const double today = DayOf(gameDate);
  const double newYear = DateSerial(Year(gameDate), 1, 1);
  switch (view) {
    case 0:
    case 7: return {FirstDayOfQuarter(baseYear, 1), today};
    case 1:
    case 8: return {FirstDayOfQuarter(baseYear, current), today};
    case 2:
    case 5:
    case 9:
    case 12: return {newYear, today};
    case 4:
    case 11:
    // An annual view spans four quarters ending at the shown one. Shown 8 runs from the first day
    // of quarter 5 to the last day of quarter 8.
    case 15: return {FirstDayOfQuarter(baseYear, shown - 3), LastDayOfQuarter(baseYear, shown)};
    default: return {FirstDayOfQuarter(baseYear, shown), LastDayOfQuarter(baseYear, shown)};
  }
}

std::string OverviewTitle(int view, const OverviewPeriod& period) {
  const std::string item = OverviewViewItemText(view);
  // Balance sheets, views below 7, take one date; accounts and indicators take a span.
  if (view < 7) return item + " at " + FormatDate(period.End, "mmmm d, yyyy");
  return item + " for the period " + FormatDate(period.Start, "mmmm d, yyyy") + " to " +
         FormatDate(period.End, "mmmm d, yyyy");
}

std::string OpeningBalanceCaption(const OverviewPeriod& period) {
  return "Opening Balance " + FormatDate(period.Start, "d.m.yy");
}

OverviewPeriod SalesPeriodOf(int baseYear, int shown, int current, double gameDate) {
  return {FirstDayOfQuarter(baseYear, shown), shown == current ? DayOf(gameDate) : LastDayOfQuarter(baseYear, shown)};
}

std::string SalesTitle(const OverviewPeriod& period) {
  return "Sales Report for the period " + FormatDate(period.Start, "mmmm d, yyyy") + " to " +
         FormatDate(period.End, "mmmm d, yyyy");
}

std::string CurrentPricesCaption(double gameDate) {
  return "Current Prices at " + FormatDate(DayOf(gameDate), "mmmm d, yyyy");
}

namespace {

// The balance-sheet rows that open an item breakdown, by side.
bool BalanceSheetItemOfRow(int row, int& side, int& item) {
  // Asset rows 3..12 and 14..16 map to item row − 2, so row 16 gives 14; row 13 opens nothing.
  if ((row >= 3 && row <= 12) || (row >= 14 && row <= 16)) {
    side = 0;
    item = row - 2;
    return true;
  }
  // Side is set to 1 even when the row is then rejected; the caller discards the whole press in
  // that case.
  side = 1;
  if (row >= 21 && row <= 26) item = row - 20;
  else if (row == 29) item = 9;
  else if (row == 32) item = 12;
  else return false;
  return true;
}

// The overview's profit and loss rows by the rows of the profit and loss window.
int ProfitAndLossItemOfRow(int row) {
  switch (row) {
    case 1: return 1;
    case 3: return 3;
    case 4: return 4;
    case 5: return 6;
    case 6: return 7;
    case 7: return 8;
    case 12: return 15;
    case 13: return 16;
    case 15: return 19;
    case 16: return 20;
    default: return 0;
  }
}

bool IsLiveView(int view) {
  return view == 0 || view == 1 || view == 2 || view == 5 || view == 7 || view == 8 || view == 9 || view == 12;
}

}  // namespace

// Each rejected row returns a fresh OverviewPress, so the Corporation and Period already filled in
// never reach a Nothing result. For example, view 3, row 29, column 2, shown 6 gives corporation
// 2, side 1, item 9, period 6, with the balance-sheet pause.
OverviewPress OverviewPressAt(int view, bool salesReportShown, int row, int column, int corporations,
                              int shownQuarter) {
  OverviewPress p;
  // Column 0 holds the captions, and no column past the corporations' count opens anything.
  if (salesReportShown || column < 1 || column > corporations) return p;
  p.Corporation = column;
  p.Period = IsLiveView(view) ? 10000 : shownQuarter;
  if (view >= 0 && view <= 5) {
    if (!BalanceSheetItemOfRow(row, p.Side, p.Item)) return OverviewPress{};
    p.What = OverviewPress::Opens::BalanceSheetItem;
    p.Pause = kBalanceSheetPause;
  } else if (view >= 7 && view <= 12) {
    p.Item = ProfitAndLossItemOfRow(row);
    if (p.Item == 0) return OverviewPress{};
    p.What = OverviewPress::Opens::ProfitAndLossItem;
    p.Pause = kAccountPause;
  } else if (view == 14 || view == 15) {
    if (row < 1 || row > 7) return OverviewPress{};
    p.What = OverviewPress::Opens::Indicator;
    p.Item = row;
  } else {
    return OverviewPress{};
  }
  return p;
}

}  // namespace krvg
