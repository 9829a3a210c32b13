// The arithmetic of the pop-up hint grid and of the in-cell editor: which grid cell lies under
// a point, how large the hint is and where it stands. Twips throughout. No Qt here; popup_hint
// moves the real controls.
#pragma once

#include <vector>

namespace krvg {

// One direction of a grid: the sizes of its columns (or rows) counted from 0 as they stand on the
// screen, how many of them are fixed, and the first scrollable one on show (LeftCol or TopRow).
struct GridAxis {
  std::vector<double> Sizes;
  int Fixed = 0;
  int FirstOnShow = 0;
};

// The column (or row) under the position: the sizes are summed from 0 until they reach the
// position; a scrollable result is corrected by the scrolling (exact when the scrolled columns
// are as wide as those on show). Position 0 gives 0; a position beyond the last gives the last.
int LocateOnAxis(const GridAxis& axis, double position);

struct GridCellIndex {
  int Row = 0;
  int Col = 0;
  bool operator==(const GridCellIndex&) const = default;
};
GridCellIndex LocateCell(const GridAxis& rows, const GridAxis& cols, double x, double y);

// ---- the hint grid -------------------------------------------------------------------------
inline constexpr double kHintTextOnlyHeight = 495;
inline constexpr double kHintRightMargin = 150;

struct HintGridShape {
  int Cols = 1;
  double Width = 0;
  double Height = 0;
  double RowHeight = 0;
  std::vector<double> ColWidths;
};
// Mode 0: the text alone, 495 twips high and 1.25 times the label's width. Mode 1: the unit's
// picture (1.1 times the picture's width, the row 1.25 times its height) beside the text (1.1
// times the label's width).
HintGridShape HintGridShapeFor(int mode, double labelWidth, double pictureWidth,
                               double pictureHeight);

// Where the hint stands on the window. `pointerX`/`pointerY` are the press inside the grid,
// `gridLeft`/`gridTop` the grid's place in its container and `containerLeft`/`containerTop` the
// container's place on the window (0 when the grid stands on the window itself). The hint starts
// at the pointer, is pushed left just far enough to keep its right edge 150 twips inside the
// window, and its lower edge touches the pointer.
struct HintPlace {
  double Left = 0;
  double Top = 0;
};
HintPlace PlaceHint(double pointerX, double pointerY, double gridLeft, double gridTop,
                    double containerLeft, double containerTop, double hintWidth,
                    double hintHeight, double windowWidth);

}  // namespace krvg
