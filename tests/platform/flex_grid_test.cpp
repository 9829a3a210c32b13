/*
 * Tests the grid's model and its Qt widget with GoogleTest. The model tests drive a FlexGridModel
 * only through its setters, then read back texts, formats, the current cell, scroll positions,
 * twip and pixel geometry and merged ranges. The widget tests build a FlexGrid in a fixture that
 * first makes sure an application exists. They send synthetic mouse events to its viewport, record
 * what its mouse signals report, and render it to images. The geometry numbers rest on the
 * defaults the expectations show: rows of 240 twips (16 pixels), columns of 64 pixels, and 15
 * twips to the pixel.
 */
#include "platform/flex_grid.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "app_helper.h"

namespace krvg {
namespace {

// Any colour other than 0 works here, since 0 is what an unset cell reports.
constexpr uint32_t kRed = 0x000000FFu;

// ---------------------------------------------------------------------------------------------
// Shape, texts and formats

TEST(FlexGridModelTest, CellKeepsTextAndFormatUntilClearedAndThroughGrowth) {
  // The cell's text and formats are bound to (3,6), not to whichever cell is current. Growing the
  // grid must not move them, and Clear must reset them.
  FlexGridModel grid;
  grid.SetRows(4);
  grid.SetCols(7);
  grid.SetRow(3);
  grid.SetCol(6);
  grid.SetText("Express");
  grid.SetCellForeColor(kRed);
  grid.SetCellAlignment(7);
  grid.SetCellBackColor(0x80000004u);
  grid.SetCellFontBold(true);

  // Moving away first shows that TextMatrix reads by index, independent of the current cell.
  grid.SetRow(0);
  grid.SetCol(0);
  EXPECT_EQ(grid.TextMatrix(3, 6), "Express");
  grid.SetRow(3);
  grid.SetCol(6);
  EXPECT_EQ(grid.Text(), "Express");
  EXPECT_EQ(grid.CellForeColor(), kRed);
  EXPECT_EQ(grid.CellAlignment(), 7);
  EXPECT_EQ(grid.CellBackColor(), 0x80000004u);  // raw value, not what it paints
  EXPECT_TRUE(grid.CellFontBold());

  // After growth, (3,6) is still current, so the unchanged format reads confirm that nothing
  // shifted.
  grid.SetRows(6);
  EXPECT_EQ(grid.TextMatrix(3, 6), "Express");
  EXPECT_EQ(grid.CellForeColor(), kRed);
  EXPECT_EQ(grid.CellAlignment(), 7);
  // A cell created by growth reads as unset: empty text, colour 0, and alignment 9.
  grid.SetRow(5);
  EXPECT_EQ(grid.Text(), "");
  EXPECT_EQ(grid.CellForeColor(), 0u);
  EXPECT_EQ(grid.CellAlignment(), 9);

  // Clear empties texts and formats but keeps the 4 x 7 shape.
  grid.SetRows(4);
  grid.Clear();
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.Cols(), 7);
  grid.SetRow(3);
  grid.SetCol(6);
  EXPECT_EQ(grid.Text(), "");
  EXPECT_EQ(grid.CellForeColor(), 0u);
  EXPECT_EQ(grid.CellBackColor(), 0u);
  EXPECT_EQ(grid.CellAlignment(), 9);
  EXPECT_FALSE(grid.CellFontBold());
}

// The grid shrinks to 2 x 2 and then grows back to 3 x 3. Cells, widths and merge flags inside the
// 2 x 2 survive, while row 2 and column 2 come back at their defaults.
TEST(FlexGridModelTest, ShrinkingDropsCutCellsAndSurvivorsStay) {
  FlexGridModel grid;
  grid.SetRows(3);
  grid.SetCols(3);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) grid.SetTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
  }
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetCellBackColor(0x00C0FFC0u);
  grid.SetColWidth(1, 1500);
  grid.SetMergeRow(1, true);

  grid.SetRows(2);
  grid.SetCols(2);
  grid.SetRows(3);
  grid.SetCols(3);
  EXPECT_EQ(grid.TextMatrix(1, 1), "1,1");
  EXPECT_EQ(grid.TextMatrix(0, 1), "0,1");
  EXPECT_EQ(grid.CellBackColor(), 0x00C0FFC0u);
  EXPECT_EQ(grid.ColWidth(1), 1500);
  EXPECT_TRUE(grid.MergeRow(1));
  EXPECT_EQ(grid.TextMatrix(2, 0), "");
  EXPECT_EQ(grid.TextMatrix(0, 2), "");
  EXPECT_EQ(grid.ColWidth(2), FlexGridModel::kDefaultColWidth);
  EXPECT_FALSE(grid.MergeRow(2));
}

