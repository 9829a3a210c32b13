/*
 * Drives the production window through its fixture: it opens the window on the production world,
 * reads grid cells and colours, presses list cells through the mouse handler, and checks captions,
 * hints, cancellation, the logs and the throttled refresh against the game and the decision files.
 * Game state set before OpenProductions shows in the first display, while later changes need a
 * refresh spaced past the interval (as Refresh does by advancing the clock a full unit) or a
 * direct call such as UpDateBourse. The grids' texts and colours match those the logic test
 * derives without a window.
 */
#include "ui/production/production_window.h"

#include <QGroupBox>
#include <QPushButton>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/format.h"
#include "decisions/typed_decisions.h"
#include "platform/flex_grid.h"
#include "support/production_world.h"
#include "support/small_world.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_shell.h"
#include "ui/logs/decision_log.h"
#include "ui/production/production_window_fixture.h"

namespace krvg {
namespace {

using testing::kProductionAlpha;
const std::string kEuro(1, char(128));

class ProductionWindowTest : public testing::ProductionWindowFixture {
 protected:
  // Each order frame is a group box whose title carries the caption with the order count.
  static QString Caption(QWidget* frame) { return qobject_cast<QGroupBox*>(frame)->title(); }
  // A press on a cell of an order list, as the mouse gives it.
  static void PressAt(ProductionWindow* w, int index, int row, int col) {
    // Places the press 30 units inside the target cell's top-left corner by summing the widths of
    // the columns and the heights of the rows before it, then calls the mouse handler as a real
    // press would.
    FlexGrid* grid = w->MsflexGrid3[size_t(index)];
    int x = 30, y = 30;
    for (int c = 0; c < col; ++c) x += grid->ColWidth(c);
    for (int r = 0; r < row; ++r) y += grid->RowHeight(r);
    w->MsflexGrid3_MouseDown(index, float(x), float(y));
  }
  // The hint grid carries its text in cell (0, 0).
  QString HintText(ProductionWindow* w) { return w->MSFlexGrid100()->TextMatrix(0, 0); }
};

TEST_F(ProductionWindowTest, GridsLaidOutFromTheLiveCounts) {
  ProductionWindow* w = OpenProductions();
  ASSERT_NE(w, nullptr);
  FlexGrid* decisions = w->MsflexGrid1[0];
  // Two unit rows below three fixed heading rows make 5 rows; all four figures match ShapeOf for
  // the decisions grid.
  EXPECT_EQ(decisions->Rows(), 5);
  EXPECT_EQ(decisions->Cols(), 13);
  EXPECT_EQ(decisions->FixedRows(), 3);
  EXPECT_EQ(decisions->FixedCols(), 4);
  EXPECT_EQ(Cell(decisions, 0, 5), "Product A   Gear");
  EXPECT_EQ(Cell(decisions, 2, 9), "Lot Size");
  // Each grid's region labels take the blank of their own rows, so that equal neighbours never merge.
  const struct {
    FlexGrid* grid;
    int firstRow;
    const char* unit0;
    const char* unit1;
  } labels[] = {{decisions, 3, "North ", "South"},
                {w->MsflexGrid4[0], 2, "North", "South "},
                {w->MsflexGrid1[1], 1, "North ", "South"},
                {w->MsflexGrid4[1], 1, "North ", "South"}};
  for (const auto& l : labels) {
    EXPECT_EQ(Cell(l.grid, l.firstRow, 1), l.unit0) << l.grid->objectName().toStdString();
    EXPECT_EQ(Cell(l.grid, l.firstRow + 1, 1), l.unit1) << l.grid->objectName().toStdString();
  }
  // Unit 1's label cell takes the (back, fore) pair that UnitStatusColours(0, 0) gives in the
  // logic test.
  EXPECT_EQ(Back(decisions, 3, 0), 0x0000FFFFu);
  EXPECT_EQ(Fore(decisions, 3, 0), 0x00000001u);
  EXPECT_EQ(Back(decisions, 3, 5), 0x00C0FFFFu);  // a lot-size input
  FlexGrid* inventory = w->MsflexGrid4[0];
  EXPECT_EQ(inventory->Rows(), 5);
  EXPECT_EQ(inventory->Cols(), 8);
  // Grand total heading in column 7, and the Total row right below the two unit rows.
  EXPECT_EQ(Cell(inventory, 0, 7), "Grand Total");
  EXPECT_EQ(Cell(inventory, 4, 0), "Total");
  // These match UnitStatusColours(1, 0) from the logic test.
  EXPECT_EQ(Back(w->MsflexGrid1[1], 1, 0), 0x000040C0u);
  EXPECT_EQ(Fore(w->MsflexGrid1[1], 1, 0), 0x00FFFFFFu);
  EXPECT_EQ(Cell(w->MsflexGrid4[1], 1, 0), "Unit 1");
  EXPECT_EQ(Cell(w->MsflexGrid4[1], 2, 1), "South");
  // On screen the price heading carries the Unicode euro character.
  EXPECT_EQ(Cell(w->MsflexGrid2[3], 1, 3), "Price (" + QString(QChar(0x20AC)) + "1000/Ton)");
  EXPECT_EQ(Cell(w->MsflexGrid2[3], 0, 1), "Region 1  North               ");
  EXPECT_EQ(Cell(w->MsflexGrid2[4], 18, 1), "Average Unit Cost:");
  // Heading spans merge; equal figures of two units never do.
  EXPECT_EQ(decisions->MergedRangeAt(0, 0).Row2 - decisions->MergedRangeAt(0, 0).Row1, 2);
  // The second execute button starts disabled.
  EXPECT_FALSE(w->execute[1]->isEnabled());
  // Opening the window records no breach in the environment.
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(ProductionWindowTest, DisplayOfCapacityPricesAndPositions) {
  // Set before opening, so the first display already shows them.
  game.LiveCompany.InventoryAvailable(0, 0) = 100;
  game.LiveCompany.WorkInProgressVolume(0, 0) = 50;
  game.LiveCompany.ProductionOrderVolume(0, 0) = 30;
  ProductionWindow* w = OpenProductions();
  FlexGrid* decisions = w->MsflexGrid1[0];
  // Same texts as CapacityText and OvertimeText give for unit 1; unit 2's capacity stays blank.
  EXPECT_EQ(Cell(decisions, 3, 2), "1320");
  EXPECT_EQ(Cell(decisions, 3, 3), "20");
  EXPECT_EQ(Cell(decisions, 4, 2), "");
  FlexGrid* materials = w->MsflexGrid1[1];
  EXPECT_EQ(Cell(materials, 1, 6), "2.50");
  EXPECT_EQ(Cell(materials, 2, 6), ".50");
  // The purchase-cost panel repeats the quotes, 2.50 and .00, as in the logic test.
  EXPECT_EQ(Cell(w->MsflexGrid2[3], 2, 3), "2.50");
  EXPECT_EQ(Cell(w->MsflexGrid2[3], 2, 9), ".00");
  // Zeroing ExchangeQuotes[2] turns row 1's price to .00, so that entry feeds it; UpDateBourse
  // rewrites the prices at once, without waiting for a throttled refresh.
  game.ExchangeQuotes[2] = 0;
  w->UpDateBourse();
  EXPECT_EQ(Cell(materials, 1, 6), ".00");
  // Same inventory row as in the logic test, 100 + 50 + 30 = 180, with the grand total's trailing
  // blank.
  const char* inventoryRow[] = {"100", "50", "", "30", "180", "180 "};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Cell(w->MsflexGrid4[0], 2, k + 2), inventoryRow[k]) << k;
  const char* stockRow[] = {"10.0", "0.0", "0.0", "0.0", "10.0"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Cell(w->MsflexGrid4[1], 1, k + 2), stockRow[k]) << k;
}

TEST_F(ProductionWindowTest, CurrentOrdersWithTheirStateColours) {
  auto& orders = game.Decisions.ProductionOrders[kProductionAlpha];
  // Fields run unit, product, lot size, decision day, start day and due day; 40923 and 40924 show
  // as 15.01.2012 and 16.01.2012 in the list.
  ProductionOrderRecord waiting{0, 0, 500, 40923, 40924, float(DateSerial(2012, 6, 9)), 0, 0, 0};
  ProductionOrderRecord running{1, 0, 200, 40900, 40910, float(DateSerial(2012, 3, 1)), 0, 0, 0};
  orders = {waiting, running};
  // The cancel picture is set before opening, so listed rows get it in column 7.
  env.Pictures.CancelOrder = QPixmap(24, 16);
  auto& materials = game.Decisions.MaterialOrders[kProductionAlpha];
  // Only the vendor order counts in the material caption, as in the logic test.
  materials = {{0, MaterialDecisionRecord::kVendor, 20, 40923, 40923, 0, 50150, 50000},
               {1, 0, 5, 40920, 40922, 0, 0, 0}};
  ProductionWindow* w = OpenProductions();
  FlexGrid* list = w->MsflexGrid3[0];
  EXPECT_EQ(Caption(w->Frame6[0]), "Current Production Orders (2)");
  const char* row1[] = {"15.01.2012", "Unit 1", "North", "A", "500", "16.01.2012", "09.06.2012"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(Cell(list, 1, c), row1[c]) << c;
  // The waiting order's state cell takes 0x80000004 and the running one 0x00C0FFC0.
  EXPECT_EQ(Back(list, 1, 3), 0x80000004u);
  EXPECT_EQ(Back(list, 2, 3), 0x00C0FFC0u);
  list->SetRow(1);
  list->SetCol(7);
  // Column 7 holds the cancel picture.
  EXPECT_FALSE(list->CellPicture().isNull());
  EXPECT_EQ(Caption(w->Frame6[1]), "Current Material Orders (1)");
  EXPECT_EQ(Cell(w->MsflexGrid3[1], 1, 3), "20.0");
  EXPECT_EQ(Cell(w->MsflexGrid3[1], 1, 4), "50,150");
  EXPECT_EQ(Cell(w->MsflexGrid3[1], 1, 5), "Vendor");
  // Once the running batch's due day has passed it waits, still counted, for the day's closing to
  // take it out: its row is blank, with nothing to cancel.
  game.GameDate = DateSerial(2012, 3, 1) + 0.5;
  Refresh(w);
  EXPECT_EQ(Caption(w->Frame6[0]), "Current Production Orders (2)");
  for (int c = 0; c < 7; ++c) EXPECT_EQ(Cell(list, 2, c), "") << c;
  // The blanked row also drops its state colour back to the grid's own and loses its picture.
  EXPECT_EQ(Back(list, 2, 3), list->BackColor());
  list->SetRow(2);
  list->SetCol(7);
  EXPECT_TRUE(list->CellPicture().isNull());
}

TEST_F(ProductionWindowTest, CancellingAnOrderThroughTheIntake) {
  // The batch enters through the typed-decision intake, which must accept it; the list then has
  // its header and one row.
  ASSERT_TRUE((ProductionBatch{0, 0, 500}.Submit(game, kProductionAlpha).accepted));
  ProductionWindow* w = OpenProductions();
  ASSERT_EQ(w->MsflexGrid3[0]->Rows(), 2);
  const ProductionOrderRecord order = game.Decisions.ProductionOrders[kProductionAlpha][0];
  // No, then the header row and the material orders: nothing sent, nothing asked.
  fakes.MessageBox.ScriptAnswer(vbNo);
  PressAt(w, 0, 1, 7);
  // Sound 6 plays as the question is asked.
  EXPECT_EQ(Sounds().back(), 6);
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Cancel Production Order");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt,
            "Are you really sure that you wish to cancel the following Production Order:\r\n\r\n"
            "Unit: Unit 1 in North\r\nProduct: Gear\r\nBatch Size: 500\r\nStart Date: " +
                Format(double(order.StartDay), "dd.mm.yyyy") + "\r\nDue Date: " +
                Format(double(order.DueDay), "dd.mm.yyyy"));
  // Answering No leaves the order in place.
  EXPECT_EQ(game.Decisions.ProductionOrders[kProductionAlpha].size(), 1u);
  // Counts taken so the next two presses can be shown to add neither a question nor a sound.
  const size_t boxes = fakes.MessageBox.Calls().size();
  const size_t sounds = Sounds().size();
  PressAt(w, 0, 0, 7);
  PressAt(w, 1, 1, 4);
  EXPECT_EQ(fakes.MessageBox.Calls().size(), boxes);
  EXPECT_EQ(Sounds().size(), sounds);

  fakes.MessageBox.ScriptAnswer(vbYes);
  // The clock moves a full unit, as in Refresh, so the redisplay that follows the cancel is spaced
  // past the throttle's interval.
  clock.Advance(1.0);
  PressAt(w, 0, 1, 7);
  EXPECT_TRUE(game.Decisions.ProductionOrders[kProductionAlpha].empty());
  // Only the header row stays, and the count falls to 0.
  EXPECT_EQ(w->MsflexGrid3[0]->Rows(), 1);
  EXPECT_EQ(Caption(w->Frame6[0]), "Current Production Orders (0)");
  // The cancellation reaches the company copy on disk, read back from the folder for the live
  // period.
  EXPECT_EQ(testing::ReadCompanyCopy(folder.path(), kLivePeriod, kProductionAlpha)->MaterialsAvailable(0), 10.0f);
  // The panel log shows it cancelled.
  w->logbutton_Click(0);
  // The log panel marks the cancelled order with white text on 0xFF.
  EXPECT_EQ(Cell(w->MsflexGrid2[0], 1, 8), "Cancelled");
  EXPECT_EQ(Back(w->MsflexGrid2[0], 1, 8), 0x000000FFu);
  EXPECT_EQ(Fore(w->MsflexGrid2[0], 1, 8), 0x00FFFFFFu);
}

TEST_F(ProductionWindowTest, ARowThatNoLongerShowsItsOrderIsNotCancelled) {
  ASSERT_TRUE((ProductionBatch{0, 0, 500}.Submit(game, kProductionAlpha).accepted));
  ProductionWindow* w = OpenProductions();
  // The order leaves the list behind the window's back (the automatic decisions, say).
  game.Decisions.ProductionOrders[kProductionAlpha].clear();
  // Message boxes are counted before and after the press to show it asked nothing.
  const size_t boxes = fakes.MessageBox.Calls().size();
  PressAt(w, 0, 1, 7);
  EXPECT_EQ(fakes.MessageBox.Calls().size(), boxes);
}

TEST_F(ProductionWindowTest, LogsPreviousBatchesAndTheTariffPanel) {
  // Records are written into the production decision file and saved before opening, so the window
  // reads them into its log.
  DecisionFileImage production = DecisionFileImage::Load(game, DecisionFile::Production, kProductionAlpha);
  // With 100 in the product field and 15 as its lot, this record shows in the log as an overtime
  // entry of 15%.
  production.Append(ProductionOrderRecord{0, 100, 15, 40923, 40923, 40923, 0, 0, 0});
  // This record's last field is 1, and its log row reads Cancelled.
  production.Append(ProductionOrderRecord{1, 0, 200, 40923, 40930, 41000, 0, 0, 1});
  production.Append(ProductionOrderRecord{0, 0, 300, 40923, int32_t(DateSerial(2012, 2, 22)), 41100, 0, 0, 0});
  production.Save();
  ProductionWindow* w = OpenProductions();
  FlexGrid* log = w->MsflexGrid2[0];
  EXPECT_EQ(Cell(log, 1, 4), "Overtime");
  EXPECT_EQ(Cell(log, 1, 5), "15%");
  EXPECT_EQ(Cell(log, 2, 8), "Cancelled");
  // In row 3, column 1 takes 0x80000004 and column 0 the unit colour 0xFFFF.
  EXPECT_EQ(Back(log, 3, 1), 0x80000004u);
  EXPECT_EQ(Back(log, 3, 0), 0x0000FFFFu);
  // The latest batch of unit 1 and product A, started 22.02.2012, fills the previous lot size
  // (with a leading blank) and the start date in the decisions grid, and also LatestDecisions.
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 9), " 300");
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 11), "22.02.2012");
  EXPECT_EQ(w->LatestDecisions().At(0, 0, 1), 300);

  // Opening the tariff panel plays sound 9, shows its frame and disables its own button until
  // closebutton_Click(2) hides the frame again.
  w->logbutton_Click(2);
  EXPECT_EQ(Sounds().back(), 9);
  EXPECT_TRUE(w->Frame5[2]->isVisible());
  EXPECT_FALSE(w->logbutton[2]->isEnabled());
  FlexGrid* tariff = w->MsflexGrid2[2];
  // Tariff cells hold Str of the parameters they show.
  EXPECT_EQ(Cell(tariff, 2, 2), Str(game.Params.MaterialTariff(0, 0)).c_str());
  EXPECT_EQ(Cell(w->MsflexGrid2[3], 2, 1), Str(game.Params.RegionalInvestmentParameters(18, 0)).c_str());
  w->closebutton_Click(2);
  EXPECT_FALSE(w->Frame5[2]->isVisible());
  EXPECT_TRUE(w->logbutton[2]->isEnabled());
}

