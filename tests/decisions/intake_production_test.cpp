#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/company_file.h"
#include "data/vb.h"
#include "decisions/intake.h"
#include "support/intake_fixture.h"

namespace krvg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// With the fixture's world a batch of 100 items of product 0 at unit 0 needs 1 t of material
// (worth 20,000), 1,280 machine hours (10 days at 3,840 hours a month) and 1,280 work hours at
// 25 an hour.
class IntakeProductionTest : public testing::IntakeFixture {
 protected:
  std::vector<ProductionOrderRecord> FileRecords() {
    return ReadDecisionFile<ProductionOrderRecord>(ctx, DecisionFile::Production, 1);
  }
  const std::vector<ProductionOrderRecord>& Orders() { return model().ProductionOrders[1]; }
  // Batches A, B, C of 100 items at unit 0 and D of 50 items of product 1 at unit 1.
  void FourBatches() {
    ASSERT_TRUE(Submit(6, 0, 0, 100));
    ASSERT_TRUE(Submit(6, 0, 0, 100));
    ASSERT_TRUE(Submit(6, 0, 0, 100));
    ASSERT_TRUE(Submit(6, 1, 1, 50));
  }
  std::vector<float> QueueDates() {
    std::vector<float> d;
    for (const auto& e : model().DecisionQueue) d.push_back(e.Date);
    return d;
  }
};

TEST_F(IntakeProductionTest, ABatchIsCostedScheduledAndAllocatedAtOnce) {
  ASSERT_TRUE(Submit(6, 0, 0, 100));
  const ProductionOrderRecord expected{0, 0, 100.0f, 41000, 41001, 41011.0f, 32000.0f, 20000.0f, 0};
  EXPECT_THAT(FileRecords(), ElementsAre(expected));
  EXPECT_THAT(Orders(), ElementsAre(expected));
  EXPECT_THAT(model().DecisionQueue, ElementsAre(DecisionQueueEntry{41001.0f, 6, 1, 0}));
  const auto live = ReadLive();
  EXPECT_FLOAT_EQ(live->ProductionOrderVolume(0, 0), 100.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAvailable(0), 99.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAvailableValue(0), 1980000.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAllocated(0), 1.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAllocatedValue(0), 20000.0f);
  EXPECT_FLOAT_EQ(live->MaterialsUsed(0), 1.0f);
  EXPECT_FLOAT_EQ(live->MaterialsUsedValue(0), 20000.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0);  // no cash moves at intake
}

TEST_F(IntakeProductionTest, StartDayFollowsTheClockAndTheUnitsWaitingBatches) {
  ctx.GameDate = kDay + 14.0 / 24.0;  // after noon: tomorrow + 1 rounds up
  ASSERT_TRUE(Submit(6, 0, 0, 100));
  EXPECT_EQ(Orders()[0].StartDay, 41002);
  // The unit's last batch is due on 41010.5: the next starts no earlier than 41011.5, a half
  // going to the even day.
  model().ProductionOrders[1][0].DueDay = 41010.5f;
  ASSERT_TRUE(Submit(6, 0, 1, 100));
  EXPECT_EQ(Orders()[1].StartDay, 41012);
  // Another unit's batches do not hold it up.
  ASSERT_TRUE(Submit(6, 1, 0, 100));
  EXPECT_EQ(Orders()[2].StartDay, 41002);
}

