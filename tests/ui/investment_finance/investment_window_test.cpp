/*
 * Drives the investment window through its controls inside a test environment. Covered are the
 * three decision grids with their spin bars and execute buttons, the activity and log grids, the
 * establish, abolish and move panels, dragging of log panels, the workbook copy and the main
 * window's menus. Each test opens the window by form name and acts on controls directly or through
 * sent mouse events. It then reads grid cells, cell colours, the message-box and sound fakes, and
 * the pending decisions in game.Decisions. Grids 0 to 2 are improvement, capacity and warehouse,
 * and execute buttons 3, 4 and 5 are establish, abolish and move.
 */
#include "ui/investment_finance/investment_window.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "data/dates.h"
#include "decisions/typed_decisions.h"
#include "platform/flex_grid.h"
#include "platform/vb_label.h"
#include "support/investment_world.h"
#include "support/small_world.h"
#include "support/workbook_reader.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/control_names.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"
#include "ui/investment_finance/investment_layout.h"
#include "ui/logs/decision_log.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window.h"

namespace krvg {
namespace {

using testing::kAlpha;
// A one-character string of byte 128 used to build the expected money texts.
const std::string kEuro(1, char(128));

class InvestmentWindowTest : public testing::WindowTest {
 protected:
  // Builds the investment world in the temporary folder, then registers the investment windows and
  // decision logs in env so that Open and the log hooks reach them.
  InvestmentWindowTest() {
    testing::SetUpInvestmentWorld(game, folder.path());
    RegisterInvestmentWindows(env);
    InstallDecisionLogs(env);
  }

