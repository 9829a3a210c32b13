/*
 * Checks the intake of the three investment kinds 12, 13 and 14 for a unit of a corporation. Each
 * accepted Submit call appends a record to the kind's decision file. It pays the amount plus the
 * kind's fixed cost from the cash balance in the live company file and raises one book value of
 * the unit by the same sum. It also adds the record to the kind's pending list and to a decision
 * queue that all corporations share. The tests read back the file, the live data and the in-memory
 * model after each call, and expect a refused call to change none of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/company_file.h"
#include "decisions/intake.h"
#include "decisions/intake_finance.h"
#include "support/intake_fixture.h"

namespace krvg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class InvestmentIntakeTest : public testing::IntakeFixture {};

// One row per kind: the decision file it writes and the fixture's defaults for it, from which the
// effective day and the change in cash and book value are predicted.
struct InvestmentCase {
  int kind;
  DecisionFile file;
  float leadTime;   // the default lead time of the kind, days
  float fixedCost;  // the default fixed cost booked with the amount
};

// Each kind pays at once, books its value at the unit and waits in its list and the queue.
TEST_F(InvestmentIntakeTest, EachKindPaysBooksAndQueuesForItsEffectiveDay) {
  const InvestmentCase cases[] = {
      {12, DecisionFile::Improvement, 3.0f, 0.0f},
      {13, DecisionFile::CapacityInvestment, 20.0f, 100000.0f},
      {14, DecisionFile::WarehouseInvestment, 30.0f, 50000.0f},
  };
  // At 18:00 the decision day stays 41000, but the 0.75 is added to the lead time before flooring:
  // kind 13 gives floor(20.75) = 20, so the effective day is 41020.
  ctx.GameDate = kDay + 0.75;  // 18:00
  // Not reset between kinds, so the expected balance accumulates: 50,000,000 - 250,000 - 350,000 -
  // 300,000 = 49,100,000 after the last kind.
  double cash = 50000000.0;
  for (const InvestmentCase& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(Submit(c.kind, 1, 250000.0)) << c.kind;

    const auto records = ReadDecisionFile<InvestmentDecisionRecord>(ctx, c.file, 1);
    ASSERT_THAT(records, SizeIs(1));
    const InvestmentDecisionRecord& r = records[0];
    EXPECT_EQ(r.Target, 1);
    EXPECT_EQ(r.Amount, 250000.0f);
    EXPECT_EQ(r.DecisionDay, 41000);
    EXPECT_EQ(r.EffectiveDay, static_cast<int32_t>(std::floor(0.75 + c.leadTime)) + 41000);

    const auto live = ReadLive();
    cash -= 250000.0 + c.fixedCost;
    EXPECT_DOUBLE_EQ(live->CashBalance, cash);
    const float raised = c.kind == 12   ? live->ProductionImprovementCosts(1)
                         : c.kind == 13 ? live->BuildingsOriginalValue(1)
                                        : live->WarehousesOriginalValue(1);
    EXPECT_EQ(raised, 250000.0f + c.fixedCost);

    const auto& list = c.kind == 12   ? model().ImprovementDecisions
                       : c.kind == 13 ? model().CapacityDecisions
                                      : model().WarehouseDecisions;
    ASSERT_EQ(list.Count(1), 1);
    EXPECT_EQ(list[1][0], r);
    const DecisionQueueEntry& q = model().DecisionQueue.back();
    // An entry holds the effective day as a float, the kind code, corporation 1 and the record's
    // index in its list, which is 0 here because each kind's list holds one record.
    EXPECT_EQ(q, (DecisionQueueEntry{static_cast<float>(r.EffectiveDay), static_cast<uint8_t>(c.kind), 1, 0}));
  }
  EXPECT_EQ(model().DecisionQueueCount(), 3);
  // Only the cash and the one value of the kind reach the file: the other unit values are untouched.
  EXPECT_EQ(ReadLive()->MaterialsAvailableValue(1), 2000000.0f);
}

TEST_F(InvestmentIntakeTest, LeadTimeIsAddedToTheMomentOfTheDecisionThenFloored) {
  ctx.Params.ImprovementParameters(1, 4) = 30.25f;
  ctx.GameDate = kDay + 0.75;  // 0.75 + 30.25 = 31
  ASSERT_TRUE(Submit(12, 1, 1000.0));
  ctx.GameDate = kDay + 0.5;  // 0.5 + 30.25 = 30.75
  ASSERT_TRUE(Submit(12, 1, 1000.0));
  const auto records = ReadDecisionFile<InvestmentDecisionRecord>(ctx, DecisionFile::Improvement, 1);
  ASSERT_THAT(records, SizeIs(2));
  // Records stay in submission order; 41031 against 41030 shows that the flooring comes after the
  // addition, since floor(30.25) alone would give 30 both times.
  EXPECT_EQ(records[0].EffectiveDay, 41031);
  EXPECT_EQ(records[1].EffectiveDay, 41030);
  // An improvement books no fixed cost: the cash falls by exactly the amounts.
  EXPECT_DOUBLE_EQ(ReadLive()->CashBalance, 50000000.0 - 2000.0);
}

TEST_F(InvestmentIntakeTest, CapacityInvestmentOfNothingStillPaysTheFixedCost) {
  // This cell gives the capacity fixed cost in thousands: 75 becomes 75,000, which is booked into
  // the buildings value and paid even with a zero amount.
  ctx.Params.RegionalInvestmentParameters(5, 1) = 75.0f;
  ASSERT_TRUE(Submit(13, 1, 0.0));
  const auto live = ReadLive();
  EXPECT_EQ(live->BuildingsOriginalValue(1), 75000.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 - 75000.0);
}

TEST_F(InvestmentIntakeTest, CorporationsKeepTheirOwnFilesAndListsButShareTheQueue) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Submit(14, 0, 1000.0 * (i + 1)));
  ASSERT_TRUE(SubmitFor(2, 14, 1, 500.0));

  // A leading count record plus three decisions of 13 bytes each make 4 × 13 bytes; decisions are
  // indexed from 1, so decision 3 is the third submission, 3000.
  const DecisionFileImage b = DecisionFileImage::Load(ctx, DecisionFile::WarehouseInvestment, 1);
  EXPECT_EQ(b.Count(), 3);
  EXPECT_EQ(b.image().F32(0 + 1), 3.0f);  // the count sits in the amount field of record 1
  EXPECT_EQ(b.image().size(), 4u * 13u);
  EXPECT_EQ(b.Decision<InvestmentDecisionRecord>(3).Amount, 3000.0f);
  EXPECT_EQ(DecisionFileImage::Load(ctx, DecisionFile::WarehouseInvestment, 2).Count(), 1);
  EXPECT_TRUE(std::filesystem::exists(FilePath(DecisionFile::WarehouseInvestment, 2)));
  EXPECT_EQ(FilePath(DecisionFile::WarehouseInvestment, 2).filename(), "decisions_warehouse_investmentc.krvg");

  EXPECT_EQ(model().WarehouseDecisions.Count(1), 3);
  EXPECT_EQ(model().WarehouseDecisions.Count(2), 1);
  ASSERT_EQ(model().DecisionQueueCount(), 4);
  // The queue is shared and kept in submission order, but ListIndex is the position within the
  // corporation's own list: corporation 2's first decision has index 0, although it is fourth in
  // the queue.
  EXPECT_EQ(model().DecisionQueue[3].Corporation, 2);
  EXPECT_EQ(model().DecisionQueue[3].ListIndex, 0);
  EXPECT_EQ(model().DecisionQueue[2].ListIndex, 2);
}

TEST_F(InvestmentIntakeTest, UnitOrAmountThatDoesNotFitChangesNothing) {
  const auto liveBefore = Bytes(LivePath());
  const struct {
    double unit, amount;
  } refused[] = {
      {2, 1000.0},                                       // the corporation has units 0 and 1
      {300, 1000.0},                                     // not a unit position at all
      {-1, 1000.0},
      {0, std::numeric_limits<double>::quiet_NaN()},
      {0, 1e39},                                         // beyond a single
  };
  for (int kind : {12, 13, 14})
    for (const auto& r : refused) {
      // Every refused row is tried for all three kinds; a refusal converts to false and must carry
      // a reason.
      const IntakeResult result = Submit(kind, r.unit, r.amount);
      EXPECT_FALSE(result) << kind << " " << r.unit << " " << r.amount;
      EXPECT_FALSE(result.refusal.empty());
    }
  EXPECT_EQ(Bytes(LivePath()), liveBefore);
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::Improvement)));
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::CapacityInvestment)));
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::WarehouseInvestment)));
  EXPECT_THAT(model().DecisionQueue, IsEmpty());
  EXPECT_EQ(model().CapacityDecisions.Count(1), 0);
}

}  // namespace
}  // namespace krvg
