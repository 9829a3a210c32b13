/*
 * Checks transport decisions (intake kind 8). These move goods of a product from a unit's finished
 * stock into transit towards another unit's region. Cost comes from the fixed cost plus a
 * percentage in the regular or express tariff of that route, and the arrival day from the tariff's
 * days. SetUp gives unit 0 a known stock and value and sets the regular tariff from region 0 to
 * region 1. Each test then compares the transport file, the model's activity list, the queue and
 * the live figures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "decisions/intake.h"
#include "support/intake_fixture.h"

namespace krvg {
namespace {

using ::testing::ElementsAre;

class IntakeTransportTest : public testing::IntakeFixture {
 protected:
  void SetUp() override {
    // Unit 0 holds 400 items of product 0 valued 20,000; region 0 to region 1 costs 300 fixed
    // and 2 % by regular transport.
    EditLive([](CompanyData& c) {
      c.InventoryAvailable(0, 0) = 400.0f;
      c.FinishedGoodsValue(0, 0) = 20000.0f;
    });
    // Each tariff row holds three cells per destination region: days, fixed cost and percentage.
    // These two lines set the fixed cost and the percentage for destination 1.
    ctx.Params.RegularTariff(0, 3 * 1 + 1) = 300.0f;
    ctx.Params.RegularTariff(0, 3 * 1 + 2) = 2.0f;
  }
};

TEST_F(IntakeTransportTest, GoodsLeaveAtTheirAverageValueAndTravelWithTheirCost) {
  ASSERT_TRUE(Submit(8, 0, 100, 1, 0, 0));
  // Arrival is day 41006, six days after decision day 41000.
  const TransportRecord r{0, 100.0f, 1, 0, 41000, 41006, 0};
  EXPECT_THAT(ReadDecisionFile<TransportRecord>(ctx, DecisionFile::Transportation, 1), ElementsAre(r));
  EXPECT_THAT(model().TransportActivities[1], ElementsAre(r));
  EXPECT_THAT(model().DecisionQueue, ElementsAre(DecisionQueueEntry{41006.0f, 8, 1, 0}));
  const auto live = ReadLive();
  EXPECT_FLOAT_EQ(live->GoodsInTransitVolume(1, 0), 100.0f);
  // The goods average 20,000 / 400 = 50 each, so 100 items are worth 5,000. Transport costs 300 +
  // 2 % of 5,000 = 400, giving 5,400 in transit.
  EXPECT_FLOAT_EQ(live->GoodsInTransitValue(1, 0), 5400.0f);
  EXPECT_FLOAT_EQ(live->FinishedGoodsValue(0, 0), 15000.0f);
  EXPECT_FLOAT_EQ(live->InventoryAvailable(0, 0), 300.0f);
  EXPECT_FLOAT_EQ(live->GoodsDeliveredVolume(0, 0), 100.0f);
  EXPECT_FLOAT_EQ(live->GoodsDeliveredValue(0, 0), 5000.0f);
  EXPECT_FLOAT_EQ(live->TransportCosts(0), 400.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 - 400.0);
}

// At 23:30 and 00:30 the day is still floored to 41000, so both express shipments arrive on 41002.
TEST_F(IntakeTransportTest, ExpressUsesItsOwnDaysAndCostAndTheDayCountsFromMidnight) {
  ctx.GameDate = kDay + 23.5 / 24.0;
  ASSERT_TRUE(Submit(8, 0, 100, 1, 0, 1));  // express: 2 days, 500 fixed, 15 %
  ctx.GameDate = kDay + 0.5 / 24.0;
  ASSERT_TRUE(Submit(8, 0, 100, 1, 0, 1));
  const auto& list = model().TransportActivities[1];
  EXPECT_EQ(list[0].ArrivalDay, 41002);
  EXPECT_EQ(list[1].ArrivalDay, 41002);
  // After the first shipment 300 items remain at 15,000, still 50 each, so each shipment costs 15
  // % of 5,000 + 500 = 1,250.
  EXPECT_FLOAT_EQ(ReadLive()->TransportCosts(0), 2 * (5000.0f * 0.15f + 500.0f));
}

TEST_F(IntakeTransportTest, AnEmptyStockShipsNothingOfValueButPaysTheFixedCost) {
  EditLive([](CompanyData& c) { c.InventoryAvailable(1, 0) = 0.0f; });
  ASSERT_TRUE(Submit(8, 1, 10, 0, 0, 0));
  const auto live = ReadLive();
  // Nothing of value leaves, so the transit value is only the default fixed cost of 500.
  EXPECT_FLOAT_EQ(live->GoodsInTransitValue(0, 0), 500.0f);  // region 1 to region 0: defaults
  EXPECT_FLOAT_EQ(live->GoodsDeliveredValue(1, 0), 0.0f);
  // The stock's value is not reduced when the volume is zero.
  EXPECT_FLOAT_EQ(live->FinishedGoodsValue(1, 0), 500000.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 - 500.0);
}

TEST_F(IntakeTransportTest, AModeOtherThanRegularOrExpressIsRefused) {
  const auto live = Bytes(LivePath());
  EXPECT_FALSE(Submit(8, 0, 100, 1, 0, 2));
  EXPECT_FALSE(Submit(8, 0, 100, 2, 0, 0));  // no unit 3
  EXPECT_EQ(Bytes(LivePath()), live);
}

}  // namespace
}  // namespace krvg
