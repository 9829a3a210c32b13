// The operations reports at their largest: 21 units, markets and adopted products. An activation
// reads the shown quarter and the one before and redraws every grid.
#include <benchmark/benchmark.h>

#include "bench_windows.h"

#include "data/company_file.h"
#include "data/text_helpers.h"
#include "support/small_world.h"
#include "ui/reports/material_flow_window.h"
#include "ui/reports/profitability_window.h"

namespace {

constexpr int kAll = krvg::kMaxEntities;

// Values grow with the unit index i, and per cell with i + j, times scale, so each period differs:
// Turnover(2, 3) is 15,000 at scale 3 and 20,000 at scale 4.
void FillLargest(krvg::CompanyData& c, float scale) {
  c.NumberOfUnits = c.NumberOfMarkets = c.NumberOfAdoptedProducts = kAll;
  // Only three accounts, while units, markets and products reach the maximum.
  c.NumberOfAccounts = 3;
  for (int i = 0; i < kAll; ++i) {
    // Regions cycle over 0 to 3 and products over 0 to 2, so many units share a region and a
    // product.
    c.UnitRegions[size_t(i)] = uint8_t(i % 4);
    c.MarketRegions[size_t(i)] = uint8_t(i % 4);
    c.AdoptedProducts[size_t(i)] = uint8_t(i % 3);
    // Unit 0 has zero overheads and wages, since both are multiplied by i.
    c.ProductionOverheads(i) = scale * 1000.0f * float(i);
    c.WageCosts(i) = scale * 700.0f * float(i);
    c.PlantCapacity(i) = 3840.0f;
    c.UnitWarehouseCapacity(i) = 5000.0f;
    c.ProductAdoptionCosts(i) = scale * 300.0f;
    for (int j = 0; j < kAll; ++j) {
      c.Turnover(i, j) = scale * 1000.0f * float(i + j);
      c.CostOfGoodsSold(i, j) = scale * 600.0f * float(i + j);
      c.AdvertisingCosts(i, j) = scale * 10.0f * float(i + j);
      c.ProductionVolume(i, j) = scale * 20.0f * float(i + j);
      c.InventoryAvailable(i, j) = scale * 5.0f * float(i + j);
      c.FinishedGoodsValue(i, j) = scale * 50.0f * float(i + j);
      c.SalesVolume(i, j) = scale * 15.0f * float(i + j);
      c.GoodsReceivedVolume(i, j) = scale * 2.0f * float(i + j);
    }
  }
}

struct LargestReports : krvg::bench::BenchWindowGame {
  LargestReports() {
    krvg::testing::SetUpSmallWorld(game, folder.path());
    game.BaseYear = 2011;
    game.OwnCorporation = 1;
    game.CurrentQuarter = 10;
    // Twenty and a half days into quarter 10, the current one.
    game.GameDate = krvg::FirstDayOfQuarter(game, 10) + 20.5;
    // Quarters 8 and 9 are stored with scales 2 and 3, so the two quarters an activation reads
    // hold different figures.
    for (auto [period, scale] : {std::pair{8, 2.0f}, {9, 3.0f}}) {
      // Cleared first, so fields that FillLargest does not set carry nothing over from the period
      // written before.
      game.WorkCompany = krvg::CompanyData{};
      FillLargest(game.WorkCompany, scale);
      krvg::WriteCompanyFile(game, krvg::kWorkSlot, period, 1);
    }
    // Live figures at scale 4 differ from both stored quarters.
    FillLargest(game.LiveCompany, 4.0f);
    krvg::RegisterProfitabilityWindow(env);
    krvg::RegisterMaterialFlowWindow(env);
  }
};

void BM_ProfitabilityActivation(benchmark::State& state) {
  LargestReports f;
  auto* w = f.ShowAsCurrent<krvg::ProfitabilityWindow>(krvg::kProfitabilityClass);
  // Each pass repeats the activation of a window already shown before timing starts.
  for (auto _ : state) w->formActivate();
}
BENCHMARK(BM_ProfitabilityActivation)->Unit(benchmark::kMillisecond);

void BM_MaterialFlowActivation(benchmark::State& state) {
  LargestReports f;
  auto* w = f.ShowAsCurrent<krvg::MaterialFlowWindow>(krvg::kMaterialFlowClass);
  for (auto _ : state) w->formActivate();
}
BENCHMARK(BM_MaterialFlowActivation)->Unit(benchmark::kMillisecond);

}  // namespace
