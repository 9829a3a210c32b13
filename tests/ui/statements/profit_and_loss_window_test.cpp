/*
 * Drives the real profit and loss window over a small game world. Alpha's quarter 2 and quarter 1
 * files come from the figures library's end and start states, and tests add further period files,
 * set the quarter and date, and pick a view before opening the window. They read the grid, arrows,
 * titles, workbook copies, message boxes and the breakdown pop-up with its slide, and cover
 * refreshes, menu navigation, Escape and damaged files. The breakdown subclass adds helpers for
 * pressing and releasing on the account grid.
 */
#include "ui/statements/profit_and_loss_window.h"

#include <fstream>

#include <QKeyEvent>
#include <QPushButton>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "figures/figures_fixture.h"
#include "platform/flex_grid.h"
#include "platform/vb_colors.h"
#include "platform/vb_events.h"
#include "platform/vb_label.h"
#include "support/small_world.h"
#include "support/workbook_reader.h"
#include "platform/key_catcher.h"
#include "ui/framework/figure_popup.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/spreadsheet_copy_logic.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"

namespace krvg {
namespace {

// The states of the figures library's tests: L the end of a quarter, E its start.
struct FiguresStates : testing::FiguresTest {
  using FiguresTest::LayOutEarlier;
  using FiguresTest::LayOutLater;
};

constexpr int kAlpha = 1;

class ProfitAndLossWindowTest : public testing::WindowTest {
 protected:
  // Corporation names are stored padded to 20 characters, as the game's names table holds them.
  ProfitAndLossWindowTest() {
    testing::SetUpSmallWorld(game, folder.path());
    game.BaseYear = 2011;
    game.OwnCorporation = kAlpha;
    const char* names[] = {"", "Alpha", "Beta", "Gamma"};
    for (int c = 0; c < 4; ++c) game.CorporationNames[size_t(c)] = std::string(names[c]) + std::string(20 - std::string(names[c]).size(), ' ');
    CompanyData later, earlier;
    FiguresStates::LayOutLater(later);
    FiguresStates::LayOutEarlier(earlier);
    // Quarter 2 is the later state and quarter 1 the earlier, so the quarterly view of quarter 2
    // shows the figures library's quarter.
    WritePeriod(later, 2);
    WritePeriod(earlier, 1);
    RegisterProfitAndLossWindow(env);
  }

