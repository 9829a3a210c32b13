// What the two operations reports share besides their grids: they show one completed quarter of
// the player's corporation, from 1 to the quarter before the running one. Every opening returns to
// the last completed quarter; the arrows step one quarter (arrow 0) or one year (arrow 1) back or
// forward and show only where such a step leads to a completed quarter. The quarter shown is read
// into WorkCompany and the quarter before it, its opening state, into CompareCompany. No Qt here.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace krvg {

class DataContext;

// The quarter an opening shows, or nothing before the first quarter has ended.
std::optional<int> OpeningReportQuarter(int currentQuarter);

struct ReportArrows {
  std::array<bool, 2> Left{};   // leftarrow(0) a quarter, leftarrow(1) a year back
  std::array<bool, 2> Right{};  // rightarrow(0), rightarrow(1) forward
};
ReportArrows ReportArrowsFor(int shownQuarter, int currentQuarter);

// The quarter a step leads to, or nothing when it would leave the completed quarters.
std::optional<int> PreviousReportQuarter(int arrow, int shownQuarter);
std::optional<int> NextReportQuarter(int arrow, int shownQuarter, int currentQuarter);

// How a report reads a company data file's blocks into a slot (ReadCompanyFileBlocks; tests count
// the reads).
using CompanyBlockReader =
    std::function<void(DataContext& ctx, int slot, int period, int corporation, const std::string& blockCodes)>;
CompanyBlockReader DefaultCompanyBlockReader();

// WorkCompany the end of the shown quarter, CompareCompany its start.
void ReadReportQuarter(DataContext& ctx, const CompanyBlockReader& read, int shownQuarter, int corporation,
                       const std::string& blockCodes);

// "for the period" and the quarter's first and last days, "April 1, 2012, to June 30, 2012".
std::string ReportPeriodText(const DataContext& ctx, int shownQuarter);

}  // namespace krvg

namespace krvg {

struct CompanyData;
class FigureTable;

// The strategic grid of a report: "Beginning" and "End" over columns 1 and 2, the report's own
// labels in column 0 ("Strategic" first, in bold italics).
FigureTable LayOutStrategicGrid(const std::array<const char*, 6>& labels);

// The strategic counts: markets, adopted products, units, accounts and securities in rows 1 to 5,
// at the quarter's start (column 1) and its end (column 2).
void FillStrategicCounts(const CompanyData& earlier, const CompanyData& later, FigureTable& table);

// Every cell outside the fixed rows and columns aligned right and centred.
void AlignReportBody(FigureTable& table, int fixedRows, int fixedCols);

// The hint of a pressed cell: its text, and with mode 1 the picture of that corporate unit
// beside it. An empty text shows nothing.
struct ReportHint {
  std::string Text;
  int Mode = 0;
  int Unit = 0;
  bool operator==(const ReportHint&) const = default;
};

}  // namespace krvg
