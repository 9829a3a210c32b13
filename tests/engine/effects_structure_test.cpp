/*
 * Tests how due structural, market-setting and investment decisions change corporation 1's live
 * company file. PendStructural and PendInvestment queue a record due on kDay under a given code,
 * and Run executes the due decisions half a day later. Each test then checks the company's masks,
 * unit tables and balances, and that the records and queue entries are gone. Decisions for a unit
 * with status 3 are removed without effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/executor_fixture.h"
#include "engine/response_functions.h"

namespace krvg::testing {
namespace {

using ::testing::IsEmpty;

class StructureEffectsTest : public ExecutorFixture {
 protected:
  void PendStructural(int code, uint8_t position, uint8_t destination = 0) {
    Pend(model().StructuralDecisions, StructuralDecisionRecord{0, position, 0, destination, 41000, 41000}, code,
         due);
  }
  void PendInvestment(PendingList<InvestmentDecisionRecord>& list, int code, uint8_t target, float amount) {
    Pend(list, InvestmentDecisionRecord{target, amount, 41000, 41000}, code, due);
  }
  void Run() { RunAt(kDay + 0.5); }

  // Every record here is due on kDay, so Run at kDay + 0.5 finds them all due.
  const float due = static_cast<float>(kDay);
};

TEST_F(StructureEffectsTest, MarketsProductsAndUnitsTakeTheirNewState) {
  EditLive([](CompanyData& c) {
    c.NumberOfUnits = 4;
    c.UnitStatus[2] = 1;                 // under construction
    c.UnitProductivity(2) = 0.0f;
    c.UnitStatus[3] = 7;                 // moving to region 3
    c.UnitRegions[3] = 1;
    c.UnitProductivity(3) = 0.8f;
  });
  // Code 0 opens market position 2 and code 1 makes product position 4 available. Code 9 completes
  // unit 2, and code 11 moves unit 3 to region 3.
  PendStructural(0, 2);
  PendStructural(1, 4);
  PendStructural(9, 2);
  PendStructural(11, 3, 3);
  Run();

  const auto live = ReadLive();
  // The laid-out company starts with both masks at 3 (positions 0 and 1). Market position 2 adds
  // bit 4 for 7; product position 4 adds bit 16 for 3 + 16.
  EXPECT_EQ(live->OpenMarketsMask, 7);
  EXPECT_EQ(live->AvailableProductsMask, 3 + 16);
  EXPECT_EQ(live->UnitStatus[2], 0);
  // A completed unit starts at productivity 1.
  EXPECT_EQ(live->UnitProductivity(2), 1.0f);
  EXPECT_EQ(live->UnitStatus[3], 0);
  EXPECT_EQ(live->UnitRegions[3], 3);
  EXPECT_FLOAT_EQ(live->UnitProductivity(3), 0.8f);  // a move keeps what the unit had learnt
  EXPECT_THAT(model().StructuralDecisions[1], IsEmpty());
  EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(StructureEffectsTest, AMarketOpenedTwiceKeepsItsNeighbours) {
  // Position 1 is already in the mask of 3, and its bit is set by OR, so the mask stays 3. Adding
  // 2 instead would give 5, setting position 2 and clearing position 1.
  PendStructural(0, 1);
  Run();
  EXPECT_EQ(ReadLive()->OpenMarketsMask, 3);
}

TEST_F(StructureEffectsTest, AbolitionWritesOffTheUnitAndCollectsItsDebtors) {
  EditLive([](CompanyData& c) {
    c.BuildingsOriginalValue(1) = 1000.0f;
    c.BuildingsDepreciation(1) = 300.0f;
    c.WarehousesOriginalValue(1) = 400.0f;
    c.WarehousesDepreciation(1) = 100.0f;
    c.MaterialsOnOrder(1) = 1.0f;
    c.MaterialsOnOrderValue(1) = 10.0f;
    c.MaterialsInTransit(1) = 2.0f;
    c.MaterialsInTransitValue(1) = 20.0f;
    c.MaterialsAvailable(1) = 3.0f;
    c.MaterialsAvailableValue(1) = 30.0f;
    c.MaterialsAllocated(1) = 4.0f;
    c.MaterialsAllocatedValue(1) = 40.0f;
    for (int p = 0; p < 2; ++p) {
      c.ReservedInventoryLevels(1, p) = 5.0f;
      c.TradeDebtors(1, p) = 500.0f;
      c.ProductionOrderVolume(1, p) = 6.0f;
      c.WorkInProgressVolume(1, p) = 7.0f;
      c.WorkInProgressValue(1, p) = 70.0f;
      c.InventoryAvailable(1, p) = 8.0f;
      c.FinishedGoodsValue(1, p) = 80.0f;
      c.GoodsInTransitVolume(1, p) = 9.0f;
      c.GoodsInTransitValue(1, p) = 90.0f;
    }
    c.AssetSaleResult = 50.0f;
    c.UnitStatus[1] = 2;  // being abolished
  });
  const auto before = ReadLive();
  // Code 10 abolishes unit 1, which is being abolished (status 2).
  PendStructural(10, 1);
  Run();

  const auto live = ReadLive();
  EXPECT_EQ(live->UnitStatus[1], 3);
  EXPECT_EQ(live->PlantCapacity(1), 0.0f);
  EXPECT_EQ(live->UnitWarehouseCapacity(1), 0.0f);
  // Each original value is cut to its depreciation, writing off the book value: buildings 1,000 −
  // 300 = 700, warehouses 400 − 100 = 300.
  EXPECT_EQ(live->BuildingsOriginalValue(1), 300.0f);
  EXPECT_EQ(live->BuildingsDepreciation(1), 300.0f);
  EXPECT_EQ(live->WarehousesOriginalValue(1), 100.0f);
  EXPECT_EQ(live->WarehousesDepreciation(1), 100.0f);
  for (const EntityTable* t : {&live->MaterialsOnOrder, &live->MaterialsOnOrderValue, &live->MaterialsInTransit,
                               &live->MaterialsInTransitValue, &live->MaterialsAvailable,
                               &live->MaterialsAvailableValue, &live->MaterialsAllocated,
                               &live->MaterialsAllocatedValue})
    EXPECT_EQ((*t)(1), 0.0f);
  for (int p = 0; p < 2; ++p) {
    for (const Table2* t : {&live->ReservedInventoryLevels, &live->TradeDebtors, &live->ProductionOrderVolume,
                            &live->WorkInProgressVolume, &live->WorkInProgressValue, &live->InventoryAvailable,
                            &live->FinishedGoodsValue, &live->GoodsInTransitValue})
      EXPECT_EQ((*t)(1, p), 0.0f) << "product " << p;
    EXPECT_EQ(live->GoodsInTransitVolume(1, p), 9.0f);  // the goods travel on, worth nothing
  }
  // Buildings 700, warehouses 300, materials 100, and per product 70 + 80 + 90.
  EXPECT_FLOAT_EQ(live->AssetSaleResult, 50.0f - (700.0f + 300.0f + 100.0f + 2 * 240.0f));
  // Cash gains the 500 of debtors for each of the two products.
  EXPECT_DOUBLE_EQ(live->CashBalance, before->CashBalance + 1000.0);
  // The other unit and the unit's own settings stay.
  EXPECT_EQ(live->PlantCapacity(0), 3840.0f);
  EXPECT_EQ(live->UnitWarehouseCapacity(0), 5000.0f);
  EXPECT_EQ(live->UnitProductivity(1), 1.0f);
  EXPECT_EQ(live->UnitRegions[1], 1);
}

TEST_F(StructureEffectsTest, MarketSettingsTakeTheirNewValues) {
  EditLive([](CompanyData& c) {
    c.AdvertisingEffect(1, 1) = 1.2f;
    c.DevelopmentLevel(1) = 1.1f;
  });
  // Codes 2 to 5 set price, advertising, development and reserved inventory. The record's leading
  // fields name the market or unit and the product position they apply to.
  Pend(model().PriceDecisions, MarketDecisionRecord{1, 0, 2150.0f, 41000, 41000}, 2, due);
  Pend(model().AdvertisingDecisions, MarketDecisionRecord{1, 1, 50000.0f, 41000, 41000}, 3, due);
  Pend(model().DevelopmentDecisions, InvestmentDecisionRecord{1, 80000.0f, 41000, 41000}, 4, due);
  Pend(model().ReservedInventoryDecisions, MarketDecisionRecord{0, 1, 75.0f, 41000, 41000}, 5, due);
  Run();

  const auto live = ReadLive();
  EXPECT_EQ(live->CurrentPrices(1, 0), 2150.0f);
  // Market 1 lies in region 1; product position 1 is catalogue product 1.
  EXPECT_EQ(live->AdvertisingEffect(1, 1), static_cast<float>(ComputeAdvertisingResponse(ctx, 1.2f, 50000.0, 1, 1)));
  // The development level follows from the old level 1.1 and the 80,000 spent, through
  // ComputeLearningFactor.
  EXPECT_EQ(live->DevelopmentLevel(1), ComputeLearningFactor(ctx, 1.1f, 80000.0, 1));
  EXPECT_EQ(live->ReservedInventoryLevels(0, 1), 75.0f);
  EXPECT_THAT(queue(), IsEmpty());
  EXPECT_THAT(model().AdvertisingDecisions[1], IsEmpty());
}

TEST_F(StructureEffectsTest, InvestmentsGrowTheUnit) {
  ctx.Params.RegionalInvestmentParameters(4, 1) = 150.0f;
  ctx.Params.RegionalInvestmentParameters(7, 1) = 2500.0f;
  // Codes 13, 14 and 12 invest in unit 1's capacity, warehouse space and improvement.
  PendInvestment(model().CapacityDecisions, 13, 1, 2000000.0f);
  PendInvestment(model().WarehouseDecisions, 14, 1, 400000.0f);
  PendInvestment(model().ImprovementDecisions, 12, 1, 300000.0f);
  Run();

  const auto live = ReadLive();
  EXPECT_EQ(live->PlantCapacity(1), 3840.0f + 300.0f);
  EXPECT_EQ(live->UnitWarehouseCapacity(1), 5000.0f + 1000.0f);
  // Productivity is replaced by the saturation factor of the 300,000 improvement, taken to single
  // precision.
  EXPECT_EQ(live->UnitProductivity(1), static_cast<float>(ComputeSaturationFactor(ctx, 300000.0, 1)));
  EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(StructureEffectsTest, DecisionsForAnAbolishedUnitChangeNothingAndLeave) {
  EditLive([](CompanyData& c) { c.UnitStatus[1] = 3; });
  const auto before = ReadLive();
  PendInvestment(model().CapacityDecisions, 13, 1, 2000000.0f);
  PendInvestment(model().WarehouseDecisions, 14, 1, 400000.0f);
  PendInvestment(model().ImprovementDecisions, 12, 1, 300000.0f);
  Pend(model().ReservedInventoryDecisions, MarketDecisionRecord{1, 0, 75.0f, 41000, 41000}, 5, due);
  Run();

  const auto live = ReadLive();
  EXPECT_EQ(live->PlantCapacity(1), before->PlantCapacity(1));
  EXPECT_EQ(live->UnitWarehouseCapacity(1), before->UnitWarehouseCapacity(1));
  EXPECT_EQ(live->UnitProductivity(1), before->UnitProductivity(1));
  // Unit 1's reserved inventory stays 0, and every record leaves its list together with its queue
  // entry.
  EXPECT_EQ(live->ReservedInventoryLevels(1, 0), 0.0f);
  EXPECT_THAT(queue(), IsEmpty());
  EXPECT_THAT(model().CapacityDecisions[1], IsEmpty());
  EXPECT_THAT(model().ReservedInventoryDecisions[1], IsEmpty());
}

}  // namespace
}  // namespace krvg::testing
