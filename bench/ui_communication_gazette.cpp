// The Gazette's page loader: our first issue with its two pictures, an issue of 220 elements of
// every kind, and the quotations step of the heartbeat at 11 securities and 21 regions.
#include <benchmark/benchmark.h>

#include "bench_windows.h"
#include "data/text_helpers.h"
#include "gazette_author.h"
#include "ui/communication/gazette_window.h"

namespace {

namespace fs = std::filesystem;

// Each benchmark builds its own fixture: a world of 11 securities and 21 regions, the Gazette
// window registered and shown as the current form, and the "KRVG Files" folder created for the
// issues it loads.
struct GazetteBench : krvg::bench::BenchWindowGame {
  GazetteBench() {
    game.LiveCompany.NumberOfSecurities = 11;
    game.NumberOfRegions = 21;
    // Names are set for all 21 indices of both tables, so every region and security index up to 20
    // has a name of at most 20 characters.
    for (int i = 0; i < 21; ++i) {
      game.RegionNames[size_t(i)] = krvg::FitText("Region " + std::to_string(i + 1), 20);
      game.SecurityNames[size_t(i)] = krvg::FitText("Security " + std::to_string(i + 1), 20);
    }
    // All 32 quote slots are filled, each 100 + 7 * i: slot 0 gets 100 and slot 3 gets 121.
    for (size_t i = 0; i < 32; ++i) game.ExchangeQuotes[i] = int16_t(100 + i * 7);
    krvg::RegisterGazetteWindow(env);
    fs::create_directories(folder.path() / "KRVG Files");
    gazette = ShowAsCurrent<krvg::Gazette>(krvg::kGazetteClass);
  }
  // The page is saved as Gazette.krvg in the folder the constructor created, replacing the issue
  // that is there.
  void Issue(const krvg::GazettePage& page) { krvg::SaveGazettePage(page, folder.path() / "KRVG Files" / "Gazette.krvg"); }

  krvg::Gazette* gazette = nullptr;
};

void BM_GazetteLoadOurIssue(benchmark::State& state) {
  GazetteBench bench;
  // Only an empty result counts as success here. The issue files it writes under Files/Gazette are
  // the ones copied just below.
  if (!krvg::gazette::AuthorGazette(bench.folder.path()).empty()) state.SkipWithError("our Gazette was not written");
  // The standard first issue is copied under the name Gazette.krvg; the two picture files keep
  // their own names.
  for (const char* name : {"GazetteInitialStandard.krvg", "Pictureaaa.krvg", "Picturebaa.krvg"})
    fs::copy_file(bench.folder.path() / "Files" / "Gazette" / name,
                  bench.folder.path() / "KRVG Files" / (std::string(name) == "GazetteInitialStandard.krvg" ? "Gazette.krvg" : name),
                  fs::copy_options::overwrite_existing);
  for (auto _ : state) {
    // Each round loads the same file again; reading nTextBoxes keeps the load from being optimised
    // away.
    bench.gazette->LoadGazette();
    benchmark::DoNotOptimize(bench.gazette->nTextBoxes);
  }
}
BENCHMARK(BM_GazetteLoadOurIssue)->Unit(benchmark::kMillisecond);

void BM_GazetteLoad220OfEveryKind(benchmark::State& state) {
  GazetteBench bench;
  // 220 elements of each kind are added to the standard issue, the i-th placed at 100 + 40 * i, so
  // the last sits at 8860.
  krvg::GazettePage page = krvg::gazette::StandardIssue();
  for (int i = 0; i < 220; ++i) {
    const int32_t at = 100 + 40 * i;
    page.Links.push_back({at, at, 2000, "Web/index.html"});
    krvg::GazetteTextBox box;
    box.Left = box.Top = at;
    box.Width = 3000;
    box.Height = 600;
    box.FontName = "Times New Roman";
    box.Caption = "Ostvale Rail climbs again";
    page.TextBoxes.push_back(box);
    page.VerticalRules.push_back({1200, at, at, 0x404040, 1});
    page.HorizontalRules.push_back({1200, at, at, 0x404040, 1});
    krvg::GazetteShape shape;
    shape.Left = shape.Top = at;
    shape.Width = shape.Height = 600;
    page.Shapes.push_back(shape);
    page.Images.push_back({600, at, at, 600, true});
  }
  // The standard issue's own elements come before the added ones, so each resize to 220 keeps them
  // and drops the added elements past the 220th.
  page.Links.resize(220);
  page.TextBoxes.resize(220);
  page.VerticalRules.resize(220);
  page.HorizontalRules.resize(220);
  page.Shapes.resize(220);
  page.Images.resize(220);
  bench.Issue(page);
  for (auto _ : state) {
    bench.gazette->LoadGazette();
    benchmark::DoNotOptimize(bench.gazette->nshapes);
  }
}
BENCHMARK(BM_GazetteLoad220OfEveryKind)->Unit(benchmark::kMillisecond);

void BM_GazetteUpDateBourse(benchmark::State& state) {
  GazetteBench bench;
  // Called once outside the timed loop, so its cost is not part of the measurement.
  bench.gazette->grid_size();
  for (auto _ : state) bench.gazette->UpDateBourse();
}
BENCHMARK(BM_GazetteUpDateBourse)->Unit(benchmark::kMicrosecond);

}  // namespace
