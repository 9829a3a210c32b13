// The sales report's layouts, years and hints, without Qt.
#include "ui/reports/sales_report_logic.h"

#include <gtest/gtest.h>

#include "support/sales_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

// Market headers pad the region name with blanks. North and South get fifteen here and East gets
// sixteen in the market-3 check, so both reach twenty characters. An empty region name gets no
// padding, as the out-of-range test shows.
const std::string kBlanks15(15, ' ');
// The revenue, reserved and debtor grids break their headers onto two lines with this pair. The
// sales grid keeps its headers on one line.
const std::string kCrLf = "\r\n";

// Each test starts from the shared sales world for 2014, with a layout source built from the
// context and every grid laid out once. Tests that change the company rebuild the source before
// laying anything out again, because the layout calls take only the source.
class SalesReportLogicTest : public ::testing::Test {
 protected:
  // SalesLayoutSourceOf reads the context, so the world must be written into it first. The grids
  // can be laid out only from the finished source.
  SalesReportLogicTest() {
    testing::SetUpSalesWorld(ctx, folder.path());
    source = SalesLayoutSourceOf(ctx, 2014);
    LayOutSalesReport(grids, source);
  }
  // A grid is picked by a plain int: either a named constant such as kInventoryGrid or a raw
  // number, where 0 is the sales grid. The int is converted to size_t to index the array.
  const FigureTable& T(int grid) const { return grids[size_t(grid)].Table; }
  const FigureCell& C(int grid, int row, int col) const { return T(grid).Cell(row, col); }

  // Declared first, so it is built before the context whose world is written into it and destroyed
  // after it.
  testing::TempFolder folder;
  DecisionContext ctx;
  SalesLayoutSource source;
  SalesReportGrids grids;
};

// The 22 columns are the label column, then for each of two products three columns per market for
// two markets plus three for its subtotal, then three grand-total columns. That gives Kettle 1-9,
// Lamp 10-18 and the grand total 19-21, or 1 + 2×9 + 3. The 20 rows are three header rows, twelve
// months with a quarter row after every third month, and the annual total in row 19.
TEST_F(SalesReportLogicTest, SalesGridHasAColumnTripleForEveryMarketAndSubtotalOfEachProduct) {
  const ReportGrid& g = grids[kSalesByQuarterGrid];
  EXPECT_EQ(T(0).Cols(), 22);
  EXPECT_EQ(T(0).Rows(), 20);
  EXPECT_EQ(g.FixedRows, 3);
  EXPECT_EQ(g.FixedCols, 1);
  EXPECT_EQ(T(0).ColWidth(0), 2000);
  for (int c = 1; c <= 18; ++c) EXPECT_EQ(T(0).ColWidth(c), 1000) << c;
  for (int c = 19; c <= 21; ++c) EXPECT_EQ(T(0).ColWidth(c), 1200) << c;

  struct Expected {
    int row, col;
    std::string text;
  };
  // Row 0 carries the product, row 1 the market or subtotal and row 2 the column titles. Column 0
  // shows the year in every header row and the month or quarter below it; April lands in row 7
  // because Quarter 1 takes row 6.
  const Expected texts[] = {
      {0, 1, "Product A   Kettle"}, {1, 1, "Market 1  North" + kBlanks15}, {1, 4, "Market 2  South" + kBlanks15},
      {1, 7, "Subtotal  Kettle"},   {2, 3, "Lost Sales"},                 {0, 10, "Product B   Lamp"},
      {0, 19, "Grand Total"},       {1, 19, "Orders"},                    {2, 21, "Lost Sales"},
      {0, 0, "Company Year 2014"},  {2, 0, "Company Year 2014"},          {3, 0, "January"},
      {6, 0, "Quarter 1"},          {7, 0, "April"},                      {18, 0, "Quarter 4"},
      {19, 0, "Current Annual Total"},
  };
  for (const Expected& e : texts) EXPECT_EQ(C(0, e.row, e.col).Text, e.text) << e.row << "," << e.col;
  EXPECT_TRUE(C(0, 0, 0).Bold);
  EXPECT_TRUE(C(0, 0, 19).Bold);
  EXPECT_FALSE(C(0, 0, 1).Bold);
  EXPECT_TRUE(T(0).MergeCol(0));
  EXPECT_TRUE(T(0).MergeCol(19));
  EXPECT_FALSE(T(0).MergeCol(1));

  // Month rows are white and quarter rows light cyan. The subtotal columns go one shade darker:
  // light cyan on a month row and cyan on a quarter row. The grand-total columns and the annual
  // row are bold.
  struct Back {
    int row, col;
    uint32_t colour;
    bool bold;
  };
  const Back backs[] = {
      {6, 0, kSalesLightCyan, false},  {6, 1, kSalesLightCyan, false}, {4, 1, kSalesWhite, false},
      {4, 7, kSalesLightCyan, false},  {6, 7, kSalesCyan, false},      {4, 19, kSalesWhite, true},
      {6, 19, kSalesLightCyan, true},  {19, 5, kSalesCyan, true},
  };
  for (const Back& b : backs) {
    EXPECT_EQ(C(0, b.row, b.col).BackColor, b.colour) << b.row << "," << b.col;
    EXPECT_EQ(C(0, b.row, b.col).Bold, b.bold) << b.row << "," << b.col;
  }
  EXPECT_EQ(C(0, 4, 1).Alignment, kAlignRightCentre);
}

