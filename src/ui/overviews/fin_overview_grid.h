// The overview grids as values: the report grid and the current-prices grid with their shape,
// captions, logos, colours and the texts of the figures. The window paints them as they stand;
// the fill writes the figures into them; the tests read them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "figures/figure_table.h"
#include "ui/overviews/fin_overview_logic.h"

namespace krvg {

class DataContext;

inline constexpr uint32_t kOverviewWindowColour = 0x00C0FFC0;
inline constexpr uint32_t kOverviewAverageBack = 0x00C0C0FF;  // the Average column's figures
inline constexpr uint32_t kOverviewAverageHeader = 0x000000C0;
inline constexpr uint32_t kSalesFixedBack = 0x00FFFF00;
inline constexpr uint32_t kSalesTotalBack = 0x00FFFFC0;       // product totals and the Total column
inline constexpr uint32_t kSalesCaptionBack = 0x00FFFF00;     // region and product-total caption rows
inline constexpr uint32_t kPriceRegionAverageBack = 0x00C0C0FF;
inline constexpr uint32_t kCellWhite = 0x00FFFFFF;
inline constexpr uint32_t kNearBlack = 1;
inline constexpr int kOverviewRowsMax = 36;

struct OverviewCell {
  std::string Text;  // single-byte game text
  bool Bold = false;
  int Alignment = -1;              // -1: the column's
  std::optional<uint32_t> Back;    // nothing: the grid's colour
  std::optional<uint32_t> Fore;
  std::string Logo;                // a picture file, drawn below the text
};

struct OverviewGrid {
  int Rows = 0;
  int Cols = 0;
  int FixedCols = 1;
  uint32_t BackColorFixed = kCellWhite;
  uint32_t ForeColorFixed = kCellWhite;
  bool ScrollBars = false;
  bool MergeFirstCol = false;
  std::vector<int> ColWidths;      // twips
  std::vector<int> ColAlignments;
  int HeaderHeight = 720;
  std::vector<OverviewCell> Cells;  // row by row

  void Resize(int rows, int cols);
  // Cells outside the grid: writes go nowhere, reads give an empty cell.
  OverviewCell& At(int row, int col);
  const OverviewCell& At(int row, int col) const;
  const std::string& Text(int row, int col) const { return At(row, col).Text; }

 private:
  OverviewCell scratch_;
};

// The title bar above the report grid takes the fixed cells' colours.
struct OverviewTitleBar {
  uint32_t Back = kCellWhite;
  uint32_t Fore = kCellWhite;
};

// The fixed colour of a view: the start of the game, a quarter, a year, a liquidation.
uint32_t OverviewFixedColour(int view);

// Rows, captions, logos, widths and colours for a report kind, without figures. The balance
// sheets' and accounts' first row names the chosen view (viewItem: empty before one is chosen).
// With no kind chosen the rows stay and their captions are emptied.
void LayOutOverviewGrid(const DataContext& ctx, OverviewKind kind, int view, const std::string& viewItem,
                        OverviewGrid& grid, OverviewTitleBar& title);
// The current-prices grid of the sales report.
void LayOutPricesGrid(const DataContext& ctx, OverviewGrid& grid);

// The figures of one column by grid row (0..35).
using OverviewColumn = std::array<double, kOverviewRowsMax>;

// Writes rows 1.. of a corporation's or the Average column with the number forms of the view's
// kind and the bold subtotal rows.
void WriteCorporationColumn(const DataContext& ctx, int view, const OverviewColumn& values, int column,
                            OverviewGrid& grid);
// A corporation whose company data could not be read: its column says so in row 1, nothing else.
void WriteNoDataColumn(int column, int firstRow, OverviewGrid& grid);
inline constexpr const char* kNoDataText = "no data";

// The logo file of a corporation (1 "CorplogoB.krvg", ...), under the initial files.
std::string CorporationLogoPath(const DataContext& ctx, int corporation);

}  // namespace krvg
