// The material flow and capacity report as the player opens it: Alpha's quarter 5 against
// quarter 4 in quarter 6, and a game in quarter 10 with only quarters 9 and 8 written.
#include "ui/reports/material_flow_window.h"

#include <QKeyEvent>
#include <QPushButton>

#include "data/company_file.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "material_flow_fixture.h"
#include "platform/flex_grid.h"
#include "platform/key_catcher.h"
#include "support/workbook_reader.h"
#include "ui/framework/spreadsheet_copy_logic.h"
#include "ui/framework/window_test_support.h"

namespace krvg {
namespace {

constexpr int kAlpha = 1;

// Each test writes period files, then sets the quarter, then calls OpenReport; the constructor
// builds the world first and makes the later state the live company.
class MaterialFlowWindowTest : public testing::WindowTest {
 protected:
  MaterialFlowWindowTest() {
    testing::SetUpSmallWorld(game, folder.path());
    testing::NameMaterialFlowWorld(game);
    game.OwnCorporation = kAlpha;
    testing::LayOutFlowLater(later);
    testing::LayOutFlowEarlier(earlier);
    game.LiveCompany = later;
    RegisterMaterialFlowWindow(env);
  }

  // Goes through the fixture's WritePeriodFile, which copies the company into WorkCompany, writes
  // it to the work slot as Alpha's file and then empties WorkCompany again.
  void WritePeriod(const CompanyData& company, int period) { testing::WritePeriodFile(game, company, period, kAlpha); }
  // Besides the quarter, the game date moves ten and a half days past the quarter's first day.
  void SetQuarter(int quarter) { testing::SetGameQuarter(game, quarter); }
  MaterialFlowWindow* OpenReport() {
    auto* w = dynamic_cast<MaterialFlowWindow*>(env.Registry.Instance(kMaterialFlowClass));
    // The reader is swapped in before Show, because showing the window already reads the quarter.
    // It records each slot and period, checks the corporation and block codes, and then does the
    // real read so the grids still get their figures.
    w->SetCompanyBlockReader([this](DataContext& ctx, int slot, int period, int corporation, const std::string& codes) {
      reads.push_back({slot, period});
      EXPECT_EQ(corporation, kAlpha);
      EXPECT_EQ(codes, std::string("(/759)1-,086:32.H_aceFDI`bdfGERV"));
      ReadCompanyFileBlocks(ctx, slot, period, corporation, codes);
    });
    env.Registry.SetCurrentForm(w);
    env.Registry.Show(w);
    return w;
  }
  // CellBackColor reads the grid's current cell, so this moves the current cell to (row, col) and
  // leaves it there. Later calls such as CellFontBold then read that same cell.
  static uint32_t Back(FlexGrid* g, int row, int col) {
    g->SetRow(row);
    g->SetCol(col);
    return g->CellBackColor();
  }

