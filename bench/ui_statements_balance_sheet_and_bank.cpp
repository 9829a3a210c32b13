// The balance sheet and bank statement windows at their largest: 21 units, products and accounts
// and every security. The current balance sheet redraws inside the engine's daily read of the
// live file (tax position and both sides) and shows its largest breakdown; the bank statement
// redraws a stored quarter of 21 accounts under a loan applications log of 1,000 applications.
#include <benchmark/benchmark.h>

#include "bench_windows.h"

#include "data/company_file.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "decisions/decision_model.h"
#include "support/small_world.h"
#include "ui/framework/figure_popup.h"
#include "ui/statements/balance_sheet_window.h"
#include "ui/statements/bank_statement_window.h"

namespace {

constexpr int kAll = krvg::kMaxEntities;

void FillLargest(krvg::CompanyData& c, float scale) {
  c.NumberOfUnits = c.NumberOfAdoptedProducts = c.NumberOfAccounts = kAll;
  c.NumberOfSecurities = krvg::kMaxSecurities;
  c.CashBalance = -50000.0 * scale;
  for (int i = 0; i < kAll; ++i) {
    c.AccountPrincipal(i) = -100000.0f * scale * float(i);
    c.RegularRepayments(i) = -1000.0f * scale * float(i);
    c.AccountInterest(i) = -500.0f * scale * float(i);
    c.InterestRates(i) = 5.0f + 0.1f * float(i);
    c.BuildingsOriginalValue(i) = 1000000.0f * scale;
    c.BuildingsDepreciation(i) = 10000.0f * scale;
    c.TradeCreditors(i) = 3000.0f * scale;
    for (int j = 0; j < kAll; ++j) {
      c.FinishedGoodsValue(i, j) = 100.0f * scale * float(i + j);
      c.WorkInProgressValue(i, j) = 50.0f * scale * float(i + j);
      c.TradeDebtors(i, j) = 70.0f * scale * float(i + j);
      c.MaterialsAllocatedValue(i) = 30.0f * scale * float(i);
    }
  }
  for (int s = 0; s < krvg::kMaxSecurities; ++s) c.SecurityPurchaseValues(s) = 1000.0f * scale;
}

struct LargestStatements : krvg::bench::BenchWindowGame {
  LargestStatements() {
    krvg::testing::SetUpSmallWorld(game, folder.path());
    game.BaseYear = 2011;
    game.OwnCorporation = 1;
    game.CurrentQuarter = 10;
    game.GameDate = krvg::FirstDayOfQuarter(game, 10) + 20.5;
    for (auto [period, scale] : {std::pair{8, 2.0f}, {9, 3.0f}}) {
      game.WorkCompany = krvg::CompanyData{};
      FillLargest(game.WorkCompany, scale);
      krvg::WriteCompanyFile(game, krvg::kWorkSlot, period, 1);
    }
    FillLargest(game.LiveCompany, 4.0f);
    krvg::DecisionFileImage log = krvg::DecisionFileImage::Load(game, krvg::DecisionFile::LoanApplications, 1);
    for (int i = 0; i < 1000; ++i) {
      krvg::LoanApplicationRecord r;
      r.Account = uint8_t(2 + i % (kAll - 2));
      r.LoanType = 2;
      r.ApplicationType = uint8_t(i % 3);
      r.Amount = 10000.0f * float(1 + i % 50);
      r.ApplicationDay = r.ApprovalDay = int32_t(krvg::FirstDayOfQuarter(game, 1 + i % 9));
      r.EffectiveDay = r.ApprovalDay + 1;
      r.RepaymentCode = 51;
      r.Rate = 7.5f;
      log.Append(r);
    }
    log.Save();
    krvg::RegisterBalanceSheetWindow(env);
    krvg::RegisterBankStatementWindow(env);
  }
};

void BM_CurrentBalanceSheetRedraw(benchmark::State& state) {
  LargestStatements f;
  f.env.ViewOf(krvg::kBalanceSheetClass) = 0;
  auto* w = f.ShowAsCurrent<krvg::BalanceSheetWindow>(krvg::kBalanceSheetClass);
  for (auto _ : state) w->update_display(1);
}
BENCHMARK(BM_CurrentBalanceSheetRedraw)->Unit(benchmark::kMillisecond);

void BM_BankStatementRedraw(benchmark::State& state) {
  LargestStatements f;
  auto* w = f.ShowAsCurrent<krvg::BankStatementWindow>(krvg::kBankStatementClass);
  for (auto _ : state) w->update_display(0);
}
BENCHMARK(BM_BankStatementRedraw)->Unit(benchmark::kMillisecond);

// The largest breakdown: work in progress of 21 units by 21 products with the allocations, built
// and painted into the pop-up.
void BM_LargestBalanceSheetBreakdown(benchmark::State& state) {
  LargestStatements f;
  f.env.ViewOf(krvg::kBalanceSheetClass) = 0;
  f.ShowAsCurrent<krvg::BalanceSheetWindow>(krvg::kBalanceSheetClass);
  const krvg::BalanceSheetBreakdownRequest request{krvg::kAssetsSide, 8, krvg::kLivePeriod, 1, 0, false};
  for (auto _ : state) krvg::ShowBalanceSheetItemBreakdown(f.env, request);
}
BENCHMARK(BM_LargestBalanceSheetBreakdown)->Unit(benchmark::kMillisecond);

// The activation: both quarters read from their files, then the redraw.
void BM_BankStatementActivation(benchmark::State& state) {
  LargestStatements f;
  auto* w = f.ShowAsCurrent<krvg::BankStatementWindow>(krvg::kBankStatementClass);
  for (auto _ : state) w->formActivate();
}
BENCHMARK(BM_BankStatementActivation)->Unit(benchmark::kMillisecond);

}  // namespace
