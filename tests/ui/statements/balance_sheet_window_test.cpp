#include "ui/statements/balance_sheet_window.h"

#include <fstream>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "platform/game_text.h"
#include "platform/key_catcher.h"
#include "platform/qt_services.h"
#include "platform/flex_grid.h"
#include "platform/vb_colors.h"
#include "platform/vb_label.h"
#include "engine/game_context.h"
#include "support/small_world.h"
#include "support/windows/player_input.h"
#include "ui/statements/balance_sheet_fixture.h"
#include "support/workbook_reader.h"
#include "platform/vb_events.h"
#include "ui/framework/cash_flow.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/figure_popup.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/shortcut_menu_logic.h"
#include "ui/framework/spreadsheet_copy_logic.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"

namespace krvg {
namespace {

constexpr int kAlpha = 1;

// Alpha in the first game year with the shared balance sheet.
class BalanceSheetWindowTest : public testing::WindowTest {
 protected:
  BalanceSheetWindowTest() {
    testing::SetUpSmallWorld(game, folder.path());
    game.BaseYear = 2011;
    game.OwnCorporation = kAlpha;
    const char* names[] = {"", "Alpha", "Beta", "Gamma"};
    for (int c = 0; c < 4; ++c) game.CorporationNames[size_t(c)] = FitText(names[c], 20);
    SetQuarter(1);
    game.LiveCompany = Fixture();
    RegisterBalanceSheetWindow(env);
  }

