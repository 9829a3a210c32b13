// The transport window at its largest: 21 units on the ring and 101 shipments under way, the most
// the pending list holds. A forced refresh runs after every activation, with the shipments drawn
// on the map or not; the scene steps ten times a second for as long as the window is open; the log
// of 1,000 shipments is what a long game's log button shows.
#include <benchmark/benchmark.h>

#include "bench_windows.h"
#include "data/text_helpers.h"
#include "decisions/decision_model.h"
#include "ui/logs/decision_log.h"
#include "ui/transport/transport_window.h"

namespace {

struct LargestTransportWindow : krvg::bench::BenchWindowGame {
  LargestTransportWindow() {
    NameLargestWorld(20);
    game.GameDate = 40923.3;
    krvg::CompanyData& live = game.LiveCompany;
    live.NumberOfAdoptedProducts = live.NumberOfUnits = 21;
    for (int i = 0; i < 21; ++i) {
      live.AdoptedProducts[size_t(i)] = uint8_t(i);
      live.UnitRegions[size_t(i)] = uint8_t(i % 20);
      live.UnitStatus[size_t(i)] = uint8_t(i % 5);
      for (int p = 0; p < 21; ++p) live.InventoryAvailable(i, p) = float(i * 21 + p);
    }
    auto& shipments = game.Decisions.TransportActivities[1];
    for (int e = 0; e < 101; ++e)
      shipments.push_back({uint8_t(e % 21), 100.0f + float(e), uint8_t((e + 5) % 21), uint8_t(e % 21), 40920,
                           40925 + e % 9, uint8_t(e % 2)});
    krvg::RegisterTransportWindows(env);
    krvg::InstallDecisionLogs(env);
    window = ShowAsCurrent<krvg::TransportWindow>("Transp");
  }

  krvg::TransportWindow* window = nullptr;
};

void BM_TransportForcedRefresh(benchmark::State& state) {
  LargestTransportWindow w;
  for (auto _ : state) {
    w.clock.Advance(1.0);
    w.window->RequestFullRefresh();
    w.window->update_display(0);
  }
}
BENCHMARK(BM_TransportForcedRefresh)->Unit(benchmark::kMillisecond);

void BM_TransportRefreshWithActivitiesShown(benchmark::State& state) {
  LargestTransportWindow w;
  w.clock.Advance(1.0);
  w.window->Command5_Click();
  for (auto _ : state) {
    w.clock.Advance(1.0);
    w.window->RequestFullRefresh();
    w.window->update_display(0);
  }
}
BENCHMARK(BM_TransportRefreshWithActivitiesShown)->Unit(benchmark::kMillisecond);

void BM_TransportLogOfThousandShipments(benchmark::State& state) {
  LargestTransportWindow w;
  krvg::DecisionFileImage file = krvg::DecisionFileImage::Load(w.game, krvg::DecisionFile::Transportation, 1);
  for (int i = 0; i < 1000; ++i)
    file.Append(krvg::TransportRecord{uint8_t(i % 21), 10.0f + float(i), uint8_t((i + 3) % 21), uint8_t(i % 21),
                                      40900 + i / 10, 40906 + i / 10, uint8_t(i % 2)});
  file.Save();
  for (auto _ : state) {
    w.clock.Advance(1.0);
    krvg::ShowDecisionLog(w.env, 1, 8);
  }
}
BENCHMARK(BM_TransportLogOfThousandShipments)->Unit(benchmark::kMillisecond);

void BM_TransportSceneStep(benchmark::State& state) {
  LargestTransportWindow w;
  for (auto _ : state) w.window->Timer1_Timer();
}
BENCHMARK(BM_TransportSceneStep)->Unit(benchmark::kMicrosecond);

}  // namespace
