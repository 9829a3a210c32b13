/*
 * Checks that one Submit call through the intake fixture updates every store a decision touches,
 * and updates them together. The stores are the live company file, the per-kind decision file, the
 * model's in-memory decision lists and the decision queue. Structural kinds are covered: 0 opens a
 * market, 1 adopts a product, 9 builds a unit, 10 abolishes one and 11 moves one. So are kinds 2
 * (price), 3 (advertising), 4 (development) and 5 (reserved inventory). Each test submits, then
 * reads the results back through ReadLive, the decision file images and model(). The final test
 * requires a refused submission to leave the live file, the queue and the decision files as they
 * were.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/company_file.h"
#include "data/vb.h"
#include "decisions/intake.h"
#include "support/intake_fixture.h"

namespace krvg {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class IntakeStructureTest : public testing::IntakeFixture {};

// Fourteen hours as a fraction of a day, 0.583. Adding it to kDay pushes a rounded day up by one,
// where the fixture's own kDay + 0.25 rounds down.
constexpr double kAt14 = 14.0 / 24.0;

TEST_F(IntakeStructureTest, NewMarketIsInTheLiveFileAtOnceAndQueuedForItsEffectiveDay) {
  // This first submission creates the structural file, so the size measured next already includes
  // its header.
  ASSERT_TRUE(Submit(1, 2, 2));  // a first structural decision: the file exists with one entry
  const auto sizeBefore = Bytes(FilePath(DecisionFile::Structural)).size();
  const auto queueBefore = model().DecisionQueue.size();
  ctx.GameDate = kDay + kAt14;

  ASSERT_TRUE(Submit(0, 2, 3));

  const auto file = DecisionFileImage::Load(ctx, DecisionFile::Structural, 1);
  // Each structural record adds exactly 12 bytes to the file.
  EXPECT_EQ(Bytes(FilePath(DecisionFile::Structural)).size(), sizeBefore + 12);
  EXPECT_EQ(file.Count(), 2);
  // Record 2 is the one just appended, since Count() has reached 2.
  const auto r = file.Decision<StructuralDecisionRecord>(2);
  // The decision day is 41000.583 rounded, which is 41001. The effective day is that date plus the
  // 15-day market lead, rounded.
  EXPECT_EQ(r, (StructuralDecisionRecord{0, 2, 3, 0, 41001, CLng(Round(kDay + kAt14 + 15))}));
  ASSERT_EQ(model().DecisionQueue.size(), queueBefore + 1);
  // The queue entry carries the effective day as a float, code 0, corporation 1 and list index 1,
  // the position of this record in StructuralDecisions[1].
  EXPECT_EQ(model().DecisionQueue.back(), (DecisionQueueEntry{static_cast<float>(r.EffectiveDay), 0, 1, 1}));
  EXPECT_EQ(model().StructuralDecisions[1].back(), r);

  const auto live = ReadLive();
  EXPECT_EQ(live->NumberOfMarkets, 3);
  EXPECT_EQ(live->MarketRegions[2], 3);
  // Mask 3 has only bits 0 and 1 set. Bit 2, for the new market, stays clear until execution.
  EXPECT_EQ(live->OpenMarketsMask, 3);  // the market opens when the executor applies the entry
  for (int p = 0; p < 3; ++p) EXPECT_FLOAT_EQ(live->AdvertisingEffect(2, p), 1.0f);  // 3 products by now
  EXPECT_FLOAT_EQ(live->MarketEstablishmentCosts(2), 200000.0f);
  // 500,000 was paid for the product adopted in the first Submit and 200,000 for this market.
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 - 500000.0 - 200000.0);
}

TEST_F(IntakeStructureTest, NewProductGetsAdvertisingEffectInEveryMarketAndADevelopmentLevel) {
  ASSERT_TRUE(Submit(1, 2, 2));
  const auto live = ReadLive();
  EXPECT_EQ(live->NumberOfAdoptedProducts, 3);
  EXPECT_EQ(live->AdoptedProducts[2], 2);
  EXPECT_FLOAT_EQ(live->AdvertisingEffect(0, 2), 1.0f);
  EXPECT_FLOAT_EQ(live->AdvertisingEffect(1, 2), 1.0f);
  EXPECT_FLOAT_EQ(live->DevelopmentLevel(2), 1.0f);
  EXPECT_FLOAT_EQ(live->ProductAdoptionCosts(2), 500000.0f);
  // The product's effective day is the rounded date plus its 30-day lead.
  EXPECT_EQ(model().StructuralDecisions[1][0].EffectiveDay, CLng(Round(kDay + 0.25 + 30)));
}

TEST_F(IntakeStructureTest, NewUnitIsUnderConstructionWithNothingYet) {
  // Position 2 lies beyond the unit count. The new unit must zero this leftover value instead of
  // inheriting it.
  EditLive([](CompanyData& c) { c.PlantCapacity(2) = 99.0f; });  // left over beyond the count
  ASSERT_TRUE(Submit(9, 2, 3));
  const auto live = ReadLive();
  EXPECT_EQ(live->NumberOfUnits, 3);
  // Status 1 means the unit is under construction.
  EXPECT_EQ(live->UnitStatus[2], 1);
  EXPECT_EQ(live->UnitRegions[2], 3);
  EXPECT_FLOAT_EQ(live->PlantCapacity(2), 0.0f);
  EXPECT_FLOAT_EQ(live->ProjectDevelopmentCosts(2), 2000000.0f);
  const auto& r = model().StructuralDecisions[1][0];
  EXPECT_EQ(r.Subtype, 2);
  EXPECT_EQ(r.EffectiveDay, CLng(Round(kDay + 0.25 + 45)));
  // The queue code is the intake kind, 9, not the record type. Seeding maps kinds 0, 1, 9, 10 and
  // 11 onto record types 0 to 4.
  EXPECT_EQ(model().DecisionQueue[0].Code, 9);
}

TEST_F(IntakeStructureTest, AbolishingWritesTheScalarsAndIdListsOnly) {
  auto expected = ReadLive();
  // The working copy starts equal to the live file, so any difference in the live file after the
  // submission is a leak from the stale copy.
  ctx.WorkCompany = *expected;
  ctx.WorkCompany.PlantCapacity(0) = 1.0f;  // stale figures in the working copy stay out of the file
  ctx.WorkCompany.InventoryAvailable(1, 1) = 7.0f;

  ASSERT_TRUE(Submit(10, 1));

  expected->UnitStatus[1] = 2;
  expected->UnitAbolishmentCosts = 300000.0f;
  expected->CashBalance -= 300000.0;
  ExpectLiveFileHolds(*expected);
  // Record type 3, unit 1, effective 30 days after decision day 41000.
  EXPECT_EQ(model().StructuralDecisions[1][0], (StructuralDecisionRecord{3, 1, 1, 0, 41000, 41030}));
}

TEST_F(IntakeStructureTest, MovePaysTheFixedCostAndAShareOfTheBookValue) {
  EditLive([](CompanyData& c) {
    c.BuildingsOriginalValue(1) = 2000000.0f;
    c.BuildingsDepreciation(1) = 100000.0f;
    c.WarehousesOriginalValue(1) = 1000000.0f;
  });
  // The effective day 41033 comes from this cell: 41000 + 33.
  ctx.Params.UnitMoveParameters(1, 9) = 33.0f;  // the move time from region 1 to region 3
  ASSERT_TRUE(Submit(11, 1, 3));
  const auto live = ReadLive();
  // Status 7 is 4 plus the target region 3. The region itself stays 1 until the move is executed.
  EXPECT_EQ(live->UnitStatus[1], 7);
  EXPECT_EQ(live->UnitRegions[1], 1);
  // The 145,000 equals 5 % of 2,000,000 − 100,000 + 1,000,000, the figures set above.
  EXPECT_FLOAT_EQ(live->UnitMoveCosts, 1000000.0f + 145000.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 - 1145000.0);
  EXPECT_EQ(model().StructuralDecisions[1][0], (StructuralDecisionRecord{4, 1, 1, 3, 41000, 41033}));
}

TEST_F(IntakeStructureTest, DecisionAndEffectiveDaysRoundOrFloorByKind) {
  ctx.GameDate = kDay + kAt14;
  // The date is 41000.583. Kinds 0, 1, 9 and 4 expect the rounded decision day 41001. Kinds 2, 3
  // and 5 expect the floored 41000. Every effective day is Round(g + lead).
  const double g = ctx.GameDate;
  struct Case {
    int kind;
    double a1, a2, a3;
    int32_t decisionDay;
    int32_t effectiveDay;
  };
  // Price lead 4 days, advertising 7, development 3; the reserved-inventory lead of catalogue
  // product 1 is the customer payment days' cell (40).
  const Case cases[] = {
      {0, 2, 2, 0, 41001, CLng(Round(g + 15))}, {1, 2, 2, 0, 41001, CLng(Round(g + 30))},
      {9, 2, 2, 0, 41001, CLng(Round(g + 45))}, {2, 1, 0, 1950, 41000, CLng(Round(g + 4))},
      {3, 1, 0, 5000, 41000, CLng(Round(g + 7))}, {4, 1, 2000, 0, 41001, CLng(Round(g + 3))},
      {5, 0, 0, 20, 41000, CLng(Round(g + 2))}, {5, 1, 1, 20, 41000, CLng(Round(g + 40))},
  };
  // Every Submit appends, so back() of each list is the decision just made.
  for (const Case& c : cases) {
    ASSERT_TRUE(Submit(c.kind, c.a1, c.a2, c.a3)) << "kind " << c.kind;
    const DecisionQueueEntry& e = model().DecisionQueue.back();
    EXPECT_EQ(e.Code, c.kind);
    EXPECT_EQ(e.Date, static_cast<float>(c.effectiveDay)) << "kind " << c.kind;
    int32_t decisionDay = 0;
    // The decision day comes from whichever list holds this kind; kinds 0, 1 and 9 share the
    // structural list.
    switch (c.kind) {
      case 2: decisionDay = model().PriceDecisions[1].back().DecisionDay; break;
      case 3: decisionDay = model().AdvertisingDecisions[1].back().DecisionDay; break;
      case 4: decisionDay = model().DevelopmentDecisions[1].back().DecisionDay; break;
      case 5: decisionDay = model().ReservedInventoryDecisions[1].back().DecisionDay; break;
      default: decisionDay = model().StructuralDecisions[1].back().DecisionDay; break;
    }
    EXPECT_EQ(decisionDay, c.decisionDay) << "kind " << c.kind;
  }
}

TEST_F(IntakeStructureTest, PriceDecisionTakesTheLiveIdListsAndLeavesTheFileAlone) {
  const auto before = Bytes(LivePath());
  // A report left another corporation's world in the working copy.
  ctx.WorkCompany = CompanyData{};
  ctx.WorkCompany.NumberOfMarkets = 2;
  ctx.WorkCompany.MarketRegions[1] = 3;
  // With 3 products the price block starts at row 2 + 2·3, and product 1 is the next row. The live
  // file puts market 1 in region 1, whose lead is 9. The working copy claims region 3, whose lead
  // is 20.
  ctx.Params.RegionalParameters(1, 2 + 2 * 3 + 1) = 9.0f;  // price lead of product 1 in region 1
  ctx.Params.RegionalParameters(3, 2 + 2 * 3 + 1) = 20.0f;

  ASSERT_TRUE(Submit(2, 1, 1, 2150.0));

  EXPECT_EQ(Bytes(LivePath()), before);
  EXPECT_EQ(ctx.WorkCompany.MarketRegions[1], 3);  // the working copy is not touched either
  // Effective day 41009 is 41000 + 9, which proves the lead was read from the live file's region.
  EXPECT_EQ(model().PriceDecisions[1][0], (MarketDecisionRecord{1, 1, 2150.0f, 41000, 41009}));
  const auto file = ReadDecisionFile<MarketDecisionRecord>(ctx, DecisionFile::Prices, 1);
  EXPECT_THAT(file, ElementsAre(model().PriceDecisions[1][0]));
}

TEST_F(IntakeStructureTest, ReservedInventoryTakesTheUnitRegionFromTheLiveFile) {
  EditLive([](CompanyData& c) { c.UnitRegions[1] = 2; });
  // This is region 2's reserved-inventory lead for product 0 with 3 products. It applies because
  // the live file puts unit 1 in region 2.
  ctx.Params.RegionalParameters(2, 2 + 9 * 3 + 0) = 11.0f;
  ASSERT_TRUE(Submit(5, 1, 0, 75.0));
  EXPECT_EQ(model().ReservedInventoryDecisions[1][0].EffectiveDay, CLng(Round(kDay + 0.25 + 11)));
  EXPECT_THAT(ReadDecisionFile<MarketDecisionRecord>(ctx, DecisionFile::ReservedInventory, 1), SizeIs(1));
}

TEST_F(IntakeStructureTest, AdvertisingChangesCashAndAdvertisingCostsOnly) {
  auto expected = ReadLive();
  ctx.WorkCompany = *expected;
  ctx.WorkCompany.CurrentPrices(0, 0) = 1.0f;  // stale, must not reach the file
  ASSERT_TRUE(Submit(3, 0, 1, 12500.0));
  // Only these two figures may differ from the live file as it was before the submission.
  expected->AdvertisingCosts(0, 1) += 12500.0f;
  expected->CashBalance -= 12500.0;
  ExpectLiveFileHolds(*expected);
  EXPECT_EQ(model().AdvertisingDecisions[1][0].Value, 12500.0f);
}

TEST_F(IntakeStructureTest, DevelopmentSpendingIsAWholeNumberHeldIn32Bits) {
  // 12345.6 is stored as the whole number 12346.
  ASSERT_TRUE(Submit(4, 1, 12345.6));
  ASSERT_TRUE(Submit(4, 0, 40000.0));
  const auto file = ReadDecisionFile<InvestmentDecisionRecord>(ctx, DecisionFile::Development, 1);
  ASSERT_THAT(file, SizeIs(2));
  EXPECT_FLOAT_EQ(file[0].Amount, 12346.0f);
  EXPECT_FLOAT_EQ(file[1].Amount, 40000.0f);
  const auto live = ReadLive();
  EXPECT_FLOAT_EQ(live->DevelopmentCosts(0), 40000.0f);
  EXPECT_FLOAT_EQ(live->DevelopmentCosts(1), 12346.0f);
  // 52,346 is 12,346 + 40,000, both charged to cash.
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 - 52346.0);
}

TEST_F(IntakeStructureTest, PositionsThatAreNotTheNextFreeOrDoNotExistAreRefused) {
  struct Case { int kind; double a1, a2, a3; };
  const Case cases[] = {
      {0, 5, 2, 0},    // not the next free market
      {0, 2, 4, 0},    // no region 4 in a world of four
      {1, 1, 2, 0},    // would overwrite product position 1
      {1, 2, 3, 0},    // no catalogue product 3
      {9, 2, -1, 0},   // a region that does not fit a byte
      {10, 2, 0, 0},   // no unit 3
      {11, 0, 7, 0},   // no region 7
      {2, 2, 0, 100},  // no market 3
      {3, 0, 2, 100},  // no product position 3
      {5, 3, 0, 10},   // no unit 4
      {2, 0, 0, 1e39}, // a price that is no single
      {4, 0, 3e9, 0},  // beyond 32 bits
      {0, 300, 2, 0},  // a position beyond a byte
  };
  // Every case below must be refused without writing anything, checked after the loop.
  const auto live = Bytes(LivePath());
  for (const Case& c : cases) {
    const IntakeResult r = Submit(c.kind, c.a1, c.a2, c.a3);
    EXPECT_FALSE(r) << "kind " << c.kind << " a1 " << c.a1 << " a2 " << c.a2;
    EXPECT_FALSE(r.refusal.empty());
  }
  EXPECT_EQ(Bytes(LivePath()), live);
  EXPECT_TRUE(model().DecisionQueue.empty());
  // No decision file may be created by a refused submission.
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::Structural)));
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::Prices)));
}

}  // namespace
}  // namespace krvg
