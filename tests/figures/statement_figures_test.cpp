// The statement figures of one corporation over a quarter or a year. Money figures are compared
// to the cent: the tax rate is a single-precision parameter.
#include "figures/statement_figures.h"

#include <gtest/gtest.h>

#include "data/format.h"
#include "figures_fixture.h"

namespace krvg::testing {
namespace {

// A missing indicator becomes the text "not computed", so computed and uncomputed cases can share
// one string comparison.
std::string Indicator(const std::optional<double>& value) {
  return value ? Format(*value, "0.0") : std::string("not computed");
}

class StatementFigures : public FiguresTest {};

// The value form reads L directly. The slot form must return the same provision and store the same
// totals in BalanceWorkTotals.
TEST_F(StatementFigures, TaxPositionOfOneCopyIsWhatTheSlotProcedureReturnsAndStores) {
  const TaxPosition tax = ComputeTaxPosition(ctx, L);
  EXPECT_NEAR(tax.Provision, 270000.0, 0.01);
  EXPECT_NEAR(tax.Totals.AccumulatedTax, 90000.0, 0.01);
  EXPECT_NEAR(tax.Totals.CurrentTaxDue, 90000.0, 0.01);
  EXPECT_NEAR(tax.Totals.RetainedForThePeriod, 140000.0, 0.01);
  EXPECT_FLOAT_EQ(static_cast<float>(tax.Rate), 0.3f);

  // The slot procedure reads the work slot, so L is copied there first.
  ctx.WorkCompany = L;
  EXPECT_NEAR(ComputeTaxPosition(ctx, kWorkSlot), tax.Provision, 0.01);
  const BalanceTotals& stored = ctx.BalanceWorkTotals;
  EXPECT_EQ(stored.TotalAssets, tax.Totals.TotalAssets);
  EXPECT_EQ(stored.CurrentLiabilities, tax.Totals.CurrentLiabilities);
  EXPECT_EQ(stored.AccumulatedTax, tax.Totals.AccumulatedTax);
  EXPECT_EQ(stored.CurrentTaxDue, tax.Totals.CurrentTaxDue);
  EXPECT_EQ(stored.RetainedForThePeriod, tax.Totals.RetainedForThePeriod);
  EXPECT_EQ(SumAccumulatedAmounts(ctx, kWorkSlot), SumAccumulatedAmounts(L));

  // The balance totals alone keep the tax figures of the last tax position in the slot record,
  // while the value form has none.
  ComputeBalanceTotals(ctx, kCompareSlot);
  // Totals computed for the compare slot leave the accumulated tax stored in the work totals as it
  // was.
  EXPECT_EQ(ctx.BalanceWorkTotals.AccumulatedTax, tax.Totals.AccumulatedTax);
  EXPECT_EQ(ComputeBalanceTotals(ctx, L).AccumulatedTax, 0.0);
}

// The sentinel 123 and the default unit count of the work slot show that neither value form wrote
// to the context.
TEST_F(StatementFigures, ValueFormsLeaveTheSlotsAndTheWorkTotalsAlone) {
  ctx.BalanceWorkTotals.TotalAssets = 123.0;
  const CorporationFigures f = ComputeCorporationFigures(ctx, L, E, OpeningBasis::QuarterStart);
  (void)ComputeKeyIndicators(ctx, L, E, f.Tax, IndicatorPeriod::Quarter);
  EXPECT_EQ(ctx.BalanceWorkTotals.TotalAssets, 123.0);
  EXPECT_EQ(ctx.WorkCompany.NumberOfUnits, 0);
}

TEST_F(StatementFigures, AccountLinesOfAQuarter) {
  const ProfitAndLossLines l = ComputeCorporationFigures(ctx, L, E, OpeningBasis::QuarterStart).Lines;
  // In the overview's row order.
  const double lines[] = {l.Turnover,          l.MiscellaneousIncome,
                          l.CostOfGoodsSold,   l.GrossProfit,
                          l.MiscellaneousCosts, l.ProductionOverheads,
                          l.Depreciation,      l.OperatingProfit,
                          l.AssetSalesResult,  l.TransactionCosts,
                          l.ProfitBeforeInterestAndTax, l.InterestReceived,
                          l.InterestPayable,   l.ProfitBeforeTax,
                          l.ChangeInProvision, l.Taxation,
                          l.ProfitForPeriod,   l.Dividends,
                          l.RetainedForPeriod};
  // Turnover 600,000 less 330,000 gives 270,000 gross. Less 40,500, 28,000 and 20,000 gives
  // 181,500 operating profit. Plus 3,000 and less 600 gives 183,900. Plus 3,000 and less 16,000
  // gives 170,900. Less 70,000 and 30,000 leaves 70,900.
  const double expected[] = {600000, 0,     -330000, 270000, -40500,  -28000, -20000, 181500, 3000,  -600,
                             183900, 3000,  -16000,  170900, -70000,  -30000, 70900,  0,      70900};
  ASSERT_EQ(std::size(lines), std::size(expected));
  for (size_t i = 0; i < std::size(lines); ++i) EXPECT_NEAR(lines[i], expected[i], 0.01) << "overview row " << i + 1;
  // Net interest is 3,000 received less 16,000 payable.
  EXPECT_NEAR(l.NetInterest, -13000.0, 0.01);
}

TEST_F(StatementFigures, AccountLinesSplitMiscellaneousIncomeAndSumEachStateOverItsOwnCounts) {
  // A rise of the income is income and no cost.
  L.MiscellaneousIncome = 2000.0f;
  // The fixture's fall of 500 counts inside the 40,500 of costs. Raising L to 2,000 against E's
  // 1,500 gives 500 of income, and the costs drop to 40,000.
  ProfitAndLossLines l = ComputeCorporationFigures(ctx, L, E, OpeningBasis::QuarterStart).Lines;
  EXPECT_NEAR(l.MiscellaneousIncome, 500.0, 0.01);
  EXPECT_NEAR(l.MiscellaneousCosts, -40000.0, 0.01);

  // What the earlier state holds beyond its own counts is not its figure.
  E.Turnover(1, 1) = 99999.0f;
  E.ProductionOverheads(1) = 99999.0f;
  E.AccountInterest(3) = 99999.0f;
  l = ComputeCorporationFigures(ctx, L, E, OpeningBasis::QuarterStart).Lines;
  EXPECT_NEAR(l.Turnover, 600000.0, 0.01);
  EXPECT_NEAR(l.ProductionOverheads, -28000.0, 0.01);
  EXPECT_NEAR(l.InterestPayable, -16000.0, 0.01);

  // Dividends declared in the period come off the profit.
  L.CumulativeDividends = 5000.0f;
  l = ComputeCorporationFigures(ctx, L, E, OpeningBasis::QuarterStart).Lines;
  // Retained for the period is the profit less the 5,000 of dividends.
  EXPECT_NEAR(l.RetainedForPeriod, l.ProfitForPeriod - 5000.0, 0.01);
}

TEST_F(StatementFigures, ProvisionAndTaxOfAQuarter) {
  // Opening provision 200,000 and closing 270,000 give a change of 70,000. Income of 160,000 less
  // that change leaves 90,000 taxable, and the quarter's share of tax is 30,000.
  const PeriodTaxFigures p = ComputeCorporationFigures(ctx, L, E, OpeningBasis::QuarterStart).Period;
  const double figures[] = {p.OpeningProvision,      p.ClosingProvision,
                            p.ChangeInProvision,     p.TaxForPeriod,
                            p.OpeningRetainedProfit, p.IncomeBeforeProvisionAndTax,
                            p.IncomeAfterProvisionBeforeTax, p.DeductedLosses,
                            p.TaxableIncome};
  const double expected[] = {200000, 270000, 70000, 30000, 150000, 160000, 90000, 0, 90000};
  for (size_t i = 0; i < std::size(figures); ++i) EXPECT_NEAR(figures[i], expected[i], 0.01) << "figure " << i;
  EXPECT_NEAR(p.ProfitAfterTax, 60000.0, 0.01);
  EXPECT_NEAR(p.AccumulatedProfit, 210000.0, 0.01);
  EXPECT_NEAR(p.TotalEquity, 1210000.0, 0.01);
  EXPECT_NEAR(p.LongTermDebt, 1270000.0, 0.01);
  EXPECT_NEAR(p.LongTermCapital, 2480000.0, 0.01);
}

TEST_F(StatementFigures, EarlierLossesAreDeductedFromTheIncomeOnlyAsFarAsTheyReach) {
  // The tax position fixes the income after provision: retained 0 for the year and no tax
  // make it the provision's change less the opening retained profit's difference to the year.
  struct Case {
    const char* what;
    float openingRetained;
    double incomeAfterProvision, deducted, taxable;
  } cases[] = {
      {"no loss brought in", 200.0f, 300.0, 0.0, 300.0},
      {"a larger loss absorbs the whole income", -500.0f, 300.0, -300.0, 0.0},
      {"a smaller loss absorbs part of it", -100.0f, 300.0, -100.0, 200.0},
      {"a loss in the period deducts nothing", -100.0f, -300.0, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CompanyData c;
    c.RetainedProfitAtQuarterStart = k.openingRetained;
    TaxPosition tax;
    // Income after provision before tax = retained for the year - opening retained profit.
    tax.Totals.RetainedForThePeriod = k.incomeAfterProvision + k.openingRetained;
    const PeriodTaxFigures p = ComputePeriodTaxFigures(c, tax, OpeningBasis::QuarterStart);
    // Losses are deducted only while that income is positive, and only up to it. A -500 loss
    // against 300 deducts 300 and leaves 0; a -100 loss deducts 100 and leaves 200.
    EXPECT_NEAR(p.IncomeAfterProvisionBeforeTax, k.incomeAfterProvision, 0.01);
    EXPECT_NEAR(p.DeductedLosses, k.deducted, 0.01);
    EXPECT_NEAR(p.TaxableIncome, k.taxable, 0.01);
  }
}

TEST_F(StatementFigures, EachBasisSubtractsItsOwnSnapshots) {
  const TaxPosition tax = ComputeTaxPosition(ctx, L);
  struct Case {
    OpeningBasis basis;
    double openingProvision, taxForPeriod, openingRetained;
  } cases[] = {
      {OpeningBasis::GameStart, 0, 90000, 0},
      {OpeningBasis::QuarterStart, 200000, 30000, 150000},
      {OpeningBasis::YearStart, 150000, 90000, 70000},
  };
  // From the game start, the opening figures are zero and all 90,000 of accumulated tax belongs to
  // the period. A quarter start leaves 30,000 of it to the period and opens with 200,000 of
  // provision. A year start opens with 150,000.
  for (const Case& k : cases) {
    const PeriodTaxFigures p = ComputePeriodTaxFigures(L, tax, k.basis);
    EXPECT_NEAR(p.OpeningProvision, k.openingProvision, 0.01);
    EXPECT_NEAR(p.TaxForPeriod, k.taxForPeriod, 0.01);
    EXPECT_NEAR(p.OpeningRetainedProfit, k.openingRetained, 0.01);
  }
}

TEST_F(StatementFigures, KeyIndicatorsOfAQuarterAndOfAYear) {
  const TaxPosition tax = ComputeTaxPosition(ctx, L);
  const KeyIndicators q = ComputeKeyIndicators(ctx, L, E, tax, IndicatorPeriod::Quarter);
  EXPECT_EQ(Indicator(q.LiquidityRatio), "2620.0");
  EXPECT_EQ(Indicator(q.Gearing), "51.2");
  EXPECT_EQ(Indicator(q.ReturnOnEquity), "19.8");
  EXPECT_EQ(Indicator(q.ReturnOnTotalCapital), "25.8");
  EXPECT_EQ(Indicator(q.InventoryTurnover), "2.6");
  EXPECT_EQ(Indicator(q.CapacityUtilisation), "53.3");
  EXPECT_EQ(Indicator(q.WarehouseUtilisation), "40.0");

  // Liquidity, gearing and warehouse use are the same for the quarter and the year. Returns,
  // turnover and capacity use differ; capacity use for the year is a quarter of the quarter's
  // figure, 53.3 against 13.3.
  const KeyIndicators y = ComputeKeyIndicators(ctx, L, E, tax, IndicatorPeriod::Year);
  EXPECT_EQ(Indicator(y.LiquidityRatio), "2620.0");
  EXPECT_EQ(Indicator(y.Gearing), "51.2");
  EXPECT_EQ(Indicator(y.ReturnOnEquity), "11.6");
  EXPECT_EQ(Indicator(y.ReturnOnTotalCapital), "14.1");
  EXPECT_EQ(Indicator(y.InventoryTurnover), "0.7");
  EXPECT_EQ(Indicator(y.CapacityUtilisation), "13.3");
  EXPECT_EQ(Indicator(y.WarehouseUtilisation), "40.0");
}

TEST_F(StatementFigures, AnIndicatorWhoseDivisorFailsIsNotComputed) {
  struct Case {
    const char* what;
    void (*change)(CompanyData& later, CompanyData& earlier);
    std::optional<double> KeyIndicators::*indicator;
    std::string expected;
  } cases[] = {
      {"a facility that covers every short-term debt",
       [](CompanyData& l, CompanyData&) { l.OverdraftFacility = 200000.0f; }, &KeyIndicators::LiquidityRatio,
       "not computed"},
      {"no finished goods at either end",
       [](CompanyData& l, CompanyData& e) {
         l.FinishedGoodsValue(0, 0) = 0.0f;
         e.FinishedGoodsValue(0, 0) = 0.0f;
       },
       &KeyIndicators::InventoryTurnover, "not computed"},
      {"no plant capacity", [](CompanyData& l, CompanyData& e) {
         // With no capacity anywhere, capacity use is not computed, while the next case expects a
         // computed 0.0.
         l.PlantCapacity(0) = l.PlantCapacity(1) = e.PlantCapacity(0) = 0.0f;
       }, &KeyIndicators::CapacityUtilisation, "not computed"},
      {"capacity but no production", [](CompanyData& l, CompanyData& e) {
         // Product 0 stands at 150 at both ends and product 1 at zero, so capacity remains but the
         // expected use is 0.0.
         l.ProductionVolume(0, 0) = e.ProductionVolume(0, 0) = 150.0f;
         l.ProductionVolume(1, 1) = 0.0f;
       }, &KeyIndicators::CapacityUtilisation, "0.0"},
      {"a region whose hours lie beyond the table counts none",
       [](CompanyData& l, CompanyData&) {
         // Region 20 lies past the hours table, so both units add no hours and the indicator is
         // still computed as 0.0.
         l.UnitRegions[0] = 20;
         l.UnitRegions[1] = 20;
       },
       &KeyIndicators::CapacityUtilisation, "0.0"},
      {"no warehouse space", [](CompanyData& l, CompanyData& e) {
         l.UnitWarehouseCapacity(0) = l.UnitWarehouseCapacity(1) = e.UnitWarehouseCapacity(0) = 0.0f;
       }, &KeyIndicators::WarehouseUtilisation, "not computed"},
      {"a negative equity still has a return",
       [](CompanyData& l, CompanyData&) { l.AccountPrincipal(2) = -3000000.0f; }, &KeyIndicators::ReturnOnEquity,
       "1469.8"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case changes its own copies, so every row starts from the fixture's L and E.
    CompanyData later = L, earlier = E;
    k.change(later, earlier);
    const KeyIndicators q = ComputeKeyIndicators(ctx, later, earlier, ComputeTaxPosition(ctx, later),
                                                 IndicatorPeriod::Quarter);
    // The member pointer selects the indicator that the case is about.
    EXPECT_EQ(Indicator(q.*k.indicator), k.expected);
  }
}

}  // namespace
}  // namespace krvg::testing