  // Yields null when the form opened under that name is not an InvestmentWindow, which the first
  // test guards with ASSERT_NE.
  InvestmentWindow* OpenInvestm() { return dynamic_cast<InvestmentWindow*>(Open("Investm")); }
  // A click on a decision-grid cell: the press makes it current, the release clicks.
  static void Click(InvestmentWindow* w, int k, int row, int col) {
    w->MsflexGrid1[size_t(k)]->SetRow(row);
    w->MsflexGrid1[size_t(k)]->SetCol(col);
    w->MsflexGrid1_Click(k);
  }
  static QString Cell(FlexGrid* grid, int row, int col) { return grid->TextMatrix(row, col); }
  // Reading colours moves the current cell first, so the cell stays current afterwards. The pair
  // is fore colour, then back colour.
  static std::pair<uint32_t, uint32_t> Colours(FlexGrid* grid, int row, int col) {
    grid->SetRow(row);
    grid->SetCol(col);
    return {grid->CellForeColor(), grid->CellBackColor()};
  }
  // Lets the refresh interval pass, so that the next refresh redraws.
  void PassInterval() { clock.Advance(1.0); }
  const MessageBoxCall& LastBox() { return fakes.MessageBox.Last(); }
};

TEST_F(InvestmentWindowTest, GridsShowTheUnitsTheirStatusAndCurrentValues) {
  // Status 2 for unit index 1 gives its name cell status 2's pair, fore 0x000001 on back 0x8080FF,
  // while unit 0 keeps status 0's pair in its region cell too.
  game.LiveCompany.UnitStatus[1] = 2;
  InvestmentWindow* w = OpenInvestm();
  ASSERT_NE(w, nullptr);
  FlexGrid* improvement = w->MsflexGrid1[0];
  // Two heading rows plus one row per unit, and nine columns in each decision grid.
  EXPECT_EQ(improvement->Rows(), 4);
  EXPECT_EQ(improvement->Cols(), 9);
  EXPECT_EQ(Cell(improvement, 0, 3), "Current Decision");
  EXPECT_EQ(Cell(improvement, 1, 5), "Productivity");
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 1, 3), "Investment");
  EXPECT_EQ(Cell(improvement, 2, 0), "Unit 1");
  EXPECT_EQ(Cell(improvement, 3, 1), "South");
  EXPECT_EQ(Colours(improvement, 3, 0), std::make_pair(0x000001u, 0x8080FFu));
  EXPECT_EQ(Colours(improvement, 2, 1), std::make_pair(0xFFFFFFu, 0x808080u));
  EXPECT_EQ(Colours(improvement, 2, 3), std::make_pair(0x000001u, 0x80000004u));
  EXPECT_EQ(Cell(improvement, 2, 2), "100.0");
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 2, 2), "5000");
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 3, 2), "");
  EXPECT_EQ(Cell(w->MsflexGrid1[2], 2, 2), "2000");
  // Frame6[1] frames the capacity activities, and its title counts the pending entries.
  EXPECT_EQ(w->Frame6[1]->property("title").toString(), "Current Capacity Investment Activities (0)");
  // MsflexGrid2[3] is the log grid shared by the strategic panels.
  EXPECT_EQ(Cell(w->MsflexGrid2[3], 1, 5), "From");
  // No execute button is enabled before an amount or a choice is entered.
  for (QPushButton* button : w->execute) EXPECT_FALSE(button->isEnabled());

  // A move to East under way takes the colours of every move.
  game.LiveCompany.UnitStatus[1] = 6;
  PassInterval();
  w->update_display();
  EXPECT_EQ(Colours(improvement, 3, 0), std::make_pair(0xFFFFFFu, 0x800000u));
  // Within the interval nothing is redrawn.
  game.LiveCompany.PlantCapacity(0) = 7000;
  w->update_display();
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 2, 2), "5000");
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(InvestmentWindowTest, SpinningTheAmountShowsItsPreviewsAndEnablesExecute) {
  InvestmentWindow* w = OpenInvestm();
  FlexGrid* grid = w->MsflexGrid1[0];
  // Clicking unit 0's amount cell selects it and marks it fore 0xFFFFFF on back 0x000080.
  Click(w, 0, 2, 3);
  EXPECT_EQ(Colours(grid, 2, 3), std::make_pair(0xFFFFFFu, 0x000080u));
  QScrollBar* bar = w->VScroll1[0];
  // The bar moves from 0 to -1000 and adds 100 per step, as SpunAmount does. This fills the row's
  // amount, decision date, result and effective date cells.
  bar->setValue(-1000);
  EXPECT_EQ(Cell(grid, 2, 3), " 100,000");
  EXPECT_EQ(Cell(grid, 2, 4), "10.01.2012");
  EXPECT_EQ(Cell(grid, 2, 5), "101.0");
  EXPECT_EQ(Cell(grid, 2, 6), "13.01.2012");
  EXPECT_TRUE(w->execute[0]->isEnabled());
  bar->setValue(-4000);
  EXPECT_EQ(Cell(grid, 2, 5), "103.0");

  FlexGrid* capacity = w->MsflexGrid1[1];
  Click(w, 1, 2, 3);
  w->VScroll1[1]->setValue(-200);
  EXPECT_EQ(Cell(capacity, 2, 3), " 20,000");
  // From -200 to -2 the bar rises 198 steps, which takes 19800 off 20000 and leaves 200.
  w->VScroll1[1]->setValue(-2);
  EXPECT_EQ(Cell(capacity, 2, 3), " 200");
  EXPECT_EQ(Cell(capacity, 2, 5), "5640");
  EXPECT_EQ(Cell(capacity, 2, 6), "30.01.2012");
  // Stepping down from 0 stays at 0, and the execute button goes off again.
  Click(w, 1, 3, 3);
  // Row 3 starts at 0, so a step upward is held at 0, which shows as 0.
  w->VScroll1[1]->setValue(w->VScroll1[1]->value() + 1);
  EXPECT_EQ(Cell(capacity, 3, 3), "0");
  // Command3_Click(1) clears the capacity grid's entries, including row 2's 200, and disables its
  // execute button.
  w->Command3_Click(1);
  EXPECT_FALSE(w->execute[1]->isEnabled());
  EXPECT_EQ(Cell(capacity, 2, 3), "");
  // The bar acts only on an amount cell.
  Click(w, 1, 2, 5);
  w->VScroll1[1]->setValue(-50);
  EXPECT_EQ(Cell(capacity, 2, 5), "");
  // Inputs() holds the entered values, and nothing was stored for the result column.
  EXPECT_EQ(w->Inputs().At(1, 2, 5), 0);
  // A unit that is not operational takes nothing.
  game.LiveCompany.UnitStatus[1] = 1;
  Click(w, 0, 3, 3);
  w->VScroll1[0]->setValue(w->VScroll1[0]->value() - 10);
  EXPECT_EQ(Cell(grid, 3, 3), "");
}

