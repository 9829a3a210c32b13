// The sales report window in the game: opened from the main window's menu, its panels, its year
// arrows and keys, its hints and its copies.
#include "ui/reports/sales_report_window.h"

#include <QPushButton>

#include "data/company_file.h"
#include "data/dates.h"
#include "platform/flex_grid.h"
#include "platform/vb_label.h"
#include "support/sales_world.h"
#include "support/workbook_reader.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/control_names.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_shell.h"
#include "ui/communication/register_windows.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/main_window.h"

namespace krvg {
namespace {

// Two-line headers, as in the revenue and reserved grids, break with this pair.
const std::string kCrLf = "\r\n";

// Every test starts from the shared sales world in a temporary folder, with the report window's
// class registered. OpenReport opens the window by class and casts it, so it yields null if the
// form is of another type.
class SalesReportWindowTest : public testing::WindowTest {
 protected:
  SalesReportWindowTest() {
    testing::SetUpSalesWorld(game, folder.path());
    RegisterSalesReportWindow(env);
  }
  SalesReportWindow* OpenReport() { return dynamic_cast<SalesReportWindow*>(Open(kSalesReportClass)); }
  static QString Cell(FlexGrid* grid, int row, int col) { return grid->TextMatrix(row, col); }
  // The snapshot of the year's last quarter, marked with its period in the monthly orders and
  // revenue of Kettle in market (unit) 1 in January.
  void WriteYearEnd(int period) {
    testing::LayOutSalesAlpha(game.WorkCompany);
    // Orders carry the period and revenue ten times it, so a read shows both which snapshot was
    // taken and which block of it. For example, period 8 gives 8 orders and 80 revenue.
    game.WorkCompany.MonthlyOrders(0, 0, 0) = float(period);
    game.WorkCompany.MonthlyRevenue(0, 0, 0) = float(period * 10);
    // Written into the work slot under its period, where a step back to that year finds it.
    WriteCompanyFile(game, kWorkSlot, period, testing::kSalesAlpha);
  }
  // WorkCompany marked so that a read of it shows.
  void MarkWorkCompany() {
    game.WorkCompany.MonthlyOrders(0, 0, 0) = -1;
    game.WorkCompany.MonthlyRevenue(0, 0, 0) = -1;
  }
};

// Opening through the main window's Sales menu makes the report the current form. All three
// reports start on the game year 2014 with only their back arrows showing, and Command1 and Label2
// stay hidden.
TEST_F(SalesReportWindowTest, OpensFromTheMenuOnTheGameYearWithItsPanelsClosed) {
  MainWindowServices services;
  RegisterMainWindow(env, services);
  Open("KRVGDemo");
  MainWindowOf(env)->ClickMenu("MenuSales");
  auto* w = dynamic_cast<SalesReportWindow*>(env.Registry.CurrentForm());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Sales Reports * Demo");
  EXPECT_EQ(w->Tag(), "sales_report");
  EXPECT_EQ(w->palette().color(w->backgroundRole()), VbColorToQColor(0x00FFFFC0u));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(w->Frame5[size_t(i)]->isVisible()) << i;
    EXPECT_EQ(w->DisplayYear(i), 2014) << i;
    EXPECT_FALSE(w->leftarrow[size_t(i)]->isHidden()) << i;
    EXPECT_EQ(w->leftarrow[size_t(i)]->toolTip(), "Previous Year");
    EXPECT_TRUE(w->rightarrow[size_t(i)]->isHidden()) << i;
  }
  EXPECT_TRUE(w->ControlAs<QWidget>("Command1")->isHidden());
  EXPECT_TRUE(w->Label2->isHidden());
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 0, 0), "Company Year 2014");
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 1, 1), QString::fromStdString("Market 1  North" + std::string(15, ' ')));
  FlexGrid* sales = w->MsflexGrid1[0];
  // Row 19, column 5 is an annual-total figure cell, expected bold with the colour the logic test
  // gives it.
  sales->SetRow(19);
  sales->SetCol(5);
  EXPECT_EQ(sales->CellBackColor(), 0x00FFFF00u);
  EXPECT_TRUE(sales->CellFontBold());
  EXPECT_EQ(sales->Cols(), 22);
  EXPECT_EQ(sales->FixedRows(), 3);
  EXPECT_EQ(w->MsflexGrid2[1]->ColWidth(9), 1500);
  // No contract breach is recorded while opening.
  EXPECT_TRUE(env.Breaches.empty());
}

