// The pop-up hint grid and the in-cell editor on the window on show. The arithmetic is
// hint_logic's; the windows compose the hint texts and decide what an edit means.
#pragma once

#include <cstdint>
#include <string>

#include <QPixmap>

class QWidget;

namespace krvg {

class FlexGrid;
struct WindowEnvironment;

// The picture of a corporate unit's type (the digit in its name entry; anything but 0 to 2 counts
// as 0) with its size in twips: the main window's when it is there, else the shared one at its
// design size.
struct UnitPictureLook {
  QPixmap Picture;
  double Width = 0;
  double Height = 0;
};
UnitPictureLook UnitPictureOf(WindowEnvironment& env, int unit);

// The cell of the grid under the point (x, y), in twips inside the grid as its MouseDown gives
// them, into env.HintCell.
void LocateGridCell(WindowEnvironment& env, const FlexGrid& grid, double x, double y);

// Shows CurrentForm's hint grid MSFlexGrid100 with the text for the point (x, y) of the grid:
// mode 0 the text alone, mode 1 the picture of the corporate unit `unit` beside it. The
// container is the frame that holds the grid, or the grid itself when it stands on the window.
// An empty text leaves everything as it was.
void ShowPopupGrid(WindowEnvironment& env, const std::string& text, const FlexGrid& grid,
                   const QWidget& container, int mode, int unit, double x, double y);

// The type picture of a corporate unit: the digit after its 20-character name picks one of the
// main window's unit pictures (the shared ones while the main window is not there); anything but
// 0 to 2 counts as 0.
QPixmap UnitTypePicture(WindowEnvironment& env, int unit);

// Puts CurrentForm's editor TextGrid over the cell (row, column) of the grid, in front and with
// the focus; the cell becomes the grid's current cell. A cell outside the grid moves nothing.
void PlaceEditBoxOnCell(WindowEnvironment& env, FlexGrid& grid, const QWidget& container, int row,
                        int column);

}  // namespace krvg
