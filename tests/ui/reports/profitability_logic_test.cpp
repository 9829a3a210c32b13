// The profitability breakdown report's tables and hints without a window: Alpha's quarter 2
// against quarter 1, as the report fixture lays them out.
#include "ui/reports/profitability_logic.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace krvg::testing {
namespace {

// The one-byte currency text the report puts before amounts and in the current-assets header.
const std::string kEuro(1, char(128));

// W is the later state and C the earlier one, both laid out by the report fixture.
class ProfitabilityLogic : public ReportStates {
 protected:
  ProfitabilityLogic() {
    NameReportWorld(ctx);
    LayOutReportLater(W);
    LayOutReportEarlier(C);
  }
  // Rebuilt on every call from the current W and C. Fields changed inside a test therefore show in
  // the next Report().
  ProfitabilityReport Report() { return BuildProfitabilityReport(ctx, 2, W, C, W); }
  CompanyData W, C;
};

// The title gives the dates of quarter 2, and the main table is 11 columns by 23 rows.
TEST_F(ProfitabilityLogic, MainGridHeadersAndColoursFollowTheCountsOfTheQuarterShown) {
  const ProfitabilityReport r = Report();
  EXPECT_EQ(r.Title, "Profitability Breakdown Report\r\nfor the period\r\nApril 1, 2012, to June 30, 2012");
  const FigureTable& t = r.Main;
  ASSERT_EQ(t.Cols(), 11);
  ASSERT_EQ(t.Rows(), 23);
  struct Header {
    int row, col;
    const char* text;
    uint32_t back;
  };
  // Each unit's name spans its product columns: unit 1 uses 1 and 2, unit 2 uses 3 and 4. The
  // market uses 5 and 6, the products 7 and 8, then Common at 9 and Total at 10.
  const Header headers[] = {{0, 1, "Unit 1\r\nNorth", 0x0000FFFF}, {0, 2, "Unit 1\r\nNorth", 0x0000FFFF},
                            {0, 3, "Unit 2\r\nSouth", 0x0000FFFF}, {0, 5, "Market 1\r\nNorth", 0x00FFFF00},
                            {0, 7, "Product A", 0x0080C0FF},       {1, 8, "Lamp", 0x0080C0FF},
                            {1, 1, "Kettle", 0x0000FFFF},          {0, 9, "Common", 0x0080FF80},
                            {0, 10, "Total", 0x00C00000}};
  for (const Header& h : headers) {
    EXPECT_EQ(t.Cell(h.row, h.col).Text, h.text) << h.row << "," << h.col;
    EXPECT_EQ(t.Cell(h.row, h.col).BackColor, h.back) << h.row << "," << h.col;
  }
  EXPECT_TRUE(t.Cell(0, 10).Bold);
  EXPECT_EQ(t.Cell(0, 10).ForeColor, 0x00FFFFFFu);
  EXPECT_TRUE(t.MergeCol(9) && t.MergeCol(10));
  EXPECT_EQ(t.Cell(22, 0).Text, "Operating Profits/Loss");
  EXPECT_TRUE(t.Cell(0, 0).Italic);
  EXPECT_EQ(t.ColWidth(0), 2610);
  EXPECT_EQ(t.ColWidth(5), 1200);
  EXPECT_EQ(t.RowHeight(0), 720);
  // Body colours: units in rows 2 and 4 to 15, markets 2 to 6, 16, 17, the total every row.
  EXPECT_EQ(t.Cell(3, 1).BackColor, 0u);
  EXPECT_EQ(t.Cell(15, 2).BackColor, 0x00C0FFFFu);
  EXPECT_EQ(t.Cell(6, 6).BackColor, 0x00FFFFC0u);
  EXPECT_EQ(t.Cell(19, 8).BackColor, 0x00C0E0FFu);
  EXPECT_EQ(t.Cell(21, 9).BackColor, 0x00C0FFC0u);
  EXPECT_EQ(t.Cell(12, 10).BackColor, 0x00FF0000u);
  EXPECT_EQ(t.Cell(12, 10).Alignment, kAlignRightCentre);

  // Without a product only the labels, "Common" and "Total" remain; the largest world fits.
  W.NumberOfAdoptedProducts = 0;
  EXPECT_EQ(Report().Main.Cols(), 3);
  W.NumberOfAdoptedProducts = W.NumberOfUnits = W.NumberOfMarkets = 21;
  EXPECT_EQ(Report().Main.Cols(), 906);
}

TEST_F(ProfitabilityLogic, MainGridFiguresCarryTheirMergeBlanksAndBold) {
  const FigureTable t = Report().Main;
  struct Expected {
    int row, col;
    const char* text;
    bool bold;
  };
  // The leading spaces are part of each expected text, so the exact padding of every figure is
  // fixed.
  const Expected cells[] = {
      {2, 1, " 300,000", false},  {2, 5, " 300,000", true},  {2, 10, "600,000", true},  {3, 9, "0", false},
      {4, 4, "-150,000", false},  {5, 1, "  120,000", true}, {5, 10, "", true},         {6, 1, "120,000", true},
      {6, 2, "120,000", true},    {6, 3, " 150,000", true},  {6, 7, " ", false},        {6, 10, "270,000", true},
      {9, 10, " -28,000", false}, {15, 1, "89,000", true},   {15, 3, " 130,000", true}, {15, 10, " 219,000", true},
      {16, 1, " ", false},        {17, 5, "-12,000", false}, {17, 7, "-12,000", false}, {20, 9, " -25,000", false},
      {21, 9, "-500", false},     {22, 10, "181,500", true}, {22, 9, " ", false},       {18, 9, "  ", false}};
  for (const Expected& e : cells) {
    EXPECT_EQ(t.Cell(e.row, e.col).Text, e.text) << e.row << "," << e.col;
    EXPECT_EQ(t.Cell(e.row, e.col).Bold, e.bold) << e.row << "," << e.col;
  }
  EXPECT_EQ(t.Cell(16, 1).BackColor, 0x00FFFFFFu);
  // Both columns of unit 1 hold the same text, and merging draws it once.
  EXPECT_EQ(t.Cell(6, 1).Text, t.Cell(6, 2).Text) << "a unit's amount shows once over its products";
  for (int row : {0, 3, 6, 15, 22}) EXPECT_TRUE(t.MergeRow(row)) << row;
  for (int row : {1, 2, 4, 5}) EXPECT_FALSE(t.MergeRow(row)) << row;
}

// Regional points 7 and 8 are used for quarter 2. The fixture gives North's column 2 the values
// 104.4 and 97.6, shown as 104 and 98, and column 4 the values 30.4 and 31.6, shown as 30 and 32.
TEST_F(ProfitabilityLogic, RegionalStrategicAndDetailGrids) {
  const ProfitabilityReport r = Report();
  EXPECT_EQ(r.Regional.Cols(), 9);
  EXPECT_EQ(r.Regional.Cell(0, 3).Text, "Region 2");
  EXPECT_EQ(r.Regional.Cell(1, 3).Text, "South");
  EXPECT_EQ(r.Regional.Cell(2, 4).Text, "End");
  const std::tuple<int, int, const char*> regional[] = {{3, 1, "104"}, {3, 2, "98"}, {5, 1, "30"}, {5, 2, "32"}};
  for (const auto& [row, col, text] : regional) EXPECT_EQ(r.Regional.Cell(row, col).Text, text) << row << "," << col;
  EXPECT_EQ(r.Strategic.Cell(2, 1).Text, "1");
  EXPECT_EQ(r.Strategic.Cell(2, 2).Text, "2");
  EXPECT_EQ(r.Strategic.Cell(4, 2).Text, "3");
  EXPECT_EQ(r.Strategic.Cell(3, 0).Text, "Number of Corporate Units");

  const FigureTable& added = r.Details[0];
  ASSERT_EQ(added.Cols(), 4);
  EXPECT_EQ(added.Cell(0, 2).Text, "Unit 2");
  EXPECT_EQ(added.Cell(1, 2).Text, "South");
  EXPECT_EQ(added.Cell(2, 1).Text, " 20,000");
  EXPECT_EQ(added.Cell(2, 3).Text, " 40,000");
  EXPECT_TRUE(added.Cell(2, 3).Bold);
  EXPECT_EQ(added.Cell(3, 1).Text, "10,000");
  EXPECT_EQ(added.Cell(5, 2).Text, " 4,000");

  // Rows 1 to 6 of column 1 in the current-assets, current-liabilities and key-indicator grids.
  const char* assets[] = {"2,000,000", " 20,000", "0", " 0", "0", " 600,000"};
  const char* liabilities[] = {"30,000", " 0", "20,000", " 90,000", "1,000,000", " 270,000"};
  const char* indicators[] = {"2620.0", " 51.2", "19.8", " 25.8", "2.6", " 53.3"};
  for (int row = 1; row <= 6; ++row) {
    EXPECT_EQ(r.Details[1].Cell(row, 1).Text, assets[row - 1]) << row;
    EXPECT_EQ(r.Details[2].Cell(row, 1).Text, liabilities[row - 1]) << row;
    EXPECT_EQ(r.Details[3].Cell(row, 1).Text, indicators[row - 1]) << row;
  }
  EXPECT_EQ(r.Details[1].Cell(6, 0).Text, "Raw Mtrls, WIP, Fin Goods, & GIT");
  EXPECT_EQ(r.Details[1].Cell(0, 1).Text, kEuro);
  EXPECT_EQ(r.Details[3].Cell(0, 1).Text, "");

  // An indicator whose divisor fails its test shows nothing.
  W.FinishedGoodsValue(0, 0) = 0.0f;
  C.FinishedGoodsValue(0, 0) = 0.0f;
  W.PlantCapacity(0) = W.PlantCapacity(1) = C.PlantCapacity(0) = 0.0f;
  const FigureTable k = Report().Details[3];
  EXPECT_EQ(k.Cell(5, 1).Text, "");
  EXPECT_EQ(k.Cell(6, 1).Text, "");
}

// Point k lies on day 40909 + 20k. Day 40999 falls between point 4 (40989) and point 5 (41009),
// which gives 2 and 3. June 30, day 41090, falls between point 9 (41089) and point 10 (41109),
// which gives 7 and 8. Quarter 40 lies past point 99, which gives 97 for both.
TEST_F(ProfitabilityLogic, RegionalPointsAreTwoBeforeThoseAroundTheQuarterEnd) {
  // The quarter's last day against a schedule whose points lie 20 days apart from day 40909.
  struct Case {
    int count, quarter, beginning, end;
  };
  const Case cases[] = {
      {100, 2, 7, 8},  // June 30, 2012 lies between points 9 and 10
      {100, 1, 2, 3},  // March 31, 2012 (day 40999) is after point 4 and on none
      {3, 2, 0, 0},    // every point in use lies before the quarter's end
      {100, 40, 97, 97},
      {0, 2, 0, 0},    // no point in use
  };
  for (const Case& c : cases) {
    // Only the count in use changes; the schedule itself stays as NameReportWorld laid it out.
    ctx.PriceTableCount = int16_t(c.count);
    const RegionalIndexPoints p = ChooseRegionalIndexPoints(ctx, c.quarter);
    EXPECT_EQ(p.Beginning, c.beginning) << c.count << " points, quarter " << c.quarter;
    EXPECT_EQ(p.End, c.end) << c.count << " points, quarter " << c.quarter;
  }
}

TEST_F(ProfitabilityLogic, HintsNameHeadersAndRepeatFigures) {
  const ProfitabilityReport r = Report();
  using G = ProfitabilityGrid;
  // Passes the row's label from column 0 and the cell's own text, as the window does.
  auto hint = [&](G grid, const FigureTable& t, int row, int col) {
    return ProfitabilityHint(ctx, W, W, grid, row, col, t.Cell(row, 0).Text, t.Cell(row, col).Text);
  };
  EXPECT_EQ(hint(G::Main, r.Main, 2, 1), (ReportHint{"Turnover = " + kEuro + " 300,000"}));
  // Unit headers carry two more values besides the text; other hints compare on text alone.
  EXPECT_EQ(hint(G::Main, r.Main, 0, 1), (ReportHint{"Unit 1: Unit 1 in North ", 1, 0}));
  EXPECT_EQ(hint(G::Main, r.Main, 1, 4), (ReportHint{"Unit 2: Unit 2 in South ", 1, 1}));
  EXPECT_EQ(hint(G::Main, r.Main, 0, 5).Text, "Market 1: North");
  EXPECT_EQ(hint(G::Main, r.Main, 0, 7).Text, "Product A: Kettle");
  EXPECT_EQ(hint(G::Main, r.Main, 16, 1).Text, "Market Establishment Costs = " + kEuro + " ");
  // The label, Common and Total headers give no hint.
  for (int col : {0, 9, 10}) EXPECT_EQ(hint(G::Main, r.Main, 0, col).Text, "") << col;
  EXPECT_EQ(hint(G::Regional, r.Regional, 0, 3).Text, " Region 2: South");
  EXPECT_EQ(hint(G::Regional, r.Regional, 3, 1).Text, "Business Cycle Index in North = 104  (Base = 100) ");
  EXPECT_EQ(hint(G::Regional, r.Regional, 5, 1).Text, "Wage Level in North = 30  (" + kEuro + "1000 Per Annum) ");
  EXPECT_EQ(hint(G::Regional, r.Regional, 1, 0).Text, "");
  EXPECT_EQ(hint(G::Strategic, r.Strategic, 2, 1).Text, "");
  EXPECT_EQ(hint(G::ValueAdded, r.Details[0], 0, 2), (ReportHint{"Unit 2: Unit 2 in South ", 1, 1}));
  EXPECT_EQ(hint(G::ValueAdded, r.Details[0], 0, 3).Text, "");
  EXPECT_EQ(hint(G::CurrentAssets, r.Details[1], 0, 1).Text, "");
  EXPECT_EQ(hint(G::CurrentLiabilities, r.Details[2], 5, 1).Text, "Bank Loan = " + kEuro + "1,000,000");
  EXPECT_EQ(hint(G::KeyIndicators, r.Details[3], 3, 1).Text,
            "Annual Rate % Change in Equity Before Tax/Equity = 19.8");
  EXPECT_EQ(hint(G::KeyIndicators, r.Details[3], 3, 0).Text, "Return on Equity %");

  // Ids outside the world's tables give empty names.
  W.UnitRegions[0] = 200;
  W.AdoptedProducts[0] = 99;
  EXPECT_EQ(hint(G::Main, r.Main, 0, 1).Text, "Unit 1: Unit 1 in  ");
  EXPECT_EQ(hint(G::Main, r.Main, 0, 7).Text, "Product A: ");
}

}  // namespace
}  // namespace krvg::testing