// The positions are in pixels and multiplying by 15 gives twips. The panel's centre must sit at
// the centre of a 1366 × 768 screen, within 15 twips.
TEST_F(SalesReportWindowTest, APanelButtonOpensItsPanelCentredInFrontUntilItsCloseButton) {
  SalesReportWindow* w = OpenReport();
  const size_t sounds = fakes.Sound.Played.size();
  w->Command2_Click(1);
  FloatingPanel* panel = w->Frame5[1];
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(w->Command2[1]->isEnabled());
  EXPECT_TRUE(w->Command2[0]->isEnabled());
  // Opening a panel plays no sound.
  EXPECT_EQ(fakes.Sound.Played.size(), sounds);
  const double width = panel->width() * 15.0, height = panel->height() * 15.0;
  EXPECT_NEAR(panel->x() * 15.0, 1366 * 15.0 / 2 - width / 2, 15);
  EXPECT_NEAR(panel->y() * 15.0, 768 * 15.0 / 2 - height / 2, 15);
  // Focus moves to the panel's own close button, the Command4 with the same index.
  EXPECT_EQ(w->Command4[1], w->focusWidget());
  // Panel 0 opens as well, then only panel 1 is closed.
  w->Command2_Click(0);
  w->Command4_Click(1);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(w->Command2[1]->isEnabled());
  EXPECT_FALSE(w->Command2[0]->isEnabled());  // each close enables only its own button
}

TEST_F(SalesReportWindowTest, ArrowsAndKeysStepAReportThroughTheYearEndSnapshots) {
  // Snapshots for 2012 (period 4) and 2013 (period 8). 2014 is the game year and comes from the
  // live data.
  WriteYearEnd(4);
  WriteYearEnd(8);
  SalesReportWindow* w = OpenReport();
  // Marking first makes any read show up as an overwrite of the −1 values.
  MarkWorkCompany();
  w->ShowPreviousYear(0);
  // Report 0 reads the monthly sales and orders of 2013's last quarter, nothing else.
  EXPECT_EQ(game.WorkCompany.MonthlyOrders(0, 0, 0), 8.0f);
  EXPECT_EQ(game.WorkCompany.MonthlyRevenue(0, 0, 0), -1.0f);
  EXPECT_EQ(w->DisplayYear(0), 2013);
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 0, 0), "Company Year 2013");
  EXPECT_FALSE(w->leftarrow[0]->isHidden());
  EXPECT_FALSE(w->rightarrow[0]->isHidden());

  // Key 37 steps report 0 back as the left arrow does, here from 2013 to 2012, reading period 4.
  // At 2012 the back arrow hides.
  w->Text1_KeyDown(37, 0);
  EXPECT_EQ(game.WorkCompany.MonthlyOrders(0, 0, 0), 4.0f);
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 0, 0), "Company Year 2012");
  EXPECT_TRUE(w->leftarrow[0]->isHidden());
  MarkWorkCompany();
  w->Text1_KeyDown(37, 2);  // the first game year is the earliest
  EXPECT_EQ(game.WorkCompany.MonthlyOrders(0, 0, 0), -1.0f);
  EXPECT_EQ(w->DisplayYear(0), 2012);

  // Forward from 2012 reads 2013's snapshot again.
  w->ShowNextYear(0);
  EXPECT_EQ(game.WorkCompany.MonthlyOrders(0, 0, 0), 8.0f);
  MarkWorkCompany();
  w->Text1_KeyDown(39, 0);  // back on the game year: drawn from the live data
  EXPECT_EQ(game.WorkCompany.MonthlyOrders(0, 0, 0), -1.0f);
  EXPECT_EQ(w->DisplayYear(0), 2014);
  EXPECT_TRUE(w->rightarrow[0]->isHidden());

  // A panel's arrows step only their own report.
  w->ShowPreviousYear(1);
  // Report 1 reads the revenue block, 8 × 10 = 80. Its grid is the first of MsflexGrid2, which
  // holds the panel reports.
  EXPECT_EQ(game.WorkCompany.MonthlyRevenue(0, 0, 0), 80.0f);
  EXPECT_EQ(w->DisplayYear(1), 2013);
  EXPECT_EQ(w->DisplayYear(0), 2014);
  EXPECT_EQ(w->DisplayYear(2), 2014);
  EXPECT_EQ(Cell(w->MsflexGrid2[0], 0, 0), "Company Year 2013");
  EXPECT_EQ(Cell(w->MsflexGrid1[0], 0, 0), "Company Year 2014");

  // Every activation returns all three reports to the game year.
  w->ShowPreviousYear(0);
  w->formActivate();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w->DisplayYear(i), 2014) << i;
}