  CompanyData later, earlier;
  // Kept in call order, so a comparison also checks which read came first.
  std::vector<std::pair<int, int>> reads;  // slot, period
};

// In quarter 6 the last completed quarter is 5. The work slot gets quarter 5 and the compare slot
// gets the quarter before it, 4.
TEST_F(MaterialFlowWindowTest, OpensOnTheLastCompletedQuarter) {
  WritePeriod(later, 5);
  WritePeriod(earlier, 4);
  SetQuarter(6);
  MaterialFlowWindow* w = OpenReport();
  EXPECT_EQ(fakes.Sound.Played, std::vector<int>{9});
  EXPECT_EQ(w->ShownQuarter(), 5);
  EXPECT_EQ(reads, (std::vector<std::pair<int, int>>{{kWorkSlot, 5}, {kCompareSlot, 4}}));
  EXPECT_EQ(w->windowTitle(), "Material Flow and Capacity Report * Demo");
  EXPECT_EQ(w->MsflexGrid1->TextMatrix(0, 0),
            " Material Flow and Capacity Report\r\nfor the period\r\nJanuary 1, 2013, to March 31, 2013");
  // One year back from quarter 5 is quarter 1, so both left arrows show. Nothing after 5 is
  // completed, so both right arrows stay hidden.
  EXPECT_FALSE(w->leftarrow[0]->isHidden());
  EXPECT_FALSE(w->leftarrow[1]->isHidden());
  EXPECT_EQ(w->leftarrow[0]->toolTip(), "Previous Quarter");
  EXPECT_EQ(w->leftarrow[1]->toolTip(), "Previous Year");
  EXPECT_TRUE(w->rightarrow[0]->isHidden());
  EXPECT_TRUE(w->rightarrow[1]->isHidden());

  // Each tuple is grid index, columns, rows.
  const std::tuple<int, int, int> sizes[] = {{0, 15, 15}, {1, 7, 12}, {2, 10, 5}};
  for (const auto& [grid, cols, rows] : sizes) {
    EXPECT_EQ(w->Grid2[size_t(grid)]->Cols(), cols) << grid;
    EXPECT_EQ(w->Grid2[size_t(grid)]->Rows(), rows) << grid;
    EXPECT_TRUE(w->Grid2[size_t(grid)]->isVisible()) << grid;
  }
  FlexGrid* goods = w->Grid2[0];
  EXPECT_EQ(goods->TextMatrix(0, 5), "Harbour Plant");
  EXPECT_EQ(Back(goods, 0, 9), 0x00008080u);
  // Back just left the current cell at header (0, 9), so the font and fore colour are that cell's.
  EXPECT_TRUE(goods->CellFontBold());
  EXPECT_EQ(goods->CellForeColor(), 0x00FFFFFFu);
  EXPECT_EQ(Back(goods, 0, 13), 0x00004040u);
  EXPECT_EQ(goods->TextMatrix(9, 13), "-270");
  EXPECT_EQ(w->Grid2[1]->TextMatrix(11, 6), " 42");
  EXPECT_EQ(w->Grid2[2]->TextMatrix(4, 9), " 96.0");
  EXPECT_EQ(w->Grid2[3]->TextMatrix(3, 2), "2");

  // A refresh sent by a live read leaves the stored quarter as it is drawn.
  goods->SetTextMatrix(9, 13, "kept");
  // A redraw would overwrite "kept", and a reread would add to reads. Neither happens.
  w->update_display(1);
  EXPECT_EQ(goods->TextMatrix(9, 13), "kept");
  EXPECT_EQ(reads.size(), 2u);
}

// From quarter 9 one Left press shows quarter 8, read with 7 for comparison.
TEST_F(MaterialFlowWindowTest, StepsOnceAKeyAndLeavesByEscape) {
  WritePeriod(later, 9);
  WritePeriod(earlier, 8);
  SetQuarter(10);
  MaterialFlowWindow* w = OpenReport();
  EXPECT_EQ(w->ShownQuarter(), 9);
  // Cleared so that only the step's reads are counted.
  reads.clear();
  QApplication::setActiveWindow(w);
  w->Text1->setFocus();
  // Key events go to Text1, so the test stops here if Text1 did not get the focus.
  ASSERT_EQ(QApplication::focusWidget(), w->Text1);
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(w->Text1, &left);
  EXPECT_EQ(w->ShownQuarter(), 8);
  EXPECT_EQ(reads, (std::vector<std::pair<int, int>>{{kWorkSlot, 8}, {kCompareSlot, 7}}));
  EXPECT_FALSE(w->rightarrow[0]->isHidden());

  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QApplication::sendEvent(w->Text1, &esc);
  EXPECT_EQ(env.Registry.Existing(kMaterialFlowClass), nullptr);
}

TEST_F(MaterialFlowWindowTest, HintsReadThePressedCellAndTheCopyStacksTheGrids) {
  WritePeriod(later, 5);
  WritePeriod(earlier, 4);
  SetQuarter(6);
  MaterialFlowWindow* w = OpenReport();
  FlexGrid* capacity = w->Grid2[2];
  FlexGrid* hint = w->MSFlexGrid100();
  // The capacity grid's current cell stays where an earlier press left it; the hint follows the
  // pointer.
  capacity->SetRow(4);
  capacity->SetCol(9);
  double x = 0;
  for (int c = 0; c < 5; ++c) x += capacity->ColWidth(c);
  double y = 0;
  for (int r = 0; r < 3; ++r) y += capacity->RowHeight(r);
  w->ShowCellHint(*capacity, *capacity, float(x + 100), float(y + 60));
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->Cols(), 2) << "the unit's picture stands beside the text";
  EXPECT_EQ(hint->TextMatrix(0, 1),
            "Harbour Plant  South: Production Capacity at Beginning of Period = 0 Machine Hours per Month ");

  w->XL[0]->click();
  const auto sheets = testing::ReadWorkbook(GamePath(game.AppFolder, CopyWorkbookGamePath(CopyWorkbook::ExcelWorksheet)));
  ASSERT_TRUE(sheets.has_value());
  ASSERT_EQ(sheets->size(), 1u);
  const testing::WorkbookSheet& sheet = sheets->front();
  EXPECT_EQ(sheet.Text(1, 1), w->MsflexGrid1->TextMatrix(0, 0).toStdString());
  // Each grid starts one empty row after the one before it. Goods takes rows 3 to 17 (15 rows), so
  // material starts at 19. Material takes 12 rows, so capacity starts at 32. Capacity takes 5
  // rows, so strategic starts at 38.
  for (const auto& [row, text] : {std::pair{3, "Goods Flow"}, {19, "Material Flow"}, {32, "Capacity Characteristics"},
                                  {38, "Strategic"}})
    EXPECT_EQ(sheet.Text(row, 1), text) << row;
  // A unit's name repeated over its columns is written once.
  EXPECT_EQ(sheet.Text(3, 2), "Unit 1");
  EXPECT_EQ(sheet.Text(3, 3), "");
}

}  // namespace
}  // namespace krvg