TEST_F(SalesReportLogicTest, RevenuePositionAndDebtorGridsFollowMarketsProductsAndUnits) {
  // Each product has one column per market plus a subtotal, and one grand-total column ends the
  // row: 1 + 2×3 + 1 = 8. With two header rows, Quarter 4 sits in row 17 and the annual total in
  // row 18.
  EXPECT_EQ(T(kRevenueMarketsGrid).Cols(), 8);
  EXPECT_EQ(T(kRevenueMarketsGrid).Rows(), 19);
  EXPECT_EQ(C(kRevenueMarketsGrid, 0, 1).Text, "Product A    Kettle");
  EXPECT_EQ(C(kRevenueMarketsGrid, 1, 2).Text, "Market 2" + kCrLf + "South" + kBlanks15);
  EXPECT_EQ(C(kRevenueMarketsGrid, 1, 3).Text, "Subtotal  " + kCrLf + "Kettle");
  EXPECT_EQ(C(kRevenueMarketsGrid, 17, 0).Text, "Quarter 4");
  EXPECT_EQ(C(kRevenueMarketsGrid, 18, 0).Text, "Current Annual Total");
  EXPECT_EQ(C(kRevenueMarketsGrid, 5, 0).BackColor, 0u);  // column 0 keeps the fixed cells' colour
  EXPECT_EQ(C(kRevenueMarketsGrid, 5, 1).BackColor, kSalesLightCyan);
  EXPECT_EQ(C(kRevenueMarketsGrid, 18, 7).BackColor, kSalesCyan);

  // By units, each product has three unit columns and a subtotal: 1 + 2×4 + 1 = 10. The last
  // column is the wider grand total.
  EXPECT_EQ(T(kRevenueUnitsGrid).Cols(), 10);
  EXPECT_EQ(C(kRevenueUnitsGrid, 1, 3).Text, "Unit 3" + kCrLf + "South" + kBlanks15);
  EXPECT_EQ(T(kRevenueUnitsGrid).ColWidth(9), 1500);

  // Two header rows, one row per unit and the Total row make six. Column 0 names the unit and
  // column 1 its region.
  EXPECT_EQ(T(kInventoryGrid).Cols(), 13);
  EXPECT_EQ(T(kInventoryGrid).Rows(), 6);
  // Two units of one region keep their labels apart by a trailing blank on every other row.
  EXPECT_EQ(C(kInventoryGrid, 2, 0).Text, "Unit 1");
  // The blank changes columns by row: rows 2 and 4 put it after the region, and row 3 puts it
  // after the unit's name.
  EXPECT_EQ(C(kInventoryGrid, 2, 1).Text, "North ");
  EXPECT_EQ(C(kInventoryGrid, 3, 0).Text, "Harbour Plant ");
  EXPECT_EQ(C(kInventoryGrid, 3, 1).Text, "South");
  EXPECT_EQ(C(kInventoryGrid, 4, 1).Text, "South ");
  EXPECT_EQ(C(kInventoryGrid, 5, 0).Text, "Total");
  EXPECT_EQ(C(kInventoryGrid, 1, 3).Text, "WIP");
  EXPECT_EQ(C(kInventoryGrid, 0, 12).Text, "Grand Total");
  EXPECT_EQ(C(kInventoryGrid, 2, 3).BackColor, kSalesLightGreen);
  EXPECT_EQ(C(kInventoryGrid, 2, 6).BackColor, kSalesCyan);
  EXPECT_EQ(C(kInventoryGrid, 5, 4).BackColor, kSalesCyan);
  EXPECT_TRUE(T(kInventoryGrid).MergeRow(5));

  // One header row and one row per unit, with unit, region and one current-level column per
  // product.
  EXPECT_EQ(T(kReservedGrid).Cols(), 4);
  EXPECT_EQ(T(kReservedGrid).Rows(), 4);
  EXPECT_EQ(C(kReservedGrid, 0, 2).Text, "Current Level " + kCrLf + "Kettle");
  EXPECT_EQ(C(kReservedGrid, 3, 0).Text, "Unit 3");

  // The columns are unit, region, one column per product and a total; the last row totals the
  // units.
  EXPECT_EQ(T(kTradeDebtorsGrid).Cols(), 5);
  EXPECT_EQ(T(kTradeDebtorsGrid).Rows(), 5);
  EXPECT_EQ(C(kTradeDebtorsGrid, 0, 2).Text, "Product A" + kCrLf + "Kettle");
  EXPECT_EQ(C(kTradeDebtorsGrid, 2, 1).Text, "South" + kBlanks15);
  EXPECT_EQ(C(kTradeDebtorsGrid, 4, 0).Text, "Total");
  EXPECT_EQ(C(kTradeDebtorsGrid, 4, 2).BackColor, kSalesCyan);
  EXPECT_EQ(C(kTradeDebtorsGrid, 1, 2).BackColor, kSalesWhite);
}