TEST_F(ProductionWindowTest, HintsNameThePressedCell) {
  ProductionWindow* w = OpenProductions();
  FlexGrid* decisions = w->MsflexGrid1[0];
  // x lands in column 4 of the heading row, whose hint is the overtime heading; the logic test's
  // case (1, 0, 0, 4) gives the same text.
  int x = 30;
  for (int c = 0; c < 4; ++c) x += decisions->ColWidth(c);
  w->ShowCellHint(*decisions, *w->Frame4[0], float(x), 30.0f);
  EXPECT_EQ(HintText(w), "Percentage Increase of Capacity");
  // y and x now land in row 4, column 2: unit 2's capacity cell.
  int y = 30;
  for (int r = 0; r < 4; ++r) y += decisions->RowHeight(r);
  x = 30 + decisions->ColWidth(0) + decisions->ColWidth(1);
  w->ShowCellHint(*decisions, *w->Frame4[0], float(x), float(y));
  EXPECT_EQ(HintText(w), "Current Plant Capacity in Unit 2 in South = 0  Machine Hours Per Month");
}

TEST_F(ProductionWindowTest, RefreshIsThrottledAndActivationForcesAFullOne) {
  ProductionWindow* w = OpenProductions();
  // The overtime change comes after opening; 0.2 later the display is still within the interval.
  game.LiveCompany.OvertimeLevel(0) = 50;
  clock.Advance(0.2);
  w->update_display();
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 3), "20");  // dropped, not deferred
  // Now 0.6 after the opening display, the refresh passes and shows 50.
  clock.Advance(0.4);
  w->update_display();
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 3, 3), "50");
  // A unit established meanwhile gets its rows in all four unit grids.
  game.LiveCompany.NumberOfUnits = 3;
  game.LiveCompany.UnitRegions[2] = 2;
  game.LiveCompany.UnitStatus[2] = 1;
  Refresh(w);
  EXPECT_EQ(w->MsflexGrid1[0]->Rows(), 6);
  EXPECT_EQ(Back(w->MsflexGrid1[0], 5, 0), 0x00000001u);
  EXPECT_EQ(Cell(w->MsflexGrid4[0], 5, 0), "Total");
  EXPECT_EQ(Cell(w->MsflexGrid4[1], 4, 0), "Total");
  // A refresh writes a unit's region label with the blank of its decision cell (row and column)
  // in both grids of a side: the odd units carry it. Unit 2 is even; unit 1, once moved to East,
  // is odd.
  game.LiveCompany.UnitStatus[1] = 4 + 2;
  Refresh(w);
  game.LiveCompany.UnitStatus[1] = 0;
  game.LiveCompany.UnitRegions[1] = 2;
  Refresh(w);
  const struct {
    FlexGrid* grid;
    int unit1Row;
  } sides[] = {{w->MsflexGrid1[0], 4}, {w->MsflexGrid4[0], 3}, {w->MsflexGrid1[1], 2}, {w->MsflexGrid4[1], 2}};
  for (const auto& g : sides) {
    EXPECT_EQ(Cell(g.grid, g.unit1Row, 1), "East ") << g.grid->objectName().toStdString();
    EXPECT_EQ(Cell(g.grid, g.unit1Row + 1, 1), "East") << g.grid->objectName().toStdString();
  }
}

}  // namespace
}  // namespace krvg
