// The finance window's rules without its controls: the shapes, headings and colours of its grids,
// the figures of the accounts and securities grids, the refresh throttle, and the Applications
// panel's entry (types, choice lists, input row, editor keys and changes, spin steps). The window
// only moves what these functions return into its grids and controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "decisions/decision_context.h"
#include "decisions/decision_model.h"

namespace krvg {

// ---- colours (raw &H00BBGGRR& values) ------------------------------------------------------------
inline constexpr uint32_t kFinanceWindowBack = 0x00FFC0FFu;  // RGB(255, 192, 255)
inline constexpr uint32_t kFinanceFrameBack = 0x00C000C0u;   // RGB(192, 0, 192)
inline constexpr uint32_t kFinancePanelBack = 0x00800080u;   // RGB(128, 0, 128)
inline constexpr uint32_t kFinanceFixedBack = 0x00FF00FFu;   // RGB(255, 0, 255)
inline constexpr uint32_t kFinanceDataBack = 0x00FF80FFu;    // RGB(255, 128, 255): figures and row labels
inline constexpr uint32_t kFinanceEditBack = 0x00FFC0FFu;    // RGB(255, 192, 255): cells the player edits
inline constexpr uint32_t kFinanceEditText = 0x00000001u;    // RGB(1, 0, 0)
inline constexpr uint32_t kFinanceGridLines = 0x00C0C0C0u;   // RGB(192, 192, 192)
inline constexpr uint32_t kFinanceWhite = 0x00FFFFFFu;
inline constexpr uint32_t kFinanceBlack = 0x00000001u;
inline constexpr uint32_t kFinanceButtonText = 0x80000012u;  // the system button-text colour

inline constexpr int kFinanceAlignLeft = 1;
inline constexpr int kFinanceAlignCentre = 4;
inline constexpr int kFinanceAlignRight = 7;

// One cell write. Colours of 0 and an alignment or bold of -1 leave the cell's own.
struct FinanceCell {
  int Row = 0;
  int Col = 0;
  std::string Text;  // code page 1252
  uint32_t BackColor = 0;
  uint32_t ForeColor = 0;
  int Alignment = -1;
  int Bold = -1;
  bool WritesText = true;  // false: colours and alignment only, the text stays
  bool operator==(const FinanceCell&) const = default;
};
// A cell whose colours (and alignment) change while its text stays.
FinanceCell ColourOnly(int row, int col, uint32_t back, uint32_t fore = 0, int alignment = -1);

// A grid's shape and the cells written into it. Rows or Cols of -1 leave the grid's own. Shapes
// are applied in the order the grid control needs: FixedRows after a first Rows, then Rows.
struct FinanceGridPlan {
  int Rows = -1;
  int Cols = -1;
  int FixedRows = -1;
  int FixedCols = -1;
  int MergeCells = -1;
  std::vector<int> MergeRows;
  std::vector<int> MergeCols;
  std::vector<std::pair<int, int>> RowHeights;  // (row, twips)
  std::vector<std::pair<int, int>> ColWidths;   // (column, twips)
  std::vector<FinanceCell> Cells;
};

// The text in row `row`, column `col` of the plan (the last write wins); nullopt when unwritten.
std::optional<std::string> PlannedText(const FinanceGridPlan& plan, int row, int col);

// ---- the figures the window reads ---------------------------------------------------------------
// The prime rate in percent: series 1 of the price index table at its current point.
double PrimeRate(const DecisionContext& game);
// The account and security counts of the live data, held to the tables that hold them.
int LiveAccountCount(const CompanyData& live);
int LiveSecurityCount(const CompanyData& live);
// What loan j still owes, as a positive amount: the principal as granted less what was repaid.
float CurrentPrincipal(const CompanyData& live, int account);

// ---- LayOutFinanceGrids ------------------------------------------------------------------------------
FinanceGridPlan AccountsGridLayout(const DecisionContext& game);
FinanceGridPlan SecuritiesGridLayout(const DecisionContext& game);
FinanceGridPlan LoanLogGridLayout();
FinanceGridPlan TransactionsLogGridLayout(const DecisionContext& game);
FinanceGridPlan CharacteristicsGridLayout();
FinanceGridPlan ScheduleGridLayout();

// ShadeEditableCells: grid 1 the order column of the securities grid, grid 2 the input row of
// the applications grid for the application type; any other grid changes nothing.
std::vector<FinanceCell> EditableShading(int grid, int rows, int cols, int applicationType);

// ---- update_display and UpDateBourse ----------------------------------------------------------------
// The accounts grid's rows and figures from the live data and the prime rate.
FinanceGridPlan AccountsGridFigures(const DecisionContext& game);
// The securities grid's rows and figures at today's quotations. A security quoted 0 leaves its
// market price cell as it was.
FinanceGridPlan SecuritiesGridFigures(const DecisionContext& game);

// The accounts grid is redrawn at most once per refresh interval (a number of days, as the game
// keeps it), on the monotonic clock; a redraw asked for sooner is dropped.
class FinanceRefreshThrottle {
 public:
  bool Passes(double nowSeconds, double intervalDays);

