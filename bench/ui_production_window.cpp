// The production window at its largest: 21 units and 21 adopted products, 200 pending production
// orders and 100 material orders. A forced refresh runs after every activation; the quotation
// step writes the prices on every heartbeat; the production log of 1,000 decisions is what a long
// game's log button shows.
#include <benchmark/benchmark.h>

#include "bench_windows.h"
#include "data/text_helpers.h"
#include "decisions/decision_model.h"
#include "ui/logs/decision_log.h"
#include "ui/production/production_window.h"

namespace {

// Corporation 1's live company filled to 21 units and 21 adopted products, with 200 production and
// 100 material orders pending. The production window is opened as the current one before any
// timing starts.
struct LargestProductionWindow : krvg::bench::BenchWindowGame {
  LargestProductionWindow() {
    NameLargestWorld();
    game.GameDate = 40923.3;
    krvg::CompanyData& live = game.LiveCompany;
    live.NumberOfAdoptedProducts = live.NumberOfUnits = 21;
    for (int i = 0; i < 21; ++i) {
      live.AdoptedProducts[size_t(i)] = live.UnitRegions[size_t(i)] = uint8_t(i);
      // Statuses cycle through 0 to 4, so each status appears at least four times: units 0, 5, 10,
      // 15 and 20 share status 0.
      live.UnitStatus[size_t(i)] = uint8_t(i % 5);
      live.PlantCapacity(i) = 1000;
      live.MaterialsAvailable(i) = float(i);
      for (int p = 0; p < 21; ++p) live.InventoryAvailable(i, p) = float(i * 21 + p);
    }
    // Bits 0 to 20 are set, one per adopted product: (1 << 21) - 1 is 2,097,151.
    live.AvailableProductsMask = (1 << 21) - 1;
    auto& orders = game.Decisions.ProductionOrders[1];
    // The first two fields run over 0 to 20 and 0 to 9. Order 45 gets 3 and 2, and its fifth
    // field, 40920 + e, differs from every other order's.
    for (int e = 0; e < 200; ++e)
      orders.push_back({uint8_t(e % 21), uint8_t((e / 21) % 21), 100.0f + float(e), 40900, 40920 + e, 41000.0f + float(e), 0, 0, 0});
    auto& materials = game.Decisions.MaterialOrders[1];
    for (int e = 0; e < 100; ++e)
      materials.push_back({uint8_t(e % 21), krvg::MaterialDecisionRecord::kVendor, 10.0f, 40920, 40930 + e, 40950, 1000, 900});
    krvg::RegisterProductionWindows(env);
    krvg::InstallDecisionLogs(env);
    window = ShowAsCurrent<krvg::ProductionWindow>("Productions");
  }

  krvg::ProductionWindow* window = nullptr;
};

void BM_ProductionForcedRefresh(benchmark::State& state) {
  LargestProductionWindow w;
  for (auto _ : state) {
    // The clock moves on one unit before each pass, so no two refreshes run at the same time.
    w.clock.Advance(1.0);
    w.window->RequestFullRefresh();
    w.window->update_display();
  }
}
BENCHMARK(BM_ProductionForcedRefresh)->Unit(benchmark::kMillisecond);

void BM_ProductionQuotationStep(benchmark::State& state) {
  LargestProductionWindow w;
  for (auto _ : state) w.window->UpDateBourse();
}
BENCHMARK(BM_ProductionQuotationStep)->Unit(benchmark::kMicrosecond);

void BM_ProductionLogOfThousandDecisions(benchmark::State& state) {
  LargestProductionWindow w;
  krvg::DecisionFileImage file = krvg::DecisionFileImage::Load(w.game, krvg::DecisionFile::Production, 1);
  // Every seventh record carries 100 in its second field instead of a product index, and every
  // eleventh sets its last field to 1. Record 77 does both.
  for (int i = 0; i < 1000; ++i)
    file.Append(krvg::ProductionOrderRecord{uint8_t(i % 21), uint8_t(i % 7 == 0 ? 100 : (i / 21) % 21), 100.0f + float(i),
                                            40900 + i / 10, 40905 + i / 10, 40990.0f + float(i / 10), 0, 0,
                                            uint8_t(i % 11 == 0)});
  // The records are written once, before the loop, so the timed passes measure only the log being
  // shown.
  file.Save();
  for (auto _ : state) {
    w.clock.Advance(1.0);
    krvg::ShowDecisionLog(w.env, 1, 6);
  }
}
BENCHMARK(BM_ProductionLogOfThousandDecisions)->Unit(benchmark::kMillisecond);

}  // namespace