TEST_F(SalesReportWindowTest, InTheFirstGameYearNoArrowShowsAndNoKeyReads) {
  // A game date in 2012, the first game year, leaves neither an earlier year nor a later one to
  // show.
  game.GameDate = DateSerial(2012, 8, 1);
  SalesReportWindow* w = OpenReport();
  MarkWorkCompany();
  // Neither key may touch the marked work company.
  w->Text1_KeyDown(37, 0);
  w->Text1_KeyDown(39, 0);
  EXPECT_EQ(game.WorkCompany.MonthlyOrders(0, 0, 0), -1.0f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w->DisplayYear(i), 2012);
    EXPECT_TRUE(w->leftarrow[size_t(i)]->isHidden());
    EXPECT_TRUE(w->rightarrow[size_t(i)]->isHidden());
  }
}

TEST_F(SalesReportWindowTest, ADamagedYearEndFileIsToldAndTheReportKeepsItsYear) {
  SalesReportWindow* w = OpenReport();
  // The folder sits where 2013's period-8 file belongs and the file is listed as written. The step
  // back therefore tries to read it and fails.
  const auto path = CompanyFilePath(game, 8, testing::kSalesAlpha);
  std::filesystem::create_directories(path);  // a folder where the file belongs
  game.WrittenCompanyFiles.insert({8, testing::kSalesAlpha});
  w->ShowPreviousYear(0);
  // After the failed read, the year stays at 2014 and a message box titled Sales Reports tells of
  // it.
  EXPECT_EQ(w->DisplayYear(0), 2014);
  ASSERT_FALSE(fakes.MessageBox.Calls().empty());
  EXPECT_EQ(fakes.MessageBox.Calls().back().Title, "Sales Reports");
}