 private:
  std::optional<double> last_;
};

// ---- the Applications panel ---------------------------------------------------------------------------
enum LoanApplicationType { kOverdraftApplication = 0, kRepaymentApplication = 1, kNewLoanApplication = 2 };

inline constexpr const char* kFrequencyList = "Quarterly,Annually,Monthly,";
// The longest loan period the repayment code's byte holds with its frequency digit.
inline constexpr int kLongestLoanPeriod = 25;

// A date typed into the effective-date cell: "dd.mm.yyyy" or "ddmmyyyy" spelling a real calendar
// day (year up to 9974); 0 for any other text, which then means the day after today.
int32_t ReadTypedDate(const std::string& text);
// The day after today: GameDate + 1 rounded to the nearest whole day.
int32_t DayAfterToday(double gameDate);

// Whether the editor takes the key: digits, backspace (8) and a "-" where a sale or a lowered
// facility may be typed. minusAllowed is true for the securities grid and for an overdraft.
bool EditorAcceptsKey(int keyAscii, bool minusAllowed, const std::string& text, int caret);

// What the panel asks of its controls after an event.
struct ApplicationPanelUpdate {
  std::vector<FinanceCell> Cells;        // the applications grid
  std::optional<std::string> EditorText;  // the editor's new text (already handled)
  std::optional<bool> ExecuteEnabled;     // execute(0)
  bool PlaceEditor = false;               // lay the editor over the selected cell
  bool SpinFocus = false;                 // the spin bar takes the focus
};

struct ApplicationTypeSetUp {
  std::string ComboText;             // "Accounts" or "Loan Types"
  std::vector<std::string> Entries;  // the choice list
  int GridCols = 0;
  std::string ExecuteTip;
  std::vector<FinanceCell> Cells;
};

struct ApplicationEntrySetUp {
  int Rows = 2;
  int Cols = 0;
  std::vector<std::pair<int, int>> ColWidths;
  std::vector<FinanceCell> Cells;  // headings, inputs and the shading of the input row
};

// The panel's state while the window is loaded, and the rules of its events. Every event writes
// the application being prepared into `application` (the game's CurrentLoanApplication).
class LoanApplicationEntry {
 public:
  // Opening the panel: "Overdraft", nothing picked, nothing entered.
  ApplicationTypeSetUp Open(const DecisionContext& game);
  // Option1.Click.
  ApplicationTypeSetUp ChooseType(int type, const DecisionContext& game);
  // Combo1.Click with the picked entry's text; dateCellText is what cell (1, 1) holds now.
  ApplicationEntrySetUp PickEntry(const std::string& entryText, const std::string& dateCellText,
                                  const DecisionContext& game, LoanApplicationRecord& application);
  // MsflexGrid1.Click(2) on the cell; cellText is the text of the cell clicked.
  ApplicationPanelUpdate SelectCell(int row, int col, const std::string& dateCellText, const DecisionContext& game,
                                    LoanApplicationRecord& application);
  // TextGrid.Change with the editor's text; areaOpen is IsDecisionAreaOpen(SatelliteNumber, 4).
  ApplicationPanelUpdate EditorChanged(const std::string& text, const DecisionContext& game,
                                       LoanApplicationRecord& application, bool areaOpen);
  // VScroll1.Change(2) after the bar moved to `value` (negative upward); gridCols is the grid's
  // column count. The caller puts the bar back to 0 (and ignores the change that causes).
  ApplicationPanelUpdate Spin(int value, int gridCols, const DecisionContext& game, LoanApplicationRecord& application,
                              bool areaOpen);
  // closebutton(2) and the start of a new type: nothing selected.
  void Deselect() { selectedRow_ = 0; }

  int Type() const { return type_; }
  int SelectedRow() const { return selectedRow_; }
  int SelectedColumn() const { return selectedCol_; }
  double SelectedValue() const { return selectedValue_; }
  double Entered(int i) const { return entered_[size_t(i)]; }
  int Account() const { return account_; }

 private:
  void ClearEntered() { entered_.fill(0.0); }
  std::string EffectiveDateText(double value) const;

  int type_ = kOverdraftApplication;
  int account_ = 0;  // the loan repaid
  std::array<double, 22> entered_{};
  int selectedRow_ = 0;
  int selectedCol_ = 0;
  double selectedValue_ = 0;
};

}  // namespace krvg
