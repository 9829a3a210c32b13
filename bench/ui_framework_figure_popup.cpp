// A breakdown pop-up of 23 x 23 cells painted into the window's hidden MSFlexGrid200: the
// texts, bold totals, right-aligned figures and merge flags of a units-by-products breakdown.
// Target: under 5 ms, so that the pop-up is there as the mouse button goes down.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_support.h"
#include "engine/game_context.h"
#include "figures/figure_table.h"
#include "platform/flex_grid.h"
#include "platform/qt_services.h"
#include "support/windows/recording_form.h"
#include "ui/framework/figure_popup.h"
#include "ui/framework/form.h"
#include "ui/framework/window_environment.h"

namespace {

void EnsureApp() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "krvg_bench_ui_framework_figure_popup";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  new QApplication(argc, argv);  // lives until the program ends
}

krvg::FigureTable UnitsByProducts() {
  constexpr int kSize = 23;  // heading, 21 units or products, total
  krvg::FigureTable t(kSize, kSize);
  t.SetColWidth(0, 2000);
  for (int c = 1; c < kSize; ++c) t.SetColWidth(c, 1500);
  for (int r = 0; r < kSize; ++r) {
    for (int c = 0; c < kSize; ++c) {
      const bool heading = r == 0 || c == 0;
      const bool total = r == kSize - 1 || c == kSize - 1;
      std::string text = heading ? "Product " + std::to_string(c) : std::string(((r + c) & 1) ? " " : "") +
                                                                        std::to_string(1000 * (r + c)) + ",000";
      t.Set(r, c, std::move(text), heading || total, heading, heading ? krvg::kAlignLeftCentre : krvg::kAlignRightCentre);
    }
  }
  t.SetMergeRow(kSize - 1, true);
  return t;
}

void BM_RenderFigureTableHidden(benchmark::State& state) {
  EnsureApp();
  krvg::bench::BenchFolder folder;
  krvg::GameContext game;
  game.AppFolder = folder.path();
  krvg::QtPlatformServices platform(game.AppFolder);
  krvg::WindowEnvironment env(game, platform.Services());
  krvg::RegisterStandInWindows(env, std::make_shared<krvg::CallJournal>());
  krvg::Form* form = env.Registry.Instance("PL");
  env.Registry.SetCurrentForm(form);
  const krvg::FigureTable table = UnitsByProducts();
  for (auto _ : state) {
    krvg::FlexGrid* grid = krvg::RenderFigureTable(env, table);
    grid->hide();
    benchmark::DoNotOptimize(grid);
  }
}
BENCHMARK(BM_RenderFigureTableHidden)->Unit(benchmark::kMicrosecond);

}  // namespace
