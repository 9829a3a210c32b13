// The one table of grid texts on a real grid: filling a block of it and reading a grid back.
#include <gtest/gtest.h>

#include "platform/flex_grid.h"
#include "ui/framework/flex_grid_fill.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

TEST(FlexGridFillTest, FillsABlockWithFormatsClearsOldTextsAndStaysInsideTheGrid) {
  TestApplicationGuard application;
  FlexGrid grid;
  grid.SetRows(3);
  grid.SetCols(3);
  grid.SetTextMatrix(1, 1, "old");

  FigureTable table(3, 3);  // one row and one column more than fit from (1, 1)
  table.Set(0, 0, "", true);
  table.Set(0, 1, "7", false, true, kAlignRightCentre);
  table.Set(1, 0, "caf\xE9");  // single-byte game text
  table.Set(2, 2, "beyond");
  FillFlexGrid(grid, table, 1, 1);

  EXPECT_EQ(grid.TextMatrix(1, 1), "");
  EXPECT_EQ(grid.TextMatrix(1, 2), "7");
  EXPECT_EQ(grid.TextMatrix(2, 1), QString::fromUtf8("caf\xC3\xA9"));
  EXPECT_EQ(grid.TextMatrix(0, 0), "");  // before the block: untouched
  grid.SetRow(1);
  grid.SetCol(1);
  EXPECT_TRUE(grid.CellFontBold());
  grid.SetCol(2);
  EXPECT_TRUE(grid.CellFontItalic());
  EXPECT_EQ(grid.CellAlignment(), kAlignRightCentre);
  grid.SetRow(2);
  EXPECT_FALSE(grid.CellFontBold());

  const FigureTable read = ReadFlexGrid(grid);
  ASSERT_EQ(read.Rows(), 3);
  ASSERT_EQ(read.Cols(), 3);
  EXPECT_EQ(read.Cell(1, 2).Text, "7");
  EXPECT_EQ(grid.Row(), 2);  // read cell by cell, ending bottom-right
  EXPECT_EQ(grid.Col(), 2);
}

}  // namespace
}  // namespace krvg::testing