TEST_F(InvestmentWindowTest, AClickOnAUnitsNameSelectsNoOtherUnitsAmount) {
  InvestmentWindow* w = OpenInvestm();
  w->show();
  FlexGrid* grid = w->MsflexGrid1[1];
  grid->SetRow(2);
  grid->SetCol(0);
  // CellLeft and CellTop are in twips, and dividing by 15 gives viewport pixels. The 5-pixel nudge
  // puts the point inside unit 0's name cell.
  const QPoint name(grid->CellLeft() / 15 + 5, grid->CellTop() / 15 + 5);
  grid->SetRow(3);
  grid->SetCol(3);  // where the window's own painting left the current cell
  // Sends a press or release through the viewport, so the grid's own mouse handling runs rather
  // than MsflexGrid1_Click alone.
  auto mouse = [&](QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), grid->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &event);
  };
  mouse(QEvent::MouseButtonPress, name);
  mouse(QEvent::MouseButtonRelease, name);
  // A press on a name leaves no unit selected. The amount cell that was current keeps its empty
  // text and default colours.
  EXPECT_EQ(w->State().SelectedRow, 0);
  EXPECT_EQ(Cell(grid, 3, 3), "");
  EXPECT_EQ(Colours(grid, 3, 3), std::make_pair(0x000001u, 0x80000004u));
}

TEST_F(InvestmentWindowTest, CapacityOverTheLimitIsRefusedAndNothingIsSent) {
  InvestmentWindow* w = OpenInvestm();
  Click(w, 1, 2, 3);
  // The bar moves 51 steps down from 0, which enters 5100, over the 5000 limit.
  w->VScroll1[1]->setValue(-51);
  std::pair<uint32_t, uint32_t> whileShown;
  // Captures the cell colours while the box is open. The refused cell is then marked fore 0xFFFFFF
  // on back 0x0000FF, before the grids are cleared.
  fakes.MessageBox.WhileOpen = [&](const MessageBoxCall&) { whileShown = Colours(w->MsflexGrid1[1], 2, 3); };
  w->ExecuteInvestmentDecisions(1);
  EXPECT_EQ(fakes.Sound.Played.back(), 4);
  EXPECT_EQ(LastBox().Title, "Execution Violation");
  EXPECT_EQ(LastBox().Prompt, "Limitation for Investment in Capacity is exceeded (< " + kEuro + "5 million)");
  EXPECT_EQ(LastBox().Icon, vbCritical);
  EXPECT_EQ(whileShown, std::make_pair(0xFFFFFFu, 0x0000FFu));
  EXPECT_TRUE(game.Decisions.CapacityDecisions[kAlpha].empty());
  // After the refusal every grid's first amount cell is empty, and the marked cell returns to its
  // default colours.
  for (FlexGrid* grid : w->MsflexGrid1) EXPECT_EQ(Cell(grid, 2, 3), "");
  EXPECT_EQ(Colours(w->MsflexGrid1[1], 2, 3), std::make_pair(0x000001u, 0x80000004u));
}

