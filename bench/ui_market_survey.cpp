// The survey catalogue of the largest world its price list serves (10 products, 4 regions, 20
// corporations): the tree the survey window builds when it loads, and the pricing of a node,
// the type node of Company Pricing summing every product, region and corporation.
#include <benchmark/benchmark.h>

#include "bench_windows.h"
#include "data/text_helpers.h"
#include "decisions/parameter_tables.h"
#include "ui/market/survey_catalogue_logic.h"
#include "ui/market/survey_window.h"

namespace {

struct LargestCatalogue : krvg::bench::BenchWindowGame {
  LargestCatalogue() {
    game.NumberOfCorporations = 20;
    game.NumberOfRegions = 4;
    game.NumberOfProducts = 10;
    for (int i = 0; i < 21; ++i) {
      game.RegionNames[size_t(i)] = krvg::FitText("Region " + std::to_string(i + 1), 20);
      game.ProductNames[size_t(i)] = krvg::FitText("Product " + std::to_string(i + 1), 20);
      game.CorporationNames[size_t(i)] = krvg::FitText("Corporation " + std::to_string(i), 20);
    }
    game.OwnCorporation = 1;
    game.GameDate = 40923.3;
    krvg::SetDefaultParameters(game);
    krvg::FillParameterTables(game);
    krvg::RegisterSurveyWindow(env);
    window = ShowAsCurrent<krvg::OrdSurv>(krvg::kSurveyClass);
  }
  krvg::OrdSurv* window = nullptr;
};

void BM_SurveyTreeOfTheLargestWorld(benchmark::State& state) {
  LargestCatalogue w;
  for (auto _ : state) w.window->BuildSurveyTree();
}
BENCHMARK(BM_SurveyTreeOfTheLargestWorld)->Unit(benchmark::kMillisecond);

void BM_SurveyPricingOfTheWidestNode(benchmark::State& state) {
  LargestCatalogue w;
  for (auto _ : state) benchmark::DoNotOptimize(krvg::PriceSurveyNode(w.game, "MSbaacaa", 2));
}
BENCHMARK(BM_SurveyPricingOfTheWidestNode)->Unit(benchmark::kMicrosecond);

}  // namespace
