/*
 * Builds the profit and loss breakdown table of single account lines from the figures fixture's
 * quarter, and checks texts, bold and italic, alignment, merged rows, column widths and on-screen
 * size. The fixture names the regions, products and account types, then copies L and E into the
 * work and compare slots. Table then builds a frame that points at the work slot and is marked
 * loaded, so no file is read. Items 1, 3, 4, 6, 7, 8, 15, 16, 19 and 20 give tables; the last test
 * lists items that give none.
 */
#include <gtest/gtest.h>

#include "data/company_file.h"
#include "data/text_helpers.h"
#include "figures/breakdown_frame.h"
#include "figures/figures_fixture.h"

namespace krvg {
namespace {

// The quarter of the figures fixture as Alpha's stored quarter: L in WorkCompany, E in
// CompareCompany, the names of the world filled in.
class ProfitAndLossBreakdownTest : public testing::FiguresTest {
 protected:
  ProfitAndLossBreakdownTest() {
    ctx.OwnCorporation = 1;
    ctx.RegionNames[0] = FitText("North", 20);
    ctx.RegionNames[1] = FitText("South", 20);
    ctx.ProductNames[0] = FitText("Kettle", 20);
    ctx.ProductNames[1] = FitText("Lamp", 20);
    ctx.AccountTypeNames[0] = FitText("Current Account", 20);
    ctx.AccountTypeNames[1] = FitText("Overdraft", 20);
    ctx.AccountTypeNames[2] = FitText("Straight Loan", 20);
    // This must come before the copy on the next line, or the work slot would carry L without the
    // account types.
    L.AccountTypes = {0, 1, 2};
    ctx.WorkCompany = L;
    ctx.CompareCompany = E;
  }

