// The finance window at its largest: 21 accounts (19 loans) and 11 securities. update_display
// redraws the accounts grid at every new game day and live reload, UpDateBourse the securities
// grid at every quotation step; the loan log of 1,000 applications and the securities log of
// 1,000 transactions are what a long game's log buttons show; a 25-year monthly loan is the
// longest repayment schedule the Applications panel can prepare.
#include <benchmark/benchmark.h>

#include "bench_windows.h"

#include "data/text_helpers.h"
#include "decisions/decision_model.h"
#include "ui/investment_finance/finance_window.h"
#include "ui/logs/decision_log.h"
#include "platform/flex_grid.h"
#include "platform/vb_option.h"

namespace {

// Four account types, a cash balance of -350000 against an overdraft facility of 500000, 21
// accounts of which the 19 from index 2 are loans, and 11 securities owned by corporation 1.
struct LargestFinanceWindow : krvg::bench::BenchWindowGame {
  LargestFinanceWindow() {
    game.NumberOfCorporations = 3;
    game.OwnCorporation = 1;
    game.GameDate = 40923.3;
    const char* types[] = {"Current Account", "Overdraft", "Straight Loan", "Annuity Loan"};
    game.NumberOfAccountTypes = 4;
    for (int i = 0; i < 4; ++i) game.AccountTypeNames[size_t(i)] = krvg::FitText(types[i], 20);
    game.PriceTableIndex = 1;
    game.PriceIndexTable[1][1] = 6.0f;
    krvg::CompanyData& live = game.LiveCompany;
    live.NumberOfAccounts = 21;
    live.NumberOfSecurities = 11;
    live.CashBalance = -350000;
    live.OverdraftFacility = 500000;
    // Accounts 0 and 1 keep their defaults. From index 2 the type alternates between 3 and 2, and
    // principal and repayment grow with the index: for j = 4 the type is 2, principal -400000,
    // repayment -40000, rate 6, repayment code 10 * 5 + 1 = 51.
    for (int j = 2; j < 21; ++j) {
      live.AccountTypes[size_t(j)] = uint8_t(2 + j % 2);
      live.AccountPrincipal(j) = -100000.0f * float(j);
      live.RegularRepayments(j) = -10000.0f * float(j);
      live.InterestRates(j) = 5.0f + 0.25f * float(j);
      live.AccountRepaymentCodes(j) = float(10 * (j % 25 + 1) + j % 3);
    }
    // Security s is quoted at 100 + 7 * s and holds 100 * s units bought for 1000 * s, so security
    // 0 holds no units.
    for (int s = 0; s < 11; ++s) {
      game.SecurityNames[size_t(s)] = krvg::FitText("Security " + std::to_string(s + 1), 20);
      game.ExchangeQuotes[size_t(s)] = int16_t(100 + 7 * s);
      live.SecurityUnits(s) = 100.0f * float(s);
      live.SecurityPurchaseValues(s) = 1000.0f * float(s);
    }
    krvg::RegisterFinanceWindows(env);
    krvg::InstallDecisionLogs(env);
    window = ShowAsCurrent<krvg::FinanceWindow>("Finance");
  }

