/*
 * Tests how the executor applies due finance and trade decisions to corporation 1's live company
 * file: loan instalments, shipments arriving and customers paying. Each test edits the laid-out
 * company through EditLive and queues a pending record with Pend. It then runs the executor half a
 * day past the entry's day with RunAt. Finally it reads the company back with ReadLive and checks
 * the pending lists, the queue and, for loans, the decision log. The loan tests share PendLoan and
 * RunInstalments, which keeps running the earliest queue entry until the loan's entry has left the
 * queue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/dates.h"
#include "data/text_helpers.h"
#include "engine/executor_fixture.h"

namespace krvg::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class FinanceEffectsTest : public ExecutorFixture {
 protected:
  // A granted loan on account 2, its principal in the company data, its first instalment queued.
  int PendLoan(uint8_t type, float amount, uint8_t repaymentCode, int16_t instalments, float firstDay,
               float rate = 8.0f) {
    // Account 2's principal is stored negated: a loan of 100,000 sets it to -100,000. Repayments
    // and accrued interest in these tests are negative in the same way.
    EditLive([amount](CompanyData& c) { c.AccountPrincipal(2) = -amount; });
    LoanApplicationRecord loan{};
    loan.LoanType = type;
    loan.ApplicationType = 1;
    loan.Amount = amount;
    loan.Instalments = instalments;
    loan.RepaymentCode = repaymentCode;
    loan.Rate = rate;
    loan.Account = 2;
    // Queued under code 155 on the first instalment day; the returned index is the loan's place in
    // corporation 1's list.
    return Pend(model().LoanApplications, loan, 155, firstDay);
  }

  // Runs the executor half a day after each instalment day until the loan's entry is gone;
  // returns the principal repaid by each instalment, as the decision log shows it.
  std::vector<float> RunInstalments() {
    // Capped at 50 runs so a loan that never leaves the queue cannot loop forever. Each run takes
    // the head of the queue, so the loan must be the only pending entry.
    for (int guard = 0; guard < 50 && !queue().empty(); ++guard) RunAt(queue()[0].Date + 0.5);
    std::vector<float> parts;
    // The log records each repaid principal as a negative amount, so it is negated: a logged
    // -12,500 becomes 12,500.
    for (const auto& r : ReadDecisionFile<LoanApplicationRecord>(ctx, DecisionFile::LoanApplications, 1))
      parts.push_back(-r.Amount);
    return parts;
  }

  // Queues a transport of the amount from unit 0 to unit 1 for product 1, due on kDay under code 8
  // unless another code is given.
  void PendShipment(float amount, int code = 8) {
    TransportRecord t{};
    t.FromUnit = 0;
    t.Amount = amount;
    t.ToUnit = 1;
    t.Product = 1;
    Pend(model().TransportActivities, t, code, static_cast<float>(kDay));
  }

  // The first instalment falls 90 days after kDay.
  static constexpr double kFirst = kDay + 90;
};

TEST_F(FinanceEffectsTest, AStraightLoanRepaysEqualPartsAndTheRestAtTheEnd) {
  // Eight instalments of 100,000 give 12,500 each. Cash falls by 12,500 plus the 800 interest
  // accrued, and the accrued interest is cleared to 0.
  PendLoan(2, 100000.0f, 20, 8, static_cast<float>(kFirst));
  EditLive([](CompanyData& c) { c.AccruedInterest(2) = -800.0f; });
  RunAt(kFirst + 0.5);
  auto live = ReadLive();
  EXPECT_DOUBLE_EQ(live->CashBalance, 1000000.0 - 12500.0 - 800.0);  // with the interest accrued so far
  EXPECT_EQ(live->AccruedInterest(2), 0.0f);
  EXPECT_EQ(live->RegularRepayments(2), -12500.0f);
  // The record stays in the list: its count falls from 8 to 7 and its effective day becomes the
  // first instalment day.
  const LoanApplicationRecord kept = model().LoanApplications[1][0];
  EXPECT_EQ(kept.Amount, 100000.0f);  // the principal, for the next instalment
  EXPECT_EQ(kept.Instalments, 7);
  EXPECT_EQ(kept.EffectiveDay, static_cast<int32_t>(kFirst));
  // Re-dated one quarter on from the day it was paid.
  const double paid = kFirst + 0.5;
  // The next date is the calendar day paid plus three months, taken as a single; the half day of
  // the run time is dropped by Year, Month and Day.
  EXPECT_EQ(queue()[0].Date, static_cast<float>(DateSerial(Year(paid), Month(paid) + 3, Day(paid))));

  // The seven instalments still queued run here, but the log also holds the first one, so all
  // eight parts are 12,500 and sum to 100,000.
  const std::vector<float> parts = RunInstalments();
  EXPECT_THAT(parts, ElementsAreArray(std::vector<float>(8, 12500.0f)));
  EXPECT_THAT(queue(), IsEmpty());
  ASSERT_EQ(model().LoanApplications[1].size(), 1u);
  EXPECT_EQ(model().LoanApplications[1][0].Instalments, 0);
  live = ReadLive();
  EXPECT_EQ(live->RegularRepayments(2), -100000.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 1000000.0 - 100000.0 - 800.0);
  const auto log = ReadDecisionFile<LoanApplicationRecord>(ctx, DecisionFile::LoanApplications, 1);
  // Each log entry holds the count left after its payment: 7 after the first instalment, 0 after
  // the last.
  EXPECT_EQ(log.front().Instalments, 7);
  EXPECT_EQ(log.back().Instalments, 0);
}

// The instalment is booked before it is logged: a log that cannot be written stops the game at
// once (a damaged file is not tried again), so the instalment is never booked twice.
TEST_F(FinanceEffectsTest, AnInstalmentWhoseLogCannotBeWrittenStopsTheGameNamingTheLog) {
  PendLoan(2, 100000.0f, 20, 8, static_cast<float>(kFirst));
  const auto log = DecisionFilePath(ctx, DecisionFile::LoanApplications, 1);
  // A directory at the log's path makes the write fail; the error must name that path and say why.
  std::filesystem::create_directory(log);
  try {
    RunAt(kFirst + 0.5);
    ADD_FAILURE() << "the instalment was booked without its log";
  } catch (const DamagedFileError& e) {
    EXPECT_EQ(e.file(), log);
    EXPECT_EQ(e.fault(), "is a folder");
  }
}

// The parts match an annuity at 2% per instalment over four instalments. 100,000 × 0.02 / (1 −
// 1.02^-4) ≈ 26,262.38 per instalment; less 2,000 interest, that leaves 24,262.38. Each later part
// is 1.02 times the one before: 24,262.375 × 1.02 ≈ 24,747.62.
TEST_F(FinanceEffectsTest, AnAnnuityLoanRepaysAGrowingPrincipalShare) {
  PendLoan(3, 100000.0f, 10, 4, static_cast<float>(kFirst));
  const std::vector<float> parts = RunInstalments();
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0], 24262.375f);
  EXPECT_EQ(parts[1], 24747.623f);
  EXPECT_EQ(parts[2], 25242.576f);
  // The last part is whatever principal is left, so the parts sum to the loan and the repayments
  // reach -100,000.
  const float outstanding = 100000.0f - parts[0] - parts[1] - parts[2];
  EXPECT_FLOAT_EQ(parts[3], outstanding);
  EXPECT_FLOAT_EQ(ReadLive()->RegularRepayments(2), -100000.0f);
  EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(FinanceEffectsTest, VoluntaryRepaymentsShortenTheSchedule) {
  PendLoan(2, 100000.0f, 20, 8, static_cast<float>(kFirst));
  // With 50,000 already repaid voluntarily only 50,000 remains, which four instalments of 12,500
  // clear; the count still drops to 0.
  EditLive([](CompanyData& c) { c.VoluntaryRepayments(2) = -50000.0f; });
  EXPECT_THAT(RunInstalments(), ElementsAre(12500.0f, 12500.0f, 12500.0f, 12500.0f));
  EXPECT_EQ(model().LoanApplications[1][0].Instalments, 0);
}

TEST_F(FinanceEffectsTest, TheNextInstalmentIsOnePeriodAfterThePaymentCarryingLikeTheCalendar) {
  struct Case {
    uint8_t repaymentCode;
    double due;
    double paidOn;
    double next;
  };
  // Dates carry like the calendar. 31 January plus a month is 31 February, which carries to 3
  // March in 2013 (28 days) and to 2 March in 2012 (29 days). 30 November 2012 plus three months
  // carries to 2 March 2013, and 29 February 2012 plus a year to 1 March 2013. The late case
  // counts from 2 February, not from the due day.
  const Case cases[] = {
      {12, DateSerial(2013, 1, 31), DateSerial(2013, 1, 31), DateSerial(2013, 3, 3)},  // 31 February carries on
      {12, DateSerial(2012, 1, 31), DateSerial(2012, 1, 31), DateSerial(2012, 3, 2)},  // a leap year
      {20, DateSerial(2012, 11, 30), DateSerial(2012, 11, 30), DateSerial(2013, 3, 2)},  // quarterly
      {21, DateSerial(2012, 2, 29), DateSerial(2012, 2, 29), DateSerial(2013, 3, 1)},    // annual
      {12, DateSerial(2013, 1, 31), DateSerial(2013, 2, 2), DateSerial(2013, 3, 2)},     // paid late
  };
  for (const Case& c : cases) {
    // Each case starts from an empty model so the loan is the only queue entry, at list index 0.
    model().Clear();
    PendLoan(2, 100000.0f, c.repaymentCode, 8, static_cast<float>(c.due));
    RunAt(c.paidOn + 0.5);
    ASSERT_EQ(queue().size(), 1u);
    EXPECT_EQ(queue()[0].Date, static_cast<float>(c.next)) << FormatDateDMY(c.paidOn);
  }
}

TEST_F(FinanceEffectsTest, AnInstalmentWithoutPrincipalPaysTheInterestAndLogsNothing) {
  PendLoan(1, 100000.0f, 20, 8, static_cast<float>(kFirst));  // an overdraft has no regular part
  EditLive([](CompanyData& c) { c.AccruedInterest(2) = -300.0f; });
  RunAt(kFirst + 0.5);
  const auto live = ReadLive();
  // Only the 300 accrued interest leaves the cash. The type-1 loan books no regular repayment and
  // writes no log, yet its count falls to 7 and it stays queued.
  EXPECT_DOUBLE_EQ(live->CashBalance, 1000000.0 - 300.0);
  EXPECT_EQ(live->RegularRepayments(2), 0.0f);
  EXPECT_THAT(ReadDecisionFile<LoanApplicationRecord>(ctx, DecisionFile::LoanApplications, 1), IsEmpty());
  EXPECT_EQ(model().LoanApplications[1][0].Instalments, 7);
  ASSERT_EQ(queue().size(), 1u);
}

TEST_F(FinanceEffectsTest, AShipmentArrivesWithTheAverageValueOfTheGoodsInTransit) {
  struct Case {
    float inTransit, inTransitValue;
    float value;
  };
  // With 40 in transit worth 8,000 the average is 200, so 10 arriving carry 2,000 from the transit
  // value into finished goods and goods received. With nothing in transit the value moved is 0.
  const Case cases[] = {{40.0f, 8000.0f, 2000.0f}, {0.0f, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    model().Clear();
    EditLive([&c](CompanyData& d) {
      d.GoodsInTransitVolume(1, 1) = c.inTransit;
      d.GoodsInTransitValue(1, 1) = c.inTransitValue;
      d.InventoryAvailable(1, 1) = 5.0f;
      d.FinishedGoodsValue(1, 1) = 100.0f;
      d.GoodsReceivedVolume(1, 1) = 0.0f;
      d.GoodsReceivedValue(1, 1) = 0.0f;
    });
    PendShipment(10.0f);
    RunAt(kDay + 0.5);
    const auto live = ReadLive();
    EXPECT_EQ(live->GoodsInTransitVolume(1, 1), c.inTransit - 10.0f);
    EXPECT_EQ(live->GoodsInTransitValue(1, 1), c.inTransitValue - c.value);
    EXPECT_EQ(live->InventoryAvailable(1, 1), 15.0f);
    EXPECT_EQ(live->FinishedGoodsValue(1, 1), 100.0f + c.value);
    EXPECT_EQ(live->GoodsReceivedVolume(1, 1), 10.0f);
    EXPECT_EQ(live->GoodsReceivedValue(1, 1), c.value);
    EXPECT_THAT(model().TransportActivities[1], IsEmpty());
  }
}

TEST_F(FinanceEffectsTest, ACustomerPaysTheSale) {
  // Debtors of 1,000 less the 700 paid leave 300, and the 700 is added to cash.
  EditLive([](CompanyData& c) { c.TradeDebtors(1, 1) = 1000.0f; });
  ReceivableRecord r{};
  r.Unit = 1;
  r.Product = 1;
  r.Amount = 700.0f;
  Pend(model().SalesReceivables, r, 20, static_cast<float>(kDay));
  RunAt(kDay + 0.5);
  const auto live = ReadLive();
  EXPECT_EQ(live->TradeDebtors(1, 1), 300.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 1000000.0 + 700.0);
  EXPECT_THAT(model().SalesReceivables[1], IsEmpty());
}

TEST_F(FinanceEffectsTest, ShipmentsAndPaymentsForAnAbolishedUnitAreDropped) {
  EditLive([](CompanyData& c) {
    // Status 3 is the abolished unit: its shipment and payment are removed with their queue
    // entries and nothing is booked.
    c.UnitStatus[1] = 3;
    c.GoodsInTransitVolume(1, 1) = 40.0f;
  });
  const auto before = ReadLive();
  PendShipment(10.0f);
  ReceivableRecord r{};
  r.Unit = 1;
  r.Amount = 700.0f;
  Pend(model().SalesReceivables, r, 20, static_cast<float>(kDay));
  RunAt(kDay + 0.5);
  const auto live = ReadLive();
  EXPECT_EQ(live->GoodsInTransitVolume(1, 1), 40.0f);
  EXPECT_EQ(live->InventoryAvailable(1, 1), before->InventoryAvailable(1, 1));
  EXPECT_DOUBLE_EQ(live->CashBalance, before->CashBalance);
  EXPECT_THAT(queue(), IsEmpty());
  EXPECT_THAT(model().TransportActivities[1], IsEmpty());
  EXPECT_THAT(model().SalesReceivables[1], IsEmpty());
}

}  // namespace
}  // namespace krvg::testing
