#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "data/company_file.h"
#include "data/dates.h"
#include "decisions/decision_model.h"
#include "platform/flex_grid.h"
#include "support/small_world.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_shell.h"
#include "ui/production/production_window_fixture.h"

namespace krvg {
namespace {

using testing::kProductionAlpha;

// No pending orders; unit 0's costs spelled out.
class ProductionDecisionsWindowTest : public testing::ProductionWindowFixture {
 protected:
  ProductionDecisionsWindowTest() { testing::SpellOutUnitZeroCosts(game); }

  // A left click at the middle of a cell, as the mouse gives it.
  static void ClickCell(ProductionWindow* w, int grid, int row, int col) {
    FlexGrid* g = w->MsflexGrid1[size_t(grid)];
    int x = 0, y = 0;
    for (int c = 0; c < col; ++c) x += g->ColWidth(c);
    for (int r = 0; r < row; ++r) y += g->RowHeight(r);
    const QPoint at((x + g->ColWidth(col) / 2) / 15, (y + g->RowHeight(row) / 2) / 15);
    const QPoint global = g->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(g->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(g->viewport(), &release);
  }
  // Arrow steps (up raises the value) or page steps of a spin bar.
  static void Spin(ProductionWindow* w, int grid, int steps, bool page = false) {
    QScrollBar* bar = w->VScroll1[size_t(grid)];
    const int size = page ? bar->pageStep() : bar->singleStep();
    for (int i = 0; i < std::abs(steps); ++i) bar->setValue(bar->value() + (steps > 0 ? -size : size));
  }
  static void EnterLot(ProductionWindow* w, int unit, int slot, int lot) {
    ClickCell(w, 0, unit + 3, 8 * slot + 5);
    Spin(w, 0, lot / 100, true);
    Spin(w, 0, lot % 100 / 10);
  }
  static void EnterTons(ProductionWindow* w, int unit, int tons) {
    ClickCell(w, 1, unit + 1, 2);
    Spin(w, 1, tons / 10, true);
    Spin(w, 1, tons % 10);
  }
  std::vector<ProductionOrderRecord>& Orders() { return game.Decisions.ProductionOrders[kProductionAlpha]; }
  std::vector<MaterialDecisionRecord>& MaterialOrders() { return game.Decisions.MaterialOrders[kProductionAlpha]; }
  const MessageBoxCall& LastBox() { return fakes.MessageBox.Last(); }
  int LastSound() const { return fakes.Sound.Played.empty() ? 0 : fakes.Sound.Played.back(); }
  // A third unit, at work, in East (live state only).
  void AddThirdUnit() {
    game.LiveCompany.NumberOfUnits = 3;
    game.LiveCompany.UnitRegions[2] = 2;
  }
};

TEST_F(ProductionDecisionsWindowTest, EnteringOvertimeLotsAndMaterials) {
  AddThirdUnit();
  ProductionWindow* w = OpenProductions();
  FlexGrid* decisions = w->MsflexGrid1[0];
  EXPECT_FALSE(w->execute[0]->isEnabled());
  // An empty overtime cell starts at 0; the unit's current 20 % makes it worth executing.
  ClickCell(w, 0, 3, 4);
  EXPECT_EQ(Cell(decisions, 3, 4), " 0");
  EXPECT_TRUE(w->execute[3]->isEnabled());
  EXPECT_EQ(Back(decisions, 3, 4), kProdSelected);
  Spin(w, 0, 9);
  EXPECT_EQ(Cell(decisions, 3, 4), " 40");  // held to the region's limit
  Spin(w, 0, -1, true);
  EXPECT_EQ(Cell(decisions, 3, 4), " 30");
  EXPECT_EQ(w->Inputs().At(0, 0, 0), 30.0f);

  ClickCell(w, 0, 3, 5);
  EXPECT_EQ(Back(decisions, 3, 4), kProdWindowBack);
  Spin(w, 0, 10);
  EXPECT_EQ(Cell(decisions, 3, 5), "100");
  EXPECT_EQ(Cell(decisions, 3, 6), "15.01.2012");
  EXPECT_EQ(Cell(decisions, 3, 7), "16.01.2012");
  EXPECT_EQ(Cell(decisions, 3, 8), "14.02.2012");
  EXPECT_TRUE(w->execute[0]->isEnabled());
  EXPECT_FALSE(w->execute[3]->isEnabled());  // the overtime column is not the selected one
  // A click on a heading selects nothing: the spin bar then steps no cell.
  ClickCell(w, 0, 1, 5);
  EXPECT_EQ(w->SelectedRow(), 0);
  Spin(w, 0, 3);
  EXPECT_EQ(Cell(decisions, 3, 5), "100");

  FlexGrid* materials = w->MsflexGrid1[1];
  ClickCell(w, 1, 1, 2);
  EXPECT_EQ(Cell(materials, 1, 3), "Vendor");
  EXPECT_EQ(Cell(materials, 1, 4), "15.01.2012");
  EXPECT_EQ(Cell(materials, 1, 5), "27.01.2012");
  ClickCell(w, 1, 1, 3);
  Spin(w, 1, 1);  // unit 0 is the row's own: past it to unit 1
  EXPECT_EQ(Cell(materials, 1, 3), "Unit 2");
  EXPECT_EQ(Cell(materials, 1, 5), "20.01.2012");
  // A step on the materials grid leaves the production grid's buttons off.
  EXPECT_FALSE(w->execute[0]->isEnabled());

  // Unit 1's row: up from the vendor through units 0 and 2, down the other way.
  ClickCell(w, 1, 2, 3);
  std::vector<QString> up, down;
  for (int i = 0; i < 3; ++i) {
    Spin(w, 1, 1);
    up.push_back(Cell(materials, 2, 3));
  }
  for (int i = 0; i < 3; ++i) {
    Spin(w, 1, -1);
    down.push_back(Cell(materials, 2, 3));
  }
  EXPECT_EQ(up, (std::vector<QString>{"Unit 1", "Unit 3", "Vendor"}));
  EXPECT_EQ(down, (std::vector<QString>{"Unit 3", "Unit 1", "Vendor"}));

  // Clear empties the production inputs and hides the batch sheet; the previous decisions stay.
  w->command3_Click(0);
  EXPECT_EQ(Cell(decisions, 3, 5), "");
  EXPECT_EQ(w->Inputs().At(0, 0, 1), 0.0f);
  EXPECT_FALSE(w->execute[0]->isEnabled());
  EXPECT_TRUE(w->RepeatButton[0]->isEnabled());
}

TEST_F(ProductionDecisionsWindowTest, TheBatchSheetAndABatchWithoutCapacity) {
  ProductionWindow* w = OpenProductions();
  EnterLot(w, 1, 0, 100);  // unit 1 has no capacity
  EnterLot(w, 0, 0, 100);
  const size_t sounds = fakes.Sound.Played.size();
  w->ExecuteProductionDecisions(0);
  // Unit 0 comes first: its sheet is on show.
  FlexGrid* sheet = w->MsflexGrid2[4];
  EXPECT_TRUE(w->Frame5[3]->isVisible());
  EXPECT_EQ(Cell(sheet, 0, 1), "Batch 1");
  EXPECT_EQ(sheet->TopRow(), 0);  // the batch's number on view
  EXPECT_EQ(Cell(sheet, 1, 1), "Unit 1 in North");
  EXPECT_EQ(Cell(sheet, 2, 1), "Product: Gear");
  EXPECT_EQ(Cell(sheet, 10, 2), "25.0");
  EXPECT_EQ(Cell(sheet, 11, 2), "27.5");
  EXPECT_EQ(Cell(sheet, 12, 2), "35,200.0");
  EXPECT_EQ(Cell(sheet, 18, 2), "986.6");
  sheet->SetRow(18);
  sheet->SetCol(2);
  EXPECT_TRUE(sheet->CellFontBold());
  EXPECT_EQ(Cell(sheet, 21, 2), "29.1");
  EXPECT_EQ(Cell(sheet, 22, 2), "14.02.2012");
  EXPECT_TRUE(w->execute[2]->isEnabled());
  EXPECT_FALSE(w->execute[0]->isEnabled());
  EXPECT_EQ(Back(w->MsflexGrid1[0], 3, 5), kProdSelected);

  // Skipped: the next batch has no capacity. Its refusal is told without a sound, its lot stays.
  w->closebutton_Click(3);
  EXPECT_EQ(LastBox().Title, "Infeasible Batch");
  EXPECT_EQ(LastBox().Prompt, "You have decided to produce 100 of Gear\r\n in Unit 2 which has no capacity.");
  EXPECT_EQ(LastBox().Icon, vbInformation);
  EXPECT_EQ(fakes.Sound.Played.size(), sounds);
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 4, 5), " 100");
  EXPECT_EQ(Back(w->MsflexGrid1[0], 4, 5), kProdSelected);
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 5), "");
  EXPECT_FALSE(w->Frame5[3]->isVisible());
  EXPECT_TRUE(Orders().empty());
  // Only a lot for a unit without capacity is left: the batch button stays off.
  EXPECT_FALSE(w->execute[0]->isEnabled());
  EXPECT_TRUE(w->RepeatButton[0]->isEnabled());
}

