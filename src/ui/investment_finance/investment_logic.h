// The rules of the investment decisions window without Qt: the texts and colours of its three
// decision grids, three activity grids and four log grids, the amounts entered per unit and what a
// spin of the bar makes of them, the previews of the resulting productivity or capacity and of the
// effective day, the lines of the strategic panels, the checks and questions before an execution
// and the decisions then sent, the cell hints and the refresh throttle. investment_window only
// moves these values in and out of its controls.
//
// Decision grids k: 0 production improvement (euros), 1 capacity investment and 2 warehouse
// investment (thousands of euros). Unit u stands in row u + 2 of a decision grid. Strategic panels
// p: 0 establish, 1 abolish, 2 move. Execute buttons i: 0 to 2 the grids, 3 to 5 the panels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_context.h"

namespace krvg {

// ---- colours (&H00BBGGRR&) -------------------------------------------------------------------------
inline constexpr uint32_t kInvestBlack = 0x00000001u;  // black that is not "no colour"
inline constexpr uint32_t kInvestWhite = 0x00FFFFFFu;
inline constexpr uint32_t kInvestMenuColour = 0x80000004u;  // the system menu colour
inline constexpr uint32_t kInvestSelectedBack = 0x00000080u;
inline constexpr uint32_t kInvestOverLimitBack = 0x000000FFu;
inline constexpr uint32_t kInvestWindowBack = 0x00E0E0E0u;
inline constexpr uint32_t kInvestLogPanelBack = 0x00404040u;
inline constexpr uint32_t kInvestStrategicBack = 0x00808080u;
inline constexpr uint32_t kInvestCaptionBlue = 0x00400000u;
inline constexpr int kInvestRightCentre = 7;
inline constexpr int kInvestLeftCentre = 1;
inline constexpr int kInvestCentreCentre = 4;

struct InvestColors {
  uint32_t Back = 0;
  uint32_t Fore = 0;
  bool operator==(const InvestColors&) const = default;
};
// The name cells of a unit by its status: operational, under construction, being abolished,
// abolished; every status from 4 on is a move to region status - 4.
InvestColors InvestmentUnitColors(int status);

// The live unit count, held to the 21 units the tables have.
int InvestmentUnitCount(const CompanyData& live);

// ---- texts of the layout ---------------------------------------------------------------------------
// Header row (0 or 1) of decision grid k, column c.
std::string DecisionHeader(int k, int row, int col);
// Column c of the log grid and activity grid k (one header row).
std::string InvestmentLogHeader(int k, int col);
// Header row (0 or 1) of the strategic log, column c.
std::string StrategicLogHeader(int row, int col);
std::string DecisionFrameCaption(int k);
std::string LogPanelCaption(int j);
// "Current Capacity Investment Activities (3)".
std::string ActivityCaption(int k, int pending);
// The trimmed name of the unit's region ("" for a unit or region outside the tables).
std::string UnitRegionText(const DataContext& game, int unit);

// The four prompts of the combo boxes and their lists: regions for 0 and 3, units for 1 and 2
// ("Unit 1 in North"), units of every status.
std::string ComboPrompt(int combo);
std::vector<std::string> ComboItems(const DataContext& game, int combo);

// ---- current values ---------------------------------------------------------------------------------
// The regional productivity index of the unit's region at the schedule's current point.
float UnitProductivityIndex(const GameContext& game, int unit);
// Column 2 of unit u in grid k: productivity x 100 ("0.0"), effective capacity ("#"), warehouse
// capacity ("#").
std::string CurrentValueText(const GameContext& game, int k, int unit);

// ---- the entries ------------------------------------------------------------------------------------
// The amounts entered per grid and grid row; only column 3 is ever executed. Reads and writes
// outside the three grids' 23 rows and 9 columns do nothing.
class InvestmentInputs {
 public:
  double At(int k, int row, int col) const;
  void Set(int k, int row, int col, double value);
  void Clear(int k);
  void ClearAll();
  // Whether some unit row of grid k holds an amount other than 0.
  bool HoldsAmount(int k, int units) const;

