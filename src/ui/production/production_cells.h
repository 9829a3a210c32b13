// Writing texts and formats into the production window's grids: what the window's display and
// its decision handlers share. Cells outside the grid are left alone.
#pragma once

#include <string>

#include "platform/flex_grid.h"
#include "platform/game_text.h"

namespace krvg::production_cells {

inline constexpr int kRight = 7;
inline constexpr int kLeft = 1;

inline QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

inline bool Inside(const FlexGrid& grid, int row, int col) {
  return row >= 0 && col >= 0 && row < grid.Rows() && col < grid.Cols();
}

inline void WriteCell(FlexGrid& grid, int row, int col, const std::string& text) {
  if (Inside(grid, row, col)) grid.SetTextMatrix(row, col, Q(text));
}

// The named formats of one cell; a colour of 0 and an alignment or bold of -1 are left alone.
struct CellLook {
  uint32_t Back = 0;
  uint32_t Fore = 0;
  int Alignment = -1;
  int Bold = -1;  // 0 or 1
};
inline void SetLook(FlexGrid& grid, int row, int col, CellLook look) {
  if (!Inside(grid, row, col)) return;
  grid.SetRow(row);
  grid.SetCol(col);
  if (look.Back != 0) grid.SetCellBackColor(look.Back);
  if (look.Fore != 0) grid.SetCellForeColor(look.Fore);
  if (look.Alignment >= 0) grid.SetCellAlignment(look.Alignment);
  if (look.Bold >= 0) grid.SetCellFontBold(look.Bold == 1);
}

}  // namespace krvg::production_cells