TEST_F(SalesReportWindowTest, APressShowsTheCellsHintAndAReleaseHidesIt) {
  SalesReportWindow* w = OpenReport();
  auto press = [&](FlexGrid* grid, QWidget* frame, int row, int col) {
    // Starting 30 units in and adding the widths and heights of the earlier columns and rows puts
    // the point inside the wanted cell.
    double x = 30, y = 30;
    for (int c = 0; c < col; ++c) x += grid->ColWidth(c);
    for (int r = 0; r < row; ++r) y += grid->RowHeight(r);
    w->ShowCellHint(*grid, *frame, float(x), float(y));
  };
  FlexGrid* hint = w->MSFlexGrid100();
  // Row 3, column 1 of the inventory grid, shown in Frame4[1], is unit 2's region label.
  press(w->MsflexGrid1[1], w->Frame4[1], 3, 1);
  EXPECT_TRUE(hint->Visible());
  // The unit's picture in the first column, the text beside it.
  EXPECT_EQ(hint->Cols(), 2);
  EXPECT_EQ(hint->TextMatrix(0, 1), "Unit 2: Harbour Plant in South");
  // A release with button 1 hides the hint.
  emit w->MsflexGrid1[1]->MouseUp(1, 0, 0, 0);
  EXPECT_FALSE(hint->Visible());

  press(w->MsflexGrid1[1], w->Frame4[1], 5, 0);  // the Total label
  EXPECT_FALSE(hint->Visible());
  // Row 2, column 7 of the revenue-by-markets grid is a money figure. Its hint is the sign with
  // three blanks on each side.
  press(w->MsflexGrid2[0], w->Frame5[0], 2, 7);
  EXPECT_EQ(hint->TextMatrix(0, 0), QString::fromUtf8("   \u20ac   "));
  const int menus = menusPoppedUp;
  // A release with button 2 also hides the hint and pops up exactly one menu.
  emit w->MsflexGrid2[0]->MouseUp(2, 0, 0, 0);
  EXPECT_FALSE(hint->Visible());
  EXPECT_EQ(menusPoppedUp, menus + 1);
}

TEST_F(SalesReportWindowTest, CopiesGoUnderTheirFramesCaption) {
  SalesReportWindow* w = OpenReport();
  // Copies 2 and 3 go into one workbook, one sheet each in click order: the reserved grid, then
  // revenue by markets.
  w->XL_Click(2);
  w->XL_Click(3);
  const auto sheets = testing::ReadWorkbook(folder.path() / "KRVG Files" / "XL Files" / "KRVG_ExcelWorksheet.xlsx");
  ASSERT_TRUE(sheets.has_value());
  ASSERT_EQ(sheets->size(), 2u);
  const testing::WorkbookSheet& reserved = (*sheets)[0];
  // Row 1 holds the frame's caption, and the grid starts on row 3, one column in. So grid cell (1,
  // 2) lands at (4, 3), and grid cell (0, 2) at (3, 3).
  EXPECT_EQ(reserved.Text(1, 1), "Reserved Inventory Levels");
  EXPECT_EQ(reserved.Text(3, 1), "Unit");
  EXPECT_EQ(reserved.Text(3, 2), "Region");
  EXPECT_EQ(reserved.Text(3, 3), "Current Level " + kCrLf + "Kettle");
  EXPECT_EQ(reserved.Text(4, 1), "Unit 1");
  EXPECT_EQ(reserved.Text(4, 2), "North");
  EXPECT_EQ((*sheets)[1].Text(1, 1), "Sales Revenue Report *  Markets");
  EXPECT_EQ((*sheets)[1].Text(4, 3), "Market 2" + kCrLf + "South" + std::string(15, ' '));
}

