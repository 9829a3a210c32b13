// A table of figures as a value: what a breakdown pop-up or a report grid shows, cell by cell,
// before any window exists. The desktop side paints it into a grid as it stands; the figures
// code builds it and tests read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace krvg {

class DataContext;
struct CompanyData;

// Grid cell alignment codes the tables use.
inline constexpr int kAlignLeftCentre = 1;
inline constexpr int kAlignCentreTop = 3;
inline constexpr int kAlignCentreCentre = 4;
inline constexpr int kAlignRightCentre = 7;
inline constexpr int kAlignGeneral = 9;

// A cell colour of 0 leaves the grid's own colour (as a grid cell's colour of 0 does).
struct FigureCell {
  std::string Text;  // single-byte game text
  bool Bold = false;
  bool Italic = false;
  int Alignment = kAlignGeneral;
  uint32_t BackColor = 0;  // &H00BBGGRR&
  uint32_t ForeColor = 0;
};

class FigureTable {
 public:
  static constexpr int kDefaultColWidth = 1000;  // twips
  static constexpr int kDefaultRowHeight = 240;

  FigureTable() = default;
  FigureTable(int rows, int cols) { Resize(rows, cols); }

  // Growing adds empty cells and default sizes; shrinking drops what is cut. Negative counts
  // count as 0.
  void Resize(int rows, int cols);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }

  // Cells outside the table: writes go nowhere, reads give an empty cell.
  FigureCell& Cell(int row, int col);
  const FigureCell& Cell(int row, int col) const;
  // Writes the text and its format in one go.
  void Set(int row, int col, std::string text, bool bold = false, bool italic = false, int alignment = kAlignGeneral);

  int ColWidth(int col) const;
  int RowHeight(int row) const;
  void SetColWidth(int col, int twips);
  void SetRowHeight(int row, int twips);

  // Rows and columns whose equal neighbouring texts show as one cell.
  bool MergeRow(int row) const;
  bool MergeCol(int col) const;
  void SetMergeRow(int row, bool merge);
  void SetMergeCol(int col, bool merge);

  // The size the table takes on the screen: every column's width (every row's height) plus one
  // grid line of lineTwips.
  double WidthTwips(double lineTwips) const;
  double HeightTwips(double lineTwips) const;

 private:
  bool Inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  int rows_ = 0;
  int cols_ = 0;
  std::vector<FigureCell> cells_;  // row by row
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  std::vector<bool> mergeRows_;
  std::vector<bool> mergeCols_;
  FigureCell scratch_;  // what a write outside the table lands in
};

// The label of a corporate unit in the breakdowns: its name and the name of its region. The
// player's own units carry the names the player gave them; a competitor's read "Unit n". A region
// outside the world's table gives an empty region name.
std::string UnitLabel(const DataContext& ctx, const CompanyData& company, int unit, bool ownCorporation);
// The name part alone.
std::string UnitLabelName(const DataContext& ctx, int unit, bool ownCorporation);

// Names of the world's tables by a file's id; an id outside the table gives the empty text.
std::string RegionName(const DataContext& ctx, int region);
std::string ProductName(const DataContext& ctx, int product);
std::string AccountTypeName(const DataContext& ctx, int type);
std::string SecurityName(const DataContext& ctx, int security);

}  // namespace krvg
