// The sales report's refresh without Qt: when a refresh from outside comes too soon, which grids
// grow with the corporation's new products, markets and units, the colours that tell adopted,
// open and operational from the rest, and the drawing of the figures into the grids' tables: one
// month of a year report at a time, carried on in running quarter and year totals, and the
// present positions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/company_data.h"
#include "ui/reports/sales_report_logic.h"

namespace krvg {

// ---- colours of the states ---------------------------------------------------------------------------------
inline constexpr uint32_t kSalesNearBlack = 0x00000001u;  // black that is not "no colour"
inline constexpr uint32_t kSalesLightRed = 0x008080FFu;
inline constexpr uint32_t kSalesRed = 0x000000FFu;
inline constexpr uint32_t kSalesDarkBlue = 0x00800000u;

// ---- the throttle --------------------------------------------------------------------------------------
// A refresh from outside (mode 1) within the refresh interval of the last one that ran does
// nothing; the window's own refreshes (modes 2 and 3) always run. `last` is empty before the
// first refresh after the window's load. Times in monotonic seconds, the interval in days.
bool RefreshSkipped(int mode, std::optional<double> last, double now, float refreshIntervalDays);

// The debug read-out of the three reports' years.
std::string DebugYearsCaption(const std::array<int, 3>& displayYears);

// ---- growth ------------------------------------------------------------------------------------------------
struct SalesCounts {
  int Products = 0;
  int Markets = 0;
  int Units = 0;
  bool operator==(const SalesCounts&) const = default;
};
SalesCounts SalesCountsOf(const CompanyData& company);

// What a growth of the counts lays out again: the grid_sizeX calls (type, Par) in order, which
// states are recoloured because of it, and the counts the grids are then laid out for. Products
// and units are added after the old ones; a grid whose columns follow every market (types 1 and
// 6) or every unit (type 7) is laid out from the start. A count that shrank changes nothing.
struct RelayoutPlan {
  std::vector<std::pair<int, int>> Calls;
  bool Products = false;
  bool Markets = false;
  bool Units = false;
  SalesCounts LaidOutFor;
};
RelayoutPlan PlanRelayout(const SalesCounts& laidOutFor, const SalesCounts& now);
// Whether the plan lays out the grid of report 0, 1 and 2 again.
std::array<bool, 3> ReportsLaidOutAgain(const RelayoutPlan& plan);

// ---- recolouring -----------------------------------------------------------------------------------------
struct RecolourFlags {
  bool Products = false;
  bool Markets = false;
  bool Units = false;
};
// The colours of a unit's two label cells by its state: operational, under construction, being
// abolished, abolished, moving (4 and above). {fore, back}.
std::pair<uint32_t, uint32_t> UnitStateColours(int status);
// Product headers cyan while the product is in effect, market headers while the market is open,
// unit labels by state; a unit that has just finished a move gets its new region written.
void RecolourSalesReport(SalesReportGrids& grids, const RecolourFlags& flags, const CompanyData& live,
                         const std::array<uint8_t, kMaxEntities>& savedUnitStatus, const SalesLayoutSource& source);

// ---- the year reports ---------------------------------------------------------------------------------------
// What a year report carries between its months: each column's figure of the month drawn last and
// its running quarter and year totals.
struct ReportStores {
  std::vector<float> MonthValues;
  std::vector<float> QuarterTotals;
  std::vector<float> YearTotals;
  int LastMonth = 0;
  int LastQuarter = 0;
  bool RestartTotals = false;
};
using SalesReportStores = std::array<ReportStores, 3>;

// Draws month `month` of report `report` (0 sales, 1 revenue by markets, 2 by units) in mode
// `mode` from `company` (the live data, or a past year's in mode 3), titled with `year`. The
// figures loop over the company's own counts and stand under the columns the grid is laid out
// for (`layout`). Returns the caption of the revenue report's grand total, when it drew one.
std::optional<std::string> DrawReportMonth(SalesReportGrids& grids, SalesReportStores& stores, int report, int mode,
                                           int month, int year, const CompanyData& company, const SalesCounts& layout);

// ---- the present positions ------------------------------------------------------------------------------
// The trade debtors, the inventory position and the reserved levels from the live data, in the
// grids laid out for `layout`. Returns the trade debtors' grand total caption.
std::string DrawPresentPositions(SalesReportGrids& grids, const CompanyData& live, const SalesCounts& layout);

}  // namespace krvg
