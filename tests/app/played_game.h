// The authored world played by the program's own heartbeats into its second game year, with the
// program's windows over it as main() sets them up and the main window on show, current and
// activated, as the login leaves it. Modal windows return at once and menus pop up nowhere.
// Header only, for the tests that play the program's windows as a whole.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "app/program_windows.h"
#include "data/dates.h"
#include "headless_runner.h"
#include "platform/flex_grid.h"
#include "support/desktop/fake_services.h"
#include "support/temp_folder.h"
#include "support/windows/player_input.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_test_support.h"

namespace krvg::testing {

// The window's pop-up: the figure breakdown where it has one, else the cell hint.
inline FlexGrid* PopupOf(Form& window) {
  return window.MSFlexGrid200() ? window.MSFlexGrid200() : window.MSFlexGrid100();
}

class PlayedIntoTheSecondYear : public ::testing::Test {
 protected:
  PlayedIntoTheSecondYear() {
    headless::PrepareProgramFolder(app);
    EXPECT_TRUE(game.Start()) << game.Failure();
    const double secondYear = DateSerial(Ctx().BaseYear + 2, 2, 10);
    while (Ctx().GameDate < secondYear && Ctx().ClockRunning) game.Step(250);
    EXPECT_TRUE(Ctx().ClockRunning) << game.Failure();
    services.Main.WaitWhileModal = [](Form&) {};
    services.Intro.WaitWhileModal = [](Form&) {};
    env.PopupMenu = [](QMenu&) {};
    SetUpProgramWindows(env, services);
    main = env.Registry.Instance("KRVGDemo");
    env.Registry.SetCurrentForm(main);
    env.Registry.Show(main);
    LetTheDesktopSettle();
  }
  ~PlayedIntoTheSecondYear() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  GameContext& Ctx() { return game.Context(); }

  TestApplicationGuard application;
  TempFolder folder;
  std::filesystem::path app = folder.path() / "game";
  headless::HeadlessGame game{app, 5, 0};
  FakePlatformServices fakes;
  WindowEnvironment env{Ctx(), fakes.Services()};
  ProgramWindowServices services;
  Form* main = nullptr;
};

}  // namespace krvg::testing