// The fixed counts and the current cell are clamped to the new size: 3 fixed rows become 2 on a
// 2-row grid, 2 fixed columns become 1 on a 1-column grid, and the current cell (4,3) becomes
// (1,0).
TEST(FlexGridModelTest, CuttingRowsBelowTheFixedRowsCutsThemAndTheCurrentCell) {
  FlexGridModel grid;
  grid.SetRows(5);
  grid.SetCols(4);
  grid.SetFixedRows(3);
  grid.SetFixedCols(2);
  grid.SetRow(4);
  grid.SetCol(3);
  grid.SetRows(2);
  grid.SetCols(1);
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 0);
  // The write lands on (1,0), which proves the clamped current cell is a real cell.
  grid.SetText("kept in range");
  EXPECT_EQ(grid.TextMatrix(1, 0), "kept in range");
}

// A cell with no format of its own reports 0 from the Cell getters for colours. Paint* resolves it
// from the grid instead: BackColor for a scrolling cell, BackColorFixed for fixed row 0,
// ForeColorFixed for fixed column 0. Font name and bold read through from the grid.
TEST(FlexGridModelTest, UnsetFormatsFollowTheGrid) {
  FlexGridModel grid;
  grid.SetRows(3);
  grid.SetCols(3);
  grid.SetBackColor(0x00FFFFC0u);
  grid.SetBackColorFixed(0x00C0C000u);
  grid.SetForeColorFixed(0x00FFFFFFu);
  grid.SetFontName("Arial");
  grid.SetFontBold(true);
  grid.SetRow(2);
  grid.SetCol(2);
  EXPECT_EQ(grid.CellBackColor(), 0u);
  EXPECT_EQ(grid.PaintBackColor(2, 2), 0x00FFFFC0u);
  EXPECT_EQ(grid.PaintBackColor(0, 2), 0x00C0C000u);
  EXPECT_EQ(grid.PaintForeColor(2, 0), 0x00FFFFFFu);
  EXPECT_EQ(grid.CellFontName(), "Arial");
  EXPECT_TRUE(grid.CellFontBold());
  grid.SetCellFontBold(false);
  grid.SetCellFontName("Times New Roman");
  grid.SetCellFontSize(14.25);
  EXPECT_FALSE(grid.CellFontBold());
  EXPECT_EQ(grid.CellFontName(), "Times New Roman");
  EXPECT_DOUBLE_EQ(grid.CellFontSize(), 14.25);
  // Overriding bold on (2,2) leaves (1,1) painting with the grid's bold font.
  EXPECT_TRUE(grid.PaintFontBold(1, 1));
}

// The cell's alignment wins over the column's, and the column's wins over the content. With both
// at 9, the text decides: a number with optional sign, blanks, thousands commas and a decimal
// point gives 7, while a word, a lone "-" or "1,2x" gives 1.
TEST(FlexGridModelTest, AlignmentOfCellThenColumnThenByContent) {
  struct Case {
    int cellAlignment;
    int colAlignment;
    const char* text;
    int shown;
  };
  const Case cases[] = {
      {9, 9, "Total", 1},        {9, 9, " 1,250", 7},  {9, 9, "-450,000", 7},
      {9, 9, "12.5", 7},         {9, 9, "-", 1},       {9, 9, "1,2x", 1},
      {9, 4, "Total", 4},        {3, 4, "Total", 3},   {7, 9, "Total", 7},
  };
  for (const Case& k : cases) {
    FlexGridModel grid;
    grid.SetColAlignment(1, k.colAlignment);
    grid.SetRow(1);
    grid.SetCol(1);
    grid.SetText(k.text);
    grid.SetCellAlignment(k.cellAlignment);
    EXPECT_EQ(grid.PaintAlignment(1, 1), k.shown)
        << k.text << " cell " << k.cellAlignment << " column " << k.colAlignment;
  }
}