TEST_F(InvestmentWindowTest, CapacityInvestmentIsAskedSentOnceAndListed) {
  InvestmentWindow* w = OpenInvestm();
  Click(w, 1, 2, 3);
  // Fifty steps down enter 5000, exactly the limit, which passes.
  w->VScroll1[1]->setValue(-50);
  // An entry in another grid is lost with the execution.
  Click(w, 2, 3, 3);
  w->VScroll1[2]->setValue(w->VScroll1[2]->value() - 3);
  // The next box answers Yes, so the capacity entry is sent.
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteInvestmentDecisions(1);
  EXPECT_EQ(fakes.Sound.Played.back(), 6);
  EXPECT_EQ(LastBox().Title, "Execute Capacity Investment Decision");
  EXPECT_EQ(LastBox().Prompt,
            "Are you really sure that you wish to execute the following Investments in Production Capacity:\r\n\r\n"
            "    Unit 1 in North: " + kEuro + " 5,000,000\r\n");
  const auto& pending = game.Decisions.CapacityDecisions[kAlpha];
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].Target, 0);
  EXPECT_EQ(pending[0].Amount, 5000000.0f);
  EXPECT_TRUE(game.Decisions.WarehouseDecisions[kAlpha].empty());
  EXPECT_EQ(Cell(w->MsflexGrid1[2], 3, 3), "");
  // Columns 7 and 8 of the sent row show the last decision in grid units and its date.
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 2, 7), "5,000");
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 2, 8), "10.01.2012");

  // The activity grid catches up only on a redraw after the interval.
  PassInterval();
  w->update_display();
  EXPECT_EQ(w->Frame6[1]->property("title").toString(), "Current Capacity Investment Activities (1)");
  const char* row[] = {"10.01.2012", "Unit 1", "North", "5,000,000", "30.01.2012"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Cell(w->MsflexGrid3[1], 1, c), row[c]) << c;

  // The log panel lists it; a No leaves nothing sent but still clears the grids.
  w->logbutton_Click(1);
  // The log button opens Frame5[1] and stays disabled while the panel is open. The log shows the
  // amount scaled to 5,000,000 rather than the grid's 5,000.
  EXPECT_TRUE(w->Frame5[1]->isVisible());
  EXPECT_FALSE(w->logbutton[1]->isEnabled());
  EXPECT_EQ(Cell(w->MsflexGrid2[1], 1, 3), "5,000,000");
  Click(w, 0, 2, 3);
  w->VScroll1[0]->setValue(w->VScroll1[0]->value() - 1);
  fakes.MessageBox.ScriptAnswer(vbNo);
  w->ExecuteInvestmentDecisions(0);
  EXPECT_TRUE(game.Decisions.ImprovementDecisions[kAlpha].empty());
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 2, 3), "");
  // Without a selection an execute button does nothing.
  const size_t boxes = fakes.MessageBox.Count();
  w->ExecuteInvestmentDecisions(0);
  EXPECT_EQ(fakes.MessageBox.Count(), boxes);
}

TEST_F(InvestmentWindowTest, EstablishingAddsTheUnitAtOnceAndAbolishingAUnitUnderConstructionIsRefused) {
  InvestmentWindow* w = OpenInvestm();
  // Command8_Click(0) opens the establish panel Frame2[0] and disables its own button while the
  // panel is open.
  w->Command8_Click(0);
  EXPECT_TRUE(w->Frame2[0]->isVisible());
  EXPECT_FALSE(w->Command8[0]->isEnabled());
  // Combo index 2 is East, and Combo1_Click fills the operational date and enables execute 3.
  w->Combo1[0]->setCurrentIndex(2);
  w->Combo1_Click(0);
  EXPECT_EQ(w->Label1[0]->Caption(), "Corporate Unit becomes operational on 24.02.2012");
  EXPECT_TRUE(w->execute[3]->isEnabled());
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteInvestmentDecisions(3);
  EXPECT_EQ(LastBox().Prompt, "Are you really sure that you wish to establish a new unit in East?");
  const auto& structural = game.Decisions.StructuralDecisions[kAlpha];
  ASSERT_EQ(structural.size(), 1u);
  // The structural decision records position 2 and region 2 for the third unit, in East.
  EXPECT_EQ(structural[0].Subtype, 2);
  EXPECT_EQ(structural[0].Position, 2);
  EXPECT_EQ(structural[0].RegionOrProduct, 2);
  // The new unit appears at once as row 4 in all three grids.
  for (FlexGrid* grid : w->MsflexGrid1) {
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_EQ(Cell(grid, 4, 0), "Unit 3");
  }
  EXPECT_EQ(game.UnitNames[2], "Unit 3              0");
  // A successful establish closes its panel, and the strategic log lists East in row 2.
  EXPECT_FALSE(w->Frame2[0]->isVisible());
  EXPECT_EQ(Cell(w->MsflexGrid2[3], 2, 4), "East");

  // Unit 2 in South is still being built.
  game.LiveCompany.UnitStatus[1] = 1;
  // Command8_Click(1) opens the abolish panel. Combo index 1 picks unit index 1, which status 1
  // has made non-operational.
  w->Command8_Click(1);
  w->Combo1[1]->setCurrentIndex(1);
  w->Combo1_Click(1);
  w->ExecuteInvestmentDecisions(4);
  EXPECT_EQ(LastBox().Prompt, "Corporate Unit 2 in South  to be abolished is not operational.");
  EXPECT_EQ(LastBox().Title, "Execution Violation");
  // The refusal sends nothing, keeps the abolish panel open and turns execute 4 off.
  EXPECT_EQ(structural.size(), 1u);
  EXPECT_TRUE(w->Frame2[1]->isVisible());
  EXPECT_FALSE(w->execute[4]->isEnabled());
}

