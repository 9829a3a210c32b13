/*
 * Drives the financial overviews window through its controls as a player does, over the overview
 * world the fixture lays out. Choose picks a report kind then a view, Arrows reads which step
 * arrows are on show, and Grid reads a cell of the main grid. Tests cover opening from the main
 * menu, a refused choice, stepping with arrows and keys, the sales report with its prices panel,
 * and copying the shown report to the master workbook.
 */
#include "ui/overviews/fin_overview_window.h"

#include <QComboBox>
#include <QPushButton>

#include "data/files.h"
#include "platform/flex_grid.h"
#include "platform/vb_events.h"
#include "platform/vb_label.h"
#include "platform/vb_option.h"
#include "support/workbook_reader.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/control_names.h"
#include "ui/framework/spreadsheet_copy_logic.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window.h"
#include "ui/overviews/fin_overview_layout.h"
#include "ui/overviews/overview_fixture.h"

namespace krvg {
namespace {

class FinOverviewWindowTest : public testing::WindowTest {
 protected:
  FinOverviewWindowTest() {
    testing::LayOutOverviewWorld(game, folder.path());
    RegisterFinOverviewWindow(env);
  }

  FinOverviewWindow* OpenOverview() { return dynamic_cast<FinOverviewWindow*>(Open(kFinOverviewClass)); }
  // Picks a report kind, then a view of its list, as the player does.
  static void Choose(FinOverviewWindow* w, int kind, int item) {
    w->Option1[size_t(kind)]->SetValue(true);
    w->Combo1[size_t(kind)]->setCurrentIndex(item);
    w->Combo1_Click(kind);
  }
  // The arrows on show as "LlRr": quarter back, year back, quarter on, year on; '-' for a hidden one.
  static std::string Arrows(FinOverviewWindow* w) {
    // isVisibleTo asks about visibility relative to the window, so the answer does not depend on
    // the window being on screen.
    return std::string() + (w->leftarrow[0]->isVisibleTo(w) ? 'L' : '-') +
           (w->leftarrow[1]->isVisibleTo(w) ? 'l' : '-') + (w->rightarrow[0]->isVisibleTo(w) ? 'R' : '-') +
           (w->rightarrow[1]->isVisibleTo(w) ? 'r' : '-');
  }
  static std::string Grid(FinOverviewWindow* w, int row, int col) {
    return w->MsflexGrid1->TextMatrix(row, col).toStdString();
  }
};

// Besides the control names and the window contract, this checks the state just after the menu
// opens the window: sound 2 played once, no grid, copying disabled, no arrows and each combo
// hidden until a kind is chosen.
TEST_F(FinOverviewWindowTest, OpensFromItsMenuItemAndPassesTheContract) {
  for (const std::string& fault : ControlNameFaults(FinOverviewControlTable())) ADD_FAILURE() << fault;
  testing::CheckWindowContract(env, hooks, {kFinOverviewClass});

  MainWindowServices services;
  RegisterMainWindow(env, services);
  Open("KRVGDemo");
  KRVGDemo* main = MainWindowOf(env);
  ASSERT_NE(main, nullptr);
  // Clearing the sounds first leaves only what the menu click plays.
  fakes.Sound.Played.clear();
  main->ClickMenu("MenuFinancialOverviews");
  auto* w = dynamic_cast<FinOverviewWindow*>(env.Registry.CurrentForm());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Financial Overviews");
  EXPECT_EQ(fakes.Sound.Played, (std::vector<int>{2}));
  EXPECT_FALSE(w->MsflexGrid1->isVisibleTo(w));
  EXPECT_FALSE(w->XL[0]->isEnabled());
  EXPECT_EQ(Arrows(w), "----");
  for (QComboBox* combo : w->Combo1) EXPECT_FALSE(combo->isVisibleTo(w));

  w->Option1[1]->SetValue(true);
  EXPECT_TRUE(w->Combo1[1]->isVisibleTo(w));
  EXPECT_EQ(w->Combo1[1]->placeholderText(), "Select Type of P/L Account");
  EXPECT_EQ(w->Combo1[1]->count(), 6);
  EXPECT_FALSE(w->Combo1[1]->isEditable());
}

TEST_F(FinOverviewWindowTest, RefusedViewsKeepTheReportOnShow) {
  game.CurrentQuarter = 1;
  game.GameDate = DateSerial(2012, 1, 1) + 0.25;
  FinOverviewWindow* w = OpenOverview();
  Choose(w, 0, 0);
  EXPECT_EQ(w->Label1[0]->text(), "Current Balance Sheets at January 1, 2012");
  EXPECT_EQ(Grid(w, 31, 0), "Opening Balance 1.1.12");
  EXPECT_EQ(w->MsflexGrid1->BackColorFixed(), 0x0000C000u);
  EXPECT_TRUE(w->refreshbutton->isEnabled());
  // The Average cell is kept to prove that the refused choice below leaves the grid untouched, as
  // the combo, view and title are.
  const std::string shown = Grid(w, 17, 4);

  Choose(w, 0, 3);
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "This Balance Sheet is not yet available");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Balance Sheet Request");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbInformation);
  EXPECT_EQ(w->Combo1[0]->currentText(), "Current Balance Sheets");
  EXPECT_EQ(w->OverviewView, 0);
  EXPECT_EQ(w->Label1[0]->text(), "Current Balance Sheets at January 1, 2012");
  EXPECT_EQ(Grid(w, 17, 4), shown);

  game.CurrentQuarter = 4;
  Choose(w, 2, 1);
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "This Set of Indicators is not yet available");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Indicator Request");
  EXPECT_EQ(w->Combo1[2]->currentIndex(), -1);  // back to its prompt
}

