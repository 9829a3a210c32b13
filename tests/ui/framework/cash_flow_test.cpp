#include "ui/framework/cash_flow.h"

#include <array>
#include <string>

#include <QKeyEvent>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "engine/game_clock.h"
#include "engine/heartbeat.h"
#include "platform/flex_grid.h"
#include "platform/key_catcher.h"
#include "ui/framework/window_shell.h"
#include "window_test_support.h"

namespace krvg {
namespace {

using testing::WindowTest;

class CashFlowTest : public WindowTest {
 protected:
  CashFlowTest() {
    RegisterCashFlowWindow(env);
    game.GameDate = DateSerial(2012, 1, 1) + 0.4;
    CompanyData& live = game.LiveCompany;
    live.CashBalance = 1250000.0;
    live.InitialCash = 1000000.0f;
    live.ShareCapital = 500000.0f;
    live.NumberOfAccounts = 3;
    live.AccountPrincipal(2) = -300000.0f;
    live.RegularRepayments(2) = -100000.0f;
  }
  CashFlow* Window() { return dynamic_cast<CashFlow*>(env.Registry.Existing("CashFlow")); }
  std::string Figure(int row) { return Window()->MsflexGrid1[0]->TextMatrix(row, 1).toStdString(); }
};

TEST_F(CashFlowTest, ItsFiguresAfterALiveReloadWhileVisibleAndEscHidesIt) {
  Open("Sales_report");
  ShowCashFlowWindow(env);
  CashFlow* window = Window();
  ASSERT_NE(window, nullptr);
  // Shown before any reload: the labels, and no figures yet.
  EXPECT_EQ(window->MsflexGrid1[0]->TextMatrix(3, 0), "Loans");
  EXPECT_EQ(window->MsflexGrid1[0]->TextMatrix(0, 1), "Cash Flow");
  EXPECT_EQ(Figure(1), "");

  hooks.RefreshCashFlowIfVisible();
  const std::array<const char*, 7> expected = {"250,000", "-500,000", "-200,000", "-450,000", "0", "0", "0"};
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(Figure(row), expected[size_t(row - 1)]) << row;

  env.CashFlowShown = true;
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QApplication::sendEvent(window, &esc);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(env.CashFlowShown);
  // The sales report is still the window on show.
  EXPECT_EQ(env.Registry.CurrentFormTag(), "sales_report");
}

TEST_F(CashFlowTest, AHiddenWindowIsNotRefreshedAndKeepsItsMarks) {
  ShowCashFlowWindow(env);
  hooks.RefreshCashFlowIfVisible();
  Window()->hide();
  game.LiveCompany.CashBalance += 5000;
  game.GameDate += 1;
  hooks.RefreshCashFlowIfVisible();
  EXPECT_EQ(Figure(1), "250,000");
  // Shown again: the next refresh sees the new day, and the month's change since its mark.
  ShowCashFlowWindow(env);
  hooks.RefreshCashFlowIfVisible();
  EXPECT_EQ(Figure(1), "255,000");
  EXPECT_EQ(Figure(6), "5,000");
  EXPECT_EQ(Figure(7), "0");
}

TEST_F(CashFlowTest, ItsOwnKeyCatcherSwitchesItOffAndTheBalanceSheetBringsItBack) {
  ToggleCashFlowWindow(env);  // from the bank statement
  CashFlow* window = Window();
  ASSERT_TRUE(window->isVisible());
  emit window->Text1->KeyDown(67, 3);
  EXPECT_FALSE(env.CashFlowShown);
  EXPECT_FALSE(window->isVisible());
  BringUpCashFlowIfShown(env);
  EXPECT_FALSE(window->isVisible());

  // Esc while switched on; the balance sheet's next redraw brings it back; the next toggle
  // switches it off with the window already hidden.
  ToggleCashFlowWindow(env);
  window->Form_KeyPress(27);
  EXPECT_FALSE(window->isVisible());
  BringUpCashFlowIfShown(env);
  EXPECT_TRUE(window->isVisible());
  window->Form_KeyPress(27);
  ToggleCashFlowWindow(env);
  EXPECT_FALSE(env.CashFlowShown);
  EXPECT_FALSE(window->isVisible());
  ToggleCashFlowWindow(env);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(CashFlowTest, ItLinesUpWithTheRightEdgeOfTheWindowOnShowAndItsCloseBoxOnlyHidesIt) {
  Form* current = Open("Bank");
  current->showNormal();
  current->setGeometry(30, 40, 900, 600);
  ShowCashFlowWindow(env);
  CashFlow* window = Window();
  EXPECT_NEAR(window->Left() + window->Width(), current->Left() + current->Width(), 15);
  // Its key catcher takes the keys from out of sight: no empty box on the window.
  EXPECT_TRUE(window->Text1->geometry().intersected(window->rect()).isEmpty());
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Window(), window);  // still loaded, marks and all
  EXPECT_EQ(env.Registry.CurrentForm(), current);
}

// A game day as the heartbeat works it, Alpha's live file on disk: the automatic decisions read
// the live file's blocks into the working copy, as the intake does; the daily step books the
// day's cash into the live file and reloads the live state.
class CashFlowGameDayTest : public CashFlowTest {
 protected:
  CashFlowGameDayTest() {
    testing::CreateGameFolders(folder.path());
    game.NumberOfCorporations = 1;
    game.OwnCorporation = 1;
    game.BaseYear = 2011;
    game.GameDate = LastDayOfQuarter(game, 0);
    LayOutQuarterSlots(game);
    game.WorkCompany = game.LiveCompany;
    WriteCompanyFile(game, kWorkSlot, kLivePeriod, 1);
    HeartbeatProcedures& p = game.Heartbeat.Procedures;
    p.MakeAutomaticDecisions = [](GameContext& g, int c) { ReadCompanyFileBlocks(g, kWorkSlot, kLivePeriod, c, "$"); };
    p.RunDailySimulationStep = [this](GameContext& g) {
      ReadCompanyFile(g, kWorkSlot, kLivePeriod, 1);
      g.WorkCompany.CashBalance += dayCash;
      WriteCompanyFile(g, kWorkSlot, kLivePeriod, 1);
      ReadCompanyFile(g, kLiveSlot, kLivePeriod, 1);
    };
    p.ExecuteDueDecisions = [](GameContext&) {};
    p.RunStandingDecision = [](GameContext&, int, int) {};
    p.MoveBourseQuotes = [](GameContext&) {};
    game.ClockRunning = true;
    game.CurrentQuarter = 1;
    game.LastQuarterSeen = 1;
  }

