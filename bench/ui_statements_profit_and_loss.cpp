// The profit and loss window at its largest: 21 units, products, markets and accounts. The
// current account redraws inside the engine's daily read of the live file; an activation of a
// stored quarter reads its two periods; the largest breakdowns (turnover and miscellaneous
// costs) are loaded, built and painted while the player holds the button.
#include <benchmark/benchmark.h>

#include "bench_windows.h"

#include "data/company_file.h"
#include "data/text_helpers.h"
#include "support/small_world.h"
#include "ui/framework/figure_popup.h"
#include "ui/statements/profit_and_loss_window.h"

namespace {

constexpr int kAll = krvg::kMaxEntities;

void FillLargest(krvg::CompanyData& c, float scale) {
  c.NumberOfUnits = c.NumberOfMarkets = c.NumberOfAdoptedProducts = c.NumberOfAccounts = kAll;
  for (int i = 0; i < kAll; ++i) {
    c.UnitRegions[size_t(i)] = uint8_t(i % 4);
    c.MarketRegions[size_t(i)] = uint8_t(i % 4);
    c.AdoptedProducts[size_t(i)] = uint8_t(i % 3);
    c.AccountTypes[size_t(i)] = uint8_t(std::min(i, 2));
    c.ProductionOverheads(i) = scale * 1000.0f * float(i);
    c.UnitAdministrationCosts(i) = scale * 500.0f * float(i);
    c.AccountInterest(i) = scale * (i == 0 ? 100.0f : -50.0f * float(i));
    c.ProductAdoptionCosts(i) = scale * 300.0f;
    for (int j = 0; j < kAll; ++j) {
      c.Turnover(i, j) = scale * 1000.0f * float(i + j);
      c.CostOfGoodsSold(i, j) = scale * 600.0f * float(i + j);
      c.AdvertisingCosts(i, j) = scale * 10.0f * float(i + j);
    }
  }
}

struct LargestProfitAndLoss : krvg::bench::BenchWindowGame {
  LargestProfitAndLoss() {
    krvg::testing::SetUpSmallWorld(game, folder.path());
    game.BaseYear = 2011;
    game.OwnCorporation = 1;
    game.CurrentQuarter = 10;
    game.GameDate = krvg::FirstDayOfQuarter(game, 10) + 20.5;
    for (auto [period, scale] : {std::pair{0, 0.0f}, {8, 2.0f}, {9, 3.0f}}) {
      game.WorkCompany = krvg::CompanyData{};
      FillLargest(game.WorkCompany, scale);
      krvg::WriteCompanyFile(game, krvg::kWorkSlot, period, 1);
    }
    FillLargest(game.LiveCompany, 4.0f);
    krvg::RegisterProfitAndLossWindow(env);
  }
  krvg::ProfitAndLossWindow* Open(int view) {
    env.ViewOf(krvg::kProfitAndLossClass) = uint8_t(view);
    return ShowAsCurrent<krvg::ProfitAndLossWindow>(krvg::kProfitAndLossClass);
  }
};

void BM_CurrentAccountRedraw(benchmark::State& state) {
  LargestProfitAndLoss f;
  krvg::ProfitAndLossWindow* w = f.Open(7);
  for (auto _ : state) w->update_display(1);
}
BENCHMARK(BM_CurrentAccountRedraw)->Unit(benchmark::kMillisecond);

void BM_QuarterlyAccountActivation(benchmark::State& state) {
  LargestProfitAndLoss f;
  krvg::ProfitAndLossWindow* w = f.Open(10);
  for (auto _ : state) w->formActivate();
}
BENCHMARK(BM_QuarterlyAccountActivation)->Unit(benchmark::kMillisecond);

// Arg: the account line, 1 turnover, 6 miscellaneous costs.
void BM_LargestBreakdown(benchmark::State& state) {
  LargestProfitAndLoss f;
  f.Open(10);
  const int item = int(state.range(0));
  for (auto _ : state)
    krvg::ShowProfitAndLossItemBreakdown(f.env, item, 9, 1, krvg::AccountKind::StoredQuarter,
                                         krvg::BreakdownSource::CallerLoaded);
}
BENCHMARK(BM_LargestBreakdown)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