  static CompanyData Fixture() { return testing::BalanceSheetFixture(); }
  void WritePeriod(const CompanyData& company, int period, int corporation = kAlpha) {
    game.WorkCompany = company;
    WriteCompanyFile(game, kWorkSlot, period, corporation);
    game.WorkCompany = CompanyData{};
  }
  void SetQuarter(int quarter, int dayInto = 40) {
    game.CurrentQuarter = int16_t(quarter);
    game.GameDate = FirstDayOfQuarter(game, std::max(quarter, 1)) + dayInto + 0.25;
  }
  BalanceSheetWindow* OpenView(int view) {
    env.ViewOf(kBalanceSheetClass) = uint8_t(view);
    return dynamic_cast<BalanceSheetWindow*>(Open(kBalanceSheetClass));
  }
  static std::string Cell(BalanceSheetWindow* w, int grid, int row, int col) {
    return QStringToGameText(w->MsflexGrid1[size_t(grid)]->TextMatrix(row, col));
  }
  struct Expect {
    int grid, row, col;
    const char* text;
  };
  static void Check(BalanceSheetWindow* w, std::initializer_list<Expect> cells) {
    for (const Expect& e : cells)
      EXPECT_EQ(Cell(w, e.grid, e.row, e.col), e.text) << "grid " << e.grid << " (" << e.row << "," << e.col << ")";
  }
};

TEST_F(BalanceSheetWindowTest, CurrentSheetInBothLayouts) {
  BalanceSheetWindow* w = OpenView(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Current Balance Sheet * Demo");
  EXPECT_EQ(QColorToVbColor(w->palette().color(QPalette::Window)), 0x0000C000u);
  EXPECT_EQ(w->background_label->BackColor(), 0x0080C0FFu);
  EXPECT_EQ(w->Title(), "Current Balance Sheet of Alpha at February 10, 2012");
  EXPECT_EQ(w->MsflexGrid1[2]->TextMatrix(0, 0).toStdString(), w->Title());
  Check(w, {{0, 4, 6, "100,000"}, {0, 5, 5, ""},        {0, 13, 5, "100,000"}, {0, 17, 6, "800,000"},
            {0, 18, 5, "800,000"}, {0, 22, 6, "900,000"}, {1, 4, 6, "102,500"}, {1, 5, 5, "50,000"},
            {1, 8, 5, "22,500"},   {1, 11, 4, "347,500"}, {1, 17, 2, "Opening Balance 1.1.12"},
            {1, 18, 5, "52,500"},  {1, 20, 4, "552,500"}, {1, 22, 6, "900,000"}, {0, 8, 2, "Trade Debtors"}});
  EXPECT_TRUE(w->Frame1->isHidden());
  for (QPushButton* arrow : {w->leftarrow[0], w->leftarrow[1], w->rightarrow[0], w->rightarrow[1], w->uparrow})
    EXPECT_TRUE(arrow->isHidden());

  // The player switches to the EU layout; the next live read lays the sheet out afresh, with no
  // label of the other layout left behind and the opening row dated at once.
  game.BalanceType = 1;
  w->update_display(1);
  Check(w, {{0, 2, 1, "ASSETS"},  {0, 4, 6, "800,000"}, {0, 10, 6, "100,000"}, {0, 12, 5, "100,000"},
            {1, 2, 1, "EQUITY"},  {1, 6, 2, "Opening Balance 1.1.12"}, {1, 9, 4, "552,500"},
            {1, 20, 4, "347,500"}, {0, 8, 2, ""}, {0, 9, 2, ""}, {1, 10, 1, ""},
            {1, 13, 1, "Provision for Stock Writedown"}});
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(BalanceSheetWindowTest, StoredViewsReadTheirSnapshotAndKeepItOnALiveRead) {
  CompanyData quarter1 = Fixture();
  quarter1.ShareCapital = 600000.0f;
  WritePeriod(quarter1, 1);
  CompanyData start = Fixture();
  start.ShareCapital = 400000.0f;
  WritePeriod(start, 0);
  SetQuarter(2);

  BalanceSheetWindow* w = OpenView(3);
  EXPECT_EQ(w->ShownQuarter(), 1);
  EXPECT_EQ(w->windowTitle(), "Quarterly Balance Sheet * Demo");
  EXPECT_EQ(w->Title(), "Quarterly Balance Sheet of Alpha at March 31, 2012");
  EXPECT_EQ(Cell(w, 1, 15, 6), "600,000");
  // The engine works in WorkCompany; the stored sheet on show keeps its texts.
  game.WorkCompany = CompanyData{};
  w->update_display(1);
  EXPECT_EQ(Cell(w, 1, 15, 6), "600,000");
  ReturnToMainForm(env, *w);

  // In the first game year the annual sheet is the start of the game.
  SetQuarter(3);
  w = OpenView(4);
  EXPECT_EQ(w->ShownQuarter(), 0);
  EXPECT_EQ(w->Title(), "Annual Balance Sheet of Alpha at December 31, 2011");
  EXPECT_EQ(Cell(w, 1, 17, 2), "Opening Balance 1.1.11");
  EXPECT_EQ(Cell(w, 1, 15, 6), "400,000");
  ReturnToMainForm(env, *w);

  w = OpenView(2);
  EXPECT_EQ(QColorToVbColor(w->palette().color(QPalette::Window)), 0x00FF8080u);
  EXPECT_EQ(w->background_label->BackColor(), 0x00800000u);
  EXPECT_EQ(Cell(w, 1, 15, 6), "500,000");
  // The current sheets follow every live read.
  game.LiveCompany.ShareCapital = 700000.0f;
  w->update_display(1);
  EXPECT_EQ(Cell(w, 1, 15, 6), "700,000");
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(BalanceSheetWindowTest, CompetitorsSheetWaitsForACompetitorAndTheSecondYear) {
  SetQuarter(5);
  game.OwnCorporation = 2;
  WritePeriod(Fixture(), 4, 1);
  BalanceSheetWindow* w = OpenView(6);
  EXPECT_EQ(w->ShownCorporation(), 1);
  // Too early: the title is written, the statement grids stay hidden.
  EXPECT_EQ(w->Title(), "Annual Balance Sheet of Alpha at December 31, 2012");
  EXPECT_TRUE(w->MsflexGrid1[0]->isHidden());
  ReturnToMainForm(env, *w);
  SetQuarter(6);
  w = OpenView(6);
  EXPECT_FALSE(w->MsflexGrid1[0]->isHidden());
  EXPECT_EQ(Cell(w, 0, 22, 6), "900,000");
}

// The notice of a liquidity action as the desktop shows it: a modal box that the player closes
// with its OK button. The window takes its keys again at once, at its key catcher: Esc, as the
// desktop delivers a key (to the window with the keyboard focus), leaves it.
TEST_F(BalanceSheetWindowTest, AfterANoticeTheWindowTakesItsKeysAtOnce) {
  BalanceSheetWindow* w = OpenView(kLiquidityView);
  QApplication::processEvents();
  QtMessageBox desktop;
  fakes.MessageBox.WhileOpen = [&desktop](const MessageBoxCall& call) {
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->defaultButton()->click();
    });
    desktop.MsgBox(call.Prompt, call.Style, call.Title);
  };
  testing::ClickOn(w->Action1[0]);
  fakes.MessageBox.WhileOpen = nullptr;
  ASSERT_EQ(fakes.MessageBox.Last().Prompt, kEditionNoticeText);
  QApplication::processEvents();
  QWindow* keys = QGuiApplication::focusWindow();
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys, w->windowHandle());
  EXPECT_EQ(QApplication::focusWidget(), w->ControlAs<KeyCatcher>("Text1"));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QGuiApplication::sendEvent(keys, &esc);
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "KRVGDemo");
  EXPECT_FALSE(env.Registry.IsLoaded(kBalanceSheetClass));
}

// The cash-flow window, switched on in the sheet, comes back with the focus at every redraw of the
// sheet: the key the player types next reaches its key catcher, wherever the keys went before. Its
// Ctrl+Shift+C switches it off for good; Esc hides it only until the next redraw.
TEST_F(BalanceSheetWindowTest, TheCashFlowWindowARedrawBringsBackTakesThePlayersNextKey) {
  RegisterCashFlowWindow(env);
  struct Row {
    const char* Key;
    Qt::Key Code;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
    bool StaysOn;  // CashFlowShown after the key, and the window shown by the next redraw
  };
  const Row rows[] = {
      {"Ctrl+Shift+C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03", false},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Key);
    BalanceSheetWindow* w = OpenView(0);
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(testing::TypeWhereTheKeysGo(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03"));
    auto* cashFlow = dynamic_cast<CashFlow*>(env.Registry.Existing(kCashFlowClass));
    ASSERT_NE(cashFlow, nullptr);
    ASSERT_TRUE(env.CashFlowShown);
    ASSERT_TRUE(cashFlow->isVisible());

    w->update_display(1);
    QApplication::processEvents();
    ASSERT_TRUE(cashFlow->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), cashFlow->Text1);
    ASSERT_NO_FATAL_FAILURE(testing::TypeWhereTheKeysGo(row.Code, row.Modifiers, row.Text));
    EXPECT_FALSE(cashFlow->isVisible());
    EXPECT_EQ(env.CashFlowShown, row.StaysOn);
    EXPECT_EQ(env.Registry.CurrentForm(), w);

    w->update_display(1);
    QApplication::processEvents();
    EXPECT_EQ(cashFlow->isVisible(), row.StaysOn);

    env.CashFlowShown = false;
    cashFlow->hide();
    ReturnToMainForm(env, *w);
  }
}

// The player switches the cash-flow window on in the sheet and clicks a figure, so that the keys
// go to the assets grid; the next redraw brings the tool window back with the keys, and its own
// Ctrl+Shift+C switches it off. Back in the sheet, its activation gives the keys to its key catcher
// again: the sheet's Ctrl+Shift+C switches the tool window on once more.
TEST_F(BalanceSheetWindowTest, BackFromTheCashFlowWindowTheSheetsKeySwitchesItOnAgain) {
  RegisterCashFlowWindow(env);
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  BalanceSheetWindow* w = OpenView(0);
  testing::LetTheDesktopSettle();
  ASSERT_NO_FATAL_FAILURE(testing::TypeWhereTheKeysGo(Qt::Key_C, ctrlShift, "\x03"));
  auto* cashFlow = dynamic_cast<CashFlow*>(env.Registry.Existing(kCashFlowClass));
  ASSERT_NE(cashFlow, nullptr);
  ASSERT_TRUE(env.CashFlowShown);

  // A click on a figure: the sheet is the active window, the keys on the assets grid.
  w->window()->activateWindow();
  w->MsflexGrid1[0]->setFocus(Qt::MouseFocusReason);
  testing::LetTheDesktopSettle();
  w->update_display(1);
  testing::LetTheDesktopSettle();
  ASSERT_TRUE(cashFlow->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), cashFlow->Text1);
  ASSERT_NO_FATAL_FAILURE(testing::TypeWhereTheKeysGo(Qt::Key_C, ctrlShift, "\x03"));
  EXPECT_FALSE(cashFlow->isVisible());
  EXPECT_FALSE(env.CashFlowShown);

