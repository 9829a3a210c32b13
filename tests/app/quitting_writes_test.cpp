// Leaving a game that has run for weeks: whichever way the player leaves it, the data files get
// what the game held between two game days, as one set; a set that cannot be written is told and
// leaves the files as the last whole game day left them.
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QPushButton>

#include "app/program_windows.h"
#include "data/company_file.h"
#include "data/file_store.h"
#include "data/files.h"
#include "decisions/decision_model.h"
#include "engine/executor.h"
#include "engine/heartbeat.h"
#include "headless_runner.h"
#include "support/desktop/fake_services.h"
#include "support/temp_folder.h"
#include "ui/communication/gazette_window.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/intro.h"
#include "ui/main/main_window.h"

namespace krvg::testing {
namespace {

namespace fs = std::filesystem;
using Files = std::map<fs::path, std::optional<std::string>>;

std::optional<std::string> OnDisk(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The end of the program as far as the files go: what they hold when it is asked to end is what
// the player leaves behind (the real end never comes back to the caller).
class ExitThatReadsTheFiles : public IProgramExit {
 public:
  void EndProgram(int status) override {
    ++Calls;
    if (Status) return;
    Status = status;
    for (const auto& [file, bytes] : Watched) Left[file] = OnDisk(file);
  }
  Files Watched;
  Files Left;
  std::optional<int> Status;
  int Calls = 0;
};

// A game of the authored world played 25 game days and a part of the next one by the program's
// own heartbeats, with the program's windows set up over it as main() sets them up.
class PlayedGame {
 public:
  PlayedGame() {
    headless::PrepareProgramFolder(app);
    EXPECT_TRUE(game.Start()) << game.Failure();
    while (game.GameDays() < 25 && Ctx().ClockRunning) game.Step(250);
    // Some heartbeats into the next day: their production progress waits in the store.
    for (int i = 0; i < 6; ++i) game.Step(250);
    EXPECT_TRUE(Ctx().ClockRunning) << game.Failure();
    EXPECT_GE(game.GameDays(), 25);

    for (int c = 1; c <= 3; ++c) {
      exit.Watched[CompanyFilePath(Ctx(), kLivePeriod, c)];
      for (int f = 0; f <= static_cast<int>(DecisionFile::StockApplications); ++f)
        exit.Watched[DecisionFilePath(Ctx(), static_cast<DecisionFile>(f), c)];
    }

    services.Main.WaitWhileModal = [](Form&) {};
    // The closing sequence: the player clicks it away.
    services.Intro.WaitWhileModal = [](Form& form) {
      if (auto* intro = dynamic_cast<Intro*>(&form)) intro->ProceedFromIntro();
    };
    env.PopupMenu = [](QMenu&) {};
    SetUpProgramWindows(env, services);
    main = dynamic_cast<KRVGDemo*>(env.Registry.Instance("KRVGDemo"));
    env.Registry.SetCurrentForm(main);
    env.Registry.Show(main);
  }
  ~PlayedGame() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  GameContext& Ctx() { return game.Context(); }

  // The watched files as the game holds them (the store's images, the disk's where it holds none).
  Files Held() {
    Files held;
    for (const auto& [file, unused] : exit.Watched) {
      const BinaryImage& image = Ctx().Files().Read(file);
      if (image.exists()) held[file] = std::string(image.bytes().begin(), image.bytes().end());
      else held[file] = std::nullopt;
    }
    return held;
  }
  Files Disk() const {
    Files disk;
    for (const auto& [file, unused] : exit.Watched) disk[file] = OnDisk(file);
    return disk;
  }
  // The live company file whose held image is ahead of the disk (the one the production moved).
  fs::path LiveFileAhead() {
    const Files held = Held();
    const Files disk = Disk();
    for (int c = 1; c <= 3; ++c) {
      const fs::path live = CompanyFilePath(Ctx(), kLivePeriod, c);
      if (held.at(live) != disk.at(live)) return live;
    }
    return {};
  }

  TestApplicationGuard application;
  TempFolder folder;
  fs::path app = folder.path() / "game";
  headless::HeadlessGame game{app, 5, 0};
  FakePlatformServices fakes;
  ExitThatReadsTheFiles exit;
  WindowEnvironment env{Ctx(), PlatformServices{fakes.MessageBox, fakes.Sound, fakes.Music, fakes.Cursor, exit,
                                                fakes.Screen, &fakes.Desktop}};
  ProgramWindowServices services;
  KRVGDemo* main = nullptr;
};

// The player's ways out of a running game.
struct WayOut {
  const char* name;
  std::function<void(PlayedGame&)> leave;
};
const WayOut kWaysOut[] = {
    {"Quit Game in the menu",
     [](PlayedGame& g) {
       g.fakes.MessageBox.ScriptAnswer(vbYes);
       g.main->ClickMenu("MenuQuit");
     }},
    {"the window manager's close (Alt+F4)",
     [](PlayedGame& g) {
       g.fakes.MessageBox.ScriptAnswer(vbYes);
       g.main->window()->close();
     }},
    {"the main window's stop button", [](PlayedGame& g) { g.main->stopbutton->click(); }},
    {"the Gazette's stop button",
     [](PlayedGame& g) {
       auto* gazette = dynamic_cast<Gazette*>(g.env.Registry.Instance(kGazetteClass));
       g.env.Registry.SetCurrentForm(gazette);
       g.env.Registry.Show(gazette);
       gazette->stopbutton->click();
     }},
};

TEST(QuittingWritesTest, EveryWayOutLeavesTheFilesAsTheGameHeldThem) {
  for (const WayOut& way : kWaysOut) {
    SCOPED_TRACE(way.name);
    PlayedGame g;
    ASSERT_FALSE(g.LiveFileAhead().empty()) << "nothing waited for the next game day";
    const Files held = g.Held();

    way.leave(g);
    ASSERT_EQ(g.exit.Status, 0);
    EXPECT_EQ(g.exit.Left, held);
    EXPECT_FALSE(g.Ctx().ClockRunning);
    EXPECT_FALSE(g.Ctx().Files().HasChanges());
    for (const MessageBoxCall& box : g.fakes.MessageBox.Calls()) EXPECT_NE(box.Icon, vbCritical) << box.Prompt;
  }
}

// A set the disk refuses is written not at all: the player reads which file, the files stay as
// the last whole game day left them, and the program ends all the same with the file-error status.
// So does a game where a window's decision met a damaged file, which the next heartbeat would have
// stopped on.
TEST(QuittingWritesTest, WhatCannotBeWrittenWholeIsToldAndTheFilesStayAsTheLastDayLeftThem) {
  struct Case {
    const char* name;
    bool damagedFileMet;
    const WayOut& way;
  };
  for (const Case& c : {Case{"a refused file", false, kWaysOut[0]}, Case{"a refused file", false, kWaysOut[2]},
                        Case{"a damaged file met", true, kWaysOut[1]}}) {
    SCOPED_TRACE(std::string(c.name) + ", " + c.way.name);
    PlayedGame g;
    const fs::path ahead = g.LiveFileAhead();
    ASSERT_FALSE(ahead.empty());
    const Files before = g.Disk();
    std::string named = ahead.string();

    FileSwapLimits limits;
    if (c.damagedFileMet) {
      const fs::path damaged = DecisionFilePath(g.Ctx(), DecisionFile::Prices, 1);
      g.Ctx().DamagedFileMet = std::make_exception_ptr(DamagedFileError(damaged, "is cut short"));
      named = damaged.string();
    } else {
      limits.refused = ahead;
    }
    c.way.leave(g);

    ASSERT_EQ(g.exit.Status, kFileErrorExitStatus);
    EXPECT_EQ(g.exit.Calls, 1);
    EXPECT_EQ(g.Ctx().ExitStatus, kFileErrorExitStatus);
    EXPECT_EQ(g.exit.Left, before);
    const MessageBoxCall& box = g.fakes.MessageBox.Last();
    EXPECT_EQ(box.Icon, vbCritical);
    EXPECT_EQ(box.Title, "The Korvalen Game");
    EXPECT_NE(box.Prompt.find(named), std::string::npos) << box.Prompt;
    EXPECT_EQ(box.Prompt.rfind(c.damagedFileMet ? "The game cannot go on: the data file " : kEndFileFaultMessage, 0), 0u)
        << box.Prompt;
    // Nothing stays held to be written later.
    EXPECT_FALSE(g.Ctx().Files().HasChanges());
  }
}

// A way out taken from inside a heartbeat's work (a box a window showed as the heartbeat refreshed
// it) leaves the files as the heartbeats before it left them, never with half of its work.
TEST(QuittingWritesTest, LeavingInsideAHeartbeatWritesWhatTheHeartbeatsBeforeItLeft) {
  PlayedGame g;
  ASSERT_FALSE(g.LiveFileAhead().empty());
  const Files held = g.Held();
  bool left = false;
  g.Ctx().Heartbeat.Procedures.RunStandingDecision = [&](GameContext& ctx, int corporation, int listIndex) {
    RunStandingDecision(ctx, corporation, listIndex);
    if (left) return;
    left = true;
    g.main->stopbutton->click();
  };
  for (int i = 0; i < 40 && !left; ++i) g.game.Step(250);
  ASSERT_TRUE(left) << "no batch in production";
  ASSERT_EQ(g.exit.Status, 0);
  EXPECT_EQ(g.exit.Left, held);
}

}  // namespace
}  // namespace krvg::testing
