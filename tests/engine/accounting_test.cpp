/*
 * Tests the balance-sheet, tax, expense and liquidation arithmetic of the accounting engine on a
 * small world with default parameter tables. ComputeBalanceTotals and ComputeTaxPosition read the
 * company copy named by a slot (live, work or compare) and write into ctx.BalanceWorkTotals, which
 * the fixture reads through its totals reference. SumAccumulatedAmounts returns the expense total
 * of a copy, and WriteDownStocks revalues a copy in place at the liquidation shares. Each test
 * sets the company fields by hand and checks the results against figures traced in its comments
 * and expectations.
 */
#include "engine/accounting.h"

#include <gtest/gtest.h>

#include "decisions/parameter_tables.h"
#include "engine/game_context.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

// A world of 2 regions, 3 products and 3 securities with the parameter tables at their defaults
// (tax 30 %, largest provision 45 %, liquidation 50, 70, 0, 40, 40, 80, 10, 60, 70, 90 %).
class Accounting : public ::testing::Test {
 protected:
  // Each test gets a fresh temporary folder holding the game's folders and a context sized to the
  // world described above.
  void SetUp() override {
    ctx.AppFolder = folder.path();
    testing::CreateGameFolders(ctx.AppFolder);
    ctx.NumberOfRegions = 2;
    ctx.NumberOfProducts = 3;
    ctx.LiveCompany.NumberOfSecurities = 3;
    SetDefaultParameters(ctx);
    FillParameterTables(ctx);
  }

  // One unit with finished goods of 100,000 paid for by share capital; the cash is the income
  // earned since the start (a negative cash balance is an overdraft).
  void IncomeWithStocks(CompanyData& c, double income) {
    // With one unit and one product only index (0, 0) counts, so stocks total 100,000 and the
    // largest provision, 45 % of them, is 45,000.
    c.NumberOfUnits = 1;
    c.NumberOfAdoptedProducts = 1;
    c.FinishedGoodsValue(0, 0) = 100000.0f;
    c.ShareCapital = 100000.0f;
    // Assets of 100,000 plus the cash, less share capital of 100,000, leave exactly the cash as
    // accumulated income.
    c.CashBalance = income;
  }

  testing::TempFolder folder;
  GameContext ctx;
  // Both compute functions write here whichever slot they read, so each expectation sees the
  // result of the last call.
  const BalanceTotals& totals = ctx.BalanceWorkTotals;
};

