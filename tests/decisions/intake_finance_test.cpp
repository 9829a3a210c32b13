/*
 * Exercises the intake of finance decisions for corporation 1: kind 15 covers loans, repayments
 * and overdraft facilities, and kind 16 covers security trades. Each test sets up the live company
 * file through EditLive or the decision model directly, then submits values through the fixture.
 * It compares the live file, the loan or transaction decision file and the model's lists, queue
 * and approval requests against worked figures. A decision is booked at once, queued for its
 * instalments, sent for approval or refused. A refusal must leave the live bytes, decision files
 * and model as they were. Cash starts at 50,000,000.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "data/company_file.h"
#include "data/dates.h"
#include "decisions/intake.h"
#include "decisions/intake_finance.h"
#include "support/intake_fixture.h"

namespace krvg {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

// Adds a ready-made loan on account 2 and a reader for the loan file; the security tests below
// inherit both.
class FinanceIntakeTest : public testing::IntakeFixture {
 protected:
  // A loan of 20,000,000 on account 2 of which 2,000,000 are repaid, granted on day 40900.
  void LoanOnAccountTwo() {
    EditLive([](CompanyData& c) {
      c.AccountPrincipal(2) = -20000000.0f;
      c.RegularRepayments(2) = -2000000.0f;
    });
    // The second field 1 is the grant marker that granted records below also carry; code 40 gives
    // 16 instalments, four years paid quarterly.
    LoanApplicationRecord loan{3, 1, 20000000.0f, 40900, 16, 40901, 40900, 40, 10.0f, 2};
    // Put straight into the model, not the loan file, so the loan file later holds only what a
    // test submits.
    model().LoanApplications[1].push_back(loan);
  }

  std::vector<LoanApplicationRecord> LoanFile(int corporation = 1) {
    return ReadDecisionFile<LoanApplicationRecord>(ctx, DecisionFile::LoanApplications, corporation);
  }
};

// ---- loans -------------------------------------------------------------------------------------

TEST_F(FinanceIntakeTest, AnnuityLoanGrantedAtOnceOpensTheNextAccountAndQueuesItsFirstInstalment) {
  EditLive([](CompanyData& c) {  // accounts 0 and 1 only
    c.NumberOfAccounts = 2;
    c.AccountPrincipal(2) = 0.0f;
  });
  const int32_t effective = 41010;
  // Arguments are kind, loan type, amount, effective day, repayment code, rate and account; type
  // 103 is stored as type 3 with the grant marker set, and code 41 means four yearly instalments.
  ASSERT_TRUE(Submit(15, 103, 20000000.0, effective, 41, 15.0, 0));

  const auto live = ReadLive();
  EXPECT_EQ(live->NumberOfAccounts, 3);
  EXPECT_EQ(live->AccountPrincipal(2), -20000000.0f);
  EXPECT_EQ(live->AccountTypes[2], 3);
  EXPECT_EQ(live->InterestRates(2), 15.0f);
  EXPECT_EQ(live->AccountRepaymentCodes(2), 41.0f);
  // The 50,000,000 held at the start plus the 20,000,000 lent.
  EXPECT_DOUBLE_EQ(live->CashBalance, 70000000.0);

  const auto records = LoanFile();
  ASSERT_THAT(records, SizeIs(2));
  // Two records of 26 bytes and another 26 bytes beside them.
  EXPECT_EQ(std::filesystem::file_size(FilePath(DecisionFile::LoanApplications)), 3u * 26u);
  // The application as sent, without the grant marker ...
  EXPECT_EQ(records[0], (LoanApplicationRecord{3, 0, 20000000.0f, 41000, 0, effective, 0, 41, 15.0f, 0}));
  // ... and the loan as granted.
  const LoanApplicationRecord granted{3, 1, 20000000.0f, 41000, 4, effective, 41000, 41, 15.0f, 2};
  EXPECT_EQ(records[1], granted);

  ASSERT_EQ(model().LoanApplications.Count(1), 1);
  EXPECT_EQ(model().LoanApplications[1][0], granted);
  ASSERT_EQ(model().DecisionQueueCount(), 1);
  // Code 41's units digit 1 is a yearly period, so the first instalment falls on the same day one
  // year after the effective day.
  const float oneYearOn = static_cast<float>(DateSerial(Year(effective) + 1, Month(effective), Day(effective)));
  // Date, the queued kind 155, corporation 1 and index 0 in that corporation's loan list.
  EXPECT_EQ(model().DecisionQueue[0], (DecisionQueueEntry{oneYearOn, 155, 1, 0}));
  // Granted at once, so nothing waits for approval.
  EXPECT_THAT(model().ApplicationsForApproval, IsEmpty());
}

TEST_F(FinanceIntakeTest, FirstInstalmentFallsOnePeriodAfterTheEffectiveDayWithTheMonthCarried) {
  const double nov30 = DateSerial(2012, 11, 30);
  // The game date lies 10.25 days before 30 November, so that day is still ahead while nov30 - 40
  // has passed.
  ctx.GameDate = nov30 - 10.25;
  // The code's tens digit counts years and its units digit the period (0 a quarter, 1 a year, 2 a
  // month): 40 gives 4 × 4 = 16, 22 gives 2 × 12 = 24, 10 gives 1 × 4 = 4.
  const struct {
    double effective;
    int code;
    double firstInstalment;
    int16_t instalments;
  } cases[] = {
      {nov30, 40, DateSerial(2013, 3, 2), 16},    // 30 February carries into March
      {nov30, 51, DateSerial(2013, 11, 30), 5},
      {DateSerial(2013, 1, 31), 22, DateSerial(2013, 3, 3), 24},  // 31 February
      // An effective day already past starts the loan tomorrow: Round(game date + 1).
      {nov30 - 40, 10, DateSerial(2013, 2, 21), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(Submit(15, 102, 1000000.0, c.effective, c.code, 8.0, 0));
    const LoanApplicationRecord& loan = model().LoanApplications[1].back();
    EXPECT_EQ(loan.Instalments, c.instalments);
    EXPECT_EQ(model().DecisionQueue.back().Date, static_cast<float>(c.firstInstalment));
    // Each grant's queue entry points at the list slot the loan was just appended to.
    EXPECT_EQ(model().DecisionQueue.back().ListIndex, model().LoanApplications.Count(1) - 1);
  }
  // Round(nov30 - 10.25 + 1) = Round(nov30 - 9.25) = nov30 - 9.
  EXPECT_EQ(model().LoanApplications[1].back().EffectiveDay, static_cast<int32_t>(nov30 - 9));
  // Each of the four granted loans opened one account.
  EXPECT_EQ(ReadLive()->NumberOfAccounts, 7);
  // Period 0 adds three months: 30 February 2013 runs two days past the month's 28 into 2 March.
  EXPECT_EQ(FirstInstalmentDay(static_cast<int32_t>(nov30), 0), static_cast<int32_t>(DateSerial(2013, 3, 2)));
}

TEST_F(FinanceIntakeTest, RepaymentIsCappedAtWhatIsStillOwed) {
  // 20,000,000 lent less 2,000,000 repaid leaves 18,000,000 owed.
  LoanOnAccountTwo();
  // After noon the repayment day rounds up to 41001.
  ctx.GameDate = kDay + 0.6;
  // Type 3 with a negative amount on account 2 is a voluntary repayment; cash falls from
  // 50,000,000 by 5,000,000.
  ASSERT_TRUE(Submit(15, 3, -5000000.0, 0, 40, 10.0, 2));
  auto live = ReadLive();
  EXPECT_EQ(live->VoluntaryRepayments(2), -5000000.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 45000000.0);

  ASSERT_TRUE(Submit(15, 3, -25000000.0, 0, 40, 10.0, 2));
  live = ReadLive();
  EXPECT_EQ(live->VoluntaryRepayments(2), -18000000.0f);  // 13,000,000 more were owed, not 25,000,000
  // 45,000,000 less the 13,000,000 actually repaid.
  EXPECT_DOUBLE_EQ(live->CashBalance, 32000000.0);

  const auto records = LoanFile();
  ASSERT_THAT(records, SizeIs(2));
  EXPECT_EQ(records[0].Amount, -5000000.0f);
  // The record holds the amount booked, not the 25,000,000 asked.
  EXPECT_EQ(records[1].Amount, -13000000.0f);
  for (const LoanApplicationRecord& r : records) {
    EXPECT_EQ(r.ApplicationType, 10);
    EXPECT_EQ(r.ApplicationDay, 40900);  // the day the loan was applied for
    EXPECT_EQ(r.EffectiveDay, 41001);    // the repayment day, rounded
    EXPECT_EQ(r.Account, 2);
  }
  // A repayment is booked at once: nothing is queued and nothing waits for approval.
  EXPECT_THAT(model().DecisionQueue, IsEmpty());
  EXPECT_THAT(model().ApplicationsForApproval, IsEmpty());
  // Only the loan LoanOnAccountTwo added; repayments add no list entry.
  EXPECT_EQ(model().LoanApplications.Count(1), 1);
}

TEST_F(FinanceIntakeTest, RepaymentOfMoreThanTheWholeLoanRecordsWhatWasRepaid) {
  LoanOnAccountTwo();
  ASSERT_TRUE(Submit(15, 3, -25000000.0, 0, 40, 10.0, 2));
  const auto records = LoanFile();
  ASSERT_THAT(records, SizeIs(1));
  EXPECT_EQ(records[0].Amount, -18000000.0f);
  // 50,000,000 - 18,000,000, the whole amount owed.
  EXPECT_DOUBLE_EQ(ReadLive()->CashBalance, 32000000.0);
}

TEST_F(FinanceIntakeTest, FacilityReductionStopsAtTheFacility) {
  EditLive([](CompanyData& c) { c.OverdraftFacility = 600000.0f; });
  // Type 1 with a negative amount lowers the facility on account 1; 1,000,000 asked but only
  // 600,000 there, so it stops at 0 and cash falls by 600,000.
  ASSERT_TRUE(Submit(15, 1, -1000000.0, 0, 0, 0.0, 1));
  const auto live = ReadLive();
  EXPECT_EQ(live->OverdraftFacility, 0.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 49400000.0);
  const auto records = LoanFile();
  ASSERT_THAT(records, SizeIs(1));
  EXPECT_EQ(records[0].ApplicationDay, 41000);
  EXPECT_THAT(model().DecisionQueue, IsEmpty());
}

TEST_F(FinanceIntakeTest, ApplicationsThatAreNotGrantedWaitForApprovalOnly) {
  const auto liveBefore = Bytes(LivePath());
  ctx.GameDate = kDay + 0.6;  // after noon: the application day is the next day
  // Type 2 without the hundreds is recorded without the grant marker and put up for approval.
  ASSERT_TRUE(Submit(15, 2, 3000000.0, 41010, 52, 9.5, 0));
  // Type 1 with a positive amount asks for a larger facility and becomes the second record and
  // request.
  ASSERT_TRUE(Submit(15, 1, 500000.0, 41005, 0, 0.0, 1));
  // An application of nothing is neither recorded nor sent for approval.
  ASSERT_TRUE(Submit(15, 2, 0.0, 41010, 52, 9.5, 0));

  const auto records = LoanFile();
  ASSERT_THAT(records, SizeIs(2));
  EXPECT_EQ(records[0], (LoanApplicationRecord{2, 0, 3000000.0f, 41001, 0, 41010, 0, 52, 9.5f, 0}));
  ASSERT_THAT(model().ApplicationsForApproval, SizeIs(2));
  EXPECT_EQ(model().ApplicationsForApproval[0],
            (ApprovalRequest{1, 2, 2, 3000000.0f, 41001, 41010, 52, 9.5f}));
  EXPECT_EQ(model().ApplicationsForApproval[1].RequestType, 0);  // a larger overdraft facility
  // Neither request enters the loan list or the queue.
  EXPECT_EQ(model().LoanApplications.Count(1), 0);
  EXPECT_THAT(model().DecisionQueue, IsEmpty());
  EXPECT_EQ(Bytes(LivePath()), liveBefore);
}

TEST_F(FinanceIntakeTest, RefusedLoanDecisionsBookNothing) {
  LoanOnAccountTwo();
  EditLive([](CompanyData& c) { c.OverdraftFacility = 600000.0f; });
  const auto liveBefore = Bytes(LivePath());
  // A full copy of the model, compared once all refusals are made.
  const DecisionModel modelBefore = model();
  const struct {
    const char* why;
    double loanType, amount, code, account;
  } refused[] = {
      {"frequency digit 3", 103, 1000000.0, 43, 0},
      {"frequency digit 9 on a repayment", 3, -1000.0, 49, 2},
      {"frequency digit 5 on a facility", 1, -1000.0, 5, 1},
      {"no such account", 3, -1000.0, 40, 5},
      {"account beyond the tables", 3, -1000.0, 40, 21},
      {"repayment code beyond a byte", 103, 1000000.0, 300, 0},
      {"loan type beyond a byte", 356, 1000000.0, 40, 0},
      {"granted loan of nothing", 103, 0.0, 40, 0},
      {"granted loan that takes money", 103, -1000000.0, 40, 0},
  };
  // Code 300 and type 356 no longer fit in a byte; account 21 lies past the 21 accounts the tables
  // hold.
  for (const auto& r : refused) {
    const IntakeResult result = Submit(15, r.loanType, r.amount, 41010, r.code, 10.0, r.account);
    EXPECT_FALSE(result) << r.why;
  }
  EXPECT_EQ(Bytes(LivePath()), liveBefore);
  // Not even an empty loan file is created.
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::LoanApplications)));
  EXPECT_EQ(model(), modelBefore);
}

TEST_F(FinanceIntakeTest, NoFreeAccountRefusesTheGrantedLoan) {
  // 21 accounts fill every slot, so a granted loan has none to open.
  EditLive([](CompanyData& c) { c.NumberOfAccounts = 21; });
  const auto liveBefore = Bytes(LivePath());
  EXPECT_FALSE(Submit(15, 102, 1000000.0, 41010, 40, 8.0, 0));
  EXPECT_EQ(Bytes(LivePath()), liveBefore);
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::LoanApplications)));
  EXPECT_THAT(model().DecisionQueue, IsEmpty());
}

TEST_F(FinanceIntakeTest, UpdateRequeuesOnlyTheApplicationWithAnEmptyKey) {
  // The update carries no values, so it finds only an application of type, amount and day 0.
  ASSERT_TRUE(Submit(15, 102, 1000000.0, 41010, 40, 8.0, 0));
  // An update (kind 157) that matches nothing is still accepted; the one entry left is the grant's
  // instalment.
  ASSERT_TRUE(Submit(157));
  EXPECT_EQ(model().DecisionQueueCount(), 1);

  LoanApplicationRecord empty;
  empty.EffectiveDay = 41020;
  // Type, amount and application day all 0, effective day 41020, at list index 1.
  model().LoanApplications[1].push_back(empty);
  // The values 5 do not prevent the match, so they form no part of the key.
  ASSERT_TRUE(Submit(157, 5, 5, 5));
  ASSERT_EQ(model().DecisionQueueCount(), 2);
  // Queued on the matched application's effective day, pointing at its list index 1.
  EXPECT_EQ(model().DecisionQueue[1], (DecisionQueueEntry{41020.0f, 157, 1, 1}));
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::LoanApplications, 2)));
}

// ---- securities --------------------------------------------------------------------------------

class SecurityIntakeTest : public FinanceIntakeTest {
 protected:
  void SetUp() override {
    FinanceIntakeTest::SetUp();
    // Quotes are in tenths: 250 is a price of 25.0.
    ctx.Params.FinanceParameters(9) = 1.0f;  // brokerage 1 %
    ctx.ExchangeQuotes[1] = 250;             // security 1 at 25.0
  }
  std::vector<TransactionRecord> Trades() {
    return ReadDecisionFile<TransactionRecord>(ctx, DecisionFile::Transactions, 1);
  }
};

TEST_F(SecurityIntakeTest, PurchaseBuysAtTheQuotationAndPaysBrokerage) {
  ctx.GameDate = kDay + 0.75;
  // 10,000 at 25.0 buys 400 units; 1 % brokerage is 100, so cash falls by 10,100.
  ASSERT_TRUE(Submit(16, 1, 10000.0));
  const auto live = ReadLive();
  EXPECT_EQ(live->SecurityUnits(1), 400.0f);
  EXPECT_EQ(live->SecurityPurchaseValues(1), 10000.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 - 10100.0);
  EXPECT_EQ(live->TransactionCosts, 100.0f);
  EXPECT_EQ(live->Scalars[26], 100.0f);
  ASSERT_THAT(Trades(), SizeIs(1));
  EXPECT_EQ(Trades()[0], (TransactionRecord{1, 10000.0f, 25.0f, 0.0f, 41000}));
  EXPECT_EQ(model().CurrentSecurityTransaction, Trades()[0]);
  EXPECT_THAT(model().DecisionQueue, IsEmpty());
}

TEST_F(SecurityIntakeTest, SaleBeyondTheHoldingSellsItAllAndBooksTheResult) {
  EditLive([](CompanyData& c) {
    c.SecurityUnits(1) = 400.0f;
    c.SecurityPurchaseValues(1) = 8000.0f;  // 20 a unit
    c.SecuritySaleResult = 500.0f;
  });
  // Selling 50,000 at 25.0 would take 2,000 units; only 400 are held, so all go for 10,000, less
  // 100 brokerage.
  ASSERT_TRUE(Submit(16, 1, -50000.0));
  const auto live = ReadLive();
  EXPECT_EQ(live->SecurityUnits(1), 0.0f);
  EXPECT_EQ(live->SecurityPurchaseValues(1), 0.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 + 10000.0 - 100.0);
  // Scalars 1 and 26 of the live file: the result on securities sold and the brokerage paid.
  EXPECT_EQ(live->Scalars[1], 500.0f + 2000.0f);
  EXPECT_EQ(live->Scalars[26], 100.0f);
  ASSERT_THAT(Trades(), SizeIs(1));
  // The amount cut to 10,000, the purchase price 20 a unit and the quotation 25.
  EXPECT_EQ(Trades()[0], (TransactionRecord{1, -10000.0f, 20.0f, 25.0f, 41000}));
}

TEST_F(SecurityIntakeTest, PartSaleKeepsTheAveragePriceOfTheRest) {
  EditLive([](CompanyData& c) {
    c.SecurityUnits(1) = 400.0f;
    c.SecurityPurchaseValues(1) = 8000.0f;
  });
  // 5,000 at 25.0 sells 200 units; the 200 left keep 20 a unit, 4,000, and the result is 5,000 -
  // 4,000 = 1,000.
  ASSERT_TRUE(Submit(16, 1, -5000.0));
  const auto live = ReadLive();
  EXPECT_EQ(live->SecurityUnits(1), 200.0f);
  EXPECT_EQ(live->SecurityPurchaseValues(1), 4000.0f);
  EXPECT_EQ(live->SecuritySaleResult, 1000.0f);
  EXPECT_DOUBLE_EQ(live->CashBalance, 50000000.0 + 5000.0 - 50.0);
  EXPECT_EQ(Trades()[0].Amount, -5000.0f);
}

TEST_F(SecurityIntakeTest, TradeThatCannotBeMadeIsRecordedButBooksNothing) {
  ASSERT_TRUE(Submit(16, 1, 10000.0));  // leaves prices 25 and 0 in the current transaction
  const auto liveBefore = ReadLive();
  ctx.ExchangeQuotes[2] = 0;
  // Security 2 now has no quotation, so nothing can be bought.
  ASSERT_TRUE(Submit(16, 2, 7000.0));   // no quotation
  ASSERT_TRUE(Submit(16, 2, -7000.0));  // nothing held
  const auto live = ReadLive();
  EXPECT_DOUBLE_EQ(live->CashBalance, liveBefore->CashBalance);
  EXPECT_EQ(live->SecurityUnits(2), 0.0f);
  const auto trades = Trades();
  ASSERT_THAT(trades, SizeIs(3));
  // Both trades that could not be made carry the 25 and 0 the purchase left in the current
  // transaction.
  EXPECT_EQ(trades[1], (TransactionRecord{2, 7000.0f, 25.0f, 0.0f, 41000}));
  EXPECT_EQ(trades[2], (TransactionRecord{2, -7000.0f, 25.0f, 0.0f, 41000}));
}

TEST_F(SecurityIntakeTest, SecurityOutsideTheWorldIsRefused) {
  const auto liveBefore = Bytes(LivePath());
  EXPECT_FALSE(Submit(16, 3, 1000.0));   // three securities are quoted
  EXPECT_FALSE(Submit(16, 11, 1000.0));
  // 1e40 is beyond the range of a float amount.
  EXPECT_FALSE(Submit(16, 0, 1e40));
  EXPECT_EQ(Bytes(LivePath()), liveBefore);
  EXPECT_FALSE(std::filesystem::exists(FilePath(DecisionFile::Transactions)));
  // The current transaction stays at its default.
  EXPECT_EQ(model().CurrentSecurityTransaction, TransactionRecord{});
}

}  // namespace
}  // namespace krvg
