/*
 * Lays out the overview grids and writes their columns. The caption tables give the rows of the
 * balance sheet, profit and loss and indicator views, and the sales and price grids are built from
 * the product and region counts. OverviewGrid keeps its cells in one row-major vector, and At
 * sends any out-of-range access to a scratch cell, so a write past the edge is dropped. The layout
 * functions reset every cell and then write the row captions, the corporation headers and the
 * Average or Total header. The fill code then writes value cells through WriteCorporationColumn
 * and WriteNoDataColumn, whose row numbers must match these layouts.
 */
#include "ui/overviews/fin_overview_grid.h"

#include <algorithm>

#include "data/data_context.h"
#include "data/files.h"
#include "data/format.h"
#include "data/text_helpers.h"

namespace krvg {

namespace {

// Grid row n+1 shows entry n, because row 0 holds the view's own caption. The empty entry is the
// spacer between assets and liabilities, at grid row 18.
constexpr std::array<const char*, 35> kBalanceSheetRows = {
    "ASSETS", "Current Assets", "Current Bank Account (Debit)", "Interest Receivable", "Short Term Investments",
    "Trade Debtors", "Materials-on-Order", "Materials-in-Transit", "Raw Materials", "Work-in-Progress",
    "Finished Goods", "Goods-in-Transit", "Fixed Assets", "Buildings and Machinery", "Warehouses",
    "Plants under Construction", "TOTAL", "", "LIABILITIES", "Current Liabilities",
    "Current Bank Account (Credit)", "Accrued Interest", "Trade Creditors", "Current Tax Due", "Bank Loans",
    "Provision for Stock Writedown", "Total Liabilities", "EQUITY", "Ordinary Share Capital", "Profit/Loss",
    "Opening Balance", "Retained for the Period", "Dividends", "Total Equity", "TOTAL"};
constexpr std::array<const char*, 19> kProfitAndLossRows = {
    "Turnover", "Miscellaneous Income", "Cost of Goods Sold", "Gross Profits", "Miscellaneous Costs",
    "Production Overheads", "Depreciation", "Operating Profits", "Profit/Loss on Assets Sold", "Transaction Costs",
    "Profits Before Interest and Tax", "Interest Received", "Interest Payable", "Profits Before Tax",
    "Change in Provision", "Taxation", "PROFIT/LOSS FOR THE PERIOD", "Dividends", "RETAINED FOR THE PERIOD"};
// These captions have no view caption before them: "Key Indicators" is row 0, so each entry's
// index is its row, matching IndicatorColumn.
constexpr std::array<const char*, 8> kIndicatorRows = {"Key Indicators",
                                                       "Liquidity Ratio",
                                                       "Gearing",
                                                       "Return on Equity After Tax (% per annum)",
                                                       "Return on Total Capital (% per annum)",
                                                       "Inventory Turnover Rate (per annum)",
                                                       "Capacity Utilisation %",
                                                       "Warehouse Utilisation %"};
constexpr std::array<const char*, 3> kSalesLines = {"Orders", "Sales", "Lost Sales"};

OverviewCell MakeCell(std::string text, bool bold, int alignment = -1, std::optional<uint32_t> back = std::nullopt,
                      std::optional<uint32_t> fore = std::nullopt) {
  OverviewCell cell;
  cell.Text = std::move(text);
  cell.Bold = bold;
  cell.Alignment = alignment;
  cell.Back = back;
  cell.Fore = fore;
  return cell;
}

bool Among(int row, std::initializer_list<int> rows) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

bool BoldCaption(OverviewKind kind, int row) {
  switch (kind) {
    // These numbers are grid rows, so balance sheet row 35 is the final "TOTAL".
    case OverviewKind::BalanceSheets: return Among(row, {0, 1, 2, 13, 17, 19, 20, 27, 28, 29, 30, 34, 35});
    case OverviewKind::ProfitAndLoss: return Among(row, {0, 4, 8, 11, 14, 17, 19});
    case OverviewKind::Indicators: return row == 0;
    default: return false;
  }
}

// The subtotals, shown bold and with "0" rather than an empty cell.
bool SubtotalRow(int view, int row) {
  if (view < 7) return Among(row, {2, 13, 17, 20, 27, 29, 30, 34, 35});
  if (view < 14) return Among(row, {4, 8, 11, 14, 17, 19});
  return false;
}

std::string Name(const NameTable& names, int index) {
  // An index outside the table gives an empty name rather than failing.
  return index >= 0 && index < int(names.size()) ? Trim(names[size_t(index)]) : std::string();
}

void ClearGrid(OverviewGrid& grid) {
  // Every cell, including the header row, returns to its default state.
  for (OverviewCell& cell : grid.Cells) cell = OverviewCell{};
}

// The header of a corporation: its name on top, its logo below.
void CorporationHeader(const DataContext& ctx, int corporation, int column, OverviewGrid& grid) {
  OverviewCell& cell = grid.At(0, column);
  cell.Text = Name(ctx.CorporationNames, corporation);
  cell.Logo = CorporationLogoPath(ctx, corporation);
  cell.Alignment = 3;
}

// Product blocks of the sales and price grids: the product a row belongs to.
void WriteProductColumn(const DataContext& ctx, int rowsPerProduct, OverviewGrid& grid) {
  for (int row = 1; row < grid.Rows; ++row) {
    OverviewCell& cell = grid.At(row, 0);
    // With rowsPerProduct 16, rows 1 to 16 name product 0 and rows 17 to 32 name product 1; the
    // column is then marked for merging.
    cell.Text = Name(ctx.ProductNames, (row - 1) / rowsPerProduct);
    cell.Bold = true;
    cell.Alignment = kAlignLeftCentre;
  }
  grid.MergeFirstCol = true;
}

void ShapeSalesLikeGrid(const DataContext& ctx, int rows, OverviewGrid& grid) {
  // The columns are product, market, one per corporation (corporation c in column c+1), and a last
  // one at nc+2 for Total or Average; the first two are fixed.
  const int nc = ctx.NumberOfCorporations;
  grid.Resize(rows, nc + 3);
  ClearGrid(grid);
  grid.FixedCols = 2;
  grid.ScrollBars = true;
  grid.ForeColorFixed = kNearBlack;
  grid.HeaderHeight = 720;
  grid.ColWidths.assign(size_t(grid.Cols), 1200);
  grid.ColAlignments.assign(size_t(grid.Cols), kAlignLeftCentre);
  grid.ColWidths[0] = 1500;
  // "Average " and a product's name of 20 characters, in bold, on one line.
  grid.ColWidths[1] = 2760;
  grid.At(0, 0) = MakeCell("Product", true, kAlignCentreCentre);
  grid.At(0, 1) = MakeCell("Market", true, kAlignCentreCentre);
  for (int c = 1; c <= nc; ++c) CorporationHeader(ctx, c, c + 1, grid);
}

}  // namespace

void OverviewGrid::Resize(int rows, int cols) {
  // Negative sizes become 0. Cells that fit both the old and the new shape keep their row and
  // column, and the rest start as defaults. Existing columns keep their widths and alignments;
  // only added columns get 1200 and left-centre.
  rows = std::max(0, rows);
  cols = std::max(0, cols);
  std::vector<OverviewCell> cells(size_t(rows) * size_t(cols));
  for (int r = 0; r < std::min(rows, Rows); ++r)
    for (int c = 0; c < std::min(cols, Cols); ++c) cells[size_t(r * cols + c)] = At(r, c);
  Cells = std::move(cells);
  Rows = rows;
  Cols = cols;
  ColWidths.resize(size_t(cols), 1200);
  ColAlignments.resize(size_t(cols), kAlignLeftCentre);
}

OverviewCell& OverviewGrid::At(int row, int col) {
  // The scratch cell is reset on every out-of-range call, so anything written to it is lost. The
  // const overload returns a shared empty cell instead.
  if (row < 0 || row >= Rows || col < 0 || col >= Cols) {
    scratch_ = OverviewCell{};
    return scratch_;
  }
  return Cells[size_t(row * Cols + col)];
}

const OverviewCell& OverviewGrid::At(int row, int col) const {
  static const OverviewCell empty;
  if (row < 0 || row >= Rows || col < 0 || col >= Cols) return empty;
  return Cells[size_t(row * Cols + col)];
}

uint32_t OverviewFixedColour(int view) {
  // Balance sheet view n and profit and loss view n+7 share a colour for n = 0, 2, 4 and 5. View
  // 15 shares the colour of views 2 and 4, and any unlisted view gets the default.
  switch (view) {
    case 0:
    case 7: return 0x0000C000;
    case 2:
    case 4:
    case 9:
    case 11:
    case 15: return 0x00800000;
    case 5:
    case 12: return 0x000000FF;
    default: return 0x00008000;
  }
}

std::string CorporationLogoPath(const DataContext& ctx, int corporation) {
  // The corporation number picks the letter counted from 'A', so corporation 1 gives
  // CorplogoB.krvg. The path under the application folder is resolved case-insensitively.
  const std::string name = std::string("\\Files\\Initial Files\\Corplogo") + char(65 + corporation) + ".krvg";
  return ResolveCaseInsensitive(GamePath(ctx.AppFolder, name)).string();
}

void LayOutOverviewGrid(const DataContext& ctx, OverviewKind kind, int view, const std::string& viewItem,
                        OverviewGrid& grid, OverviewTitleBar& title) {
  const int nc = ctx.NumberOfCorporations;
  // For sales, the view and its caption item are not used; the grid gets 4*np*(nr+1)+1 rows, with
  // row 0 as the header.
  if (kind == OverviewKind::Sales) {
    const int nr = ctx.NumberOfRegions;
    const int np = ctx.NumberOfProducts;
    ShapeSalesLikeGrid(ctx, 4 * np * (nr + 1) + 1, grid);
    grid.BackColorFixed = kSalesFixedBack;
    title = {kSalesFixedBack, kNearBlack};
    grid.At(0, nc + 2) = MakeCell("Total", true, kAlignCentreCentre, kSalesFixedBack);
    WriteProductColumn(ctx, 4 * (nr + 1), grid);
    for (int p = 0; p < np; ++p) {
      // Here block is product p's first row. Region r's caption sits at block + 4*r with its three
      // lines beneath, and r = nr is the product's total group.
      const int block = 4 * p * (nr + 1) + 1;
      for (int r = 0; r <= nr; ++r) {
        const std::string caption = r < nr ? Name(ctx.RegionNames, r) : "Total " + Name(ctx.ProductNames, p);
        grid.At(block + 4 * r, 1) = MakeCell(caption, true);
        for (int line = 0; line < 3; ++line) grid.At(block + 4 * r + 1 + line, 1).Text = kSalesLines[size_t(line)];
      }
    }
    return;
  }

  // rows keeps the grid's current count only for a kind with no caption table. The balance sheet
  // gives 36 rows, profit and loss 20, and the indicators 8.
  int rows = grid.Rows;
  std::vector<std::string> captions;
  switch (kind) {
    case OverviewKind::BalanceSheets:
      captions.push_back(viewItem);
      captions.insert(captions.end(), kBalanceSheetRows.begin(), kBalanceSheetRows.end());
      break;
    case OverviewKind::ProfitAndLoss:
      captions.push_back(viewItem);
      captions.insert(captions.end(), kProfitAndLossRows.begin(), kProfitAndLossRows.end());
      break;
    case OverviewKind::Indicators: captions.assign(kIndicatorRows.begin(), kIndicatorRows.end()); break;
    default: break;
  }
  if (!captions.empty()) rows = int(captions.size());
  // Unlike the sales grids, corporation c sits in column c and Average in nc+1;
  // WriteCorporationColumn relies on this to recognise the Average column.
  grid.Resize(std::max(rows, 1), nc + 2);
  ClearGrid(grid);
  grid.FixedCols = 1;
  grid.ScrollBars = false;
  grid.MergeFirstCol = false;
  grid.ForeColorFixed = kCellWhite;
  grid.BackColorFixed = OverviewFixedColour(view);
  title = {grid.BackColorFixed, kCellWhite};
  grid.HeaderHeight = 720;
  grid.ColWidths.assign(size_t(grid.Cols), 1200);
  grid.ColAlignments.assign(size_t(grid.Cols), kAlignLeftCentre);
  // The longest caption, "Return on Equity After Tax (% per annum)", on one line.
  grid.ColWidths[0] = 3350;
  for (int row = 0; row < grid.Rows; ++row) {
    OverviewCell& cell = grid.At(row, 0);
    cell.Text = row < int(captions.size()) ? captions[size_t(row)] : std::string();
    cell.Bold = BoldCaption(kind, row);
    if (kind == OverviewKind::Indicators && row == 0) cell.Alignment = kAlignLeftCentre;
  }
  for (int c = 1; c <= nc; ++c) CorporationHeader(ctx, c, c, grid);
  grid.At(0, nc + 1) = MakeCell("Average", true, kAlignCentreCentre, kOverviewAverageHeader);
}

void LayOutPricesGrid(const DataContext& ctx, OverviewGrid& grid) {
  const int nc = ctx.NumberOfCorporations;
  const int nr = ctx.NumberOfRegions;
  const int np = ctx.NumberOfProducts;
  // Each product has one row per region plus an average row: with nr = 3, product 1 occupies rows
  // 5 to 8, and row 8 is its average.
  ShapeSalesLikeGrid(ctx, np * (nr + 1) + 1, grid);
  grid.BackColorFixed = kSalesFixedBack;
  grid.At(0, nc + 2) = MakeCell("Average", true, kAlignCentreCentre, kOverviewAverageHeader, kCellWhite);
  WriteProductColumn(ctx, nr + 1, grid);
  for (int p = 0; p < np; ++p)
    for (int r = 0; r <= nr; ++r)
      grid.At(p * (nr + 1) + 1 + r, 1) =
          MakeCell(r < nr ? Name(ctx.RegionNames, r) : "Average " + Name(ctx.ProductNames, p), true);
}

void WriteCorporationColumn(const DataContext& ctx, int view, const OverviewColumn& values, int column,
                            OverviewGrid& grid) {
  // Only column nc+1, the overview layout's Average column, gets the average background. Row 0,
  // the header, is never touched.
  const bool average = column == ctx.NumberOfCorporations + 1;
  for (int row = 1; row < std::min(grid.Rows, kOverviewRowsMax); ++row) {
    OverviewCell& cell = grid.At(row, column);
    const double v = values[size_t(row)];
    cell.Alignment = kAlignRightCentre;
    if (average) cell.Back = kOverviewAverageBack;
    cell.Bold = SubtotalRow(view, row);
    // Indicator views print one decimal; the other views pass the subtotal flag to FormatAmount.
    if (view >= 14)
      cell.Text = Format(v, "###0.0");
    else
      cell.Text = FormatAmount(ctx, v, cell.Bold ? 1 : 0);
  }
}

void WriteNoDataColumn(int column, int firstRow, OverviewGrid& grid) {
  // Text from firstRow downward is cleared but colours are kept; only firstRow then shows the
  // no-data text.
  for (int row = firstRow; row < grid.Rows; ++row) grid.At(row, column).Text.clear();
  OverviewCell& cell = grid.At(firstRow, column);
  cell.Text = kNoDataText;
  cell.Alignment = kAlignRightCentre;
  cell.Bold = false;
}

}  // namespace krvg
