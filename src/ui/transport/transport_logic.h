// The rules of the transport decisions window without Qt: the shapes and headings of its grids,
// the tariff texts, the unit ring and everything placed on it in twips, the captions of the unit
// labels and the unit information pop-up, the status colours, the list of shipments under way,
// the cell hints and the refresh throttle. transport_window only places these values.
//
// Positions and sizes are twips of the window's client area. Units, product slots and regions
// count from 0; a position beyond the displayed corporation's counts (a shipment of another
// corporation's larger world, a damaged list) gives an empty name, never a read outside a table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "decisions/decision_context.h"
#include "decisions/decision_model.h"
#include "ui/logs/decision_log_logic.h"

namespace krvg {

// ---- colours (&H00BBGGRR&) -----------------------------------------------------------------------------
inline constexpr uint32_t kTranspBlack = 0x00000001u;  // black that is not "no colour"
inline constexpr uint32_t kTranspWhite = 0x00FFFFFFu;
inline constexpr uint32_t kTranspRed = 0x000000FFu;
inline constexpr uint32_t kTranspYellow = 0x0000FFFFu;
inline constexpr uint32_t kTranspDarkBlue = 0x00800000u;
inline constexpr uint32_t kTranspEditable = 0x00FFC0C0u;   // the cells the player fills in
inline constexpr uint32_t kTranspRouteGreen = 0x0000FF00u;  // route lines as laid out
inline constexpr uint32_t kTranspActivityRoute = 0x00000040u;
inline constexpr uint32_t kTranspWindowText = 0x80000008u;

// The colour lists by unit status (0 operational, 1 under construction, 2 being abolished,
// 3 abolished, 4 + r being moved to region r); a status above 4 takes the last item.
enum class UnitColourList { LabelText, CircleFill, GridText, GridBack };
uint32_t UnitStatusColour(UnitColourList list, int status);
// A colour written as the game writes them: "&H" hexadecimal with or without the trailing "&",
// or decimal; leading blanks are ignored. Anything else is 0.
uint32_t ColourValue(const std::string& text);

// ---- grids --------------------------------------------------------------------------------------------
struct TranspGridShape {
  int Rows = 0;
  int Cols = 0;
  int FixedRows = 0;
  int FixedCols = 0;
  bool operator==(const TranspGridShape&) const = default;
};
inline constexpr const char* kTranspDecisionHeadings = "From,Region,Product,Amount,To,Due Date,Mode,";
inline constexpr const char* kTranspActivityHeadings = "Date,From,Amount,To,Product,Due Date,Mode,";
// The decision grid: a row per unit below the header.
TranspGridShape DecisionGridShape(int units);
// The activities grid and the log grid as laid out at load.
TranspGridShape ListGridShape();
// Either tariff grid: a row per source region and three columns per destination region.
TranspGridShape TariffGridShape(int regions);
// The column widths set at load (the other columns keep the grid's own width).
std::vector<std::pair<int, int>> DecisionColumnWidths();
std::vector<std::pair<int, int>> ActivityColumnWidths();

struct TranspCell {
  int Row = 0;
  int Col = 0;
  std::string Text;  // code page 1252
  bool operator==(const TranspCell&) const = default;
};
// The headings of a tariff grid: "To"/"From" in the corner, the region names over the three
// columns of each destination and beside each source row.
std::vector<TranspCell> TariffHeadingCells(const DataContext& game);
// A tariff figure as the panel shows it: the number without a leading blank ("6", "500").
std::string TariffText(float value);
// The data cells of a tariff grid (express or regular), from row 2 and column 2.
std::vector<TranspCell> TariffCells(const DecisionContext& game, bool express);

// A tariff panel is as wide as the table it shows: its grid `tableWidth` wide (the grid's border
// and a vertical scroll bar included) inside the panel's margins, Copy and Close under the grid at
// its right end. It is never wider than the panel as drawn, nor than `roomWidth`, the width of the
// part of the screen the player sees: there the grid scrolls its columns and the panel with its
// buttons stays whole in sight. It is never narrower than its caption and its two buttons need.
inline constexpr double kTariffPanelWidth = 19920;  // as drawn: the widest the panel grows
inline constexpr double kTariffPanelLeast = 4800;
inline constexpr double kTariffPanelMargin = 120;   // the grid's left and right margins
struct TariffPanelWidths {
  double Panel = 0;
  double Grid = 0;
  double CopyLeft = 0;
  double CloseLeft = 0;
  bool operator==(const TariffPanelWidths&) const = default;
};
TariffPanelWidths TariffPanelFor(double tableWidth, double roomWidth);

// The counts the window works with, held to the tables' size.
struct TranspCounts {
  int Units = 0;
  int Products = 0;
  int Regions = 0;
};
TranspCounts TranspCountsOf(const DataContext& game);

// ---- names -----------------------------------------------------------------------------------------
// The unit's name, "" for a unit the displayed corporation does not have. Its region and the
// products by slot are named by the decision logs' LiveUnitRegionName and LiveProductName.
std::string LiveUnitName(const DataContext& game, int unit);

// ---- the map ---------------------------------------------------------------------------------------
struct TwipPoint {
  double X = 0;
  double Y = 0;
};
struct TwipBox {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  bool Contains(double x, double y) const { return Left <= x && x <= Left + Width && Top <= y && y <= Top + Height; }
};
inline constexpr TwipBox kRingBox{6120, 1920, 8415, 8295};
inline constexpr double kUnitCircleSize = 1215;
inline constexpr double kUnitLabelWidth = 1335;
inline constexpr double kUnitLabelHeight = 615;

// The points of the units on the ring: unit 0 at the top, the others clockwise at equal angles.
std::vector<TwipPoint> UnitRingPoints(int units, const TwipBox& ring = kRingBox);
// The circle and the label of a unit, both centred on its point.
TwipBox UnitCircleBox(TwipPoint at);
TwipBox UnitLabelBox(TwipPoint at);
// The hill with the lighthouse, flush with the right edge of the screen.
TwipBox MapBackgroundBox(double screenWidth, double screenHeight);
// The first unit whose circle's box holds the point, -1 for none.
int UnitAtPoint(const std::vector<TwipBox>& circles, double x, double y);

// The caption of a unit's label: name, region and, while a decision is being entered with a
// product chosen, the stock of that product available at the unit; otherwise a blank line.
std::string UnitLabelCaption(const DataContext& game, int unit, int productSlot, bool decisionEntered);

// ---- the unit information pop-up -----------------------------------------------------------------------
std::string UnitInfoTitle(const DataContext& game, int unit);
struct UnitInfoCell {
  int Row = 0;
  int Col = 0;
  std::string Text;
  bool Bold = false;
  bool Right = false;
  bool operator==(const UnitInfoCell&) const = default;
};
struct UnitInfoTable {
  int Rows = 0;
  int Cols = 7;
  std::vector<UnitInfoCell> Cells;
};
UnitInfoTable UnitInfoTexts(const DataContext& game, int unit);
inline constexpr int kUnitInfoHeadingHeight = 720;
inline constexpr int kUnitInfoFirstColumnWidth = 1200;
inline constexpr int kUnitInfoColumnWidth = 1035;
// Where the pop-up stands when pressed at (x, y): moved left and up so that 1.2 times its size
// fits on the screen.
TwipPoint UnitInfoPlace(double x, double y, double width, double height, double screenWidth, double screenHeight);

// ---- shipments under way ---------------------------------------------------------------------------
// The codes of the listed shipments, one character Chr(35 + n) per grid row.
struct ActivityCodes {
  std::string FromUnits;
  std::string ProductSlots;
  std::string ToUnits;
  int Count() const { return static_cast<int>(FromUnits.size()); }
};
struct ShownActivity {
  TransportRecord Record;
  std::array<std::string, 7> Texts;
  uint32_t ModeBack = 0;
};
struct ActivityListing {
  std::vector<ShownActivity> Rows;
  ActivityCodes Codes;
};
// The shipments of the corporation that have not yet arrived (arrival day after the game date), in
// the order they were decided.
ActivityListing ListTransportActivities(const DecisionContext& game, int corporation);
std::string ActivitiesCaption(int listed);

// ---- hints -----------------------------------------------------------------------------------------
struct TranspHint {
  std::string Text;
  int Mode = 0;  // 1: with the picture of `Unit`
  int Unit = 0;
  bool operator==(const TranspHint&) const = default;
};
// The decision grid: `destination` is the row's entered destination unit, `labelProductSlot` the
// product whose stock the labels show (-1 none).
TranspHint DecisionCellHint(const DataContext& game, int row, int col, int labelProductSlot, int destination);
TranspHint ActivityCellHint(const DataContext& game, int row, int col, const ActivityCodes& codes);

// ---- the decision values -------------------------------------------------------------------------
// The values behind the decision grid's cells, rows and columns 0 to 50; reads and writes outside
// do nothing.
class DecisionInputTable {
 public:
  double At(int row, int col) const { return Inside(row, col) ? v_[Index(row, col)] : 0.0; }
  void Set(int row, int col, double value) {
    if (Inside(row, col)) v_[Index(row, col)] = value;
  }
  void Clear() { v_.fill(0.0); }

 private:
  static bool Inside(int row, int col) { return row >= 0 && row <= 50 && col >= 0 && col <= 50; }
  static size_t Index(int row, int col) { return size_t(row) * 51 + size_t(col); }
  std::array<double, 51 * 51> v_{};
};

// ---- the refresh ------------------------------------------------------------------------------------
// At most one refresh per interval (in days), measured from the start of the one before; calls
// in between are dropped. The time is the monotonic clock's, so midnight does not stop it.
bool PassesTransportThrottle(std::optional<double>& lastRefreshSeconds, double nowSeconds, double intervalDays);

// Which unit rows need their colours again: a status changed since the last refresh (the known
// statuses are updated), or the window asked for it.
bool NoteUnitStatusChanges(std::array<uint8_t, 21>& known, const CompanyData& live, bool force);

}  // namespace krvg