// Out-of-range writes are dropped and reads return "" or 0. The current cell stays at (1,1), the
// fixed rows at 1, the alignment at 9 and the row count at 2. MergedRangeAt on a point outside the
// grid returns that point alone.
TEST(FlexGridModelTest, IndexesOutOfRangeNeitherReadNorWrite) {
#ifndef NDEBUG
  // A debug build asserts on these indexes, so the checks only run with NDEBUG.
  GTEST_SKIP() << "debug builds stop at the assertion";
#endif
  FlexGridModel grid;
  grid.SetRows(2);
  grid.SetCols(2);
  grid.SetTextMatrix(5, 0, "lost");
  grid.SetTextMatrix(0, -1, "lost");
  EXPECT_EQ(grid.TextMatrix(5, 0), "");
  EXPECT_EQ(grid.TextMatrix(-1, 0), "");
  grid.SetRow(7);
  grid.SetCol(-2);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);
  grid.SetColWidth(9, 100);
  grid.SetRowHeight(-1, 100);
  EXPECT_EQ(grid.ColWidth(9), 0);
  EXPECT_EQ(grid.RowHeight(2), 0);
  grid.SetMergeRow(3, true);
  EXPECT_FALSE(grid.MergeRow(3));
  grid.SetFixedRows(3);
  EXPECT_EQ(grid.FixedRows(), 1);
  grid.SetCellAlignment(12);
  EXPECT_EQ(grid.CellAlignment(), 9);
  grid.SetRows(-1);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.MergedRangeAt(4, 4), (FlexCellRange{4, 4, 4, 4}));
}

// ---------------------------------------------------------------------------------------------
// Geometry and scrolling

TEST(FlexGridModelTest, CellPlaceFollowsScrollingInTwips) {
  // Client area of 100 x 60 pixels with 16-pixel bars. CellLeft counts twips from the view's left
  // edge, so it changes with LeftCol.
  FlexGridModel grid;
  grid.SetClientArea(100, 60, 16);  // narrow, so that the columns scroll
  grid.SetRows(3);
  grid.SetCols(3);
  grid.SetFixedCols(1);
  grid.SetColWidth(0, 700);
  grid.SetColWidth(1, 1200);
  grid.SetColWidth(2, 1200);
  grid.SetLeftCol(2);
  grid.SetCol(2);
  EXPECT_EQ(grid.LeftCol(), 2);
  // With LeftCol 2, column 2 sits right after fixed column 0, at 700 twips.
  EXPECT_EQ(grid.CellLeft(), 700);
  EXPECT_EQ(grid.CellWidth(), 1200);

  grid.SetLeftCol(1);
  // With LeftCol 1, scrolling column 1 comes first, so column 2 starts at 700 + 1200 = 1900.
  EXPECT_EQ(grid.CellLeft(), 1900);
  grid.SetCol(0);
  EXPECT_EQ(grid.CellLeft(), 0);

  grid.SetRowHeight(1, 480);
  grid.SetRow(2);
  // Row 2 starts after row 0 (240) and row 1 (480), at 720. RowHeightPixels(1) is 480 / 15 = 32,
  // and RowTopPixels(1) is 240 / 15 = 16.
  EXPECT_EQ(grid.CellTop(), 720);
  EXPECT_EQ(grid.CellHeight(), 240);
  EXPECT_EQ(grid.RowHeightPixels(1), 32);
  EXPECT_EQ(grid.RowTopPixels(1), 16);
  EXPECT_EQ(grid.ColLeftPixels(1), 47);  // 700 twips: 46.7 pixels, to the nearest
}

TEST(FlexGridModelTest, ScrollingStopsAtFixedCellsAndAtTheLastPage) {
  FlexGridModel grid;
  grid.SetRows(20);
  grid.SetCols(3);
  grid.SetFixedRows(2);
  // 10 rows of 16 pixels fit below the fixed rows (32 pixels) in 192 pixels.
  grid.SetClientArea(400, 192, 16);
  // TopRow is clamped between the first non-fixed row (2) and MaxTopRow. Rows 10..19 fill the last
  // page, so MaxTopRow is 10.
  grid.SetTopRow(0);
  EXPECT_EQ(grid.TopRow(), 2);
  grid.SetTopRow(15);
  EXPECT_EQ(grid.TopRow(), 10);
  EXPECT_EQ(grid.MaxTopRow(), 10);
  grid.SetRow(10);
  // Row 10 is the top row on view, so it starts just under the two fixed rows: 2 x 240 = 480.
  EXPECT_EQ(grid.CellTop(), 480);

  // Everything fits: nothing scrolls.
  grid.SetClientArea(400, 2000, 16);
  // Enlarging the client area pulls TopRow back to 2 and pins it there.
  EXPECT_EQ(grid.TopRow(), 2);
  grid.SetTopRow(12);
  EXPECT_EQ(grid.TopRow(), 2);
  EXPECT_FALSE(grid.VerticalBarShown());
}

