#include "figures/balance_sheet_breakdown.h"

#include <gtest/gtest.h>

#include "data/company_file.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"
#include "support/small_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

// Alpha, corporation 1 of three, in view 0: overdrawn by 50,000 on a facility of 100,000; one
// unnamed unit in North with buildings of 1,000,000 written down by 200,000, finished goods of
// 30,000 and 20,000 of two products and creditors of 30,000; a straight loan of 200,000 of which
// 50,000 is repaid; share capital 500,000, 400,000 at the start; this year's income and profit
// brought in from the year before both -50,000.
class BalanceSheetBreakdownTest : public ::testing::Test {
 protected:
  BalanceSheetBreakdownTest() {
    testing::SetUpSmallWorld(ctx, folder.path());
    ctx.OwnCorporation = 1;
    ctx.RegionNames[0] = FitText("North", 20);
    ctx.ProductNames[0] = FitText("Kettle", 20);
    ctx.ProductNames[1] = FitText("Lamp", 20);
    ctx.AccountTypeNames[0] = FitText("Current Account", 20);
    ctx.AccountTypeNames[1] = FitText("Overdraft", 20);
    ctx.AccountTypeNames[2] = FitText("Straight Loan", 20);
    CompanyData& c = ctx.LiveCompany;
    c.NumberOfUnits = 1;
    c.NumberOfAdoptedProducts = 2;
    c.NumberOfAccounts = 3;
    c.NumberOfSecurities = 0;
    c.AdoptedProducts = {0, 1};
    c.AccountTypes = {0, 1, 2};
    c.CashBalance = -50000.0;
    c.OverdraftFacility = 100000.0f;
    c.BuildingsOriginalValue(0) = 1000000.0f;
    c.BuildingsDepreciation(0) = 200000.0f;
    c.FinishedGoodsValue(0, 0) = 30000.0f;
    c.FinishedGoodsValue(0, 1) = 20000.0f;
    c.TradeCreditors(0) = 30000.0f;
    c.AccountPrincipal(2) = -200000.0f;
    c.RegularRepayments(2) = -50000.0f;
    c.ShareCapital = 500000.0f;
    c.ShareCapitalAtStart = 400000.0f;
    c.IncomeAtYearStart = -50000.0f;
    c.RetainedProfitAtYearStart = -50000.0f;
  }

  FigureTable Table(int side, int item, int view = 0) {
    const auto table = BalanceSheetBreakdownTable(ctx, {side, item, kLivePeriod, 1, view, false});
    EXPECT_TRUE(table.has_value()) << side << "/" << item;
    return table.value_or(FigureTable());
  }
  static std::vector<std::string> Row(const FigureTable& t, int row) {
    std::vector<std::string> out;
    for (int c = 0; c < t.Cols(); ++c) out.push_back(t.Cell(row, c).Text);
    return out;
  }
  static std::vector<std::string> Column(const FigureTable& t, int col, int from, int to) {
    std::vector<std::string> out;
    for (int r = from; r <= to; ++r) out.push_back(t.Cell(r, col).Text);
    return out;
  }
  using V = std::vector<std::string>;

  testing::TempFolder folder;
  GameContext ctx;
};

