// The profitability breakdown of a quarter: the figures tests' states L (the end) and E (the start).
#include "figures/profitability_figures.h"

#include <gtest/gtest.h>

#include "figures_fixture.h"

namespace krvg::testing {
namespace {

class ProfitabilityFigures : public FiguresTest {
 protected:
  double At(const ProfitabilityBreakdown& b, int row, int col) {
    const auto& a = b.At(row, col);
    EXPECT_TRUE(a.has_value()) << row << "," << col;
    return a ? a->Amount : 0.0;
  }
};

TEST_F(ProfitabilityFigures, TotalsAddUpToTheOperatingProfitOfTheAccount) {
  const ProfitabilityBreakdown b = ComputeProfitabilityBreakdown(L, E);
  const ProfitabilityColumns& k = b.Columns;
  ASSERT_EQ(k.Count(), 11);
  // The account's operating profit, and the figures of the account behind it.
  EXPECT_NEAR(b.OperatingProfit, 181500.0, 0.01);
  EXPECT_NEAR(b.RowTotals[0], 600000.0, 0.01);
  EXPECT_NEAR(b.RowTotals[13], 219000.0, 0.01);
  EXPECT_EQ(b.At(5, k.Total()), std::nullopt);
  // A unit's amounts carry the unit as merge key; the market's gross profit follows the units.
  EXPECT_EQ(b.At(15, k.Unit(1, 0))->MergeKey, 1);
  EXPECT_EQ(b.At(6, k.Market(0, 1))->MergeKey, 4);
  EXPECT_EQ(b.At(17, k.Market(0, 1))->MergeKey, 0);
  EXPECT_EQ(b.At(2, k.Unit(0, 0))->MergeKey, std::nullopt);
  // The market in region 0 holds unit 0 alone.
  EXPECT_NEAR(At(b, 2, k.Market(0, 1)), 0.0, 0.01);
  EXPECT_NEAR(At(b, 6, k.Market(0, 0)), 120000.0, 0.01);
}

TEST_F(ProfitabilityFigures, AFallOfMiscellaneousIncomeIsACostAndAUnitlessCorporationShowsOnlyTotals) {
  L.MiscellaneousIncome = 0.0f;  // 1,500 less than at the start
  L.NumberOfUnits = 0;
  L.MarketRegions[0] = 3;        // a market without a unit in its region
  const ProfitabilityBreakdown b = ComputeProfitabilityBreakdown(L, E);
  const ProfitabilityColumns& k = b.Columns;
  ASSERT_EQ(k.Count(), 7);
  EXPECT_NEAR(At(b, 3, k.Common()), 0.0, 0.01);
  EXPECT_NEAR(At(b, 21, k.Common()), -1500.0, 0.01);
  for (int row = 7; row <= 14; ++row) EXPECT_NEAR(At(b, row, k.Total()), 0.0, 0.01) << row;
  EXPECT_NEAR(At(b, 15, k.Total()), 0.0, 0.01);
  EXPECT_NEAR(At(b, 2, k.Market(0, 0)), 0.0, 0.01);
  EXPECT_NEAR(At(b, 6, k.Market(0, 0)), 0.0, 0.01);
  EXPECT_NEAR(b.OperatingProfit, -12000.0 - 25000.0 - 1500.0, 0.01);
}

}  // namespace
}  // namespace krvg::testing