// A fourth unit re-lays out types 3, 5 and 9 with parameter 3. The new unit takes row 5, an odd
// row like row 3, so its name rather than its region gets the trailing blank. It is coloured like
// any other unit row, not like the Total row.
TEST_F(SalesReportLogicTest, ANewUnitTakesTheTotalRowAndTheTotalMovesDown) {
  ctx.LiveCompany.NumberOfUnits = 4;
  ctx.LiveCompany.UnitRegions[3] = 2;  // East
  source = SalesLayoutSourceOf(ctx, 2014);
  for (int type : {3, 5, 9}) grid_sizeX(grids, type, 3, source);

  EXPECT_EQ(T(kInventoryGrid).Rows(), 7);
  EXPECT_EQ(C(kInventoryGrid, 5, 0).Text, "Unit 4 ");
  EXPECT_EQ(C(kInventoryGrid, 5, 1).Text, "East");
  EXPECT_FALSE(T(kInventoryGrid).MergeRow(5));
  EXPECT_FALSE(C(kInventoryGrid, 5, 0).Bold);
  EXPECT_EQ(C(kInventoryGrid, 5, 3).BackColor, kSalesLightGreen);
  EXPECT_EQ(C(kInventoryGrid, 6, 0).Text, "Total");
  EXPECT_TRUE(T(kInventoryGrid).MergeRow(6));
  EXPECT_EQ(C(kReservedGrid, 4, 1).Text, "East");
  EXPECT_EQ(C(kTradeDebtorsGrid, 4, 0).Text, "Unit 4");
  EXPECT_EQ(C(kTradeDebtorsGrid, 4, 2).BackColor, kSalesWhite);
  EXPECT_EQ(C(kTradeDebtorsGrid, 5, 0).Text, "Total");
}