TEST_F(ProductionDecisionsWindowTest, ReleasingBatchesAgainstTheMaterialStock) {
  game.LiveCompany.MaterialsAvailable(0) = 1.0f;
  ProductionWindow* w = OpenProductions();
  EnterLot(w, 0, 0, 110);
  w->ExecuteProductionDecisions(0);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteProductionDecisions(2);
  // 110 gears need 1.1 t: refused after the question, and the batch is used up.
  EXPECT_EQ(LastSound(), 4);
  EXPECT_EQ(LastBox().Title, "Constraint Violation");
  EXPECT_EQ(LastBox().Icon, vbCritical);
  for (const char* line : {"Lot Size:             110", "Material Requirements: 1.1", "Available Materials:   1.0"})
    EXPECT_NE(LastBox().Prompt.find(line), std::string::npos) << line;
  EXPECT_TRUE(Orders().empty());
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 5), "");
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 8), "");
  EXPECT_FALSE(w->Frame5[3]->isVisible());

  EnterLot(w, 0, 0, 100);
  w->ExecuteProductionDecisions(0);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteProductionDecisions(2);
  const MessageBoxCall& question = fakes.MessageBox.Calls().back();
  EXPECT_EQ(question.Title, "Execute Production Decision");
  EXPECT_EQ(question.Prompt,
            "Are you really sure that you wish to release the following Production Order:\r\n\r\n"
            "Unit: Unit 1 in North\r\nProduct: Gear\r\nBatch Size: 100\r\nStart Date: 16.01.2012\r\n"
            "Due Date: 14.02.2012");
  ASSERT_EQ(Orders().size(), 1u);
  EXPECT_EQ(Orders()[0].Unit, 0);
  EXPECT_EQ(Orders()[0].Product, 0);
  EXPECT_EQ(Orders()[0].LotSize, 100.0f);
  EXPECT_EQ(Orders()[0].StartDay, 40924);
  EXPECT_FALSE(w->Frame5[3]->isVisible());
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 9), " 100");
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 12), "14.02.2012");
  EXPECT_EQ(Cell(w->MsflexGrid3[0], 1, 4), "100");  // among the current orders at once
  EXPECT_TRUE(w->RepeatButton[0]->isEnabled());

  // The ton the batch took counts against the stock until the live state shows it: a second
  // batch from the same stock is refused.
  EnterLot(w, 0, 0, 10);
  w->ExecuteProductionDecisions(0);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteProductionDecisions(2);
  EXPECT_EQ(LastBox().Title, "Constraint Violation");
  EXPECT_NE(LastBox().Prompt.find("Available Materials:   0.0"), std::string::npos);
  EXPECT_EQ(Orders().size(), 1u);

  // No sends nothing; the next batch of the queue is shown as the next number.
  EnterLot(w, 0, 0, 10);
  game.LiveCompany.MaterialsAvailable(0) = 10.0f;
  game.Decisions.ProductionOrders[kProductionAlpha].clear();
  w->ExecuteProductionDecisions(0);
  fakes.MessageBox.ScriptAnswer(vbNo);
  w->ExecuteProductionDecisions(2);
  EXPECT_EQ(LastSound(), 6);
  EXPECT_TRUE(Orders().empty());
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 5), "");
}