TEST_F(IntakeProductionTest, OvertimeIsInForceAtOnceAndTheNextBatchUsesIt) {
  ASSERT_TRUE(Submit(6, 0, 100, 20));
  EXPECT_FLOAT_EQ(ReadLive()->OvertimeLevel(0), 20.0f);
  EXPECT_THAT(FileRecords(), ElementsAre(ProductionOrderRecord{0, 100, 20.0f, 41000, 41000, 0.0f, 0.0f, 0.0f, 0}));
  EXPECT_THAT(model().DecisionQueue, IsEmpty());
  EXPECT_THAT(Orders(), IsEmpty());

  ctx.WorkCompany.OvertimeLevel(0) = 0.0f;  // whatever a window left there
  ASSERT_TRUE(Submit(6, 0, 0, 100));
  // 20 % more machine hours a month, and a wage premium of 20 x 50 / 10000. (A due day is a
  // single: near day 41000 it holds 1/256 of a day.)
  EXPECT_NEAR(Orders()[0].DueDay - 41001.0f, 1280.0 * 30.0 / 4608.0, 1.0 / 256.0);
  EXPECT_FLOAT_EQ(Orders()[0].LabourCost, 1280.0f * 27.5f);
}

TEST_F(IntakeProductionTest, NoStockAndNoCapacityStillGiveAWholeBatch) {
  EditLive([](CompanyData& c) {
    c.MaterialsAvailable(1) = 0.0f;
    c.MaterialsAvailableValue(1) = 0.0f;
    c.PlantCapacity(1) = 0.0f;
  });
  ASSERT_TRUE(Submit(6, 1, 1, 40000));  // a lot above 32,767 keeps its size
  const ProductionOrderRecord& r = Orders()[0];
  EXPECT_FLOAT_EQ(r.LotSize, 40000.0f);
  EXPECT_FLOAT_EQ(r.MaterialCost, 1.0f);
  EXPECT_FLOAT_EQ(r.DueDay, 41002.0f);
  const auto live = ReadLive();
  EXPECT_FLOAT_EQ(live->MaterialsAvailableValue(1), -1.0f);
  EXPECT_FLOAT_EQ(live->ProductionOrderVolume(1, 1), 40000.0f);
}

TEST_F(IntakeProductionTest, CancellingAWaitingBatchRestoresItAndMovesTheUnitsLaterBatches) {
  FourBatches();
  ASSERT_TRUE(Submit(6, 0, 100, 10));  // overtime: a record of the unit behind the batches
  const auto before = FileRecords();
  ASSERT_EQ(before[2].StartDay, 41023);

  ASSERT_TRUE(Submit(65, 0, 0, 100, 41001));

  // d = 10 days: the later batches of unit 0 start 9 days earlier everywhere.
  const auto file = FileRecords();
  ASSERT_THAT(file, SizeIs(5));
  EXPECT_EQ(file[0].Status, 1);
  EXPECT_FLOAT_EQ(file[0].MaterialCost, 0.0f);
  EXPECT_EQ(file[1].StartDay, 41012 - 9);
  EXPECT_FLOAT_EQ(file[1].DueDay, 41022.0f - 9.0f);
  EXPECT_EQ(file[2].StartDay, 41023 - 9);
  EXPECT_EQ(file[3], before[3]);  // unit 1
  EXPECT_EQ(file[4], before[4]);  // the overtime record keeps its days
  ASSERT_THAT(Orders(), SizeIs(3));
  EXPECT_EQ(Orders()[0], file[1]);
  EXPECT_EQ(Orders()[1], file[2]);
  EXPECT_EQ(Orders()[2], file[3]);
  EXPECT_THAT(QueueDates(), ElementsAre(41003.0f, 41014.0f, 41001.0f));

  const auto live = ReadLive();
  EXPECT_FLOAT_EQ(live->MaterialsAvailable(0), 98.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAvailableValue(0), 1960000.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAllocated(0), 2.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAllocatedValue(0), 40000.0f);
  EXPECT_FLOAT_EQ(live->MaterialsUsed(0), 2.0f);
  EXPECT_FLOAT_EQ(live->MaterialsUsedValue(0), 40000.0f);
  EXPECT_FLOAT_EQ(live->ProductionOrderVolume(0, 0), 200.0f);
  EXPECT_FLOAT_EQ(live->ProductionOrderVolume(1, 1), 50.0f);
}

