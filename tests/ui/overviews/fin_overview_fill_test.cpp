/*
 * Exercises the fill step of the financial overviews without a window, over the fixture's world of
 * corporations. Show derives the report kind from the view number, lays the grid and title bar out
 * for that kind, then fills them for a shown quarter and returns the title. Column gathers chosen
 * rows of one column so one check compares several cells. Some tests remove a file or call Write
 * to replace a corporation's live figures before filling.
 */
#include "ui/overviews/fin_overview_fill.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "ui/overviews/overview_fixture.h"

namespace krvg {
namespace {

using testing::AlphaSales;
using testing::BetaQuarter2;

class FinOverviewFill : public testing::OverviewFixture {
 protected:
  // Lays the grid out for the view's kind as choosing it does, then fills it.
  std::string Show(int view, int shown) {
    // Views 0 to 6 are balance sheets, 7 to 13 accounts and 14 on indicators, so view 10 gives
    // ProfitAndLoss and view 14 Indicators.
    const OverviewKind kind = view < 7 ? OverviewKind::BalanceSheets
                              : view < 14 ? OverviewKind::ProfitAndLoss
                                          : OverviewKind::Indicators;
    LayOutOverviewGrid(ctx, kind, view, OverviewViewItemText(view), grid, bar);
    return FillOverviewReport(ctx, view, shown, grid, bar);
  }
  std::vector<std::string> Column(int col, std::initializer_list<int> rows) const {
    std::vector<std::string> texts;
    for (int row : rows) texts.push_back(grid.Text(row, col));
    return texts;
  }
  using Texts = std::vector<std::string>;

