// The pending-decisions window at its fullest: each of the displayed corporation's pending lists
// holds 101 decisions (production orders 501), their days spread over two weeks so that every
// day of the calendar is full. Activation rebuilds the list and the calendar; a turn redraws the
// calendar; update_calendar runs on every new game day.
#include <benchmark/benchmark.h>

#include "bench_windows.h"
#include "data/text_helpers.h"
#include "decisions/decision_model.h"
#include "ui/logs/pending_decisions_window.h"

namespace {

struct FullPendingDecisions : krvg::bench::BenchWindowGame {
  FullPendingDecisions() {
    NameLargestWorld();
    game.GameDate = 40919.4;  // Wednesday 11 January 2012
    krvg::CompanyData& live = game.LiveCompany;
    live.NumberOfMarkets = live.NumberOfAdoptedProducts = live.NumberOfUnits = 21;
    for (int i = 0; i < 21; ++i) live.MarketRegions[size_t(i)] = live.AdoptedProducts[size_t(i)] = live.UnitRegions[size_t(i)] = uint8_t(i);

    krvg::DecisionModel& m = game.Decisions;
    const int k = 1;
    auto day = [](int i) { return 40917 + i % 14; };
    for (int i = 0; i < 101; ++i) {
      const uint8_t a = uint8_t(i % 21), b = uint8_t((i / 21) % 21);
      m.StructuralDecisions[k].push_back({uint8_t(i % 5), a, b, a, day(i), day(i + 3)});
      m.PriceDecisions[k].push_back({a, b, 1000.0f + float(i), day(i), day(i + 2)});
      m.AdvertisingDecisions[k].push_back({a, b, 5000.0f, day(i), day(i + 2)});
      m.DevelopmentDecisions[k].push_back({b, 20000.0f, day(i), day(i + 5)});
      m.ReservedInventoryDecisions[k].push_back({a, b, 40.0f, day(i), day(i + 1)});
      m.MaterialOrders[k].push_back({a, uint8_t(i % 2 ? 100 : b), 12.0f, day(i), day(i + 4), day(i + 9), 0, 0});
      m.TransportActivities[k].push_back({a, 300.0f, b, b, day(i), day(i + 2), uint8_t(i % 2)});
      m.ImprovementDecisions[k].push_back({a, 25000.0f, day(i), day(i + 6)});
      m.CapacityDecisions[k].push_back({a, 25000.0f, day(i), day(i + 6)});
      m.WarehouseDecisions[k].push_back({a, 25000.0f, day(i), day(i + 6)});
      m.LoanApplications[k].push_back({2, 0, 1000000.0f, day(i), 0, 0, 0, 52, 0, 2});
      m.SurveyOrders[k].push_back({day(i), day(i + 7), uint8_t(1 + i % 3), uint8_t(1 + i % 4), a, b, 0, 0});
      m.StockApplications[k].push_back({0, 500000.0f, day(i), 0});
    }
    for (int i = 0; i < 501; ++i)
      m.ProductionOrders[k].push_back({uint8_t(i % 21), uint8_t((i / 21) % 21), 40.0f, day(i), day(i + 1),
                                       float(day(i + 4)) + 0.5f, 0, 0, 0});
    krvg::RegisterPendingDecisionsWindow(env);
    window = ShowAsCurrent<krvg::PendingDecisions>(krvg::kPendingDecisionsClass);
  }

  krvg::PendingDecisions* window = nullptr;
};

void BM_PendingDecisionsActivation(benchmark::State& state) {
  FullPendingDecisions w;
  for (auto _ : state) w.window->formActivate();
}
BENCHMARK(BM_PendingDecisionsActivation)->Unit(benchmark::kMillisecond);

void BM_PendingCalendarTurn(benchmark::State& state) {
  FullPendingDecisions w;
  bool forward = true;
  for (auto _ : state) {
    // Back and forth between the two full weeks.
    if (forward) w.window->rightarrow_Click(0);
    else w.window->leftarrow_Click(0);
    forward = !forward;
  }
}
BENCHMARK(BM_PendingCalendarTurn)->Unit(benchmark::kMillisecond);

void BM_PendingUpdateCalendar(benchmark::State& state) {
  FullPendingDecisions w;
  for (auto _ : state) w.window->update_calendar();
}
BENCHMARK(BM_PendingUpdateCalendar)->Unit(benchmark::kMicrosecond);

}  // namespace