  // The first heartbeat of the day, at a few minutes past midnight, with the day's cash.
  void FirstBeatOf(double day, double cash, bool automaticDecisionsDue) {
    game.GameDate = day + 0.003;
    game.Heartbeat.LastProcessedDay = static_cast<int32_t>(day) - 1;
    game.Heartbeat.LastAutomaticRunDate = automaticDecisionsDue ? game.GameDate - 2.5 : game.GameDate - 1.0;
    dayCash = cash;
    RunClockHeartbeat(game);
  }

  double dayCash = 0.0;
};

TEST_F(CashFlowGameDayTest, TheFirstFiguresOfADayWhoseAutomaticDecisionsComeFirstCountFromTheDayBefore) {
  // Ctrl+Shift+C on the balance sheet, as the player types it.
  Form* sheet = Open("BS");
  auto* shell = new WindowShell(*sheet);
  auto* catcher = new KeyCatcher(sheet);
  shell->WireKeyCatcher(catcher);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03");
  QApplication::sendEvent(catcher, &key);
  ASSERT_NE(Window(), nullptr);
  ASSERT_TRUE(Window()->isVisible());
  EXPECT_EQ(Figure(5), "");

  // The day's automatic decisions read the live file while the window still holds the state of the
  // day before: the window takes its marks there, and the day's reload then shows what the day did.
  FirstBeatOf(DateSerial(2012, 2, 27), -2092107.0, true);
  for (int row : {5, 6, 7}) EXPECT_EQ(Figure(row), "-2,092,107") << row;
  EXPECT_EQ(Figure(1), "-1,842,107");

  // A new day whose first refresh is its reload: the day starts from the state the reload brings.
  FirstBeatOf(DateSerial(2012, 2, 28), 40000.0, false);
  EXPECT_EQ(Figure(5), "-2,052,107");
  EXPECT_EQ(Figure(6), "-2,052,107");
  EXPECT_EQ(Figure(7), "0");
  // The next month's first day with the automatic decisions ahead of its work: the month and
  // the day count from the state before it, the year from the first refresh.
  FirstBeatOf(DateSerial(2012, 3, 1), -8000.0, true);
  EXPECT_EQ(Figure(5), "-2,060,107");
  EXPECT_EQ(Figure(6), "-8,000");
  EXPECT_EQ(Figure(7), "-8,000");
}

TEST_F(CashFlowTest, BeforeTheClockIsSetARefreshWritesNothing) {
  game.GameDate = 0;
  ShowCashFlowWindow(env);
  hooks.RefreshCashFlowIfVisible();
  EXPECT_EQ(Figure(1), "");
  EXPECT_FALSE(Window()->Marks().Marked);
}

}  // namespace
}  // namespace krvg