  // The window manager hands the keys back to the sheet as the tool window goes.
  testing::ActivateAsTheDesktopDoes(w);
  EXPECT_EQ(env.Registry.CurrentForm(), w);
  EXPECT_FALSE(cashFlow->isVisible());
  ASSERT_NO_FATAL_FAILURE(testing::TypeWhereTheKeysGo(Qt::Key_C, ctrlShift, "\x03"));
  EXPECT_TRUE(cashFlow->isVisible());
  EXPECT_TRUE(env.CashFlowShown);
  testing::LetTheDesktopSettle();
  EXPECT_EQ(QApplication::focusWidget(), cashFlow->Text1);

  env.CashFlowShown = false;
  cashFlow->hide();
  ReturnToMainForm(env, *w);
}

TEST_F(BalanceSheetWindowTest, LiquidityViewOffersActionsThatThisEditionDoesNotHave) {
  BalanceSheetWindow* w = OpenView(kLiquidityView);
  EXPECT_EQ(w->windowTitle(), "Liquidity Management Decisions  * Demo");
  EXPECT_EQ(QColorToVbColor(w->palette().color(QPalette::Window)), 0x00C0C0FFu);
  EXPECT_EQ(w->Title(), "Current Balance Sheet of Alpha at February 10, 2012");
  EXPECT_FALSE(w->Frame1->isHidden());
  EXPECT_FALSE(w->menuselection(5)->isVisible());
  EXPECT_TRUE(w->menuselection(7)->isVisible());
  const std::string before = Cell(w, 1, 11, 4);
  for (QPushButton* button : {w->Action1[0], w->Action1[1], w->logbutton[0], w->logbutton[1]}) {
    fakes.Sound.Played.clear();
    button->click();
    ASSERT_FALSE(fakes.Sound.Played.empty());
    EXPECT_EQ(fakes.Sound.Played.back(), 9);
    EXPECT_EQ(fakes.MessageBox.Last().Prompt, kEditionNoticeText);
    EXPECT_EQ(fakes.MessageBox.Last().Title, "KRVG Demo");
    EXPECT_EQ(fakes.MessageBox.Last().Icon, vbInformation);
  }
  EXPECT_EQ(Cell(w, 1, 11, 4), before);

  // "Current Balance Sheet" from the shortcut menu turns the open window round.
  NavigateToMenuEntry(env, 7);
  EXPECT_EQ(env.Registry.Existing(kBalanceSheetClass), w);
  EXPECT_EQ(w->windowTitle(), "Current Balance Sheet * Demo");
  EXPECT_TRUE(w->Frame1->isHidden());
  EXPECT_TRUE(w->menuselection(5)->isVisible());
  EXPECT_FALSE(w->menuselection(7)->isVisible());
}