// A grid that drops its fixed row and column shows them as its first scrolling ones instead of
// starting its view one row and column further on; a scrolled grid keeps its place.
TEST(FlexGridModelTest, FewerFixedCellsShowTheCellsThatStoppedBeingFixed) {
  // With no fixed cells, the view starts at row 0 and column 0 rather than at 1.
  FlexGridModel grid;
  grid.SetRows(40);
  grid.SetCols(20);
  grid.SetClientArea(400, 192, 16);
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  EXPECT_EQ(grid.TopRow(), 0);
  EXPECT_EQ(grid.LeftCol(), 0);

  // Once scrolled to row 5, dropping the fixed row keeps TopRow at 5.
  grid.SetFixedRows(1);
  grid.SetTopRow(5);
  grid.SetFixedRows(0);
  EXPECT_EQ(grid.TopRow(), 5);
}

// Each bar is shown only if the cells overflow the space left after any other bar. At 265 pixels
// wide, the vertical bar leaves 249 pixels for 256 pixels of columns, so the horizontal bar
// appears too, and the height shrinks to 150 - 16 = 134.
TEST(FlexGridModelTest, ScrollBarsOnlyWhereTheCellsDoNotFit) {
  FlexGridModel grid;
  grid.SetRows(10);  // 160 pixels high
  grid.SetCols(4);   // 256 pixels wide
  grid.SetClientArea(300, 150, 16);
  EXPECT_TRUE(grid.VerticalBarShown());
  EXPECT_FALSE(grid.HorizontalBarShown());  // 256 + 16 still fits in 300
  grid.SetClientArea(265, 150, 16);
  EXPECT_TRUE(grid.HorizontalBarShown());   // the vertical bar leaves only 249
  EXPECT_EQ(grid.ViewWidthPixels(), 249);
  EXPECT_EQ(grid.ViewHeightPixels(), 134);
  // A ScrollBars value of 0 hides both bars even though the cells overflow.
  grid.SetScrollBars(0);
  EXPECT_FALSE(grid.HorizontalBarShown());
  EXPECT_FALSE(grid.VerticalBarShown());
}

// Fixed columns 0 and 1 cover pixels 0..79. With LeftCol 4, columns 4, 5 and 6 cover 80..119,
// 120..159 and 160..199. Rows are 16 pixels high, so y 20 is row 1 and y 63 is row 3.
TEST(FlexGridModelTest, PointsFindTheirCellsWhenScrolled) {
  FlexGridModel grid;
  grid.SetClientArea(200, 100, 16);
  grid.SetRows(4);
  grid.SetCols(8);
  grid.SetFixedCols(2);
  for (int c = 0; c < 8; ++c) grid.SetColWidth(c, 600);  // 40 pixels each
  grid.SetLeftCol(4);
  struct Case {
    int x, y, row, col;
    bool onCell;
  };
  // A point below the four rows (64 pixels) still reports the last row and the column under it,
  // but onCell comes back false.
  const Case cases[] = {
      {0, 0, 0, 0, true},     {45, 20, 1, 1, true},  {80, 20, 1, 4, true},
      {119, 20, 1, 4, true},  {120, 20, 1, 5, true}, {199, 63, 3, 6, true},
      {150, 70, 3, 5, false},  // below the last row
  };
  for (const Case& k : cases) {
    // The -9 starting values show whether CellAtPixel writes every output.
    int row = -9;
    int col = -9;
    bool onCell = false;
    grid.CellAtPixel(k.x, k.y, &row, &col, &onCell);
    EXPECT_EQ(row, k.row) << k.x << "," << k.y;
    EXPECT_EQ(col, k.col) << k.x << "," << k.y;
    EXPECT_EQ(onCell, k.onCell) << k.x << "," << k.y;
  }
}

// ---------------------------------------------------------------------------------------------
// Merging

