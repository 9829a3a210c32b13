/*
 * Places the pop-up hint grid and the in-cell editor on the window on show, and picks corporate
 * unit pictures for the hints. ShowPopupGrid measures the text through Label100, sizes
 * MSFlexGrid100 from HintGridShapeFor, fills its cells and places it with PlaceHint.
 * LocateGridCell records the cell under the mouse in env.HintCell, and PlaceEditBoxOnCell lays
 * TextGrid over a cell. Both placements add the grid's place on its container to the container's
 * place on the window. A window lacking a named control is reported through ContractBreach and
 * left as it is.
 */
#include "ui/framework/popup_hint.h"

#include <QLineEdit>

#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/framework/form.h"
#include "ui/framework/form_services.h"
#include "ui/framework/hint_logic.h"
#include "ui/framework/window_environment.h"

namespace krvg {

namespace {

// Passed as the alignment of the hint's text cell.
constexpr int kCentreCentre = 4;

// Where the grid's own place is counted from on the window: the container's place, unless the
// grid stands on the window itself.
QPointF ContainerOffset(const ScreenMetrics& m, const FlexGrid& grid, const QWidget& container) {
  // A grid that stands on the window is passed as its own container, so no container place is
  // added: (0, 0).
  if (&container == static_cast<const QWidget*>(&grid)) return {0, 0};
  const TwipsRect c = GeometryInTwips(&container, m);
  return {c.Left, c.Top};
}

// The picture digit of a unit: the 21st character of its name entry; anything but 0 to 2 counts
// as 0, and so does a unit outside the table.
int UnitPictureNumber(const GameContext& game, int unit) {
  if (unit < 0 || unit >= static_cast<int>(game.UnitNames.size())) return 0;
  const std::string& entry = game.UnitNames[static_cast<size_t>(unit)];
  if (entry.size() < 21) return 0;
  // For example, '1' at index 20 gives 1; '7' gives 7, which is outside 0 to 2, so 0; a character
  // below '0' gives a negative digit, also 0.
  const int digit = entry[20] - '0';
  return digit >= 0 && digit <= 2 ? digit : 0;
}

// Names the window's class and Tag in the report; each caller returns right after it without
// touching the window.
void Lacks(WindowEnvironment& env, const Form& form, const std::string& what) {
  env.ContractBreach("window " + form.ClassName() + " (Tag \"" + form.Tag() + "\") lacks " + what);
}

}  // namespace

QPixmap UnitTypePicture(WindowEnvironment& env, int unit) {
  const int picture = UnitPictureNumber(env.Game, unit);
  if (Form* main = env.Registry.Existing(FormRegistry::kMainWindowClass))
    if (auto* image = main->ControlAs<VbImage>("Image8", picture)) return image->Picture();
  return env.Pictures.UnitPictures[static_cast<size_t>(picture)];
}

UnitPictureLook UnitPictureOf(WindowEnvironment& env, int unit) {
  UnitPictureLook look{UnitTypePicture(env, unit), env.Pictures.UnitPictureWidth, env.Pictures.UnitPictureHeight};
  if (Form* main = env.Registry.Existing(FormRegistry::kMainWindowClass))
    if (auto* image8 = main->ControlAs<VbImage>("Image8", 0)) {
      // The size comes from Image8(0) whatever the unit's picture is, and it replaces the shared
      // design size only while the main window has that control.
      const TwipsRect r = GeometryInTwips(image8, env.Platform.Screen);
      look.Width = r.Width;
      look.Height = r.Height;
    }
  return look;
}

void LocateGridCell(WindowEnvironment& env, const FlexGrid& grid, double x, double y) {
  // The row heights, column widths, fixed counts and first scrolled row and column are copied, so
  // LocateCell does the arithmetic without the grid.
  GridAxis rows, cols;
  for (int r = 0; r < grid.Rows(); ++r) rows.Sizes.push_back(grid.RowHeight(r));
  for (int c = 0; c < grid.Cols(); ++c) cols.Sizes.push_back(grid.ColWidth(c));
  rows.Fixed = grid.FixedRows();
  rows.FirstOnShow = grid.TopRow();
  cols.Fixed = grid.FixedCols();
  cols.FirstOnShow = grid.LeftCol();
  const GridCellIndex cell = LocateCell(rows, cols, x, y);
  env.HintCell = {cell.Row, cell.Col};
}

void ShowPopupGrid(WindowEnvironment& env, const std::string& text, const FlexGrid& grid,
                   const QWidget& container, int mode, int unit, double x, double y) {
  if (text.empty()) return;
  Form* form = env.Registry.CurrentForm();
  if (!form) return;
  // Both controls are looked up on the current form, not on the window that holds `grid`.
  FlexGrid* hint = form->MSFlexGrid100();
  VbLabel* label = form->Label100();
  if (!hint || !label) return Lacks(env, *form, "the hint grid (MSFlexGrid100, Label100)");
  const ScreenMetrics& m = env.Platform.Screen;

  hint->Clear();
  // The label is given the text only so its width can be read back for the hint's shape.
  label->SetCaption(text);
  const double labelWidth = label->WidthTwips();

  const UnitPictureLook look = UnitPictureOf(env, unit);
  const QPixmap& unitPicture = look.Picture;
  const double pictureWidth = look.Width;
  const double pictureHeight = look.Height;

  // Any mode but 1 is treated as 0, the text alone.
  const HintGridShape shape = HintGridShapeFor(mode == 1 ? 1 : 0, labelWidth, pictureWidth, pictureHeight);
  // Row 0 must exist before its height is set below.
  if (hint->Rows() < 1) hint->SetRows(1);
  hint->SetCols(shape.Cols);
  hint->SetRowHeight(0, static_cast<int>(shape.RowHeight));
  for (int c = 0; c < shape.Cols; ++c) hint->SetColWidth(c, static_cast<int>(shape.ColWidths[static_cast<size_t>(c)]));
  // The text always goes into the last column; with two columns, column 0 holds the picture.
  const int textCol = shape.Cols - 1;
  // SetRow and SetCol choose the current cell, which SetCellPicture, SetCellBackColor, SetText and
  // SetCellAlignment then act on.
  hint->SetRow(0);
  if (shape.Cols == 2) {
    hint->SetCol(0);
    hint->SetCellPicture(unitPicture);
    hint->SetCellBackColor(0x00FFFFFFu);
  }
  hint->SetCol(textCol);
  hint->SetText(GameTextToQString(label->Caption()));
  hint->SetCellAlignment(kCentreCentre);

  const TwipsRect g = GeometryInTwips(&grid, m);
  const QPointF c = ContainerOffset(m, grid, container);
  // The hint keeps inside the part of the window the player sees.
  const TwipsRect seen = SeenAreaTwips(env, *hint);
  // PlaceHint gets the point, the grid's and container's places, the hint's size and the seen
  // area's right edge (its left plus its width).
  const HintPlace at = PlaceHint(x, y, g.Left, g.Top, c.x(), c.y(), shape.Width, shape.Height, seen.Left + seen.Width);
  PlaceFloating(env, hint, {at.Left, at.Top, shape.Width, shape.Height}, Reckoning::OnWindow);
  // Show, then raise: the hint ends up in front of the window's other controls.
  hint->show();
  hint->raise();
}

void PlaceEditBoxOnCell(WindowEnvironment& env, FlexGrid& grid, const QWidget& container, int row,
                        int column) {
  Form* form = env.Registry.CurrentForm();
  if (!form) return;
  QLineEdit* editor = form->TextGrid();
  if (!editor) return Lacks(env, *form, "the in-cell editor TextGrid");
  // The editor is checked before the cell, so a missing TextGrid is reported even for a cell
  // outside the grid.
  if (row < 0 || row >= grid.Rows() || column < 0 || column >= grid.Cols()) return;
  const ScreenMetrics& m = env.Platform.Screen;
  // The cell is made current first because CellLeft, CellTop, CellWidth and CellHeight read the
  // current cell.
  grid.SetRow(row);
  grid.SetCol(column);
  const TwipsRect g = GeometryInTwips(&grid, m);
  const QPointF c = ContainerOffset(m, grid, container);
  // For example, a cell 300 twips into a grid at left 120, in a frame at left 600, puts the
  // editor's left at 1020.
  PlaceTwips(editor, m, grid.CellLeft() + g.Left + c.x(), grid.CellTop() + g.Top + c.y(), grid.CellWidth(),
             grid.CellHeight());
  editor->show();
  editor->raise();
  editor->setFocus();
}

}  // namespace krvg
