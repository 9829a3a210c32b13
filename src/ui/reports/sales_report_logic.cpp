/*
 * Builds the texts, formats, widths and merge flags of the sales report's six grids as
 * FigureTables, and works out the report's year steps and cell hints. SalesLayoutSourceOf reads
 * the counts and names from the live company once. LayOutSalesReport then sizes each grid, writes
 * its fixed labels and calls grid_sizeX with Par 0 for every part, so every product, market and
 * unit is drawn. A later grid_sizeX with a higher Par rewrites only the columns or rows from that
 * product or unit on. It relies on Shape keeping existing cells, so the grid must already be laid
 * out. clear_grid and WriteReportTitle reuse that layout when another year is drawn.
 */
#include "ui/reports/sales_report_logic.h"

#include <algorithm>

#include "data/data_context.h"
#include "data/dates.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "ui/framework/name_columns.h"

namespace krvg {

namespace {

// Splits a header text over two lines; the header rows that hold such texts are made taller (720
// for the reserved and revenue grids, 480 for the debtors).
const std::string kLineBreak = "\r\n";
const std::string kEuro(1, char(128));
// Measure(j) asks for item j + 1 of this list, so j from 0 to 2 walks the three measures of each
// market group.
constexpr const char* kMeasures = "Orders,Sales,Lost Sales,";
constexpr const char* kPositions = "Available,WIP,GIT,Orders,Subtotal,";
constexpr int kGridDefaultColWidth = 960;  // what a column shows that its layout gives no width

// An index outside 0 to kMaxEntities - 1, or an empty stored name, gives an empty text; only a
// present name goes through FitText to 20 characters.
std::string RegionAsStored(const DataContext& ctx, int region) {
  if (region < 0 || region >= kMaxEntities) return {};
  const std::string& name = ctx.RegionNames[size_t(region)];
  return name.empty() ? std::string() : FitText(name, 20);
}

std::string ProductLetter(int p) { return std::string(1, char('A' + p)); }
std::string Measure(int j) { return GetListItem(kMeasures, j + 1); }

// A shape change that keeps every cell at its row and column.
void Shape(ReportGrid& g, int rows, int cols) { g.Table.Resize(rows, cols); }

FigureCell& At(ReportGrid& g, int row, int col) { return g.Table.Cell(row, col); }

void Text(ReportGrid& g, int row, int col, std::string text) { At(g, row, col).Text = std::move(text); }

// -1 in Alignment or Bold and 0 in Back mean the cell keeps its value, so SetLook cannot set a
// back colour of 0.
struct Look {
  int Alignment = -1;
  int Bold = -1;  // 0 or 1
  uint32_t Back = 0;
};
void SetLook(ReportGrid& g, int row, int col, Look look) {
  FigureCell& cell = At(g, row, col);
  if (look.Alignment >= 0) cell.Alignment = look.Alignment;
  if (look.Bold >= 0) cell.Bold = look.Bold == 1;
  if (look.Back != 0) cell.BackColor = look.Back;
}

// Rows of the year grids with h header rows: month k in h + (k - 1) + Int((k - 1) / 3), quarter q
// in h - 1 + 4q, the year total in h + 16.
int MonthRow(int h, int month) { return h + (month - 1) + (month - 1) / 3; }
// With h = 3, months 1 to 3 sit in rows 3 to 5 and quarter 1 in row 6. Month 4 is in row 7, month
// 12 in row 17, quarter 4 in row 18 and the year total in row 19, 20 rows in all.
int QuarterRow(int h, int quarter) { return h - 1 + 4 * quarter; }
// With h = 3, row 6 gives (6 - 3 + 1) % 4 = 0, a quarter; rows from h + 16 on are never quarters.
bool IsQuarterRow(int h, int row) { return row > h && (row - h + 1) % 4 == 0 && row < h + 16; }

// The figure cells of a year grid: a product's subtotal stands out from its markets (or units),
// and the quarters from their months.
uint32_t FigureBack(bool subtotal, bool quarter) {
  if (subtotal) return quarter ? kSalesCyan : kSalesLightCyan;
  return quarter ? kSalesLightCyan : kSalesWhite;
}

// Column 0 of a year grid: the titles, the months, the quarters and the year total.
void WriteYearLabels(ReportGrid& g, int h, int year) {
  // Every header row of column 0 gets the same title so that, with column 0 set to merge below,
  // the equal neighbouring cells can join into one title.
  for (int r = 0; r < h; ++r) {
    Text(g, r, 0, "Company Year" + Str(year));
    SetLook(g, r, 0, {.Bold = 1});
  }
  for (int k = 1; k <= 12; ++k) Text(g, MonthRow(h, k), 0, MonthName(k));
  for (int q = 1; q <= 4; ++q) Text(g, QuarterRow(h, q), 0, "Quarter" + Str(q));
  Text(g, h + 16, 0, "Current Annual Total");
  SetLook(g, h + 16, 0, {.Bold = 1});
  g.Table.SetMergeCol(0, true);
}

// ---- the sales report grid ------------------------------------------------------------------------------
void SizeSalesByQuarter(ReportGrid& g, int Par, const SalesLayoutSource& s) {
  // Each product has M + 1 groups of three measure columns: its M markets and its subtotal. With M
  // = 2 and P = 2 that is 9 columns a product and 22 in all, the grand total in 19 to 21.
  const int M = s.Markets, P = s.Products;
  const int groups = (M + 1) * 3;
  // Only the column count changes; rows stay as LayOutYearGrid set them (h + 17 = 20).
  Shape(g, g.Table.Rows(), groups * P + 4);
  const int grandTotal = groups * P + 1;
  // Rows 0 to 2 hold the product, then the market or subtotal, then the measure; row merging lets
  // a product's name run across all its columns.
  for (int r = 0; r <= 2; ++r) {
    for (int p = Par; p < P; ++p)
      for (int grp = 0; grp <= M; ++grp)
        for (int j = 0; j < 3; ++j) {
          // For p = 1, grp = 2 (the subtotal when M = 2) and j = 1: 9 + 6 + 1 + 1 = 17.
          const int c = groups * p + 3 * grp + j + 1;
          // Product columns are kept out of column merging, so equal texts above each other in
          // them stay separate cells.
          g.Table.SetMergeCol(c, false);
          std::string text;
          if (r == 0) text = "Product " + ProductLetter(p) + "   " + s.ProductName[size_t(p)];
          else if (r == 1) text = grp < M ? "Market" + Str(grp + 1) + "  " + s.MarketRegion[size_t(grp)]
                                          : "Subtotal  " + s.ProductName[size_t(p)];
          else text = Measure(j);
          Text(g, r, c, std::move(text));
          SetLook(g, r, c, {.Bold = 0});
        }
    for (int j = 0; j < 3; ++j) {
      const int c = grandTotal + j;
      // The grand total's rows 1 and 2 both hold Measure(j), so with merging on here they can join
      // into one cell below the "Grand Total" row.
      g.Table.SetMergeCol(c, true);
      Text(g, r, c, r == 0 ? std::string("Grand Total") : Measure(j));
      SetLook(g, r, c, {.Bold = 1});
    }
    g.Table.SetMergeRow(r, true);
  }
  // Figure rows 3 to 18, the months and quarters, are coloured by FigureBack; the year total in
  // row 19 is formatted afterwards.
  for (int p = Par; p < P; ++p)
    for (int grp = 0; grp <= M; ++grp)
      for (int j = 0; j < 3; ++j) {
        const int c = groups * p + 3 * grp + j + 1;
        g.Table.SetColWidth(c, 1000);
        const bool subtotal = grp == M;
        for (int r = 3; r <= 18; ++r)
          SetLook(g, r, c, {.Alignment = kAlignRightCentre, .Back = FigureBack(subtotal, IsQuarterRow(3, r))});
      }
  for (int j = 0; j < 3; ++j) {
    const int c = grandTotal + j;
    g.Table.SetColWidth(c, 1200);
    for (int r = 3; r <= 18; ++r)
      SetLook(g, r, c, {kAlignRightCentre, 1, IsQuarterRow(3, r) ? kSalesLightCyan : kSalesWhite});
  }
  // Row 19, the year total, is bold and cyan across every column after the labels, including the
  // columns of products before Par.
  for (int c = 1; c < g.Table.Cols(); ++c) SetLook(g, 19, c, {kAlignRightCentre, 1, kSalesCyan});
}

// ---- the revenue grids ---------------------------------------------------------------------------------
void SizeRevenue(ReportGrid& g, bool byUnits, int Par, const SalesLayoutSource& s) {
  // K is the unit count for the units grid, else the market count. With K = 3 and P = 2 there are
  // 10 columns, the grand total in 9 and product 1's subtotal in 4 + 3 + 1 = 8.
  const int K = byUnits ? s.Units : s.Markets, P = s.Products;
  Shape(g, g.Table.Rows(), (K + 1) * P + 2);
  const int grandTotal = (K + 1) * P + 1;
  for (int r = 0; r <= 1; ++r) {
    for (int p = Par; p < P; ++p)
      for (int grp = 0; grp <= K; ++grp) {
        const int c = (K + 1) * p + grp + 1;
        g.Table.SetColWidth(c, 1200);
        g.Table.SetMergeCol(c, false);
        std::string text;
        if (r == 0) text = "Product " + ProductLetter(p) + "    " + s.ProductName[size_t(p)];
        else if (grp == K) text = "Subtotal  " + kLineBreak + s.ProductName[size_t(p)];
        else if (byUnits) text = "Unit" + Str(grp + 1) + kLineBreak + s.UnitRegion[size_t(grp)];
        else text = "Market" + Str(grp + 1) + kLineBreak + s.MarketRegion[size_t(grp)];
        Text(g, r, c, std::move(text));
        SetLook(g, r, c, {kSalesAlignLeftTop, 0});
      }
    g.Table.SetColWidth(grandTotal, byUnits ? 1500 : 1200);
    g.Table.SetMergeCol(grandTotal, true);
    Text(g, r, grandTotal, "Grand Total");
    SetLook(g, r, grandTotal, {.Bold = 1});
    g.Table.SetMergeRow(r, true);
  }
  for (int p = Par; p < P; ++p)
    for (int grp = 0; grp <= K; ++grp) {
      const int c = (K + 1) * p + grp + 1;
      const bool subtotal = grp == K;
      // Figure rows are 2 to 17 because h = 2 here; row 18 is the year total.
      for (int r = 2; r <= 17; ++r)
        SetLook(g, r, c, {.Alignment = kAlignRightCentre, .Back = FigureBack(subtotal, IsQuarterRow(2, r))});
    }
  for (int r = 2; r <= 17; ++r)
    SetLook(g, r, grandTotal, {kAlignRightCentre, 1, IsQuarterRow(2, r) ? kSalesLightCyan : kSalesWhite});
  for (int c = 1; c < g.Table.Cols(); ++c) SetLook(g, 18, c, {kAlignRightCentre, 1, kSalesCyan});
}

// ---- the inventory position grid ------------------------------------------------------------------------
uint32_t PositionBack(int k) { return k == 0 ? kSalesWhite : k == 4 ? kSalesCyan : kSalesLightGreen; }

// Two header rows, one row per unit from row 2 and a Total row at U + 2. There are two label
// columns, five position columns per product and the grand total at 5P + 2, which is 12 with P =
// 2.
void SizeInventoryColumns(ReportGrid& g, int Par, const SalesLayoutSource& s) {
  const int P = s.Products, U = s.Units;
  Shape(g, U + 3, 5 * P + 3);
  const int grandTotal = 5 * P + 2;
  for (int p = Par; p < P; ++p)
    for (int k = 0; k < 5; ++k) {
      // Position k follows kPositions: 0 (Available) is white, 1 to 3 light green, 4 (Subtotal)
      // cyan.
      const int c = 5 * p + 2 + k;
      Text(g, 0, c, "Product " + ProductLetter(p) + "   " + s.ProductName[size_t(p)]);
      SetLook(g, 0, c, {.Bold = 0});
      g.Table.SetMergeCol(c, false);
      Text(g, 1, c, GetListItem(kPositions, k + 1));
      SetLook(g, 1, c, {.Bold = 0});
      for (int r = 2; r <= U + 1; ++r) SetLook(g, r, c, {.Back = PositionBack(k)});
    }
  for (int r = 0; r <= 1; ++r) {
    Text(g, r, grandTotal, "Grand Total");
    SetLook(g, r, grandTotal, {.Bold = 1});
  }
  g.Table.SetMergeCol(grandTotal, true);
  for (int r = 2; r <= U + 1; ++r) SetLook(g, r, grandTotal, {kAlignRightCentre, 1, kSalesWhite});
  // The Total row's cells of new columns look like the rest of the row at once.
  for (int c = 5 * Par + 2; c <= grandTotal; ++c) SetLook(g, U + 2, c, {kAlignRightCentre, 1, kSalesCyan});
}

void SizeInventoryRows(ReportGrid& g, int Par, const SalesLayoutSource& s) {
  const int P = s.Products, U = s.Units;
  Shape(g, U + 3, 5 * P + 3);
  const int grandTotal = 5 * P + 2;
  // Par is a unit index here; the loop always reaches the Total row U + 2, so that row is
  // rewritten for every Par up to U.
  for (int row = Par + 2; row <= U + 2; ++row) {
    if (row < U + 2) {
      const int u = row - 2;
      g.Table.SetMergeRow(row, false);
      // The blank on every other row keeps two neighbouring units of one region from merging.
      Text(g, row, 0, s.UnitName[size_t(u)] + OddBlank(row));
      Text(g, row, 1, Trim(s.UnitRegion[size_t(u)]) + OddBlank(row + 1));
      for (int c = 0; c <= 1; ++c) SetLook(g, row, c, {kAlignLeftCentre, 0});
      for (int c = 2; c < grandTotal; ++c)
        SetLook(g, row, c, {kAlignRightCentre, 0, PositionBack((c - 2) % 5)});
      SetLook(g, row, grandTotal, {kAlignRightCentre, 1, kSalesWhite});
    } else {
      for (int c = 0; c <= 1; ++c) {
        Text(g, row, c, "Total");
        SetLook(g, row, c, {kAlignLeftCentre, 1});
      }
      for (int c = 2; c <= grandTotal; ++c) SetLook(g, row, c, {kAlignRightCentre, 1, kSalesCyan});
      g.Table.SetMergeRow(row, true);
    }
  }
}

// ---- the reserved inventory grid -----------------------------------------------------------------------
void SizeReservedColumns(ReportGrid& g, int Par, const SalesLayoutSource& s) {
  // One header row and one row per unit; two label columns, then one column per product.
  Shape(g, s.Units + 1, s.Products + 2);
  for (int p = Par; p < s.Products; ++p) {
    Text(g, 0, p + 2, "Current Level " + kLineBreak + s.ProductName[size_t(p)]);
    g.Table.SetColWidth(p + 2, kNameColumnWidth);  // the product's name whole on its line
    SetLook(g, 0, p + 2, {.Alignment = kSalesAlignLeftTop});
  }
}

void SizeReservedRows(ReportGrid& g, int Par, const SalesLayoutSource& s) {
  Shape(g, s.Units + 1, s.Products + 2);
  // Par is a unit index: the units before it keep their rows as they are.
  for (int u = Par; u < s.Units; ++u) {
    Text(g, u + 1, 0, s.UnitName[size_t(u)]);
    Text(g, u + 1, 1, Trim(s.UnitRegion[size_t(u)]));
    for (int c = 0; c <= 1; ++c) SetLook(g, u + 1, c, {.Alignment = kAlignLeftCentre});
  }
}

// ---- the trade debtors grid ----------------------------------------------------------------------------
void FormatDebtorFigures(ReportGrid& g, int firstRow, int firstCol, const SalesLayoutSource& s) {
  const int P = s.Products, U = s.Units;
  // A cell is a total when it is in the last column P + 2 or the last row U + 1; with P = 2 and U
  // = 3, column 4 and row 4 are bold and cyan.
  for (int c = firstCol; c <= P + 2; ++c)
    for (int r = firstRow; r <= U + 1; ++r) {
      const bool total = c == P + 2 || r == U + 1;
      SetLook(g, r, c, {kAlignRightCentre, total ? 1 : 0, total ? kSalesCyan : kSalesWhite});
    }
}

void SizeDebtorColumns(ReportGrid& g, int Par, const SalesLayoutSource& s) {
  const int P = s.Products;
  Shape(g, s.Units + 2, P + 3);
  // Par is a product index; the columns from Par + 2 up to the grand total P + 2 are written, and
  // their figures are formatted from row 1.
  for (int c = Par + 2; c <= P + 2; ++c) {
    g.Table.SetColWidth(c, c < P + 2 ? kNameColumnWidth : 1200);  // a product's name whole on its line
    if (c < P + 2) {
      Text(g, 0, c, "Product " + ProductLetter(c - 2) + kLineBreak + s.ProductName[size_t(c - 2)]);
      SetLook(g, 0, c, {.Bold = 0});
    } else {
      Text(g, 0, c, "Grand Total");
      SetLook(g, 0, c, {.Bold = 1});
    }
  }
  FormatDebtorFigures(g, 1, Par + 2, s);
}

void SizeDebtorRows(ReportGrid& g, int Par, const SalesLayoutSource& s) {
  const int U = s.Units;
  Shape(g, U + 2, s.Products + 3);
  // Par is a unit index; the rows from Par + 1 are written, the Total row U + 1 always among them,
  // then formatted across every figure column.
  for (int row = Par + 1; row <= U + 1; ++row) {
    if (row <= U) {
      g.Table.SetMergeRow(row, false);
      Text(g, row, 0, s.UnitName[size_t(row - 1)]);
      Text(g, row, 1, s.UnitRegion[size_t(row - 1)]);
      for (int c = 0; c <= 1; ++c) SetLook(g, row, c, {.Bold = 0});
    } else {
      for (int c = 0; c <= 1; ++c) {
        Text(g, row, c, "Total");
        SetLook(g, row, c, {.Bold = 1});
      }
      g.Table.SetMergeRow(row, true);
    }
  }
  FormatDebtorFigures(g, Par + 1, 2, s);
}

// MergeCells is the FlexGrid merge mode: 1 for the year grids and the inventory grid, 0 for the
// reserved grid, 2 for the debtors grid.
void StartGrid(ReportGrid& g, int rows, int fixedRows, int cols, int fixedCols, int mergeCells) {
  g.Table.Resize(rows, cols);
  g.FixedRows = fixedRows;
  g.FixedCols = fixedCols;
  g.MergeCells = mergeCells;
}

void LayOutYearGrid(ReportGrid& g, int h, int cols, int year) {
  // h header rows, 16 month and quarter rows and a year total: 20 rows for the sales grid, 19 for
  // the revenue grids.
  StartGrid(g, h + 17, h, cols, 1, 1);
  g.Table.SetColWidth(0, 2000);
  WriteYearLabels(g, h, year);
}

}  // namespace

int ReportGridOf(int report) {
  switch (report) {
    case 0: return kSalesByQuarterGrid;
    case 1: return kRevenueMarketsGrid;
    case 2: return kRevenueUnitsGrid;
    default: return -1;
  }
}

int ReportHeaderRows(int report) { return report == 0 ? 3 : 2; }

SalesLayoutSource SalesLayoutSourceOf(const DataContext& ctx, int gameYear) {
  const CompanyData& c = ctx.LiveCompany;
  // The counts are clamped to 0 to kMaxEntities before the loops below use them.
  auto count = [](int n) { return std::clamp(n, 0, kMaxEntities); };
  SalesLayoutSource s;
  s.Year = gameYear;
  s.Markets = count(c.NumberOfMarkets);
  s.Products = count(c.NumberOfAdoptedProducts);
  s.Units = count(c.NumberOfUnits);
  for (int m = 0; m < s.Markets; ++m) s.MarketRegion.push_back(RegionAsStored(ctx, c.MarketRegions[size_t(m)]));
  for (int u = 0; u < s.Units; ++u) {
    s.UnitRegion.push_back(RegionAsStored(ctx, c.UnitRegions[size_t(u)]));
    s.UnitName.push_back(GetUnitName(ctx, u));
  }
  for (int p = 0; p < s.Products; ++p) {
    const int id = c.AdoptedProducts[size_t(p)];
    // An adopted product id of kMaxEntities or more gives an empty name.
    s.ProductName.push_back(id < kMaxEntities ? Trim(ctx.ProductNames[size_t(id)]) : std::string());
  }
  return s;
}

void LayOutSalesReport(SalesReportGrids& grids, const SalesLayoutSource& s) {
  const int M = s.Markets, P = s.Products, U = s.Units;

  ReportGrid& sales = grids[kSalesByQuarterGrid];
  // This is the same column count SizeSalesByQuarter gives, (M + 1) × 3 × P + 4.
  LayOutYearGrid(sales, 3, (M + 1) * 3 * P + 4, s.Year);
  // Quarter rows get light cyan here in every column, column 0 included; the revenue grids below
  // leave column 0 out.
  for (int q = 1; q <= 4; ++q)
    for (int c = 0; c < sales.Table.Cols(); ++c) SetLook(sales, QuarterRow(3, q), c, {.Back = kSalesLightCyan});
  grid_sizeX(grids, 1, 0, s);

  ReportGrid& inventory = grids[kInventoryGrid];
  // Two fixed rows and two fixed label columns; "Unit" and "Region" are written in both header
  // rows so that row and column merging can join each into one block.
  StartGrid(inventory, U + 3, 2, 5 * P + 3, 2, 1);
  inventory.Table.SetColWidth(0, 700);
  inventory.Table.SetColWidth(1, kNameColumnWidth);
  for (int r = 0; r <= 1; ++r) {
    inventory.Table.SetMergeRow(r, true);
    Text(inventory, r, 0, "Unit");
    Text(inventory, r, 1, "Region");
  }
  inventory.Table.SetMergeCol(0, true);
  inventory.Table.SetMergeCol(1, true);
  grid_sizeX(grids, 2, 0, s);
  grid_sizeX(grids, 3, 0, s);

  ReportGrid& reserved = grids[kReservedGrid];
  // The reserved grid has no merging; its header row is taller to fit the two-line product
  // headers.
  StartGrid(reserved, U + 1, 1, P + 2, 2, 0);
  reserved.Table.SetRowHeight(0, 720);
  reserved.Table.SetColWidth(0, 700);
  reserved.Table.SetColWidth(1, kNameColumnWidth);
  Text(reserved, 0, 0, "Unit");
  Text(reserved, 0, 1, "Region");
  grid_sizeX(grids, 4, 0, s);
  grid_sizeX(grids, 5, 0, s);

  // Report 1 is the markets revenue grid (K = M, part 6); report 2 is the units grid (K = U, part
  // 7).
  for (int report = 1; report <= 2; ++report) {
    ReportGrid& revenue = grids[ReportGridOf(report)];
    const int K = report == 1 ? M : U;
    LayOutYearGrid(revenue, 2, (K + 1) * P + 2, s.Year);
    // Every column gets 1200 first; SizeRevenue then widens the units grid's grand total to 1500.
    for (int c = 1; c < revenue.Table.Cols(); ++c) revenue.Table.SetColWidth(c, 1200);
    revenue.Table.SetRowHeight(1, 720);
    for (int q = 1; q <= 4; ++q)
      for (int c = 1; c < revenue.Table.Cols(); ++c) SetLook(revenue, QuarterRow(2, q), c, {.Back = kSalesLightCyan});
    grid_sizeX(grids, report == 1 ? 6 : 7, 0, s);
  }

  ReportGrid& debtors = grids[kTradeDebtorsGrid];
  // Equal labels join only within the rows marked for it (the Total row).
  StartGrid(debtors, U + 2, 1, P + 3, 2, 2);
  debtors.Table.SetRowHeight(0, 480);
  debtors.Table.SetColWidth(0, 700);
  debtors.Table.SetColWidth(1, kNameColumnWidth);
  for (int c = 2; c < debtors.Table.Cols(); ++c) debtors.Table.SetColWidth(c, 1200);
  Text(debtors, 0, 0, "Unit");
  Text(debtors, 0, 1, "Region");
  grid_sizeX(grids, 8, 0, s);
  grid_sizeX(grids, 9, 0, s);

  // Columns the layouts give no width keep the grid's own (the reserved inventory's product
  // columns have theirs).
  for (int c = 2; c < inventory.Table.Cols(); ++c) inventory.Table.SetColWidth(c, kGridDefaultColWidth);
}

void grid_sizeX(SalesReportGrids& grids, int type1, int Par, const SalesLayoutSource& s) {
  Par = std::max(Par, 0);
  switch (type1) {
    case 1: SizeSalesByQuarter(grids[kSalesByQuarterGrid], Par, s); break;
    case 2: SizeInventoryColumns(grids[kInventoryGrid], Par, s); break;
    case 3: SizeInventoryRows(grids[kInventoryGrid], Par, s); break;
    case 4: SizeReservedColumns(grids[kReservedGrid], Par, s); break;
    case 5: SizeReservedRows(grids[kReservedGrid], Par, s); break;
    case 6: SizeRevenue(grids[kRevenueMarketsGrid], false, Par, s); break;
    case 7: SizeRevenue(grids[kRevenueUnitsGrid], true, Par, s); break;
    case 8: SizeDebtorColumns(grids[kTradeDebtorsGrid], Par, s); break;
    case 9: SizeDebtorRows(grids[kTradeDebtorsGrid], Par, s); break;
    // An unknown type returns here, before the width pass.
    default: return;
  }
  // Columns a grid gained without a width of their layout keep the grid's own.
  for (int i : {kInventoryGrid, kReservedGrid}) {
    FigureTable& t = grids[size_t(i)].Table;
    for (int c = 2; c < t.Cols(); ++c)
      if (t.ColWidth(c) == FigureTable::kDefaultColWidth) t.SetColWidth(c, kGridDefaultColWidth);
  }
}

void clear_grid(SalesReportGrids& grids, int k) {
  const int index = ReportGridOf(k);
  if (index < 0) return;
  FigureTable& t = grids[size_t(index)].Table;
  // Clearing starts at the header-row count and at column 1. For report 0, rows 3 to 19 of the
  // sales grid lose their texts while column 0's labels stay.
  for (int r = ReportHeaderRows(k); r < t.Rows(); ++r)
    for (int c = 1; c < t.Cols(); ++c) t.Cell(r, c).Text.clear();
}

void WriteReportTitle(SalesReportGrids& grids, int report, int year) {
  const int index = ReportGridOf(report);
  if (index < 0) return;
  for (int r = 0; r < ReportHeaderRows(report); ++r) grids[size_t(index)].Table.Cell(r, 0).Text = "Company Year" + Str(year);
}

// ---- years ---------------------------------------------------------------------------------------------

YearArrows SalesYearArrows(int displayYear, int gameYear, int baseYear) {
  // With base year 10, display year 12 and game year 14, both arrows show; at display year 11, the
  // first game year, the left arrow hides.
  return {.Left = displayYear - baseYear > 1, .Right = gameYear > displayYear};
}

std::optional<YearStepPlan> PreviousYearPlan(int displayYear, int baseYear) {
  // The first game year is the earliest a report shows.
  if (displayYear - baseYear <= 1) return std::nullopt;
  // Display year 12 with base year 10 gives year 11, read from period (11 - 10) × 4 = 4.
  const int year = displayYear - 1;
  return YearStepPlan{year, true, (year - baseYear) * 4};
}

std::optional<YearStepPlan> NextYearPlan(int displayYear, int gameYear, int baseYear) {
  if (displayYear >= gameYear) return std::nullopt;
  const int year = displayYear + 1;
  // Display 13 with game year 14 gives year 14, the game year, drawn from the live data with no
  // period; from display 12 the plan is year 13, period 12.
  if (year == gameYear) return YearStepPlan{year, false, 0};
  return YearStepPlan{year, true, (year - baseYear) * 4};
}

std::string ReportBlockCodes(int report) { return report == 0 ? ";?" : "4"; }

// ---- hints ------------------------------------------------------------------------------------------------

SalesHint SalesCellHint(int grid, int row, int col, const SalesLayoutSource& s) {
  const std::string items = "Number of Items";
  const std::string money = "   " + kEuro + "   ";
  // A unit's line carries mode 1 and the unit index; any row past the last unit, such as a Total
  // row, gives no hint.
  auto unitLine = [&](int u) -> SalesHint {
    // The Total row below the units names no unit.
    if (u < 0 || u >= s.Units) return {};
    return {"Unit" + Str(u + 1) + ": " + s.UnitName[size_t(u)] + " in " + Trim(s.UnitRegion[size_t(u)]), 1, u};
  };
  switch (grid) {
    case kSalesByQuarterGrid:
      // Any column past the labels gives the items hint, header rows included.
      if (col >= 1) return {items};
      break;
    case kInventoryGrid:
      // Row 2 is unit 0; the Total row U + 2 maps to unit U and gets no hint.
      if (row >= 2) return col <= 1 ? unitLine(row - 2) : SalesHint{items};
      break;
    case kReservedGrid:
      if (row >= 1) return col <= 1 ? unitLine(row - 1) : SalesHint{items};
      break;
    case kRevenueMarketsGrid:
    case kRevenueUnitsGrid:
      if (row >= 2 && col >= 1) return {money};
      break;
    case kTradeDebtorsGrid:
      // The debtors grid's label columns name the unit; its figure columns, including the Total
      // row and column, give the money hint.
      if (row >= 1) return col <= 1 ? unitLine(row - 1) : SalesHint{money};
      break;
    default: break;
  }
  return {};
}

}  // namespace krvg
