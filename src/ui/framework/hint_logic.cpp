/*
 * Twip arithmetic for the hint grid and the in-cell editor. LocateOnAxis walks the running sum of
 * row or column sizes, and LocateCell applies it to rows by y and to columns by x.
 * HintGridShapeFor sizes the hint from the label and picture, and PlaceHint places it against the
 * pointer and the window's right edge.
 */
#include "ui/framework/hint_logic.h"

#include <algorithm>

namespace krvg {

int LocateOnAxis(const GridAxis& axis, double position) {
  const int count = static_cast<int>(axis.Sizes.size());
  int index = 0;
  double running = 0;
  // The loop stops once the running sum reaches the position, leaving index one past the cell that
  // holds it.
  while (index < count && running < position) {
    running += axis.Sizes[static_cast<size_t>(index)];
    ++index;
  }
  // Stepping back gives the cell itself. With sizes {100, 200, 300} and position 150, the loop
  // stops at index 2, which gives 1. Position 0 never enters the loop and stays at 0.
  if (index > 0) --index;
  // Only a scrollable index is shifted: with Fixed 1 and FirstOnShow 4, screen index 2 becomes 5.
  if (index > axis.Fixed - 1) index = index + axis.FirstOnShow - axis.Fixed;
  return index;
}

GridCellIndex LocateCell(const GridAxis& rows, const GridAxis& cols, double x, double y) {
  return {LocateOnAxis(rows, y), LocateOnAxis(cols, x)};
}

HintGridShape HintGridShapeFor(int mode, double labelWidth, double pictureWidth,
                               double pictureHeight) {
  HintGridShape shape;
  if (mode == 1) {
    shape.Cols = 2;
    shape.RowHeight = 1.25 * pictureHeight;
    shape.Height = shape.RowHeight;
    shape.ColWidths = {1.1 * pictureWidth, 1.1 * labelWidth};
    shape.Width = shape.ColWidths[0] + shape.ColWidths[1];
  } else {
    shape.Cols = 1;
    shape.Height = kHintTextOnlyHeight;
    shape.Width = 1.25 * labelWidth;
    shape.RowHeight = shape.Height;
    shape.ColWidths = {shape.Width};
  }
  return shape;
}

HintPlace PlaceHint(double pointerX, double pointerY, double gridLeft, double gridTop,
                    double containerLeft, double containerTop, double hintWidth,
                    double hintHeight, double windowWidth) {
  const double a = pointerX + gridLeft + containerLeft;
  // For example, a = 9000, a width of 2000 and a window of 10000 give an overhang of 1150, so Left
  // is 7850.
  const double overhang = std::max(0.0, a + hintWidth + kHintRightMargin - windowWidth);
  // Subtracting the height puts the hint's lower edge at the pointer.
  return {a - overhang, pointerY + gridTop + containerTop - hintHeight};
}

}  // namespace krvg
