// The key-indicator breakdowns for Beta of the overviews' world at the end of quarter 2 against
// quarter 1: two units (North, South) making Kettles, an overdraft of 50,000 on a facility of
// 100,000, a loan of 300,000, 12.8 machine hours an item.
#include "figures/indicator_breakdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/text_helpers.h"
#include "engine/game_context.h"
#include "ui/overviews/overview_fixture.h"

namespace krvg {
namespace {

using testing::BetaQuarter1;
using testing::BetaQuarter2;

class IndicatorBreakdownTest : public testing::OverviewFixture {
 protected:
  // Passes quarter-2 books W against quarter-1 books C, with W's tax position, and dereferences
  // the result, so only rows that have a table may be asked for.
  FigureTable Breakdown(int row, IndicatorPeriod span = IndicatorPeriod::Quarter) {
    return *IndicatorBreakdownTable(ctx, row, W, C, ComputeTaxPosition(ctx, W), span);
  }

  static std::vector<std::string> Column(const FigureTable& t, int col) {
    std::vector<std::string> texts;
    for (int r = 0; r < t.Rows(); ++r) texts.push_back(t.Cell(r, col).Text);
    return texts;
  }
  static std::vector<std::string> Row(const FigureTable& t, int row) {
    std::vector<std::string> texts;
    for (int c = 0; c < t.Cols(); ++c) texts.push_back(t.Cell(row, c).Text);
    return texts;
  }

