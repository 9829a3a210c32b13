// Grids and the one table of grid texts (figures/figure_table.h, without Qt): windows build their
// grids' texts and formats as a table and fill the grid from it; the spreadsheet copy reads a
// grid back into the same kind of table.
#pragma once

#include "figures/figure_table.h"

namespace krvg {

class FlexGrid;

// Writes the table into the grid with its cell (0, 0) at (firstRow, firstCol): every text (an
// empty one clears the cell), and bold, italic, alignment and colours where a cell has them. Cells that
// fall outside the grid are left out; the grid's size, widths and merging stay as they are.
void FillFlexGrid(FlexGrid& grid, const FigureTable& table, int firstRow = 0, int firstCol = 0);

// The grid takes the table's shape: its cells are emptied of texts and formats, then it gets the
// table's rows and columns, their heights and widths, and which of them merge equal neighbours.
// The fixed rows and columns and the merge mode stay the grid's.
void ShapeFlexGrid(FlexGrid& grid, const FigureTable& table);

// The grid's texts, every row and column with the fixed ones, as a table. Every cell is made
// current in turn, so the grid's current cell is its bottom-right one afterwards.
FigureTable ReadFlexGrid(FlexGrid& grid);

}  // namespace krvg