  krvg::FinanceWindow* window = nullptr;
};

void BM_FinanceAccountsRedraw(benchmark::State& state) {
  LargestFinanceWindow w;
  for (auto _ : state) {
    w.clock.Advance(1.0);  // past the refresh interval: every call redraws
    w.window->update_display();
  }
}
BENCHMARK(BM_FinanceAccountsRedraw)->Unit(benchmark::kMillisecond);

// Unlike the accounts benchmark, the clock is not advanced between calls.
void BM_FinanceSecuritiesRedraw(benchmark::State& state) {
  LargestFinanceWindow w;
  for (auto _ : state) w.window->UpDateBourse();
}
BENCHMARK(BM_FinanceSecuritiesRedraw)->Unit(benchmark::kMillisecond);

// A thousand applications: account 1 + i % 20, loan type 1 + i % 3, and every fourth one (i % 4 ==
// 3) with a negative amount and its application type raised by 10. For i = 7: account 8, loan type
// 2, amount -80000, application type 11, days 40900, 40901 and 40902, repayment code 81.
void BM_LoanLogOfThousandApplications(benchmark::State& state) {
  LargestFinanceWindow w;
  krvg::DecisionFileImage file = krvg::DecisionFileImage::Load(w.game, krvg::DecisionFile::LoanApplications, 1);
  for (int i = 0; i < 1000; ++i) {
    krvg::LoanApplicationRecord r;
    r.Account = uint8_t(1 + i % 20);
    r.LoanType = uint8_t(1 + i % 3);
    r.Amount = (i % 4 == 3 ? -1.0f : 1.0f) * 10000.0f * float(i + 1);
    r.ApplicationType = uint8_t(i % 3 + (i % 4 == 3 ? 10 : 0));
    r.ApplicationDay = 40900 + i / 10;
    r.ApprovalDay = 40901 + i / 10;
    r.EffectiveDay = 40902 + i / 10;
    r.RepaymentCode = uint8_t(10 * (i % 25 + 1) + i % 3);
    r.Rate = 7.5f;
    file.Append(r);
  }
  file.Save();
  for (auto _ : state) {
    w.clock.Advance(1.0);  // the log's redraw of the accounts runs too
    // Corporation 1's log is shown, the one whose loan file was just saved.
    krvg::ShowDecisionLog(w.env, 1, 15);
  }
}
BENCHMARK(BM_LoanLogOfThousandApplications)->Unit(benchmark::kMillisecond);

// Transaction i is in security i % 11; every third one (i % 3 == 2) is a sale with a negative
// amount and a sales price. For i = 5: security 5, amount -3000, purchase price 10, sales price
// 13, day 40900.
void BM_SecuritiesLogOfThousandTransactions(benchmark::State& state) {
  LargestFinanceWindow w;
  krvg::DecisionFileImage file = krvg::DecisionFileImage::Load(w.game, krvg::DecisionFile::Transactions, 1);
  for (int i = 0; i < 1000; ++i) {
    krvg::TransactionRecord t;
    t.Security = uint8_t(i % 11);
    const bool sale = i % 3 == 2;
    t.Amount = (sale ? -500.0f : 1000.0f) * float(1 + i % 7);
    t.PurchasePrice = 10.0f + float(i % 5);
    t.SalesPrice = sale ? 12.0f + float(i % 4) : 0.0f;
    t.Day = 40900 + i / 10;
    file.Append(t);
  }
  file.Save();
  // No clock advance here: each round only shows the log again.
  for (auto _ : state) krvg::ShowDecisionLog(w.env, 1, 16);
}
BENCHMARK(BM_SecuritiesLogOfThousandTransactions)->Unit(benchmark::kMillisecond);

// The current application asks for 5,000,000 at 9.5 with repayment code 252; the check after the
// loop expects 301 rows in the schedule grid, 300 instalments plus one.
void BM_RepaymentScheduleOf300MonthlyInstalments(benchmark::State& state) {
  LargestFinanceWindow w;
  w.game.CurrentQuarter = 1;
  krvg::LoanApplicationRecord& loan = w.game.Decisions.CurrentLoanApplication;
  loan.Amount = 5000000;
  loan.RepaymentCode = 252;
  loan.Rate = 9.5f;
  // The option's value is set and its click handler run once, before timing, so the panel is in
  // the state that handler prepares.
  w.window->Option1[2]->SetValue(true);
  w.window->Option1_Click(2);
  for (auto _ : state) {
    // The loan type is set again every round, so each execution starts from the same application
    // whatever the one before left in it.
    loan.LoanType = 3;
    w.window->ExecuteFinanceDecision(0);
  }
  // Checked after timing on the last execution's grid, so the check costs nothing inside the loop.
  if (w.window->MsflexGrid2[4]->Rows() != 301) state.SkipWithError("the schedule does not have 300 rows");
}
BENCHMARK(BM_RepaymentScheduleOf300MonthlyInstalments)->Unit(benchmark::kMillisecond);

}  // namespace