TEST_F(IntakeProductionTest, CancellingAHalfDoneBatchPutsItsItemsIntoStock) {
  FourBatches();
  // The executor has started batch A (setup 50) and half of it is done.
  model().DecisionQueue[0].Code = 61;
  model().DecisionQueue[0].Date = 41011.0f;
  EditLive([](CompanyData& c) {
    c.WorkInProgressVolume(0, 0) = 50.0f;
    c.WorkInProgressValue(0, 0) = 16050.0f;
    c.ProductionOrderVolume(0, 0) = 250.0f;
  });
  ctx.GameDate = 41006.0;

  ASSERT_TRUE(Submit(65, 0, 0, 100, 41001));

  const auto live = ReadLive();
  EXPECT_FLOAT_EQ(live->InventoryAvailable(0, 0), 300.0f);
  EXPECT_FLOAT_EQ(live->FinishedGoodsValue(0, 0), 500000.0f + 10000.0f + 16050.0f);
  EXPECT_FLOAT_EQ(live->WorkInProgressVolume(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(live->WorkInProgressValue(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(live->ProductionOrderVolume(0, 0), 200.0f);
  // Half the material goes back to stock and is no longer counted as used.
  EXPECT_FLOAT_EQ(live->MaterialsAvailable(0), 97.5f);
  EXPECT_FLOAT_EQ(live->MaterialsAvailableValue(0), 1950000.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAllocated(0), 2.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAllocatedValue(0), 40000.0f);
  EXPECT_FLOAT_EQ(live->MaterialsUsed(0), 2.5f);
  EXPECT_FLOAT_EQ(live->MaterialsUsedValue(0), 50000.0f);
  // Material flow balances: what is used, allocated and in stock still adds up to the start.
  EXPECT_FLOAT_EQ(live->MaterialsAvailable(0) + live->MaterialsUsed(0), 100.0f);
  EXPECT_EQ(FileRecords()[0].Status, 1);
  EXPECT_THAT(Orders(), SizeIs(3));
}

TEST_F(IntakeProductionTest, AFinishedOrUnknownBatchIsLeftAlone) {
  FourBatches();
  model().DecisionQueue[0].Code = 62;  // batch A is finished, waiting to leave the list
  const auto live = Bytes(LivePath());
  const auto file = Bytes(FilePath(DecisionFile::Production));
  const DecisionModel m = model();
  struct Case { double unit, product, lot, start; };
  const Case cases[] = {{0, 0, 100, 41001}, {0, 0, 99, 41012}, {0, 1, 100, 41012}, {1, 1, 50, 41002},
                        {5, 0, 100, 41001}};
  for (const Case& c : cases) EXPECT_FALSE(Submit(65, c.unit, c.product, c.lot, c.start)) << c.lot << " " << c.start;
  EXPECT_EQ(Bytes(LivePath()), live);
  EXPECT_EQ(Bytes(FilePath(DecisionFile::Production)), file);
  EXPECT_TRUE(model() == m);
}

TEST_F(IntakeProductionTest, ASecondBatchLikeACancelledOneIsCancelledByItsOwnRecord) {
  ASSERT_TRUE(Submit(6, 1, 1, 50));
  ASSERT_TRUE(Submit(65, 1, 1, 50, 41001));
  ASSERT_TRUE(Submit(6, 1, 1, 50));  // the same unit, product, lot and start day again
  ASSERT_TRUE(Submit(65, 1, 1, 50, 41001));
  const auto file = FileRecords();
  ASSERT_THAT(file, SizeIs(2));
  EXPECT_EQ(file[1].Status, 1);
  EXPECT_FLOAT_EQ(file[1].MaterialCost, 0.0f);
  const auto live = ReadLive();
  EXPECT_FLOAT_EQ(live->MaterialsAvailable(1), 100.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAvailableValue(1), 2000000.0f);
  EXPECT_THAT(Orders(), IsEmpty());
  EXPECT_THAT(model().DecisionQueue, IsEmpty());
}

TEST_F(IntakeProductionTest, AVendorPurchaseOwesTheQuotedValueAndPaysTheFixedCost) {
  ctx.ExchangeQuotes[3] = 35;  // region 0's material: 3.5 thousand a ton
  ASSERT_TRUE(Submit(7, 0, 100, 10));
  const MaterialDecisionRecord r{0, 100, 10.0f, 41000, 41012, 41072, 35150.0f, 35000.0f};
  EXPECT_THAT(ReadDecisionFile<MaterialDecisionRecord>(ctx, DecisionFile::Material, 1), ElementsAre(r));
  EXPECT_THAT(model().MaterialOrders[1], ElementsAre(r));
  EXPECT_THAT(model().DecisionQueue, ElementsAre(DecisionQueueEntry{41012.0f, 7, 1, 0}));
  const auto live = ReadLive();
  EXPECT_FLOAT_EQ(live->MaterialsOnOrder(0), 10.0f);
  EXPECT_FLOAT_EQ(live->MaterialsOnOrderValue(0), 35150.0f);
  EXPECT_FLOAT_EQ(live->TradeCreditors(0), 35000.0f);
  EXPECT_FLOAT_EQ(live->MaterialPurchaseCosts(0), 35150.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 - 150.0);
}

TEST_F(IntakeProductionTest, AMoveArrivesOnTheDayItsPreviewShows) {
  ctx.Params.MaterialTariff(0, 3 * 1 + 2) = 8.0f;  // region 0 to region 1: days and percent
  ctx.GameDate = kDay + 0.9;
  const int32_t preview = MaterialMoveDueDay(ctx, 0, 1);
  EXPECT_EQ(preview, 41008);
  ASSERT_TRUE(Submit(7, 1, 0, 10));
  const MaterialDecisionRecord& r = model().MaterialOrders[1][0];
  EXPECT_EQ(r.DueDay, preview);
  EXPECT_EQ(r.PaymentDay, 0);
  EXPECT_FLOAT_EQ(r.TotalValue, 200000.0f + 16000.0f + 500.0f);
  EXPECT_THAT(model().DecisionQueue, ElementsAre(DecisionQueueEntry{41008.0f, 71, 1, 0}));
  const auto live = ReadLive();
  EXPECT_FLOAT_EQ(live->MaterialsAvailable(0), 90.0f);
  EXPECT_FLOAT_EQ(live->MaterialsAvailableValue(0), 1800000.0f);
  EXPECT_FLOAT_EQ(live->MaterialsTransferred(0), 10.0f);
  EXPECT_FLOAT_EQ(live->MaterialsTransferredValue(0), 200000.0f);
  EXPECT_FLOAT_EQ(live->MaterialsInTransit(1), 10.0f);
  EXPECT_FLOAT_EQ(live->MaterialsInTransitValue(1), 216500.0f);
  EXPECT_FLOAT_EQ(live->MaterialMoveCosts(1), 16500.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 - 16500.0);
}

TEST_F(IntakeProductionTest, AMoveFromAUnitWithoutStockCarriesNoValueAndCostsNothing) {
  EditLive([](CompanyData& c) {
    c.MaterialsAvailable(1) = 0.0f;
    c.MaterialsAvailableValue(1) = 0.0f;
  });
  ASSERT_TRUE(Submit(7, 0, 1, 5));
  EXPECT_FLOAT_EQ(model().MaterialOrders[1][0].TotalValue, 0.0f);
  EXPECT_DOUBLE_EQ(ReadLive()->CashBalance, 50000000.0);
  EXPECT_FALSE(Submit(7, 0, 2, 5));  // no unit 3 to move from
  EXPECT_FALSE(Submit(7, 2, 100, 5));  // no unit 3 to buy for
}

}  // namespace
}  // namespace krvg