TEST(FlexGridModelTest, FreeMergingJoinsEqualTextsOfFlaggedRowsOnly) {
  // With merge mode 1, only rows flagged by SetMergeRow join neighbours. The texts must match
  // exactly: "North " and "North" stay apart.
  FlexGridModel grid;
  grid.SetRows(2);
  grid.SetCols(3);
  grid.SetMergeCells(1);
  grid.SetTextMatrix(0, 0, "Decision Type");
  grid.SetTextMatrix(0, 1, "Decision Type");
  grid.SetTextMatrix(0, 2, "Decision Date");
  EXPECT_EQ(grid.MergedRangeAt(0, 1), (FlexCellRange{0, 1, 0, 1}));

  grid.SetMergeRow(0, true);
  EXPECT_EQ(grid.MergedRangeAt(0, 0), (FlexCellRange{0, 0, 0, 1}));
  EXPECT_EQ(grid.MergedRangeAt(0, 1), (FlexCellRange{0, 0, 0, 1}));
  EXPECT_EQ(grid.MergedRangeAt(0, 2), (FlexCellRange{0, 2, 0, 2}));

  // Merging follows the texts: a refill with a trailing blank keeps the cells apart.
  grid.SetTextMatrix(0, 0, "North ");
  grid.SetTextMatrix(0, 1, "North");
  EXPECT_EQ(grid.MergedRangeAt(0, 0), (FlexCellRange{0, 0, 0, 0}));
  EXPECT_EQ(grid.MergedRangeAt(0, 1), (FlexCellRange{0, 1, 0, 1}));

  // Mode 0 turns merging off even for a flagged row with equal texts.
  grid.SetMergeCells(0);
  grid.SetTextMatrix(0, 0, "North");
  EXPECT_EQ(grid.MergedRangeAt(0, 0), (FlexCellRange{0, 0, 0, 0}));
}

// One table row: a text grid, the rows and columns flagged for merging, the MergeCells mode, and
// the cell whose range is asked for. The expected range is printed as Row1, Col1, Row2, Col2.
struct MergeCase {
  const char* name;
  std::vector<std::vector<const char*>> texts;
  std::vector<int> mergeRows;
  std::vector<int> mergeCols;
  int mode;
  int row;
  int col;
  FlexCellRange expected;
};

TEST(FlexGridModelTest, MergeModesRestrictByTheRowAboveOrTheColumnToTheLeft) {
  const std::vector<std::vector<const char*>> labelColumns = {
      {"Market", "Region", "Price"}, {"Market", "Region", "Price"}, {"Market 1", "North", "12"}};
  const std::vector<std::vector<const char*>> brokenLeft = {{"M", "R"}, {"N", "R"}};
  const std::vector<std::vector<const char*>> brokenAbove = {{"P", "Q"}, {"S", "S"}};
  const std::vector<std::vector<const char*>> topRow = {{"S", "S"}, {"x", "y"}};
  // The case names pair mode 1 with free merging and modes 2, 3 and 4 with restricted rows,
  // columns or both. Mode 2 lets a row join across only where the row above joins over the same
  // cells. Mode 3 lets a column join down only where the column to its left does. That is why,
  // under mode 3, column 1 of brokenLeft stays apart because column 0 holds M above N.
  const MergeCase cases[] = {
      // Label columns merging down the header rows, each beside a merged column.
      {"labels free", labelColumns, {}, {0, 1, 2}, 1, 0, 2, {0, 2, 1, 2}},
      {"labels restrict rows", labelColumns, {}, {0, 1, 2}, 2, 1, 1, {0, 1, 1, 1}},
      {"labels restrict columns", labelColumns, {}, {0, 1, 2}, 3, 1, 2, {0, 2, 1, 2}},
      {"labels restrict both", labelColumns, {}, {0, 1, 2}, 4, 0, 0, {0, 0, 1, 0}},
      {"no mode", labelColumns, {}, {0, 1, 2}, 0, 0, 0, {0, 0, 0, 0}},
      // Column 1 joins down although column 0 does not.
      {"left broken free", brokenLeft, {}, {0, 1}, 1, 0, 1, {0, 1, 1, 1}},
      {"left broken restrict rows", brokenLeft, {}, {0, 1}, 2, 0, 1, {0, 1, 1, 1}},
      {"left broken restrict columns", brokenLeft, {}, {0, 1}, 3, 0, 1, {0, 1, 0, 1}},
      {"left broken restrict both", brokenLeft, {}, {0, 1}, 4, 1, 1, {1, 1, 1, 1}},
      // Row 1 joins across although row 0 does not.
      {"above broken free", brokenAbove, {0, 1}, {}, 1, 1, 0, {1, 0, 1, 1}},
      {"above broken restrict rows", brokenAbove, {0, 1}, {}, 2, 1, 0, {1, 0, 1, 0}},
      {"above broken restrict columns", brokenAbove, {0, 1}, {}, 3, 1, 1, {1, 0, 1, 1}},
      {"above broken restrict both", brokenAbove, {0, 1}, {}, 4, 1, 1, {1, 1, 1, 1}},
      // The top row and the left column are never restricted.
      {"top row restrict rows", topRow, {0}, {}, 2, 0, 1, {0, 0, 0, 1}},
      {"top row restrict both", topRow, {0}, {}, 4, 0, 0, {0, 0, 0, 1}},
      // Empty cells never join.
      {"empty", {{"", ""}, {"", ""}}, {0, 1}, {0, 1}, 1, 0, 0, {0, 0, 0, 0}},
      // Rectangles: equal runs stack; a run of another width stays apart.
      {"block", {{"T", "T"}, {"T", "T"}}, {0, 1}, {0, 1}, 1, 1, 1, {0, 0, 1, 1}},
      {"block needs every column", {{"T", "T"}, {"T", "T"}}, {0, 1}, {0}, 1, 1, 1, {1, 0, 1, 1}},
      {"corner", {{"T", "T"}, {"T", "U"}}, {0, 1}, {0, 1}, 1, 1, 0, {1, 0, 1, 0}},
  };
  // Each case gets a fresh grid with no fixed cells, so the fixed-cell clamping seen above plays
  // no part.
  for (const MergeCase& k : cases) {
    FlexGridModel grid;
    grid.SetRows(int(k.texts.size()));
    grid.SetCols(int(k.texts[0].size()));
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    for (size_t r = 0; r < k.texts.size(); ++r) {
      for (size_t c = 0; c < k.texts[r].size(); ++c) {
        grid.SetTextMatrix(int(r), int(c), k.texts[r][c]);
      }
    }
    for (int r : k.mergeRows) grid.SetMergeRow(r, true);
    for (int c : k.mergeCols) grid.SetMergeCol(c, true);
    grid.SetMergeCells(k.mode);
    const FlexCellRange got = grid.MergedRangeAt(k.row, k.col);
    EXPECT_EQ(got, k.expected) << k.name << ": got " << got.Row1 << "," << got.Col1 << " - "
                               << got.Row2 << "," << got.Col2;
  }
}