TEST_F(SalesReportWindowTest, PassesTheWindowContract) {
  // Every control name in the window's table must pass ControlNameFaults before the general
  // contract check runs.
  EXPECT_TRUE(ControlNameFaults(SalesReportControlTable()).empty());
  testing::CheckWindowContract(env, hooks);
  EXPECT_NE(dynamic_cast<SalesReportWindow*>(env.Registry.Instance(kSalesReportClass)), nullptr);
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

// The window with the 2014 figures to May in the live data.
class SalesReportRefreshTest : public SalesReportWindowTest {
 protected:
  // Set before any window opens, so the first draw already uses these figures.
  SalesReportRefreshTest() { testing::SetSalesFigures(game.LiveCompany); }
  static std::pair<uint32_t, uint32_t> Colours(FlexGrid* grid, int row, int col) {
    // Moves the grid's current cell, because the colour getters read that cell.
    grid->SetRow(row);
    grid->SetCol(col);
    return {grid->CellForeColor(), grid->CellBackColor()};
  }
  // A refresh from outside, `seconds` after the one before.
  void RefreshAfter(SalesReportWindow* w, double seconds) {
    // The clock moves first so that the throttle sees the gap. Mode 1 is the refresh from outside.
    clock.Advance(seconds);
    w->update_display(1, 0);
  }
};

TEST_F(SalesReportRefreshTest, OpeningDrawsTheYearAndRefreshesFromOutsideKeepItCurrent) {
  SalesReportWindow* w = OpenReport();
  FlexGrid* sales = w->MsflexGrid1[0];
  // Opening draws all three year reports at once.
  EXPECT_EQ(Cell(sales, 8, 1), " 10");
  EXPECT_EQ(Cell(sales, 19, 21), "10");
  EXPECT_EQ(Cell(w->MsflexGrid2[0], 7, 7), "3,701");
  EXPECT_EQ(Cell(w->MsflexGrid2[1], 18, 9), " 16,701");
  EXPECT_EQ(w->Label3[0]->Caption(), "Grand Total: " + std::string(1, char(128)) + " 16,701");
  // The present positions wait for the first refresh from outside.
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 2, 2), "");

  game.LiveCompany.MonthlyOrders(0, 0, 4) = 25;
  // 0.3 after opening is inside the interval, so May still shows 10. The second 0.3 makes 0.6
  // since the last refresh that ran, so the skipped refresh did not restart the wait.
  RefreshAfter(w, 0.3);
  EXPECT_EQ(Cell(sales, 8, 1), " 10");
  RefreshAfter(w, 0.3);
  EXPECT_EQ(Cell(sales, 8, 1), " 25");
  EXPECT_EQ(Cell(sales, 10, 1), " 65");
  EXPECT_EQ(Cell(sales, 19, 1), "165");
  // The first refresh that runs also draws the present positions: debtors, inventory and reserved
  // levels.
  EXPECT_EQ(Cell(w->MsflexGrid2[2], 4, 4), "3,750");
  EXPECT_EQ(w->Label3[2]->Caption(), "Grand Total: " + std::string(1, char(128)) + " 3,750");
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 5, 12), " 550");
  EXPECT_EQ(Cell(w->MsflexGrid1[2], 1, 2), " 20");

  // Half a day into 1 June, so June's row 9 is drawn and May goes into the totals once.
  game.GameDate = DateSerial(2014, 6, 1) + 0.5;
  game.LiveCompany.MonthlyOrders(0, 0, 5) = 5;
  RefreshAfter(w, 0.6);
  EXPECT_EQ(Cell(sales, 9, 1), "5");
  EXPECT_EQ(Cell(sales, 10, 1), " 70");
  EXPECT_EQ(Cell(sales, 19, 1), "170");
  EXPECT_EQ(Cell(sales, 8, 1), " 25");
}

TEST_F(SalesReportRefreshTest, ANewMarketAndUnitRedrawTheReportsUnderTheirNewColumns) {
  // The year-end of 2013 with the same figures, two markets and three units.
  testing::LayOutSalesAlpha(game.WorkCompany);
  testing::SetSalesFigures(game.WorkCompany);
  WriteCompanyFile(game, kWorkSlot, 8, testing::kSalesAlpha);
  SalesReportWindow* w = OpenReport();
  CompanyData& live = game.LiveCompany;
  live.NumberOfMarkets = 3;
  live.MarketRegions[2] = 2;
  live.NumberOfUnits = 4;
  live.UnitRegions[3] = 2;
  // One refresh after growth lays out the grids again and redraws under the new columns: 28
  // columns in the sales grid and seven inventory rows.
  RefreshAfter(w, 1.0);
  FlexGrid* sales = w->MsflexGrid1[0];
  EXPECT_EQ(sales->Cols(), 28);
  EXPECT_EQ(Cell(sales, 3, 19), "");  // Product B in market 3
  EXPECT_EQ(Cell(sales, 3, 25), "100");
  EXPECT_EQ(Cell(sales, 8, 16), "30");
  EXPECT_EQ(Cell(sales, 8, 25), " 41");
  EXPECT_EQ(w->MsflexGrid1[1]->Rows(), 7);
  EXPECT_EQ(Cell(w->MsflexGrid1[1], 5, 1), "East");
  EXPECT_EQ(Cell(w->MsflexGrid2[1], 7, 7), "2,000");  // Harbour Plant's Lamps, in columns of five units

  // The 2013 snapshot, written for two markets, is drawn under the three-market columns. Lamp's
  // market-2 orders appear at column 16 and the annual grand total of 181 at column 25.
  w->ShowPreviousYear(0);
  EXPECT_EQ(Cell(sales, 0, 0), "Company Year 2013");
  EXPECT_EQ(Cell(sales, 8, 16), "30");
  EXPECT_EQ(Cell(sales, 8, 13), " ");  // no digits
  EXPECT_EQ(Cell(sales, 19, 25), "181");
}

