// The Gazette's market quotations grid as values, without Qt: its rows, column widths, row
// heights, merged rows and cell texts, laid out from the quotations of the moment, and the figures
// that each quotation step writes again.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace krvg {

class DataContext;

struct GazetteGridCell {
  int Row = 0;
  int Col = 0;
  std::string Text;
  int Alignment = -1;       // -1 as designed; 1 left, 4 centred, 7 right
  double HeadingPoints = 0; // a heading cell: its size in the Gazette's font, not bold
};

struct GazetteGridLayout {
  int Rows = 0;
  std::array<int, 3> ColWidths{};
  std::vector<std::pair<int, int>> RowHeights;  // row, twips; the rows not listed keep their design height
  std::vector<int> MergedRows;
  std::vector<GazetteGridCell> Cells;
};

// The grid of gridWidth twips as the quotations stand: nS + nR + 18 rows (securities, materials,
// the prime rate, rules and blank fillers).
GazetteGridLayout LayOutQuotationsGrid(const DataContext& data, int gridWidth);

// Column 1's figures after a quotation step: row and text, "#####.00" (no digit before the point
// below 1).
std::vector<std::pair<int, std::string>> BourseFigures(const DataContext& data);

// How many securities and regions the grid shows: the world's counts, held to the quotation table.
int QuotedSecurities(const DataContext& data);
int QuotedRegions(const DataContext& data);

}  // namespace krvg
