#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "decisions/typed_decisions.h"
#include "engine/executor.h"
#include "engine/executor_fixture.h"

namespace krvg::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ExecutorTest : public ExecutorFixture {
 protected:
  // A loan record that the executor keeps in the list; its update (157) changes nothing.
  int PendUpdate(float date, int corporation = 1) {
    return Pend(model().LoanApplications, LoanApplicationRecord{}, 157, date, corporation);
  }
  int PendPrice(float price, float date, int corporation = 1) {
    return Pend(model().PriceDecisions, MarketDecisionRecord{0, 0, price, 41000, 41000}, 2, date, corporation);
  }
};

TEST_F(ExecutorTest, AnEntryIsDueOnceTheSingleGameDatePassesItsDay) {
  // Near day 41000 a single steps in 1/256 of a day: up to half a step past midnight the game
  // date still rounds to the entry's own day.
  struct Case {
    double gameDate;
    bool due;
  };
  const Case cases[] = {
      {kDay - 0.5, false},
      {kDay, false},
      {kDay + 1.0 / 1024, false},
      {kDay + 1.0 / 512 + 1e-7, true},
      {kDay + 0.25, true},
  };
  for (const Case& c : cases) {
    model().Clear();
    PendUpdate(static_cast<float>(kDay));
    RunAt(c.gameDate);
    EXPECT_EQ(queue().empty(), c.due) << "game date " << c.gameDate - kDay;
  }
}

TEST_F(ExecutorTest, DueEntriesApplyInQueueOrderAndTheRestStays) {
  const float today = static_cast<float>(kDay);
  PendPrice(1500.0f, today - 5);                  // due, queued first
  PendUpdate(today + 3);                          // not due yet
  PendPrice(1700.0f, today - 20);                 // due, earlier date but queued later
  ProductionOrderRecord running{};
  Pend(model().ProductionOrders, running, 61, today - 10);  // running batches are not applied here
  PendUpdate(today - 1);                          // due, changes nothing
  RunAt(kDay + 0.5);

  // The later of the two prices in the queue is the one in effect.
  EXPECT_FLOAT_EQ(ReadLive()->CurrentPrices(0, 0), 1700.0f);
  EXPECT_THAT(model().PriceDecisions[1], IsEmpty());
  ASSERT_EQ(queue().size(), 2u);
  EXPECT_EQ(queue()[0], (DecisionQueueEntry{today + 3, 157, 1, 0}));
  EXPECT_EQ(queue()[1].Code, 61);
  EXPECT_EQ(model().LoanApplications[1].size(), 2u);  // a loan update leaves its record alone
}

TEST_F(ExecutorTest, RemovingARecordRenumbersTheEntriesBehindItInItsListGroupOnly) {
  const float later = static_cast<float>(kDay + 30);
  for (int k = 0; k < 5; ++k) Pend(model().ProductionOrders, ProductionOrderRecord{}, k == 2 ? 62 : 6, later);
  queue()[2].Date = static_cast<float>(kDay - 1);  // the closed batch 2 is due
  queue()[3].Code = 61;                            // batches 3 and 4 running and finished: same group
  queue()[4].Code = 62;
  Pend(model().MaterialOrders, MaterialDecisionRecord{}, 71, later);  // another group
  Pend(model().MaterialOrders, MaterialDecisionRecord{}, 71, later);
  Pend(model().MaterialOrders, MaterialDecisionRecord{}, 71, later);
  for (int k = 0; k < 4; ++k) Pend(model().ProductionOrders, ProductionOrderRecord{}, 6, later, 2);

  RunAt(kDay + 0.5);

  std::vector<int> indices;
  for (const auto& e : queue()) indices.push_back(e.ListIndex);
  EXPECT_THAT(indices, ElementsAre(0, 1, 2, 3, 0, 1, 2, 0, 1, 2, 3));
  EXPECT_EQ(queue()[2].Code, 61);
  EXPECT_EQ(model().ProductionOrders[1].size(), 4u);
}

TEST_F(ExecutorTest, AnEntryLeftDueByItsHandlerIsDroppedWithItsRecordAndReportedOnce) {
  // A delivery of a move (moves are queued as arrivals, 71) has nothing to deliver: it would be
  // found due again at once.
  MaterialDecisionRecord move{};
  move.Unit = 1;
  move.Source = 0;
  Pend(model().MaterialOrders, move, 7, static_cast<float>(kDay - 1));
  PendUpdate(static_cast<float>(kDay + 5));
  // A loan whose repayment frequency is unknown is not re-dated; its record outlives it.
  LoanApplicationRecord loan{};
  loan.LoanType = 2;
  loan.Amount = 1000.0f;
  loan.Instalments = 4;
  loan.RepaymentCode = 15;
  loan.Account = 2;
  EditLive([](CompanyData& c) { c.AccountPrincipal(2) = -1000.0f; });
  Pend(model().LoanApplications, loan, 155, static_cast<float>(kDay - 1));

  ::testing::internal::CaptureStderr();
  RunAt(kDay + 0.5);
  const std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_THAT(model().MaterialOrders[1], IsEmpty());
  ASSERT_EQ(queue().size(), 1u);
  EXPECT_EQ(queue()[0].Code, 157);
  EXPECT_EQ(model().LoanApplications[1].size(), 2u);
  EXPECT_THAT(err, HasSubstr("code 7 "));
  EXPECT_THAT(err, HasSubstr("code 155 "));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);
}

