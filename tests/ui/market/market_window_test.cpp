/*
 * Drives the market window through its grids, spin bars, combo box, buttons and scripted message
 * boxes against a seeded market world. It checks the text and colours the window lays out, the
 * decisions it files and the log rows it shows. Each test builds a fresh fixture whose constructor
 * seeds the world in the fixture's folder and registers the market window and decision logs before
 * any window opens. Input happens as a user would enter it. A cell press and release makes an
 * input cell current, spin steps change its value, and ExecuteMarketDecision asks a scripted
 * question before writing. Results are then read back from both the window's cells and the filed
 * records.
 */
#include "ui/market/market_window.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>

#include "data/company_file.h"
#include "decisions/typed_decisions.h"
#include "platform/flex_grid.h"
#include "platform/vb_label.h"
#include "support/market_world.h"
#include "support/small_world.h"
#include "support/workbook_reader.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/control_names.h"
#include "ui/market/market_layout.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window.h"
#include "ui/logs/decision_log.h"

namespace krvg {
namespace {

using testing::kAlpha;
// One-byte string of value 128 that the confirmation prompts put before each amount; the hint grid
// instead carries the Unicode text written in the hint tests.
const std::string kEuro(1, char(128));
// Raw back colour that every freshly executed log cell after the first column carries in these
// tests.
constexpr uint32_t kPending = 0x80000004u;

// Fixture for every market-window test; the world, folder, environment, clock, hooks and fakes
// used below are not declared here and are reached through the base.
class MarketWindowTest : public testing::WindowTest {
 protected:
  // Runs for each test, so every test starts from the same seeded world with the market window and
  // decision logs registered, and no window is open until OpenMarket.
  MarketWindowTest() {
    testing::SetUpMarketWorld(game, folder.path());
    RegisterMarketWindows(env);
    InstallDecisionLogs(env);
  }

  // Yields null when the form opened under "market" is not a MarketWindow, which the first test
  // asserts against.
  MarketWindow* OpenMarket() { return dynamic_cast<MarketWindow*>(Open("market")); }

