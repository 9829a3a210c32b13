// Start-up to the first heartbeat: the program's start-up in a fresh program folder holding the
// world (folders, loose files, defaults, reset, world, parameter tables, quotations, the login
// with a session for every corporation, slots, unit names), then the first Timer3 tick, whose
// heartbeat plays the first game day.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "headless_runner.h"

namespace {

void BM_StartupToFirstHeartbeat(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("krvg_bench_startup_" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    krvg::headless::PrepareProgramFolder(folder);
    auto game = std::make_unique<krvg::headless::HeadlessGame>(folder, 1, 0);
    state.ResumeTiming();
    if (!game->Start()) state.SkipWithError(game->Failure().c_str());
    game->Step(250);
    if (game->Heartbeats() != 1) state.SkipWithError("the first tick ran no heartbeat");
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartupToFirstHeartbeat)->Unit(benchmark::kMillisecond);

}  // namespace
