/*
 * Tests the profit and loss logic with no window. It checks which quarter each view (7 to 13)
 * opens on and which two stored periods it compares, along with captions, colours, period titles,
 * the account table, arrow visibility and tooltips, quarter steps and corporation steps. View 7 is
 * the current account since the game start, 8 the current quarter, 9 the current year, 10 a stored
 * quarter, 11 and 13 a stored year, and 12 the closing account, as their captions and the period
 * pairs below show.
 */
#include "ui/statements/profit_and_loss_logic.h"

#include <gtest/gtest.h>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"

namespace krvg {
namespace {

TEST(ProfitAndLossLogic, EachViewOpensOnItsQuarterAndReadsItsTwoPeriods) {
  struct Case {
    int view, currentQuarter, shownAtLoad, later, earlier;
  };
  // Read from the cases: view 10 shows current − 1 and compares it with the quarter before. Views
  // 11 and 13 show the last completed year end and compare it with the year end four quarters
  // earlier. Views 8, 9 and 12 compare the live period with the last quarter or year start.
  // Example: view 9 at quarter 5 compares live with period 4.
  const Case cases[] = {
      {7, 6, 6, kLivePeriod, 0},   {8, 6, 6, kLivePeriod, 5},   {9, 4, 4, kLivePeriod, 0},
      {9, 5, 5, kLivePeriod, 4},   {9, 8, 8, kLivePeriod, 4},   {10, 3, 2, 2, 1},
      {10, 2, 1, 1, 0},            {11, 5, 4, 4, 0},            {11, 9, 8, 8, 4},
      {13, 10, 8, 8, 4},           {12, 6, 0, kLivePeriod, 4},
      // Before the first quarter the current accounts compare with the start of the game.
      {8, 0, 0, kLivePeriod, 0},   {9, 0, 0, kLivePeriod, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " at quarter " << c.currentQuarter);
    GameContext ctx;
    ctx.BaseYear = 2011;
    ctx.CurrentQuarter = int16_t(c.currentQuarter);
    // The date is clamped to quarter 1 so that quarter 0 still gets a date in the game's calendar.
    ctx.GameDate = FirstDayOfQuarter(ctx, std::max(c.currentQuarter, 1)) + 10;
    // The third argument is passed as 0 in every case.
    const int shown = ShownQuarterAtLoad(c.view, c.currentQuarter, 0);
    EXPECT_EQ(shown, c.shownAtLoad);
    const AccountPeriod p = ProfitAndLossPeriod(ctx, c.view, shown);
    EXPECT_EQ(p.LaterPeriod, c.later);
    EXPECT_EQ(p.EarlierPeriod, c.earlier);
  }
}

TEST(ProfitAndLossLogic, CaptionsColoursAndFirstCorporationByView) {
  struct Case {
    int view;
    const char* caption;
    ProfitAndLossColours colours;
  };
  // Each pair is the window colour followed by the panel colour. The quarterly views share one
  // pair, and the two annual views 9 and 11 share another.
  const Case cases[] = {
      {7, "Current Profit and Loss Account * Demo", {0x0000C000u, 0x0080C0FFu}},
      {8, "Current Quarterly Profit and Loss Account * Demo", {0x00008000u, 0x0080C0FFu}},
      {9, "Current Annual Profit and Loss Account * Demo", {0x00FF8080u, 0x00800000u}},
      {10, "Quarterly Profit and Loss Account * Demo", {0x00008000u, 0x0080C0FFu}},
      {11, "Annual Profit and Loss Account * Demo", {0x00FF8080u, 0x00800000u}},
      {12, "Closing Profit and Loss Account * Demo", kProfitAndLossDesignColours},
      {13, "Annual Profit and Loss Account * Demo", {0x00FFC0C0u, 0x00FF8080u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    EXPECT_EQ(ProfitAndLossCaption(c.view), c.caption);
    EXPECT_EQ(ProfitAndLossColoursOf(c.view).Window, c.colours.Window);
    EXPECT_EQ(ProfitAndLossColoursOf(c.view).Panel, c.colours.Panel);
  }
  // View 10 keeps the given corporation. View 13 starts on the lowest-numbered corporation other
  // than the given one: 1 when 3 is given, and 2 when 1 is given.
  EXPECT_EQ(ShownCorporationAtLoad(10, 3), 3);
  EXPECT_EQ(ShownCorporationAtLoad(13, 3), 1);
  EXPECT_EQ(ShownCorporationAtLoad(13, 1), 2);
  // An unknown view number falls back to view 7.
  EXPECT_EQ(ProfitAndLossViewOrDefault(200), 7);
  EXPECT_FALSE(ProfitAndLossViewDrawable(13, 3, 5));
  EXPECT_FALSE(ProfitAndLossViewDrawable(13, 1, 9));
  EXPECT_TRUE(ProfitAndLossViewDrawable(13, 2, 6));
}

TEST(ProfitAndLossLogic, TitlesRunFromThePeriodsFirstDayToItsLast) {
  GameContext ctx;
  ctx.BaseYear = 2011;
  ctx.CorporationNames[1] = "Alpha               ";
  ctx.CorporationNames[2] = "Beta                ";
  ctx.CurrentQuarter = 9;
  ctx.GameDate = DateSerial(2014, 2, 10) + 0.5;
  // Quarter 2 of base year 2011 is April to June 2012, and the year ending at quarter 8 is 2013.
  EXPECT_EQ(ProfitAndLossPeriodText(ctx, 10, 2, 1),
            "Quarterly Profit and Loss Account of\r\nAlpha\r\n for the period April 1, 2012, to June 30, 2012");
  EXPECT_EQ(ProfitAndLossPeriodText(ctx, 13, 8, 2),
            "Annual Profit and Loss Account of\r\nBeta\r\n for the period January 1, 2013, to December 31, 2013");
  // The current views run to the game date. View 7 starts at the game's first quarter, and view 8
  // starts at the current quarter's first day.
  EXPECT_EQ(ProfitAndLossPeriodText(ctx, 7, 9, 1),
            "Current Profit and Loss Account of\r\nAlpha\r\n for the period January 1, 2012, to February 10, 2014");
  EXPECT_EQ(ProfitAndLossPeriodText(ctx, 8, 9, 1),
            "Current Quarterly Profit and Loss Account of\r\nAlpha\r\n for the period January 1, 2014, to February 10, 2014");
  // The closing account never has a closing date in this edition: it is the current year.
  EXPECT_EQ(ProfitAndLossPeriodText(ctx, 12, 9, 1),
            "Closing Profit and Loss Account of\r\nAlpha\r\n for the period January 1, 2014, to February 10, 2014");
  // A corporation outside the names table shows no name rather than reading past it.
  EXPECT_EQ(ProfitAndLossPeriodText(ctx, 10, 2, 99).substr(0, 40), "Quarterly Profit and Loss Account of\r\n\r\n");
}

TEST(ProfitAndLossLogic, ResultRowsAreBoldAndShowTheirZero) {
  DataContext ctx;
  AccountValues values{};
  values[1][1] = 600000;
  values[16][0] = -16000;
  // values[row][1] is printed in column 3 and values[row][0] in column 2. The table only formats
  // the values it is given; it does not sum them, so result row 4 shows "0" while row 1 holds
  // 600,000.
  const FigureTable t = ProfitAndLossAccountTable(ctx, values);
  ASSERT_EQ(t.Rows(), 25);
  ASSERT_EQ(t.Cols(), 5);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(t.ColWidth(c), (std::array{1000, 2700, 1500, 1500, 1000}[size_t(c)]));
  EXPECT_EQ(t.Cell(1, 1).Text, "Turnover");
  EXPECT_EQ(t.Cell(21, 1).Text, "PROFIT/LOSS FOR THE PERIOD");
  EXPECT_EQ(t.Cell(24, 1).Text, "RETAINED FOR THE PERIOD");
  for (int empty : {0, 5, 10, 14, 18, 22})
    for (int c = 0; c < 5; ++c) EXPECT_EQ(t.Cell(empty, c).Text, "") << empty << "," << c;
  for (int row = 0; row < 25; ++row) {
    const bool result = row == 4 || row == 9 || row == 13 || row == 17 || row == 21 || row == 24;
    for (int c = 1; c < 5; ++c) EXPECT_EQ(t.Cell(row, c).Bold, result) << row << "," << c;
    EXPECT_FALSE(t.Cell(row, 0).Bold);
    // Zeros are shown only on the bold result rows, and other lines stay blank when zero.
    EXPECT_EQ(t.Cell(row, 3).Text, row == 1 ? "600,000" : result ? "0" : "") << row;
  }
  EXPECT_EQ(t.Cell(16, 2).Text, "-16,000");
  EXPECT_EQ(t.Cell(15, 2).Text, "");
}

TEST(ProfitAndLossLogic, ArrowsShowWhereAStepLeads) {
  struct Case {
    int view, shown, current, corporations;
    bool left0, right0, left1, right1, corporationsArrows;
  };
  // Arrow 0 steps one quarter and arrow 1 steps four. A step shows only if its target lies between
  // the first stored period and the last completed one. Example: view 10, shown 8 of 10 shows back
  // to 7 and 4 and forward to 9, but hides 12. The up and down arrows appear only in view 13 with
  // more than one corporation.
  const Case cases[] = {
      {10, 2, 3, 3, true, false, false, false, false},
      {10, 1, 2, 3, false, false, false, false, false},
      {10, 8, 10, 3, true, true, true, false, false},
      {10, 5, 10, 3, true, true, true, true, false},
      {11, 8, 9, 3, false, false, true, false, false},
      {11, 4, 9, 3, false, false, false, true, false},
      {13, 8, 10, 3, false, false, true, false, true},
      {13, 8, 10, 1, false, false, true, false, false},
      {7, 10, 10, 3, false, false, false, false, false},
      {9, 10, 10, 3, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " shown " << c.shown << " at " << c.current);
    const ProfitAndLossArrows a = ProfitAndLossArrowsFor(c.view, c.shown, c.current, c.corporations);
    EXPECT_EQ(a.leftarrow[0].Visible, c.left0);
    EXPECT_EQ(a.rightarrow[0].Visible, c.right0);
    EXPECT_EQ(a.leftarrow[1].Visible, c.left1);
    EXPECT_EQ(a.rightarrow[1].Visible, c.right1);
    EXPECT_EQ(a.uparrow.Visible, c.corporationsArrows);
    EXPECT_EQ(a.downarrow.Visible, c.corporationsArrows);
  }
  const ProfitAndLossArrows quarterly = ProfitAndLossArrowsFor(10, 8, 10, 3);
  EXPECT_EQ(quarterly.leftarrow[0].ToolTip, "Previous Quarter");
  EXPECT_EQ(quarterly.rightarrow[0].ToolTip, "Next Quarter");
  EXPECT_EQ(quarterly.leftarrow[1].ToolTip, "One Year Earlier");
  EXPECT_EQ(quarterly.rightarrow[1].ToolTip, "One Year Later");
  const ProfitAndLossArrows competitors = ProfitAndLossArrowsFor(13, 8, 10, 3);
  EXPECT_EQ(competitors.leftarrow[1].ToolTip, "Previous Year");
  // The tooltips say where the arrows lead: up to the next company, down to the previous one.
  EXPECT_EQ(competitors.uparrow.ToolTip, "Next Company");
  EXPECT_EQ(competitors.downarrow.ToolTip, "Previous Company");
}

TEST(ProfitAndLossLogic, StepsStayWithinTheStoredPeriods) {
  // Arguments are view, arrow, and shown quarter. View 10 does not reach quarter 0, and the annual
  // views move only by four to a year end that has a year before it. Example: view 11 from 8 gives
  // 4, but from 4 gives nothing.
  EXPECT_EQ(PreviousPeriodQuarter(10, 0, 9), 8);
  EXPECT_EQ(PreviousPeriodQuarter(10, 0, 1), std::nullopt);
  EXPECT_EQ(PreviousPeriodQuarter(10, 1, 5), 1);
  EXPECT_EQ(PreviousPeriodQuarter(10, 1, 4), std::nullopt);
  EXPECT_EQ(PreviousPeriodQuarter(11, 1, 8), 4);
  EXPECT_EQ(PreviousPeriodQuarter(13, 1, 7), std::nullopt);
  EXPECT_EQ(PreviousPeriodQuarter(11, 0, 8), std::nullopt);
  EXPECT_EQ(NextPeriodQuarter(10, 0, 8, 10), 9);
  EXPECT_EQ(NextPeriodQuarter(10, 0, 9, 10), std::nullopt);
  EXPECT_EQ(NextPeriodQuarter(13, 1, 4, 9), 8);
  EXPECT_EQ(NextPeriodQuarter(11, 1, 8, 12), std::nullopt);
  // The current views 7, 8, 9 and 12 do not step.
  for (int current : {7, 8, 9, 12}) {
    EXPECT_EQ(PreviousPeriodQuarter(current, 0, 9), std::nullopt);
    EXPECT_EQ(NextPeriodQuarter(current, 1, 1, 20), std::nullopt);
  }
  // The Left and Right keys step years in both stored-year views.
  EXPECT_EQ(ArrowOfPeriodKeys(10), 0);
  EXPECT_EQ(ArrowOfPeriodKeys(11), 1);
  EXPECT_EQ(ArrowOfPeriodKeys(13), 1);
}

TEST(ProfitAndLossLogic, CorporationStepsSkipTheOwnAndWrapRound) {
  struct Case {
    int shown, own, count, next, previous;
  };
  // The own corporation is skipped and the steps wrap round. Example: shown 3, own 2, count 3 goes
  // next to 1 and back past 2 to 1. With two corporations, each step from 2 stays on 2.
  const Case cases[] = {
      {3, 2, 3, 1, 1}, {1, 2, 3, 3, 3}, {2, 1, 3, 3, 3}, {3, 1, 3, 2, 2},
      {1, 3, 3, 2, 2}, {2, 3, 3, 1, 1}, {2, 1, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shown " << c.shown << " own " << c.own);
    EXPECT_EQ(NextCorporation(c.shown, c.own, c.count), c.next);
    EXPECT_EQ(PreviousCorporation(c.shown, c.own, c.count), c.previous);
  }
}

}  // namespace
}  // namespace krvg