  // The record goes through WorkCompany to be written, then the field is emptied so no later read
  // sees it.
  void WritePeriod(const CompanyData& company, int period, int corporation = kAlpha) {
    game.WorkCompany = company;
    WriteCompanyFile(game, kWorkSlot, period, corporation);
    game.WorkCompany = CompanyData{};
  }
  // A company whose only figure is the turnover of unit 0, product 0.
  static CompanyData WithTurnover(float turnover) {
    // One unit, one adopted product and one account are enough for turnover(0,0) to appear on row
    // 1.
    CompanyData c;
    c.NumberOfUnits = 1;
    c.NumberOfAdoptedProducts = 1;
    c.NumberOfAccounts = 1;
    c.Turnover(0, 0) = turnover;
    return c;
  }
  void SetQuarter(int quarter, int dayInto = 10) {
    game.CurrentQuarter = int16_t(quarter);
    // Quarter 0 is dated from quarter 1's first day, so the date stays inside the calendar.
    game.GameDate = FirstDayOfQuarter(game, std::max(quarter, 1)) + dayInto + 0.5;
  }
  ProfitAndLossWindow* OpenView(int view) {
    // The view number is set on the environment before opening, and the window reads it at load.
    env.ViewOf(kProfitAndLossClass) = uint8_t(view);
    return dynamic_cast<ProfitAndLossWindow*>(Open(kProfitAndLossClass));
  }
  static QString Cell(ProfitAndLossWindow* w, int row, int col) { return w->MsflexGrid1[0]->TextMatrix(row, col); }
  // The bold flag belongs to the current cell, so the row and column are made current first.
  static bool Bold(ProfitAndLossWindow* w, int row, int col) {
    w->MsflexGrid1[0]->SetRow(row);
    w->MsflexGrid1[0]->SetCol(col);
    return w->MsflexGrid1[0]->CellFontBold();
  }
  static void Key(ProfitAndLossWindow* w, int code) { w->Text1_KeyDown(code, 0); }
};

TEST_F(ProfitAndLossWindowTest, QuarterlyAccountOfTheLastCompletedQuarter) {
  SetQuarter(3);
  ProfitAndLossWindow* w = OpenView(10);
  ASSERT_NE(w, nullptr);
  // In quarter 3 the stored-quarter view opens on quarter 2.
  EXPECT_EQ(w->ShownQuarter(), 2);
  EXPECT_EQ(w->windowTitle(), "Quarterly Profit and Loss Account * Demo");
  // These are view 10's colours from the logic test's table.
  EXPECT_EQ(QColorToVbColor(w->palette().color(QPalette::Window)), 0x00008000u);
  EXPECT_EQ(w->background_label->BackColor(), 0x0080C0FFu);
  EXPECT_EQ(w->PeriodText(),
            "Quarterly Profit and Loss Account of\r\nAlpha\r\n for the period April 1, 2012, to June 30, 2012");
  EXPECT_EQ(w->MsflexGrid1[2]->TextMatrix(0, 0).toStdString(), w->PeriodText());
  FlexGrid* grid = w->MsflexGrid1[0];
  ASSERT_EQ(grid->Cols(), 5);
  ASSERT_EQ(grid->Rows(), 25);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(grid->ColWidth(c), (std::array{1000, 2700, 1500, 1500, 1000}[size_t(c)]));
  EXPECT_EQ(Cell(w, 21, 1), "PROFIT/LOSS FOR THE PERIOD");
  // The right margin column reaches 5 twips past the grid: the account never scrolls.
  EXPECT_EQ(grid->LeftCol(), 0);
  for (int row : {0, 5, 10, 14, 18, 22})
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Cell(w, row, c), "") << row << "," << c;
  for (int row : {4, 9, 13, 17, 21, 24}) EXPECT_TRUE(Bold(w, row, 3)) << row;
  EXPECT_FALSE(Bold(w, 1, 3));
  EXPECT_FALSE(w->leftarrow[0]->isHidden());
  EXPECT_EQ(w->leftarrow[0]->toolTip(), "Previous Quarter");
  EXPECT_TRUE(w->rightarrow[0]->isHidden());
  EXPECT_TRUE(w->leftarrow[1]->isHidden());
  EXPECT_TRUE(w->rightarrow[1]->isHidden());
  EXPECT_TRUE(w->uparrow->isHidden());
  EXPECT_TRUE(w->downarrow->isHidden());

