/*
 * Holds a grid of cells with per-row and per-column sizes and merge flags, stored row by row and
 * guarded so that out-of-range indices neither throw nor write. The free functions turn ids of the
 * world's name tables into trimmed display text for the breakdowns.
 */
#include "figures/figure_table.h"

#include <algorithm>

#include "data/company_data.h"
#include "data/data_context.h"
#include "data/format.h"
#include "data/text_helpers.h"

namespace krvg {

namespace {

// The shared empty cell that const reads outside the table return.
const FigureCell kEmptyCell{};

// A name field of the world's tables without the blanks and NULs that pad it.
std::string TrimmedName(const std::string& field) {
  // The two-character string holds a blank and a NUL; a field of padding only gives the empty
  // text.
  const size_t first = field.find_first_not_of(std::string(" \0", 2));
  if (first == std::string::npos) return {};
  const size_t last = field.find_last_not_of(std::string(" \0", 2));
  return field.substr(first, last - first + 1);
}

std::string NameAt(const NameTable& table, int id) {
  if (id < 0 || id >= static_cast<int>(table.size())) return {};
  return TrimmedName(table[static_cast<size_t>(id)]);
}

}  // namespace

void FigureTable::Resize(int rows, int cols) {
  rows = std::max(0, rows);
  cols = std::max(0, cols);
  // The kept block uses the smaller of the old and new row and column counts, re-indexed by the
  // new column count. Going from 3×4 to 2×5 moves cell (1,2) from index 6 to index 7.
  std::vector<FigureCell> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols));
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      cells[static_cast<size_t>(r * cols + c)] = std::move(cells_[static_cast<size_t>(r * cols_ + c)]);
  cells_ = std::move(cells);
  // resize keeps the existing sizes and flags and gives the new ones their defaults.
  colWidths_.resize(static_cast<size_t>(cols), kDefaultColWidth);
  rowHeights_.resize(static_cast<size_t>(rows), kDefaultRowHeight);
  mergeRows_.resize(static_cast<size_t>(rows), false);
  mergeCols_.resize(static_cast<size_t>(cols), false);
  rows_ = rows;
  cols_ = cols;
}

FigureCell& FigureTable::Cell(int row, int col) {
  if (!Inside(row, col)) {
    // The scratch cell is reset on every access outside the table, so nothing written to it
    // survives the next call.
    scratch_ = FigureCell{};
    return scratch_;
  }
  return cells_[static_cast<size_t>(row * cols_ + col)];
}

const FigureCell& FigureTable::Cell(int row, int col) const {
  if (!Inside(row, col)) return kEmptyCell;
  return cells_[static_cast<size_t>(row * cols_ + col)];
}

void FigureTable::Set(int row, int col, std::string text, bool bold, bool italic, int alignment) {
  if (!Inside(row, col)) return;
  FigureCell& cell = cells_[static_cast<size_t>(row * cols_ + col)];
  // The cell's colours are kept; only the text, style and alignment change.
  cell = FigureCell{std::move(text), bold, italic, alignment, cell.BackColor, cell.ForeColor};
}

int FigureTable::ColWidth(int col) const {
  return col >= 0 && col < cols_ ? colWidths_[static_cast<size_t>(col)] : 0;
}

int FigureTable::RowHeight(int row) const {
  return row >= 0 && row < rows_ ? rowHeights_[static_cast<size_t>(row)] : 0;
}

void FigureTable::SetColWidth(int col, int twips) {
  if (col >= 0 && col < cols_) colWidths_[static_cast<size_t>(col)] = std::max(0, twips);
}

void FigureTable::SetRowHeight(int row, int twips) {
  if (row >= 0 && row < rows_) rowHeights_[static_cast<size_t>(row)] = std::max(0, twips);
}

bool FigureTable::MergeRow(int row) const { return row >= 0 && row < rows_ && mergeRows_[static_cast<size_t>(row)]; }
bool FigureTable::MergeCol(int col) const { return col >= 0 && col < cols_ && mergeCols_[static_cast<size_t>(col)]; }

void FigureTable::SetMergeRow(int row, bool merge) {
  if (row >= 0 && row < rows_) mergeRows_[static_cast<size_t>(row)] = merge;
}

void FigureTable::SetMergeCol(int col, bool merge) {
  if (col >= 0 && col < cols_) mergeCols_[static_cast<size_t>(col)] = merge;
}

// Three columns of 1000 with a line of 15 give 3045.
double FigureTable::WidthTwips(double lineTwips) const {
  double width = 0.0;
  for (int w : colWidths_) width += w + lineTwips;
  return width;
}

double FigureTable::HeightTwips(double lineTwips) const {
  double height = 0.0;
  for (int h : rowHeights_) height += h + lineTwips;
  return height;
}

std::string RegionName(const DataContext& ctx, int region) { return NameAt(ctx.RegionNames, region); }
std::string ProductName(const DataContext& ctx, int product) { return NameAt(ctx.ProductNames, product); }
std::string AccountTypeName(const DataContext& ctx, int type) { return NameAt(ctx.AccountTypeNames, type); }
std::string SecurityName(const DataContext& ctx, int security) { return NameAt(ctx.SecurityNames, security); }

std::string UnitLabelName(const DataContext& ctx, int unit, bool ownCorporation) {
  // The unit names are the player's own; a competitor's units go by their number.
  return ownCorporation ? GetUnitName(ctx, unit) : "Unit" + Str(unit + 1);
}

std::string UnitLabel(const DataContext& ctx, const CompanyData& company, int unit, bool ownCorporation) {
  const std::string name = UnitLabelName(ctx, unit, ownCorporation);
  // A unit outside 0 to kMaxEntities looks up region -1, which gives the empty name, so the label
  // then ends with a blank.
  const int region = unit >= 0 && unit < kMaxEntities ? company.UnitRegions[static_cast<size_t>(unit)] : -1;
  return name + " " + RegionName(ctx, region);
}

}  // namespace krvg
