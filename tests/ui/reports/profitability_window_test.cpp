// The profitability breakdown report as the player opens it: Alpha's quarter 2 against quarter 1
// in quarter 3, and a game in quarter 10 with only quarters 9 and 8 written.
#include "ui/reports/profitability_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "data/company_file.h"
#include "data/text_helpers.h"
#include "data/files.h"
#include "platform/flex_grid.h"
#include "platform/key_catcher.h"
#include "report_fixture.h"
#include "support/workbook_reader.h"
#include "ui/framework/form_services.h"
#include "ui/framework/spreadsheet_copy_logic.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"

namespace krvg {
namespace {

constexpr int kAlpha = 1;

// One recorded call of the company block reader.
struct Read {
  int Slot, Period, Corporation;
  std::string Codes;
};

// The constructor sets up the world and the two states, makes the later state live and registers
// the window. The tests write files and set the quarter before OpenReport.
class ProfitabilityWindowTest : public testing::WindowTest {
 protected:
  ProfitabilityWindowTest() {
    testing::SetUpSmallWorld(game, folder.path());
    testing::NameReportWorld(game);
    game.OwnCorporation = kAlpha;
    testing::LayOutReportLater(later);
    testing::LayOutReportEarlier(earlier);
    game.LiveCompany = later;
    RegisterProfitabilityWindow(env);
  }

  void WritePeriod(const CompanyData& company, int period) { testing::WritePeriodFile(game, company, period, kAlpha); }
  void SetQuarter(int quarter) { testing::SetGameQuarter(game, quarter); }
  // Opens the report as a menu would, counting the company file reads.
  ProfitabilityWindow* OpenReport() {
    auto* w = dynamic_cast<ProfitabilityWindow*>(env.Registry.Instance(kProfitabilityClass));
    // Set before Show, because the first read happens while the window is shown. Each call is
    // recorded, then the real read runs.
    w->SetCompanyBlockReader([this](DataContext& ctx, int slot, int period, int corporation, const std::string& codes) {
      reads.push_back({slot, period, corporation, codes});
      ReadCompanyFileBlocks(ctx, slot, period, corporation, codes);
    });
    env.Registry.SetCurrentForm(w);
    env.Registry.Show(w);
    return w;
  }
  static QString Cell(FlexGrid* g, int row, int col) { return g->TextMatrix(row, col); }
  // Moves the grid's current cell, so later cell-format reads see (row, col).
  static uint32_t Back(FlexGrid* g, int row, int col) {
    g->SetRow(row);
    g->SetCol(col);
    return g->CellBackColor();
  }

  CompanyData later, earlier;
  std::vector<Read> reads;
};

TEST_F(ProfitabilityWindowTest, OpensOnTheLastCompletedQuarter) {
  WritePeriod(later, 2);
  WritePeriod(earlier, 1);
  SetQuarter(3);
  ProfitabilityWindow* w = OpenReport();
  EXPECT_EQ(fakes.Sound.Played, std::vector<int>{9});
  EXPECT_EQ(w->ShownQuarter(), 2);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].Slot, kWorkSlot);
  EXPECT_EQ(reads[0].Period, 2);
  EXPECT_EQ(reads[1].Slot, kCompareSlot);
  EXPECT_EQ(reads[1].Period, 1);
  // Both slots use the same corporation and the same block codes.
  for (const Read& r : reads) {
    EXPECT_EQ(r.Corporation, kAlpha);
    EXPECT_EQ(r.Codes, "*3WXMNYZ'=CA[\\]^R5$EGIK.02g&+PQTULhik");
  }
  EXPECT_EQ(w->windowTitle(), "Profitability Breakdown Report * Demo");
  EXPECT_EQ(w->MsflexGrid1->TextMatrix(0, 0),
            "Profitability Breakdown Report\r\nfor the period\r\nApril 1, 2012, to June 30, 2012");
  // One year back from quarter 2 would be before quarter 1, so only the previous-quarter arrow
  // shows.
  EXPECT_FALSE(w->leftarrow[0]->isHidden());
  EXPECT_TRUE(w->leftarrow[1]->isHidden());
  EXPECT_TRUE(w->rightarrow[0]->isHidden());
  EXPECT_TRUE(w->rightarrow[1]->isHidden());