TEST_F(InvestmentWindowTest, TheTwentySecondUnitIsRefused) {
  // The count of 21 is written to the company data under the folder before the window opens. The
  // refusal leaves the in-memory company at its two units.
  testing::EditLiveCompany(folder.path(), [](CompanyData& c) { c.NumberOfUnits = 21; }, kAlpha);
  InvestmentWindow* w = OpenInvestm();
  w->Command8_Click(0);
  w->Combo1[0]->setCurrentIndex(0);
  w->Combo1_Click(0);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteInvestmentDecisions(3);
  EXPECT_EQ(LastBox().Prompt, "No more than 21 Corporate Units are possible.");
  EXPECT_EQ(LastBox().Icon, vbCritical);
  EXPECT_TRUE(game.Decisions.StructuralDecisions[kAlpha].empty());
  EXPECT_EQ(game.LiveCompany.NumberOfUnits, 2);
}

TEST_F(InvestmentWindowTest, StrategicLogButtonsShareOnePanel) {
  InvestmentWindow* w = OpenInvestm();
  // Command8_Click(2) opens the move panel. Log buttons 3 to 5 all belong to the strategic panels
  // and all show Frame5[3].
  w->Command8_Click(2);
  w->logbutton_Click(5);
  EXPECT_TRUE(w->Frame5[3]->isVisible());
  for (int i = 3; i <= 5; ++i) EXPECT_FALSE(w->logbutton[size_t(i)]->isEnabled()) << i;
  // Closing the shared panel re-enables all three log buttons.
  w->closebutton_Click(3);
  EXPECT_FALSE(w->Frame5[3]->isVisible());
  for (int i = 3; i <= 5; ++i) EXPECT_TRUE(w->logbutton[size_t(i)]->isEnabled()) << i;
  // The move panel needs both choices, in either order.
  w->Combo1[3]->setCurrentIndex(2);
  w->Combo1_Click(3);
  EXPECT_FALSE(w->execute[5]->isEnabled());
  w->Combo1[2]->setCurrentIndex(0);
  w->Combo1_Click(2);
  EXPECT_TRUE(w->execute[5]->isEnabled());
}

TEST_F(InvestmentWindowTest, ALogPanelDropsOnAnActivityGridButNotOnAStrategicPanel) {
  InvestmentWindow* w = OpenInvestm();
  w->logbutton_Click(1);
  auto* shell = w->findChild<WindowShell*>();
  ASSERT_NE(shell, nullptr);
  auto place = [&] { return w->Frame5[1]->PlaceInTwips(env.Platform.Screen); };
  // The drag grabs the panel at offset (300, 200), and the drop on the activity grid lands at
  // (600, 450). The panel's new place is that point minus the offset, added to the fixed layout
  // terms.
  shell->Frame5_DragOver(1, 1, 300, 200, 0);
  shell->DragDrop(w->MsflexGrid3[1], 600, 450);
  EXPECT_EQ(place().Left, 9840 + 120 + 600 - 300);
  EXPECT_EQ(place().Top, 7200 + 240 + 450 - 200);
  // With the establish panel open, a drop on it leaves the log panel where it was.
  w->Command8_Click(0);
  shell->Frame5_DragOver(1, 1, 300, 200, 0);
  shell->DragDrop(w->Frame2[0], 100, 100);
  EXPECT_EQ(place().Left, 9840 + 120 + 600 - 300);
}

