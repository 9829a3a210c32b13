// The memo store on an inbox and a memo log of 1,000 memos each: listing the inbox into the memo
// window's list (here a list that only counts its rows), and marking one memo read, which rewrites
// the reader's inbox and the sender's memo log.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "data/data_context.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "memos/memo_record.h"
#include "memos/memo_store.h"

namespace krvg {
namespace {

constexpr int kMemos = 1000;

class CountingList : public MemoWindows, public MemoListView {
 public:
  MemoListView* MemoWindowOnShow() override { return this; }
  MemoDialogView* ReadingDialog() override { return nullptr; }
  void ArrowPointer() override {}
  void ClearInbox() override { rows = 0; }
  void AddInboxRow(const MemoListRow& row) override { rows += static_cast<int>(row.Topic.size() > 0); }
  void StartBlinking() override {}
  void ShowInbox() override {}
  void ClearMemoLog() override {}
  void AddMemoLogRow(const MemoListRow&) override {}
  void ShowMemoLog() override {}
  int rows = 0;
};

// Beta's memos to Alpha: Alpha's inbox and Beta's memo log, each of 1,000 unread memos.
struct MemoWorld {
  MemoWorld() {
    std::filesystem::create_directories(folder.path() / "Files" / "Memos");
    ctx.AppFolder = folder.path();
    ctx.NumberOfCorporations = 3;
    const char* names[] = {"Game Management", "Alpha", "Beta", "Gamma"};
    for (size_t c = 0; c < 4; ++c) ctx.CorporationNames[c] = FitText(names[c], 20);
    ctx.OwnCorporation = 1;
    const std::string body(240, 'x');
    for (int i = 0; i < kMemos; ++i)
      content += QuotedMemoRecord(BuildMemoRecord(DateSerial(2012, 2, 14) + i / 1440.0, 2, 1, {3},
                                                  "Prices of week " + std::to_string(i), body));
    Reset();
    store.SetWindows(&list);
  }
  void Reset() {
    for (const auto& file : {store.InboxPath(1), store.LogPath(2)}) std::ofstream(file, std::ios::binary) << content;
  }
  bench::BenchFolder folder;
  DataContext ctx;
  MemoStore store{ctx};
  CountingList list;
  std::string content;
};

void BM_ListInboxOf1000Memos(benchmark::State& state) {
  MemoWorld world;
  for (auto _ : state) {
    world.store.ListMemoInbox(1);
    benchmark::DoNotOptimize(world.list.rows);
  }
  if (world.list.rows != kMemos) state.SkipWithError("not every memo was listed");
}
BENCHMARK(BM_ListInboxOf1000Memos)->Unit(benchmark::kMillisecond);

void BM_MarkOneOf1000MemosRead(benchmark::State& state) {
  MemoWorld world;
  for (auto _ : state) {
    if (!world.store.MarkMemoRead(1, kMemos / 2)) state.SkipWithError("nothing was marked");
    state.PauseTiming();
    world.Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MarkOneOf1000MemosRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace krvg