// Merging ignores the fixed/scrolling boundary. The Total run spans fixed column 0. The 16 cells
// form 12 single-cell ranges plus the one 4-wide range, so MergeRanges holds 13.
TEST(FlexGridModelTest, FixedAndScrollingCellsMergeAlike) {
  FlexGridModel grid;
  grid.SetRows(4);
  grid.SetCols(4);  // fixed row 0 and column 0
  grid.SetMergeCells(1);
  grid.SetMergeRow(3, true);
  for (int c = 0; c < 4; ++c) grid.SetTextMatrix(3, c, "Total");
  EXPECT_EQ(grid.MergedRangeAt(3, 2), (FlexCellRange{3, 0, 3, 3}));
  // Every cell of the grid belongs to exactly one rectangle.
  const auto& ranges = grid.MergeRanges();
  EXPECT_EQ(ranges.size(), size_t(4 * 3 + 1));
}

// ---------------------------------------------------------------------------------------------
// The widget

QMouseEvent MouseEvent(QEvent::Type type, QPoint pos, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // A release reports no buttons held; a press or double-click reports the button itself.
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
  return QMouseEvent(type, QPointF(pos), QPointF(pos), button, buttons, modifiers);
}

void Send(FlexGrid& grid, QEvent::Type type, QPoint pos, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event = MouseEvent(type, pos, button, modifiers);
  // sendEvent delivers the event synchronously to the viewport, so the signals have fired before
  // Send returns.
  QApplication::sendEvent(grid.viewport(), &event);
}

// What the grid's mouse signals reported.
struct MouseReport {
  int button;
  int shift;
  float x;
  float y;
  int currentRow;  // the grid's Row when the signal came
  int currentCol;
};

// Each test gets a 6 x 5 grid with one fixed row and one fixed column in a 300 x 200 client area.
// The lambdas capture this and record every MouseDown and MouseUp, along with the current cell at
// that moment.
class FlexGridWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureApp();
    grid_ = std::make_unique<FlexGrid>();
    grid_->resize(302, 202);  // a client area of 300 x 200 inside the single-line border
    grid_->SetRows(6);
    grid_->SetCols(5);
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(1);
    QObject::connect(grid_.get(), &FlexGrid::MouseDown, [this](int b, int s, float x, float y) {
      down_.push_back({b, s, x, y, grid_->Row(), grid_->Col()});
    });
    QObject::connect(grid_.get(), &FlexGrid::MouseUp, [this](int b, int s, float x, float y) {
      up_.push_back({b, s, x, y, grid_->Row(), grid_->Col()});
    });
    QObject::connect(grid_.get(), &FlexGrid::Click, [this] { ++clicks_; });
    QObject::connect(grid_.get(), &FlexGrid::DblClick, [this] { ++doubleClicks_; });
  }
  std::unique_ptr<FlexGrid> grid_;
  std::vector<MouseReport> down_;
  std::vector<MouseReport> up_;
  int clicks_ = 0;
  int doubleClicks_ = 0;
};

