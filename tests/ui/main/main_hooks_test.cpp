// What start-up and the clock's timers ask of the main window.
#include <QProgressBar>

#include "data/dates.h"
#include "data/text_helpers.h"
#include "engine/game_clock.h"
#include "platform/flex_grid.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "support/memo_parties.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/main_hooks.h"
#include "ui/main/main_window.h"

namespace krvg::testing {
namespace {

// The fixture sets up three corporations with BaseYear 2011. Corporation 1 is named Alpha and
// corporations 2 and 3 are both named Beta, each fitted to 20 characters. It registers the main
// window and points the game's hooks at mainHooks. The destructor clears the hooks before
// mainHooks, a member, is destroyed.
class MainHooksTest : public WindowTest {
 protected:
  MainHooksTest() {
    CreateGameFolders(folder.path());
    game.NumberOfCorporations = 3;
    game.BaseYear = 2011;
    for (int c = 1; c <= 3; ++c) game.CorporationNames[static_cast<size_t>(c)] = FitText(c == 1 ? "Alpha" : "Beta", 20);
    RegisterMainWindow(env, MainWindowServices{});
    game.SetHooks(&mainHooks);
  }
  ~MainHooksTest() override { game.SetHooks(nullptr); }

  MainWindowHooks mainHooks{env};
};

TEST_F(MainHooksTest, StartUpShowsTheMainWindowItsProgressNoteAndTheLogin) {
  // The introduction and login are driven through the hooks here, before the main window is shown.
  EXPECT_EQ(mainHooks.RunIntroductionAndLogin(), 2);
  mainHooks.ShowMainWindow();
  KRVGDemo* main = MainWindowOf(env);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->Timer3.isActive());
  EXPECT_EQ(main->Timer1.interval(), 1000);
  // A busy request maps to the hourglass pointer.
  mainHooks.SetBusyPointer(true);
  EXPECT_EQ(fakes.Cursor.MousePointer(), vbHourglass);
  mainHooks.ShowStartupMessage("Loading Time Variables");
  EXPECT_EQ(main->MsflexGrid1->TextMatrix(0, 0), "Loading Time Variables");
  EXPECT_TRUE(main->MsflexGrid1->isVisible());
  mainHooks.ShowGazetteIcon();
  EXPECT_TRUE(main->GazetteImage->isVisible());
  // An empty start-up message hides the note grid rather than showing a blank one.
  mainHooks.ShowStartupMessage("");
  EXPECT_FALSE(main->MsflexGrid1->isVisible());
  mainHooks.PlaySoundEffect(11);
  EXPECT_EQ(fakes.Sound.Played, std::vector<int>{11});
  // Image11 stays hidden through a plain sound effect. It appears only once a login is announced,
  // and that announcement's message box carries no icon.
  EXPECT_FALSE(main->Image11->isVisible());
  mainHooks.AnnounceLogin("Corporation Alpha has logged in successfully.", "Corporation Login");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Corporation Login");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, 0);
  EXPECT_TRUE(main->Image11->isVisible());
  // Checking for new memos lists the inbox of the corporation named.
  game.CorporationNames[0] = FitText("Game Management", 20);
  ASSERT_TRUE(env.Memos.DeliverMemo(MemoFrom(0, 2, "Welcome", "Hello")));
  mainHooks.ListMemoInbox(1);
  EXPECT_FALSE(env.Memos.UnreadMemoFlag());
  mainHooks.ListMemoInbox(2);
  EXPECT_TRUE(env.Memos.UnreadMemoFlag());
}

TEST_F(MainHooksTest, ClockPanelShowsTheQuarterAndItsSlot) {
  mainHooks.ShowMainWindow();
  KRVGDemo* main = MainWindowOf(env);
  // Before the quarters are laid out: quarter 0 of BaseYear, the bar full.
  game.GameDate = LastDayOfQuarter(2011, 0);
  Timer3Tick(game);
  Timer1Tick(game);
  EXPECT_EQ(main->Label28->Caption(), "0");
  EXPECT_EQ(main->Label3->Caption(), "October-December  2011");
  EXPECT_EQ(main->ProgressBar1->value(), 100);
  // Thirty-minute quarters from now; a quarter of the slot later.
  game.GameSpeedOption = 2;
  LayOutQuarterSlots(game);
  game.ClockRunning = false;  // the panel runs whether or not the heartbeat does
  clock.Advance(450);
  Timer3Tick(game);
  Timer1Tick(game);
  EXPECT_EQ(main->Label28->Caption(), "1");
  EXPECT_EQ(main->Label3->Caption(), "January - March  2012");
  EXPECT_EQ(main->Label4[1]->Caption(), "14:37:40");
  EXPECT_EQ(main->Label25->Caption(), "14:30:10");
  EXPECT_EQ(main->Label26->Caption(), "15:00:10");
  EXPECT_EQ(main->ProgressBar1->value(), 25);
}

TEST_F(MainHooksTest, UnplayableGameIsToldAndEndsWithItsStatus) {
  // The end message is shown with the critical icon, and the exit status passed in (1 here)
  // reaches the exit service unchanged.
  mainHooks.EndProgram("The game cannot start: the data file \"x.krvg\" is missing", 1);
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbCritical);
  EXPECT_NE(fakes.MessageBox.Last().Prompt.find("x.krvg"), std::string::npos);
  ASSERT_TRUE(fakes.Exit.Status.has_value());
  EXPECT_EQ(*fakes.Exit.Status, 1);
}

}  // namespace
}  // namespace krvg::testing
