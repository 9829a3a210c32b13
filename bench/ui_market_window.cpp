// The market window at its largest: 21 markets, 21 adopted products and 21 units. A forced full
// refresh and the full layout run when the window opens and after every new market or product;
// the price log of 1,000 decisions is what a long game's log button shows.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_windows.h"
#include "data/text_helpers.h"
#include "decisions/decision_model.h"
#include "ui/logs/decision_log.h"
#include "ui/market/market_window.h"

namespace {

// A game whose corporation 1 has everything the tables hold, with the market window open.
struct LargestMarketWindow : krvg::bench::BenchWindowGame {
  LargestMarketWindow() {
    NameLargestWorld();
    game.GameDate = 40923.3;
    krvg::CompanyData& live = game.LiveCompany;
    live.NumberOfMarkets = live.NumberOfAdoptedProducts = live.NumberOfUnits = 21;
    for (int i = 0; i < 21; ++i) {
      live.MarketRegions[size_t(i)] = live.AdoptedProducts[size_t(i)] = live.UnitRegions[size_t(i)] = uint8_t(i);
      live.UnitStatus[size_t(i)] = uint8_t(i % 5);
      for (int p = 0; p < 21; ++p) {
        live.CurrentPrices(i, p) = 1000.0f + float(i * 21 + p);
        live.ReservedInventoryLevels(i, p) = float(p * 10);
      }
    }
    live.OpenMarketsMask = (1 << 21) - 1;
    live.AvailableProductsMask = (1 << 21) - 1;
    krvg::RegisterMarketWindows(env);
    krvg::InstallDecisionLogs(env);
    window = ShowAsCurrent<krvg::MarketWindow>("market");
  }

  krvg::MarketWindow* window = nullptr;
};

void BM_MarketForcedFullRefresh(benchmark::State& state) {
  LargestMarketWindow w;
  for (auto _ : state) {
    w.clock.Advance(1.0);
    w.window->RequestFullRefresh();
    w.window->update_display();
  }
}
BENCHMARK(BM_MarketForcedFullRefresh)->Unit(benchmark::kMillisecond);

void BM_MarketFullLayout(benchmark::State& state) {
  LargestMarketWindow w;
  for (auto _ : state) w.window->LayOutMarketGrids(10);
}
BENCHMARK(BM_MarketFullLayout)->Unit(benchmark::kMillisecond);

void BM_PriceLogOfThousandDecisions(benchmark::State& state) {
  LargestMarketWindow w;
  krvg::DecisionFileImage file = krvg::DecisionFileImage::Load(w.game, krvg::DecisionFile::Prices, 1);
  for (int i = 0; i < 1000; ++i)
    file.Append(krvg::MarketDecisionRecord{uint8_t(i % 21), uint8_t((i / 21) % 21), 1000.0f + float(i), 40900 + i / 10,
                                           40905 + i / 10});
  file.Save();
  for (auto _ : state) krvg::ShowDecisionLog(w.env, 1, 2);
}
BENCHMARK(BM_PriceLogOfThousandDecisions)->Unit(benchmark::kMillisecond);

}  // namespace
