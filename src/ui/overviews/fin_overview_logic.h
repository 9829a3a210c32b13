// The rules of the financial overviews window that need no window: which views the three view
// lists offer and when each becomes available, the quarter a view opens on, the arrows and the
// steps they make, the company data each view reads, the period dates and titles.
//
// Views: 0..5 balance sheets, 7..12 profit and loss accounts, 14 and 15 key indicators. The live
// views (0, 1, 2, 5, 7, 8, 9, 12) read the corporations' live state; the quarterly views (3, 10,
// 14) a stored quarter; the annual views (4, 11, 15) a stored year, whose shown quarter is the
// year's last (a multiple of 4; 0 is the start of the game).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace krvg {

// The report kinds of the option buttons; the first three have a view list each.
enum class OverviewKind { None = -1, BalanceSheets = 0, ProfitAndLoss = 1, Indicators = 2, Sales = 3 };
enum class OverviewGroup { Live, Quarterly, Annual };

inline constexpr int kOverviewViewLists = 3;

// The items of view list 0, 1 or 2 ("Current Balance Sheets", ...) and its prompt.
std::vector<std::string> OverviewViewListItems(int list);
std::string OverviewViewListPrompt(int list);

// The view of a list's item; nothing for an item the list does not have.
std::optional<int> OverviewViewOf(int list, int item);
// The list and item of a view (views 6 and 13, and anything past 15, belong to no list).
std::optional<int> OverviewListOfView(int view);
int OverviewItemOfView(int view);
std::string OverviewViewItemText(int view);

OverviewGroup OverviewGroupOf(int view);
// Whether a view cannot be shown yet: nothing before the first quarter, a stored quarter only
// from the second, a stored year only from the fifth.
bool OverviewViewRefused(int view, int currentQuarter);
struct OverviewNotice {
  std::string Message;
  std::string Title;
};
OverviewNotice OverviewRefusalNotice(int list);
// The quarter a view shows when it is chosen: the current one, the last completed quarter, or the
// end of the last completed year.
int OverviewShownQuarterOnChoice(int view, int currentQuarter);

// The four arrow buttons, index 0 the quarter and 1 the year.
struct OverviewArrows {
  bool Left[2] = {false, false};
  bool Right[2] = {false, false};
  std::string LeftTip[2];
  std::string RightTip[2];
};
OverviewArrows OverviewArrowsFor(bool salesReport, int view, int shownQuarter, int currentQuarter);
// The shown quarter after an arrow; a press at a bound leaves it as it was.
int OverviewStep(bool salesReport, int view, int shownQuarter, int currentQuarter, int arrow, bool forward);
// The arrow that the Left or Right key presses, if any. The sales report steps a quarter; the
// live views have no period to step.
std::optional<int> OverviewKeyArrow(bool salesReport, int view, int shownQuarter, bool forward);

// What one corporation's column reads: the later state into WorkCompany and, for accounts and
// indicators, the earlier one into CompareCompany.
struct OverviewLoadPlan {
  int LaterPeriod = 0;
  std::optional<int> EarlierPeriod;
  std::string BlockCodes;
};
OverviewLoadPlan OverviewLoadPlanOf(int view, int shownQuarter);
// The sales report reads the orders and sales at the end of the shown quarter (live for the
// running one) and at the end of the quarter before.
OverviewLoadPlan SalesLoadPlanOf(int shownQuarter, int currentQuarter);
inline constexpr const char* kPriceBlockCodes = "<";

// The period a view covers, in whole days, and what its opening figures are.
struct OverviewPeriod {
  double Start = 0.0;
  double End = 0.0;
};
OverviewPeriod OverviewPeriodOf(int baseYear, int view, int currentQuarter, int shownQuarter, double gameDate);
std::string OverviewTitle(int view, const OverviewPeriod& period);
// The caption of the balance sheets' opening balance row.
std::string OpeningBalanceCaption(const OverviewPeriod& period);

OverviewPeriod SalesPeriodOf(int baseYear, int shownQuarter, int currentQuarter, double gameDate);
std::string SalesTitle(const OverviewPeriod& period);
std::string CurrentPricesCaption(double gameDate);

// What a press on a figure of the financial overviews opens. The caption column, the "Average"
// column, the sales reports and every heading and total row open nothing.
struct OverviewPress {
  enum class Opens { Nothing, BalanceSheetItem, ProfitAndLossItem, Indicator };
  Opens What = Opens::Nothing;
  int Corporation = 0;  // the pressed column
  int Side = 0;         // balance sheet: 0 assets, 1 liabilities and equity
  int Item = 0;         // the item of the statement window, or the indicator row (1 to 7)
  int Period = 0;       // the period code of an item breakdown: 10000, or the shown quarter
  std::optional<double> Pause;  // the wait before an item pop-up slides; indicators never slide
};

// view: the overview's view (0 to 5 balance sheets, 7 to 12 accounts, 14 and 15 indicators);
// salesReportShown: the quarterly sales reports are on show (whatever view was chosen last).
OverviewPress OverviewPressAt(int view, bool salesReportShown, int row, int column, int corporations,
                              int shownQuarter);

}  // namespace krvg
