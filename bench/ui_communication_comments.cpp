// The comments of a screen from a comments file of 100 KB: read, split and shown.
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench_windows.h"
#include "pages/comments_file.h"
#include "support/windows/recording_form.h"
#include "ui/communication/comments_window.h"
#include "ui/communication/register_windows.h"

namespace {

// The comments text is built once, before timing: two link entries, each closed by
// kCommentsLinkEnd, then one line repeated until the text reaches 100 KB. Each timed round opens
// the comments of screen 7 on the "market" form, the same number the file is written under.
void BM_ShowComments100KB(benchmark::State& state) {
  krvg::bench::BenchWindowGame bench;
  krvg::RegisterStandInWindows(bench.env, std::make_shared<krvg::CallJournal>());
  krvg::ui_communication::RegisterWindows(bench.env);
  std::filesystem::create_directories(bench.folder.path() / "Files" / "Preset Files");
  std::string item = "Web/index.html" + std::string(1, krvg::kCommentsLinkEnd) + "Web/world.html" +
                     std::string(1, krvg::kCommentsLinkEnd);
  while (item.size() < 100 * 1024) item += "The quarter's orders, sales and stocks, told in a line of comment.\r\n";
  // The text is written between double quotes in binary mode, so its \r\n line ends reach the file
  // unchanged.
  std::ofstream(krvg::CommentsFilePath(bench.folder.path(), 7), std::ios::binary) << '"' << item << '"';
  krvg::Form* market = bench.ShowAsCurrent<krvg::Form>("market");
  for (auto _ : state) krvg::OpenComments(bench.env, *market, 7);
}
BENCHMARK(BM_ShowComments100KB)->Unit(benchmark::kMillisecond);

}  // namespace
