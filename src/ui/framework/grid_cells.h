// Small steps the windows take on their grids' cells: writing a text, setting a cell's colours,
// alignment and weight, the heading row from a list, and giving a grid its size and fixed rows and
// columns. Cells outside the grid are left alone.
#pragma once

#include <cstdint>
#include <string>

namespace krvg {

class FlexGrid;

bool CellInside(const FlexGrid& grid, int row, int col);
// The text in code page 1252.
void WriteCell(FlexGrid& grid, int row, int col, const std::string& text);
// Item c + 1 of the comma-ended list in row 0, column c, for every column.
void WriteHeadingList(FlexGrid& grid, const char* list);

// The formats of one cell; a colour of 0 and an alignment or weight of -1 are left alone.
struct CellLook {
  uint32_t Back = 0;
  uint32_t Fore = 0;
  int Alignment = -1;
  int Bold = -1;  // 0 or 1
};
void SetLook(FlexGrid& grid, int row, int col, CellLook look);

// Rows and columns with their fixed counts; shrunk to one body row and column first, so that the
// fixed counts always fit.
void ShapeGrid(FlexGrid& grid, int rows, int cols, int fixedRows, int fixedCols);

}  // namespace krvg