TEST_F(BalanceSheetWindowTest, CopyPutsTheTitleAboveBothSidesSideBySide) {
  BalanceSheetWindow* w = OpenView(0);
  w->XL[0]->click();
  const auto sheets =
      testing::ReadWorkbook(GamePath(game.AppFolder, CopyWorkbookGamePath(CopyWorkbook::ExcelWorksheet)));
  ASSERT_TRUE(sheets.has_value());
  const testing::WorkbookSheet& sheet = sheets->front();
  EXPECT_EQ(sheet.Text(1, 1), w->Title());
  EXPECT_EQ(sheet.Text(3, 2), "ASSETS");
  EXPECT_EQ(sheet.Text(23, 7), "900,000");
  EXPECT_EQ(sheet.Text(3, 10), "LIABILITIES");
  EXPECT_EQ(sheet.Text(21, 13), "552,500");
}

TEST_F(BalanceSheetWindowTest, ADamagedSnapshotIsToldAndNothingBreaks) {
  SetQuarter(3);
  {
    std::ofstream damaged(CompanyFilePath(game, 2, kAlpha), std::ios::binary | std::ios::trunc);
    damaged << std::string(40, char(0x7f));
  }
  BalanceSheetWindow* w = OpenView(3);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(fakes.MessageBox.Calls().empty());
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Balance Sheet");
  EXPECT_TRUE(env.Breaches.empty());
}