TEST_F(SalesReportRefreshTest, HeadersAndUnitLabelsFollowTheirStates) {
  // In debug mode, Label2 shows one display year per report.
  env.DebugMode = true;
  game.LiveCompany.AvailableProductsMask = 1;
  game.LiveCompany.OpenMarketsMask = 1;
  game.LiveCompany.UnitStatus[2] = 1;
  SalesReportWindow* w = OpenReport();
  // These are the same cells as in the drawing test's state checks, read here through the grid as
  // raw colour values.
  const std::pair<uint32_t, uint32_t> on{0x00000001u, 0x00FFFF00u}, off{0x00FFFFFFu, 0x00000001u};
  FlexGrid* sales = w->MsflexGrid1[0];
  EXPECT_EQ(Colours(sales, 0, 1), on);
  EXPECT_EQ(Colours(sales, 0, 10), off);
  EXPECT_EQ(Colours(sales, 1, 4), off);
  EXPECT_EQ(Colours(w->MsflexGrid1[1], 4, 0), off);
  EXPECT_EQ(Colours(w->MsflexGrid1[2], 2, 0), on);
  EXPECT_EQ(w->Label2->Caption(), "display_year(0))= 2014\r\ndisplay_year(1))= 2014\r\ndisplay_year(2))= 2014");

  game.LiveCompany.AvailableProductsMask = 3;
  game.LiveCompany.UnitStatus[2] = 3;
  // Lamp becoming available and unit 3 reaching status 3 take effect after one refresh. Lamp's
  // header turns on, and unit 3's label gets a new back colour.
  RefreshAfter(w, 1.0);
  EXPECT_EQ(Colours(sales, 0, 10), on);
  EXPECT_EQ(Colours(w->MsflexGrid1[1], 4, 0), (std::pair<uint32_t, uint32_t>{0x00FFFFFFu, 0x000000FFu}));
}

