/*
 * Holds the quarter arithmetic and the table helpers that the quarter reports share: which quarter
 * an opening shows, where each arrow steps, the two block reads that load a shown quarter and its
 * predecessor, the period text under the title, and the layout and counts of the strategic grid.
 */
#include "ui/reports/quarter_report_logic.h"

#include "data/company_file.h"
#include "data/company_data.h"
#include "data/data_context.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "figures/figure_table.h"

namespace krvg {

// With the running quarter 5, an opening shows quarter 4; with quarter 1 still running, nothing
// has completed and no quarter is shown.
std::optional<int> OpeningReportQuarter(int currentQuarter) {
  if (currentQuarter < 2) return std::nullopt;
  return currentQuarter - 1;
}

// Arrow 1 steps 4 quarters and any other arrow 1. From quarter 6 a year back gives 2, but from
// quarter 4 it gives nothing, since it would land on quarter 0.
std::optional<int> PreviousReportQuarter(int arrow, int shownQuarter) {
  const int step = arrow == 1 ? 4 : 1;
  if (shownQuarter > step) return shownQuarter - step;
  return std::nullopt;
}

// Quarter currentQuarter - 1 is the last completed one. With current quarter 10, a year forward
// from 5 gives 9, while from 6 it gives nothing, since 10 is still running.
std::optional<int> NextReportQuarter(int arrow, int shownQuarter, int currentQuarter) {
  const int step = arrow == 1 ? 4 : 1;
  if (shownQuarter < currentQuarter - step) return shownQuarter + step;
  return std::nullopt;
}

ReportArrows ReportArrowsFor(int shownQuarter, int currentQuarter) {
  ReportArrows a;
  for (int arrow = 0; arrow < 2; ++arrow) {
    a.Left[size_t(arrow)] = PreviousReportQuarter(arrow, shownQuarter).has_value();
    a.Right[size_t(arrow)] = NextReportQuarter(arrow, shownQuarter, currentQuarter).has_value();
  }
  return a;
}

CompanyBlockReader DefaultCompanyBlockReader() {
  return [](DataContext& ctx, int slot, int period, int corporation, const std::string& codes) {
    ReadCompanyFileBlocks(ctx, slot, period, corporation, codes);
  };
}

void ReadReportQuarter(DataContext& ctx, const CompanyBlockReader& read, int shownQuarter, int corporation,
                       const std::string& blockCodes) {
  // The compare slot takes the quarter before, the opening state; for quarter 1 that read asks for
  // period 0.
  read(ctx, kWorkSlot, shownQuarter, corporation, blockCodes);
  read(ctx, kCompareSlot, shownQuarter - 1, corporation, blockCodes);
}

std::string ReportPeriodText(const DataContext& ctx, int shownQuarter) {
  return "for the period\r\n" + Format(FirstDayOfQuarter(ctx, shownQuarter), "mmmm d, yyyy") + ", to " +
         Format(LastDayOfQuarter(ctx, shownQuarter), "mmmm d, yyyy");
}

}  // namespace krvg

namespace krvg {

FigureTable LayOutStrategicGrid(const std::array<const char*, 6>& labels) {
  FigureTable t(6, 3);
  // "Beginning" whole at the heading's font; the labels keep room enough.
  const int widths[] = {2530, 900, 400};
  for (int c = 0; c < 3; ++c) t.SetColWidth(c, widths[c]);
  t.Cell(0, 1).Text = "Beginning";
  t.Cell(0, 2).Text = "End";
  // Only the row-0 label, "Strategic", is set with both flags on.
  for (int r = 0; r < 6; ++r) t.Set(r, 0, labels[static_cast<size_t>(r)], r == 0, r == 0);
  AlignReportBody(t, 1, 1);
  return t;
}

// The earlier state fills column 1 and the later column 2; rows 1 to 5 take markets, adopted
// products, units, accounts and securities in that order.
void FillStrategicCounts(const CompanyData& earlier, const CompanyData& later, FigureTable& table) {
  int col = 1;
  for (const CompanyData* c : {&earlier, &later}) {
    const int counts[] = {c->NumberOfMarkets, c->NumberOfAdoptedProducts, c->NumberOfUnits, c->NumberOfAccounts,
                          c->NumberOfSecurities};
    for (int row = 1; row <= 5; ++row) table.Cell(row, col).Text = Format(counts[row - 1], "#0");
    ++col;
  }
}

void AlignReportBody(FigureTable& table, int fixedRows, int fixedCols) {
  for (int r = fixedRows; r < table.Rows(); ++r)
    for (int c = fixedCols; c < table.Cols(); ++c) table.Cell(r, c).Alignment = kAlignRightCentre;
}

}  // namespace krvg
