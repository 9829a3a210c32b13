// The program's windows set up as main() sets them up, on a screen of a given size at 96 dpi,
// over a fresh game in a temporary program folder on a fake clock; modal windows return at once
// and menus pop up nowhere. Header only, for the tests of the program's windows as a whole.
#pragma once

#include "app/program_windows.h"
#include "ui/framework/window_test_support.h"

namespace krvg::testing {

struct ProgramOnScreen : FreshGameWindows {
  explicit ProgramOnScreen(ScreenMetrics screen) : FreshGameWindows(screen) {
    env.PopupMenu = [](QMenu&) {};
    services.Main.WaitWhileModal = [](Form&) {};
    services.Intro.WaitWhileModal = [](Form&) {};
  }

  ProgramWindowServices services;
};

}  // namespace krvg::testing
