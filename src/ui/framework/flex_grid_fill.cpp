/*
 * Moves figure tables into and out of FlexGrids: ShapeFlexGrid gives a grid the table's layout,
 * FillFlexGrid writes texts and formats without touching that layout, and ReadFlexGrid copies
 * texts back out.
 */
#include "ui/framework/flex_grid_fill.h"

#include <algorithm>

#include "platform/flex_grid.h"
#include "platform/game_text.h"

namespace krvg {

void FillFlexGrid(FlexGrid& grid, const FigureTable& table, int firstRow, int firstCol) {
  if (firstRow < 0 || firstCol < 0) return;
  // The table is clipped to the grid: a 10-row table at firstRow 3 of an 8-row grid writes 5 rows,
  // and a start past the grid writes none.
  const int rows = std::min(table.Rows(), grid.Rows() - firstRow);
  const int cols = std::min(table.Cols(), grid.Cols() - firstCol);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const FigureCell& cell = table.Cell(r, c);
      grid.SetTextMatrix(firstRow + r, firstCol + c, GameTextToQString(cell.Text));
      // Formats are only added: a flag that is off or a zero colour leaves the cell's earlier
      // format as it was.
      if (!cell.Bold && !cell.Italic && cell.Alignment == kAlignGeneral && !cell.BackColor && !cell.ForeColor) continue;
      grid.SetRow(firstRow + r);
      grid.SetCol(firstCol + c);
      if (cell.Bold) grid.SetCellFontBold(true);
      if (cell.Italic) grid.SetCellFontItalic(true);
      if (cell.Alignment != kAlignGeneral) grid.SetCellAlignment(cell.Alignment);
      if (cell.BackColor) grid.SetCellBackColor(cell.BackColor);
      if (cell.ForeColor) grid.SetCellForeColor(cell.ForeColor);
    }
}

void ShapeFlexGrid(FlexGrid& grid, const FigureTable& table) {
  grid.Clear();
  grid.SetRows(table.Rows());
  grid.SetCols(table.Cols());
  for (int r = 0; r < table.Rows(); ++r) {
    grid.SetRowHeight(r, table.RowHeight(r));
    grid.SetMergeRow(r, table.MergeRow(r));
  }
  for (int c = 0; c < table.Cols(); ++c) {
    grid.SetColWidth(c, table.ColWidth(c));
    grid.SetMergeCol(c, table.MergeCol(c));
  }
}

FigureTable ReadFlexGrid(FlexGrid& grid) {
  FigureTable table(grid.Rows(), grid.Cols());
  for (int r = 0; r < table.Rows(); ++r)
    for (int c = 0; c < table.Cols(); ++c) {
      // Text reads only the current cell, so each cell is made current first.
      grid.SetRow(r);
      grid.SetCol(c);
      table.Cell(r, c).Text = grid.Text().toStdString();
    }
  return table;
}

}  // namespace krvg