TEST_F(BalanceSheetBreakdownTest, AssetItemsByAccountUnitAndProduct) {
  const FigureTable debit = Table(kAssetsSide, 1);
  EXPECT_EQ(Row(debit, 1), (V{"Current Account", "0"}));
  EXPECT_EQ(Row(debit, 2), (V{"Total", "0"}));
  // Two columns, three rows, each with one grid line of 15 twips: the pop-up is 3530 by 765.
  EXPECT_DOUBLE_EQ(debit.WidthTwips(15), 3530.0);
  EXPECT_DOUBLE_EQ(debit.HeightTwips(15), 765.0);
  EXPECT_TRUE(debit.Cell(0, 0).Bold && debit.Cell(0, 0).Italic);

  // Amounts at an odd row + column carry a blank, so that equal neighbours stay apart.
  const FigureTable goods = Table(kAssetsSide, 9);
  EXPECT_EQ(Row(goods, 0), (V{"Finished Goods", "Kettle", "Lamp", "Total"}));
  EXPECT_EQ(Row(goods, 1), (V{"Unit 1 North", "30,000", " 20,000", "50,000"}));
  EXPECT_EQ(Row(goods, 2), (V{"Total", " 30,000", "20,000", " 50,000"}));

  // Work in progress has the allocations before its total.
  ctx.LiveCompany.MaterialsAllocatedValue(0) = 5000.0f;
  ctx.LiveCompany.WorkInProgressValue(0, 1) = 1000.0f;
  EXPECT_EQ(Row(Table(kAssetsSide, 8), 0), (V{"Work-in-Progress", "Kettle", "Lamp", "Allocations", "Total"}));
  EXPECT_EQ(Row(Table(kAssetsSide, 8), 1), (V{"Unit 1 North", "0", " 1,000", "5,000", " 6,000"}));

  const FigureTable buildings = Table(kAssetsSide, 12);
  EXPECT_EQ(Row(buildings, 1), (V{"Unit 1 North", "1,000,000", " 200,000", "800,000"}));
  EXPECT_EQ(Row(buildings, 2), (V{"Total", "1,000,000", "200,000", "800,000"}));
  // A unit under construction is a plant, not a building; every unit keeps its row in both.
  ctx.LiveCompany.UnitStatus[0] = 1;
  EXPECT_EQ(Row(Table(kAssetsSide, 12), 1), (V{"Unit 1 North", "0", " 0", "0"}));
  EXPECT_EQ(Row(Table(kAssetsSide, 14), 1), (V{"Unit 1 North", "1,000,000", " 200,000", "800,000"}));

  // Per unit: the blank on even rows of column 1.
  ctx.LiveCompany.MaterialsAvailableValue(0) = 7000.0f;
  EXPECT_EQ(Column(Table(kAssetsSide, 7), 1, 0, 2), (V{"Amount", "7,000", " 7,000"}));

  // Without securities only the header and a total of zeros.
  const FigureTable securities = Table(kAssetsSide, 3);
  EXPECT_EQ(securities.Rows(), 2);
  EXPECT_EQ(Row(securities, 1), (V{"Total", "0", "0"}));

  // The heading "Fixed Assets" and items outside the side have no table.
  EXPECT_FALSE(BalanceSheetBreakdownTable(ctx, {kAssetsSide, 11, kLivePeriod, 1, 0, false}).has_value());
  EXPECT_FALSE(BalanceSheetBreakdownTable(ctx, {kAssetsSide, 15, kLivePeriod, 1, 0, false}).has_value());
}

TEST_F(BalanceSheetBreakdownTest, TaxAndProvisionComputationsAgreeWithTheTaxPosition) {
  ctx.LiveCompany.TaxesPaid = 0.0f;
  const FigureTable tax = Table(kLiabilitiesSide, 4);
  ASSERT_EQ(tax.Rows(), 10);
  // Income 170,000, less the provision's change 22,500 and the 50,000 of last year's loss.
  EXPECT_EQ(Column(tax, 1, 1, 9),
            (V{"170,000", "-22,500", "-50,000", "97,500", "97,500", "29,250", "0", "0", "29,250"}));
  EXPECT_EQ(tax.ColWidth(0), 5400);
  EXPECT_EQ(tax.RowHeight(4), 480);

  const FigureTable provision = Table(kLiabilitiesSide, 6);
  EXPECT_EQ(Column(provision, 1, 1, 5), (V{"50,000", "22,500", "0", "+22,500", "22,500"}));

  // A rate parameter of 0 is charged at 30 %: the losses line divides by that, never by 0.
  ctx.Params.FinanceParameters(7) = 0.0f;
  EXPECT_EQ(Table(kLiabilitiesSide, 4).Cell(3, 1).Text, "-50,000");
}