TEST_F(ProductionDecisionsWindowTest, MaterialPurchasesAndMoves) {
  game.LiveCompany.MaterialsAvailable(1) = 5.0f;
  ProductionWindow* w = OpenProductions();
  FlexGrid* materials = w->MsflexGrid1[1];
  // 65 t from the vendor: the amount is marked while the refusal is told, then the inputs stay.
  EnterTons(w, 0, 65);
  EXPECT_TRUE(w->execute[1]->isEnabled());
  uint32_t backWhileShown = 0, foreWhileShown = 0;
  fakes.MessageBox.WhileOpen = [&](const MessageBoxCall&) {
    backWhileShown = Back(materials, 1, 2);
    foreWhileShown = Fore(materials, 1, 2);
  };
  w->ExecuteProductionDecisions(1);
  fakes.MessageBox.WhileOpen = nullptr;
  EXPECT_EQ(LastSound(), 4);
  EXPECT_EQ(LastBox().Title, "Execution Violation");
  EXPECT_EQ(LastBox().Prompt, "Limitation for Purchased Amount (< 64 tons) is exceeded.");
  EXPECT_EQ(backWhileShown, 0x000000FFu);
  EXPECT_EQ(foreWhileShown, 0x00FFFFFFu);
  EXPECT_EQ(Back(materials, 1, 2), kProdMaterialsInput);
  EXPECT_EQ(w->Inputs().At(1, 0, 0), 65.0f);

  // 64 t: asked and bought.
  ClickCell(w, 1, 1, 2);
  Spin(w, 1, -1);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteProductionDecisions(1);
  const MessageBoxCall& question = fakes.MessageBox.Calls().back();
  EXPECT_EQ(question.Title, "Execute Materials Decisions");
  EXPECT_EQ(question.Prompt,
            "Are you really sure that you wish to execute the following Materials Decisions:\r\n\r\n"
            "    From Vendor to Unit 1 in North: 64 Tons\r\n");
  ASSERT_EQ(MaterialOrders().size(), 1u);
  EXPECT_EQ(MaterialOrders()[0].Source, MaterialDecisionRecord::kVendor);
  EXPECT_EQ(MaterialOrders()[0].Tons, 64.0f);
  // The log keeps the purchase as the latest material decision.
  EXPECT_EQ(w->LatestDecisions().At(1, 0, 0), 64.0f);
  EXPECT_EQ(w->LatestDecisions().At(1, 0, 1), 100.0f);
  EXPECT_EQ(Cell(materials, 1, 2), "");
  EXPECT_EQ(Cell(materials, 1, 3), "");
  EXPECT_FALSE(w->execute[1]->isEnabled());
  EXPECT_TRUE(w->RepeatButton[1]->isEnabled());

  // 6 t from unit 1, which holds 5.
  EnterTons(w, 0, 6);
  ClickCell(w, 1, 1, 3);
  Spin(w, 1, 1);
  ASSERT_EQ(Cell(materials, 1, 3), "Unit 2");
  w->ExecuteProductionDecisions(1);
  EXPECT_EQ(LastBox().Title, "Execute Materials Move");
  EXPECT_EQ(LastBox().Prompt, "Move Infeasible");
  EXPECT_EQ(MaterialOrders().size(), 1u);

  // 5 t, all unit 1 holds, passes; but the stock is used up while the question is open: checked
  // again after Yes and refused, nothing sent.
  ClickCell(w, 1, 1, 2);
  Spin(w, 1, -1);
  fakes.MessageBox.ScriptAnswer(vbYes);
  fakes.MessageBox.WhileOpen = [&](const MessageBoxCall& box) {
    if (box.Title == "Execute Materials Decisions") game.LiveCompany.MaterialsAvailable(1) = 3.0f;
  };
  w->ExecuteProductionDecisions(1);
  fakes.MessageBox.WhileOpen = nullptr;
  EXPECT_EQ(LastBox().Prompt, "Move Infeasible");
  EXPECT_EQ(MaterialOrders().size(), 1u);

  // Repeat with no material decision but the purchase puts unit 0 back as every row's source:
  // 5 t on unit 1's own row would come from itself.
  w->command3_Click(1);
  w->LatestDecisions().Clear();
  w->RepeatButton_Click(1);
  EXPECT_EQ(Cell(materials, 1, 3), "Unit 1");
  EXPECT_EQ(Cell(materials, 2, 3), "Unit 1");
  EnterTons(w, 0, 5);
  EXPECT_EQ(Cell(materials, 1, 3), "Unit 1");
  w->ExecuteProductionDecisions(1);
  EXPECT_EQ(LastBox().Prompt, "Move Infeasible");
  EXPECT_EQ(MaterialOrders().size(), 1u);
}