  FlexGrid* main = w->Grid2[0];
  EXPECT_TRUE(main->isVisible());
  ASSERT_EQ(main->Cols(), 11);
  ASSERT_EQ(main->Rows(), 23);
  EXPECT_EQ(Cell(main, 0, 1), "Unit 1\r\nNorth");
  EXPECT_EQ(Back(main, 0, 5), 0x00FFFF00u);
  EXPECT_EQ(Cell(main, 22, 10), "181,500");
  // Back moved the current cell elsewhere, so it is set again before the font is read.
  main->SetRow(22);
  main->SetCol(10);
  EXPECT_TRUE(main->CellFontBold());
  EXPECT_EQ(main->CellForeColor(), 0x00FFFFFFu);
  EXPECT_EQ(Back(main, 16, 1), 0x00FFFFFFu);
  EXPECT_EQ(Cell(w->Grid2[2], 3, 1), "104");
  EXPECT_EQ(Cell(w->Grid2[4], 4, 2), "3");
  EXPECT_EQ(Cell(w->MsflexGrid2[3], 1, 1), "2620.0");
  EXPECT_EQ(Cell(w->MsflexGrid2[0], 2, 3), " 40,000");

  // A refresh sent by a live read leaves the stored quarter as it is drawn.
  main->SetTextMatrix(2, 1, "kept");
  w->update_display(1);
  EXPECT_EQ(Cell(main, 2, 1), "kept");
  EXPECT_EQ(reads.size(), 2u);
}

// In quarter 1 no quarter is completed. The report shows quarter 0 and reads nothing, and steps in
// either direction read nothing either.
TEST_F(ProfitabilityWindowTest, BeforeTheFirstQuarterEndsNothingIsRead) {
  SetQuarter(1);
  ProfitabilityWindow* w = OpenReport();
  EXPECT_TRUE(reads.empty());
  EXPECT_EQ(w->ShownQuarter(), 0);
  EXPECT_EQ(fakes.Sound.Played, std::vector<int>{9});
  w->ShowPreviousPeriod(0);
  w->ShowNextPeriod(1);
  EXPECT_TRUE(reads.empty());
}

TEST_F(ProfitabilityWindowTest, StepsOnceAKeyAndByTheArrows) {
  WritePeriod(later, 9);
  WritePeriod(earlier, 8);
  SetQuarter(10);
  ProfitabilityWindow* w = OpenReport();
  EXPECT_EQ(w->ShownQuarter(), 9);
  EXPECT_FALSE(w->leftarrow[0]->isHidden());
  EXPECT_FALSE(w->leftarrow[1]->isHidden());
  EXPECT_TRUE(w->rightarrow[0]->isHidden());
  reads.clear();

  // The key catcher has the focus: one press steps once.
  QApplication::setActiveWindow(w);
  w->Text1->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), w->Text1);
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(w->Text1, &left);
  EXPECT_EQ(w->ShownQuarter(), 8);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].Period, 8);
  EXPECT_EQ(reads[1].Period, 7);
  EXPECT_FALSE(w->rightarrow[0]->isHidden());

  // A year back from 8 is 4. Every key indicator is empty there. From 4 a further year back is
  // impossible, while a year forward reaches 8.
  w->leftarrow[1]->click();
  EXPECT_EQ(w->ShownQuarter(), 4);
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(Cell(w->MsflexGrid2[3], row, 1), "") << row;
  EXPECT_FALSE(w->rightarrow[1]->isHidden());
  EXPECT_TRUE(w->leftarrow[1]->isHidden());
  // A step beyond the completed quarters does nothing.
  reads.clear();
  // The step back from 4 would reach 0 and does nothing. The two reads come only from the forward
  // step, back to 8 with 7.
  w->ShowPreviousPeriod(1);
  w->ShowNextPeriod(1);
  EXPECT_EQ(w->ShownQuarter(), 8);
  EXPECT_EQ(reads.size(), 2u);
}