// A third market adds three columns to each product's block: 1 + 2×(3×3 + 3) + 3 = 28. Lamp
// therefore starts at column 13 and the grand total at column 25.
TEST_F(SalesReportLogicTest, ANewMarketLaysOutEveryProductsColumnsAgain) {
  ctx.LiveCompany.NumberOfMarkets = 3;
  ctx.LiveCompany.MarketRegions[2] = 2;
  source = SalesLayoutSourceOf(ctx, 2014);
  grid_sizeX(grids, 1, 0, source);
  grid_sizeX(grids, 6, 0, source);

  EXPECT_EQ(T(0).Cols(), 28);
  EXPECT_EQ(C(0, 1, 7).Text, "Market 3  East" + std::string(16, ' '));
  EXPECT_EQ(C(0, 1, 10).Text, "Subtotal  Kettle");
  EXPECT_EQ(C(0, 0, 13).Text, "Product B   Lamp");
  EXPECT_EQ(C(0, 0, 25).Text, "Grand Total");
  EXPECT_EQ(C(0, 10, 10).BackColor, kSalesCyan);
  EXPECT_EQ(C(0, 19, 27).BackColor, kSalesCyan);
  EXPECT_EQ(T(kRevenueMarketsGrid).Cols(), 10);
  EXPECT_EQ(C(kRevenueMarketsGrid, 1, 4).Text, "Subtotal  " + kCrLf + "Kettle");
}

// Clearing empties figure cells only; labels, header texts, colours and bold stay. Id 0 clears the
// sales grid and id 1 the revenue-by-markets grid, so clearing 0 leaves the revenue figure in
// place.
TEST_F(SalesReportLogicTest, ClearingEmptiesOnlyTheFiguresOfItsReport) {
  grids[kSalesByQuarterGrid].Table.Cell(8, 1).Text = " 10";
  grids[kSalesByQuarterGrid].Table.Cell(19, 21).Text = "10";
  grids[kRevenueMarketsGrid].Table.Cell(7, 1).Text = "1,200";

  clear_grid(grids, 0);
  EXPECT_EQ(C(0, 8, 1).Text, "");
  EXPECT_EQ(C(0, 19, 21).Text, "");
  EXPECT_EQ(C(0, 8, 0).Text, "May");
  EXPECT_EQ(C(0, 2, 1).Text, "Orders");
  EXPECT_EQ(C(0, 6, 1).BackColor, kSalesLightCyan);
  EXPECT_TRUE(C(0, 19, 21).Bold);
  EXPECT_EQ(C(kRevenueMarketsGrid, 7, 1).Text, "1,200");

  clear_grid(grids, 1);
  EXPECT_EQ(C(kRevenueMarketsGrid, 7, 1).Text, "");
  EXPECT_EQ(C(kRevenueMarketsGrid, 1, 1).Text.substr(0, 8), "Market 1");

  // Layout type 10 followed by clear id 3 must change no text anywhere, checked cell by cell
  // against this copy.
  SalesReportGrids untouched = grids;
  grid_sizeX(grids, 10, 0, source);
  clear_grid(grids, 3);
  for (int i = 0; i < kSalesGridCount; ++i)
    for (int r = 0; r < T(i).Rows(); ++r)
      for (int c = 0; c < T(i).Cols(); ++c) ASSERT_EQ(C(i, r, c).Text, untouched[size_t(i)].Table.Cell(r, c).Text);
}