  // The figures of the quarter, as the figures library computes them from the two files.
  const std::pair<int, const char*> column3[] = {
      {1, "600,000"}, {2, ""},         {3, "-330,000"}, {4, "270,000"}, {6, "-40,500"}, {7, "-28,000"},
      {8, "-20,000"}, {9, "181,500"},  {11, "3,000"},   {12, "-600"},   {13, "183,900"}, {15, ""},
      {16, "-13,000"}, {17, "170,900"}, {19, "-70,000"}, {20, "-30,000"}, {21, "70,900"}, {23, ""},
      {24, "70,900"},
  };
  // Column 3 trace: 600,000 − 330,000 = 270,000, then − 40,500 − 28,000 − 20,000 = 181,500, then +
  // 3,000 − 600 = 183,900, then − 13,000 = 170,900, then − 70,000 − 30,000 = 70,900.
  for (const auto& [row, text] : column3) EXPECT_EQ(Cell(w, row, 3), text) << "row " << row;
  // Row 16's −13,000 is the sum of the column-2 items 3,000 and −16,000.
  EXPECT_EQ(Cell(w, 15, 2), "3,000");
  EXPECT_EQ(Cell(w, 16, 2), "-16,000");
  // What the other readers of the tax figures find: the shown quarter's tax position.
  EXPECT_NEAR(game.BalanceWorkTotals.AccumulatedTax, 90000.0, 0.01);
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(ProfitAndLossWindowTest, CurrentAccountsBeforeTheFirstQuarterCompareWithTheStart) {
  SetQuarter(0);
  // The game date is set before quarter 1, after SetQuarter's clamped date.
  game.GameDate = DateSerial(2011, 12, 20);
  game.LiveCompany = WithTurnover(50000);
  for (int view : {8, 9}) {
    SCOPED_TRACE(view);
    ProfitAndLossWindow* w = OpenView(view);
    ASSERT_NE(w, nullptr);
    // Both views show the live turnover of 50,000 as the quarter's and the year's turnover.
    EXPECT_EQ(Cell(w, 1, 3), "50,000");
    // The window is closed before the next view opens.
    ReturnToMainForm(env, *w);
  }
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(ProfitAndLossWindowTest, AnnualAccountOfTheLastCompletedYear) {
  SetQuarter(9);
  WritePeriod(WithTurnover(1000000), 8);
  WritePeriod(WithTurnover(250000), 4);
  ProfitAndLossWindow* w = OpenView(11);
  EXPECT_EQ(w->ShownQuarter(), 8);
  // The year's turnover is 1,000,000 − 250,000 = 750,000.
  EXPECT_EQ(Cell(w, 1, 3), "750,000");
  EXPECT_TRUE(w->PeriodText().ends_with(" for the period January 1, 2013, to December 31, 2013"));
  EXPECT_FALSE(w->leftarrow[1]->isHidden());
  EXPECT_TRUE(w->rightarrow[1]->isHidden());
}

TEST_F(ProfitAndLossWindowTest, CurrentQuarterFollowsTheGameIntoTheNextQuarter) {
  SetQuarter(4, 80);
  WritePeriod(WithTurnover(600000), 3);
  WritePeriod(WithTurnover(800000), 4);
  WritePeriod(WithTurnover(900000), kLivePeriod);
  ReadCompanyFile(game, kLiveSlot, kLivePeriod, kAlpha);
  ProfitAndLossWindow* w = OpenView(8);
  // Quarter 4, 80 days in: live 900,000 − quarter 3's 600,000 = 300,000.
  EXPECT_EQ(Cell(w, 1, 3), "300,000");

  // The engine's first day of quarter 5, then its daily read of the live file.
  SetQuarter(5, 0);
  // Reading the live file's blocks once the date has moved into quarter 5 makes the view switch
  // its earlier period to quarter 4, giving 900,000 − 800,000 = 100,000.
  ReadCompanyFileBlocks(game, kLiveSlot, kLivePeriod, kAlpha, "$*");
  EXPECT_EQ(Cell(w, 1, 3), "100,000");
  EXPECT_NE(w->PeriodText().find(" for the period January 1, 2013,"), std::string::npos);
}

TEST_F(ProfitAndLossWindowTest, StepsByKeysAndArrows) {
  SetQuarter(10);
  for (int q : {7, 8, 9}) WritePeriod(WithTurnover(float(100000 * q)), q);
  ProfitAndLossWindow* w = OpenView(10);
  EXPECT_EQ(w->ShownQuarter(), 9);
  EXPECT_TRUE(w->rightarrow[0]->isHidden());
  Key(w, vbKeyLeft);
  EXPECT_EQ(w->ShownQuarter(), 8);
  // Quarter 8 shows 800,000 − 700,000 = 100,000.
  EXPECT_EQ(Cell(w, 1, 3), "100,000");
  EXPECT_FALSE(w->rightarrow[0]->isHidden());
  EXPECT_EQ(w->rightarrow[0]->toolTip(), "Next Quarter");
  w->rightarrow[0]->click();
  EXPECT_EQ(w->ShownQuarter(), 9);
  // Up and Down step corporations only in the competitor's view.
  Key(w, vbKeyUp);
  // View 10 does not react to Up, so the corporation stays Alpha.
  EXPECT_EQ(w->ShownCorporation(), kAlpha);
}

TEST_F(ProfitAndLossWindowTest, CompetitorsAccountsStepBetweenTheOtherCorporations) {
  SetQuarter(10);
  game.OwnCorporation = 2;
  ProfitAndLossWindow* w = OpenView(13);
  // With Beta as the own corporation, view 13 opens on Alpha (1) at the last year end, 8.
  EXPECT_EQ(w->ShownCorporation(), 1);
  EXPECT_EQ(w->ShownQuarter(), 8);
  EXPECT_EQ(w->uparrow->toolTip(), "Next Company");
  EXPECT_EQ(w->downarrow->toolTip(), "Previous Company");
  w->uparrow->click();
  // Up skips the own corporation 2. Next then wraps from 3 to 1, and Previous wraps back past 2 to
  // 3.
  EXPECT_EQ(w->ShownCorporation(), 3);
  EXPECT_NE(w->PeriodText().find("\r\nGamma\r\n"), std::string::npos);
  w->ShowNextCorporation();
  EXPECT_EQ(w->ShownCorporation(), 1);
  w->ShowPreviousCorporation();
  EXPECT_EQ(w->ShownCorporation(), 3);
  Key(w, vbKeyLeft);
  // Left steps a year in view 13: 8 becomes 4.
  EXPECT_EQ(w->ShownQuarter(), 4);
}

TEST_F(ProfitAndLossWindowTest, RefreshFromOutsideRedrawsOnlyTheCurrentAccounts) {
  SetQuarter(3);
  ProfitAndLossWindow* w = OpenView(10);
  const std::string title = w->PeriodText();
  // The engine works in WorkCompany; the stored quarter on show keeps its texts.
  game.WorkCompany = WithTurnover(1);
  game.GameDate += 20;
  w->update_display(1);
  EXPECT_EQ(w->PeriodText(), title);
  EXPECT_EQ(Cell(w, 1, 3), "600,000");

  ReturnToMainForm(env, *w);
  game.LiveCompany = WithTurnover(40000);
  w = OpenView(7);
  EXPECT_EQ(Cell(w, 1, 3), "40,000");
  // View 7 reads the live record on every refresh, so the change shows at once.
  game.LiveCompany.Turnover(0, 0) = 45000;
  w->update_display(1);
  EXPECT_EQ(Cell(w, 1, 3), "45,000");
}

TEST_F(ProfitAndLossWindowTest, CopyEscapeAndTheCurrentAccountEntry) {
  SetQuarter(3);
  ProfitAndLossWindow* w = OpenView(10);
  w->XL[0]->click();
  const auto sheets = testing::ReadWorkbook(GamePath(game.AppFolder, CopyWorkbookGamePath(CopyWorkbook::ExcelWorksheet)));
  ASSERT_TRUE(sheets.has_value());
  ASSERT_EQ(sheets->size(), 1u);
  const testing::WorkbookSheet& sheet = sheets->front();
  EXPECT_EQ(sheet.Text(1, 1), w->PeriodText());
  EXPECT_EQ(sheet.Text(2, 2), "Turnover");
  // Sheet cells sit one row down and one column right of the grid: grid (1,3) lands at (2,4), and
  // grid (21,3) at (22,4).
  EXPECT_EQ(sheet.Text(2, 4), "600,000");
  EXPECT_EQ(sheet.Text(22, 2), "PROFIT/LOSS FOR THE PERIOD");
  EXPECT_EQ(sheet.Text(22, 4), "70,900");

  // "Current Profit and Loss Account" from the shortcut menu turns the open window round.
  NavigateToMenuEntry(env, 9);
  EXPECT_EQ(env.Registry.Existing(kProfitAndLossClass), w);
  EXPECT_EQ(w->windowTitle(), "Current Profit and Loss Account * Demo");
  EXPECT_FALSE(w->menuselection(9)->isVisible());

  // Escape is sent to Text1, the window's key catcher. It closes the window and returns to the
  // main form.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QApplication::sendEvent(w->Text1, &esc);
  EXPECT_EQ(env.Registry.Existing(kProfitAndLossClass), nullptr);
  EXPECT_EQ(env.Registry.CurrentForm(), env.Registry.Existing("KRVGDemo"));
}

TEST_F(ProfitAndLossWindowTest, ADamagedCompanyFileIsToldAndNothingBreaks) {
  SetQuarter(3);
  {
    // Period 2's file is overwritten with 40 bytes that cannot be read as a company file.
    std::ofstream damaged(CompanyFilePath(game, 2, kAlpha), std::ios::binary | std::ios::trunc);
    damaged << std::string(40, char(0x7f));
  }
  ProfitAndLossWindow* w = OpenView(10);
  ASSERT_NE(w, nullptr);
  // Opening the window reports the file once and still opens.
  ASSERT_EQ(fakes.MessageBox.Calls().size(), 1u);
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Profit and Loss Account");
  EXPECT_NE(fakes.MessageBox.Last().Prompt.find("cannot be read"), std::string::npos);
  // A press on a line reads the same file: told again, no pop-up.
  w->MsflexGrid1[0]->SetRow(1);
  w->MsflexGrid1_MouseDown(0, 1500, 300);
  // The press reads the same file, so a second message appears and no breakdown is shown.
  EXPECT_EQ(fakes.MessageBox.Calls().size(), 2u);
  EXPECT_TRUE(w->MSFlexGrid200()->isHidden());
  EXPECT_TRUE(env.Breaches.empty());
}

// ---- breakdowns --------------------------------------------------------------------------------------

class ProfitAndLossBreakdownWindowTest : public ProfitAndLossWindowTest {
 protected:
  FlexGrid* Popup(ProfitAndLossWindow* w) { return w->MSFlexGrid200(); }
  FigurePopupSlide& Slide(ProfitAndLossWindow* w) {
    return FigurePopupSlide::Of(*Popup(w), clock, env.Platform.Screen);
  }
  // A press on the account grid makes the pressed line current, then reports the press.
  static void Press(ProfitAndLossWindow* w, int row, float x, float y) {
    // The row is made current before the mouse-down, because the press handler acts on the current
    // row.
    w->MsflexGrid1[0]->SetRow(row);
    w->MsflexGrid1_MouseDown(0, x, y);
  }
  // The release is emitted directly as the grid's MouseUp signal.
  static void Release(ProfitAndLossWindow* w) { emit w->MsflexGrid1[0]->MouseUp(1, 0, 0, 0); }
};

TEST_F(ProfitAndLossBreakdownWindowTest, APressOnTurnoverShowsItsBreakdownBesideThePointer) {
  SetQuarter(3);
  ProfitAndLossWindow* w = OpenView(10);
  Press(w, 1, 1500, 300);
  ASSERT_FALSE(Popup(w)->isHidden());
  EXPECT_EQ(Popup(w)->TextMatrix(0, 0), "Turnover");
  EXPECT_EQ(Popup(w)->TextMatrix(3, 3), "600,000");
  // The pop-up is placed at (100, 2400) for a press at (1500, 300).
  EXPECT_DOUBLE_EQ(Slide(w).Left(), 100.0);
  EXPECT_DOUBLE_EQ(Slide(w).Top(), 2400.0);
  Release(w);
  EXPECT_TRUE(Popup(w)->isHidden());
  // A line without a breakdown leaves the pop-up hidden.
  Press(w, 2, 1500, 540);
  EXPECT_TRUE(Popup(w)->isHidden());
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(ProfitAndLossBreakdownWindowTest, AWideBreakdownWaitsThenSlidesIntoTheWindowUntilReleased) {
  SetQuarter(3);
  CompanyData later;
  FiguresStates::LayOutLater(later);
  // Twelve units widen the breakdown to 14 columns, wider than the window.
  later.NumberOfUnits = 12;
  WritePeriod(later, 2);
  ProfitAndLossWindow* w = OpenView(10);
  // A maximised window on a screen 1,366 pixels wide.
  w->Resize(20490, 11520);
  ASSERT_DOUBLE_EQ(w->Width(), 20490.0);
  Press(w, 6, 1500, 1500);
  EXPECT_EQ(Popup(w)->Cols(), 14);
  EXPECT_DOUBLE_EQ(Slide(w).Width(), 22210.0);
  EXPECT_DOUBLE_EQ(Slide(w).Left(), 100.0);
  clock.Advance(1.9);
  Slide(w).Tick();
  // Before 2 seconds have passed the pop-up stays where it was placed.
  EXPECT_DOUBLE_EQ(Slide(w).Left(), 100.0);
  clock.Advance(0.2);
  while (Slide(w).Active()) Slide(w).Tick();
  // The slide ends with the pop-up's right edge 100 twips inside the window: 20,490 − 22,210 − 100
  // = −1,820.
  EXPECT_DOUBLE_EQ(Slide(w).Left(), -1820.0);

  // Released during the slide: hidden at once, and the slide stops.
  Press(w, 6, 1500, 1500);
  clock.Advance(2.5);
  Slide(w).Tick();
  // Releasing mid-slide hides the pop-up at once and stops the slide.
  Release(w);
  EXPECT_TRUE(Popup(w)->isHidden());
  EXPECT_FALSE(Slide(w).Active());
}

TEST_F(ProfitAndLossBreakdownWindowTest, SelfLoadedBreakdownOfACompetitorsCurrentYear) {
  SetQuarter(6);
  WritePeriod(WithTurnover(900000), kLivePeriod, 2);
  WritePeriod(WithTurnover(700000), 4, 2);
  ProfitAndLossWindow* w = OpenView(7);
  // Alpha's view 7 supplies a window, while the breakdown is asked for Beta's live period in view
  // 12's kind. That compares live with quarter 4: 900,000 − 700,000 = 200,000.
  ShowProfitAndLossItemBreakdown(env, 1, kLivePeriod, 2, AccountKindOfView(12), BreakdownSource::SelfLoaded);
  ASSERT_FALSE(Popup(w)->isHidden());
  EXPECT_EQ(Popup(w)->TextMatrix(2, 2), "200,000");
  Release(w);
  // Items 2, 5 and 21 have no breakdown: the pop-up stays hidden, and its old contents are left in
  // place.
  for (int item : {2, 5, 21}) {
    ShowProfitAndLossItemBreakdown(env, item, kLivePeriod, 2, AccountKindOfView(12), BreakdownSource::SelfLoaded);
    EXPECT_TRUE(Popup(w)->isHidden()) << item;
    EXPECT_EQ(Popup(w)->TextMatrix(2, 2), "200,000") << item;
  }
  // The self-loaded breakdown leaves Beta's quarter-4 record in CompareCompany.
  EXPECT_FLOAT_EQ(game.CompareCompany.Turnover(0, 0), 700000.0f);
}

TEST_F(ProfitAndLossBreakdownWindowTest, TaxationLeavesTheWorkTotalsOnTheShownQuarter) {
  SetQuarter(3);
  ProfitAndLossWindow* w = OpenView(10);
  game.BalanceWorkTotals = BalanceTotals{};
  // Row 20 is the −30,000 line. Pressing it must restore the shown quarter's accumulated tax of
  // 90,000 after the totals were cleared.
  Press(w, 20, 1500, 4860);
  EXPECT_EQ(Popup(w)->TextMatrix(6, 1), "30,000");
  EXPECT_NEAR(game.BalanceWorkTotals.AccumulatedTax, 90000.0, 0.01);
}

}  // namespace
}  // namespace krvg
