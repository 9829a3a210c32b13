/*
 * Checks the pure rules behind the financial overviews one table at a time: which list and item
 * name each view, which views a quarter refuses and which quarter a choice opens on, which arrows
 * show and where a step lands, which periods each view loads, how titles print, and what a press
 * on a grid cell opens. Each table row runs under SCOPED_TRACE so a failure names its case.
 */
#include "ui/overviews/fin_overview_logic.h"

#include <gtest/gtest.h>

#include "data/dates.h"
#include "ui/framework/figure_popup_logic.h"

namespace krvg {
namespace {

// Every list item maps to a view and back. Views 6 and 13 belong to no list, and an item past the
// end or below zero maps to no view.
TEST(FinOverviewViews, ListsMapToViewsAndBack) {
  EXPECT_EQ(OverviewViewListItems(0).at(3), "Quarterly Balance Sheets");
  EXPECT_EQ(OverviewViewListItems(1).at(5), "Hypothetical Liquidation Profit and Loss Accounts");
  EXPECT_EQ(OverviewViewListItems(2), (std::vector<std::string>{"Quarterly Indicators", "Annual Indicators"}));
  for (int list = 0; list < kOverviewViewLists; ++list)
    for (int item = 0; item < int(OverviewViewListItems(list).size()); ++item) {
      const int view = *OverviewViewOf(list, item);
      EXPECT_EQ(OverviewListOfView(view), list);
      EXPECT_EQ(OverviewItemOfView(view), item);
    }
  EXPECT_EQ(OverviewViewOf(2, 2), std::nullopt);
  EXPECT_EQ(OverviewViewOf(1, -1), std::nullopt);
  EXPECT_EQ(OverviewListOfView(6), std::nullopt);
  EXPECT_EQ(OverviewListOfView(13), std::nullopt);
}

// A refused choice has no opening quarter, so only accepted ones are checked. Quarterly views open
// on the quarter before the current one, as view 3 at quarter 2 opens on 1; annual views open on
// the latest multiple of four below the current quarter, as view 11 at 8 opens on 4 and view 15 at
// 9 on 8, so view 4 at quarter 4 has none and is refused.
TEST(FinOverviewViews, RefusalsAndOpeningQuarter) {
  struct Case {
    int view, quarter;
    bool refused;
    int shown;
  };
  const Case cases[] = {
      {0, 0, true, 0},   {0, 1, false, 1},  {3, 1, true, 0},   {3, 2, false, 1},  {10, 7, false, 6},
      {14, 2, false, 1}, {4, 4, true, 0},   {4, 5, false, 4},  {11, 8, false, 4}, {15, 9, false, 8},
      {12, 3, false, 3}, {5, 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " quarter " << c.quarter);
    EXPECT_EQ(OverviewViewRefused(c.view, c.quarter), c.refused);
    if (!c.refused) {
      EXPECT_EQ(OverviewShownQuarterOnChoice(c.view, c.quarter), c.shown);
    }
  }
  EXPECT_EQ(OverviewRefusalNotice(2).Message, "This Set of Indicators is not yet available");
  EXPECT_EQ(OverviewRefusalNotice(1).Title, "Profit and Loss Account Request");
}

// Arrows as "LlRr": quarter back, year back, quarter on, year on; '-' for a hidden one.
std::string Shown(const OverviewArrows& a) {
  return std::string() + (a.Left[0] ? 'L' : '-') + (a.Left[1] ? 'l' : '-') + (a.Right[0] ? 'R' : '-') +
         (a.Right[1] ? 'r' : '-');
}

// View 14 at quarter 5 of 10 shows all four arrows, while view 4 at quarter 4 of 5 offers only a
// year back and at quarter 0 only a year on. The last two checks show the year-back tip is worded
// by the view.
TEST(FinOverviewArrows, FollowTheViewAndStayWithinWhatCanBeRead) {
  struct Case {
    bool sales;
    int view, shown, current;
    const char* arrows;
  };
  const Case cases[] = {
      {false, 0, 5, 5, "----"},   {false, 4, 4, 5, "-l--"},  {false, 4, 0, 5, "---r"},
      {false, 10, 4, 5, "L---"},  {false, 3, 4, 5, "Ll--"},  {false, 14, 5, 10, "LlRr"},
      {false, 11, 4, 9, "---r"},  {false, 15, 8, 9, "-l--"}, {false, 10, 1, 2, "----"},
      {true, 0, 6, 6, "Ll--"},    {true, 3, 1, 6, "--Rr"},   {true, 10, 2, 6, "L-Rr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sales << " view " << c.view << " at " << c.shown << " in " << c.current);
    EXPECT_EQ(Shown(OverviewArrowsFor(c.sales, c.view, c.shown, c.current)), c.arrows);
  }
  EXPECT_EQ(OverviewArrowsFor(false, 4, 8, 9).LeftTip[1], "Previous Year");
  EXPECT_EQ(OverviewArrowsFor(false, 3, 8, 9).LeftTip[1], "One Year Earlier");
}

// A step that would leave the readable range keeps the shown quarter: view 14 at 5 goes a year
// back to 1 and view 11 at 8 to 4, but view 10 at 4 stays at 4. For the sales report a year on
// from 4 with current 9 reaches 8, while from 5 it stays at 5.
TEST(FinOverviewArrows, StepsStopAtTheirBounds) {
  struct Case {
    bool sales;
    int view, shown, current, arrow;
    bool forward;
    int after;
  };
  const Case cases[] = {
      {false, 4, 4, 5, 1, false, 0},  {false, 3, 4, 5, 1, false, 0},  {false, 10, 4, 5, 1, false, 4},
      {false, 14, 5, 9, 1, false, 1}, {false, 11, 4, 9, 1, false, 4}, {false, 11, 8, 9, 1, false, 4},
      {false, 11, 4, 9, 0, false, 4}, {false, 3, 3, 5, 0, true, 4},   {false, 3, 4, 5, 0, true, 4},
      {false, 15, 4, 9, 1, true, 8},  {false, 0, 5, 5, 0, false, 5},  {true, 0, 4, 6, 1, false, 4},
      {true, 0, 5, 9, 1, false, 1},   {true, 0, 5, 9, 1, true, 5},    {true, 0, 4, 9, 1, true, 8},
      {true, 0, 6, 6, 0, true, 6},    {true, 0, 5, 6, 0, true, 6},    {true, 0, 1, 6, 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sales << " view " << c.view << " at " << c.shown << " arrow " << c.arrow
                                    << (c.forward ? " on" : " back"));
    EXPECT_EQ(OverviewStep(c.sales, c.view, c.shown, c.current, c.arrow, c.forward), c.after);
  }
}

// A key maps to the arrow index 0 or 1 its view steps with, or to none where no step applies, as
// view 10 at quarter 1.
TEST(FinOverviewArrows, KeysPressTheArrowOfTheView) {
  EXPECT_EQ(OverviewKeyArrow(false, 10, 4, false), 0);
  EXPECT_EQ(OverviewKeyArrow(false, 10, 1, false), std::nullopt);
  EXPECT_EQ(OverviewKeyArrow(false, 11, 4, false), 1);
  EXPECT_EQ(OverviewKeyArrow(false, 15, 8, true), 1);
  EXPECT_EQ(OverviewKeyArrow(false, 9, 4, true), std::nullopt);
  EXPECT_EQ(OverviewKeyArrow(true, 9, 4, false), 0);  // the sales report steps a quarter whatever view came before
}

// Balance sheet views read one period with no earlier one, while accounts and indicators also read
// an earlier one to compare: view 11 at 8 reads 8 and 4, and view 10 at 0 reads 0 for both, never
// a period before the start.
TEST(FinOverviewLoads, EachViewReadsItsTwoStatesAndNothingBeforeTheStart) {
  struct Case {
    int view, shown, later;
    std::optional<int> earlier;
  };
  const Case cases[] = {
      {0, 3, 10000, std::nullopt}, {3, 2, 2, std::nullopt}, {4, 0, 0, std::nullopt}, {7, 3, 10000, 0},
      {8, 3, 10000, 2},            {9, 6, 10000, 4},        {12, 3, 10000, 0},       {10, 1, 1, 0},
      {11, 8, 8, 4},               {14, 2, 2, 1},           {15, 4, 4, 0},           {10, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " at " << c.shown);
    const OverviewLoadPlan p = OverviewLoadPlanOf(c.view, c.shown);
    EXPECT_EQ(p.LaterPeriod, c.later);
    EXPECT_EQ(p.EarlierPeriod, c.earlier);
  }
  EXPECT_EQ(OverviewLoadPlanOf(14, 2).BlockCodes, "$EGIK.02g&+PQTULhik3R5V/");
  EXPECT_EQ(SalesLoadPlanOf(3, 3).LaterPeriod, 10000);
  EXPECT_EQ(SalesLoadPlanOf(2, 3).LaterPeriod, 2);
  EXPECT_EQ(SalesLoadPlanOf(0, 0).EarlierPeriod, 0);
}

// The time fractions added to the dates must not show in the titles. The opening caption of view 4
// at quarter 0 falls to the start of the first year.
TEST(FinOverviewTitles, DatesOfTheViews) {
  const double aug17 = DateSerial(2012, 8, 17) + 0.6;
  const double jan1 = DateSerial(2012, 1, 1) + 0.25;
  auto title = [](int view, int current, int shown, double date) {
    return OverviewTitle(view, OverviewPeriodOf(2011, view, current, shown, date));
  };
  EXPECT_EQ(title(0, 1, 1, jan1), "Current Balance Sheets at January 1, 2012");
  EXPECT_EQ(OpeningBalanceCaption(OverviewPeriodOf(2011, 0, 1, 1, jan1)), "Opening Balance 1.1.12");
  EXPECT_EQ(title(3, 3, 2, aug17), "Quarterly Balance Sheets at June 30, 2012");
  EXPECT_EQ(OpeningBalanceCaption(OverviewPeriodOf(2011, 3, 3, 2, aug17)), "Opening Balance 1.4.12");
  EXPECT_EQ(title(10, 3, 2, aug17),
            "Quarterly Profit and Loss Accounts for the period April 1, 2012 to June 30, 2012");
  EXPECT_EQ(title(9, 3, 3, aug17), "Current Annual Profit and Loss Accounts for the period January 1, 2012 to August 17, 2012");
  EXPECT_EQ(title(4, 5, 4, aug17), "Annual Balance Sheets at December 31, 2012");
  EXPECT_EQ(OpeningBalanceCaption(OverviewPeriodOf(2011, 4, 5, 0, aug17)), "Opening Balance 1.1.11");
  EXPECT_EQ(title(15, 9, 8, aug17), "Annual Indicators for the period January 1, 2013 to December 31, 2013");
  EXPECT_EQ(SalesTitle(SalesPeriodOf(2011, 3, 3, aug17)), "Sales Report for the period July 1, 2012 to August 17, 2012");
  EXPECT_EQ(SalesTitle(SalesPeriodOf(2011, 2, 3, aug17)), "Sales Report for the period April 1, 2012 to June 30, 2012");
  EXPECT_EQ(CurrentPricesCaption(aug17), "Current Prices at August 17, 2012");
}

// Headings, totals, the caption and average columns and the sales reports open nothing. For any
// other press the corporation is the pressed column, and every press that opens something, except
// an indicator, carries a pause: kBalanceSheetPause for a balance sheet, kAccountPause for an
// account.
TEST(OverviewPresses, OnlyDetailFiguresOfACorporationOpenAPopup) {
  using Opens = OverviewPress::Opens;
  struct Case {
    const char* what;
    int view;
    bool sales;
    int row, column;
    Opens opens;
    int side, item, period;
  } cases[] = {
      {"debit bank account, live", 0, false, 3, 1, Opens::BalanceSheetItem, 0, 1, 10000},
      {"plants under construction, stored", 3, false, 16, 2, Opens::BalanceSheetItem, 0, 14, 6},
      {"provision for stock writedown", 4, false, 26, 3, Opens::BalanceSheetItem, 1, 6, 6},
      {"retained for the period", 5, false, 32, 3, Opens::BalanceSheetItem, 1, 12, 10000},
      {"current assets heading", 0, false, 2, 1, Opens::Nothing, 0, 0, 0},
      {"total equity", 0, false, 34, 1, Opens::Nothing, 0, 0, 0},
      {"miscellaneous costs", 8, false, 5, 1, Opens::ProfitAndLossItem, 0, 6, 10000},
      {"taxation of a stored year", 11, false, 16, 2, Opens::ProfitAndLossItem, 0, 20, 6},
      {"miscellaneous income", 7, false, 2, 1, Opens::Nothing, 0, 0, 0},
      {"operating profits", 10, false, 8, 1, Opens::Nothing, 0, 0, 0},
      {"warehouse utilisation", 15, false, 7, 1, Opens::Indicator, 0, 7, 6},
      {"the caption column", 14, false, 1, 0, Opens::Nothing, 0, 0, 0},
      {"the average column", 14, false, 1, 4, Opens::Nothing, 0, 0, 0},
      {"the sales reports", 14, true, 1, 1, Opens::Nothing, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const OverviewPress p = OverviewPressAt(k.view, k.sales, k.row, k.column, 3, 6);
    EXPECT_EQ(p.What, k.opens);
    if (p.What == Opens::Nothing) continue;
    EXPECT_EQ(p.Corporation, k.column);
    EXPECT_EQ(p.Side, k.side);
    EXPECT_EQ(p.Item, k.item);
    if (p.What != Opens::Indicator) {
      EXPECT_EQ(p.Period, k.period);
    }
    EXPECT_EQ(p.Pause.has_value(), p.What != Opens::Indicator);
  }
  EXPECT_EQ(OverviewPressAt(4, false, 3, 1, 3, 6).Pause, kBalanceSheetPause);
  EXPECT_EQ(OverviewPressAt(10, false, 1, 1, 3, 6).Pause, kAccountPause);
}

}  // namespace
}  // namespace krvg
