// The program's windows set up as main() sets them up, on a screen of a given size at 96 dpi,
// over a fresh game in a temporary program folder on a fake clock; modal windows return at once
// and menus pop up nowhere. Header only, for the tests of the program's windows as a whole.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "app/program_windows.h"
#include "ui/framework/window_test_support.h"

namespace krvg::testing {

struct ProgramOnScreen {
  explicit ProgramOnScreen(ScreenMetrics screen) : fakes(screen) {
    game.AppFolder = folder.path();
    game.SetClock(&clock);
    game.SetHooks(&hooks);
    program.PopupMenu = [](QMenu&) {};
    services.Main.WaitWhileModal = [](Form&) {};
    services.Intro.WaitWhileModal = [](Form&) {};
  }
  ~ProgramOnScreen() {
    game.SetHooks(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ProgramOnScreen(const ProgramOnScreen&) = delete;
  ProgramOnScreen& operator=(const ProgramOnScreen&) = delete;

  TestApplicationGuard application;
  TempFolder folder;
  FakeClock clock{40909.0 + (14 * 3600 + 30 * 60 + 10) / 86400.0};
  GameContext game;
  FakePlatformServices fakes;
  WindowEnvironment program{game, fakes.Services()};
  QtUiHooks hooks{program};
  ProgramWindowServices services;
};

}  // namespace krvg::testing
