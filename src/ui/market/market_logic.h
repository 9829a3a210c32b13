// The rules of the market decisions window without Qt: the shape of its four decision grids and
// five log grids, the texts and colours of their cells, which cells take input and what a click
// or a spin puts there, the previews of the decision and effective dates, the questions asked
// before an execution and the decisions then sent, the one-line cell hints, the checks of the
// strategic panels and the refresh throttle. market_window only moves these values in and out of
// its controls.
//
// Grids: 0 prices, 1 advertising, 2 research and development, 3 reserved inventory. Rows and
// columns count from 0 and include the header rows and columns. NP, NM and NU are the live counts
// of adopted products, markets and corporate units (held to the 21 entries of the tables).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "decisions/decision_context.h"

namespace krvg {

// ---- colours (&H00BBGGRR&) -------------------------------------------------------------------------
inline constexpr uint32_t kMarketInputBack = 0x00FFFFC0u;
inline constexpr uint32_t kMarketBlackText = 0x00000001u;  // black that is not "no colour"
inline constexpr uint32_t kMarketSelectedBack = 0x00000080u;
inline constexpr uint32_t kMarketWhite = 0x00FFFFFFu;
inline constexpr uint32_t kMarketCyan = 0x00FFFF00u;
inline constexpr uint32_t kMarketRightCentre = 7;

struct CellColors {
  uint32_t Back = 0;
  uint32_t Fore = 0;
  bool operator==(const CellColors&) const = default;
};
// A market, product or unit in effect: cyan with black text; decided and not yet in effect:
// black with white text.
CellColors InEffectColors(bool inEffect);
// The colours of a unit's name cells by its status: operational, under construction, being
// abolished, abolished, moving.
CellColors UnitStatusColors(int status);

// ---- the live counts ---------------------------------------------------------------------------------
struct MarketCounts {
  int Markets = 0;
  int Products = 0;
  int Units = 0;
};
MarketCounts CountsOf(const CompanyData& live);

// ---- geometry of the decision grids --------------------------------------------------------------------
inline constexpr int kPriceGrid = 0;
inline constexpr int kAdvertisingGrid = 1;
inline constexpr int kDevelopmentGrid = 2;
inline constexpr int kReservedGrid = 3;
// The width, in twips, of a column headed "Expenditure": the word shows whole.
inline constexpr int kExpenditureWidth = 1050;

struct DecisionGridShape {
  int Rows = 0;
  int FixedRows = 0;
  int Cols = 0;
  int FixedCols = 0;
};
DecisionGridShape DecisionGridShapeOf(int grid, const MarketCounts& n);
// The first column of the product groups (grids 0, 1, 3) or the input column (grid 2).
int BaseColumn(int grid, int products);
int FirstDataRow(int grid);
// The input cell of the grid's data row and product position, and the reverse.
struct InputCell {
  int Position = 0;  // market, unit or (grid 2) product position
  int Product = 0;
  bool operator==(const InputCell&) const = default;
};
// The input cell (row, col) stands for, or nullopt for any other cell. Rows and columns beyond the
// grid's present size (rows, cols) are no input cells.
std::optional<InputCell> InputCellAt(int grid, int row, int col, const MarketCounts& n, int rows, int cols);
int InputRow(int grid, int position);
int InputColumn(int grid, int product, int products);

// ---- texts of the layout ---------------------------------------------------------------------------------
// "Market 1"; grid 3 names units by GetUnitName.
std::string MarketRowName(int market);
// "Product A   " & the 20-character name.
std::string ProductGroupHeader(int product, const std::string& name20);
// "Current Price " (grid 0) or "Current Level " (grid 3) & the 20-character name.
std::string CurrentValueHeader(int grid, const std::string& name20);
// The six texts of header row 2 of a product group.
std::array<std::string, 6> GroupColumnHeaders(int grid);
// The header rows of grid 2, row 0 and row 1.
std::array<std::string, 8> DevelopmentHeaderRow(int row);
// The whole 20-character field of a region or catalogue product (blanks for a number outside the
// world's tables).
std::string RegionField(const DataContext& game, int region);
std::string ProductField(const DataContext& game, int product);
// The regions of the choice list of new markets and the products of new products.
std::vector<std::string> ChoiceListItems(const DataContext& game, int list);
inline constexpr const char* kNewMarketChoiceText = "Select Region for New Market";
inline constexpr const char* kNewProductChoiceText = "Select New Product";

// The five log grids: caption, rows, fixed rows, columns, header rows and sizes.
struct LogGridSpec {
  const char* Caption;
  int Rows;
  int FixedRows;
  int Cols;
  std::vector<std::string> HeaderRows;  // list texts, one per fixed row
  std::vector<std::pair<int, int>> ColWidths;  // (column, twips)
  int HeaderRowHeight;                         // 0: the default
};
const std::array<LogGridSpec, 5>& LogGridSpecs();

// ---- the current values shown beside the decisions ------------------------------------------------------
// Grid 0: OddBlank(m + p) & Format(price, "#,#"); grid 3: OddBlank(u + p) & Format(level, "######").
std::string CurrentPriceText(int market, int product, float price);
std::string CurrentLevelText(int unit, int product, float level);
// The debug label's advertising and development effects.
std::string DebugEffectsText(const CompanyData& live);

// ---- the refresh ------------------------------------------------------------------------------------
// What update_display last saw, and when it last ran (monotonic seconds).
struct MarketRefreshState {
  bool ForceFullRefresh = false;
  std::optional<double> LastRefreshSeconds;
  int32_t SeenOpenMarketsMask = 0;
  int32_t SeenAvailableProductsMask = 0;
  std::array<uint8_t, 21> SeenUnitStatus{};
};
// At most one refresh per interval (a number of days, as the game keeps it); a refresh that passes
// notes the time. The clock is monotonic, so midnight or a clock change never freezes the window.
bool PassesRefreshThrottle(MarketRefreshState& state, double nowSeconds, double intervalDays);
struct RefreshChanges {
  bool Markets = false;
  bool Products = false;
  bool Units = false;
};
// Compares the live masks and unit states with what was seen, notes them as seen, and takes a
// pending full refresh as a change of all three.
RefreshChanges NoteRefreshChanges(MarketRefreshState& state, const CompanyData& live);

// ---- entry --------------------------------------------------------------------------------------------
// The entered, not yet executed values of the four grids, sized from the grids: 0 no input, a
// positive value the new price, expenditure or level, -1 in grid 3 a level of 0.
class MarketDecisionInputs {
 public:
  void Resize(int grid, int rows, int cols);
  double At(int grid, int row, int col) const;
  void Set(int grid, int row, int col, double value);
  void Clear(int grid);
  void ClearAll();
  int Rows(int grid) const { return rows_[size_t(grid)]; }
  int Cols(int grid) const { return cols_[size_t(grid)]; }

