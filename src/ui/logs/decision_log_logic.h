// The decision logs without Qt: which log a kind asks for and on which window, the records a
// corporation's decision file holds, and the texts, colours and alignments of every grid cell a
// log writes. decision_log.cpp puts the result into the grids of the window on show.
//
// ---- Adding a log ------------------------------------------------------------------------------
// One row of DecisionLogBranches() (decision_log_logic.cpp) per log: the kinds it answers, the
// Tag of the window it writes to, whether that window redraws afterwards, and a builder
//   void Build(const DecisionLogSource& source, int kind, DecisionLogFill& out)
// that reads its file with ReadLogRecords<R>(source, DecisionFile::...) and appends one
// LogGridFill per grid it writes. The first row whose kinds hold the kind is the one used; a kind
// without a row, or a window with another Tag, gets nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "decisions/decision_context.h"
#include "decisions/decision_model.h"
#include "figures/figure_table.h"  // the alignment codes and the names of regions and products

namespace krvg {

// ---- colours of the log cells --------------------------------------------------------------------
inline constexpr uint32_t kLogWhite = 0x00FFFFFFu;
inline constexpr uint32_t kLogPending = 0x80000004u;   // the system menu colour
inline constexpr uint32_t kLogInEffect = 0x00C0FFC0u;  // light green
inline constexpr uint32_t kLogDateCyan = 0x00FFFF00u;  // the decision date of the market logs

// The colour of a decision's row: pending before its effective day, in effect from that day on.
uint32_t LogStatusColor(double gameDate, int32_t effectiveDay);

// ---- what a log writes ---------------------------------------------------------------------------
struct LogCellWrite {
  int Row = 0;
  int Col = 0;
  std::string Text;       // code page 1252
  uint32_t BackColor = 0; // 0 leaves the cell's colour
  int Alignment = -1;     // -1 leaves the cell's alignment
  uint32_t ForeColor = 0; // 0 leaves the cell's text colour
  bool WriteForeColor = false;  // writes ForeColor even when it is 0 (black)
  bool operator==(const LogCellWrite&) const = default;
};

// One grid of the window on show, by name and index. The grid is hidden while it is written.
// CutRowsTo (when >= 0) is applied first, so that earlier rows go with their texts and colours;
// then Rows (when >= 0). Cells outside the grid's rows and columns are never written.
struct LogGridFill {
  std::string GridName;
  int Index = -1;
  int CutRowsTo = -1;
  int Rows = -1;
  std::vector<LogCellWrite> Cells;
  int GrowRowsTo = -1;  // a grid with fewer rows gets this many (after Rows)
};

// A table of Singles (area, unit 0..20, slot 0..21); reads and writes outside it do nothing.
template <int Areas>
struct DecisionTable3 {
  std::array<float, size_t(Areas) * 21 * 22> v{};
  static constexpr bool Inside(int a, int u, int c) { return a >= 0 && a < Areas && u >= 0 && u < 21 && c >= 0 && c < 22; }
  float At(int a, int u, int c) const { return Inside(a, u, c) ? v[size_t((a * 21 + u) * 22 + c)] : 0.0f; }
  void Set(int a, int u, int c, float x) {
    if (Inside(a, u, c)) v[size_t((a * 21 + u) * 22 + c)] = x;
  }
  void Clear() { v.fill(0.0f); }
};
// The latest decisions the production window's repeat buttons copy back: (0, unit, product + 1)
// a lot size, (1, unit, 0) tons and (1, unit, 1) their source.
using LatestDecisionsTable = DecisionTable3<3>;
struct LatestDecisionWrite {
  int Area = 0;
  int Unit = 0;
  int Slot = 0;
  float Value = 0;
  bool operator==(const LatestDecisionWrite&) const = default;
};
// A window that keeps the latest decisions (found by the service on the window on show).
class LatestDecisionsHolder {
 public:
  virtual ~LatestDecisionsHolder() = default;
  virtual LatestDecisionsTable& LatestDecisions() = 0;
};

// A list box of the window, emptied and filled with these items.
struct LogListFill {
  std::string ListName;
  std::vector<std::string> Items;  // code page 1252
};

// A point of the corporation's development series: the purchase value in thousands of the
// security traded at transaction Point, and the transaction's day counted from the game's start
// (in 64 bits: a decision file may hold any day).
struct DevelopmentPoint {
  int Security = 0;
  int Point = 0;
  float Value = 0;
  int64_t Day = 0;
  bool operator==(const DevelopmentPoint&) const = default;
};
inline constexpr int kMaxDevelopmentPoint = 1000;
inline constexpr int kMaxDevelopmentSeries = 50;

// The development chart keeps the series the securities log records (DevelopmentValues by series
// 0 to 50 and point 0 to 1000, DevelopmentDays by point).
class DevelopmentSeriesHolder {
 public:
  virtual ~DevelopmentSeriesHolder() = default;
  virtual void SetDevelopmentPoint(const DevelopmentPoint& point) = 0;
};

struct DecisionLogFill {
  std::vector<LogGridFill> Grids;
  std::vector<LogListFill> Lists;
  // The development series the securities log records while the development chart is on show.
  std::vector<DevelopmentPoint> Development;
  // The loan applications, for the bank statement's own rows (ApprovedLoansHolder).
  std::vector<LoanApplicationRecord> Loans;
  // Entries of the window's LatestDecisions, in order (later ones win).
  std::vector<LatestDecisionWrite> Latest;
  // Problems with the decision file, for standard error (one line per file).
  std::vector<std::string> Problems;
};

// A window whose statement describes the approved loans of the log (the bank statement): it is
// handed the log's records after its log grid has been written.
class ApprovedLoansHolder {
 public:
  virtual ~ApprovedLoansHolder() = default;
  virtual void WriteApprovedLoans(const std::vector<LoanApplicationRecord>& log) = 0;
};

// ---- reading a decision file ---------------------------------------------------------------------
// What a log reads from: the game (LiveCompany, the world's names, GameDate, AppFolder) and the
// corporation whose files are read.
struct DecisionLogSource {
  const DecisionContext& Game;
  int Corporation = 0;
};

// The decisions a corporation's file holds, oldest first. A missing file holds none and is not
// created. Only whole records that are present are returned, however many the header counts; a
// short file, or one whose count cannot be read (it then shows no decisions), is named in
// `problems`.
struct LogFileImage {
  BinaryImage Image;
  int Count = 0;  // decisions present
};
LogFileImage ReadLogFile(const DecisionLogSource& source, DecisionFile file, std::vector<std::string>& problems);
template <typename R>
std::vector<R> ReadLogRecords(const DecisionLogSource& source, DecisionFile file, std::vector<std::string>& problems) {
  const LogFileImage file_ = ReadLogFile(source, file, problems);
  std::vector<R> out;
  out.reserve(size_t(file_.Count));
  for (int i = 1; i <= file_.Count; ++i) out.push_back(R::Get(file_.Image, RecordOffset(i + 1, R::kLength)));
  return out;
}

// ---- names by position ---------------------------------------------------------------------------
// The live names of market m, product position p and unit u; "" for a position at or beyond
// LiveCompany's count (the caller names it by the record's own number where it has one).
std::string LiveMarketName(const DataContext& game, int market);
std::string LiveProductName(const DataContext& game, int product);
std::string LiveUnitRegionName(const DataContext& game, int unit);

// ---- the logs of the market window and the strategic logs ------------------------------------------
// The strategic decisions (structural file) into the grid `MsflexGrid2`(gridIndex): two header
// rows, a row per decision from row 2.
void BuildStrategicLog(const DecisionLogSource& source, int gridIndex, DecisionLogFill& out);
// Prices (2), advertising (3) and reserved inventory (5): the log MsflexGrid2(kind - 2) and the
// previous decisions of the decision grid MsflexGrid1(kind - 2).
void BuildMarketGroupLog(const DecisionLogSource& source, int kind, DecisionLogFill& out);
// Research and development (4): MsflexGrid2(2) and the previous decisions of MsflexGrid1(2).
void BuildDevelopmentLog(const DecisionLogSource& source, DecisionLogFill& out);

// ---- the loan applications log ------------------------------------------------------------------------
// Kind 15 on the finance window: MsflexGrid2(0), one header row and eleven columns, a row per
// application from row 1.
void BuildLoanApplicationsLog(const DecisionLogSource& source, int kind, DecisionLogFill& out);
// Kind 15 on the bank statement: the same log grid, and the records for the statement's rows.
void BuildBankStatementLoans(const DecisionLogSource& source, int kind, DecisionLogFill& out);

// ---- the securities transactions log ------------------------------------------------------------------
// Kind 16 on the finance window: MsflexGrid2(1), two header rows, a row per purchase or sale from
// row 2 with its profit or loss, and after it the units and purchase value of every security.
void BuildSecuritiesLog(const DecisionLogSource& source, int kind, DecisionLogFill& out);
// The same log on the development chart (Tag "develop"), which also records the development
// series: each transaction's security gets its purchase value at the transaction's point.
void BuildSecuritiesLogWithDevelopment(const DecisionLogSource& source, int kind, DecisionLogFill& out);

// ---- the logs of windows this edition does not have --------------------------------------------------
// Kind 17 on the survey display (Tag "displaysurvey"): MsflexGrid2, a row per ordered survey from
// row 1, and List1 with the six survey numbers of each.
void BuildSurveyLog(const DecisionLogSource& source, int kind, DecisionLogFill& out);
// Kind 18 into the balance sheet's MsflexGrid2(2): a row per asset sale from row 1.
void BuildAssetSaleLog(const DecisionLogSource& source, int kind, DecisionLogFill& out);
// Kind 19 into the balance sheet's MsflexGrid2(3): a row per stock application from row 1.
void BuildStockApplicationLog(const DecisionLogSource& source, int kind, DecisionLogFill& out);

// ---- the production window's logs -------------------------------------------------------------------
// Kind 6: the production log MsflexGrid2(0), the previous batch of every unit and product in
// MsflexGrid1(0) and the lot sizes of LatestDecisions; kind 60 the same without the log.
void BuildProductionLog(const DecisionLogSource& source, int kind, DecisionLogFill& out);
// Kind 7: the materials log MsflexGrid2(1) and the materials entries of LatestDecisions; kind 70
// only the entries of the decisions still under way.
void BuildMaterialsLog(const DecisionLogSource& source, int kind, DecisionLogFill& out);

// ---- the transport window's log --------------------------------------------------------------------
// Kind 8: the transport log MsflexGrid2(0), cut back to its header and a row per shipment from row 1;
// the units by number and the products by letter, whatever the corporation holds now.
void BuildTransportLog(const DecisionLogSource& source, int kind, DecisionLogFill& out);

// ---- the investment logs ---------------------------------------------------------------------------
// Kinds 12, 13 and 14 (k = kind - 12): the log MsflexGrid2(k) of every investment of the kind and
// the previous investment of every unit in columns 7 and 8 of MsflexGrid1(k). Kinds 120, 130 and
// 140 (right after a submit): only the previous investments still ahead of the game date.
void BuildInvestmentLog(const DecisionLogSource& source, int kind, DecisionLogFill& out);

// ---- the dispatch by kind ------------------------------------------------------------------------
using DecisionLogBuilder = void (*)(const DecisionLogSource& source, int kind, DecisionLogFill& out);
struct DecisionLogBranch {
  std::vector<int> Kinds;
  std::string_view WindowTag;     // the Tag of the window the log writes to
  bool RedrawsWindow = false;     // the window's refresh method runs after the log
  DecisionLogBuilder Build = nullptr;
  // A log addressed to one window class, loaded, whatever window is on show; its grids are
  // written only where that window carries them. Empty: the window on show.
  std::string_view WindowClass = {};
};
const std::vector<DecisionLogBranch>& DecisionLogBranches();
// The branch of the kind on a window with this Tag, or nullptr.
const DecisionLogBranch* DecisionLogBranchFor(int kind, std::string_view tag);
// The branch of the kind that writes to a window class of its own, or nullptr.
const DecisionLogBranch* AddressedDecisionLogBranch(int kind);

// What the log of the kind writes on a window with this Tag: nothing for another window (the file
// is then not read at all) or for a kind without a log.
DecisionLogFill BuildDecisionLog(const DecisionContext& game, int corporation, int kind, std::string_view tag);

}  // namespace krvg
