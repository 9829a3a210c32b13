// The day's market and cost model on one corporation's working copy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/vb.h"
#include "decisions/queue.h"
#include "engine/market_model.h"
#include "engine/response_functions.h"
#include "engine/daily_fixture.h"

namespace krvg {
namespace {

class MarketModelTest : public testing::DailyFixture {
 protected:
  MarketModelTest() { StartCompany(w()); }
  CompanyData& w() { return ctx.WorkCompany; }

  // Yesterday's market of product p in region r such that an offer of price, development and
  // advertising 1 today receives `orders` items.
  void MarketFor(int r, int p, float price, double orders) {
    ctx.Market.PreviousAttraction(r, p) = ComputePowerResponse(ctx, price, r, p);
    ctx.Market.MarketVolume(r, p) = static_cast<float>(orders * 30.0);
  }
  // Switches off the season of every market, so that no random number is drawn.
  void NoSeasons() {
    for (int p = 0; p < 3; ++p)
      for (int r = 0; r < 4; ++r) ctx.Params.ProductParameters(p, 15 + 8 * r) = 0.0f;
  }
};

TEST_F(MarketModelTest, OrdersAreServedFromTheUnitWithMostFreeStockAndPaidLater) {
  // Orders of 7.5 for product 0 in region 0, where both units stand.
  w().UnitRegions[1] = 0;
  w().CurrentPrices(0, 0) = 2000.0f;
  w().AdvertisingEffect(0, 0) = 1.0f;
  w().InventoryAvailable(0, 0) = 5.0f;
  w().FinishedGoodsValue(0, 0) = 5000.0f;
  w().InventoryAvailable(1, 0) = 6.0f;
  w().ReservedInventoryLevels(1, 0) = 2.0f;
  w().FinishedGoodsValue(1, 0) = 9000.0f;
  MarketFor(0, 0, 2000.0f, 7.5);

  DaySales sales;
  BookOrdersAndSales(ctx, 1, sales);
  EXPECT_FLOAT_EQ(w().MonthlyOrders(0, 0, 1), 7.5f);
  EXPECT_FLOAT_EQ(w().OrdersReceived(0, 0), 7.5f);
  // Unit 0 has the most free stock (5 against 4) and sells it all; unit 1 sells the rest.
  EXPECT_FLOAT_EQ(w().SalesVolume(0, 0), 5.0f);
  EXPECT_FLOAT_EQ(w().SalesVolume(1, 0), 2.5f);
  EXPECT_FLOAT_EQ(w().InventoryAvailable(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(w().InventoryAvailable(1, 0), 3.5f);
  EXPECT_FLOAT_EQ(w().Turnover(1, 0), 5000.0f);
  EXPECT_FLOAT_EQ(w().TradeDebtors(0, 0), 10000.0f);
  EXPECT_FLOAT_EQ(w().MonthlyRevenue(1, 0, 1), 5000.0f);
  EXPECT_FLOAT_EQ(w().MonthlySalesVolume(0, 0, 1), 5.0f);
  // The goods leave at the average cost of the stock: 1,500 an item at unit 1.
  EXPECT_FLOAT_EQ(w().CostOfGoodsSold(1, 0), 3750.0f);
  EXPECT_FLOAT_EQ(w().FinishedGoodsValue(1, 0), 5250.0f);
  EXPECT_FLOAT_EQ(w().FinishedGoodsValue(0, 0), 0.0f);
  EXPECT_EQ(w().CashBalance, 10000000.0);  // no cash moves on a sale

  const int32_t payday = static_cast<int32_t>(Round(Int(ctx.GameDate) + 40));
  ASSERT_EQ(sales.Receivables.size(), 2u);
  EXPECT_EQ(sales.Receivables[0], (ReceivableRecord{0, 0, 10000.0f, static_cast<int32_t>(Int(ctx.GameDate)), payday}));
  EXPECT_EQ(sales.Receivables[1], (ReceivableRecord{1, 0, 5000.0f, static_cast<int32_t>(Int(ctx.GameDate)), payday}));

  // Committed, they become two receivables and two customer payments on the payment day.
  ctx.Decisions.SalesReceivables[1].push_back(ReceivableRecord{});  // one from an earlier day
  AppendQueueEntry(ctx.Decisions, 1.0f, 20, 1, 0);
  CommitSales(ctx, 1, sales);
  ASSERT_EQ(ctx.Decisions.SalesReceivables.Count(1), 3);
  EXPECT_EQ(ctx.Decisions.SalesReceivables[1][2], sales.Receivables[1]);
  ASSERT_EQ(ctx.Decisions.DecisionQueueCount(), 3);
  EXPECT_EQ(ctx.Decisions.DecisionQueue[1], (DecisionQueueEntry{static_cast<float>(payday), 20, 1, 1}));
  EXPECT_EQ(ctx.Decisions.DecisionQueue[2], (DecisionQueueEntry{static_cast<float>(payday), 20, 1, 2}));
  EXPECT_THAT(CheckDecisionConsistency(ctx.Decisions), ::testing::IsEmpty());
}

TEST_F(MarketModelTest, WhichUnitSellsWhat) {
  struct Case {
    const char* what;
    float stock0, reserved0, stock1, reserved1;
    int region1;   // region of unit 1; the market is in region 0 where unit 0 stands
    double orders;
    float sold0, sold1;
  };
  const std::vector<Case> cases = {
      {"equal free stock: the later unit sells first", 3, 0, 3, 0, 0, 2.0, 0, 2},
      {"equal free stock, more orders: then the other", 3, 0, 3, 0, 0, 4.0, 1, 3},
      {"reserved inventory is not sold", 100, 100, 0, 0, 0, 10.0, 0, 0},
      {"a unit of another region does not serve the market", 0, 0, 50, 0, 1, 10.0, 0, 0},
      {"no free stock anywhere: nothing is sold", 0, 0, 0, 0, 0, 10.0, 0, 0},
      {"a shortage in one unit is no shortage in the other", 2, 5, 8, 0, 0, 10.0, 0, 8},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    StartCompany(w());
    w().UnitRegions[1] = static_cast<uint8_t>(k.region1);
    w().CurrentPrices(0, 0) = 1000.0f;
    w().AdvertisingEffect(0, 0) = 1.0f;
    w().InventoryAvailable(0, 0) = k.stock0;
    w().ReservedInventoryLevels(0, 0) = k.reserved0;
    w().InventoryAvailable(1, 0) = k.stock1;
    w().ReservedInventoryLevels(1, 0) = k.reserved1;
    MarketFor(0, 0, 1000.0f, k.orders);
    DaySales sales;
    BookOrdersAndSales(ctx, 0, sales);
    EXPECT_FLOAT_EQ(w().OrdersReceived(0, 0), static_cast<float>(k.orders));
    EXPECT_FLOAT_EQ(w().SalesVolume(0, 0), k.sold0);
    EXPECT_FLOAT_EQ(w().SalesVolume(1, 0), k.sold1);
    EXPECT_EQ(sales.Receivables.size(), static_cast<size_t>((k.sold0 > 0) + (k.sold1 > 0)));
  }
}

TEST_F(MarketModelTest, NoOrdersWithoutYesterdaysMarketOrAPrice) {
  w().InventoryAvailable(0, 0) = 100.0f;
  w().AdvertisingEffect(0, 0) = 1.0f;
  w().CurrentPrices(0, 0) = 1000.0f;
  ctx.Market.MarketVolume(0, 0) = 3000.0f;  // but no attraction yesterday
  DaySales sales;
  BookOrdersAndSales(ctx, 0, sales);
  EXPECT_EQ(w().OrdersReceived(0, 0), 0.0f);

  MarketFor(0, 0, 1000.0f, 10.0);
  w().CurrentPrices(0, 0) = 0.0f;
  BookOrdersAndSales(ctx, 0, sales);
  EXPECT_EQ(w().OrdersReceived(0, 0), 0.0f);
  EXPECT_TRUE(sales.Receivables.empty());
}

TEST_F(MarketModelTest, FinishedGoodsBeyondTheWarehousePayTheFullHoldingRate) {
  // 1,000 items worth 1,000,000 in a warehouse of 600; the rate is 10 % a year.
  w().UnitWarehouseCapacity(0) = 600.0f;
  w().InventoryAvailable(0, 0) = 700.0f;
  w().InventoryAvailable(0, 1) = 300.0f;
  w().FinishedGoodsValue(0, 0) = 600000.0f;
  w().FinishedGoodsValue(0, 1) = 400000.0f;
  w().MaterialsAvailableValue(1) = 720000.0f;  // raw materials: 5 % a year
  BookHoldingCosts(ctx);
  const double goods = 1000000.0 * 0.6 * 5.0 / 36000.0 + 1000000.0 * 0.4 * 10.0 / 36000.0;
  EXPECT_FLOAT_EQ(w().FinishedGoodsHoldingCosts(0), static_cast<float>(goods));
  EXPECT_FLOAT_EQ(w().RawMaterialsHoldingCosts(1), 100.0f);
  EXPECT_EQ(w().FinishedGoodsHoldingCosts(1), 0.0f);
  EXPECT_NEAR(w().CashBalance, 10000000.0 - goods - 100.0, 1e-6);
}

TEST_F(MarketModelTest, OverdraftBeyondTheFacilityPaysTheExcessRate) {
  // Prime rate 9: credit 0.9 %, overdraft 15.75 %, facility charge 1.8 %, excess 18 %.
  w().CashBalance = -30000.0;
  w().OverdraftFacility = 20000.0f;
  w().NumberOfAccounts = 4;
  w().AccountTypes = {0, 1, 2, 3};
  w().AccountPrincipal(2) = -1000000.0f;
  w().RegularRepayments(2) = -200000.0f;
  w().InterestRates(2) = 12.0f;
  w().AccountPrincipal(3) = -360000.0f;
  w().InterestRates(3) = 10.0f;
  BookInterest(ctx);

  EXPECT_FLOAT_EQ(w().InterestRates(0), 0.9f);
  EXPECT_EQ(w().AccruedInterest(0), 0.0f);  // nothing earned on a negative balance
  EXPECT_FLOAT_EQ(w().InterestRates(1), 15.75f);
  EXPECT_FLOAT_EQ(w().FacilityChargeRate, 1.8f);
  EXPECT_FLOAT_EQ(w().ExcessOverdraftRate, 18.0f);
  const double overdraft = -30000.0 * 15.75 / 36000.0;
  const double charge = -1.8 * 20000.0 / 36000.0;
  const double excess = -10000.0 * 18.0 / 36000.0;
  EXPECT_FLOAT_EQ(w().FacilityCharges, static_cast<float>(charge));
  EXPECT_FLOAT_EQ(w().ExcessOverdraftInterest, static_cast<float>(excess));
  EXPECT_FLOAT_EQ(w().AccruedInterest(1), static_cast<float>(overdraft + charge + excess));
  EXPECT_FLOAT_EQ(w().AccountInterest(1), static_cast<float>(overdraft + charge + excess));
  // Loans accrue on what is still owed, at their agreed rate; the amounts are negative.
  EXPECT_FLOAT_EQ(w().AccruedInterest(2), static_cast<float>(-800000.0 * 12.0 / 36000.0));
  EXPECT_FLOAT_EQ(w().AccruedInterest(3), -100.0f);
  EXPECT_FLOAT_EQ(w().InterestRates(2), 12.0f);
  EXPECT_EQ(w().CashBalance, -30000.0);  // interest only accrues

  // Inside the facility there is no excess; a credit balance earns interest.
  StartCompany(w());
  w().CashBalance = 3600000.0;
  w().OverdraftFacility = 20000.0f;
  BookInterest(ctx);
  EXPECT_FLOAT_EQ(w().AccruedInterest(0), 90.0f);
  EXPECT_EQ(w().ExcessOverdraftInterest, 0.0f);
  EXPECT_FLOAT_EQ(w().AccruedInterest(1), static_cast<float>(charge));
}

TEST_F(MarketModelTest, DepreciationStopsAtTheAcquisitionValue) {
  // Buildings 1 % a quarter, warehouses 2 %.
  w().BuildingsOriginalValue(0) = 9000000.0f;
  w().PlantCapacity(0) = 9000.0f;
  w().WarehousesOriginalValue(0) = 4500000.0f;
  w().WarehousesDepreciation(0) = 4499500.0f;  // 500 left: less than a day's 1,000
  w().UnitWarehouseCapacity(0) = 900.0f;
  w().BuildingsOriginalValue(1) = 1000000.0f;
  w().BuildingsDepreciation(1) = 1000000.0f;    // fully written off
  w().PlantCapacity(1) = 5000.0f;
  BookDepreciation(ctx);
  EXPECT_FLOAT_EQ(w().BuildingsDepreciation(0), 1000.0f);
  EXPECT_FLOAT_EQ(w().PlantCapacity(0), 8999.0f);
  EXPECT_FLOAT_EQ(w().WarehousesDepreciation(0), 4500000.0f);
  EXPECT_FLOAT_EQ(w().UnitWarehouseCapacity(0), static_cast<float>(900.0 * (1.0 - 2.0 / 9000.0)));
  EXPECT_EQ(w().BuildingsDepreciation(1), 1000000.0f);
  EXPECT_EQ(w().PlantCapacity(1), 5000.0f);  // keeps its capacity from now on
  EXPECT_EQ(w().CashBalance, 10000000.0);
}

TEST_F(MarketModelTest, AdministrationIsPaidPerRegionAndPerUnit) {
  // Two units in region 1, one in region 3; 100 thousand a year each way.
  w().NumberOfUnits = 3;
  w().UnitRegions[0] = 1;
  w().UnitRegions[1] = 1;
  w().UnitRegions[2] = 3;
  w().UnitStatus[2] = 1;  // under construction: costs all the same
  BookAdministration(ctx);
  const double perDay = 100000.0 / 360.0;
  EXPECT_FLOAT_EQ(w().GeneralAdministrationCosts, static_cast<float>(2 * perDay));
  for (int u = 0; u < 3; ++u) EXPECT_FLOAT_EQ(w().UnitAdministrationCosts(u), static_cast<float>(perDay)) << u;
  EXPECT_NEAR(w().CashBalance, 10000000.0 - 2 * perDay - 3 * static_cast<double>(static_cast<float>(perDay)), 1e-6);
}

TEST_F(MarketModelTest, ProductivityDevelopmentAndAdvertisingDecay) {
  w().UnitProductivity(0) = 1.5f;
  w().DevelopmentLevel(1) = 2.0f;
  w().AdvertisingEffect(1, 1) = 3.0f;
  w().PlantCapacity(0) = 3840.0f;
  w().OvertimeLevel(0) = 25.0f;
  BookDecay(ctx);
  BookProductivityAndOverheads(ctx);
  EXPECT_FLOAT_EQ(w().UnitProductivity(0), static_cast<float>(1.5 * std::exp(-1.0 / 9000.0)));
  EXPECT_FLOAT_EQ(w().DevelopmentLevel(1), static_cast<float>(2.0 * std::exp(-2.0 / 9000.0)));
  EXPECT_FLOAT_EQ(w().AdvertisingEffect(1, 1), static_cast<float>(3.0 * std::exp(-10.0 / 9000.0)));
  // Overheads of the effective capacity: 3,840 with 25 % overtime at productivity index 100.
  const double overheads = ComputeUShapedCost(ctx, 4800.0, 0) / 30.0;
  EXPECT_GT(overheads, 0.0);
  EXPECT_FLOAT_EQ(w().ProductionOverheads(0), static_cast<float>(overheads));
  EXPECT_EQ(w().ProductionOverheads(1), 0.0f);  // no capacity, no overheads
}

TEST_F(MarketModelTest, EqualOffersShareTheMarketWithoutLosingDemand) {
  NoSeasons();
  // Corporations 1 and 2 offer product 0 in region 0 alike; yesterday's offers make today's market.
  w().CurrentPrices(0, 0) = 2000.0f;
  w().AdvertisingEffect(0, 0) = 1.2f;
  OfferStatistics offers;
  AddOffers(ctx, offers);
  ctx.Market.Offers = offers;
  EXPECT_EQ(ctx.Market.Offers.OfferCount(0, 0), 1);
  SetMarketVolumes(ctx);
  const double alone = ctx.Market.MarketVolume(0, 0);
  AddOffers(ctx, offers);
  ctx.Market.Offers = offers;
  SetMarketVolumes(ctx);
  EXPECT_EQ(random.draws(), 0);
  EXPECT_EQ(offers.OfferCount(0, 0), 2);
  EXPECT_EQ(offers.AdopterCount[0], 2);
  EXPECT_FLOAT_EQ(offers.AveragePrice(0, 0), 2000.0f);
  EXPECT_FLOAT_EQ(ctx.Market.MarketVolume(0, 0), static_cast<float>(2 * alone));
  EXPECT_EQ(ctx.Market.MarketVolume(1, 0), 0.0f);  // no offer, no market
  // v = business cycle x price response x advertising x development / 100; x 1.2 x sellers x advertising.
  const double v = 100.0 * ComputePowerResponse(ctx, 2000.0, 0, 0) * 1.2 * 1.0 / 100.0;
  EXPECT_FLOAT_EQ(ctx.Market.MarketVolume(0, 0), static_cast<float>(v * 1.2 * 2 * 1.2));

  // Next day: each offer receives 1.2 x v x advertising / 30 items, as if it were alone.
  StartMarketDay(ctx);
  EXPECT_EQ(ctx.Market.Offers.OfferCount(0, 0), 0);
  w().InventoryAvailable(0, 0) = 1000.0f;
  DaySales sales;
  BookOrdersAndSales(ctx, 0, sales);
  EXPECT_FLOAT_EQ(w().OrdersReceived(0, 0), static_cast<float>(1.2 * v * 1.2 / 30.0));
}

TEST_F(MarketModelTest, OnlyOpenMarketsAndAvailableProductsMakeOffers) {
  w().CurrentPrices(0, 0) = 2000.0f;
  w().CurrentPrices(1, 0) = 2000.0f;
  w().CurrentPrices(0, 1) = 2000.0f;
  w().AdvertisingEffect(0, 0) = w().AdvertisingEffect(1, 0) = w().AdvertisingEffect(0, 1) = 1.0f;
  w().OpenMarketsMask = 1;       // market 1 not yet open
  w().AvailableProductsMask = 1; // product 1 not yet available: it offers, but counts no adopter
  OfferStatistics offers;
  AddOffers(ctx, offers);
  EXPECT_EQ(offers.OfferCount(0, 0), 1);
  EXPECT_EQ(offers.OfferCount(1, 0), 0);
  EXPECT_EQ(offers.OfferCount(0, 1), 1);
  EXPECT_EQ(offers.AdopterCount[1], 0);
  EXPECT_FLOAT_EQ(offers.TotalAttraction(0, 0), ComputePowerResponse(ctx, 2000.0, 0, 0));
}

}  // namespace
}  // namespace krvg