// ---- navigation and breakdowns -------------------------------------------------------------------

TEST_F(BalanceSheetWindowTest, ArrowsAndKeysStepThroughQuartersYearsAndCompetitors) {
  SetQuarter(8);
  for (int q = 0; q <= 7; ++q) {
    CompanyData c = Fixture();
    c.ShareCapital = 100000.0f * float(q + 1);
    WritePeriod(c, q);
  }
  BalanceSheetWindow* w = OpenView(3);
  EXPECT_EQ(w->ShownQuarter(), 7);
  w->leftarrow[1]->click();
  ASSERT_EQ(w->ShownQuarter(), 3);
  EXPECT_EQ(Cell(w, 1, 15, 6), "400,000");
  EXPECT_FALSE(w->leftarrow[0]->isHidden());
  EXPECT_EQ(w->leftarrow[0]->toolTip(), "Previous Quarter");
  EXPECT_FALSE(w->rightarrow[0]->isHidden());
  EXPECT_TRUE(w->leftarrow[1]->isHidden());
  EXPECT_FALSE(w->rightarrow[1]->isHidden());
  EXPECT_EQ(w->rightarrow[1]->toolTip(), "One Year Later");
  w->rightarrow[1]->click();
  EXPECT_EQ(w->ShownQuarter(), 7);
  w->Text1_KeyDown(vbKeyLeft, 0);
  EXPECT_EQ(w->ShownQuarter(), 6);
  EXPECT_EQ(w->Title(), "Quarterly Balance Sheet of Alpha at June 30, 2013");
  w->Text1_KeyDown(vbKeyRight, 0);
  w->Text1_KeyDown(vbKeyRight, 0);  // the last closed quarter: nothing further
  EXPECT_EQ(w->ShownQuarter(), 7);
  ReturnToMainForm(env, *w);

  // The annual sheet's keys step a year.
  w = OpenView(4);
  EXPECT_EQ(w->ShownQuarter(), 4);
  EXPECT_EQ(w->leftarrow[1]->toolTip(), "Previous Year");
  w->Text1_KeyDown(vbKeyLeft, 0);
  EXPECT_EQ(w->ShownQuarter(), 0);
  EXPECT_TRUE(w->leftarrow[1]->isHidden());
  ReturnToMainForm(env, *w);

  // The competitors' screens skip the own corporation and wrap round.
  for (auto [own, cycle] : {std::pair{2, std::array{1, 3, 1}}, std::pair{1, std::array{2, 3, 2}}}) {
    game.OwnCorporation = int8_t(own);
    w = OpenView(6);
    EXPECT_FALSE(w->uparrow->isHidden());
    for (int corporation : cycle) {
      EXPECT_EQ(w->ShownCorporation(), corporation) << "own " << own;
      w->uparrow->click();
    }
    w->Text1_KeyDown(vbKeyDown, 0);
    EXPECT_EQ(w->ShownCorporation(), cycle[0]) << "own " << own;
    ReturnToMainForm(env, *w);
  }
}

class BalanceSheetBreakdownWindowTest : public BalanceSheetWindowTest {
 protected:
  BalanceSheetBreakdownWindowTest() {
    CompanyData& c = game.LiveCompany;
    c.NumberOfAdoptedProducts = 2;
    c.AdoptedProducts = {0, 1};
    c.FinishedGoodsValue(0, 0) = 30000.0f;
    c.FinishedGoodsValue(0, 1) = 20000.0f;
    game.RegionNames[0] = FitText("North", 20);
  }
  FlexGrid* Popup(BalanceSheetWindow* w) { return w->MSFlexGrid200(); }
  FigurePopupSlide& Slide(BalanceSheetWindow* w) { return FigurePopupSlide::Of(*Popup(w), clock, env.Platform.Screen); }
  static void Press(BalanceSheetWindow* w, int grid, int row, float x, float y) {
    w->MsflexGrid1[size_t(grid)]->SetRow(row);
    w->MsflexGrid1_MouseDown(grid, x, y);
  }
  static void Release(BalanceSheetWindow* w, int grid) { emit w->MsflexGrid1[size_t(grid)]->MouseUp(1, 0, 0, 0); }
};

