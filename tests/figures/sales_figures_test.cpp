// The sales figures of a month and the present positions, on the sales report's world.
#include "figures/sales_figures.h"

#include <gtest/gtest.h>

#include "support/sales_world.h"

namespace krvg {
namespace {

class SalesFiguresTest : public ::testing::Test {
 protected:
  SalesFiguresTest() {
    testing::LayOutSalesAlpha(c);
    testing::SetSalesFigures(c);
  }
  CompanyData c;
};

TEST_F(SalesFiguresTest, AMarketSellsWhatTheUnitsOfItsRegionSellAndSmallFiguresCountAsNothing) {
  const MonthSales may = MonthSalesOf(c, 5);
  EXPECT_EQ(may.At(0, 0), (SalesMeasures{10, 12, -2}));
  // Market 2's single order and single lost item are rounding, not sales.
  EXPECT_EQ(may.At(0, 1), (SalesMeasures{0, 2, 0}));
  EXPECT_EQ(may.Subtotal[0], (SalesMeasures{11, 14, -3}));
  EXPECT_EQ(may.At(1, 1), (SalesMeasures{30, 25, 5}));
  // The grand total's lost sales of 2 are within its own band.
  EXPECT_EQ(may.Grand, (SalesMeasures{41, 39, 0}));

  // A unit in a region without a market sells into no market.
  c.UnitRegions[2] = 2;
  const MonthSales moved = MonthSalesOf(c, 5);
  EXPECT_EQ(moved.At(0, 1), (SalesMeasures{0, 0, 0}));
  EXPECT_EQ(moved.Grand[size_t(kItemsSold)], 32.0f);

  const MonthSales outside = MonthSalesOf(c, 13);
  EXPECT_EQ(outside.Grand, (SalesMeasures{0, 0, 0}));
  EXPECT_EQ(outside.Market.size(), 4u);
}

TEST_F(SalesFiguresTest, RevenueByMarketsGathersTheRegionsUnitsAndByUnitsKeepsEachOwn) {
  const MonthRevenue markets = MonthRevenueByMarketsOf(c, 5);
  EXPECT_EQ(markets.At(0, 0), 1200.0f);
  EXPECT_EQ(markets.At(0, 1), 1.0f);
  EXPECT_EQ(markets.At(1, 1), 2500.0f);
  EXPECT_EQ(markets.Subtotal[1], 2500.0f);
  EXPECT_EQ(markets.Grand, 3701.0f);
  const MonthRevenue units = MonthRevenueByUnitsOf(c, 5);
  EXPECT_EQ(units.Groups, 3);
  EXPECT_EQ(units.At(0, 2), 1.0f);
  EXPECT_EQ(units.At(1, 1), 2000.0f);
  EXPECT_EQ(units.Subtotal[0], 1201.0f);
  EXPECT_EQ(units.Grand, 3701.0f);
}

TEST_F(SalesFiguresTest, PositionsAddUpByUnitAndByProduct) {
  const TradeDebtorPositions d = TradeDebtorPositionsOf(c);
  EXPECT_EQ(d.ProductTotal[1], 2250.0f);
  EXPECT_EQ(d.UnitTotal[0], 1500.0f);
  EXPECT_EQ(d.Grand, 3750.0f);

  const InventoryPositions i = InventoryPositionsOf(c);
  EXPECT_EQ(i.At(0, 0), (InventoryPosition{300, 100, 0, 50, 450}));
  EXPECT_EQ(i.UnitTotal[0], 450.0f);
  EXPECT_EQ(i.UnitTotal[2], 60.0f);
  EXPECT_EQ(i.ProductTotal[0][0], 300.0f);
  EXPECT_EQ(i.ProductTotal[1][4], 100.0f);
  // The grand total is the units' totals together.
  EXPECT_EQ(i.Grand, 550.0f);
}

}  // namespace
}  // namespace krvg