// The press is handled before MouseDown is emitted, so the recorded current cell is already (3,2).
// Coordinates arrive in twips: 130 x 15 = 1950 and 50 x 15 = 750. Shift reports 1 and Control
// reports 2, while the left button reports 1 and the right button 2.
TEST_F(FlexGridWidgetTest, PressMakesThePressedCellCurrentThenReportsInTwips) {
  // Column 2 spans pixels 128..191, row 3 pixels 48..63.
  Send(*grid_, QEvent::MouseButtonPress, {130, 50}, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(grid_->Row(), 3);
  EXPECT_EQ(grid_->Col(), 2);
  ASSERT_EQ(down_.size(), 1u);
  EXPECT_EQ(down_[0].currentRow, 3);
  EXPECT_EQ(down_[0].currentCol, 2);
  EXPECT_EQ(down_[0].button, 1);
  EXPECT_EQ(down_[0].shift, 1);
  EXPECT_FLOAT_EQ(down_[0].x, 1950.0f);
  EXPECT_FLOAT_EQ(down_[0].y, 750.0f);
  EXPECT_EQ(grid_->MouseRow(), 3);
  EXPECT_EQ(grid_->MouseCol(), 2);

  Send(*grid_, QEvent::MouseButtonRelease, {130, 50}, Qt::LeftButton);
  EXPECT_EQ(up_.size(), 1u);
  EXPECT_EQ(clicks_, 1);

  // The right button moves the current cell too, but is no click.
  Send(*grid_, QEvent::MouseButtonPress, {70, 20}, Qt::RightButton, Qt::ControlModifier);
  Send(*grid_, QEvent::MouseButtonRelease, {70, 20}, Qt::RightButton);
  EXPECT_EQ(grid_->Row(), 1);
  EXPECT_EQ(grid_->Col(), 1);
  ASSERT_EQ(down_.size(), 2u);
  EXPECT_EQ(down_[1].button, 2);
  EXPECT_EQ(down_[1].shift, 2);
  EXPECT_EQ(up_[1].button, 2);
  EXPECT_EQ(clicks_, 1);
}

// The double-click event emits no second MouseDown, but its release emits a second MouseUp. Click
// fires once for the pair, and DblClick once.
TEST_F(FlexGridWidgetTest, DoubleClickClicksOnce) {
  Send(*grid_, QEvent::MouseButtonPress, {130, 50}, Qt::LeftButton);
  Send(*grid_, QEvent::MouseButtonRelease, {130, 50}, Qt::LeftButton);
  Send(*grid_, QEvent::MouseButtonDblClick, {130, 50}, Qt::LeftButton);
  Send(*grid_, QEvent::MouseButtonRelease, {130, 50}, Qt::LeftButton);
  EXPECT_EQ(down_.size(), 1u);
  EXPECT_EQ(up_.size(), 2u);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(doubleClicks_, 1);
}

// A press on a fixed cell or below the grid still emits MouseDown, but leaves (2,3) current.
// MouseRow and MouseCol follow the last press: y 150 lies below the 96 pixels of six rows, so it
// clamps to row 5, and x 200 / 64 gives column 3.
TEST_F(FlexGridWidgetTest, PressOnFixedCellsOrBeyondTheGridKeepsTheCurrentCell) {
  grid_->SetRow(2);
  grid_->SetCol(3);
  Send(*grid_, QEvent::MouseButtonPress, {10, 40}, Qt::LeftButton);   // fixed column
  Send(*grid_, QEvent::MouseButtonPress, {200, 5}, Qt::LeftButton);   // fixed row
  Send(*grid_, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton); // below the last row
  EXPECT_EQ(down_.size(), 3u);
  EXPECT_EQ(grid_->Row(), 2);
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_EQ(grid_->MouseRow(), 5);  // the last row
  EXPECT_EQ(grid_->MouseCol(), 3);
}

// Twelve 64-pixel columns overflow the 300-pixel width, so LeftCol 3 takes effect. Pixel 70 is the
// first scrolling slot after fixed column 0.
TEST_F(FlexGridWidgetTest, PressOnAScrolledGridFindsTheCellOnView) {
  grid_->SetCols(12);  // 768 pixels: more than the client area
  grid_->SetLeftCol(3);
  ASSERT_EQ(grid_->LeftCol(), 3);
  // The first scrolling column on view, pixels 64..127, is column 3.
  Send(*grid_, QEvent::MouseButtonPress, {70, 20}, Qt::LeftButton);
  EXPECT_EQ(grid_->Col(), 3);
  grid_->SetLeftCol(11);
  EXPECT_LT(grid_->LeftCol(), 11);  // never past the last page
}

// The height a cell's text needs: nothing for an empty cell, a line for each line of the text, more
// lines for a sentence that wraps in a narrow column; and a row of that height paints all of it,
// just as a far taller row does.
TEST_F(FlexGridWidgetTest, TextHeightIsWhatTheWrappedTextPaintsIn) {
  // A tall, wide client area keeps the later renders from being clipped by the view. Column 2 is
  // set to 1900 twips so that the sentence wraps.
  FlexGrid& g = *grid_;
  g.resize(402, 602);
  g.SetWordWrap(true);
  g.SetColWidth(2, 1900);
  EXPECT_EQ(g.TextHeightTwips(2, 2), 0);
  g.SetTextMatrix(2, 2, "one");
  const int oneLine = g.TextHeightTwips(2, 2);
  EXPECT_GT(oneLine, 0);
  g.SetTextMatrix(2, 2, "one\r\ntwo\r\nthree");
  // The 2 x 15 twips allow for lines packed up to a pixel tighter than three separate single
  // lines.
  EXPECT_GE(g.TextHeightTwips(2, 2), 3 * oneLine - 2 * 15);
  const QString sentence = "Spring Steel Coils 2 amounting to 1019 items shipped from Northern Works Plant "
                           "shipped to Southern Works Plant in Express Mode due";
  g.SetTextMatrix(2, 2, sentence);
  const int wrapped = g.TextHeightTwips(2, 2);
  EXPECT_GT(wrapped, 4 * oneLine - 4 * 15);
  g.SetColWidth(2, 3800);
  EXPECT_LT(g.TextHeightTwips(2, 2), wrapped);
  g.SetColWidth(2, 1900);
  g.SetWordWrap(false);
  EXPECT_EQ(g.TextHeightTwips(2, 2), oneLine);
  g.SetWordWrap(true);

  g.SetRow(2);
  g.SetCol(2);
  g.SetCellAlignment(0);
  g.SetCellForeColor(0x000000FFu);
  // The lambda sets row 2's height, renders the whole widget, and crops the cell from its top down
  // to one pixel short of the wrapped text's height. It adds frameWidth because RowTopPixels and
  // ColLeftPixels count from the viewport.
  auto paintedCell = [&g, wrapped](int rowTwips) {
    g.SetRowHeight(2, rowTwips);
    QImage image(g.size(), QImage::Format_RGB32);
    g.render(&image);
    const int top = g.RowTopPixels(2) + g.frameWidth();
    const int left = g.ColLeftPixels(2) + g.frameWidth();
    return image.copy(left, top, g.ColWidthPixels(2), FlexGridModel::TwipsToPixels(wrapped) - 1);
  };
  // A row exactly as tall as TextHeightTwips paints the same pixels as a row 2000 twips taller,
  // while one line shorter paints fewer.
  EXPECT_EQ(paintedCell(wrapped), paintedCell(wrapped + 2000));
  EXPECT_NE(paintedCell(wrapped - oneLine), paintedCell(wrapped + 2000));
}

// Texts and merge flags set while hidden and with redraw off still yield the merged range once
// redraw is back on. Rendering the hidden widget still gives an image.
TEST_F(FlexGridWidgetTest, HiddenFillPaintsOnceWhenShownAgain) {
  grid_->SetVisible(false);
  grid_->SetRedraw(false);
  grid_->SetMergeCells(1);
  grid_->SetMergeRow(0, true);
  for (int c = 0; c < 5; ++c) grid_->SetTextMatrix(0, c, "Heading");
  grid_->SetRedraw(true);
  EXPECT_FALSE(grid_->Visible());
  EXPECT_EQ(grid_->MergedRangeAt(0, 3), (FlexCellRange{0, 0, 0, 4}));
  QImage image(grid_->size(), QImage::Format_RGB32);
  grid_->render(&image);  // paints hidden, offscreen, without complaint
  EXPECT_FALSE(image.isNull());
}

}  // namespace
}  // namespace krvg