  // Tests may reassign W before calling Breakdown, which reads it at the time of the call.
  CompanyData W = BetaQuarter2();
  CompanyData C = BetaQuarter1();
};

// Liquidity: 30,000 + 50,000 unused facility = 80,000, and 152,350 - 100,000 = 52,350, giving
// 152.8 %. Gearing: 313,500 / 977,650 = 32.1 %. Returns are per annum, four times the quarter:
// 64,150 / 664,150 = 9.66 % gives 38.6, and 101,000 / 977,650 = 10.33 % gives 41.3.
TEST_F(IndicatorBreakdownTest, MoneyIndicatorsShowTheirAmountsLineByLine) {
  struct Case {
    int row;
    std::vector<std::string> captions, amounts;
  };
  const Case cases[] = {
      {1,
       {"Liquidity Ratio", "Current Assets", "+ Unused Overdraft Facility", "= Current Assets incl Unused Facility",
        "Current Liabilities incl Tax Credit", "- Overdraft Facility", "= Adjusted Current Liabilities",
        "Current Assets/Current Liabilities %"},
       {"Amount", "30,000", "50,000", "80,000", "152,350", "-100,000", "52,350", "152.8"}},
      {2,
       {"Gearing", "Bank Loans", "+ Provision for Stock Writedown", "= Long Term Debt", "Total Assets",
        "- Current Liabilities", "- Tax Credit", "= Long Term Capital", "Long Term Debt/Long Term Capital %"},
       {"Amount", "300,000", "13,500", "313,500", "1,130,000", "-82,000", "-70,350", "977,650", "32.1"}},
      {3,
       {"Return on Equity After Tax", "Total Equity", "- Ordinary Share Capital", "- Opening Profits",
        "= Profits After Tax", "Profits After Tax/Total Equity (% per annum)"},
       {"Amount", "664,150", "-500,000", "-100,000", "64,150", "38.6"}},
      {4,
       {"Return on Total Capital", "Total Equity", "+ Long Term Debt", "= Total Long Term Capital",
        "= Profits Before Tax", "+ Interest Payable", "= Return on Capital", "Return on Total Capital (% per annum)"},
       {"Amount", "664,150", "313,500", "977,650", "99,000", "2,000", "101,000", "41.3"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    const FigureTable t = Breakdown(k.row);
    EXPECT_EQ(t.Cols(), 2);
    EXPECT_EQ(Column(t, 0), k.captions);
    EXPECT_EQ(Column(t, 1), k.amounts);
    EXPECT_DOUBLE_EQ(t.WidthTwips(15), 4530);
    // Every row is 255 twips, a 240-twip row plus its grid line.
    EXPECT_DOUBLE_EQ(t.HeightTwips(15), t.Rows() * 255);
    // The heading is bold italic; the percentage line bold.
    EXPECT_TRUE(t.Cell(0, 0).Bold && t.Cell(0, 0).Italic && t.Cell(0, 1).Bold && t.Cell(0, 1).Italic);
    EXPECT_EQ(t.Cell(0, 1).Alignment, kAlignLeftCentre);
    EXPECT_TRUE(t.Cell(t.Rows() - 1, 0).Bold && t.Cell(t.Rows() - 1, 1).Bold);
  }
}

// Result lines (Bank Loans, Long Term Debt, Long Term Capital) are bold. Step lines are plain and
// left-aligned in the caption column, as is the final result line.
TEST_F(IndicatorBreakdownTest, StepLinesArePlainAndResultsBold) {
  const FigureTable t = Breakdown(2);
  struct Line {
    int row;
    bool bold, aligned;
  };
  for (const Line l : {Line{1, true, false}, Line{2, false, true}, Line{3, true, false}, Line{6, false, true},
                       Line{7, true, true}}) {
    SCOPED_TRACE(l.row);
    EXPECT_EQ(t.Cell(l.row, 0).Bold, l.bold);
    EXPECT_EQ(t.Cell(l.row, 1).Bold, l.bold);
    EXPECT_EQ(t.Cell(l.row, 0).Alignment == kAlignLeftCentre, l.aligned);
  }
}

// When the divisor is zero, the last line's percentage is left as empty text rather than dividing
// by it.
TEST_F(IndicatorBreakdownTest, PercentagesWithoutADivisorStayEmpty) {
  // Nothing on the books: no liabilities, capital or equity to divide by.
  W = CompanyData{};
  for (int row = 1; row <= 4; ++row) {
    const FigureTable t = Breakdown(row);
    EXPECT_EQ(t.Cell(t.Rows() - 1, 1).Text, "") << row;
  }
  // A facility that covers every current liability leaves no liquidity ratio.
  W = BetaQuarter2();
  // The adjusted liabilities would be 152,350 - 200,000 = -47,650, which gives no ratio.
  W.OverdraftFacility = 200000.0f;
  EXPECT_EQ(Breakdown(1).Cell(7, 1).Text, "");
}

// With the year's starting figures set equal to the quarter's, only the annualising factor differs
// between the two spans.
TEST_F(IndicatorBreakdownTest, AnnualReturnsAreTakenOnceNotFourTimes) {
  // The same books at the year's start as at the quarter's: the amounts agree, only the factor
  // that takes the period to a year differs.
  W.RetainedProfitAtQuarterStart = W.RetainedProfitAtYearStart = 0.0f;
  W.OpeningWritedownProvision = W.WritedownProvisionAtQuarterStart;
  W.TaxAtYearStart = W.TaxAtQuarterStart;
  for (int row : {3, 4}) {
    SCOPED_TRACE(row);
    const FigureTable quarter = Breakdown(row), year = Breakdown(row, IndicatorPeriod::Year);
    std::vector<std::string> q = Column(quarter, 1), y = Column(year, 1);
    const double quarterPercent = std::stod(q.back()), yearPercent = std::stod(y.back());
    q.pop_back();
    y.pop_back();
    EXPECT_EQ(q, y);
    EXPECT_NEAR(yearPercent * 4, quarterPercent, 0.25);  // both shown to one decimal
    EXPECT_GT(yearPercent, 1.0);
  }
}

// Per annum rate = turnover at cost / average inventory x 4. Unit 1: 30,000 / 15,000 x 4 = 8.0.
// Unit 2: 18,000 / 8,000 x 4 = 9.0. Total: 48,000 / 23,000 x 4 = 8.3. Amounts at an odd row +
// column carry a leading blank. The product block repeats in the total block of columns 4 to 6.
TEST_F(IndicatorBreakdownTest, InventoryTurnoverByUnitAndProduct) {
  const FigureTable t = Breakdown(5);
  ASSERT_EQ(t.Rows(), 6);
  ASSERT_EQ(t.Cols(), 7);
  EXPECT_DOUBLE_EQ(t.WidthTwips(15), 9605);
  EXPECT_DOUBLE_EQ(t.HeightTwips(15), 2010);
  EXPECT_EQ(Row(t, 0), std::vector<std::string>(7, "Inventory Turnover Rate"));
  EXPECT_TRUE(t.MergeRow(0) && t.MergeRow(1) && t.MergeCol(0) && t.MergeCol(4) && t.MergeCol(6));
  EXPECT_FALSE(t.MergeCol(1));
  EXPECT_EQ(t.Cell(1, 1).Text, "Kettle" + std::string(14, ' '));
  EXPECT_EQ(t.Cell(1, 4).Text, "Total Turnover (at cost)");
  EXPECT_EQ(t.Cell(2, 4).Text, "Total Turnover (at cost)");
  EXPECT_EQ(t.Cell(2, 3).Text, "Turnover Rate (per annum)");
  EXPECT_EQ(t.Cell(3, 0).Text, "Unit 1  North" + std::string(15, ' '));
  EXPECT_EQ(Row(t, 3), (std::vector<std::string>{t.Cell(3, 0).Text, "30,000", " 15,000", "8.0", " 30,000", "15,000",
                                                  " 8.0"}));
  EXPECT_EQ(Row(t, 4), (std::vector<std::string>{t.Cell(4, 0).Text, " 18,000", "8,000", " 9.0", "18,000", " 8,000",
                                                  "9.0"}));
  EXPECT_EQ(Row(t, 5), (std::vector<std::string>{"Total Inventory Turnover Rate (per annum)", "48,000", " 23,000",
                                                  "8.3", " 48,000", "23,000", " 8.3"}));
  EXPECT_FALSE(t.Cell(3, 1).Bold);
  EXPECT_TRUE(t.Cell(3, 4).Bold && t.Cell(5, 1).Bold);
  EXPECT_EQ(t.Cell(3, 1).Alignment, kAlignRightCentre);
}

// The total weighs the units by space: 650 / 1400 = 46.4 %, not the mean of 50.0 and 37.5. Unit 1:
// 500 / 1000 = 50.0; Unit 2: 150 / 400 = 37.5.
TEST_F(IndicatorBreakdownTest, WarehouseUtilisationWeighsTheUnitsBySpace) {
  const FigureTable t = Breakdown(7);
  ASSERT_EQ(t.Rows(), 5);
  ASSERT_EQ(t.Cols(), 5);
  EXPECT_DOUBLE_EQ(t.WidthTwips(15), 7575);
  EXPECT_DOUBLE_EQ(t.HeightTwips(15), 1755);
  EXPECT_EQ(t.Cell(0, 0).Text, "Warehouse Capacity Utilisation %");
  EXPECT_EQ(t.Cell(1, 0).Text, t.Cell(0, 0).Text);
  EXPECT_TRUE(t.MergeCol(0) && t.MergeRow(0) && t.MergeRow(1) && t.MergeCol(4));
  EXPECT_EQ(t.Cell(0, 1).Text, "Average Inventory");
  EXPECT_EQ(t.Cell(1, 1).Text, "Kettle" + std::string(14, ' '));
  EXPECT_EQ(t.Cell(0, 4).Text, "Unit Average Capacity Utilisation\r\n%");
  EXPECT_EQ(Row(t, 2), (std::vector<std::string>{"Unit 1  North", " 500", "500", " 1000", "50.0"}));
  EXPECT_EQ(Row(t, 3), (std::vector<std::string>{"Unit 2  South", "150", " 150", "400", " 37.5"}));
  EXPECT_EQ(Row(t, 4), (std::vector<std::string>{"Total Warehouse Capacity Utilisation", " 650", "650", " 1400",
                                                  "46.4"}));
}

// Unit 1 makes 150 Kettles at 12.8 machine hours each, which is 1920 hours; 1920 / 4500 = 42.7 %.
// The total is 1920 / 7500 = 25.6 %. Unit 2 made no Kettles, so its cells are blank and its rate
// is 0.0.
TEST_F(IndicatorBreakdownTest, CapacityUtilisationCountsMachineHoursOverTheMonths) {
  const FigureTable t = Breakdown(6);
  ASSERT_EQ(t.Rows(), 5);
  ASSERT_EQ(t.Cols(), 6);
  EXPECT_DOUBLE_EQ(t.WidthTwips(15), 8590);
  EXPECT_DOUBLE_EQ(t.HeightTwips(15), 1755);
  EXPECT_EQ(t.Cell(0, 1).Text, "Kettle");
  EXPECT_EQ(t.Cell(0, 2).Text, "Kettle");
  EXPECT_EQ(t.Cell(1, 2).Text, "Capacity Used");
  EXPECT_TRUE(t.MergeRow(0) && t.MergeRow(1) && t.MergeCol(0) && t.MergeCol(5));
  EXPECT_EQ(Row(t, 2), (std::vector<std::string>{"Unit 1  North", " 150", "1920", " 1920", "4500", " 42.7"}));
  EXPECT_EQ(Row(t, 3), (std::vector<std::string>{"Unit 2  South", "", " ", "", " 3000", "0.0"}));
  EXPECT_EQ(Row(t, 4), (std::vector<std::string>{"Total Capacity Utilisation", " 150", "1920", " 1920", "7500",
                                                  " 25.6"}));
  // A year counts twelve months of capacity.
  const FigureTable year = Breakdown(6, IndicatorPeriod::Year);
  // The quarter's 7500 hours become 30000, so 1920 / 30000 = 6.4 %.
  EXPECT_EQ(year.Cell(4, 4).Text, "30000");
  EXPECT_EQ(year.Cell(4, 5).Text, " 6.4");
}

// Without units, only the header rows and the total row remain. Without products, the columns for
// each product drop out and the unit and total columns remain.
TEST_F(IndicatorBreakdownTest, CorporationsWithoutUnitsOrProductsGetTheBareFrame) {
  struct Case {
    int row, units, products, rows, cols;
  };
  for (const Case k : {Case{5, 0, 1, 4, 7}, Case{5, 2, 0, 6, 4}, Case{6, 0, 1, 3, 6}, Case{6, 2, 0, 5, 4},
                       Case{7, 0, 1, 3, 5}, Case{7, 2, 0, 5, 4}}) {
    SCOPED_TRACE(::testing::Message() << k.row << " " << k.units << " " << k.products);
    W.NumberOfUnits = int16_t(k.units);
    W.NumberOfAdoptedProducts = int16_t(k.products);
    const FigureTable t = Breakdown(k.row);
    EXPECT_EQ(t.Rows(), k.rows);
    EXPECT_EQ(t.Cols(), k.cols);
    // No units: the totals show nothing and no rate.
    if (k.units == 0) {
      // With no units, the bottom-right cell holds only the blank that OddBlank gives for that
      // cell's row + column.
      EXPECT_EQ(t.Cell(t.Rows() - 1, t.Cols() - 1).Text, OddBlank(t.Rows() + t.Cols() - 2));
    }
  }
  // Without products a unit with space or plant uses none of it.
  W.NumberOfAdoptedProducts = 0;
  // Warehouse space and plant capacity still count, but with no products nothing is stored or
  // made, so both rates read 0.0.
  EXPECT_EQ(Breakdown(7).Cell(2, 3).Text, " 0.0");
  EXPECT_EQ(Breakdown(6).Cell(2, 3).Text, " 0.0");
}

// A region or product id past the world's tables gives blank names: 20 spaces in the turnover
// table and empty text in the capacity table. Row 8 is not a breakdown, so no table is returned.
TEST_F(IndicatorBreakdownTest, IdsOutsideTheWorldGiveEmptyNamesAndNoHours) {
  W.UnitRegions[0] = 7;
  W.AdoptedProducts[0] = 30;
  const FigureTable turnover = Breakdown(5);
  EXPECT_EQ(turnover.Cell(1, 1).Text, std::string(20, ' '));
  EXPECT_EQ(turnover.Cell(3, 0).Text, "Unit 1  " + std::string(20, ' '));
  // Region 7 and product 30 lie past the hours table's last column.
  const FigureTable capacity = Breakdown(6);
  EXPECT_EQ(capacity.Cell(0, 1).Text, "");
  EXPECT_EQ(capacity.Cell(2, 0).Text, "Unit 1  ");
  EXPECT_EQ(capacity.Cell(2, 2).Text, "");
  EXPECT_FALSE(IndicatorBreakdownTable(ctx, 8, W, C, ComputeTaxPosition(ctx, W), IndicatorPeriod::Quarter));
}

}  // namespace
}  // namespace krvg