TEST_F(InvestmentWindowTest, CopyOfADecisionGridStartsInRowThreeUnderItsCaption) {
  InvestmentWindow* w = OpenInvestm();
  // XL_Click(1) copies the capacity grid into the last sheet of the workbook. The caption goes in
  // row 1, and grid cell (r, c) lands on sheet row r + 3, column c + 1.
  w->XL_Click(1);
  const auto sheets = testing::ReadWorkbook(folder.path() / "KRVG Files" / "XL Files" / "KRVG_ExcelWorksheet.xlsx");
  ASSERT_TRUE(sheets.has_value());
  const testing::WorkbookSheet& sheet = sheets->back();
  EXPECT_EQ(sheet.Text(1, 1), "Capacity Investment Decisions");
  EXPECT_EQ(sheet.Text(3, 4), "Current Decision");
  // The merged heading is written once.
  EXPECT_EQ(sheet.Text(3, 5), "");
  // Unit 0's row 2 lands on sheet row 5.
  EXPECT_EQ(sheet.Text(5, 1), "Unit 1");
}

TEST_F(InvestmentWindowTest, AnAutomaticCapacityInvestmentReachesTheWindowOnShowOnly) {
  InvestmentWindow* w = OpenInvestm();
  // The decision is submitted directly, not through the window, and ShowDecisionLog then pushes it
  // into the open window.
  ASSERT_TRUE((CapacityInvestment{1, 300000.0f}.Submit(game, kAlpha).accepted));
  hooks.ShowDecisionLog(kAlpha, 130);
  // Unit index 1's 300000 appears in grid units as 300 in row 3, column 7.
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 3, 7), " 300");
  // With the main window on show the file is read and nothing is written.
  ASSERT_TRUE((CapacityInvestment{0, 100000.0f}.Submit(game, kAlpha).accepted));
  // With the main window current the push does not reach the window, so unit 0's later decision
  // leaves row 2 empty.
  env.Registry.SetCurrentForm(env.Registry.Instance("KRVGDemo"));
  hooks.ShowDecisionLog(kAlpha, 130);
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 2, 7), "");
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(InvestmentWindowTest, PassesTheWindowContractAndOpensFromTheMenus) {
  // Both the control-name table and the generic window contract must pass before the menu checks.
  EXPECT_TRUE(ControlNameFaults(InvestmentControlTable()).empty());
  testing::CheckWindowContract(env, hooks);

  MainWindowServices services;
  RegisterMainWindow(env, services);
  Form* mainForm = Open("KRVGDemo");
  KRVGDemo* main = MainWindowOf(env);
  ASSERT_NE(main, nullptr);
  // The move menu opens the investment window with the move panel Frame2[2] already shown.
  main->ClickMenu("Menu_Move_Corporate_Unit_to_New_Region");
  auto* investm = dynamic_cast<InvestmentWindow*>(env.Registry.CurrentForm());
  ASSERT_NE(investm, nullptr);
  EXPECT_TRUE(investm->isVisible());
  EXPECT_TRUE(investm->Frame2[2]->isVisible());
  ReturnToMainForm(env, *investm);
  EXPECT_EQ(env.Registry.CurrentForm(), mainForm);
  // After returning to the main form, the investment menu opens the window again.
  main->ClickMenu("MenuInvestment");
  EXPECT_NE(dynamic_cast<InvestmentWindow*>(env.Registry.CurrentForm()), nullptr);
  EXPECT_TRUE(env.Breaches.empty());
}

}  // namespace
}  // namespace krvg
