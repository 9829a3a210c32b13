/*
 * Tests copying grids to a spreadsheet in three layers. CopyRulesFor gives the optional rules for
 * a window tag and button: first row, skipping repeats, arrangement and workbook. WorksheetOfCopy
 * lays titles and FigureTables out as worksheet cells. CopyToSpreadsheet reads a form's FlexGrids,
 * writes an xlsx workbook under the game folder and opens it. The fakes record the cursor, the
 * desktop's open call and any message box.
 */
#include "ui/framework/spreadsheet_copy.h"

#include <fstream>

#include "data/files.h"
#include "platform/flex_grid.h"
#include "support/workbook_reader.h"
#include "window_test_support.h"

namespace krvg {
namespace {

using testing::ReadWorkbook;
using testing::WindowTest;

FigureTable Grid(int rows, int cols, std::vector<std::string> texts = {}) {
  // Missing texts are padded with empty strings and filled row by row, so Grid(2, 2) is all empty
  // cells.
  texts.resize(size_t(rows) * size_t(cols));
  FigureTable grid(rows, cols);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) grid.Set(r, c, texts[size_t(r) * size_t(cols) + size_t(c)]);
  return grid;
}

TEST(SpreadsheetCopyRulesTest, EachMembersRowsSkipRuleAndWorkbook) {
  // Market buttons 0 to 8 have rules and button 9 has none. For qa there is a gap at button 4 with
  // button 5 present. An empty tag has no rules.
  EXPECT_EQ(CopyRulesFor("market", 8)->FirstRow, 3);
  EXPECT_TRUE(CopyRulesFor("market", 0)->SkipRepeats);
  EXPECT_FALSE(CopyRulesFor("market", 9));
  EXPECT_FALSE(CopyRulesFor("qa", 0)->SkipRepeats);
  EXPECT_FALSE(CopyRulesFor("qa", 4));
  EXPECT_TRUE(CopyRulesFor("qa", 5));
  EXPECT_EQ(CopyRulesFor("bank", 1)->FirstRow, 4);
  EXPECT_EQ(CopyRulesFor("bs", 0)->Arrangement, GridArrangement::SideBySide);
  EXPECT_EQ(CopyRulesFor("bs", 0)->FirstRow, 1);
  EXPECT_TRUE(CopyRulesFor("finance", 0)->SkipRepeats);
  EXPECT_FALSE(CopyRulesFor("finance", 1)->SkipRepeats);
  EXPECT_EQ(CopyRulesFor("finance", 4)->FirstRow, 5);
  EXPECT_EQ(CopyRulesFor("fin_overview", 0)->Workbook, CopyWorkbook::MasterWorksheet);
  EXPECT_FALSE(CopyRulesFor("", 0));  // the cash-flow window's button copies nothing
  EXPECT_EQ(CopyWorkbookGamePath(CopyWorkbook::ExcelWorksheet), "\\KRVG Files\\XL Files\\KRVG_ExcelWorksheet.xlsx");
}

TEST(SpreadsheetCopyRulesTest, StackedGridsLeaveOneEmptyRowBetweenThem) {
  CopyRules qb = *CopyRulesFor("qb", 0);
  // Skipping is turned off so the repeated "xN" texts all stay. Grids of 5, 3, 4 and 2 rows then
  // start at rows 3, 9, 13 and 18, one empty row after each: 3 to 7, gap 8, 9 to 11, gap 12, 13 to
  // 16, gap 17.
  qb.SkipRepeats = false;
  std::vector<FigureTable> grids;
  for (int rows : {5, 3, 4, 2}) grids.push_back(Grid(rows, 1, std::vector<std::string>(size_t(rows), "x" + std::to_string(rows))));
  const WorksheetCells cells = WorksheetOfCopy({{1, "Material Flow"}}, grids, qb);
  auto firstRowOf = [&](const std::string& text) {
    for (const auto& c : cells)
      if (c.Text == text) return c.Row;
    return -1;
  };
  EXPECT_EQ(firstRowOf("x5"), 3);
  EXPECT_EQ(firstRowOf("x3"), 9);
  EXPECT_EQ(firstRowOf("x4"), 13);
  EXPECT_EQ(firstRowOf("x2"), 18);
}

TEST(SpreadsheetCopyRulesTest, SideBySideTitlesAndTheSkipRuleAcrossGrids) {
  // The balance sheet: assets, then liabilities from column 9; row 0 shares sheet row 1 with the
  // title, which a non-empty top-left cell replaces.
  const WorksheetCells bs = WorksheetOfCopy({{1, "Balance Sheet"}}, {Grid(1, 2, {"Assets", "1"}), Grid(1, 2, {"Liabilities", "1"})},
                                            *CopyRulesFor("bs", 0));
  // The assets take columns 1 and 2, and the liabilities start at column 9.
  EXPECT_EQ(bs, (WorksheetCells{{1, 1, "Assets"}, {1, 2, "1"}, {1, 9, "Liabilities"}, {1, 10, "1"}}));

  // An empty top-left cell leaves the title; a grid of empty cells gives the title alone.
  EXPECT_EQ(WorksheetOfCopy({{1, "Profit and Loss"}}, {Grid(2, 2)}, *CopyRulesFor("pl", 0)),
            (WorksheetCells{{1, 1, "Profit and Loss"}}));

  // The first cell of a grid compared with the last cell of the grid before.
  CopyRules stacked = *CopyRulesFor("productions", 4);
  // The second grid starts at row 5, after the empty row 4. Its first cell, "Vendor", matches the
  // last cell of the first grid and is dropped, which leaves only "b" at (5, 2).
  const WorksheetCells tariff = WorksheetOfCopy({}, {Grid(1, 2, {"a", "Vendor"}), Grid(1, 2, {"Vendor", "b"})}, stacked);
  EXPECT_EQ(tariff, (WorksheetCells{{3, 1, "a"}, {3, 2, "Vendor"}, {5, 2, "b"}}));

  // A row whose first cell equals the last cell of the row above.
  const WorksheetCells rows = WorksheetOfCopy({}, {Grid(2, 2, {"North", "5", "5", "6"})}, *CopyRulesFor("transp", 0));
  // Row 4's first cell, "5", matches the last cell of row 3, so only "6" is written.
  EXPECT_EQ(rows, (WorksheetCells{{3, 1, "North"}, {3, 2, "5"}, {4, 2, "6"}}));

  // The finance applications: three title rows, the grid from row 5.
  const WorksheetCells finance =
      WorksheetOfCopy({{1, "Applications"}, {2, "New Loan"}, {3, "Straight Loan"}}, {Grid(1, 1, {"Amount"})},
                      *CopyRulesFor("finance", 4));
  // The three titles fill rows 1 to 3, and the grid begins at row 5.
  EXPECT_EQ(finance.back(), (WorksheetCell{5, 1, "Amount"}));
}

class SpreadsheetCopyTest : public WindowTest {
 protected:
  // The 2 by 4 grid is parented to the window, which owns it. Its top-left cell is empty and its
  // totals are 0, 0, 5, which lets the tests see whether repeats are skipped.
  FlexGrid* TotalGrid(Form* window) {
    auto* grid = new FlexGrid(window);
    grid->SetRows(2);
    grid->SetCols(4);
    const char* header[] = {"", "Product A", "Product B", "Product C"};
    const char* total[] = {"Total", "0", "0", "5"};
    for (int c = 0; c < 4; ++c) {
      grid->SetTextMatrix(0, c, header[c]);
      grid->SetTextMatrix(1, c, total[c]);
    }
    return grid;
  }
  std::filesystem::path Workbook() { return GamePath(game.AppFolder, "\\KRVG Files\\XL Files\\KRVG_ExcelWorksheet.xlsx"); }
};

TEST_F(SpreadsheetCopyTest, TwoCopiesFromAFreshFolderGiveAWorkbookOfTwoSheetsAsTheGridsRead) {
  Form* market = Open("market");
  FlexGrid* marketGrid = TotalGrid(market);
  // From a fresh folder this copy creates the workbook, and the QA copy below adds a second sheet
  // to it.
  ASSERT_TRUE(CopyToSpreadsheet(env, *market, 0, {{1, "Pricing Decisions"}}, {marketGrid}));
  // The grid was read cell by cell: its bottom-right cell is current.
  EXPECT_EQ(marketGrid->Row(), 1);
  EXPECT_EQ(marketGrid->Col(), 3);

  Form* qa = Open("QA");
  ASSERT_TRUE(CopyToSpreadsheet(env, *qa, 0, {{1, "Value Added to Inventory"}}, {TotalGrid(qa)}));

  std::string error;
  const auto sheets = ReadWorkbook(Workbook(), &error);
  ASSERT_TRUE(sheets) << error;
  ASSERT_EQ(sheets->size(), 2u);
  const auto& first = (*sheets)[0];
  const auto& second = (*sheets)[1];
  EXPECT_EQ(first.Text(1, 1), "Pricing Decisions");
  // The header is written to sheet row 3 and the totals to row 4. The market rules skip repeats,
  // so column 3's "0", the same as column 2's, is left empty. QA's rules do not skip, so its sheet
  // keeps both zeros.
  EXPECT_EQ(first.Text(3, 2), "Product A");
  EXPECT_EQ(first.Text(4, 1), "Total");
  EXPECT_EQ(first.Text(4, 2), "0");
  EXPECT_EQ(first.Text(4, 3), "");
  EXPECT_EQ(first.Text(4, 4), "5");
  EXPECT_EQ(second.Text(1, 1), "Value Added to Inventory");
  EXPECT_EQ(second.Text(4, 3), "0");
  EXPECT_EQ(second.Text(4, 4), "5");

  // Shown to the player after each copy, the hourglass meanwhile.
  EXPECT_EQ(fakes.Desktop.Opened, (std::vector<std::filesystem::path>{Workbook(), Workbook()}));
  EXPECT_EQ(fakes.Cursor.History, (std::vector<int>{vbHourglass, vbArrow, vbHourglass, vbArrow}));
  EXPECT_EQ(fakes.MessageBox.Count(), 0u);
}

TEST_F(SpreadsheetCopyTest, TheOverviewsGoToTheirOwnWorkbook) {
  Form* overview = Open("Fin_Overview");
  ASSERT_TRUE(CopyToSpreadsheet(env, *overview, 0, {{1, "Financial Overview"}}, {TotalGrid(overview)}));
  const auto sheets = ReadWorkbook(GamePath(game.AppFolder, "\\KRVG Files\\XL Files\\KRVG_MasterWorksheet.xlsx"));
  ASSERT_TRUE(sheets);
  // The overview's rules send its copy to the master workbook, and the Excel workbook is never
  // created.
  EXPECT_EQ((*sheets)[0].Text(6, 3), "0");  // row 1 of the grid in sheet row 6, nothing skipped
  EXPECT_FALSE(std::filesystem::exists(Workbook()));
}

TEST_F(SpreadsheetCopyTest, AWorksheetThatCannotBeWrittenIsReportedAndNothingIsShown) {
  std::filesystem::create_directories(game.AppFolder / "KRVG Files");
  // A file named "XL Files" stands where the folder must go, so the write fails. The copy returns
  // false, the message names the folder, nothing is opened and the cursor goes back to the arrow.
  std::ofstream(game.AppFolder / "KRVG Files" / "XL Files") << "in the way";
  Form* market = Open("market");
  EXPECT_FALSE(CopyToSpreadsheet(env, *market, 1, {{1, "Advertising Decisions"}}, {TotalGrid(market)}));
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  EXPECT_NE(fakes.MessageBox.Last().Prompt.find("XL Files"), std::string::npos);
  EXPECT_TRUE(fakes.Desktop.Opened.empty());
  EXPECT_EQ(fakes.Cursor.MousePointer(), vbArrow);
}

TEST_F(SpreadsheetCopyTest, WithoutADesktopToShowItThePlayerIsToldWhereTheWorkbookIs) {
  // The desktop's open call fails here, yet the copy still reports success and tells the player
  // the workbook's file name.
  fakes.Desktop.Answer = false;
  Form* market = Open("market");
  EXPECT_TRUE(CopyToSpreadsheet(env, *market, 0, {}, {TotalGrid(market)}));
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  EXPECT_NE(fakes.MessageBox.Last().Prompt.find("KRVG_ExcelWorksheet.xlsx"), std::string::npos);
}

}  // namespace
}  // namespace krvg