 private:
  static bool Inside(int k, int row, int col) { return k >= 0 && k < 3 && row >= 0 && row < 23 && col >= 0 && col < 9; }
  std::array<double, 3 * 23 * 9> values_{};
};

// The amount after the bar moved from lastValue to newValue: 100 more per step towards the top,
// never below 0.
double SpunAmount(double entered, int lastValue, int newValue);

// What the row of the amount cell shows: the amount (with the row's blank), the decision date,
// the resulting value and the effective date. Result is nullopt where the row keeps its text.
struct AmountPreview {
  std::string Amount;
  std::string DecisionDate;
  std::optional<std::string> Result;
  std::string EffectiveDate;
};
// After a click on the amount cell of unit u (row u + 2): the result only for improvements.
AmountPreview PreviewOnSelect(const GameContext& game, int k, int unit, double amount);
// After a spin: the result of every grid.
AmountPreview PreviewOnSpin(const GameContext& game, int k, int unit, double amount);

// ---- the strategic panels ------------------------------------------------------------------------------
// "Corporate Unit becomes operational on 24.02.2012" for a region r (panel 0), "... will be
// abolished by ..." for a unit (panel 1), "... move will be completed by ..." for a unit and a
// new region (panel 2).
std::string EstablishDateLine(const GameContext& game, int region);
std::string AbolishDateLine(const GameContext& game, int unit);
std::string MoveDateLine(const GameContext& game, int unit, int region);
// "Unit 3" padded to 20 characters and the unit-picture digit "0".
std::string NewUnitName(int unit);

// ---- execution -------------------------------------------------------------------------------------------
inline constexpr int kMaxUnits = 21;
// "Execute Capacity Investment Decision" and so on, for i = 0 to 5.
std::string InvestmentExecuteTitle(int i);
// The refusal before a grid's execution: the capacity limit (grid 1), with the rows of every
// amount over it; "" when the grid may be executed.
struct GridCheck {
  std::string Refusal;
  std::vector<int> OverLimitRows;
};
GridCheck CheckGrid(int k, const InvestmentInputs& inputs, int units);
// The refusal of a strategic decision: establishing beyond 21 units, abolishing or moving a unit
// that is not operational. "" when it may go.
std::string CheckEstablish(int unitsFiled);
std::string CheckAbolishOrMove(const GameContext& game, int panel, int unit);
// The question before grid k, with one line per unit that has an amount (CR LF line ends).
std::string GridConfirmation(const GameContext& game, int k, const InvestmentInputs& inputs, int units);
std::string EstablishQuestion(const DataContext& game, int region);
std::string AbolishQuestion(const DataContext& game, int unit);
std::string MoveQuestion(const DataContext& game, int unit, int region);
// The investments of grid k in the order they are sent: unit and amount in euros.
struct InvestmentToSend {
  int Unit = 0;
  float Amount = 0;
  bool operator==(const InvestmentToSend&) const = default;
};
std::vector<InvestmentToSend> InvestmentsToSend(int k, const InvestmentInputs& inputs, int units);

// ---- the activity grids --------------------------------------------------------------------------------------
// The pending investments of kind 12 + k still ahead of the game date, one row each from row 1,
// with their units in order; the caption counts the whole pending list.
struct ActivityRow {
  int Unit = 0;
  std::array<std::string, 5> Texts;
};
struct ActivityList {
  std::vector<ActivityRow> Rows;
  std::string Caption;
};
ActivityList BuildActivityList(const GameContext& game, int k);

// ---- cell hints ------------------------------------------------------------------------------------------------
struct InvestmentHint {
  std::string Text;  // "" shows nothing
  int Mode = 0;      // 1: the unit's picture beside the text
  int Unit = 0;
  bool operator==(const InvestmentHint&) const = default;
};
// Decision grid k, the pressed cell and its text.
InvestmentHint DecisionCellHint(const DataContext& game, int k, int row, int col, const std::string& cellText);
// Activity grid k: the units of its listed rows, in row order from row 1.
InvestmentHint ActivityCellHint(const DataContext& game, int row, int col, const std::vector<int>& rowUnits);

// ---- the refresh ----------------------------------------------------------------------------------------------
// What the window keeps while it is unloaded: when it last redrew (monotonic seconds), the unit
// states it last showed and whether the next redraw relabels the units.
struct InvestmentRefreshState {
  std::optional<double> LastRefreshSeconds;
  bool ForceRelabel = false;
  std::array<uint8_t, kMaxUnits> SavedUnitStatus{};
};
// Everything the window keeps between its loads: the refresh state and the last selection.
struct InvestmentWindowState {
  InvestmentRefreshState Refresh;
  int SelectedGrid = 0;
  int SelectedRow = 0;  // 0: nothing selected
  int SelectedColumn = 0;
  double EnteredAmount = 0;
  int LastScrollValue = 0;
  int StrategicPanel = 0;
};
// At most one redraw per interval (in days, as the game keeps it); calls that come sooner are
// dropped. The clock is monotonic, so midnight never freezes the window.
bool PassesInvestmentThrottle(InvestmentRefreshState& state, double nowSeconds, double intervalDays);
// Whether the unit labels are rebuilt: a unit changed its status, or a relabel was asked for (the
// request is then taken).
bool TakeRelabel(InvestmentRefreshState& state, const CompanyData& live);

}  // namespace krvg