  OverviewGrid grid;
  OverviewTitleBar bar;
};

// Column 2 is Beta. Its row 17 is row 2 plus row 13, 30,000 + 1,100,000 = 1,130,000, and row 30 is
// row 31 plus row 32, 100,000 + 64,150 = 164,150. The Average cells 376,667 and 221,383 equal
// Beta's 1,130,000 and 664,150 divided by three.
TEST_F(FinOverviewFill, BalanceSheetsOfAStoredQuarterSideBySide) {
  EXPECT_EQ(Show(3, 2), "Quarterly Balance Sheets at June 30, 2012");
  EXPECT_EQ(grid.Rows, 36);
  EXPECT_EQ(grid.Cols, 5);
  EXPECT_EQ(grid.Text(0, 0), "Quarterly Balance Sheets");
  EXPECT_EQ(grid.Text(31, 0), "Opening Balance 1.4.12");
  EXPECT_EQ(grid.BackColorFixed, 0x00008000u);
  EXPECT_EQ(bar.Back, 0x00008000u);
  EXPECT_EQ(Column(2, {2, 3, 13, 17}), (Texts{"30,000", "", "1,100,000", "1,130,000"}));
  EXPECT_EQ(Column(2, {20, 24, 26, 27}), (Texts{"152,350", "70,350", "13,500", "465,850"}));
  EXPECT_EQ(Column(2, {30, 31, 32, 33, 34}), (Texts{"164,150", "100,000", "64,150", "", "664,150"}));
  EXPECT_EQ(grid.Text(17, 1), "0");  // a subtotal of nothing still shows its zero
  EXPECT_TRUE(grid.At(17, 2).Bold);
  EXPECT_FALSE(grid.At(3, 2).Bold);
  EXPECT_EQ(grid.Text(17, 4), "376,667");
  EXPECT_EQ(grid.Text(34, 4), "221,383");
  EXPECT_EQ(grid.At(17, 4).Back, kOverviewAverageBack);
  EXPECT_EQ(grid.Text(0, 2), "Beta");
  EXPECT_EQ(std::filesystem::path(grid.At(0, 2).Logo).filename(), "CorplogoC.krvg");
  EXPECT_EQ(grid.Text(0, 4), "Average");
}

// Beta's -82,850 divided by three gives the average -27,617. The first four indicator averages are
// Beta's figures over three, as 152.8 / 3 = 50.9.
TEST_F(FinOverviewFill, AccountsAndIndicatorsOfAStoredQuarter) {
  EXPECT_EQ(Show(10, 2), "Quarterly Profit and Loss Accounts for the period April 1, 2012 to June 30, 2012");
  EXPECT_EQ(grid.Rows, 20);
  EXPECT_EQ(Column(2, {3, 4, 7, 15, 16, 17}), (Texts{"-48,000", "-48,000", "", "-4,500", "-30,350", "-82,850"}));
  EXPECT_EQ(grid.Text(17, 4), "-27,617");

  Show(14, 2);
  EXPECT_EQ(grid.Rows, 8);
  EXPECT_EQ(grid.Text(0, 0), "Key Indicators");
  EXPECT_EQ(Column(2, {1, 2, 3, 4, 5, 6, 7}), (Texts{"152.8", "32.1", "38.6", "41.3", "8.3", "25.6", "46.4"}));
  EXPECT_EQ(grid.Text(1, 1), "0.0");
  // Turnover and utilisation average only over the corporations that have them.
  EXPECT_EQ(Column(4, {1, 2, 3, 4, 5, 6, 7}), (Texts{"50.9", "10.7", "12.9", "13.8", "8.3", "25.6", "46.4"}));
}

// Column 3 shows no data in its first row and blanks below, and the averages use the two remaining
// columns: 152.8 / 2 = 76.4 and 38.6 / 2 = 19.3. The last check proves the fill does not recreate
// the removed file.
TEST_F(FinOverviewFill, ACorporationWithoutItsSnapshotShowsNoDataAndLeavesTheAverage) {
  const auto gone = CompanyFilePath(ctx, 1, 3);
  std::filesystem::remove(gone);
  ctx.Files().Forget();
  Show(14, 2);
  EXPECT_EQ(grid.Text(1, 3), "no data");
  EXPECT_EQ(grid.Text(2, 3), "");
  EXPECT_EQ(Column(4, {1, 2, 3, 4}), (Texts{"76.4", "16.0", "19.3", "20.7"}));
  EXPECT_FALSE(std::filesystem::exists(gone));
}

// In running quarter 3, view 5 writes row 11 down and gives the fixed cells another colour, yet
// rows 17 and 35 still agree. Showing view 2 again proves the write-down went into a copy.
TEST_F(FinOverviewFill, ALiquidationWritesDownTheCopyOnly) {
  Write(2, kLivePeriod, BetaQuarter2());
  Show(2, 3);
  EXPECT_EQ(grid.Text(11, 2), "30,000");
  Show(5, 3);
  EXPECT_EQ(grid.BackColorFixed, 0x000000FFu);
  EXPECT_NE(grid.Text(11, 2), "30,000");
  EXPECT_EQ(grid.Text(17, 2), grid.Text(35, 2));  // still balances
  Show(2, 3);
  EXPECT_EQ(grid.Text(11, 2), "30,000");
}

// Row 4 of a product block is row 2 less row 3, 300 - 150 = 150, and row 10 adds the products, 300
// + 200 = 500.
TEST_F(FinOverviewFill, SalesOfTheRunningQuarterAndTodaysPrices) {
  OverviewGrid prices;
  const SalesReportTexts texts = FillSalesReport(ctx, 3, grid, prices);
  EXPECT_EQ(texts.Title, "Sales Report for the period July 1, 2012 to August 17, 2012");
  EXPECT_EQ(texts.PricesCaption, "Current Prices at August 17, 2012");
  EXPECT_EQ(grid.Rows, 25);
  EXPECT_EQ(grid.Cols, 6);
  EXPECT_EQ(grid.Text(1, 1), "North");
  EXPECT_EQ(grid.Text(9, 1), "Total Kettle");
  EXPECT_EQ(grid.Text(13, 0), "Lamp");
  EXPECT_EQ(Column(2, {2, 3, 4, 6, 7, 8}), (Texts{"300", "150", "150", "200", "", "200"}));
  EXPECT_EQ(Column(2, {10, 11, 12}), (Texts{"500", "150", "350"}));
  EXPECT_TRUE(grid.At(10, 2).Bold);
  EXPECT_EQ(grid.At(10, 2).Back, kSalesTotalBack);
  EXPECT_EQ(grid.At(1, 2).Back, kSalesCaptionBack);
  EXPECT_EQ(Column(5, {2, 10, 12}), (Texts{"300", "500", "350"}));

  EXPECT_EQ(prices.Rows, 7);
  auto price = [&](int row, int col) { return prices.Text(row, col); };
  EXPECT_EQ((Texts{price(1, 2), price(2, 2), price(3, 2)}), (Texts{"100", "200", "150"}));
  EXPECT_EQ((Texts{price(1, 3), price(3, 3)}), (Texts{"300", "300"}));
  EXPECT_EQ((Texts{price(1, 5), price(2, 5), price(3, 5)}), (Texts{"200.", "200.", "225."}));
  EXPECT_EQ(prices.At(1, 5).Back, kPriceRegionAverageBack);
  EXPECT_EQ(prices.At(3, 5).Back, kOverviewAverageHeader);
  EXPECT_EQ(prices.At(3, 5).Fore, kCellWhite);
  EXPECT_EQ(price(4, 1), "North");
  EXPECT_EQ(price(6, 1), "Average Lamp");

  // An earlier quarter compares two snapshots: Alpha sold nothing in quarter 2 by these files.
  EXPECT_EQ(FillSalesReport(ctx, 2, grid, prices).Title, "Sales Report for the period April 1, 2012 to June 30, 2012");
  // The same rule holds for quarter 2: 200 - 300 = -100.
  EXPECT_EQ(Column(2, {2, 3, 4}), (Texts{"200", "300", "-100"}));
}

// Region ids 0 and 7 and product id 9 lie outside the world, so no row below the header gets a
// figure in column 2.
TEST_F(FinOverviewFill, SalesSkipIdsOutsideTheWorld) {
  CompanyData odd = AlphaSales(500, 300, 450, true);
  odd.MarketRegions = {0, 7};
  odd.AdoptedProducts = {9};
  Write(1, kLivePeriod, odd);
  OverviewGrid prices;
  FillSalesReport(ctx, 3, grid, prices);
  for (int row = 1; row < grid.Rows; ++row) EXPECT_EQ(grid.Text(row, 2), "") << row;
}

}  // namespace
}  // namespace krvg
