// The investment window at its largest: 21 units, 100 pending investments of each kind, and logs
// of 1,000 investments each. The refresh runs after every live reload and every log; activation
// reads the three logs and refreshes.
#include <benchmark/benchmark.h>

#include "bench_windows.h"
#include "data/text_helpers.h"
#include "decisions/decision_model.h"
#include "ui/investment_finance/investment_window.h"
#include "ui/logs/decision_log.h"

namespace {

// Three corporations, the own one being 1; 13 named regions with price index 100 at entries 3 + 3
// * r of table 1 (entries 3 to 39); 21 units, unit u in region u % 13 with status u % 5; and 100
// pending decisions of each investment kind for corporation 1.
struct LargestInvestmentWindow : krvg::bench::BenchWindowGame {
  LargestInvestmentWindow() {
    game.NumberOfCorporations = 3;
    game.NumberOfRegions = 13;
    for (int r = 0; r < 13; ++r) game.RegionNames[size_t(r)] = krvg::FitText("Region " + std::to_string(r + 1), 20);
    game.OwnCorporation = 1;
    game.GameDate = 40923.3;
    game.PriceTableIndex = 1;
    for (int r = 0; r < 13; ++r) game.PriceIndexTable[1][size_t(3 + 3 * r)] = 100.0f;
    krvg::CompanyData& live = game.LiveCompany;
    live.NumberOfUnits = 21;
    for (int u = 0; u < 21; ++u) {
      live.UnitRegions[size_t(u)] = uint8_t(u % 13);
      live.UnitStatus[size_t(u)] = uint8_t(u % 5);
      live.UnitProductivity(u) = 1.0f;
      live.PlantCapacity(u) = 5000.0f + float(u);
      live.UnitWarehouseCapacity(u) = 2000.0f;
    }
    krvg::DecisionModel& m = game.Decisions;
    for (auto* list : {&m.ImprovementDecisions, &m.CapacityDecisions, &m.WarehouseDecisions})
      for (int i = 0; i < 100; ++i)
        (*list)[1].push_back({uint8_t(i % 21), 1000.0f * float(i + 1), 40920 + i / 10, 40930 + i / 5});
    // The window classes and the decision logs are installed before ShowAsCurrent looks up
    // "Investm".
    krvg::RegisterInvestmentWindows(env);
    krvg::InstallDecisionLogs(env);
    window = ShowAsCurrent<krvg::InvestmentWindow>("Investm");
  }

  // Appends 1,000 records to each of corporation 1's three investment logs and saves them. Only
  // the activation benchmark calls it, so the refresh benchmark runs with the logs as the fixture
  // left them.
  void FileLogs() {
    for (krvg::DecisionFile kind : {krvg::DecisionFile::Improvement, krvg::DecisionFile::CapacityInvestment,
                                    krvg::DecisionFile::WarehouseInvestment}) {
      krvg::DecisionFileImage file = krvg::DecisionFileImage::Load(game, kind, 1);
      for (int i = 0; i < 1000; ++i)
        file.Append(krvg::InvestmentDecisionRecord{uint8_t(i % 21), 1000.0f * float(i + 1), 40900 + i / 50,
                                                   40920 + i / 50});
      file.Save();
    }
  }

  krvg::InvestmentWindow* window = nullptr;
};

void BM_InvestmentRefresh(benchmark::State& state) {
  LargestInvestmentWindow w;
  for (auto _ : state) {
    // The bench clock moves forward by 1.0 before every call, so no call sees the clock time of
    // the call before it.
    w.clock.Advance(1.0);
    w.window->update_display();
  }
}
BENCHMARK(BM_InvestmentRefresh)->Unit(benchmark::kMillisecond);

void BM_InvestmentActivationWithThreeLogsOfThousand(benchmark::State& state) {
  LargestInvestmentWindow w;
  w.FileLogs();
  for (auto _ : state) {
    w.clock.Advance(1.0);
    w.window->formActivate();
  }
}
BENCHMARK(BM_InvestmentActivationWithThreeLogsOfThousand)->Unit(benchmark::kMillisecond);

}  // namespace
