// Building the main window: every control of its layout created, placed and registered, with its
// menus and badge. The window is built once when the game starts, so this only guards against a
// layout mechanism that costs noticeably more than placing the controls by hand.
#include <benchmark/benchmark.h>

#include "bench_windows.h"
#include "ui/main/main_window.h"

namespace {

void BM_MainWindowBuild(benchmark::State& state) {
  krvg::bench::BenchWindowGame world;
  for (auto _ : state) {
    auto window = std::make_unique<krvg::KRVGDemo>(world.env, krvg::MainWindowServices{});
    benchmark::DoNotOptimize(window.get());
  }
}
BENCHMARK(BM_MainWindowBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
