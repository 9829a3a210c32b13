// The rules of the profitability breakdown report QA without its controls: the title, the layout
// of its grids for the counts of the quarter shown (headers, labels, colours, merging, widths), the
// texts its figures take, and the hint of a pressed cell. The figures are the figures library's
// (profitability_figures.h). No Qt here.
#pragma once

#include <array>
#include <string>

#include "data/company_data.h"
#include "figures/figure_table.h"
#include "figures/profitability_figures.h"
#include "ui/reports/quarter_report_logic.h"

namespace krvg {

class DataContext;
class GameContext;

inline constexpr const char* kProfitabilityClass = "QA";
inline constexpr const char* kProfitabilityCaption = "Profitability Breakdown Report * Demo";
// The blocks the report reads of each quarter: the income and cost accounts, capacity and
// production, the scalars, the stocks, debtors, fixed assets, creditors and the accounts.
inline constexpr const char* kProfitabilityBlockCodes = "*3WXMNYZ'=CA[\\]^R5$EGIK.02g&+PQTULhik";
inline constexpr int kProfitabilityCommentsPage = 14;

// The title before the first quarter is drawn, and with the quarter's dates.
std::string ProfitabilityTitle();
std::string ProfitabilityTitle(const DataContext& ctx, int shownQuarter);

// The detail frames, by the index of their button, frame and grid.
inline constexpr std::array<const char*, 4> kProfitabilityDetailCaptions = {
    "Value Added to Inventory", "Current Assets", "Current Liabilities", "Key Indicators"};

// ---- layouts: the grids for the counts of the quarter shown, without figures ----------------------
// Grid2(0): the breakdown. Headers name the units and markets with the regions of the quarter
// shown, the products with the live adopted-product list.
FigureTable LayOutProfitabilityMainGrid(const DataContext& ctx, const CompanyData& later, const CompanyData& live);
// Grid2(2): two columns, beginning and end, for every region of the world.
FigureTable LayOutRegionalGrid(const DataContext& ctx);
// Grid2(4).
FigureTable LayOutProfitabilityStrategicGrid();
// MsflexGrid2(0): a column per unit of the quarter shown and the total.
FigureTable LayOutValueAddedGrid(const DataContext& ctx, const CompanyData& later);
// MsflexGrid2(1) to (3).
FigureTable LayOutBalanceDetailGrid(int index);

// ---- the figures into the laid-out grids ---------------------------------------------------------
void FillProfitabilityMainGrid(const DataContext& ctx, const ProfitabilityBreakdown& figures, FigureTable& table);
void FillRegionalGrid(const DataContext& ctx, const RegionalIndexPoints& points, FigureTable& table);
// The four detail grids; an indicator that could not be computed leaves its cell empty.
void FillProfitabilityDetails(const DataContext& ctx, const ProfitabilityDetails& figures,
                              std::array<FigureTable, 4>& tables);

// The whole report of the quarter from the three states.
struct ProfitabilityReport {
  std::string Title;
  FigureTable Main;       // Grid2(0)
  FigureTable Regional;   // Grid2(2)
  FigureTable Strategic;  // Grid2(4)
  std::array<FigureTable, 4> Details;  // MsflexGrid2(0) to (3)
};
ProfitabilityReport BuildProfitabilityReport(const GameContext& ctx, int shownQuarter, const CompanyData& later,
                                             const CompanyData& earlier, const CompanyData& live);

// ---- hints -----------------------------------------------------------------------------------------
enum class ProfitabilityGrid { Main, Regional, Strategic, ValueAdded, CurrentAssets, CurrentLiabilities, KeyIndicators };
// The hint of cell (row, col); `label` is the text in column 0 of the row, `value` the cell's own.
ReportHint ProfitabilityHint(const DataContext& ctx, const CompanyData& later, const CompanyData& live,
                             ProfitabilityGrid grid, int row, int col, const std::string& label,
                             const std::string& value);

}  // namespace krvg
