// The fill of the financial overviews: every corporation's company data for the shown period is
// read into the report copies, its figures are taken from the statement figures and written into
// its column, and the Average or Total column combines the corporations whose data could be read.
// A corporation whose file for the period is missing or damaged shows "no data" and nothing else;
// no file is made for it.
#pragma once

#include <string>

#include "ui/overviews/fin_overview_grid.h"

namespace krvg {

class GameContext;

// Reads one corporation's states for a view into WorkCompany and CompareCompany; false when a
// needed file is missing or cannot be read (the slots then hold nothing of use).
bool LoadCorporationReportData(GameContext& ctx, const OverviewLoadPlan& plan, int corporation);

// The balance sheets, accounts or indicators of every corporation for the view and the shown
// quarter; lays the grid out again when its columns do not fit the corporations. Returns the title.
std::string FillOverviewReport(GameContext& ctx, int view, int shownQuarter, OverviewGrid& grid,
                               OverviewTitleBar& titleBar);

struct SalesReportTexts {
  std::string Title;
  std::string PricesCaption;
};
// The sales report of the shown quarter and today's prices; both grids are laid out again when
// their shape does not fit the world.
SalesReportTexts FillSalesReport(GameContext& ctx, int shownQuarter, OverviewGrid& sales, OverviewGrid& prices);

}  // namespace krvg
