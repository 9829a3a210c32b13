#include "ui/framework/hint_logic.h"

#include <gtest/gtest.h>

namespace krvg {
namespace {

GridAxis Axis(int count, double size, int fixed, int firstOnShow) {
  return GridAxis{std::vector<double>(static_cast<size_t>(count), size), fixed, firstOnShow};
}

TEST(LocateGridCell, ColumnsWithScrolling) {
  const GridAxis cols = Axis(8, 1000, 1, 3);
  EXPECT_EQ(LocateOnAxis(cols, 1500), 3);
  EXPECT_EQ(LocateOnAxis(cols, 0), 0);
  EXPECT_EQ(LocateOnAxis(cols, 500), 0);    // inside the fixed column
  EXPECT_EQ(LocateOnAxis(cols, 1000), 0);   // on the border the left column counts
  EXPECT_EQ(LocateOnAxis(cols, 1001), 3);
  // First scrollable column of a grid scrolled by two columns.
  EXPECT_EQ(LocateOnAxis(Axis(8, 1000, 1, 3), 1200), 3);
  EXPECT_EQ(LocateOnAxis(Axis(8, 1000, 2, 4), 2500), 4);
  // Beyond the last column: the last column.
  EXPECT_EQ(LocateOnAxis(Axis(5, 1000, 1, 1), 99999), 4);
  // Rows the same way, and the two together.
  EXPECT_EQ(LocateCell(Axis(10, 240, 2, 5), cols, 1500, 600), (GridCellIndex{5, 3}));
  // Beyond a Byte: the cell is still told right.
  EXPECT_EQ(LocateOnAxis(Axis(400, 10, 0, 0), 3005), 300);
}

TEST(PopupHint, ShapeOfTheTwoModes) {
  const auto text = HintGridShapeFor(0, 2000, 480, 480);
  EXPECT_EQ(text.Cols, 1);
  EXPECT_DOUBLE_EQ(text.Height, 495);
  EXPECT_DOUBLE_EQ(text.Width, 2500);
  EXPECT_DOUBLE_EQ(text.RowHeight, 495);
  EXPECT_DOUBLE_EQ(text.ColWidths[0], 2500);
  const auto picture = HintGridShapeFor(1, 2000, 480, 400);
  EXPECT_EQ(picture.Cols, 2);
  EXPECT_DOUBLE_EQ(picture.Height, 500);
  EXPECT_DOUBLE_EQ(picture.ColWidths[0], 528);
  EXPECT_DOUBLE_EQ(picture.ColWidths[1], 2200);
  EXPECT_DOUBLE_EQ(picture.Width, 2728);
}

TEST(PopupHint, PlacedAtThePointerAndKeptInsideTheWindow) {
  // Grid at (300, 1000) inside a frame at (200, 400); hint 2500 x 495; window 20000 wide.
  auto at = PlaceHint(1000, 600, 300, 1000, 200, 400, 2500, 495, 20000);
  EXPECT_DOUBLE_EQ(at.Left, 1500);
  EXPECT_DOUBLE_EQ(at.Top, 600 + 1000 + 400 - 495);
  // Ending 100 twips before the right edge: moved 50 to the left.
  at = PlaceHint(17400, 0, 0, 0, 0, 0, 2500, 495, 20000);
  EXPECT_DOUBLE_EQ(at.Left, 17350);
  // Ending 150 twips or more before it: stays at the pointer.
  EXPECT_DOUBLE_EQ(PlaceHint(17350, 0, 0, 0, 0, 0, 2500, 495, 20000).Left, 17350);
  EXPECT_DOUBLE_EQ(PlaceHint(17000, 0, 0, 0, 0, 0, 2500, 495, 20000).Left, 17000);
  // Wider than the window: its left edge goes left of the window's edge.
  EXPECT_LT(PlaceHint(10, 0, 0, 0, 0, 0, 25000, 495, 20000).Left, 0);
}

}  // namespace
}  // namespace krvg
