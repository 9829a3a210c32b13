/*
 * Cell helpers over a FlexGrid. Each checks the row and column against the grid's size first, and
 * a cell outside it is skipped without error. SetLook makes the cell current with SetRow and
 * SetCol before the SetCell calls, and leaves it current afterwards.
 */
#include "ui/framework/grid_cells.h"

#include <algorithm>

#include "data/text_helpers.h"
#include "platform/flex_grid.h"
#include "platform/game_text.h"

namespace krvg {

bool CellInside(const FlexGrid& grid, int row, int col) {
  return row >= 0 && col >= 0 && row < grid.Rows() && col < grid.Cols();
}

void WriteCell(FlexGrid& grid, int row, int col, const std::string& text) {
  if (CellInside(grid, row, col)) grid.SetTextMatrix(row, col, GameTextToQString(text));
}

void WriteHeadingList(FlexGrid& grid, const char* list) {
  // GetListItem counts from 1, so column 0 takes item 1.
  for (int c = 0; c < grid.Cols(); ++c) WriteCell(grid, 0, c, GetListItem(list, c + 1));
}

void SetLook(FlexGrid& grid, int row, int col, CellLook look) {
  if (!CellInside(grid, row, col)) return;
  grid.SetRow(row);
  grid.SetCol(col);
  if (look.Back != 0) grid.SetCellBackColor(look.Back);
  if (look.Fore != 0) grid.SetCellForeColor(look.Fore);
  if (look.Alignment >= 0) grid.SetCellAlignment(look.Alignment);
  if (look.Bold >= 0) grid.SetCellFontBold(look.Bold == 1);
}

void ShapeGrid(FlexGrid& grid, int rows, int cols, int fixedRows, int fixedCols) {
  // Shrinking to one row and column past the fixed counts before setting those counts means they
  // never exceed the grid. For example, ShapeGrid(g, 10, 5, 1, 1) goes to 2x2, sets one fixed row
  // and one fixed column, then grows to 10x5.
  grid.SetRows(std::max(fixedRows + 1, 1));
  grid.SetCols(std::max(fixedCols + 1, 1));
  grid.SetFixedRows(fixedRows);
  grid.SetFixedCols(fixedCols);
  grid.SetRows(rows);
  grid.SetCols(cols);
}

}  // namespace krvg
