// A column of names keeps its design width while the names fit it and widens, never narrows, for
// a longer name, so the longest shows whole at its cell's font.
#include <gtest/gtest.h>

#include <vector>

#include <QFontMetrics>

#include "platform/flex_grid.h"
#include "platform/fonts.h"
#include "ui/framework/name_columns.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

int TextWidth(const FlexGrid& grid, int row, int col) {
  const QFontMetrics metrics(MakeLayoutFont(grid.PaintFontName(row, col), grid.PaintFontSize(row, col),
                                            grid.PaintFontBold(row, col), grid.PaintFontItalic(row, col)));
  return metrics.horizontalAdvance(grid.TextMatrix(row, col));
}

TEST(NameColumnsTest, AColumnWidensForItsLongestNameOnlyAndNeverNarrows) {
  TestApplicationGuard application;
  FlexGrid grid;
  grid.SetRows(4);
  grid.SetCols(3);
  grid.SetColWidth(1, 1200);
  grid.SetTextMatrix(1, 1, "Ostvale");
  grid.SetTextMatrix(2, 1, "Sundra Coast");
  FitColumnToTexts(grid, 1);
  EXPECT_EQ(grid.ColWidth(1), 1200);

  grid.SetTextMatrix(3, 1, "Marrowick Heights 01");
  grid.SetRow(3);
  grid.SetCol(1);
  grid.SetCellFontBold(true);
  FitColumnToTexts(grid, 1);
  const int widened = grid.ColWidth(1);
  EXPECT_GT(widened, 1200);
  // The text's box is the column less 2 pixels each side and the grid line.
  EXPECT_GE(grid.ColWidthPixels(1) - 4 - grid.GridLineWidth(), TextWidth(grid, 3, 1));

  grid.SetTextMatrix(3, 1, "");
  FitColumnToTexts(grid, 1);
  EXPECT_EQ(grid.ColWidth(1), widened);

  // The last column is fitted like any other; a column the grid lacks, the one past the last
  // too, changes no column and adds none.
  grid.SetColWidth(2, 600);
  grid.SetTextMatrix(1, 2, "Lumo Lamp Premium 01");
  FitColumnToTexts(grid, 2);
  EXPECT_GT(grid.ColWidth(2), 600);
  const std::vector<int> widths = {grid.ColWidth(0), grid.ColWidth(1), grid.ColWidth(2)};
  for (int col : {-1, 3, 7}) FitColumnToTexts(grid, col);
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ((std::vector<int>{grid.ColWidth(0), grid.ColWidth(1), grid.ColWidth(2)}), widths);
}

// A heading merged over several columns is theirs together, and each line of a text of several
// lines is measured on its own.
TEST(NameColumnsTest, MergedHeadingsLeaveTheColumnAndLinesAreMeasuredOneByOne) {
  TestApplicationGuard application;
  FlexGrid grid;
  grid.SetRows(2);
  grid.SetCols(3);
  for (int c = 0; c < 3; ++c) grid.SetColWidth(c, 600);
  grid.SetMergeCells(1);
  grid.SetMergeRow(0, true);
  for (int c = 0; c < 3; ++c) grid.SetTextMatrix(0, c, "A heading over the three columns");
  FitColumnToTexts(grid, 1);
  EXPECT_EQ(grid.ColWidth(1), 600);

  grid.SetTextMatrix(1, 1, "Current Level\r\nLumo Lamp");
  FitColumnToTexts(grid, 1);
  const int twoLines = grid.ColWidth(1);
  grid.SetTextMatrix(1, 1, "Current Level Lumo Lamp");
  grid.SetColWidth(1, 600);
  FitColumnToTexts(grid, 1);
  EXPECT_LT(twoLines, grid.ColWidth(1));
}

// A report's headings: a merged heading too narrow for its name widens the columns it spans
// evenly, one that fits leaves them, and the body rows are not measured.
TEST(NameColumnsTest, HeadingsWidenTheColumnsTheySpan) {
  TestApplicationGuard application;
  FlexGrid grid;
  grid.SetRows(3);
  grid.SetCols(4);
  grid.SetFixedRows(2);
  for (int c = 0; c < 4; ++c) grid.SetColWidth(c, 900);
  grid.SetMergeCells(1);
  grid.SetMergeRow(0, true);
  for (int c : {0, 1}) grid.SetTextMatrix(0, c, "Marrowick Heights 01  Lumo Lamp Premium 01");
  for (int c : {2, 3}) grid.SetTextMatrix(0, c, "Ostvale");
  grid.SetTextMatrix(2, 3, "a body text far too long for its column, left to the grid's scrolling");
  FitColumnsToHeadings(grid);

  EXPECT_GT(grid.ColWidth(0), 900);
  EXPECT_EQ(grid.ColWidth(0), grid.ColWidth(1));
  EXPECT_EQ(grid.ColWidth(2), 900);
  EXPECT_EQ(grid.ColWidth(3), 900);
  const int span = grid.ColWidthPixels(0) + grid.ColWidthPixels(1) - 4 - grid.GridLineWidth();
  EXPECT_GE(span, TextWidth(grid, 0, 0));
}

}  // namespace
}  // namespace krvg::testing
