// The figures of the profitability breakdown report for one completed quarter: where the
// operating profit came from by unit and product, by market and product, by product, for the
// corporation as a whole and in total; the regional indices around the quarter's end; the
// expenditure each unit added to the value of its stocks, the current assets and liabilities at
// the quarter's end and the key indicators of the quarter. Later is the state at the end of the
// quarter, earlier the state at its start; a running total's quarter figure is its later value
// less its earlier one. Values only: the report window formats and places them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/company_data.h"
#include "figures/statement_figures.h"

namespace krvg {

class DataContext;
class GameContext;

// ---- the breakdown by unit, market and product --------------------------------------------------
// The columns of the breakdown for U units, M markets and P adopted products: labels in column 0,
// then every unit's products, every market's products, the products alone, "Common" and "Total".
struct ProfitabilityColumns {
  int U = 0, M = 0, P = 0;
  int Unit(int u, int p) const { return 1 + u * P + p; }
  int Market(int m, int p) const { return 1 + U * P + m * P + p; }
  int Product(int p) const { return 1 + U * P + M * P + p; }
  int Common() const { return U * P + M * P + P + 1; }
  int Total() const { return U * P + M * P + P + 2; }
  int Count() const { return U * P + M * P + P + 3; }
};
// The counts of the state at the quarter's end, kept within the tables.
ProfitabilityColumns ProfitabilityColumnsOf(const CompanyData& later);

inline constexpr int kProfitabilityRows = 23;  // two header rows and the rows 2 to 22

// One amount of the breakdown. Neighbouring cells of a row with equal texts show as one cell, so
// the text starts with a blank when the merge key is odd: a unit's (or market's) amount repeated
// over its products carries the unit's (market's) number as its key and shows once, while an
// amount of its own carries its row + column and never joins a neighbour.
struct ProfitabilityAmount {
  double Amount = 0.0;
  std::optional<int> MergeKey;  // none: the cell's row + column
};

struct ProfitabilityBreakdown {
  ProfitabilityColumns Columns;
  // The row totals R[k] of rows k + 2 (the gross profit per product, row 5, has none; its slot
  // stays 0) and the operating profit S of the whole corporation.
  std::array<double, 20> RowTotals{};
  double OperatingProfit = 0.0;

  // The amount at (row, column), or none where the row has no figure in that column.
  const std::optional<ProfitabilityAmount>& At(int row, int col) const;
  std::vector<std::optional<ProfitabilityAmount>> Cells;  // row by row
};

// Costs come out negative, income and profit positive. The miscellaneous income of the quarter is
// split: a rise is income ("Common" of row 3), a fall a cost ("Common" of row 21).
ProfitabilityBreakdown ComputeProfitabilityBreakdown(const CompanyData& later, const CompanyData& earlier);

// ---- the regional indices -------------------------------------------------------------------------
// The points of the price-index schedule the regional grid shows: the two points that surround
// the quarter's last day, each taken two points further back. The search covers the points in use
// (at most the table's); with none in use both are point 0.
struct RegionalIndexPoints {
  int Beginning = 0;
  int End = 0;
};
RegionalIndexPoints ChooseRegionalIndexPoints(const DataContext& ctx, int shownQuarter);
// Series of region r: 3r + 2 business cycle, 3r + 3 productivity, 3r + 4 wage level; a series
// or point outside the table reads 0.
float RegionalIndex(const DataContext& ctx, int point, int series);

// ---- the detail frames ---------------------------------------------------------------------------
struct ProfitabilityDetails {
  // Wages, material purchases, material moves and transport of the quarter, per unit of the later
  // state; the last element of each row is the total over the units.
  std::array<std::vector<double>, 4> ValueAdded;
  // Current account in credit, unused overdraft facility, interest receivable, securities at
  // their quotations, trade debtors and stocks.
  std::array<double, 6> CurrentAssets{};
  // Trade creditors, accrued interest, the overdraft facility, tax due, bank loans and the
  // provision for stock write-down (deferred taxation).
  std::array<double, 6> CurrentLiabilities{};
  // Liquidity, gearing, return on equity and on total capital, inventory turnover and capacity
  // utilisation; one whose divisor fails its test is not computed.
  std::array<std::optional<double>, 6> Indicators{};
};
ProfitabilityDetails ComputeProfitabilityDetails(const GameContext& ctx, const CompanyData& later,
                                                 const CompanyData& earlier);

}  // namespace krvg
