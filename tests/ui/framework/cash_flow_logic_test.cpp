#include "ui/framework/cash_flow_logic.h"

#include <gtest/gtest.h>

#include "data/dates.h"

namespace krvg {
namespace {

using Texts = std::array<std::string, kCashFlowRows - 1>;

class CashFlowLogicTest : public ::testing::Test {
 protected:
  CashFlowLogicTest() {
    company.CashBalance = 1250000.0;
    company.InitialCash = 1000000.0f;
    company.ShareCapital = 500000.0f;
    company.NumberOfAccounts = 3;
    company.AccountPrincipal(2) = -300000.0f;
    company.RegularRepayments(2) = -100000.0f;
  }
  CompanyData company;
  CashFlowMarks marks;
};

TEST_F(CashFlowLogicTest, TheFirstRefreshShowsWhereTheCashCameFromAndNoChangeYet) {
  // The game's first day, 1 January: the first refresh still marks the year, month and day.
  auto texts = RefreshCashFlowFigures(marks, company, DateSerial(2012, 1, 1) + 0.5);
  ASSERT_TRUE(texts);
  EXPECT_EQ(*texts, (Texts{"250,000", "-500,000", "-200,000", "-450,000", "0", "0", "0"}));
}

TEST_F(CashFlowLogicTest, EachMarkIsRenewedOnlyWhenItsPartOfTheDateChanges) {
  RefreshCashFlowFigures(marks, company, DateSerial(2012, 3, 30));
  company.CashBalance += 1000;  // same day: nothing renewed
  EXPECT_EQ((*RefreshCashFlowFigures(marks, company, DateSerial(2012, 3, 30) + 0.9))[6], "1,000");

  company.CashBalance += 2000;  // a new day of the month: the day mark only
  auto texts = *RefreshCashFlowFigures(marks, company, DateSerial(2012, 3, 31));
  EXPECT_EQ(texts[4], "3,000");
  EXPECT_EQ(texts[5], "3,000");
  EXPECT_EQ(texts[6], "0");

  company.CashBalance += 4000;  // 31 April is 1 May: the month and the day
  texts = *RefreshCashFlowFigures(marks, company, DateSerial(2012, 5, 1));
  EXPECT_EQ(texts[4], "7,000");
  EXPECT_EQ(texts[5], "0");
  EXPECT_EQ(texts[6], "0");

  company.CashBalance += 8000;  // the same day of the next month renews the month mark only
  texts = *RefreshCashFlowFigures(marks, company, DateSerial(2012, 6, 1));
  EXPECT_EQ(texts[5], "0");
  EXPECT_EQ(texts[6], "8,000");

  RefreshCashFlowFigures(marks, company, DateSerial(2012, 12, 31));
  company.CashBalance -= 20000;  // 1 January after 31 December: all three
  texts = *RefreshCashFlowFigures(marks, company, DateSerial(2013, 1, 1));
  EXPECT_EQ(texts[4], "0");
  EXPECT_EQ(texts[5], "0");
  EXPECT_EQ(texts[6], "0");
  EXPECT_EQ(marks.MarkedYear, 2012);
}

TEST_F(CashFlowLogicTest, BeforeTheClockIsSetNothingIsComputedOrMarked) {
  EXPECT_FALSE(RefreshCashFlowFigures(marks, company, 0.0));
  EXPECT_FALSE(marks.Marked);
}

TEST_F(CashFlowLogicTest, LoansCountOnlyTheLoanAccountsThatExist) {
  company.AccountPrincipal(0) = -999.0f;  // the current account is no loan
  company.AccountPrincipal(3) = -50000.0f;
  company.VoluntaryRepayments(3) = -20000.0f;
  EXPECT_EQ(LoansOutstanding(company), -200000.0);
  company.NumberOfAccounts = 4;
  EXPECT_EQ(LoansOutstanding(company), -230000.0);
  company.NumberOfAccounts = 2;
  EXPECT_EQ(LoansOutstanding(company), 0.0);
  // A count beyond the account tables reads no further than the last account.
  company.NumberOfAccounts = 300;
  EXPECT_EQ(LoansOutstanding(company), -230000.0);
  company.NumberOfAccounts = -5;
  EXPECT_EQ(LoansOutstanding(company), 0.0);
}

TEST(CashFlowLabelsTest, EightRowsOfLabels) {
  const auto labels = CashFlowLabels();
  EXPECT_EQ(labels[0], "Cash Flow");
  EXPECT_EQ(labels[4], "Total Net Cash Flow");
  EXPECT_EQ(labels[7], "Last Day");
}

}  // namespace
}  // namespace krvg