// The third argument is the year before the first game year, so 2011 makes 2012 the earliest year
// that can be shown. The arrows read {back, forward}: back shows only above 2012, forward only
// below the game year.
TEST(SalesReportYears, ArrowsAndStepsStayBetweenTheFirstGameYearAndTheGameYear) {
  struct Case {
    int shown, game;
    YearArrows arrows;
  };
  const Case cases[] = {
      {2012, 2012, {false, false}},  // the first game year: nowhere to go
      {2014, 2014, {true, false}},
      {2013, 2014, {true, true}},
      {2012, 2014, {false, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(SalesYearArrows(c.shown, c.game, 2011), c.arrows) << c.shown;

  // Steps back read a snapshot whose period is four per year after the base year: 4 × (2013 −
  // 2011) = 8 for 2013 and 4 for 2012. Nothing lies before 2012.
  EXPECT_EQ(PreviousYearPlan(2014, 2011), (YearStepPlan{2013, true, 8}));
  EXPECT_EQ(PreviousYearPlan(2013, 2011), (YearStepPlan{2012, true, 4}));
  EXPECT_FALSE(PreviousYearPlan(2012, 2011).has_value());
  EXPECT_EQ(NextYearPlan(2012, 2014, 2011), (YearStepPlan{2013, true, 8}));
  // Back to the game year: drawn from the live data, nothing read.
  EXPECT_EQ(NextYearPlan(2013, 2014, 2011), (YearStepPlan{2014, false, 0}));
  EXPECT_FALSE(NextYearPlan(2014, 2014, 2011).has_value());

  // Report 0 has a block code of its own; reports 1 and 2 share one.
  EXPECT_EQ(ReportBlockCodes(0), ";?");
  EXPECT_EQ(ReportBlockCodes(1), "4");
  EXPECT_EQ(ReportBlockCodes(2), "4");
}

// Figure cells hint with the kind of their figures: items in the sales and inventory grids, money
// in the revenue and debtor grids. Other labels and headers give no hint, except the sales grid's
// product header. Unit labels give the unit's full name, with the unit's index from 0 as the last
// number: row 3 of the inventory grid is unit 1 and row 3 of the reserved grid is unit 2.
TEST_F(SalesReportLogicTest, HintsSayWhatACellHolds) {
  const std::string items = "Number of Items";
  const std::string money = "   " + std::string(1, char(128)) + "   ";
  struct Case {
    int grid, row, col;
    SalesHint hint;
  };
  const Case cases[] = {
      {kSalesByQuarterGrid, 0, 1, {items}},
      {kSalesByQuarterGrid, 4, 5, {items}},
      {kSalesByQuarterGrid, 4, 0, {}},
      {kInventoryGrid, 3, 1, {"Unit 2: Harbour Plant in South", 1, 1}},
      {kInventoryGrid, 2, 4, {items}},
      {kInventoryGrid, 1, 4, {}},
      {kInventoryGrid, 5, 0, {}},  // the Total label names no unit
      {kInventoryGrid, 5, 1, {}},
      {kReservedGrid, 3, 0, {"Unit 3: Unit 3 in South", 1, 2}},
      {kReservedGrid, 0, 1, {}},
      {kRevenueMarketsGrid, 2, 7, {money}},
      {kRevenueMarketsGrid, 2, 1, {money}},
      {kRevenueMarketsGrid, 2, 0, {}},
      {kRevenueMarketsGrid, 1, 2, {}},
      {kRevenueUnitsGrid, 17, 9, {money}},
      {kTradeDebtorsGrid, 3, 4, {money}},
      {kTradeDebtorsGrid, 4, 3, {money}},
      {kTradeDebtorsGrid, 4, 0, {}},
      {kTradeDebtorsGrid, 1, 1, {"Unit 1: Unit 1 in North", 1, 0}},
      {7, 1, 1, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SalesCellHint(c.grid, c.row, c.col, source), c.hint) << c.grid << ": " << c.row << "," << c.col;
}

// Ids past the world's tables yield empty names, and 40 units are clamped to kMaxEntities. As a
// result the market header gets no padding and the unit hint ends right after "in ".
TEST_F(SalesReportLogicTest, IdsOutsideTheWorldTablesGiveEmptyNames) {
  ctx.LiveCompany.MarketRegions[0] = 200;
  ctx.LiveCompany.UnitRegions[0] = 21;
  ctx.LiveCompany.AdoptedProducts[1] = 99;
  ctx.LiveCompany.NumberOfUnits = 40;  // more than the tables hold
  source = SalesLayoutSourceOf(ctx, 2014);
  EXPECT_EQ(source.MarketRegion[0], "");
  EXPECT_EQ(source.UnitRegion[0], "");
  EXPECT_EQ(source.ProductName[1], "");
  EXPECT_EQ(source.Units, kMaxEntities);
  LayOutSalesReport(grids, source);
  EXPECT_EQ(C(0, 1, 1).Text, "Market 1  ");
  EXPECT_EQ(SalesCellHint(kInventoryGrid, 2, 0, source).Text, "Unit 1: Unit 1 in ");
}

}  // namespace
}  // namespace krvg
