// The price development chart redrawn on a new game day: display() on the window on show, with
// ten game years of daily quotations (3 securities, 4 regions) and with the whole history the
// game can hold (300,000 elements, some 82 years). The drawing alone (the chart's values) is
// measured beside it. Targets: ten years under 16 ms, the full history under 100 ms.
#include <benchmark/benchmark.h>

#include "bench_windows.h"
#include "data/dates.h"
#include "ui/overviews/price_chart_logic.h"
#include "ui/overviews/price_dev_window.h"

namespace {

using krvg::bench::BenchWindowGame;

constexpr int kSecurities = 3;
constexpr int kRegions = 4;
constexpr int kRecordLength = kSecurities + kRegions + 3;
constexpr int kLastElement = 300000;

// Daily records from day 0 as the daily step appends them, with quotations that wander.
void FillHistory(krvg::GameContext& game, int days) {
  game.BaseYear = 2011;
  game.LiveCompany.NumberOfSecurities = kSecurities;
  game.NumberOfRegions = kRegions;
  for (int s = 0; s < kSecurities; ++s) game.SecurityNames[size_t(s)] = "Security " + std::to_string(s + 1);
  for (int r = 0; r < kRegions; ++r) game.RegionNames[size_t(r)] = "Region " + std::to_string(r + 1);
  auto& H = game.QuoteHistory;
  H.assign(5, 0);
  int32_t length = 6;
  uint32_t seed = 12345;
  std::array<int, kSecurities + kRegions> quotes{};
  for (int i = 0; i < kSecurities + kRegions; ++i) quotes[size_t(i)] = i < kSecurities ? 1000 + 200 * i : 400 + 50 * i;
  for (int day = 0; day < days && length + kRecordLength <= kLastElement; ++day) {
    H.resize(size_t(length + kRecordLength - 1), 0);
    H[size_t(length - 1)] = int16_t(day);
    H[size_t(length)] = kSecurities;
    H[size_t(length + 1)] = kRegions;
    for (int i = 0; i < kSecurities + kRegions; ++i) {
      seed = seed * 1103515245u + 12345u;
      quotes[size_t(i)] = std::clamp(quotes[size_t(i)] + int((seed >> 16) % 41) - 20, 50, 30000);
      H[size_t(length + 2 + i)] = int16_t(quotes[size_t(i)]);
    }
    length += kRecordLength;
  }
  game.QuoteHistoryLength = length;
  const int recorded = (length - 6) / kRecordLength;
  game.GameDate = krvg::DateSerial(2012, 1, 1) + recorded - 1 + 0.5;
}

void BM_DisplayPriceChart(benchmark::State& state) {
  BenchWindowGame g;
  FillHistory(g.game, int(state.range(0)));
  krvg::RegisterPriceDevWindow(g.env);
  auto* w = g.ShowAsCurrent<krvg::PriceDev>(krvg::kPriceDevClass);
  w->ChartKind = int(state.range(1));
  for (auto _ : state) w->display();
  state.counters["segments"] = double(w->Drawing().Lines.size());
  state.counters["elements"] = double(g.game.QuoteHistoryLength);
}
// Ten years of days, and more days than the history holds (it stops at its last element).
BENCHMARK(BM_DisplayPriceChart)
    ->ArgNames({"days", "kind"})
    ->Args({3653, 0})
    ->Args({3653, 1})
    ->Args({40000, 0})
    ->Args({40000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_DrawPriceChartValues(benchmark::State& state) {
  krvg::GameContext game;
  FillHistory(game, int(state.range(0)));
  const krvg::PriceChartData data = krvg::PriceChartDataOf(game);
  for (auto _ : state) benchmark::DoNotOptimize(krvg::DrawPriceChart(data, krvg::kMaterialsPrices));
}
BENCHMARK(BM_DrawPriceChartValues)->ArgName("days")->Arg(3653)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
