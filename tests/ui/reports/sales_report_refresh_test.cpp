// The sales report's refresh rules, without Qt: the throttle, the growth of the grids, the state
// colours and the drawing of months and positions into the tables.
#include "ui/reports/sales_report_refresh.h"

#include <gtest/gtest.h>

#include "support/sales_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

TEST(SalesReportThrottle, OnlyRefreshesFromOutsideWaitForTheInterval) {
  // The interval is 0.5/86400. With the last refresh at 100.0, a gap of 0.3 is held back and a gap
  // of 0.6 runs.
  const float half = float(0.5 / 86400.0);
  struct Case {
    int mode;
    std::optional<double> last;
    double now;
    bool skipped;
  };
  // Mode 1 is the refresh from outside; modes 2 and 3 run whatever the gap.
  const Case cases[] = {
      {1, std::nullopt, 100.0, false},  // the first after the load runs
      {1, 100.0, 100.3, true},
      {1, 100.0, 100.6, false},
      {2, 100.0, 100.1, false},
      {3, 100.0, 100.1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(RefreshSkipped(c.mode, c.last, c.now, half), c.skipped) << c.mode << " " << c.now;
  // One line per report in report order, joined by CR LF with none after the last.
  EXPECT_EQ(DebugYearsCaption({2014, 2013, 2012}),
            "display_year(0))= 2014\r\ndisplay_year(1))= 2013\r\ndisplay_year(2))= 2012");
}

TEST(SalesReportGrowth, EachGrowthLaysOutWhatDependsOnIt) {
  using Calls = std::vector<std::pair<int, int>>;
  struct Case {
    SalesCounts now;
    Calls calls;
  };
  // The counts are products, markets and units, saved as 2, 2 and 3. Products growing alone
  // re-lays out types 1, 2, 4, 6, 7 and 8 with parameter 2. Markets growing alone re-lays out
  // types 1 and 6 with 0. Units growing alone re-lays out types 3, 5 and 9 with 3 and type 7 with
  // 0.
  const SalesCounts saved{2, 2, 3};
  const Case cases[] = {
      {{3, 3, 4}, Calls{{1, 0}, {2, 2}, {3, 3}, {4, 2}, {5, 3}, {6, 0}, {7, 0}, {8, 2}, {9, 3}}},
      {{3, 3, 3}, Calls{{1, 0}, {2, 2}, {4, 2}, {6, 0}, {7, 2}, {8, 2}, {9, 3}}},
      {{3, 2, 4}, Calls{{1, 2}, {2, 2}, {3, 3}, {4, 2}, {5, 3}, {6, 2}, {7, 0}, {8, 2}, {9, 3}}},
      {{3, 2, 3}, Calls{{1, 2}, {2, 2}, {4, 2}, {6, 2}, {7, 2}, {8, 2}}},
      {{2, 3, 4}, Calls{{1, 0}, {3, 3}, {5, 3}, {6, 0}, {7, 0}, {9, 3}}},
      {{2, 3, 3}, Calls{{1, 0}, {6, 0}}},
      {{2, 2, 4}, Calls{{3, 3}, {5, 3}, {7, 0}, {9, 3}}},
      {{2, 2, 3}, Calls{}},
      {{3, 1, 3}, Calls{}},  // a market fewer: nothing is laid out, nothing saved
  };
  for (const Case& c : cases) {
    const RelayoutPlan plan = PlanRelayout(saved, c.now);
    EXPECT_EQ(plan.Calls, c.calls) << c.now.Products << c.now.Markets << c.now.Units;
    const bool laidOut = !c.calls.empty();
    // The new counts are kept only when something is laid out. The product and unit flags are set
    // only when those counts grew past the saved 2 and 3.
    EXPECT_EQ(plan.LaidOutFor, laidOut ? c.now : saved);
    EXPECT_EQ(plan.Products, laidOut && c.now.Products > 2);
    EXPECT_EQ(plan.Units, laidOut && c.now.Units > 3);
  }
  // Growth in units redraws only the third report; growth in markets redraws the first two.
  EXPECT_EQ(ReportsLaidOutAgain(PlanRelayout(saved, {2, 2, 4})), (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(ReportsLaidOutAgain(PlanRelayout(saved, {2, 3, 3})), (std::array<bool, 3>{true, true, false}));
}

// Besides laying out, the fixture fills the live company with the test figures. It also keeps the
// counts the grids were laid out for, which every draw is given so that figures land under the
// right columns.
class SalesReportDrawingTest : public ::testing::Test {
 protected:
  SalesReportDrawingTest() {
    testing::SetUpSalesWorld(ctx, folder.path());
    testing::SetSalesFigures(ctx.LiveCompany);
    source = SalesLayoutSourceOf(ctx, 2014);
    LayOutSalesReport(grids, source);
    layout = SalesCountsOf(ctx.LiveCompany);
  }
  // Mode 2: January to `month` from the restart.
  void DrawYearTo(int report, int month, const CompanyData& company, int mode = 2) {
    // RestartTotals makes the year totals build up again from January rather than add to what
    // earlier draws left. The caption kept is the one from the last month drawn.
    stores[size_t(report)].RestartTotals = true;
    for (int m = 1; m <= month; ++m) caption = DrawReportMonth(grids, stores, report, mode, m, 2014, company, layout);
  }
  std::string Text(int grid, int row, int col) const { return grids[size_t(grid)].Table.Cell(row, col).Text; }
  const FigureCell& Cell(int grid, int row, int col) const { return grids[size_t(grid)].Table.Cell(row, col); }

  testing::TempFolder folder;
  DecisionContext ctx;
  SalesLayoutSource source;
  SalesReportGrids grids;
  SalesReportStores stores;
  SalesCounts layout;
  std::optional<std::string> caption;
};

TEST_F(SalesReportDrawingTest, TheSalesReportShowsEachMonthWithItsQuarterAndYearSoFar) {
  DrawYearTo(0, 5, ctx.LiveCompany);
  // May is row 8, since rows 3-5 hold January to March and row 6 holds Quarter 1. Column 3 is
  // column 1 less column 2: 10 − 12 = −2.
  const char* may[] = {" 10", "12", " -2", "", " 2", "", " 11", "14", " -3"};
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(Text(0, 8, c), may[c - 1]) << c;
  struct Expected {
    int row, col;
    const char* text;
  };
  // Quarter 2 in row 10 holds April and May. The annual row sums every month drawn, so Quarter 1's
  // 100 plus Quarter 2's 50 gives 150 for Kettle in market 1.
  const Expected cells[] = {{8, 13, " 30"}, {8, 15, " 5"},  {8, 19, " 41"}, {8, 20, "39"},   {8, 21, " "},
                            {6, 1, " 100"}, {10, 1, " 50"}, {10, 19, " 81"}, {19, 1, "150"}, {19, 2, " 142"},
                            {19, 3, "8"},   {19, 19, "181"}, {19, 21, "10"}, {9, 1, ""}};
  for (const Expected& e : cells) EXPECT_EQ(Text(0, e.row, e.col), e.text) << e.row << "," << e.col;
  EXPECT_TRUE(Cell(0, 19, 21).Bold);
  EXPECT_FALSE(Cell(0, 8, 1).Bold);
  EXPECT_TRUE(Cell(0, 8, 19).Bold);
  EXPECT_EQ(Text(0, 0, 0), "Company Year 2014");
  // The sales report returns no caption; of the three reports, only the revenue ones do.
  EXPECT_FALSE(caption.has_value());

  // Later refreshes of May rewrite its rows on top of the unchanged earlier months.
  ctx.LiveCompany.MonthlyOrders(0, 0, 4) = 25;
  DrawReportMonth(grids, stores, 0, 1, 5, 2014, ctx.LiveCompany, layout);
  DrawReportMonth(grids, stores, 0, 1, 5, 2014, ctx.LiveCompany, layout);
  // Quarter 2 goes from 50 to 65 and the year from 150 to 165. That is April's 40 plus the new 25,
  // even though May was drawn twice.
  EXPECT_EQ(Text(0, 8, 1), " 25");
  EXPECT_EQ(Text(0, 10, 1), " 65");
  EXPECT_EQ(Text(0, 19, 1), "165");
  // June: May goes into the totals once.
  ctx.LiveCompany.MonthlyOrders(0, 0, 5) = 5;
  DrawReportMonth(grids, stores, 0, 1, 6, 2014, ctx.LiveCompany, layout);
  EXPECT_EQ(Text(0, 9, 1), "5");
  EXPECT_EQ(Text(0, 10, 1), " 70");
  EXPECT_EQ(Text(0, 19, 1), "170");
  EXPECT_EQ(Text(0, 8, 1), " 25");
}

TEST_F(SalesReportDrawingTest, ANewYearStartsFromAnEmptyReport) {
  DrawYearTo(0, 12, ctx.LiveCompany);
  EXPECT_EQ(Text(0, 19, 1), "150");
  // The first refresh of January only empties the report; the next one draws January.
  DrawReportMonth(grids, stores, 0, 1, 1, 2015, ctx.LiveCompany, layout);
  EXPECT_EQ(Text(0, 3, 1), "");
  EXPECT_EQ(Text(0, 19, 1), "");
  EXPECT_EQ(Text(0, 3, 0), "January");
  DrawReportMonth(grids, stores, 0, 1, 1, 2015, ctx.LiveCompany, layout);
  // January of 2015 alone: 100, with nothing from 2014 carried into the annual row.
  EXPECT_EQ(Text(0, 3, 1), "100");
  EXPECT_EQ(Text(0, 19, 1), "100");
  EXPECT_EQ(Text(0, 0, 0), "Company Year 2015");
}

TEST_F(SalesReportDrawingTest, RevenueReportsByMarketsAndByUnits) {
  DrawYearTo(1, 5, ctx.LiveCompany);
  // Columns 1-3 are Kettle in markets 1 and 2 and its subtotal: 1,200 + 1 = 1,201. Columns 5 and 6
  // are Lamp in market 2 and its subtotal, and column 7 is the grand total: 1,201 + 2,500 = 3,701.
  const char* may[] = {"1,200", " 1", "1,201", " ", "2,500", " 2,500", "3,701"};
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(Text(kRevenueMarketsGrid, 7, c), may[c - 1]) << c;
  EXPECT_EQ(Text(kRevenueMarketsGrid, 9, 7), "7,701");
  EXPECT_EQ(Text(kRevenueMarketsGrid, 18, 7), " 16,701");
  // The caption repeats the annual grand total from row 18, column 7.
  EXPECT_EQ(caption, "Grand Total: " + std::string(1, char(128)) + " 16,701");

  DrawYearTo(2, 5, ctx.LiveCompany);
  // In the unit layout, column 4 is Kettle's subtotal over three units and column 9 the grand
  // total. Both come to the same 3,701 and 16,701 as in the market layout.
  EXPECT_EQ(Text(kRevenueUnitsGrid, 7, 3), "1");
  EXPECT_EQ(Text(kRevenueUnitsGrid, 7, 4), " 1,201");
  EXPECT_EQ(Text(kRevenueUnitsGrid, 7, 6), " 2,000");
  EXPECT_EQ(Text(kRevenueUnitsGrid, 7, 9), "3,701");
  EXPECT_EQ(Text(kRevenueUnitsGrid, 18, 9), " 16,701");
  EXPECT_TRUE(Cell(kRevenueUnitsGrid, 9, 9).Bold);
  EXPECT_EQ(caption, "Grand Total: " + std::string(1, char(128)) + " 16,701");
}

TEST_F(SalesReportDrawingTest, APastYearStandsUnderTheColumnsOfTheGridAsLaidOutNow) {
  // With two markets, Lamp's market-2 figures sat in column 13. Laid out for three markets, they
  // move to 16, Lamp's subtotal moves to 22 and the grand total to 25, while the annual grand
  // total stays 181.
  const CompanyData past = ctx.LiveCompany;  // two markets and three units
  ctx.LiveCompany.NumberOfMarkets = 3;
  ctx.LiveCompany.MarketRegions[2] = 2;
  ctx.LiveCompany.NumberOfUnits = 4;
  ctx.LiveCompany.UnitRegions[3] = 2;
  source = SalesLayoutSourceOf(ctx, 2014);
  const RelayoutPlan plan = PlanRelayout(layout, SalesCountsOf(ctx.LiveCompany));
  // The plan's calls are applied and its counts recorded before the past year is drawn with mode
  // 3.
  for (const auto& [type, par] : plan.Calls) grid_sizeX(grids, type, par, source);
  layout = plan.LaidOutFor;
  clear_grid(grids, 0);
  DrawYearTo(0, 12, past, 3);
  EXPECT_EQ(Text(0, 8, 16), "30");  // Lamp in market 2
  EXPECT_EQ(Text(0, 8, 13), " ");   // Lamp in market 1: no digits
  EXPECT_EQ(Text(0, 3, 19), "");    // market 3 did not exist
  EXPECT_EQ(Text(0, 8, 22), "30");  // Lamp's subtotal
  EXPECT_EQ(Text(0, 3, 25), "100");
  EXPECT_EQ(Text(0, 19, 25), "181");
}

TEST_F(SalesReportDrawingTest, StatesColourTheHeadersAndUnitLabels) {
  CompanyData& live = ctx.LiveCompany;
  // Judging by the header colours, mask bit 0 is Kettle and bit 1 is Lamp. Only market 1 is open,
  // and unit 3 (index 2) has status 1.
  live.AvailableProductsMask = 1;
  live.OpenMarketsMask = 1;
  live.UnitStatus[2] = 1;
  std::array<uint8_t, kMaxEntities> saved{};
  RecolourSalesReport(grids, {true, true, true}, live, saved, source);
  auto colours = [&](int grid, int row, int col) {
    return std::pair{Cell(grid, row, col).ForeColor, Cell(grid, row, col).BackColor};
  };
  const std::pair on{kSalesNearBlack, kSalesCyan}, off{kSalesWhite, kSalesNearBlack};
  EXPECT_EQ(colours(0, 0, 1), on);
  // Lamp's whole product header (columns 10-15) and its subtotal labels get the off pair. Market
  // 2's labels at columns 4 and 13 are off too, while market 1's label under Lamp stays on.
  for (int c = 10; c <= 15; ++c) EXPECT_EQ(colours(0, 0, c), off) << c;
  for (int c = 16; c <= 18; ++c) EXPECT_EQ(colours(0, 1, c), off) << c;
  EXPECT_EQ(colours(0, 1, 4), off);
  EXPECT_EQ(colours(0, 1, 13), off);
  EXPECT_EQ(colours(0, 1, 10), on);
  EXPECT_EQ(colours(kInventoryGrid, 0, 7), off);
  // Unit 3 is row 4 of the inventory grid and row 3 of the reserved grid; its label cells turn off
  // in both.
  EXPECT_EQ(colours(kInventoryGrid, 4, 0), off);
  EXPECT_EQ(colours(kInventoryGrid, 4, 1), off);
  EXPECT_EQ(colours(kReservedGrid, 3, 0), off);
  EXPECT_EQ(colours(kReservedGrid, 2, 0), on);

  // Abolished, and a unit that has just finished its move to East.
  live.AvailableProductsMask = 3;
  live.UnitStatus[2] = 3;
  live.UnitStatus[0] = 0;
  live.UnitRegions[0] = 2;
  // The saved statuses differ from the live ones for unit 1 (6 → 0) and unit 3 (1 → 3).
  saved[0] = 6;
  saved[2] = 1;
  source = SalesLayoutSourceOf(ctx, 2014);
  RecolourSalesReport(grids, {true, false, true}, live, saved, source);
  EXPECT_EQ(colours(0, 0, 10), on);
  // Unit 3 with status 3 gets white on red. Unit 1's region label now reads East, with the
  // trailing blank that row 2 takes, and the reserved grid shows East as well.
  EXPECT_EQ(colours(kInventoryGrid, 4, 0), (std::pair{kSalesWhite, kSalesRed}));
  EXPECT_EQ(Text(kInventoryGrid, 2, 1), "East ");
  EXPECT_EQ(Text(kReservedGrid, 1, 1), "East");
  EXPECT_EQ(UnitStateColours(2), (std::pair{kSalesNearBlack, kSalesLightRed}));
  EXPECT_EQ(UnitStateColours(7), (std::pair{kSalesWhite, kSalesDarkBlue}));
}

TEST_F(SalesReportDrawingTest, PresentPositionsWithTheirTotals) {
  const std::string euro(1, char(128));
  // The caption is the debtor grand total: Kettle's 1,500 plus Lamp's 2,250 gives 3,750.
  EXPECT_EQ(DrawPresentPositions(grids, ctx.LiveCompany, layout), "Grand Total: " + euro + " 3,750");
  EXPECT_EQ(Text(kTradeDebtorsGrid, 1, 2), " 1,500");
  EXPECT_EQ(Text(kTradeDebtorsGrid, 2, 3), " 2,000");
  EXPECT_EQ(Text(kTradeDebtorsGrid, 4, 3), " 2,250");
  EXPECT_TRUE(Cell(kTradeDebtorsGrid, 4, 3).Bold);
  EXPECT_EQ(Text(kTradeDebtorsGrid, 4, 4), "3,750");
  // Unit 1's inventory is 300 + 100 + 50 = 450 in Kettle's total column 6. The grand total is 450
  // again, since Lamp has none.
  const char* unit0[] = {"300", " 100", "", " 50", "450"};
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(Text(kInventoryGrid, 2, c), unit0[c - 2]) << c;
  EXPECT_EQ(Text(kInventoryGrid, 2, 12), "450");
  EXPECT_TRUE(Cell(kInventoryGrid, 2, 12).Bold);
  EXPECT_EQ(Text(kInventoryGrid, 4, 9), " 60");
  EXPECT_EQ(Text(kInventoryGrid, 5, 2), " 300");
  EXPECT_EQ(Text(kInventoryGrid, 5, 12), " 550");
  EXPECT_EQ(Text(kReservedGrid, 1, 2), " 20");
  EXPECT_EQ(Text(kReservedGrid, 2, 3), " 10");
  EXPECT_EQ(Cell(kReservedGrid, 1, 2).Alignment, kAlignRightCentre);

  CompanyData none = ctx.LiveCompany;
  none.TradeDebtors = {};
  // With no debtors, the caption reads 0 and the cells hold a single blank.
  EXPECT_EQ(DrawPresentPositions(grids, none, layout), "Grand Total: " + euro + " 0");
  EXPECT_EQ(Text(kTradeDebtorsGrid, 1, 2), " ");
}

}  // namespace
}  // namespace krvg