// At quarter 5 the annual balance sheets open on quarter 4 with only the year-back arrow and
// refresh disabled; one year back reaches quarter 0, where only the year-on arrow remains.
TEST_F(FinOverviewWindowTest, ArrowsAndKeysStepTheShownPeriod) {
  game.CurrentQuarter = 5;
  FinOverviewWindow* w = OpenOverview();
  Choose(w, 0, 4);
  EXPECT_EQ(w->Label1[0]->text(), "Annual Balance Sheets at December 31, 2012");
  EXPECT_EQ(Arrows(w), "-l--");
  EXPECT_EQ(w->leftarrow[1]->toolTip(), "Previous Year");
  EXPECT_FALSE(w->refreshbutton->isEnabled());
  w->leftarrow[1]->click();
  EXPECT_EQ(w->Label1[0]->text(), "Annual Balance Sheets at December 31, 2011");
  EXPECT_EQ(Grid(w, 31, 0), "Opening Balance 1.1.11");
  EXPECT_EQ(Arrows(w), "---r");

  Choose(w, 1, 4);  // annual accounts: no year before the first
  w->Text1_KeyDown(vbKeyLeft, 0);
  EXPECT_EQ(w->ShownQuarter, 4);
  Choose(w, 1, 3);
  // Setting ShownQuarter directly and calling UpdateArrows checks the arrows for quarter 4 without
  // stepping there.
  w->ShownQuarter = 4;
  w->UpdateArrows();
  EXPECT_EQ(Arrows(w), "L---");
  // At current quarter 5 the quarterly balance sheets open on quarter 4, so the left key moves to
  // 3.
  Choose(w, 0, 3);
  w->Text1_KeyDown(vbKeyLeft, 0);
  EXPECT_EQ(w->ShownQuarter, 3);
  EXPECT_EQ(w->Label1[0]->text(), "Quarterly Balance Sheets at September 30, 2012");

  // Another kind: nothing to step until one of its views is chosen.
  w->Option1[1]->SetValue(true);
  EXPECT_EQ(Arrows(w), "----");
  const std::string caption = Grid(w, 1, 0);
  // With no view chosen, neither the key nor refresh changes the shown quarter, and the grid keeps
  // the kind's captions with empty figures.
  w->Text1_KeyDown(vbKeyLeft, 0);
  w->refreshbutton_Click();
  EXPECT_EQ(w->ShownQuarter, 3);
  EXPECT_EQ(Grid(w, 1, 0), caption);
  EXPECT_EQ(Grid(w, 1, 1), "");
}

// Command1 opens the prices panel and stays disabled until closebutton hides it again. The left
// key steps the report back a quarter, and choosing another kind hides both the button and an open
// panel.
TEST_F(FinOverviewWindowTest, SalesReportWithItsPricesPanel) {
  FinOverviewWindow* w = OpenOverview();
  w->Option1[3]->SetValue(true);
  EXPECT_EQ(w->Label1[0]->text(), "Sales Report for the period July 1, 2012 to August 17, 2012");
  EXPECT_EQ(w->MsflexGrid1->Rows(), 25);
  EXPECT_EQ(Grid(w, 2, 2), "300");
  EXPECT_EQ(w->MsflexGrid2[0]->TextMatrix(3, 5), "225.");
  EXPECT_TRUE(w->Command1->isVisibleTo(w));
  EXPECT_FALSE(w->Frame5[0]->isVisibleTo(w));
  EXPECT_TRUE(w->XL[0]->isEnabled());
  EXPECT_EQ(w->Frame5[0]->Caption(), "Current Prices at August 17, 2012");

  w->Command1->click();
  EXPECT_TRUE(w->Frame5[0]->isVisibleTo(w));
  EXPECT_FALSE(w->Command1->isEnabled());
  w->closebutton->click();
  EXPECT_FALSE(w->Frame5[0]->isVisibleTo(w));
  EXPECT_TRUE(w->Command1->isEnabled());

  w->Text1_KeyDown(vbKeyLeft, 0);
  EXPECT_EQ(w->ShownQuarter, 2);
  EXPECT_EQ(w->Label1[0]->text(), "Sales Report for the period April 1, 2012 to June 30, 2012");

  w->Command1->click();
  w->Option1[0]->SetValue(true);
  EXPECT_FALSE(w->Command1->isVisibleTo(w));
  EXPECT_FALSE(w->Frame5[0]->isVisibleTo(w));
}

// The copy lands in the last sheet with the title in its first row and the grid shifted five rows
// down and one column right, so grid row 17 of Beta's column 2 appears at sheet row 22, column 3.
TEST_F(FinOverviewWindowTest, CopiesTheReportOnShowToTheMasterWorkbook) {
  FinOverviewWindow* w = OpenOverview();
  Choose(w, 0, 3);
  w->XL[0]->click();
  const auto path = GamePath(game.AppFolder, CopyWorkbookGamePath(CopyWorkbook::MasterWorksheet));
  auto sheets = testing::ReadWorkbook(path);
  ASSERT_TRUE(sheets.has_value());
  EXPECT_EQ(sheets->back().Text(1, 1), "Quarterly Balance Sheets at June 30, 2012");
  EXPECT_EQ(sheets->back().Text(5, 1), "Quarterly Balance Sheets");
  EXPECT_EQ(sheets->back().Text(5, 3), "Beta");
  EXPECT_EQ(sheets->back().Text(22, 3), "1,130,000");
}

}  // namespace
}  // namespace krvg
