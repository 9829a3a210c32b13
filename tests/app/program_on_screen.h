// The program's windows set up as main() sets them up, on a screen of a given size at 96 dpi,
// over a fresh game in a temporary program folder on a fake clock; modal windows return at once
// and menus pop up nowhere. Header only, for the tests of the program's windows as a whole.
#pragma once

#include "app/program_windows.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/company_login.h"

namespace krvg::testing {

struct ProgramOnScreen : FreshGameWindows {
  explicit ProgramOnScreen(ScreenMetrics screen) : FreshGameWindows(screen) {
    env.PopupMenu = [](QMenu&) {};
    services.Main.WaitWhileModal = [](Form&) {};
    services.Intro.WaitWhileModal = [](Form&) {};
  }

  ProgramWindowServices services;
};

// The login widens from a sliver to its width as it opens, a step at a time on its own timer. A
// test looks at it once the widening has ended, and ends it by running the steps itself: what a
// look after a wait or a few turns of the event loop finds depends on the machine's speed.
inline void WidenTheLogin(CompanyLogin& login) {
  for (int step = 0; step < 20 && login.Timer1.isActive(); ++step) login.Timer1_Timer();
}

}  // namespace krvg::testing