 private:
  std::array<std::vector<double>, 4> values_;
  std::array<int, 4> rows_{};
  std::array<int, 4> cols_{};
};

// Whether the input cell takes a value: an open market (grids 0, 1), an operational unit
// (grid 3), an available product (all grids).
bool CellAcceptsInput(int grid, const InputCell& cell, const CompanyData& live);
// The lead time of a decision of the cell, in days (0 for a region or product outside the tables).
double DecisionLeadDays(int grid, const InputCell& cell, const DecisionContext& game);
struct SpinSteps {
  int Small = 0;
  int Large = 0;
};
SpinSteps SpinStepsOf(int grid);
// The value after the spin bar moved d positions up (d > 0) or down.
double SpunValue(int grid, double value, double d);
// The input cell's text after a click (selected) or after a spin, with OddBlank(row + col).
std::string InputTextOnSelect(int grid, int row, int col, double value);
std::string InputTextOnSpin(int grid, int row, int col, double value);
// The previews beside the input: the decision date and the effective date.
std::string DecisionDatePreview(int row, int col, double gameDate);
std::string EffectiveDatePreview(int row, int col, double gameDate, double leadDays);
// Whether the grid holds an input that would be executed.
bool GridHoldsInput(int grid, const MarketDecisionInputs& inputs, const MarketCounts& n);

// ---- execution ----------------------------------------------------------------------------------------
// "Execute Price Decision" and so on, for kinds 0 to 5.
std::string ExecuteTitle(int kind);
// One decision of a grid: market (or unit, or for kind 4 product) position, product position and
// the value to send.
struct MarketDecisionEntry {
  int Position = 0;
  int Product = 0;
  double Value = 0;
  bool operator==(const MarketDecisionEntry&) const = default;
};
// The decisions of kinds 2 to 5 in the order they are sent: positions first, then products; an
// input of 0 sends nothing, a reserved level of -1 is sent as 0.
std::vector<MarketDecisionEntry> DecisionsToSend(int kind, const MarketDecisionInputs& inputs, const MarketCounts& n);
// The question asked before kinds 2 to 5 (code page 1252, lines ended by CR LF).
std::string ConfirmationText(int kind, const MarketDecisionInputs& inputs, const DecisionContext& game);
// The question before a new market (0) or product (1).
std::string NewMarketOrProductQuestion(int kind, const DataContext& game, int choice);

// ---- cell hints -----------------------------------------------------------------------------------------
struct MarketCellHint {
  std::string Text;  // "" shows nothing
  int Mode = 0;      // 1: the unit's picture beside the text
  int Unit = 0;
  bool operator==(const MarketCellHint&) const = default;
};
MarketCellHint CellHintFor(int grid, int row, int col, const std::string& cellText, const DataContext& game);

// ---- the strategic panels -----------------------------------------------------------------------------------
struct StrategicChoiceCheck {
  bool Accepted = false;
  std::string Refusal;       // information message when refused
  std::string RefusalTitle;
  std::string DateLine;      // when accepted
};
// The check of a picked region (panel 0) or catalogue product (panel 1) against the markets or
// products already decided: those of the live file's header and of LiveCompany.
StrategicChoiceCheck CheckStrategicChoice(int panel, int choice, const CompanyData& fileHeader,
                                          const DecisionContext& game);

}  // namespace krvg
