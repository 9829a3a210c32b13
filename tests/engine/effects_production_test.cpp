/*
 * Tests how due production and material decisions change corporation 1's live company file for
 * unit 1 and product position 1. The fixture sets the material per item and the lot set-up cost
 * for that product. It also gives the unit an order of 100 items with 200 tons of material
 * allocated. PendLot and PendMaterial queue records, and Heartbeat mimics one heartbeat:
 * ExecuteDueDecisions on a new day, then RunStandingDecision for each code-61 entry. A lot's entry
 * goes from code 6 to 61 while it runs, then to 62 once finished, and is then removed; set-up,
 * pro-rata labour and finished goods are booked along the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/executor.h"
#include "engine/executor_fixture.h"

namespace krvg::testing {
namespace {

using ::testing::IsEmpty;

class ProductionEffectsTest : public ExecutorFixture {
 protected:
  ProductionEffectsTest() {
    // Unit 1 stands in region 1; product position 1 is catalogue product 1: column 1 x 3 + 1.
    ctx.Params.ProductionParameters(0, kColumn) = 2.0f;    // tons of material per item
    ctx.Params.ProductionParameters(3, kColumn) = 500.0f;  // set-up of a lot
    EditLive([](CompanyData& c) {
      // 100 items at 2 tons each need the 200 tons allocated here, worth kMaterial (4,000).
      c.ProductionOrderVolume(1, 1) = 100.0f;
      c.MaterialsAllocated(1) = 200.0f;
      c.MaterialsAllocatedValue(1) = kMaterial;
    });
  }

  // A lot of 100 items with labour 2,000 and material 4,000, from S to the due day.
  int PendLot(double dueDay, int code = 6) {
    ProductionOrderRecord order{};
    order.Unit = 1;
    order.Product = 1;
    order.LotSize = 100.0f;
    // Decided the day before it starts; the lot's span runs from kStart to the due day.
    order.DecisionDay = static_cast<int32_t>(kStart) - 1;
    order.StartDay = static_cast<int32_t>(kStart);
    order.DueDay = static_cast<float>(dueDay);
    order.LabourCost = 2000.0f;
    order.MaterialCost = kMaterial;
    // A waiting lot (code 6) is queued on its start day, any other code on its due day.
    return Pend(model().ProductionOrders, order, code, static_cast<float>(code == 6 ? kStart : dueDay));
  }

  // One heartbeat: the day's run of the executor on a new day, then every running batch.
  void Heartbeat(double gameDate, bool newDay) {
    ctx.GameDate = gameDate;
    if (newDay) ExecuteDueDecisions(ctx);
    // The count is read once, so queue entries past the first n are not visited in this heartbeat.
    const size_t n = queue().size();
    for (size_t b = 0; b < n; ++b)
      if (queue()[b].Code == 61) RunStandingDecision(ctx, queue()[b].Corporation, queue()[b].ListIndex);
  }

  int PendMaterial(uint8_t source, int code, float date) {
    MaterialDecisionRecord order{};
    order.Unit = 1;
    order.Source = source;
    order.Tons = 10.0f;
    order.DueDay = static_cast<int32_t>(date);
    order.PaymentDay = static_cast<int32_t>(kStart) + 30;
    order.TotalValue = 5200.0f;
    // Only a vendor order carries a goods value: 5,000, against a total value of 5,200.
    order.GoodsValue = source == MaterialDecisionRecord::kVendor ? 5000.0f : 0.0f;
    return Pend(model().MaterialOrders, order, code, date);
  }

  static constexpr int kColumn = 4;
  static constexpr double kStart = kDay + 2;
  static constexpr float kMaterial = 4000.0f;
};

TEST_F(ProductionEffectsTest, ALotStartsRunsFinishesAndIsClosed) {
  const double dueDay = kStart + 10;
  PendLot(dueDay);
  // On the start day only the 500 set-up is paid. The entry becomes running (61), re-dated to the
  // due day, for corporation 1 at list index 0.
  RunAt(kStart + 0.25);
  auto live = ReadLive();
  EXPECT_DOUBLE_EQ(live->CashBalance, 1000000.0 - 500.0);
  ASSERT_EQ(queue().size(), 1u);
  EXPECT_EQ(queue()[0], (DecisionQueueEntry{static_cast<float>(dueDay), 61, 1, 0}));

  // Four of ten days have passed, so 40 of 100 items are in progress. They are worth the 500
  // set-up plus 40% of the 2,000 labour, 1,300 in all. Cash pays the 800 labour and the order
  // falls to 60.
  Heartbeat(kStart + 4, true);
  live = ReadLive();
  EXPECT_FLOAT_EQ(live->WorkInProgressVolume(1, 1), 40.0f);
  EXPECT_FLOAT_EQ(live->WorkInProgressValue(1, 1), 1300.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 1000000.0 - 500.0 - 800.0);
  EXPECT_FLOAT_EQ(live->ProductionOrderVolume(1, 1), 60.0f);
  Heartbeat(kStart + 4, false);  // a second heartbeat at the same moment pays nothing more
  EXPECT_DOUBLE_EQ(ReadLive()->CashBalance, 1000000.0 - 1300.0);

  // On the due day the executor runs first, then the heartbeat finishes the lot.
  Heartbeat(dueDay + 0.01, true);
  // Finished goods are worth labour 2,000 + set-up 500 + material 4,000. Allocated material and
  // work in progress are cleared, and total cash spent is 2,500.
  live = ReadLive();
  EXPECT_FLOAT_EQ(live->InventoryAvailable(1, 1), 100.0f);
  EXPECT_FLOAT_EQ(live->FinishedGoodsValue(1, 1), 2500.0f + kMaterial);
  EXPECT_FLOAT_EQ(live->ProductionValue(1, 1), 2500.0f + kMaterial);
  EXPECT_FLOAT_EQ(live->ProductionVolume(1, 1), 100.0f);
  EXPECT_FLOAT_EQ(live->WageCosts(1), 2000.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAllocated(1), 0.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAllocatedValue(1), 0.0f);
  EXPECT_FLOAT_EQ(live->WorkInProgressVolume(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(live->WorkInProgressValue(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(live->ProductionOrderVolume(1, 1), 0.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 1000000.0 - 2500.0);
  EXPECT_EQ(queue()[0], (DecisionQueueEntry{static_cast<float>(dueDay), 62, 1, 0}));

  // The closed lot is removed by the next new day's run with no further cash.
  Heartbeat(dueDay + 1, true);
  EXPECT_THAT(queue(), IsEmpty());
  EXPECT_THAT(model().ProductionOrders[1], IsEmpty());
  EXPECT_DOUBLE_EQ(ReadLive()->CashBalance, 1000000.0 - 2500.0);
}

TEST_F(ProductionEffectsTest, ProgressFollowsTheGameDateBetweenStartAndDueDay) {
  struct Case {
    double dueDay;
    double gameDate;
    float volume;   // work in progress after the heartbeat
    float value;
    float inventory;
  };
  // For due day kStart + 0.5 at game date kStart + 0.25, half the span has passed. That gives 50
  // items, worth the 500 set-up plus half of the 2,000 labour (1,500).
  const Case cases[] = {
      {kStart + 10, kStart, 0.0f, 500.0f, 0.0f},          // not begun: only the set-up
      {kStart + 10, kStart - 1, 0.0f, 500.0f, 0.0f},
      {kStart, kStart - 0.5, 0.0f, 500.0f, 0.0f},         // due day = start day: waits for it...
      {kStart, kStart + 0.001, 0.0f, 0.0f, 100.0f},       // ...and then finishes at once
      {kStart + 0.5, kStart + 0.25, 50.0f, 1500.0f, 0.0f},
      {kStart + 0.5, kStart + 0.499, 0.0f, 0.0f, 100.0f},  // the single game date has reached it
  };
  for (const Case& c : cases) {
    model().Clear();
    EditLive([](CompanyData& d) {
      d.WorkInProgressVolume(1, 1) = 0.0f;
      d.WorkInProgressValue(1, 1) = 500.0f;  // the set-up booked at the start
      d.InventoryAvailable(1, 1) = 0.0f;
    });
    // Queued directly as running (61), on its due day.
    PendLot(c.dueDay, 61);
    Heartbeat(c.gameDate, false);
    const auto live = ReadLive();
    EXPECT_FLOAT_EQ(live->WorkInProgressVolume(1, 1), c.volume) << c.dueDay - kStart << " " << c.gameDate - kStart;
    EXPECT_FLOAT_EQ(live->WorkInProgressValue(1, 1), c.value) << c.dueDay - kStart << " " << c.gameDate - kStart;
    EXPECT_FLOAT_EQ(live->InventoryAvailable(1, 1), c.inventory);
    // A finished lot's entry turns to 62; otherwise it stays 61.
    EXPECT_EQ(queue()[0].Code, c.inventory > 0 ? 62 : 61);
  }
  model().Clear();
}

TEST_F(ProductionEffectsTest, ABatchOfAnAbolishedUnitIsClosedWithNothingBooked) {
  EditLive([](CompanyData& c) { c.UnitStatus[1] = 3; });
  const auto before = ReadLive();
  PendLot(kStart + 10);       // waiting to start
  PendLot(kStart + 10, 61);   // already running
  const double now = kStart + 0.25;
  Heartbeat(now, true);

  const float today = static_cast<float>(now);
  // Both lots are closed on the run's day. Their entries become 62 dated today and their due days
  // are set to today, with cash and work in progress untouched.
  ASSERT_EQ(queue().size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(queue()[static_cast<size_t>(k)], (DecisionQueueEntry{today, 62, 1, k}));
    EXPECT_EQ(model().ProductionOrders[1][static_cast<size_t>(k)].DueDay, today);
  }
  const auto live = ReadLive();
  EXPECT_DOUBLE_EQ(live->CashBalance, before->CashBalance);
  EXPECT_EQ(live->WorkInProgressValue(1, 1), before->WorkInProgressValue(1, 1));

  // The next day's run removes both closed lots.
  Heartbeat(kStart + 1.25, true);
  EXPECT_THAT(queue(), IsEmpty());
  EXPECT_THAT(model().ProductionOrders[1], IsEmpty());
}

TEST_F(ProductionEffectsTest, AVendorDeliveryArrivesAndIsPaidOnItsDays) {
  EditLive([](CompanyData& c) {
    c.MaterialsOnOrder(1) = 10.0f;
    c.MaterialsOnOrderValue(1) = 5200.0f;
    c.TradeCreditors(1) = 5000.0f;
  });
  // A vendor delivery (code 7) is due on kStart.
  PendMaterial(MaterialDecisionRecord::kVendor, 7, static_cast<float>(kStart));
  RunAt(kStart + 0.25);

  auto live = ReadLive();
  EXPECT_EQ(live->MaterialsOnOrder(1), 0.0f);
  EXPECT_EQ(live->MaterialsOnOrderValue(1), 0.0f);
  EXPECT_EQ(live->MaterialsAvailable(1), 10.0f);
  EXPECT_EQ(live->MaterialsAvailableValue(1), 5200.0f);
  EXPECT_EQ(live->MaterialsPurchased(1), 10.0f);
  EXPECT_EQ(live->MaterialsPurchasedValue(1), 5200.0f);
  // The delivery leaves creditors alone. Its entry is re-dated to the payment day, kStart + 30, as
  // code 72.
  EXPECT_EQ(live->TradeCreditors(1), 5000.0f);
  ASSERT_EQ(queue().size(), 1u);
  EXPECT_EQ(queue()[0], (DecisionQueueEntry{static_cast<float>(kStart + 30), 72, 1, 0}));

  RunAt(kStart + 30.25);
  live = ReadLive();
  EXPECT_EQ(live->TradeCreditors(1), 0.0f);
  // The payment takes the 5,000 goods value, not the 5,200 total, from cash and clears creditors.
  EXPECT_DOUBLE_EQ(live->CashBalance, 1000000.0 - 5000.0);
  EXPECT_THAT(queue(), IsEmpty());
  EXPECT_THAT(model().MaterialOrders[1], IsEmpty());
}

TEST_F(ProductionEffectsTest, ADeliveryWhosePaymentDayHasPassedIsDeliveredAndPaidInOneRun) {
  PendMaterial(MaterialDecisionRecord::kVendor, 7, static_cast<float>(kStart));
  // At kStart + 31 the payment day kStart + 30 has already passed, so the same run delivers and
  // pays.
  RunAt(kStart + 31);
  const auto live = ReadLive();
  EXPECT_EQ(live->MaterialsAvailable(1), 10.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 1000000.0 - 5000.0);
  EXPECT_THAT(queue(), IsEmpty());
  EXPECT_THAT(model().MaterialOrders[1], IsEmpty());
}

TEST_F(ProductionEffectsTest, MovedMaterialsArrive) {
  EditLive([](CompanyData& c) {
    c.MaterialsInTransit(1) = 10.0f;
    c.MaterialsInTransitValue(1) = 5200.0f;
  });
  // Source 0 with code 71 moves the transit stock and its value into available and received
  // materials.
  PendMaterial(0, 71, static_cast<float>(kStart));
  RunAt(kStart + 0.25);
  const auto live = ReadLive();
  EXPECT_EQ(live->MaterialsInTransit(1), 0.0f);
  EXPECT_EQ(live->MaterialsInTransitValue(1), 0.0f);
  EXPECT_EQ(live->MaterialsAvailable(1), 10.0f);
  EXPECT_EQ(live->MaterialsAvailableValue(1), 5200.0f);
  EXPECT_EQ(live->MaterialsReceived(1), 10.0f);
  EXPECT_EQ(live->MaterialsReceivedValue(1), 5200.0f);
  EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(ProductionEffectsTest, MaterialEventsOfAnAbolishedUnitAreDroppedInTheSameRun) {
  EditLive([](CompanyData& c) {
    c.UnitStatus[1] = 3;
    c.TradeCreditors(1) = 5000.0f;
  });
  const auto before = ReadLive();
  const float today = static_cast<float>(kStart);
  PendMaterial(MaterialDecisionRecord::kVendor, 7, today);  // delivery
  PendMaterial(0, 71, today);                              // move arrival
  PendMaterial(MaterialDecisionRecord::kVendor, 72, today);  // payment
  PendMaterial(MaterialDecisionRecord::kVendor, 7, today + 5);  // a later delivery stays, renumbered
  ::testing::internal::CaptureStderr();
  RunAt(kStart + 0.25);
  // Dropping these events is not reported: nothing reaches stderr.
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), IsEmpty());

  const auto live = ReadLive();
  EXPECT_EQ(live->MaterialsAvailable(1), before->MaterialsAvailable(1));
  EXPECT_EQ(live->TradeCreditors(1), 5000.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, before->CashBalance);
  ASSERT_EQ(queue().size(), 1u);
  // The three removed records ahead of it shift the later delivery to list index 0.
  EXPECT_EQ(queue()[0], (DecisionQueueEntry{today + 5, 7, 1, 0}));
  EXPECT_EQ(model().MaterialOrders[1].size(), 1u);
}

}  // namespace
}  // namespace krvg::testing
