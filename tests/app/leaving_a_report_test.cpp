// The player opens the current profit and loss account from the main window's menu and leaves it
// by every way the game and the desktop give them. Wherever they land (the main window, or the
// window a right-click entry opened), that window is the current one and the next heartbeat moves
// its badge and its clock hands. The windows are the program's own, on both screens the game must
// work on, and the player's clicks and keys and the window manager's close reach them through the
// top-level window on the screen.
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>

#include "app/program_on_screen.h"
#include "data/company_file.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "support/market_world.h"
#include "support/windows/clock_check.h"
#include "support/windows/player_input.h"

namespace krvg::testing {
namespace {

class LeavingAReport : public ::testing::TestWithParam<int>, protected ProgramOnScreen {
 protected:
  LeavingAReport() : ProgramOnScreen(ScreenMetrics(GetParam(), 768)) {
    SetUpProgramWindows(env, services);
    SetUpMarketWorld(game, folder.path());
    // The account from the start of the game reads the state the game started from.
    WriteCompanyFile(game, kWorkSlot, 0, kAlpha);
    game.CurrentQuarter = 1;
    // The right click's menu: the player chooses the entry named by the way of leaving.
    env.PopupMenu = [this](QMenu& menu) {
      for (QAction* item : menu.actions())
        if (item->text() == rightClickChoice && item->isVisible() && item->isEnabled()) item->trigger();
    };
    // As the login leaves the main window: current, shown and activated.
    main = env.Registry.Instance("KRVGDemo");
    env.Registry.SetCurrentForm(main);
    env.Registry.Show(main);
  }

  Form* OpenTheAccountFromTheMenu() {
    TriggerMenuItems(*main, "Current Profit and Loss Account");
    QCoreApplication::processEvents();
    Form* account = env.Registry.CurrentForm();
    EXPECT_TRUE(account && account->ClassName() == "PL");
    return account && account->ClassName() == "PL" ? account : nullptr;
  }

  // Esc as the player's desktop hands it to the top-level window on the screen; the test lets the
  // event loop run after the way of leaving.
  static void TypeEscape(QWidget* top) { SendKeyTo(top, Qt::Key_Escape, Qt::NoModifier, "\x1b"); }

  // The window the player has landed on is current and on show, and a heartbeat a game hour and
  // a real minute later moves what its clock shows.
  void ExpectTheClockGoesOnCurrent(const char* landsOn) {
    LetTheDesktopSettle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form* landed = env.Registry.CurrentForm();
    ASSERT_NE(landed, nullptr);
    ASSERT_EQ(landed->ClassName(), landsOn);
    ASSERT_NO_FATAL_FAILURE(ExpectAHeartbeatMovesTheClockOn(*this, landed, 15));
    if (landed->label1000(1)) {  // the account has the clock hands alone
      EXPECT_EQ(landed->label1000(3)->Caption(), "14:31:10");
    }
    clock.Advance(-60);
  }

  Form* main = nullptr;
  QString rightClickChoice;
};

TEST_P(LeavingAReport, EveryWayBackLeavesTheWindowThePlayerLandsOnCurrentWithItsClockGoing) {
  struct Way {
    const char* name;
    std::function<void(Form& account)> leave;
    const char* landsOn;
  };
  const Way ways[] = {
      {"its quit picture",
       [](Form& account) { SendClickAt(account.window(), WhereItShows(account.window(), account.Image1())); },
       "KRVGDemo"},
      {"Esc", [](Form& account) { TypeEscape(account.window()); }, "KRVGDemo"},
      // What the window manager sends for a click on the close box of the title bar, and for Alt+F4.
      {"the close box", [](Form& account) { account.window()->close(); }, "KRVGDemo"},
      {"the right-click menu, another window",
       [this](Form& account) {
         rightClickChoice = "Market Decisions";
         SendRightClickOnTheSurface(account);
       },
       "market"},
      {"the right-click menu, quitting declined",
       [this](Form& account) {
         rightClickChoice = "Quit Game";
         fakes.MessageBox.ScriptAnswer(vbNo);
         SendRightClickOnTheSurface(account);
       },
       "KRVGDemo"},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Form* account = OpenTheAccountFromTheMenu();
    ASSERT_NE(account, nullptr);
    way.leave(*account);
    QCoreApplication::processEvents();
    EXPECT_EQ(env.Registry.Existing("PL"), nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectTheClockGoesOnCurrent(way.landsOn));
    if (Form* landed = env.Registry.CurrentForm(); landed != main) TypeEscape(landed->window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(env.Registry.CurrentForm(), main);
  }
  EXPECT_TRUE(env.Breaches.empty());
}

// The market window scrolls on the small screen: the window manager closes its scroll area, which
// hands the close on to the window.
TEST_P(LeavingAReport, AWindowThatScrollsClosedByItsCloseBoxLeavesTheMainWindowsClockGoing) {
  TriggerMenuItems(*main, "&Market Decisions ...");
  QCoreApplication::processEvents();
  Form* market = env.Registry.CurrentForm();
  ASSERT_TRUE(market && market->ClassName() == "market");
  EXPECT_EQ(market->window() != market, GetParam() == 1024);
  market->window()->close();
  EXPECT_EQ(env.Registry.Existing("market"), nullptr);
  ExpectTheClockGoesOnCurrent("KRVGDemo");
}

// The window manager iconifies the account (the minimise button of its frame) and hands the main
// window the focus: the main window is current, with the return sound, and its clock goes on.
// Restored from its icon, the account is current again and its clock hands go on.
TEST_P(LeavingAReport, AnAccountIconifiedAndRestoredByTheWindowManagerTakesTheClockWithIt) {
  Form* account = OpenTheAccountFromTheMenu();
  ASSERT_NE(account, nullptr);
  QWidget* frame = account->window();
  fakes.Sound.Played.clear();
  frame->showMinimized();
  main->window()->activateWindow();
  ExpectTheClockGoesOnCurrent("KRVGDemo");
  EXPECT_EQ(fakes.Sound.Played, std::vector<int>{11});

  frame->showMaximized();
  frame->activateWindow();
  ExpectTheClockGoesOnCurrent("PL");
  EXPECT_TRUE(env.Breaches.empty());
}

INSTANTIATE_TEST_SUITE_P(OnBothScreens, LeavingAReport, ::testing::Values(1024, 1366),
                         [](const ::testing::TestParamInfo<int>& info) { return "Width" + std::to_string(info.param); });

}  // namespace
}  // namespace krvg::testing
