// Grid columns that show names of regions and products. A name may be 20 characters long; a
// column of names keeps its design width while the names fit it and widens for longer ones.
#pragma once

namespace krvg {

class FlexGrid;

// The width, in twips, that holds the longest name whole in the grids' 8-point sans serif, for
// the report grids that lay out their widths before their names are known.
inline constexpr int kNameColumnWidth = 1950;

// Widens a column, never narrowing it, until every text in it shows whole at its cell's font, each
// line of it on one line (a text merged over several columns is theirs together).
void FitColumnToTexts(FlexGrid& grid, int col);

// Every heading (a text of the fixed rows) shown whole, each of its lines on one line: a column,
// or the columns a merged heading spans (evenly), widened by what the heading lacks. For the report
// grids whose headings carry the names.
void FitColumnsToHeadings(FlexGrid& grid);

}  // namespace krvg
