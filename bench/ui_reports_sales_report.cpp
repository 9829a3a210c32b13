// The sales report at its largest: 21 markets, 21 adopted products and 21 corporate units, so
// that report 0 has 1,390 columns. The layout of the six grids as the window's load runs it, on
// a window just made; and the tables alone, without painting.
#include <benchmark/benchmark.h>

#include "bench_windows.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "platform/flex_grid.h"
#include "ui/reports/sales_report_window.h"

namespace {

struct LargestSalesReport : krvg::bench::BenchWindowGame {
  LargestSalesReport() {
    game.NumberOfCorporations = 3;
    game.NumberOfRegions = 21;
    game.NumberOfProducts = 21;
    game.BaseYear = 2011;
    for (int i = 0; i < 21; ++i) {
      game.RegionNames[size_t(i)] = krvg::FitText("Region " + std::to_string(i + 1), 20);
      game.ProductNames[size_t(i)] = krvg::FitText("Product " + std::to_string(i + 1), 20);
    }
    game.OwnCorporation = 1;
    game.GameDate = krvg::DateSerial(2014, 12, 20);
    krvg::CompanyData& live = game.LiveCompany;
    live.NumberOfMarkets = live.NumberOfAdoptedProducts = live.NumberOfUnits = 21;
    for (int i = 0; i < 21; ++i) live.MarketRegions[size_t(i)] = live.AdoptedProducts[size_t(i)] = live.UnitRegions[size_t(i)] = uint8_t(i);
    live.AvailableProductsMask = live.OpenMarketsMask = (1 << 21) - 1;
    krvg::RegisterSalesReportWindow(env);
  }
};

void BM_SalesReportLayOut(benchmark::State& state) {
  LargestSalesReport g;
  for (auto _ : state) {
    state.PauseTiming();
    auto* window = new krvg::SalesReportWindow(g.env);
    state.ResumeTiming();
    window->LayOutSalesReport();
    state.PauseTiming();
    if (window->MsflexGrid1[0]->Cols() != 1390) state.SkipWithError("report 0 is not 1,390 columns wide");
    delete window;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SalesReportLayOut)->Unit(benchmark::kMillisecond);

void BM_SalesReportLayOutTablesAlone(benchmark::State& state) {
  LargestSalesReport g;
  const krvg::SalesLayoutSource source = krvg::SalesLayoutSourceOf(g.game, 2014);
  for (auto _ : state) {
    krvg::SalesReportGrids grids;
    krvg::LayOutSalesReport(grids, source);
    benchmark::DoNotOptimize(grids);
  }
}
BENCHMARK(BM_SalesReportLayOutTablesAlone)->Unit(benchmark::kMillisecond);

}  // namespace