  // A click on a decision-grid cell: the press makes it current, the release clicks.
  static void Click(MarketWindow* w, int grid, int row, int col) {
    // Setting row and column stands for the press; the index into the control array picks which of
    // the window's decision grids is hit.
    w->MsflexGrid1[size_t(grid)]->SetRow(row);
    w->MsflexGrid1[size_t(grid)]->SetCol(col);
    w->MsflexGrid1_Click(grid);
  }
  // Arrow steps on the spin bar: up raises the value.
  static void Spin(MarketWindow* w, int grid, int steps) {
    QScrollBar* bar = w->VScroll1[size_t(grid)];
    // Each step moves the bar by its single step, downward for positive counts, because the bar
    // runs opposite to the decision value: Spin(w, 0, 1) lowers the bar one step and raises
    // North's Gear price from 2,000 to 2,010.
    for (int i = 0; i < std::abs(steps); ++i) bar->setValue(bar->value() + (steps > 0 ? -1 : 1) * bar->singleStep());
  }
  static QString Cell(MarketWindow* w, int grid, int row, int col) { return w->MsflexGrid1[size_t(grid)]->TextMatrix(row, col); }
  // Selects the cell before reading it, so the grid's current cell moves as a side effect; later
  // reads must not rely on the earlier selection.
  static uint32_t Back(FlexGrid* grid, int row, int col) {
    grid->SetRow(row);
    grid->SetCol(col);
    return grid->CellBackColor();
  }
  static uint32_t Fore(FlexGrid* grid, int row, int col) {
    grid->SetRow(row);
    grid->SetCol(col);
    return grid->CellForeColor();
  }
  template <typename R>
  std::vector<R> Filed(DecisionFile file) { return ReadDecisionFile<R>(game, file, kAlpha); }
  // Last box the fakes recorded; only meaningful after some call has shown one.
  const MessageBoxCall& LastBox() { return fakes.MessageBox.Last(); }
  // Copy of the sound numbers played so far, in order; tests compare the last one.
  std::vector<int> Sounds() const { return fakes.Sound.Played; }
};

// With the seeded world the pricing grid has three heading rows, then markets in rows 3 and 4. It
// has four fixed label columns followed by product groups of six columns, so Gear starts at column
// 4 and Product B at column 10 (4 + 2 x 6 = 16 columns).
TEST_F(MarketWindowTest, PricingGridAsTheLiveDataLayItOut) {
  MarketWindow* w = OpenMarket();
  ASSERT_NE(w, nullptr);
  FlexGrid* prices = w->MsflexGrid1[0];
  EXPECT_EQ(prices->Rows(), 5);
  EXPECT_EQ(prices->Cols(), 16);
  EXPECT_EQ(prices->FixedCols(), 4);
  EXPECT_EQ(prices->TextMatrix(2, 4), "Price");
  EXPECT_EQ(prices->TextMatrix(0, 4), "Product A   Gear                ");
  EXPECT_EQ(prices->TextMatrix(3, 0), "Market 1");
  // The two market rows carry different label colours; the values are fixed by the layout and
  // compared raw.
  EXPECT_EQ(Back(prices, 3, 0), 0x00FFFF00u);
  EXPECT_EQ(Fore(prices, 3, 0), 0x00000001u);
  EXPECT_EQ(Back(prices, 4, 0), 0x00000001u);
  EXPECT_EQ(Fore(prices, 4, 0), 0x00FFFFFFu);
  EXPECT_EQ(prices->TextMatrix(3, 1), "North");
  EXPECT_EQ(prices->TextMatrix(4, 1), "East ");
  // The comparison is exact, so the differing leading padding of the two current prices (2,000 and
  // 1,500) is part of what is checked.
  EXPECT_EQ(prices->TextMatrix(3, 2), "2,000");
  EXPECT_EQ(prices->TextMatrix(4, 2), " 1,500");
  EXPECT_EQ(Back(prices, 3, 10), 0x00FFFFC0u);
  EXPECT_EQ(w->MsflexGrid1[3]->TextMatrix(3, 0), "Unit 1");
  EXPECT_EQ(w->MsflexGrid1[2]->TextMatrix(3, 0), "Product B");
  EXPECT_EQ(w->MsflexGrid2[4]->TextMatrix(1, 5), "From");
  // The new-market combo holds three entries; later tests take index 0 as North and index 1 as
  // South.
  EXPECT_EQ(w->Combo1[0]->count(), 3);
  // Only the reserved-inventory Execute is enabled at load.
  EXPECT_FALSE(w->execute[2]->isEnabled());
  EXPECT_TRUE(w->execute[5]->isEnabled());
  EXPECT_TRUE(env.Breaches.empty());
}

// Traces one price decision. Selecting North's Gear input copies the current price 2,000 into it,
// with the entry day and a day four days later. One spin step adds 10 to give 2,010, and Execute
// files exactly that value.
TEST_F(MarketWindowTest, APriceDecisionFromClickToLog) {
  MarketWindow* w = OpenMarket();
  Click(w, 0, 3, 4);
  EXPECT_EQ(Cell(w, 0, 3, 4), " 2,000");
  EXPECT_EQ(Cell(w, 0, 3, 5), "15.01.2012");
  EXPECT_EQ(Cell(w, 0, 3, 6), " 19.01.2012");
  // The selected input cell is marked with its own back colour.
  EXPECT_EQ(Back(w->MsflexGrid1[0], 3, 4), 0x00000080u);
  // Selecting alone leaves Execute off; only the changed value enables it, as the spin below
  // shows.
  EXPECT_FALSE(w->execute[2]->isEnabled());
  Spin(w, 0, 1);
  EXPECT_EQ(Cell(w, 0, 3, 4), " 2,010");
  EXPECT_TRUE(w->execute[2]->isEnabled());
  // East is not open yet: a click there writes nothing.
  Click(w, 0, 4, 4);
  EXPECT_EQ(Cell(w, 0, 4, 4), "");
  // The East click selected a cell, so Execute runs.
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteMarketDecision(2);
  // Sound 6 goes with the question; the prompt lists only North, since the East click wrote no
  // value.
  EXPECT_EQ(Sounds().back(), 6);
  EXPECT_EQ(LastBox().Title, "Execute Price Decision");
  EXPECT_EQ(LastBox().Icon, vbQuestion);
  // The prompt prints the value ungrouped (2010), while the grid shows 2,010.
  EXPECT_EQ(LastBox().Prompt,
            "Are you really sure that you wish to execute the following Price Decisions:\r\n\r\nGear\r\n    North: " +
                kEuro + " 2010 Per Unit\r\n");
  const auto filed = Filed<MarketDecisionRecord>(DecisionFile::Prices);
  ASSERT_EQ(filed.size(), 1u);
  // Market and product are zero-based indices: North is market 0 and Gear product 0.
  EXPECT_EQ(filed[0].Market, 0);
  EXPECT_EQ(filed[0].Product, 0);
  EXPECT_EQ(filed[0].Value, 2010.0f);

  // Row 0 of the log holds headings, so row 1 is the new entry.
  FlexGrid* log = w->MsflexGrid2[0];
  const QStringList row = {"15.01.2012", "North", "Gear", "2,010", "19.01.2012"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(log->TextMatrix(1, c), row[c]) << c;
  EXPECT_EQ(Back(log, 1, 0), 0x00FFFF00u);
  for (int c = 1; c < 5; ++c) EXPECT_EQ(Back(log, 1, c), kPending) << c;
  // After execution the value moves to the previous-decision columns, 7 for the value and 9 for
  // the effective day, and input columns 4 to 6 are cleared.
  EXPECT_EQ(Cell(w, 0, 3, 7), " 2010");
  EXPECT_EQ(Cell(w, 0, 3, 9), " 19.01.2012");
  for (int c = 4; c <= 6; ++c) EXPECT_EQ(Cell(w, 0, 3, c), "") << c;
  EXPECT_FALSE(w->execute[2]->isEnabled());
  // The selection went with the execution.
  const size_t boxes = fakes.MessageBox.Count();
  // With the selection gone, a second Execute asks nothing, so the box count stays the same.
  w->ExecuteMarketDecision(2);
  EXPECT_EQ(fakes.MessageBox.Count(), boxes);
}

// Reserved inventory starts at 0, and one downward step shows -1, yet the prompt and the filed
// record both give 0. The prompt also lists Valve as a heading with no line under it, and Execute
// for this type stays enabled after filing.
TEST_F(MarketWindowTest, ReservedLevelsAndDevelopment) {
  MarketWindow* w = OpenMarket();
  Click(w, 3, 3, 4);
  EXPECT_EQ(Cell(w, 3, 3, 4), " 0");
  Spin(w, 3, -1);
  EXPECT_EQ(Cell(w, 3, 3, 4), " -1");
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteMarketDecision(5);
  EXPECT_EQ(LastBox().Prompt,
            "Are you really sure that you wish to execute the following Reserved Inventory Decisions:\r\n\r\nGear\r\n"
            "    Unit 1 in North: 0  Units\r\nValve\r\n");
  const auto reserved = Filed<MarketDecisionRecord>(DecisionFile::ReservedInventory);
  ASSERT_EQ(reserved.size(), 1u);
  EXPECT_EQ(reserved[0].Value, 0.0f);
  EXPECT_TRUE(w->execute[5]->isEnabled());

  // Ten up-steps reach 1,000 and one more gives 1,100, so a development step here is 100; a second
  // click on the same cell shows the raw 1000 without grouping.
  Click(w, 2, 2, 2);
  Spin(w, 2, 10);
  EXPECT_EQ(Cell(w, 2, 2, 2), "1,000");
  Click(w, 2, 2, 2);
  EXPECT_EQ(Cell(w, 2, 2, 2), "1000");
  Spin(w, 2, 1);
  EXPECT_EQ(Cell(w, 2, 2, 2), "1,100");
  // Answering No files nothing, yet still clears the input cell and turns Execute off.
  fakes.MessageBox.ScriptAnswer(vbNo);
  w->ExecuteMarketDecision(4);
  EXPECT_EQ(LastBox().Prompt,
            "Are you really sure that you wish to execute the following Research and Development Decisions:\r\n\r\n"
            "Gear: " + kEuro + " 1100\r\n");
  EXPECT_TRUE(Filed<InvestmentDecisionRecord>(DecisionFile::Development).empty());
  EXPECT_EQ(Cell(w, 2, 2, 2), "");
  EXPECT_FALSE(w->execute[4]->isEnabled());
}

// The new-market panel disables its own button. Choosing North, already established, gives an
// information box and leaves Execute off. Choosing South shows when it becomes available and
// enables Execute. After Yes, the pricing grid gains a sixth row for it at once, the structural
// log shows it pending and the panel closes.
TEST_F(MarketWindowTest, NewMarketPanelChecksTheLiveFileAndTheWindowShowsTheMarketAtOnce) {
  MarketWindow* w = OpenMarket();
  w->Command8_Click(0);
  EXPECT_TRUE(w->Frame2[0]->isVisible());
  EXPECT_FALSE(w->Command8[0]->isEnabled());
  w->Combo1[0]->setCurrentIndex(0);
  w->Combo1_Click(0);
  EXPECT_EQ(LastBox().Prompt, "The market 'North' you have already established.");
  EXPECT_EQ(LastBox().Icon, vbInformation);
  EXPECT_EQ(LastBox().Title, "Establishing New Market Decision");
  EXPECT_FALSE(w->execute[0]->isEnabled());

  w->Combo1[0]->setCurrentIndex(1);
  w->Combo1_Click(0);
  EXPECT_EQ(w->Label1[0]->Caption(), "Market becomes available on 30.01.2012");
  ASSERT_TRUE(w->execute[0]->isEnabled());
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteMarketDecision(0);
  EXPECT_EQ(LastBox().Prompt, "Are you really sure that you wish to establish South as a new market?");
  const auto filed = Filed<StructuralDecisionRecord>(DecisionFile::Structural);
  ASSERT_EQ(filed.size(), 1u);
  // Position 2 is the zero-based slot after the two existing markets, shown as "  3" in the log;
  // region 1 is South's combo index.
  EXPECT_EQ(filed[0].Position, 2);
  EXPECT_EQ(filed[0].RegionOrProduct, 1);
  FlexGrid* prices = w->MsflexGrid1[0];
  EXPECT_EQ(prices->Rows(), 6);
  EXPECT_EQ(prices->TextMatrix(5, 0), "Market 3");
  EXPECT_EQ(Back(prices, 5, 0), 0x00000001u);
  FlexGrid* log = w->MsflexGrid2[4];
  EXPECT_EQ(log->TextMatrix(2, 0), "15.01.2012");
  EXPECT_EQ(log->TextMatrix(2, 1), "  3");
  EXPECT_EQ(log->TextMatrix(2, 2), "South");
  EXPECT_EQ(log->TextMatrix(2, 8), "30.01.2012");
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(Back(log, 2, c), kPending) << c;
  EXPECT_FALSE(w->Frame2[0]->isVisible());
}

// The live file is checked again after the Yes answer. A market that another submission
// established while the box was open is refused, and the only structural record is that other
// submission's. The panel's label and Execute are both reset.
TEST_F(MarketWindowTest, AMarketTheLiveFileGainedMeanwhileIsRefused) {
  MarketWindow* w = OpenMarket();
  w->Command8_Click(0);
  w->Combo1[0]->setCurrentIndex(1);
  w->Combo1_Click(0);
  ASSERT_TRUE(w->execute[0]->isEnabled());
  // The automatic decisions establish South while the question is open.
  fakes.MessageBox.ScriptAnswer(vbYes);
  // The hook clears itself first, so the refusal box it leads to does not run it a second time.
  fakes.MessageBox.WhileOpen = [this](const MessageBoxCall&) {
    fakes.MessageBox.WhileOpen = nullptr;
    ASSERT_TRUE((NewMarket{2, 1}.Submit(game, kAlpha).accepted));
  };
  w->ExecuteMarketDecision(0);
  EXPECT_EQ(LastBox().Prompt, "The market 'South' you have already established.");
  EXPECT_EQ(Filed<StructuralDecisionRecord>(DecisionFile::Structural).size(), 1u);
  EXPECT_EQ(game.LiveCompany.NumberOfMarkets, 2);
  EXPECT_FALSE(w->execute[0]->isEnabled());
  EXPECT_EQ(w->Label1[0]->Caption(), "");
}

// When the decision intake refuses a submission, the window plays sound 4 and shows a critical
// box. It keeps the entered 1,000 in its cell and adds no row beyond the log's heading.
TEST_F(MarketWindowTest, ARefusedSubmitIsToldAndNothingShowsAsDone) {
  MarketWindow* w = OpenMarket();
  Click(w, 1, 3, 2);
  Spin(w, 1, 1);
  // The live file loses market 0 behind the window's back: the intake refuses the decision.
  testing::EditLiveCompany(folder.path(), [](CompanyData& c) { c.NumberOfMarkets = 0; }, kAlpha);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteMarketDecision(3);
  EXPECT_EQ(Sounds().back(), 4);
  EXPECT_EQ(LastBox().Title, "Execution Violation");
  EXPECT_EQ(LastBox().Icon, vbCritical);
  EXPECT_EQ(Cell(w, 1, 3, 2), " 1,000");
  EXPECT_EQ(w->MsflexGrid2[1]->Rows(), 1);
}

// A refresh re-reads the live data only once enough monotonic time has passed: after 0.2 the
// changed price is still 2,000, after 0.6 in total it is 2,500.
TEST_F(MarketWindowTest, RefreshIsThrottledOnTheMonotonicClock) {
  MarketWindow* w = OpenMarket();
  game.LiveCompany.CurrentPrices(0, 0) = 2500;
  clock.Advance(0.2);
  w->update_display();
  EXPECT_EQ(Cell(w, 0, 3, 2), "2,000");
  clock.Advance(0.4);
  // Midnight on the machine's clock changes nothing: only the monotonic reading counts.
  clock.SetNow(40910.0);
  w->update_display();
  EXPECT_EQ(Cell(w, 0, 3, 2), "2,500");
}

// Only the call with 2 brings the submitted Valve price into the price log; the call with 60
// leaves it at its heading row.
TEST_F(MarketWindowTest, TheHooksBringTheLogsToTheWindowOnShowOnly) {
  MarketWindow* w = OpenMarket();
  ASSERT_TRUE((PriceDecision{0, 1, 999}.Submit(game, kAlpha).accepted));
  hooks.ShowDecisionLog(kAlpha, 60);
  EXPECT_EQ(w->MsflexGrid2[0]->Rows(), 1);
  hooks.ShowDecisionLog(kAlpha, 2);
  EXPECT_EQ(w->MsflexGrid2[0]->Rows(), 2);
  EXPECT_EQ(w->MsflexGrid2[0]->TextMatrix(1, 2), "Valve");
}

// Log button 5 opens Frame5[4], plays sound 9 and disables itself; closing panel 4 re-enables both
// buttons 4 and 5.
TEST_F(MarketWindowTest, LogPanelsOpenCentredAndCloseTheirButtonsBack) {
  MarketWindow* w = OpenMarket();
  w->logbutton_Click(5);
  EXPECT_TRUE(w->Frame5[4]->isVisible());
  EXPECT_FALSE(w->logbutton[5]->isEnabled());
  EXPECT_EQ(Sounds().back(), 9);
  w->closebutton_Click(4);
  EXPECT_FALSE(w->Frame5[4]->isVisible());
  EXPECT_TRUE(w->logbutton[4]->isEnabled());
  EXPECT_TRUE(w->logbutton[5]->isEnabled());
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

// Checks the control-name table for faults and the window against the shared contract, then that
// the registry's "market" instance is a MarketWindow.
TEST_F(MarketWindowTest, PassesTheWindowContractBesideTheStandIns) {
  EXPECT_TRUE(ControlNameFaults(MarketControlTable()).empty());
  testing::CheckWindowContract(env, hooks);
  EXPECT_NE(dynamic_cast<MarketWindow*>(env.Registry.Instance("market")), nullptr);
}

// Each of the three main-menu items opens the market window with sound 2. Only the two strategic
// items also show a panel, Frame2[0] for new markets and Frame2[1] for new products. Returning
// makes the main form current again before the next case.
TEST_F(MarketWindowTest, OpensFromItsThreeMenuItems) {
  MainWindowServices services;
  RegisterMainWindow(env, services);
  Form* mainForm = Open("KRVGDemo");
  KRVGDemo* main = MainWindowOf(env);
  ASSERT_NE(main, nullptr);
  struct Case {
    const char* item;
    int panel;  // -1: no strategic panel
  };
  for (const Case& c : {Case{"MenuMarket", -1}, Case{"Menu_Establish_New_Market", 0}, Case{"Menu_Adopt_New_Product", 1}}) {
    main->ClickMenu(c.item);
    auto* market = dynamic_cast<MarketWindow*>(env.Registry.CurrentForm());
    ASSERT_NE(market, nullptr) << c.item;
    EXPECT_TRUE(market->isVisible()) << c.item;
    EXPECT_EQ(Sounds().back(), 2) << c.item;
    // Exactly the panel named by the case is visible; with -1 neither is.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(market->Frame2[size_t(i)]->isVisible(), i == c.panel) << c.item;
    ReturnToMainForm(env, *market);
    EXPECT_EQ(env.Registry.CurrentForm(), mainForm);
  }
  EXPECT_TRUE(env.Breaches.empty());
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

// Hovering in a price input cell shows the hint grid with the Unicode currency text. Copying the
// R&D log to the workbook keeps a single ampersand in the title and headings.
TEST_F(MarketWindowTest, CellHintsShowTheEuroAndTheCopyTakesOneAmpersand) {
  MarketWindow* w = OpenMarket();
  FlexGrid* prices = w->MsflexGrid1[0];
  prices->SetRow(3);
  prices->SetCol(4);
  // The hover point lies 30 units inside the current cell's top-left corner.
  w->ShowCellHint(*prices, *w->Frame4[0], float(prices->CellLeft() + 30), float(prices->CellTop() + 30));
  FlexGrid* hint = w->MSFlexGrid100();
  EXPECT_TRUE(hint->Visible());
  EXPECT_EQ(hint->TextMatrix(0, 0), QString::fromUtf8(" \u20ac Per Item "));

  ASSERT_TRUE((DevelopmentDecision{0, 500}.Submit(game, kAlpha).accepted));
  w->logbutton_Click(2);
  w->XL_Click(6);
  // The copy is written to a fixed workbook path under the world folder, and the test reads its
  // last sheet.
  const auto sheets = testing::ReadWorkbook(folder.path() / "KRVG Files" / "XL Files" / "KRVG_ExcelWorksheet.xlsx");
  ASSERT_TRUE(sheets.has_value());
  const testing::WorkbookSheet& sheet = sheets->back();
  EXPECT_EQ(sheet.Text(1, 1), "Research & Development Decisions Log");
  EXPECT_EQ(sheet.Text(3, 3), "R&D Expenditure");
  EXPECT_EQ(sheet.Text(4, 2), "Gear");
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

// Product, region and unit-region codes past the world's name lists (200, 250, 99) give blank or
// space-filled labels. A price cell whose market region has no name takes no lead time, so its
// effective day equals the entry day.
TEST_F(MarketWindowTest, NumbersOutsideTheWorldShowBlankNamesAndTakeNoLeadTime) {
  game.LiveCompany.AdoptedProducts[1] = 200;
  game.LiveCompany.MarketRegions[0] = 250;
  game.LiveCompany.UnitRegions[0] = 99;
  MarketWindow* w = OpenMarket();
  // Product B's label is followed by 20 spaces where the name would be.
  EXPECT_EQ(w->MsflexGrid1[0]->TextMatrix(0, 10), "Product B   " + QString(20, ' '));
  EXPECT_EQ(w->MsflexGrid1[0]->TextMatrix(3, 1), "");
  EXPECT_EQ(w->MsflexGrid1[3]->TextMatrix(3, 1), QString(20, QChar(0x20)));
  Click(w, 0, 3, 4);
  EXPECT_EQ(Cell(w, 0, 3, 6), " 15.01.2012");
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

// Adopting a third product and refreshing widens the grid to 23 columns, with the new product's
// current price at column 4. Gear's earlier 2,010 decision moves with Gear's group from column 7
// to column 8, and its day from 9 to 10.
TEST_F(MarketWindowTest, AProductAdoptedElsewhereMovesThePreviousDecisionsWithTheirGroups) {
  MarketWindow* w = OpenMarket();
  Click(w, 0, 3, 4);
  Spin(w, 0, 1);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteMarketDecision(2);
  ASSERT_EQ(Cell(w, 0, 3, 7), " 2010");
  // The automatic decisions adopt Cog; the live data read next shows it.
  ASSERT_TRUE((NewProduct{2, 0}.Submit(game, kAlpha).accepted));
  // The adoption is also put into the in-memory live data, which is what the next refresh reads.
  game.LiveCompany.NumberOfAdoptedProducts = 3;
  game.LiveCompany.AdoptedProducts[2] = 0;
  // A full unit passes the refresh throttle, so update_display re-reads.
  clock.Advance(1.0);
  w->update_display();
  FlexGrid* prices = w->MsflexGrid1[0];
  EXPECT_EQ(prices->Cols(), 23);
  EXPECT_EQ(prices->TextMatrix(2, 5), "Price");
  EXPECT_EQ(prices->TextMatrix(0, 4), "Current Price Cog                 ");
  // Gear's previous decision stands in Gear's group again, nothing under the new decision.
  EXPECT_EQ(Cell(w, 0, 3, 8), " 2010");
  EXPECT_EQ(Cell(w, 0, 3, 7), "");
  EXPECT_EQ(Cell(w, 0, 3, 10), " 19.01.2012");
  EXPECT_EQ(Back(prices, 3, 5), 0x00FFFFC0u);
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

// An empty company gives a pricing grid of headings only (3 rows, 2 columns). Clicks, spins,
// Execute and every log button must then run without a question or a contract breach.
TEST_F(MarketWindowTest, ACorporationWithNothingYetOpensAndTakesNoInput) {
  game.LiveCompany = CompanyData{};
  MarketWindow* w = OpenMarket();
  EXPECT_EQ(w->MsflexGrid1[0]->Rows(), 3);
  EXPECT_EQ(w->MsflexGrid1[0]->Cols(), 2);
  EXPECT_EQ(w->MsflexGrid1[2]->Rows(), 2);
  Click(w, 0, 2, 1);
  Spin(w, 0, 3);
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->ExecuteMarketDecision(5);  // nothing selected: no question
  EXPECT_EQ(fakes.MessageBox.Count(), 0u);
  for (int i = 0; i < 6; ++i) w->logbutton_Click(i);
  EXPECT_TRUE(env.Breaches.empty());
}

// The hint of a current-value cell names that cell's own figure. Such cells are fixed columns, which
// a press never makes current, so the figure must come from the pressed cell, not the current one.
TEST_F(MarketWindowTest, APressOnACurrentValueHintsThePressedCellsFigure) {
  // Unit 0 gets a name built from FitText("Mill", 20) plus "1", which the hint shows as "Mill",
  // and Gear in North gets a reserved level of 300 for its own hint figure.
  game.UnitNames[0] = FitText("Mill", 20) + "1";
  game.LiveCompany.ReservedInventoryLevels(0, 0) = 300;
  MarketWindow* w = OpenMarket();
  // Shown so the mouse events below reach the grids.
  w->show();
  FlexGrid* prices = w->MsflexGrid1[0];
  auto hintWhilePressed = [&](FlexGrid* grid, int row, int col) {
    testing::MouseOnCell(grid, row, col, QEvent::MouseButtonPress);
    FlexGrid* hint = w->MSFlexGrid100();
    // A hidden hint counts as empty text, so a case fails rather than passing on a stale hint.
    const QString text = hint->isHidden() ? QString() : hint->TextMatrix(0, 0);
    testing::MouseOnCell(grid, row, col, QEvent::MouseButtonRelease);
    return text.toStdString();
  };
  const std::string euro = "\u20ac";
  struct Case {
    int grid, row, col;
    bool afterTypedPrice;  // North's Gear price typed before: its input cell is then the current cell
    std::string hint;
  };
  const Case cases[] = {
      {0, 3, 2, false, "Current Price of Product A: Gear in North = " + euro + "2,000 Per Item"},
      {3, 3, 2, false, "Current Reserved Inventory Level of Product A: Gear in Mill in North = 300 Items"},
      {0, 4, 2, true, "Current Price of Product A: Gear in East = " + euro + " 1,500 Per Item"},
      {0, 3, 2, true, "Current Price of Product A: Gear in North = " + euro + "2,000 Per Item"},
  };
  bool typed = false;
  for (const Case& c : cases) {
    // The price is typed once, before the first case that needs it, so North's input is the
    // current cell from then on; the East case then proves the hint follows the pressed row.
    if (c.afterTypedPrice && !typed) {
      typed = true;
      testing::MouseOnCell(prices, 3, 4, QEvent::MouseButtonPress);
      testing::MouseOnCell(prices, 3, 4, QEvent::MouseButtonRelease);
      Spin(w, 0, 1);
      ASSERT_EQ(Cell(w, 0, 3, 4), " 2,010");
    }
    EXPECT_EQ(hintWhilePressed(w->MsflexGrid1[size_t(c.grid)], c.row, c.col), c.hint) << c.grid << " " << c.row << "," << c.col;
  }
}

}  // namespace
}  // namespace krvg