TEST_F(ProductionDecisionsWindowTest, OvertimeAndARefusedSubmit) {
  ProductionWindow* w = OpenProductions();
  ClickCell(w, 0, 3, 4);
  Spin(w, 0, 6);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteProductionDecisions(3);
  const MessageBoxCall& question = fakes.MessageBox.Calls().back();
  EXPECT_EQ(question.Title, "Execute Overtime Decisions");
  EXPECT_EQ(question.Prompt,
            "Are you really sure that you wish to execute the following Production Overtime Decisions:\r\n\r\n"
            "    Unit 1 in North: 30%\r\n");
  EXPECT_EQ(testing::ReadCompanyCopy(folder.path(), kLivePeriod, kProductionAlpha)->OvertimeLevel(0), 30.0f);
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 4), "");
  EXPECT_FALSE(w->execute[3]->isEnabled());

  // A unit the window shows but the company file does not have: the intake refuses, the
  // refusal is told and the input stays.
  AddThirdUnit();
  game.LiveCompany.OvertimeLevel(0) = 0;
  clock.Advance(1.0);
  w->update_display();
  ClickCell(w, 0, 5, 4);
  Spin(w, 0, 2);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteProductionDecisions(3);
  EXPECT_EQ(LastSound(), 4);
  EXPECT_EQ(LastBox().Title, "Execution Violation");
  EXPECT_EQ(LastBox().Prompt, "the corporation has no unit 3");
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 5, 4), " 10");
}

