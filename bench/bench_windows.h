// What a window benchmark stands on: the one QApplication, made before anything else (offscreen,
// 96 dpi), a program folder, a fake clock, a fresh game, the recording desktop services and a
// window environment on them. Only the ui_ benchmarks include it.
#pragma once

#include <string>
#include <string_view>

#include <QApplication>

#include "bench_support.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"
#include "support/desktop/fake_services.h"
#include "support/fakes.h"
#include "support/largest_world.h"
#include "ui/framework/window_environment.h"

namespace krvg::bench {

inline void EnsureBenchApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "krvg_bench_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  new QApplication(argc, argv);  // lives until the program ends
}

struct BenchWindowGame {
  BenchWindowGame() {
    game.AppFolder = folder.path();
    game.SetClock(&clock);
  }
  struct ApplicationFirst {
    ApplicationFirst() { EnsureBenchApplication(); }
  } application;
  BenchFolder folder;
  testing::FakeClock clock;
  GameContext game;
  FakePlatformServices fakes;
  WindowEnvironment env{game, fakes.Services()};

  // The largest world a window meets (support/largest_world.h).
  void NameLargestWorld(int regions = 21) { testing::NameLargestWorld(game, regions); }

  // The window of a registered class, made the window on show as navigation would leave it.
  template <class W>
  W* ShowAsCurrent(std::string_view className) {
    auto* window = dynamic_cast<W*>(env.Registry.Instance(className));
    env.Registry.SetCurrentForm(window);
    env.Registry.Show(window);
    return window;
  }
};

}  // namespace krvg::bench