  // value_or hands back an empty table when no table is built, so the caller's row and column
  // asserts fail instead of reading past the end.
  FigureTable Table(int item, AccountKind kind = AccountKind::StoredQuarter) {
    ProfitAndLossBreakdown frame;
    frame.Item = item;
    frame.Kind = kind;
    frame.Corporation = 1;
    frame.Loaded = true;
    frame.FiguresSlot = kWorkSlot;
    auto table = ProfitAndLossBreakdownTable(ctx, frame);
    EXPECT_TRUE(table.has_value()) << "item " << item;
    return table.value_or(FigureTable());
  }
  static std::vector<std::string> Column(const FigureTable& t, int col) {
    std::vector<std::string> texts;
    for (int r = 0; r < t.Rows(); ++r) texts.push_back(t.Cell(r, col).Text);
    return texts;
  }
  // The size on the screen with one grid line of 15 twips.
  static std::pair<double, double> Size(const FigureTable& t) { return {t.WidthTwips(15), t.HeightTwips(15)}; }
};

using Texts = std::vector<std::string>;

TEST_F(ProfitAndLossBreakdownTest, SalesLinesByUnitAndProduct) {
  const FigureTable turnover = Table(1);
  ASSERT_EQ(turnover.Rows(), 4);
  ASSERT_EQ(turnover.Cols(), 4);
  // Four columns and four rows, measured with 15-twip grid lines, give 6560 by 1020 twips.
  EXPECT_EQ(Size(turnover), std::make_pair(6560.0, 1020.0));
  EXPECT_TRUE(turnover.Cell(0, 0).Bold && turnover.Cell(0, 0).Italic);
  EXPECT_EQ(turnover.Cell(0, 0).Text, "Turnover");
  EXPECT_EQ(turnover.Cell(0, 1).Text, "Kettle");
  EXPECT_EQ(turnover.Cell(0, 3).Text, "Total");
  EXPECT_EQ(Column(turnover, 0), (Texts{"Turnover", "Unit 1 North", "Unit 2 South", "Total"}));
  // A blank in front of every other figure keeps neighbouring equal figures apart.
  EXPECT_EQ(Column(turnover, 1), (Texts{"Kettle", "300,000", " 0", "300,000"}));
  // The blank falls where row plus column is odd. That is why column 2 reads " 0" in row 1 and "
  // 300,000" in row 3, while row 3 of column 1 has none.
  EXPECT_EQ(Column(turnover, 2), (Texts{"Lamp", " 0", "300,000", " 300,000"}));
  EXPECT_EQ(Column(turnover, 3), (Texts{"Total", "300,000", " 300,000", "600,000"}));
  // Total rows and columns are bold, and body figures are not.
  EXPECT_TRUE(turnover.Cell(2, 3).Bold);
  EXPECT_FALSE(turnover.Cell(1, 1).Bold);
  EXPECT_EQ(turnover.Cell(1, 1).Alignment, kAlignRightCentre);

  // Cost of goods sold is 180,000 for unit 1 and 150,000 for unit 2, together 330,000. Cell (2,3)
  // takes a blank because 2 + 3 is odd.
  const FigureTable cost = Table(3);
  EXPECT_EQ(cost.Cell(1, 1).Text, "180,000");
  EXPECT_EQ(cost.Cell(2, 3).Text, " 150,000");
  EXPECT_EQ(cost.Cell(3, 3).Text, "330,000");

  // Rows 4 and 5 repeat their label across columns 0 to 2 and are merged. The subtotal row 3 keeps
  // separate cells.
  const FigureTable gross = Table(4);
  ASSERT_EQ(gross.Rows(), 6);
  EXPECT_EQ(gross.Cell(0, 0).Text, "Gross Profits");
  EXPECT_EQ(gross.Cell(3, 0).Text, "Subtotal");
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(gross.Cell(4, c).Text, "Miscellaneous Income");
    EXPECT_EQ(gross.Cell(5, c).Text, "Total");
  }
  // Miscellaneous income fell: none to add; the total is the account's gross profit.
  EXPECT_EQ(gross.Cell(4, 3).Text, " 0");
  // 600,000 turnover less 330,000 cost gives 270,000.
  EXPECT_EQ(gross.Cell(5, 3).Text, "270,000");
  EXPECT_TRUE(gross.MergeRow(4) && gross.MergeRow(5));
  EXPECT_FALSE(gross.MergeRow(3));
}

// The total in row 21 adds up the three section totals: 25,500 general costs in row 8, 12,000
// adoption costs in row 13 and 3,000 unit costs in row 20, giving 40,500. A unit header breaks its
// name onto a second line, and that row is 480 twips high.
TEST_F(ProfitAndLossBreakdownTest, MiscellaneousCostsInThreeSections) {
  const FigureTable t = Table(6);
  ASSERT_EQ(t.Rows(), 22);
  ASSERT_EQ(t.Cols(), 4);
  EXPECT_EQ(t.WidthTwips(15), 7060.0);
  const std::pair<std::pair<int, int>, const char*> cells[] = {
      {{2, 0}, "General Miscellaneous Costs"},
      {{2, 3}, "500"},
      {{3, 3}, "15,000"},
      {{4, 3}, "0"},
      {{7, 3}, "10,000"},
      {{8, 3}, "25,500"},
      {{9, 1}, "Kettle"},
      {{10, 0}, "Product Adoptation Costs"},
      {{12, 1}, "12,000"},
      {{12, 2}, "0"},
      {{13, 3}, "12,000"},
      {{14, 1}, "Unit 1\r\nNorth"},
      {{16, 1}, "3,000"},
      {{20, 3}, "3,000"},
      {{21, 3}, "40,500"},
  };
  for (const auto& [at, text] : cells) EXPECT_EQ(t.Cell(at.first, at.second).Text, text) << at.first << "," << at.second;
  for (int r = 0; r <= 8; ++r) EXPECT_TRUE(t.MergeRow(r)) << r;
  EXPECT_TRUE(t.MergeRow(21));
  EXPECT_FALSE(t.MergeRow(9));
  EXPECT_EQ(t.Cell(0, 2).Text, "Miscellaneous Costs");
  EXPECT_EQ(t.RowHeight(14), 480);
}

TEST_F(ProfitAndLossBreakdownTest, MiscellaneousCostsOfTwentyOneProducts) {
  // With the twenty-one products of the test name in one market, the table needs a label column,
  // one column per product and a total column.
  ctx.WorkCompany.NumberOfAdoptedProducts = kMaxEntities;
  ctx.WorkCompany.NumberOfMarkets = 1;
  for (int p = 0; p < kMaxEntities; ++p) ctx.WorkCompany.AdvertisingCosts(0, p) = 100.0f;
  const FigureTable t = Table(6);
  ASSERT_EQ(t.Cols(), kMaxEntities + 2);
  EXPECT_EQ(t.Cell(13, kMaxEntities).Text, "100");
  // Product 0 had 8,000 of advertising at the start.
  EXPECT_EQ(t.Cell(12, kMaxEntities + 1).Text, "-5,900");
}

TEST_F(ProfitAndLossBreakdownTest, ListsByUnitAndByAccount) {
  // Overheads are 18,000 and 10,000 by unit, 28,000 in all. Interest payable is 1,000 on the
  // overdraft plus 15,000 on the straight loan, 16,000 in all. Interest received lists only the
  // current account.
  const FigureTable overheads = Table(7);
  EXPECT_EQ(Column(overheads, 0), (Texts{"Production Overheads", "Unit 1 North", "Unit 2 South", "Total"}));
  EXPECT_EQ(Column(overheads, 1), (Texts{"Amount", "18,000", "10,000", "28,000"}));
  EXPECT_EQ(Size(overheads), std::make_pair(3530.0, 1020.0));
  EXPECT_EQ(Column(Table(8), 1), (Texts{"Amount", "10,000", "10,000", "20,000"}));
  const FigureTable received = Table(15);
  EXPECT_EQ(Column(received, 0), (Texts{"Interest Received", "Current Account", "Total"}));
  EXPECT_EQ(Column(received, 1), (Texts{"Amount", "3,000", "3,000"}));
  const FigureTable payable = Table(16);
  EXPECT_EQ(Column(payable, 0), (Texts{"Interest Payable", "Overdraft", "Straight Loan", "Total"}));
  EXPECT_EQ(Column(payable, 1), (Texts{"Amount", "1,000", "15,000", "16,000"}));
  EXPECT_TRUE(payable.Cell(3, 0).Bold && payable.Cell(3, 1).Bold);
  EXPECT_EQ(payable.Cell(0, 1).Alignment, kAlignRightCentre);
}

// The provision goes from 200,000 to 270,000, a change of 70,000. The tax column runs 160,000
// income, less that 70,000, gives 90,000; with 0 losses deducted, 90,000 is taxable and 30,000 is
// tax. The two tables use different label widths.
TEST_F(ProfitAndLossBreakdownTest, ProvisionAndTaxation) {
  const FigureTable provision = Table(19);
  EXPECT_EQ(provision.ColWidth(0), 3000);
  EXPECT_EQ(Column(provision, 1), (Texts{"Amount", "200,000", "270,000", "70,000"}));
  EXPECT_FALSE(provision.Cell(2, 1).Bold);
  const FigureTable tax = Table(20);
  EXPECT_EQ(tax.ColWidth(0), 4500);
  EXPECT_EQ(Column(tax, 1), (Texts{"Amount", "160,000", "-70,000", "90,000", "0", "90,000", "30,000"}));
}

TEST_F(ProfitAndLossBreakdownTest, LinesWithoutABreakdownGiveNoTable) {
  // Item 99 lies outside the account lines. The frames keep their default kind and slot, since no
  // table is expected.
  for (int item : {0, 2, 5, 9, 11, 12, 13, 17, 21, 23, 24, 99}) {
    ProfitAndLossBreakdown frame;
    frame.Item = item;
    frame.Loaded = true;
    EXPECT_FALSE(ProfitAndLossBreakdownTable(ctx, frame).has_value()) << item;
  }
}

}  // namespace
}  // namespace krvg