TEST_F(BalanceSheetBreakdownTest, LoansShareCapitalAndRetainedProfit) {
  const FigureTable loans = Table(kLiabilitiesSide, 5);
  EXPECT_EQ(Row(loans, 1), (V{"Straight Loan", "200,000", "50,000", "0", "150,000"}));
  EXPECT_EQ(Row(loans, 2), (V{"Total", "200,000", "50,000", "0", "150,000"}));

  EXPECT_EQ(Column(Table(kLiabilitiesSide, 9), 1, 1, 3), (V{"400,000", "100,000", "500,000"}));

  // Each view's last line is its sheet's "Retained For the Period".
  EXPECT_EQ(Column(Table(kLiabilitiesSide, 12), 1, 1, 7),
            (V{"850,000", "-281,750", "568,250", "-500,000", "0", "0", "68,250"}));
  const FigureTable annual = Table(kLiabilitiesSide, 12, 2);
  EXPECT_EQ(annual.Cell(5, 1).Text, "50,000");
  EXPECT_EQ(annual.Cell(7, 1).Text, "118,250");
  // The liquidity view shows the current sheet and opens where it does.
  EXPECT_EQ(Table(kLiabilitiesSide, 12, 20).Cell(7, 1).Text, "68,250");

  // Items without a layout show the bare frame.
  const FigureTable bare = Table(kLiabilitiesSide, 7);
  EXPECT_EQ(bare.Rows(), 3);
  EXPECT_EQ(Row(bare, 0), (V{"Account", "Amount"}));
  EXPECT_EQ(Row(bare, 1), (V{"", ""}));
}

TEST_F(BalanceSheetBreakdownTest, StoredSheetsAreReadAndCompetitorsSecuritiesValuedFromTheirOwnHoldings) {
  ctx.WorkCompany = ctx.LiveCompany;
  ctx.WorkCompany.NumberOfSecurities = 1;
  ctx.WorkCompany.SecurityPurchaseValues(0) = 1000.0f;
  ctx.WorkCompany.SecurityUnits(0) = 30.0f;
  WriteCompanyFile(ctx, kWorkSlot, 4, 2);
  ctx.WorkCompany = CompanyData{};
  ctx.LiveCompany.SecurityUnits(0) = 10.0f;
  ctx.ExchangeQuotes[0] = 500;  // 50.0 a unit

  const BalanceSheetBreakdownRequest competitor{kAssetsSide, 3, 4, 2, 6, false};
  LoadBalanceSheetBreakdown(ctx, competitor);
  EXPECT_EQ(BalanceSheetBreakdownSlot(competitor), kWorkSlot);
  const auto table = BalanceSheetBreakdownTable(ctx, competitor);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(Row(*table, 1)[1], "1,000");
  EXPECT_EQ(Row(*table, 1)[2], "1,500");
  // The own corporation's market value is today's live holding.
  const auto own = BalanceSheetBreakdownTable(ctx, {kAssetsSide, 3, 4, 1, 6, false});
  EXPECT_EQ(Row(*own, 1)[2], "500");

  // The current views of the window read nothing; the overviews' current views read their period.
  ctx.WorkCompany = CompanyData{};
  LoadBalanceSheetBreakdown(ctx, {kAssetsSide, 3, kLivePeriod, 2, 20, false});
  LoadBalanceSheetBreakdown(ctx, {kAssetsSide, 3, 4, 2, 0, false});
  EXPECT_EQ(ctx.WorkCompany.NumberOfSecurities, 0);
  LoadBalanceSheetBreakdown(ctx, {kAssetsSide, 3, 4, 2, 0, true});
  EXPECT_EQ(ctx.WorkCompany.NumberOfSecurities, 1);
}

}  // namespace
}  // namespace krvg