TEST_F(ProductionDecisionsWindowTest, RepeatingTheLatestBatches) {
  game.LiveCompany.NumberOfAdoptedProducts = 2;
  game.LiveCompany.AdoptedProducts[1] = 2;
  game.LiveCompany.AvailableProductsMask = 3;
  ProductionWindow* w = OpenProductions();
  w->LatestDecisions().Set(0, 0, 1, 100);
  w->LatestDecisions().Set(0, 0, 2, 200);
  w->RepeatButton_Click(0);
  FlexGrid* decisions = w->MsflexGrid1[0];
  EXPECT_EQ(Cell(decisions, 3, 5), "100");
  EXPECT_EQ(Cell(decisions, 3, 7), "16.01.2012");
  EXPECT_EQ(Cell(decisions, 3, 8), " 14.02.2012");
  EXPECT_EQ(Cell(decisions, 3, 13), "200");
  EXPECT_EQ(Cell(decisions, 3, 15), "15.02.2012");
  EXPECT_EQ(Cell(decisions, 3, 16), " 13.04.2012");
  EXPECT_EQ(w->Inputs().At(0, 0, 2), 200.0f);
  EXPECT_TRUE(w->execute[0]->isEnabled());
  EXPECT_FALSE(w->RepeatButton[0]->isEnabled());

  // A repeated lot of a product no longer in effect is neither queued nor counted.
  game.LiveCompany.AvailableProductsMask = 1;
  w->ExecuteProductionDecisions(0);
  EXPECT_EQ(Cell(w->MsflexGrid2[4], 0, 1), "Batch 1");
  w->closebutton_Click(3);
  EXPECT_FALSE(w->Frame5[3]->isVisible());
  EXPECT_FALSE(w->execute[0]->isEnabled());
  EXPECT_EQ(Cell(decisions, 3, 13), "200");
}

}  // namespace
}  // namespace krvg