// In these cases the provision is the income up to 45,000 and nothing on a loss; tax is 30 % of
// what the provision leaves but never below the tax at year start. First case: 100,000 − 45,000 =
// 55,000, taxed 16,500, leaving 38,500; last case: tax held at 30,000, so 100,000 − 45,000 −
// 30,000 = 25,000.
TEST_F(Accounting, TaxPositionLetsTheProvisionAbsorbTheYearsProfitUpToItsMaximum) {
  struct Case {
    const char* what;
    double income;
    float taxAtYearStart;
    double provision, accumulatedTax, retained;
  } cases[] = {
      {"profit above what the provision absorbs", 100000.0, 0.0f, 45000.0, 16500.0, 38500.0},
      {"profit the provision absorbs", 20000.0, 0.0f, 20000.0, 0.0, 0.0},
      {"a loss earns no refund", -30000.0, 2000.0f, 0.0, 2000.0, -32000.0},
      {"tax never falls below the start of the year", 100000.0, 30000.0f, 45000.0, 30000.0, 25000.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Resetting the whole copy keeps fields set by an earlier case out of the next one.
    ctx.WorkCompany = CompanyData{};
    IncomeWithStocks(ctx.WorkCompany, k.income);
    ctx.WorkCompany.TaxAtYearStart = k.taxAtYearStart;
    const double p = ComputeTaxPosition(ctx, kWorkSlot);
    EXPECT_NEAR(totals.AccumulatedIncome, k.income, 1e-6);
    EXPECT_NEAR(p, k.provision, 0.01);
    EXPECT_NEAR(totals.AccumulatedTax, k.accumulatedTax, 0.01);
    EXPECT_NEAR(totals.TaxOfTheYear, k.accumulatedTax - k.taxAtYearStart, 0.01);
    EXPECT_NEAR(totals.RetainedForThePeriod, k.retained, 0.01);
  }
}

TEST_F(Accounting, TaxDueIsTheTaxNotYetPaidAndDividendsAndRetainedProfitAreKeptFromTheProvision) {
  CompanyData& c = ctx.WorkCompany;
  IncomeWithStocks(c, 100000.0);
  c.Dividends = 5000.0f;
  c.RetainedProfitAtYearStart = 9000.0f;  // H = 14,000, so the provision may take X - H / 0.7
  c.TaxesPaid = 10000.0f;                 // paid out of the cash: still part of the income
  // Cash falls by the tax paid; since taxes paid are added back to income, AccumulatedIncome stays
  // 100,000.
  c.CashBalance -= 10000.0;
  const double p = ComputeTaxPosition(ctx, kWorkSlot);
  // The limit 100,000 − 14,000 / 0.7 = 80,000 lies above 45,000, so the stock cap is what binds.
  EXPECT_NEAR(p, 45000.0, 0.01);
  EXPECT_NEAR(totals.AccumulatedTax, 16500.0, 0.01);
  // 16,500 owed less 10,000 already paid.
  EXPECT_NEAR(totals.CurrentTaxDue, 6500.0, 0.01);
  EXPECT_NEAR(totals.RetainedForThePeriod, 100000.0 - 45000.0 - 14000.0 - 16500.0, 0.01);

  // Having paid 20,000, more than the 16,500 owed, leaves a due amount of zero rather than −3,500.
  c.TaxesPaid = 20000.0f;
  c.CashBalance -= 10000.0;
  ComputeTaxPosition(ctx, kWorkSlot);
  EXPECT_EQ(totals.CurrentTaxDue, 0.0);
}

TEST_F(Accounting, TaxRateOfNoneOrAllCountsAsThirtyPercent) {
  for (float rate : {0.0f, 100.0f}) {
    // Finance parameter 7 holds the tax rate here; both 0 and 100 fall back to 30 %, giving the
    // first tax case's 16,500.
    ctx.Params.FinanceParameters(7) = rate;
    IncomeWithStocks(ctx.WorkCompany, 100000.0);
    ComputeTaxPosition(ctx, kWorkSlot);
    EXPECT_NEAR(totals.AccumulatedTax, 16500.0, 0.01) << "rate " << rate;
  }
}

// Values are powers of two, so each total shows which fields and indices went into it. Units 0 and
// 1 count: allocated materials (8 a unit) join work in progress with 2 units × 2 products × 32;
// unit 0's buildings, 1,000 − 100, are working plant and unit 1's, 1,000 − 200, are under
// construction; warehouses give 2 × 450.
TEST_F(Accounting, BalanceTotalsAddUpEveryCategoryOfTheCopy) {
  CompanyData& c = ctx.CompareCompany;
  c.NumberOfUnits = 2;
  c.NumberOfAdoptedProducts = 2;
  c.NumberOfSecurities = 2;
  c.NumberOfAccounts = 3;
  c.UnitStatus = {0, 1};  // unit 1 is under construction
  for (int u = 0; u < 3; ++u) {  // unit 2 lies beyond the count and must not count
    c.MaterialsOnOrderValue(u) = 1.0f;
    c.MaterialsInTransitValue(u) = 2.0f;
    c.MaterialsAvailableValue(u) = 4.0f;
    c.MaterialsAllocatedValue(u) = 8.0f;
    c.TradeCreditors(u) = 16.0f;
    c.BuildingsOriginalValue(u) = 1000.0f;
    c.BuildingsDepreciation(u) = 100.0f * static_cast<float>(u + 1);
    c.WarehousesOriginalValue(u) = 500.0f;
    c.WarehousesDepreciation(u) = 50.0f;
    for (int j = 0; j < 3; ++j) {
      c.WorkInProgressValue(u, j) = 32.0f;
      c.FinishedGoodsValue(u, j) = 64.0f;
      c.GoodsInTransitValue(u, j) = 128.0f;
      c.TradeDebtors(u, j) = 256.0f;
    }
  }
  c.SecurityPurchaseValues(0) = 3000.0f;
  c.SecurityPurchaseValues(1) = 4000.0f;
  c.SecurityPurchaseValues(2) = 99999.0f;  // beyond the count
  c.AccruedInterest(0) = 7.0f;             // earned on the current account
  c.AccruedInterest(1) = -11.0f;           // owed on the overdraft
  c.AccruedInterest(2) = -13.0f;           // owed on the loan
  // Principal and repayments are stored negative: 10,000 borrowed less 2,000 and 500 repaid leaves
  // 7,500 of bank loans.
  c.AccountPrincipal(2) = -10000.0f;
  c.RegularRepayments(2) = -2000.0f;
  c.VoluntaryRepayments(2) = -500.0f;
  c.CashBalance = -600.0;
  c.ShareCapital = 5000.0f;
  c.TaxesPaid = 70.0f;
  c.DividendsPaid = 30.0f;
  ctx.BalanceWorkTotals.AccumulatedTax = 123.0;  // a tax position of an earlier call stays

  ComputeBalanceTotals(ctx, kCompareSlot);

  EXPECT_EQ(totals.MaterialsOnOrderTotal, 2.0f);
  EXPECT_EQ(totals.MaterialsInTransitTotal, 4.0f);
  EXPECT_EQ(totals.RawMaterialsStockTotal, 8.0f);
  EXPECT_EQ(totals.WorkInProgressTotal, 16.0f + 4 * 32.0f);
  EXPECT_EQ(totals.FinishedGoodsTotal, 4 * 64.0f);
  EXPECT_EQ(totals.GoodsInTransitTotal, 4 * 128.0f);
  EXPECT_EQ(totals.TradeDebtorsTotal, 4 * 256.0f);
  EXPECT_EQ(totals.InterestReceivable, 7.0f);
  EXPECT_EQ(totals.ShortTermInvestments, 7000.0f);
  EXPECT_EQ(totals.BuildingsAndMachinery, 900.0f);
  EXPECT_EQ(totals.PlantsUnderConstruction, 800.0f);
  EXPECT_EQ(totals.WarehousesTotal, 900.0f);
  // 2 on order + 4 in transit + 8 raw materials + 144 work in progress (16 + 128) + 256 finished
  // goods + 512 goods in transit.
  const double stocks = 2 + 4 + 8 + 144 + 256 + 512;
  EXPECT_EQ(totals.StockValueTotal, stocks);
  EXPECT_DOUBLE_EQ(totals.MaximumWritedownProvision, 0.45 * stocks);
  // The overdraft is a liability, not a negative asset.
  EXPECT_EQ(totals.CurrentAssets, stocks + 7 + 7000 + 1024);
  EXPECT_EQ(totals.TotalAssets, totals.CurrentAssets + 900 + 800 + 900);
  // Only the negative accrued interest is payable, 11 + 13; the positive 7 is counted as
  // receivable.
  EXPECT_EQ(totals.AccruedInterestPayable, 24.0);
  EXPECT_EQ(totals.TradeCreditorsTotal, 32.0);
  EXPECT_EQ(totals.CurrentLiabilities, 24.0 + 600.0 + 32.0);
  EXPECT_EQ(totals.BankLoans, 7500.0);
  // Income is net assets less share capital, with the taxes and dividends already paid added back.
  EXPECT_EQ(totals.AccumulatedIncome, totals.TotalAssets - (24 + 600 + 32) - 7500 - 5000 + 70 + 30);
  EXPECT_EQ(totals.AccumulatedTax, 123.0);
}

TEST_F(Accounting, EachSlotIsItsOwnCopyAndAnUnknownSlotGivesNothing) {
  IncomeWithStocks(ctx.LiveCompany, 1000.0);
  IncomeWithStocks(ctx.WorkCompany, 2000.0);
  ComputeBalanceTotals(ctx, kLiveSlot);
  EXPECT_EQ(totals.AccumulatedIncome, 1000.0);
  ComputeBalanceTotals(ctx, kWorkSlot);
  EXPECT_EQ(totals.AccumulatedIncome, 2000.0);

  // Slots 3, −1 and 5 name no copy: the tax position is 0 and the totals come back zeroed, though
  // the previous call had filled them.
  EXPECT_EQ(ComputeTaxPosition(ctx, 3), 0.0);
  EXPECT_EQ(totals.TotalAssets, 0.0);
  EXPECT_EQ(totals.AccumulatedTax, 0.0);
  EXPECT_EQ(SumAccumulatedAmounts(ctx, -1), 0.0f);
  WriteDownStocks(ctx, 5);  // nothing to revalue, nothing touched
}

TEST_F(Accounting, AccumulatedAmountsAddEveryExpenseAccountWithinTheCounts) {
  CompanyData& c = ctx.WorkCompany;
  c.NumberOfUnits = 1;
  c.NumberOfAdoptedProducts = 1;
  c.NumberOfMarkets = 2;
  c.UnitAbolishmentCosts = 1.0f;
  c.GeneralAdministrationCosts = 2.0f;
  c.UnitMoveCosts = 4.0f;
  c.MarketSurveyCosts = 8.0f;
  for (int i = 0; i < 2; ++i) {  // index 1 of units and products lies beyond their counts
    c.UnitAdministrationCosts(i) = 16.0f;
    c.RawMaterialsHoldingCosts(i) = 32.0f;
    c.FinishedGoodsHoldingCosts(i) = 64.0f;
    c.ProductionImprovementCosts(i) = 128.0f;
    c.ProjectDevelopmentCosts(i) = 256.0f;
    c.ProductAdoptionCosts(i) = 512.0f;
    c.DevelopmentCosts(i) = 1024.0f;
    c.MarketEstablishmentCosts(i) = 2048.0f;
    c.AdvertisingCosts(i, 0) = 4096.0f;
    c.AdvertisingCosts(i, 1) = 1e6f;
  }
  c.MarketEstablishmentCosts(2) = 1e6f;
  c.CashBalance = 1e6;  // not an expense
  // Index 0 only: 16 + 32 + 64 + 128 + 256 = 496 and 512 + 1,024 = 1,536. Markets 0 and 1 each add
  // 2,048 and product 0's advertising of 4,096, while product 1's and market 2's 1e6 lie beyond
  // the counts.
  EXPECT_EQ(SumAccumulatedAmounts(ctx, kWorkSlot), 15.0f + 496.0f + 1536.0f + 2 * (2048.0f + 4096.0f));

  // The period's costs are the difference of two copies.
  ctx.CompareCompany = c;
  ctx.CompareCompany.AdvertisingCosts(1, 0) -= 1000.0f;
  // Only the lowered advertising entry differs between the two copies.
  EXPECT_EQ(SumAccumulatedAmounts(ctx, kWorkSlot) - SumAccumulatedAmounts(ctx, kCompareSlot), 1000.0f);
}

TEST_F(Accounting, LiquidationAtTheDefaultsKeepsTheShareOfEachAssetThatASaleWouldFetch) {
  CompanyData& c = ctx.WorkCompany;
  c.NumberOfUnits = 2;
  c.NumberOfAdoptedProducts = 1;
  c.NumberOfSecurities = 1;
  c.UnitStatus = {0, 1};
  c.MaterialsOnOrderValue(0) = 1000.0f;
  c.MaterialsInTransitValue(0) = 1000.0f;
  c.MaterialsAvailableValue(0) = 1000.0f;
  c.MaterialsAllocatedValue(0) = 1000.0f;
  c.WorkInProgressValue(0, 0) = 1000.0f;
  c.FinishedGoodsValue(0, 0) = 1000.0f;
  c.GoodsInTransitValue(0, 0) = 1000.0f;
  c.TradeDebtors(0, 0) = 1000.0f;
  c.BuildingsOriginalValue(0) = 10000.0f;
  c.BuildingsDepreciation(0) = 2000.0f;
  c.BuildingsOriginalValue(1) = 6000.0f;   // under construction
  c.WarehousesOriginalValue(0) = 4000.0f;
  c.WarehousesDepreciation(0) = 1000.0f;
  c.WarehousesOriginalValue(1) = 1000.0f;  // already depreciated beyond its value
  c.WarehousesDepreciation(1) = 1500.0f;
  c.SecurityUnits(0) = 10000.0f;
  c.SecurityPurchaseValues(0) = 1000000.0f;
  ctx.ExchangeQuotes[0] = 1200;  // 120.0 a unit: market value 1,200,000
  c.CashBalance = 50.0;
  c.AssetSaleResult = -7.0f;

  WriteDownStocks(ctx, kWorkSlot);

  EXPECT_FLOAT_EQ(c.MaterialsOnOrderValue(0), 400.0f);
  EXPECT_FLOAT_EQ(c.MaterialsInTransitValue(0), 400.0f);
  EXPECT_FLOAT_EQ(c.MaterialsAvailableValue(0), 800.0f);  // raw materials keep 80 %
  // Allocated materials keep their full value and add nothing to the loss below.
  EXPECT_EQ(c.MaterialsAllocatedValue(0), 1000.0f);
  EXPECT_EQ(c.WorkInProgressValue(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(c.FinishedGoodsValue(0, 0), 600.0f);    // finished goods 60 %
  EXPECT_FLOAT_EQ(c.GoodsInTransitValue(0, 0), 700.0f);
  EXPECT_FLOAT_EQ(c.TradeDebtors(0, 0), 100.0f);          // trade debtors 10 %
  EXPECT_EQ(c.SecurityUnits(0), 0.0f);
  EXPECT_EQ(c.SecurityPurchaseValues(0), 0.0f);
  EXPECT_DOUBLE_EQ(c.CashBalance, 50.0 + 1080000.0);      // securities 90 % of market value
  EXPECT_FLOAT_EQ(c.BuildingsDepreciation(0), 6000.0f);   // net book value 8,000 halves
  EXPECT_EQ(c.BuildingsDepreciation(1), 0.0f);            // a plant under construction stays
  EXPECT_FLOAT_EQ(c.WarehousesDepreciation(0), 3100.0f);  // net book value 3,000 falls by 70 %
  EXPECT_EQ(c.WarehousesDepreciation(1), 1000.0f);        // capped at the original value

  // 600 + 600 on order and in transit, 200 of raw materials, all 1,000 of work in progress, 400
  // finished goods, 300 in transit and 900 trade debtors: 4,000 in all.
  const double stockLoss = 600 + 600 + 200 + 1000 + 400 + 300 + 900;
  // 90 % of 1,200,000 is 1,080,000, set against a purchase value of 1,000,000.
  const double securityGain = 80000;
  const double capLoss = 150;  // 1,500 + (1,000 - 1,500) x 0.7 = 1,150, 150 above the original value
  // The writedowns of buildings (4,000) and of warehouse 0 (2,100) appear only in depreciation,
  // not in this result.
  EXPECT_FLOAT_EQ(c.AssetSaleResult, static_cast<float>(-7.0 - stockLoss + securityGain - capLoss));
}

}  // namespace
}  // namespace krvg
