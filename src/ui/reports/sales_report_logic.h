// The sales report's rules without Qt: the six grids as tables of texts and formats (laid out for
// the corporation's markets, adopted products and corporate units, widened as those grow, and
// cleared before another year is drawn), the year each report shows and how its arrows step it,
// and the cell hints. The window keeps the tables and only paints them into its grids.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "figures/figure_table.h"

namespace krvg {

class DataContext;

// ---- colours (the game's raw &H00BBGGRR& values) ------------------------------------------------
inline constexpr uint32_t kSalesWindowBack = 0x00FFFFC0u;  // the window: light cyan
inline constexpr uint32_t kSalesWhite = 0x00FFFFFFu;
inline constexpr uint32_t kSalesLightCyan = 0x00FFFF80u;   // month rows of subtotals, quarter rows
inline constexpr uint32_t kSalesCyan = 0x00FFFF00u;        // totals
inline constexpr uint32_t kSalesLightGreen = 0x00C0FFC0u;  // stock on its way to being available

// Cell alignments of the layouts.
inline constexpr int kSalesAlignLeftTop = 0;

// ---- the grids ------------------------------------------------------------------------------------
// The six grids by their place: MsflexGrid1(0..2) are 0 to 2, MsflexGrid2(0..2) are 3 to 5.
enum SalesGridIndex : int {
  kSalesByQuarterGrid = 0,    // MsflexGrid1(0), "Sales Report"
  kInventoryGrid = 1,         // MsflexGrid1(1), "Current Inventory Position"
  kReservedGrid = 2,          // MsflexGrid1(2), "Reserved Inventory Levels"
  kRevenueMarketsGrid = 3,    // MsflexGrid2(0), "Sales Revenue Report *  Markets"
  kRevenueUnitsGrid = 4,      // MsflexGrid2(1), "Sales Revenue Report * Corporate Units"
  kTradeDebtorsGrid = 5,      // MsflexGrid2(2), "Current Trade Debtors"
};
inline constexpr int kSalesGridCount = 6;

// One grid as the window shows it: its texts and formats, widths, heights and merge flags, with
// its fixed rows and columns and its merge mode (FlexGrid's MergeCells).
struct ReportGrid {
  FigureTable Table;
  int FixedRows = 0;
  int FixedCols = 0;
  int MergeCells = 0;
};
using SalesReportGrids = std::array<ReportGrid, kSalesGridCount>;

// The grid of report 0, 1 or 2 (the reports with a year); -1 for any other index.
int ReportGridOf(int report);
// Header rows of the year grids: 3 in the sales report grid, 2 in the revenue grids.
int ReportHeaderRows(int report);

// What the layouts read of the live company data and the world tables.
struct SalesLayoutSource {
  int Year = 0;  // the year of the game date, the title the layout writes
  int Markets = 0;
  int Products = 0;
  int Units = 0;
  std::vector<std::string> MarketRegion;  // region of market m, 20 characters as stored
  std::vector<std::string> UnitRegion;    // region of unit u, 20 characters as stored
  std::vector<std::string> ProductName;   // name of adopted product p, trimmed
  std::vector<std::string> UnitName;      // GetUnitName(u)
};
// A region or product outside the world's tables gives an empty name; counts outside 0..21 are
// held to that range.
SalesLayoutSource SalesLayoutSourceOf(const DataContext& ctx, int gameYear);

// Lays out all six grids for the counts of the source (the window's load).
void LayOutSalesReport(SalesReportGrids& grids, const SalesLayoutSource& source);
// Lays out one part of one grid for the present counts, from product (or unit) `Par` on:
// 1 the sales report's columns, 2 and 3 the inventory position's columns and rows, 4 and 5 the
// reserved inventory's, 6 and 7 the two revenue grids' columns, 8 and 9 the trade debtors'
// columns and rows. Any other type does nothing.
void grid_sizeX(SalesReportGrids& grids, int type1, int Par, const SalesLayoutSource& source);
// Empties the figure cells of report k's grid (formats and labels stay); any other k nothing.
void clear_grid(SalesReportGrids& grids, int k);
// "Company Year" and the year in every title row of report r's grid.
void WriteReportTitle(SalesReportGrids& grids, int report, int year);

// ---- years and arrows ----------------------------------------------------------------------------
// Which arrows of a report show: back to the first game year (BaseYear + 1), forward to the
// game year.
struct YearArrows {
  bool Left = false;
  bool Right = false;
  bool operator==(const YearArrows&) const = default;
};
YearArrows SalesYearArrows(int displayYear, int gameYear, int baseYear);

// A step of a report to another year: the year, and whether it is read from the company data
// file of that year's last quarter (the game year is drawn from the live data instead).
struct YearStepPlan {
  int Year = 0;
  bool Load = false;
  int Period = 0;  // (Year - BaseYear) x 4 when loaded
  bool operator==(const YearStepPlan&) const = default;
};
std::optional<YearStepPlan> PreviousYearPlan(int displayYear, int baseYear);
std::optional<YearStepPlan> NextYearPlan(int displayYear, int gameYear, int baseYear);
// The blocks a past year of the report is read with: the monthly sales and orders for report 0,
// the monthly revenue for reports 1 and 2.
std::string ReportBlockCodes(int report);

// ---- cell hints ---------------------------------------------------------------------------------------
// The pop-up of a pressed cell: its text (empty: none), mode 1 with the unit's picture.
struct SalesHint {
  std::string Text;
  int Mode = 0;
  int Unit = 0;
  bool operator==(const SalesHint&) const = default;
};
SalesHint SalesCellHint(int grid, int row, int col, const SalesLayoutSource& source);

}  // namespace krvg