// A full redraw on the game year starts from an empty report: nothing of another year, nor of
// columns that have moved, stays in the months after the game's month.
TEST_F(SalesReportRefreshTest, AReportDrawnAgainOnTheGameYearShowsNothingAfterTheGamesMonth) {
  // The comments window must be registered for the comments button to open it.
  ui_communication::RegisterWindows(env);
  // 2013 with orders, sales and revenue in every month of every market and unit.
  auto fillYear = [](CompanyData& c) {
    // Twelve months of 70 orders, 60 sales and 7000 revenue for indices 0-2 and both products, so
    // any stale month would show a figure.
    for (int k = 0; k < 12; ++k)
      for (int i = 0; i < 3; ++i)
        for (int p = 0; p < 2; ++p) {
          c.MonthlyOrders(i, p, k) = 70;
          c.MonthlySalesVolume(i, p, k) = 60;
          c.MonthlyRevenue(i, p, k) = 7000;
        }
  };
  testing::LayOutSalesAlpha(game.WorkCompany);
  fillYear(game.WorkCompany);
  WriteCompanyFile(game, kWorkSlot, 8, testing::kSalesAlpha);
  // Away to the comments page and back, as its button and its Close button take the player.
  auto backFromComments = [&](SalesReportWindow* w) {
    w->CommentsButton()->click();
    Form* comments = env.Registry.Existing("Comments");
    ASSERT_NE(comments, nullptr);
    ASSERT_TRUE(comments->isVisible());
    comments->ControlAs<QPushButton>("CloseCommentsButton")->click();
    ASSERT_TRUE(w->isVisible());
  };
  struct Case {
    const char* what;
    double openedOn;
    std::function<void(SalesReportWindow*)> then;
    int month;  // the game's month at the end
  };
  // Each case ends on the 2014 game year, in month 5 or month 1, after a different path. The paths
  // are: stepping back and leaving, the year turning while the window is open, and a market added
  // while report 0 shows 2013.
  const Case cases[] = {
      {"two reports stepped back a year, then the comments and back", DateSerial(2014, 5, 15) + 0.5,
       [&](SalesReportWindow* w) {
         w->ShowPreviousYear(0);
         w->ShowPreviousYear(1);
         backFromComments(w);
       },
       5},
      {"opened in December, the year turns, the comments and back", DateSerial(2013, 12, 20) + 0.5,
       [&](SalesReportWindow* w) {
         game.GameDate = DateSerial(2014, 1, 10) + 0.5;
         testing::LayOutSalesAlpha(game.LiveCompany);
         game.LiveCompany.MonthlyOrders(0, 0, 0) = 5;
         RefreshAfter(w, 1.0);
         backFromComments(w);
       },
       1},
      {"a market added while report 0 shows the year before", DateSerial(2014, 5, 15) + 0.5,
       [&](SalesReportWindow* w) {
         w->ShowPreviousYear(0);
         game.LiveCompany.NumberOfMarkets = 3;
         game.LiveCompany.MarketRegions[2] = 2;
         RefreshAfter(w, 1.0);
       },
       5},
  };
  for (const Case& c : cases) {
    game.GameDate = c.openedOn;
    testing::LayOutSalesAlpha(game.LiveCompany);
    // A window opened in 2013 shows the filled year, so those months are on screen before the year
    // turns.
    if (c.openedOn < DateSerial(2014, 1, 1)) fillYear(game.LiveCompany);
    else testing::SetSalesFigures(game.LiveCompany);
    SalesReportWindow* w = OpenReport();
    c.then(w);
    // The month rows after the game's month and the quarter rows after its quarter, of each report.
    for (int report = 0; report < 3; ++report) {
      // Report 0 is the sales grid with three header rows; reports 1 and 2 are the panels' revenue
      // grids with two.
      FlexGrid* grid = report == 0 ? w->MsflexGrid1[0] : w->MsflexGrid2[size_t(report - 1)];
      const int h = report == 0 ? 3 : 2;
      EXPECT_EQ(w->DisplayYear(report), 2014) << c.what;
      EXPECT_EQ(Cell(grid, 0, 0), "Company Year 2014") << c.what;
      std::vector<int> rows;
      // Month m sits at row h + (m − 1) + (m − 1)/3, so June with h = 3 is row 9. Quarter q sits
      // at row h − 1 + 4q, so with h = 2 Quarter 4 is row 17. For May, the first quarter checked
      // is (5 + 2)/3 + 1 = 3.
      for (int m = c.month + 1; m <= 12; ++m) rows.push_back(h + (m - 1) + (m - 1) / 3);
      for (int q = (c.month + 2) / 3 + 1; q <= 4; ++q) rows.push_back(h - 1 + 4 * q);
      QString left;  // the first figure found there
      // The search stops at the first non-blank figure, so a failure names that cell.
      for (int row : rows)
        for (int col = 1; col < grid->Cols() && left.isEmpty(); ++col)
          if (!Cell(grid, row, col).trimmed().isEmpty())
            left = QString("%1,%2: %3").arg(row).arg(col).arg(Cell(grid, row, col));
      EXPECT_EQ(left.toStdString(), "") << c.what << ": report " << report;
    }
    // The window is unloaded and pending deferred deletions are processed, so the next case starts
    // without this window.
    env.Registry.Unload(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace krvg
