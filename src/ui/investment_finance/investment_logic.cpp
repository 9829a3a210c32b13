/*
 * Computes, without touching any control, what the investment window shows and sends: header and
 * caption texts picked from comma lists with GetListItem, current values and previews read from
 * the live company and the parameter tables, checks and confirmation texts, and the decisions to
 * send. Entered amounts live in InvestmentInputs, keyed by grid k, row and column, and CheckGrid,
 * GridConfirmation and InvestmentsToSend all read column 3 of rows u + 2 from it. A unit's region
 * comes from UnitRegion and every parameter read goes through Cell, so a bad unit or region turns
 * into a zero parameter rather than an out-of-range read. The refresh functions keep their state
 * in an InvestmentRefreshState that the caller holds between calls.
 */
#include "ui/investment_finance/investment_logic.h"

#include <algorithm>
#include <cmath>

#include "data/format.h"
#include "data/text_helpers.h"
#include "engine/market_model.h"
#include "engine/response_functions.h"
#include "figures/figure_table.h"

namespace krvg {

namespace {

// A one-character string of byte 128, placed before amounts in hints, refusals and confirmations
// as the currency sign.
const std::string kEuro(1, char(128));
// Line ends of the confirmation text built by GridConfirmation.
const std::string kCrLf = "\r\n";

std::string DateText(double day) { return Format(day, "dd.mm.yyyy"); }

// Drops the time of day, so 1234.75 gives day 1234; decision and effective dates in previews count
// from this whole day.
double Today(const DecisionContext& game) { return std::floor(game.GameDate); }

// Gives -1 for a unit outside 0 to 20; Cell then returns 0 for that region, so the lead days and
// parameters become 0.
int UnitRegion(const DataContext& game, int unit) {
  if (unit < 0 || unit >= kMaxUnits) return -1;
  return game.LiveCompany.UnitRegions[size_t(unit)];
}

// A parameter cell, or 0 for a region outside the tables (a damaged file): a preview then shows
// the day itself instead of ending the game.
template <typename Matrix>
double Cell(const Matrix& m, int i, int j) {
  // rows() and cols() are called on the type, so the bounds come from the matrix type itself.
  if (i < 0 || i >= Matrix::rows() || j < 0 || j >= Matrix::cols()) return 0.0;
  return m(i, j);
}

// "Unit 1: Unit 1 in North", the unit's text in the hints.
std::string UnitHintText(const DataContext& game, int unit) {
  return "Unit" + std::string(" ") + NumberText(unit + 1) + ": " + GetUnitName(game, unit) + " in " +
         UnitRegionText(game, unit);
}

// The money unit of an amount column: euros for improvements, thousands for the others.
std::string AmountUnitHint(int k) { return k == 0 ? "   " + kEuro + "   " : " " + kEuro + "1000 "; }

}  // namespace

// The status is clamped to 0..4, so every move status from 4 up shares the last pair and a
// negative status takes the first. The pair is returned back first, fore second, as InvestColors
// orders them.
InvestColors InvestmentUnitColors(int status) {
  static const uint32_t fore[] = {0xFFFFFF, 0xFFFFFF, 0x000001, 0xFFFFFF, 0xFFFFFF};
  static const uint32_t back[] = {0x808080, 0x000001, 0x8080FF, 0x0000FF, 0x800000};
  const size_t i = size_t(std::clamp(status, 0, 4));
  return {back[i], fore[i]};
}

// Holds NumberOfUnits to 0..21, so loops over units never index past the 21-entry unit arrays.
int InvestmentUnitCount(const CompanyData& live) { return std::clamp<int>(live.NumberOfUnits, 0, kMaxUnits); }

// ---- layout texts ----------------------------------------------------------------------------------

std::string DecisionHeader(int k, int row, int col) {
  // The first index is the header row (0, or any other row for the second line) and the second the
  // grid: improvement wording for k 0, capacity wording for every other k. GetListItem counts from
  // 1, so col 0 takes item 1; for example DecisionHeader(1, 1, 3) gives item 4, "Investment".
  static const char* const rows[2][2] = {
      {" ,Region,Current Productivity,Current Decision,Current Decision,Current Decision,Current Decision,Previous "
       "Decision,Previous Decision,",
       " ,Region,Current Capacity,Current Decision,Current Decision,Current Decision,Current Decision,Previous "
       "Decision,Previous Decision,"},
      {" ,Region,Current Productivity,Expenditure,Date,Productivity,Effective,Expenditure,Date,",
       " ,Region,Current Capacity,Investment,Date,Capacity,Effective,Investment,Date,"}};
  return GetListItem(rows[row == 0 ? 0 : 1][k == 0 ? 0 : 1], col + 1);
}

std::string InvestmentLogHeader(int k, int col) {
  // Improvement logs call the amount "Expenditure", the other two "Investment"; column c is item c
  // + 1.
  return GetListItem(k == 0 ? "Date,Unit,Region,Expenditure,Effective," : "Date,Unit,Region,Investment,Effective,",
                     col + 1);
}

std::string StrategicLogHeader(int row, int col) {
  // Row 0 names both move columns "Moved Corporate Unit"; the second row splits them into "From"
  // and "To".
  return GetListItem(row == 0 ? "Date,No,Established Market,Adopted Product,Established Corporate Unit,Moved Corporate "
                                "Unit,Moved Corporate Unit,Abolished Corporate Unit,Effective,"
                              : "Date,No,Established Market,Adopted Product,Established Corporate Unit,From,To,"
                                "Abolished Corporate Unit,Effective,",
                     col + 1);
}

std::string DecisionFrameCaption(int k) {
  return GetListItem("Production Improvement Decisions,Capacity Investment Decisions,Warehouse Investment Decisions,",
                     k + 1);
}

std::string LogPanelCaption(int j) {
  return GetListItem("Improvement Decisions Log,Capacity Investment Decisions Log,Warehouse Investment Decisions "
                     "Log,Stategic Decisions Log,",
                     j + 1);
}

// The count passed in is appended in brackets, e.g. k 2 with 5 pending gives "Current Warehouse
// Investment Activities (5)".
std::string ActivityCaption(int k, int pending) {
  return GetListItem("Current Improvement Activities,Current Capacity Investment Activities,Current Warehouse "
                     "Investment Activities,",
                     k + 1) +
         " (" + NumberText(pending) + ")";
}

std::string UnitRegionText(const DataContext& game, int unit) { return RegionName(game, UnitRegion(game, unit)); }

std::string ComboPrompt(int combo) {
  return GetListItem("Select Region for New Corporate Unit,Select Corporate Unit to be Abolished,Select Corporate Unit "
                     "to be Moved,Select New Region,",
                     combo + 1);
}

// Combos 0 and 3 list regions, with the region count also held to 21; combos 1 and 2 list every
// unit up to InvestmentUnitCount, whatever its status, as "name in region".
std::vector<std::string> ComboItems(const DataContext& game, int combo) {
  std::vector<std::string> items;
  if (combo == 0 || combo == 3) {
    const int regions = std::clamp<int>(game.NumberOfRegions, 0, kMaxUnits);
    for (int r = 0; r < regions; ++r) items.push_back(RegionName(game, r));
  } else {
    const int units = InvestmentUnitCount(game.LiveCompany);
    for (int u = 0; u < units; ++u) items.push_back(GetUnitName(game, u) + " in " + UnitRegionText(game, u));
  }
  return items;
}

// ---- current values -----------------------------------------------------------------------------------

float UnitProductivityIndex(const GameContext& game, int unit) {
  // A region outside 0..20 gives index 0, which in CurrentValueText makes the effective capacity
  // 0.
  const int region = UnitRegion(game, unit);
  if (region < 0 || region >= kMaxUnits) return 0.0f;
  return ProductivityIndex(game, region);
}

// Any k other than 0 and 1 falls through to the warehouse capacity.
std::string CurrentValueText(const GameContext& game, int k, int unit) {
  if (unit < 0 || unit >= kMaxUnits) return {};
  const CompanyData& live = game.LiveCompany;
  switch (k) {
    case 0: return Format(live.UnitProductivity(unit) * 100.0, "0.0");
    case 1: {
      // In the order the game has always worked it out, so the last digit never differs.
      const double capacity =
          (1.0 + live.OvertimeLevel(unit) / 100.0) * UnitProductivityIndex(game, unit) * live.PlantCapacity(unit) / 100.0;
      return Format(capacity, "#");
    }
    default: return Format(live.UnitWarehouseCapacity(unit), "#");
  }
}

// ---- entries --------------------------------------------------------------------------------------------

double InvestmentInputs::At(int k, int row, int col) const {
  // Flat index (k × 23 + row) × 9 + col; for k 1, row 2, col 3 that is 25 × 9 + 3 = 228. Reads
  // outside the grid give 0.
  return Inside(k, row, col) ? values_[size_t((k * 23 + row) * 9 + col)] : 0.0;
}

void InvestmentInputs::Set(int k, int row, int col, double value) {
  if (Inside(k, row, col)) values_[size_t((k * 23 + row) * 9 + col)] = value;
}

void InvestmentInputs::Clear(int k) {
  // Goes through Set, so a k outside 0..2 clears nothing.
  for (int row = 0; row < 23; ++row)
    for (int col = 0; col < 9; ++col) Set(k, row, col, 0.0);
}

void InvestmentInputs::ClearAll() { values_.fill(0.0); }

// Only column 3 of the unit rows 2 to units + 1 is checked; with units capped at 21 these rows end
// at 22, the last of 23.
bool InvestmentInputs::HoldsAmount(int k, int units) const {
  for (int u = 0; u < std::min(units, kMaxUnits); ++u)
    if (At(k, u + 2, 3) != 0) return true;
  return false;
}

// Each step of the bar changes the amount by 100, and a lower value adds. Entered 500, from 10 to
// 8 gives 700; from 10 to 13 gives 200; from 10 to 16 would be -100 and gives 0.
double SpunAmount(double entered, int lastValue, int newValue) {
  if (newValue == lastValue) return entered;
  return std::max(entered + (lastValue - newValue) * 100.0, 0.0);
}

namespace {

// The improvement table is read by region row and column 4, while the investment table takes the
// region as its column, from row 6 for capacity and row 9 for warehouses. An unknown region gives
// 0 days.
double LeadDays(const GameContext& game, int k, int region) {
  const ParameterTables& P = game.Params;
  switch (k) {
    case 0: return Cell(P.ImprovementParameters, region, 4);
    case 1: return Cell(P.RegionalInvestmentParameters, 6, region);
    default: return Cell(P.RegionalInvestmentParameters, 9, region);
  }
}

std::string ResultText(const GameContext& game, int k, int unit, double amount) {
  const CompanyData& live = game.LiveCompany;
  const int region = UnitRegion(game, unit);
  const ParameterTables& P = game.Params;
  switch (k) {
    case 0: {
      // Without a valid region the factor is 1.0, so the preview repeats the current productivity.
      const double factor = region >= 0 && region < kMaxUnits ? ComputeSaturationFactor(game, amount, region) : 1.0;
      return Format(factor * live.UnitProductivity(unit) * 100.0, "0.0");
    }
    case 1: {
      // Adds the row-4 parameter times amount / 1000 to the plant capacity, then applies the same
      // overtime and index factors as CurrentValueText. Example: parameter 2, amount 1000, plant
      // 5000, overtime 20, index 110: (2 + 5000) × 1.2 × 110 / 100 = 6602.64, shown as "6603".
      const double capacity = (1.0 + live.OvertimeLevel(unit) / 100.0) * UnitProductivityIndex(game, unit) / 100.0 *
                              (Cell(P.RegionalInvestmentParameters, 4, region) * amount / 1000.0 +
                               live.PlantCapacity(unit));
      return Format(capacity, "0");
    }
    default:
      return Format(Cell(P.RegionalInvestmentParameters, 7, region) * amount / 1000.0 + live.UnitWarehouseCapacity(unit),
                    "0");
  }
}

// The effective date is today plus the lead days, so a region outside the tables gives the
// decision date itself; Result stays nullopt unless withResult is set.
AmountPreview Preview(const GameContext& game, int k, int unit, double amount, bool withResult) {
  const int row = unit + 2;
  AmountPreview p;
  // The amount is prefixed with OddBlank of row + 3, where row = unit + 2 is the unit's grid row.
  p.Amount = OddBlank(row + 3) + Format(amount, "#,0");
  p.DecisionDate = DateText(Today(game));
  if (withResult) p.Result = ResultText(game, k, unit, amount);
  p.EffectiveDate = DateText(Today(game) + LeadDays(game, k, UnitRegion(game, unit)));
  return p;
}

}  // namespace

AmountPreview PreviewOnSelect(const GameContext& game, int k, int unit, double amount) {
  // The resulting capacities are shown once the amount changes.
  return Preview(game, k, unit, amount, k == 0);
}

AmountPreview PreviewOnSpin(const GameContext& game, int k, int unit, double amount) {
  return Preview(game, k, unit, amount, true);
}

// ---- strategic panels ---------------------------------------------------------------------------------

std::string EstablishDateLine(const GameContext& game, int region) {
  // The parameter from row 1 of the new region is added before flooring, so the sum of date and
  // lead time is what is rounded down.
  return "Corporate Unit becomes operational on " +
         DateText(std::floor(game.GameDate + Cell(game.Params.RegionalInvestmentParameters, 1, region)));
}

std::string AbolishDateLine(const GameContext& game, int unit) {
  // Uses row 3 of the unit's current region; an out-of-range unit reads region -1 and gets 0 days.
  return "Corporate Unit will be abolished by " +
         DateText(std::floor(game.GameDate + Cell(game.Params.RegionalInvestmentParameters, 3, UnitRegion(game, unit))));
}

std::string MoveDateLine(const GameContext& game, int unit, int region) {
  // The row is the unit's current region and the column 3 × the new region, e.g. column 6 for new
  // region 2.
  return "Corporate Unit move will be completed by " +
         DateText(std::floor(game.GameDate + Cell(game.Params.UnitMoveParameters, UnitRegion(game, unit), 3 * region)));
}

// The name is fitted to 20 characters before the "0" is added, so the result is 21 characters.
std::string NewUnitName(int unit) { return FitText("Unit " + NumberText(unit + 1), 20) + "0"; }

// ---- execution ---------------------------------------------------------------------------------------------

std::string InvestmentExecuteTitle(int i) {
  // Items 1 to 6 of the list cover i = 0 to 5: the three grids, then the three panels.
  return "Execute " +
         GetListItem("Production Improvement,Capacity Investment,Warehouse Investment,Establish New Corporate "
                     "Unit,Abolish Old Corporate Unit,Move Corporate Unit to New Region,",
                     i + 1) +
         " Decision";
}

GridCheck CheckGrid(int k, const InvestmentInputs& inputs, int units) {
  GridCheck check;
  // Only the capacity grid has a limit; every other grid passes with an empty refusal.
  if (k != 1) return check;
  // Amounts here are in thousands, so over 5000 means over 5 million. For entries 4000, 6000 and
  // 5000 in units 0 to 2, only row 3 is listed, since 5000 is not over the limit.
  for (int u = 0; u < std::min(units, kMaxUnits); ++u)
    if (inputs.At(1, u + 2, 3) > 5000) {
      check.Refusal = "Limitation for Investment in Capacity is exceeded (< " + kEuro + "5 million)";
      check.OverLimitRows.push_back(u + 2);
    }
  return check;
}

std::string CheckEstablish(int unitsFiled) {
  // With 21 units already filed there is no room for another.
  if (unitsFiled >= kMaxUnits) return "No more than 21 Corporate Units are possible.";
  return {};
}

std::string CheckAbolishOrMove(const GameContext& game, int panel, int unit) {
  // An empty refusal for a unit outside 0..20 or with status 0; any other status refuses, worded
  // for abolishing when panel is 1 and for moving otherwise.
  if (unit < 0 || unit >= kMaxUnits || game.LiveCompany.UnitStatus[size_t(unit)] == 0) return {};
  return "Corporate Unit " + NumberText(unit + 1) + " in " + UnitRegionText(game, unit) +
         (panel == 1 ? "  to be abolished is not operational." : " to be moved is not operational.");
}

std::string GridConfirmation(const GameContext& game, int k, const InvestmentInputs& inputs, int units) {
  static const char* const questions[] = {
      "Are you really sure that you wish to execute the following Investments in Production Improvements:",
      "Are you really sure that you wish to execute the following Investments in Production Capacity:",
      "Are you really sure that you wish to execute the following Investments in Warehouses:"};
  // The units and amounts come from InvestmentsToSend, so the question lists exactly what would be
  // sent, already in euros after the × 1000.
  std::string text = std::string(questions[std::clamp(k, 0, 2)]) + kCrLf + kCrLf;
  for (const InvestmentToSend& i : InvestmentsToSend(k, inputs, units))
    text += "    Unit " + NumberText(i.Unit + 1) + " in " + UnitRegionText(game, i.Unit) + ": " + kEuro + " " +
            Format(i.Amount, "#,#") + kCrLf;
  return text;
}

std::string EstablishQuestion(const DataContext& game, int region) {
  return "Are you really sure that you wish to establish a new unit in " + RegionName(game, region) + "?";
}

std::string AbolishQuestion(const DataContext& game, int unit) {
  return "Are you really sure that you wish to abolish Unit " + NumberText(unit + 1) + " in " +
         UnitRegionText(game, unit) + "?";
}

std::string MoveQuestion(const DataContext& game, int unit, int region) {
  return "Are you really sure that you wish to move Unit " + NumberText(unit + 1) + " in " +
         UnitRegionText(game, unit) + " to " + RegionName(game, region) + "?";
}

std::vector<InvestmentToSend> InvestmentsToSend(int k, const InvestmentInputs& inputs, int units) {
  std::vector<InvestmentToSend> out;
  for (int u = 0; u < std::min(units, kMaxUnits); ++u) {
    const double entry = inputs.At(k, u + 2, 3);
    // Improvement entries are already euros; the others are thousands, so an entry of 250 in grid
    // 2 sends 250000. Only amounts above 0 are sent, in unit order.
    const float amount = static_cast<float>(k == 0 ? entry : entry * 1000.0);
    if (amount > 0) out.push_back({u, amount});
  }
  return out;
}

// ---- activity grids -------------------------------------------------------------------------------------------

ActivityList BuildActivityList(const GameContext& game, int k) {
  // Any k other than 0 and 1 selects the warehouse list.
  const PendingList<InvestmentDecisionRecord>& list =
      k == 0 ? game.Decisions.ImprovementDecisions
      : k == 1 ? game.Decisions.CapacityDecisions
               : game.Decisions.WarehouseDecisions;
  ActivityList out;
  // An own-corporation index outside the lists gives an empty result with no caption.
  if (game.OwnCorporation >= kMaxEntities) return out;
  const std::vector<InvestmentDecisionRecord>& pending = list[game.OwnCorporation];
  // The caption counts the whole pending list, including records that the loop below skips.
  out.Caption = ActivityCaption(k, int(pending.size()));
  for (const InvestmentDecisionRecord& r : pending) {
    // One past its effective day waits for the engine; it is no longer an activity ahead.
    if (game.GameDate > r.EffectiveDay) continue;
    ActivityRow row;
    // The row keeps its target unit so that ActivityCellHint can find the unit from the row.
    row.Unit = r.Target;
    row.Texts = {DateText(r.DecisionDay), GetUnitName(game, r.Target), UnitRegionText(game, r.Target),
                 Format(r.Amount, "#,0"), DateText(r.EffectiveDay)};
    out.Rows.push_back(std::move(row));
  }
  return out;
}

// ---- hints -----------------------------------------------------------------------------------------------------

InvestmentHint DecisionCellHint(const DataContext& game, int k, int row, int col, const std::string& cellText) {
  // Rows 0 and 1 are headers; unit u is row - 2 and must be below 21. Columns 0 and 1 give the
  // unit text with mode 1, column 2 the current value (an empty cell reads "0"), and columns 3 and
  // 7 the money unit.
  if (row <= 1) return {};
  const int u = row - 2;
  if (u >= kMaxUnits) return {};
  const std::string name = GetUnitName(game, u);
  const std::string region = UnitRegionText(game, u);
  switch (col) {
    case 0:
    case 1: return {UnitHintText(game, u), 1, u};
    case 2: {
      const std::string v = cellText.empty() ? "0" : cellText;
      if (k == 0) return {"Current Plant Productivity of " + name + " in " + region + " = " + v + " (Base = 100)", 0, 0};
      if (k == 1)
        return {"Current Plant Capacity in " + name + " in " + region + " = " + v + "  Machine Hours Per Month", 0, 0};
      return {"Current Warehouse Capacity in " + name + " in " + region + " = " + v + "  Items Storage Space", 0, 0};
    }
    case 3:
    case 7: return {AmountUnitHint(k), 0, 0};
  }
  return {};
}

InvestmentHint ActivityCellHint(const DataContext& game, int row, int col, const std::vector<int>& rowUnits) {
  if (row <= 0) return {};
  // Column 3 always takes the euro hint of grid 0, whichever activity grid it is.
  if (col == 3) return {AmountUnitHint(0), 0, 0};
  // Row r lists rowUnits[r - 1]; a row beyond the list gives no hint.
  if ((col == 1 || col == 2) && row - 1 < int(rowUnits.size())) {
    const int u = rowUnits[size_t(row - 1)];
    return {UnitHintText(game, u), 1, u};
  }
  return {};
}

// ---- refresh ----------------------------------------------------------------------------------------------------

bool PassesInvestmentThrottle(InvestmentRefreshState& state, double nowSeconds, double intervalDays) {
  // The first call always passes. After that a call passes only once intervalDays × 86400 seconds
  // have gone by: with 0.001 days (86.4 s) after a redraw at 1000, calls before 1086.4 are dropped
  // and one at 1086.4 passes. A dropped call leaves the time unchanged.
  if (state.LastRefreshSeconds && *state.LastRefreshSeconds + intervalDays * 86400.0 > nowSeconds) return false;
  state.LastRefreshSeconds = nowSeconds;
  return true;
}

bool TakeRelabel(InvestmentRefreshState& state, const CompanyData& live) {
  // The request is taken and cleared whatever the comparison gives.
  bool relabel = state.ForceRelabel;
  state.ForceRelabel = false;
  const int units = InvestmentUnitCount(live);
  // Only the first InvestmentUnitCount saved states are compared; SavedUnitStatus is read here but
  // not updated.
  for (int u = 0; u < units; ++u) relabel = relabel || state.SavedUnitStatus[size_t(u)] != live.UnitStatus[size_t(u)];
  return relabel;
}

}  // namespace krvg