TEST_F(BalanceSheetBreakdownWindowTest, APressedFigureShowsWhatItIsMadeOfBesideThePointer) {
  BalanceSheetWindow* w = OpenView(0);
  w->Resize(12000, 11000);
  // Headings and totals explain nothing.
  Press(w, 0, 17, 1000, 1000);  // Fixed Assets
  Press(w, 1, 11, 1000, 1000);  // Total Liabilities
  EXPECT_TRUE(Popup(w)->isHidden());

  // The liabilities' pop-up ends at the pointer, kept 100 twips from the window's left edge.
  Press(w, 1, 7, 2000, 1800);  // Trade Creditors
  ASSERT_FALSE(Popup(w)->isHidden());
  EXPECT_EQ(Popup(w)->TextMatrix(0, 0), "Trade Creditors");
  EXPECT_EQ(Popup(w)->TextMatrix(1, 0), "Unit 1 North");
  EXPECT_EQ(Popup(w)->TextMatrix(1, 1), "30,000");
  EXPECT_DOUBLE_EQ(Slide(w).Width(), 3530.0);
  EXPECT_DOUBLE_EQ(Slide(w).Left(), 7200.0 + 2000.0 - 3530.0);
  EXPECT_DOUBLE_EQ(Slide(w).Top(), 2880.0 + 1800.0 - 765.0);
  Release(w, 1);
  EXPECT_TRUE(Popup(w)->isHidden());

  // The assets' pop-up begins at the pointer; one reaching past the window waits a second, then
  // slides in until it fits.
  Press(w, 0, 13, 5800, 3000);  // Finished Goods
  ASSERT_FALSE(Popup(w)->isHidden());
  EXPECT_EQ(Popup(w)->TextMatrix(1, 2), " 20,000");
  EXPECT_DOUBLE_EQ(Slide(w).Width(), 6560.0);
  EXPECT_DOUBLE_EQ(Slide(w).Left(), 6880.0);
  clock.Advance(0.9);
  Slide(w).Tick();
  EXPECT_DOUBLE_EQ(Slide(w).Left(), 6880.0);
  clock.Advance(0.2);
  while (Slide(w).Active()) Slide(w).Tick();
  EXPECT_DOUBLE_EQ(Slide(w).Left(), 5340.0);
  Release(w, 0);
  EXPECT_TRUE(Popup(w)->isHidden());
  EXPECT_FALSE(Slide(w).Active());
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(BalanceSheetBreakdownWindowTest, AStoredSheetExplainsItsOwnSnapshot) {
  CompanyData quarter = Fixture();
  quarter.TradeCreditors(0) = 45000.0f;
  WritePeriod(quarter, 1);
  SetQuarter(2);
  BalanceSheetWindow* w = OpenView(3);
  game.WorkCompany = CompanyData{};  // the engine worked in the slot meanwhile
  Press(w, 1, 7, 4000, 1800);
  ASSERT_FALSE(Popup(w)->isHidden());
  EXPECT_EQ(Popup(w)->TextMatrix(1, 1), "45,000");
  // The tax computation leaves the work totals on the sheet it explains.
  Release(w, 1);
  Press(w, 1, 8, 4000, 1800);  // Current Tax Due
  EXPECT_EQ(Popup(w)->TextMatrix(0, 0), "Current Tax Due");
  EXPECT_NEAR(game.BalanceWorkTotals.TradeCreditorsTotal, 45000.0, 0.01);
}

TEST_F(BalanceSheetWindowTest, PassesTheWindowContract) {
  testing::CheckWindowContract(env, hooks, {kBalanceSheetClass});
}

}  // namespace
}  // namespace krvg