TEST_F(ExecutorTest, AnEntryThatCannotBeAppliedIsDroppedAndTheRunGoesOn) {
  const float due = static_cast<float>(kDay - 1);
  // A unit beyond the company tables, a product beyond them, and an entry naming no record.
  Pend(model().ImprovementDecisions, InvestmentDecisionRecord{40, 1000.0f, 0, 0}, 12, due);
  Pend(model().PriceDecisions, MarketDecisionRecord{0, 200, 1.0f, 0, 0}, 2, due);
  AppendQueueEntry(model(), due, 8, 1, 3);
  PendPrice(1900.0f, due);
  const auto before = ReadLive();

  ::testing::internal::CaptureStderr();
  RunAt(kDay + 0.5);
  const std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_THAT(queue(), IsEmpty());
  EXPECT_THAT(model().ImprovementDecisions[1], IsEmpty());
  EXPECT_THAT(model().PriceDecisions[1], IsEmpty());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3);
  EXPECT_THAT(err, HasSubstr("unit 40"));
  const auto after = ReadLive();
  EXPECT_FLOAT_EQ(after->CurrentPrices(0, 0), 1900.0f);
  EXPECT_FLOAT_EQ(after->UnitProductivity(1), before->UnitProductivity(1));
}

TEST_F(ExecutorTest, EntriesOfOtherCorporationsWorkOnTheirOwnFiles) {
  PendPrice(1100.0f, static_cast<float>(kDay - 1), 2);
  PendPrice(1200.0f, static_cast<float>(kDay - 1), 1);
  RunAt(kDay + 0.5);
  EXPECT_FLOAT_EQ(ReadLive(1)->CurrentPrices(0, 0), 1200.0f);
  EXPECT_FLOAT_EQ(ReadLive(2)->CurrentPrices(0, 0), 1100.0f);
}

TEST_F(ExecutorTest, DecisionsTakenThroughTheIntakeRunTheirCourse) {
  ctx.PriceTableIndex = 0;
  for (int r = 0; r < 4; ++r) {
    ctx.PriceIndexTable[0][static_cast<size_t>(3 + 3 * r)] = 100.0f;
    ctx.PriceIndexTable[0][static_cast<size_t>(4 + 3 * r)] = 44.0f;
    ctx.ExchangeQuotes[static_cast<size_t>(3 + r)] = 200;
  }
  EditLive([](CompanyData& c) {
    c.MaterialsAvailable(0) = 100.0f;
    c.MaterialsAvailableValue(0) = 200000.0f;
  });
  ASSERT_TRUE(ProductionBatch({.unit = 0, .product = 0, .lot = 20}).Submit(ctx, 1));
  ASSERT_TRUE(MaterialPurchase({.unit = 1, .tons = 10}).Submit(ctx, 1));
  ASSERT_TRUE(MaterialMove({.to = 0, .from = 1, .tons = 5}).Submit(ctx, 1));
  const LoanApplication annuityGranted{
      .loanType = 103, .amount = 1000000, .effectiveDay = static_cast<int32_t>(kDay), .repaymentCode = 10, .rate = 8, .account = 0};
  ASSERT_TRUE(annuityGranted.Submit(ctx, 1));
  ASSERT_TRUE(PriceDecision({.market = 0, .product = 1, .price = 2400}).Submit(ctx, 1));
  const int loanAccount = model().LoanApplications[1][0].Account;

  for (int day = 1; day <= 400 && !queue().empty(); ++day) {
    ctx.GameDate = kDay + day + 0.25;
    ExecuteDueDecisions(ctx);
    const size_t n = queue().size();
    for (size_t b = 0; b < n; ++b)
      if (queue()[b].Code == 61) RunStandingDecision(ctx, queue()[b].Corporation, queue()[b].ListIndex);
    ASSERT_THAT(CheckDecisionConsistency(ctx), IsEmpty()) << "day " << day;
  }

  EXPECT_THAT(queue(), IsEmpty());
  EXPECT_THAT(model().ProductionOrders[1], IsEmpty());
  EXPECT_THAT(model().MaterialOrders[1], IsEmpty());
  ASSERT_EQ(model().LoanApplications[1].size(), 1u);
  EXPECT_EQ(model().LoanApplications[1][0].Instalments, 0);
  const auto live = ReadLive();
  EXPECT_EQ(live->InventoryAvailable(0, 0), 20.0f);
  EXPECT_EQ(live->ProductionOrderVolume(0, 0), 0.0f);
  EXPECT_EQ(live->WorkInProgressValue(0, 0), 0.0f);
  EXPECT_EQ(live->MaterialsOnOrder(1), 0.0f);
  EXPECT_EQ(live->MaterialsInTransit(0), 0.0f);
  EXPECT_EQ(live->TradeCreditors(1), 0.0f);
  EXPECT_EQ(live->CurrentPrices(0, 1), 2400.0f);
  EXPECT_FLOAT_EQ(live->RegularRepayments(loanAccount), -1000000.0f);
}

}  // namespace
}  // namespace krvg::testing
