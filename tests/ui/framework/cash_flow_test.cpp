#include "ui/framework/cash_flow.h"

#include <QKeyEvent>

#include "data/dates.h"
#include "platform/flex_grid.h"
#include "platform/key_catcher.h"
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
  QString Figure(int row) { return Window()->MsflexGrid1[0]->TextMatrix(row, 1); }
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
  const QStringList expected = {"250,000", "-500,000", "-200,000", "-450,000", "0", "0", "0"};
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(Figure(row), expected[row - 1]) << row;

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

TEST_F(CashFlowTest, BeforeTheClockIsSetARefreshWritesNothing) {
  game.GameDate = 0;
  ShowCashFlowWindow(env);
  hooks.RefreshCashFlowIfVisible();
  EXPECT_EQ(Figure(1), "");
  EXPECT_FALSE(Window()->Marks().Marked);
}

}  // namespace
}  // namespace krvg