TEST_F(ProfitabilityWindowTest, DetailFramesHintsAndCopies) {
  WritePeriod(later, 2);
  WritePeriod(earlier, 1);
  SetQuarter(3);
  ProfitabilityWindow* w = OpenReport();
  fakes.Sound.Played.clear();

  // Opening a detail frame disables its button and recolours it, and closing the frame restores
  // both.
  w->Command1[3]->click();
  EXPECT_EQ(fakes.Sound.Played, std::vector<int>{9});
  EXPECT_TRUE(w->Frame5[3]->isVisible());
  EXPECT_FALSE(w->Command1[3]->isEnabled());
  EXPECT_EQ(ButtonBackColor(w->Command1[3]), 0x80000004u);
  w->closebutton[3]->click();
  EXPECT_FALSE(w->Frame5[3]->isVisible());
  EXPECT_TRUE(w->Command1[3]->isEnabled());
  EXPECT_EQ(ButtonBackColor(w->Command1[3]), 0x00FFFFFFu);

  // A press on the first unit's turnover, then on its header.
  FlexGrid* main = w->Grid2[0];
  FlexGrid* hint = w->MSFlexGrid100();
  // 2610 is column 0's width and 720 is row 0's height in the logic test, so this point lands on
  // unit 1's turnover. The y of 300 below stays inside the header row.
  w->ShowCellHint(*main, *main, 2610 + 600, 720 + 240 + 120);
  EXPECT_TRUE(hint->isVisible());
  // The hint's text is in its last column, which comes after any picture column.
  EXPECT_EQ(hint->TextMatrix(0, hint->Cols() - 1), QString::fromUtf8("Turnover = € 300,000"));
  w->ShowCellHint(*main, *main, 2610 + 600, 300);
  EXPECT_EQ(hint->Cols(), 2) << "the unit's picture stands beside the text";
  EXPECT_EQ(hint->TextMatrix(0, 1), "Unit 1: Unit 1 in North ");

  w->XL[5]->click();
  w->XL[3]->click();
  const auto sheets = testing::ReadWorkbook(GamePath(game.AppFolder, CopyWorkbookGamePath(CopyWorkbook::ExcelWorksheet)));
  ASSERT_TRUE(sheets.has_value());
  // The main report's copy is the first sheet and the key indicators' copy is the second.
  ASSERT_EQ(sheets->size(), 2u);
  const testing::WorkbookSheet& report = (*sheets)[0];
  EXPECT_EQ(report.Text(1, 1), w->MsflexGrid1->TextMatrix(0, 0).toStdString());
  EXPECT_EQ(report.Text(3, 2), "Unit 1\r\nNorth");
  // Unlike the material flow copy, a merged text is written in every column it spans.
  EXPECT_EQ(report.Text(3, 3), "Unit 1\r\nNorth") << "the report's copy writes repeated texts";
  // Main's 23 rows take sheet rows 3 to 25, so its row 22 lands on 25. After one empty row the
  // regional grid starts at 27, which puts its row 3 at 30.
  EXPECT_EQ(report.Text(25, 1), "Operating Profits/Loss");
  EXPECT_EQ(report.Text(30, 1), "Business Cycle Index");
  EXPECT_EQ(report.Text(34, 1), "Strategic");
  const testing::WorkbookSheet& indicators = (*sheets)[1];
  EXPECT_EQ(indicators.Text(1, 1), "Key Indicators");
  // The indicators' heading is on row 1 and the grid starts at row 3, so indicator row 1 is sheet
  // row 4.
  EXPECT_EQ(indicators.Text(4, 1), "Liquidity Ratio %");
  EXPECT_EQ(indicators.Text(4, 2), "2620.0");
}

// Escape closes the report, so the registry holds no instance of the class afterwards.
TEST_F(ProfitabilityWindowTest, EscapeReturnsToTheMainWindow) {
  SetQuarter(3);
  ProfitabilityWindow* w = OpenReport();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QApplication::sendEvent(w->Text1, &esc);
  EXPECT_EQ(env.Registry.Existing(kProfitabilityClass), nullptr);
}

}  // namespace
}  // namespace krvg
