// Building the main window: every control of its layout created, placed and registered, with its
// menus and badge. The window is built once when the game starts, so this only guards against a
// layout mechanism that costs noticeably more than placing the controls by hand.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_support.h"
#include "engine/game_context.h"
#include "platform/qt_services.h"
#include "ui/framework/window_environment.h"
#include "ui/main/main_window.h"

namespace {

void EnsureApp() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "krvg_bench_ui_main_window_build";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  new QApplication(argc, argv);  // lives until the program ends
}

void BM_MainWindowBuild(benchmark::State& state) {
  EnsureApp();
  krvg::bench::BenchFolder folder;
  krvg::GameContext game;
  game.AppFolder = folder.path();
  krvg::QtPlatformServices platform(game.AppFolder);
  krvg::WindowEnvironment env(game, platform.Services());
  for (auto _ : state) {
    auto window = std::make_unique<krvg::KRVGDemo>(env, krvg::MainWindowServices{});
    benchmark::DoNotOptimize(window.get());
  }
}
BENCHMARK(BM_MainWindowBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
