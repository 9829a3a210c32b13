// The production window's decisions without Qt: when a batch can start and how long it runs, the
// batch characteristics sheet, which cells take input and how the spin bar steps them, the dates
// shown beside an entry, the checks and questions of the executions, and what Repeat puts back.
// production_window only moves these values in and out of its controls and sends the decisions.
//
// Rows and columns are those of the decision grids: grid 0 has unit u in row u + 3, the new
// overtime level in column 4 and product slot p's lot size in column 8p + 5 with its decision,
// start and due date to the right; grid 1 has unit u in row u + 1, tons in column 2, the source
// in column 3, the decision and due dates in columns 4 and 5.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "decisions/decision_context.h"
#include "ui/production/production_logic.h"

namespace krvg {

// The source code of a purchase from the vendor; any other source is the unit it comes from.
inline constexpr int kVendorSource = 100;
// A vendor purchase may be at most this many tons per unit and decision.
inline constexpr float kPurchaseLimitTons = 64.0f;
inline constexpr uint32_t kProdSelected = 0x00000080u;  // the selected or shown input cell

// ---- batch timing ------------------------------------------------------------------------------------
// The unit's monthly machine hours at its current overtime and its region's productivity index.
double EffectiveCapacity(const DataContext& game, int unit);
// The first day a new batch of the unit can start: the day after the game date, and after the due
// day of every order of the corporation's own that the unit has pending, rounded half to even.
int32_t EarliestBatchStart(const DecisionContext& game, int corporation, int unit);
// The batch's production time in days; 0 when the unit has no effective capacity.
double BatchProductionDays(const DecisionContext& game, double lot, int unit, int product);

// ---- the batch characteristics sheet -------------------------------------------------------------------
struct BatchRef {
  int Unit = 0;
  int Product = 0;
  bool operator==(const BatchRef&) const = default;
};
// The entered lot sizes in the order the sheet shows them: by unit, then by product. Only units
// at work and products in effect: what only Repeat could put elsewhere is never queued.
std::vector<BatchRef> BuildBatchQueue(const ProductionDecisionInputs& inputs, const CompanyData& live);
// True while a lot size the sheet could show is left in the grid (with capacity when asked).
bool HoldsQueueableLot(const ProductionDecisionInputs& inputs, const CompanyData& live, bool withCapacity);
// A lot for a unit without capacity is refused before its sheet is shown.
bool IsInfeasibleBatch(double lot, const CompanyData& live, int unit);
inline constexpr const char* kInfeasibleBatchTitle = "Infeasible Batch";
std::string InfeasibleBatchText(const DataContext& game, double lot, int unit, int product);
// The batch on show gets its decision, start and due day when its lot is above 0; a lot of 0 or
// less keeps the days it had.
void DateShownBatch(const DecisionContext& game, int corporation, ProductionOrderRecord& shown);

struct SheetCell {
  int Row = 0;
  int Col = 0;
  std::string Text;
  bool Bold = false;
  bool operator==(const SheetCell&) const = default;
};
// Rows 0 to 22 of the sheet for the batch on show, the batchNumber-th of its queue: the title
// rows in column 1 (row 1 in columns 1 and 2), the figures in column 2 ("" where a figure does
// not apply).
std::vector<SheetCell> BatchSheetCells(const DecisionContext& game, const ProductionOrderRecord& shown, int batchNumber);

inline constexpr const char* kReleaseTitle = "Execute Production Decision";
std::string ReleaseQuestion(const DataContext& game, const ProductionOrderRecord& shown);
// Tons of materials the batch needs.
double MaterialRequirement(const DecisionContext& game, int unit, int product, double lot);
inline constexpr const char* kConstraintTitle = "Constraint Violation";
std::string MaterialRequirementsText(const DataContext& game, int unit, double lot, double requirement,
                                     double available);

// Materials the window sent away from a unit (released batches, moves) and that the live state
// does not show yet: they count against the unit's stock until its live figure changes.
struct MaterialsTaken {
  std::array<float, 21> Tons{};
  std::array<float, 21> SeenLive{};
  double AvailableOf(const CompanyData& live, int unit);
  void Take(const CompanyData& live, int unit, double tons);
};

// ---- entry -----------------------------------------------------------------------------------------------
enum class ProdInput { Overtime, LotSize, Amount, Source };
struct ProdInputCell {
  ProdInput Kind = ProdInput::Overtime;
  int Unit = 0;
  int Product = 0;  // lot sizes only
  bool operator==(const ProdInputCell&) const = default;
};
// The input cell at (row, col) of decision grid `grid` with `rows` x `cols` cells; nullopt for
// header, display and out-of-grid cells.
std::optional<ProdInputCell> ProductionInputCellAt(int grid, int row, int col, int rows, int cols);
struct SpinSteps {
  int Small = 1;
  int Large = 1;
};
SpinSteps SpinStepsOf(ProdInput kind);
// A unit at work, and for a lot size a product in effect: only then does a cell take a value.
bool CellTakesInput(const CompanyData& live, const ProdInputCell& cell);
// The region's overtime limit in percent.
double OvertimeLimit(const DecisionContext& game, int unit);
// One step of the spin bar from spinBase to position, in 32 bits: up (a lower position) adds.
double SpunValue(double value, int spinBase, int position);
// The next source of unit u's materials in the direction of the step: through the vendor and the
// corporation's units, passing over u itself and units not at work.
int NextSource(int source, bool up, int unit, const CompanyData& live);
// "Vendor" or the unit's name.
std::string SourceText(const DataContext& game, int source);
// OddBlank(row + col) and the value formatted "0".
std::string InputText(int row, int col, double value);

// The decision, start and due date beside a lot size: on a click the due day rounded half to
// even, on a step its date part.
struct BatchDateTexts {
  std::string Decision;
  std::string Start;
  std::string Due;
  bool operator==(const BatchDateTexts&) const = default;
};
BatchDateTexts BatchDatePreview(const DecisionContext& game, int corporation, int unit, int product, double lot,
                                bool onClick);
// The day materials for unit u from `source` arrive when decided now.
int32_t MaterialDueDay(const DecisionContext& game, int unit, int source);

// ---- executing materials and overtime ---------------------------------------------------------------------------
struct MaterialOrderLine {
  int Unit = 0;
  int Source = 0;
  float Tons = 0;
  bool operator==(const MaterialOrderLine&) const = default;
};
struct MaterialCheck {
  int Code = 0;                        // 0 passes, 1 a move refused, 2 a purchase over the limit
  std::vector<ProdCellText> Refused;   // the cells marked red (texts unused)
  std::vector<MaterialOrderLine> Orders;
};
// Every unit's tons: a move from its source's stock (less what the window already took, and
// summed over the moves from one source), a purchase within the limit. A move from the unit
// itself or from no unit is refused like one beyond stock. Rows whose unit or source is not at
// work are left out.
MaterialCheck CheckMaterialDecisions(const DataContext& game, const ProductionDecisionInputs& inputs,
                                     MaterialsTaken& taken);
inline constexpr const char* kMoveInfeasible = "Move Infeasible";
inline constexpr const char* kMoveInfeasibleTitle = "Execute Materials Move";
inline constexpr const char* kPurchaseLimitText = "Limitation for Purchased Amount (< 64 tons) is exceeded.";
inline constexpr const char* kPurchaseLimitTitle = "Execution Violation";
inline constexpr const char* kMaterialsTitle = "Execute Materials Decisions";
std::string MaterialsQuestion(const DataContext& game, const std::vector<MaterialOrderLine>& orders);

struct OvertimeChange {
  int Unit = 0;
  float Level = 0;
  bool operator==(const OvertimeChange&) const = default;
};
// Every unit whose new level (an untouched cell counts 0) differs from its current one.
std::vector<OvertimeChange> OvertimeChanges(const DataContext& game, const ProductionDecisionInputs& inputs);
inline constexpr const char* kOvertimeTitle = "Execute Overtime Decisions";
std::string OvertimeQuestion(const DataContext& game, const std::vector<OvertimeChange>& changes);

// ---- repeat -----------------------------------------------------------------------------------------------------
// A latest batch put back: its lot and the texts of its four cells, one after the other in its
// unit from the earliest start day.
struct RepeatedBatch {
  int Unit = 0;
  int Product = 0;
  float Lot = 0;
  std::array<std::string, 4> Texts;  // lot, decision, start and due date
};
std::vector<RepeatedBatch> RepeatBatches(const DecisionContext& game, int corporation, const LatestDecisionsTable& latest);

}  // namespace krvg
