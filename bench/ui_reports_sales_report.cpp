// The sales report at its largest: 21 markets, 21 adopted products and 21 corporate units, so
// that report 0 has 1,390 columns. The layout of the six grids as the window's load runs it, on
// a window just made; and the tables alone, without painting. The refresh from outside after
// every daily read, and an activation in December, which draws every report from January, with
// figures in every month, market, product and unit.
#include <benchmark/benchmark.h>

#include "bench_windows.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "platform/flex_grid.h"
#include "ui/reports/sales_report_window.h"

namespace {

struct LargestSalesReport : krvg::bench::BenchWindowGame {
  LargestSalesReport() {
    NameLargestWorld();
    game.BaseYear = 2011;
    game.GameDate = krvg::DateSerial(2014, 12, 20);
    krvg::CompanyData& live = game.LiveCompany;
    krvg::testing::OpenLargestCompany(live);
    for (int u = 0; u < 21; ++u)
      for (int p = 0; p < 21; ++p) {
        for (int k = 0; k < 12; ++k) {
          live.MonthlyOrders(u, p, k) = float(100 + u + p + k);
          live.MonthlySalesVolume(u, p, k) = float(90 + u + k);
          live.MonthlyRevenue(u, p, k) = float(1000 * (u + 1) + p * k);
        }
        live.TradeDebtors(u, p) = float(500 * u + p);
        live.InventoryAvailable(u, p) = float(u + p);
      }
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

void BM_SalesReportRefreshFromOutside(benchmark::State& state) {
  LargestSalesReport g;
  auto* window = g.ShowAsCurrent<krvg::SalesReportWindow>(krvg::kSalesReportClass);
  for (auto _ : state) {
    g.clock.Advance(1.0);
    g.game.LiveCompany.MonthlyOrders(0, 0, 11) += 1;
    window->update_display(1, 0);
  }
}
BENCHMARK(BM_SalesReportRefreshFromOutside)->Unit(benchmark::kMillisecond);

void BM_SalesReportActivationInDecember(benchmark::State& state) {
  LargestSalesReport g;
  auto* window = g.ShowAsCurrent<krvg::SalesReportWindow>(krvg::kSalesReportClass);
  for (auto _ : state) window->formActivate();
}
BENCHMARK(BM_SalesReportActivationInDecember)->Unit(benchmark::kMillisecond);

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
