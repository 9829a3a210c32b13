// The game day of the three corporations of the authored world after one game year of automatic
// play (12 units, 4 markets and 3 products each, some 500 receivables outstanding): read, book and
// write three live files and reload the displayed one, then the market volumes and the quotation
// record. Before every timed day the live files, the decision tables and the market model are put
// back as they stood after the year, so every iteration books the same ordinary day.
//
//   BM_DailySimulationStep   one RunDailySimulationStep; the target is well under 0.5 ms
//   BM_LiveFilesReadAndWritten   the floor of the step's file work: each of the three live files
//                            read into the working copy and written back once; the step should
//                            stay within three times this
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "support/authored_game.h"
#include "data/company_file.h"
#include "data/dates.h"
#include "data/general_control.h"
#include "data/vb.h"
#include "decisions/game_session.h"
#include "decisions/parameter_tables.h"
#include "decisions/quotes.h"
#include "engine/automatic_decisions.h"
#include "engine/company_session.h"
#include "engine/daily_step.h"
#include "engine/executor.h"
#include "engine/game_context.h"
#include "engine/quotation_step.h"
#include "world_author.h"

namespace {

namespace fs = std::filesystem;
using namespace krvg;
using krvg::bench::BenchFolder;

// A generator of its own with a fixed seed, so every run plays the same year.
class FixedRandom : public IRandom {
 public:
  double Next() override { return inner_.Next(); }
  void reseedFromClock() override {}
  bool SaveState(std::unique_ptr<State>& state) const override { return inner_.SaveState(state); }
  bool RestoreState(const State& state) override { return inner_.RestoreState(state); }

 private:
  StandardRandom inner_{2012};
};

std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutBytes(const fs::path& file, const std::vector<char>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct YearPlayed {
  BenchFolder folder;
  FixedRandom random;
  GameContext ctx;

  YearPlayed() {
    ctx.AppFolder = folder.path();
    ctx.SetRandom(&random);
    krvg::testing::StartAuthoredGame(ctx);

    // 2012 as the heartbeat plays it, to the morning of 2 January 2013.
    double lastAutomatic = 0.0;
    for (double day = DateSerial(2012, 1, 1); day <= DateSerial(2013, 1, 1); day += 1.0)
      krvg::testing::PlayAuthoredDay(ctx, day, lastAutomatic);
    ctx.GameDate = DateSerial(2013, 1, 2) + 0.003;
  }
};

void BM_DailySimulationStep(benchmark::State& state) {
  YearPlayed game;
  GameContext& ctx = game.ctx;
  std::array<std::vector<char>, 4> files;
  for (int c = 1; c <= 3; ++c) files[static_cast<size_t>(c)] = Bytes(CompanyFilePath(ctx, kLivePeriod, c));
  const auto decisions = std::make_unique<DecisionModel>(ctx.Decisions);
  const auto market = std::make_unique<MarketModelState>(ctx.Market);
  const DailyStepProgress progress = ctx.DailyStep;
  const int32_t history = ctx.QuoteHistoryLength;

  for (auto _ : state) {
    state.PauseTiming();
    for (int c = 1; c <= 3; ++c) PutBytes(CompanyFilePath(ctx, kLivePeriod, c), files[static_cast<size_t>(c)]);
    ctx.Decisions = *decisions;
    ctx.Market = *market;
    ctx.DailyStep = progress;
    ctx.QuoteHistoryLength = history;
    state.ResumeTiming();
    RunDailySimulationStep(ctx);
  }
  state.counters["queue"] = static_cast<double>(ctx.Decisions.DecisionQueueCount());
}
BENCHMARK(BM_DailySimulationStep)->Unit(benchmark::kMicrosecond);

void BM_LiveFilesReadAndWritten(benchmark::State& state) {
  YearPlayed game;
  GameContext& ctx = game.ctx;
  for (auto _ : state) {
    for (int c = 1; c <= 3; ++c) {
      const FileStore::Hold hold(ctx.Files());
      ReadCompanyFile(ctx, kWorkSlot, kLivePeriod, c);
      WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, c);
    }
  }
}
BENCHMARK(BM_LiveFilesReadAndWritten)->Unit(benchmark::kMicrosecond);

}  // namespace
