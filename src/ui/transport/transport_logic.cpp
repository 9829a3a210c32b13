/*
 * Builds the Qt-free texts, shapes and positions the transport window shows. It gives grid shapes
 * and column widths, tariff headings and cells, and unit names and status colours. It places units
 * evenly on the map ring and builds the unit information pop-up. While listing shipments still
 * under way, it packs each row's units and product into code strings. Cell hints later decode
 * these by grid row, so the strings must grow in step with the rows. It also has the refresh
 * throttle and the check for unit status changes, which keeps the last seen statuses in a
 * caller-held array.
 */
#include "ui/transport/transport_logic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/format.h"
#include "data/text_helpers.h"
#include "figures/figure_table.h"

namespace krvg {

namespace {

// Clamps a count to 0..kMaxEntities so loops over it stay within the fixed-size arrays.
int Held(int count) { return std::clamp(count, 0, kMaxEntities); }

// Each list holds five comma-separated colour literals, one per unit status 0..4, read by
// UnitStatusColour.
const char* ListOf(UnitColourList list) {
  switch (list) {
    case UnitColourList::LabelText: return "&H1&,&HFFFFFF&, &H1,&HFFFFFF&,&HFFFFFF&,";
    case UnitColourList::CircleFill: return "&HFFFFFF&,&H1&, &H8080FF&,&HFF&,&H800000&,";
    case UnitColourList::GridText: return "&HFFFFFF&,&HFFFFFF&, &H1,&HFFFFFF&,&HFFFFFF&,";
    case UnitColourList::GridBack: return "&H00FF0000&,&H1&, &H8080FF&,&HFF&,&H800000&,";
  }
  return "";
}

// Unit index 2 with word "To" gives "To Unit 3: " followed by the unit's name, " in " and its
// region.
std::string UnitFrom(const DataContext& game, const char* word, int unit) {
  return std::string(word) + " Unit " + NumberTextInteger(int64_t(unit) + 1) + ": " + LiveUnitName(game, unit) +
         " in " + LiveUnitRegionName(game, unit);
}

// Row is a 1-based grid row below the heading, so row 1 reads the first character. Rows outside
// the string give -1. Reading through unsigned char keeps characters above 127 from turning
// negative.
int CodeAt(const std::string& codes, int row) {
  if (row < 1 || row > int(codes.size())) return -1;
  return int(static_cast<unsigned char>(codes[size_t(row - 1)])) - 35;
}

// Packs a small index into one character as 35 + n; CodeAt undoes it, so Code(2) read back gives
// 2.
char Code(int n) { return static_cast<char>(static_cast<unsigned char>(35 + n)); }

}  // namespace

// Leading blanks are skipped. A "&H" prefix, in either case of H, is read as hex up to the first
// non-hex character, so a trailing '&' ends it: "&H1A&" gives 26. Any other text goes through Val,
// and results that are non-positive or above 32 bits give 0.
uint32_t ColourValue(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  if (text.size() >= i + 2 && text[i] == '&' && (text[i + 1] == 'H' || text[i + 1] == 'h')) {
    uint64_t v = 0;
    for (i += 2; i < text.size(); ++i) {
      const char c = text[i];
      int d = -1;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      if (d < 0) break;
      // The mask keeps only the last eight hex digits, so "&H123456789" gives 0x23456789.
      v = (v << 4 | uint64_t(d)) & 0xFFFFFFFFu;
    }
    return uint32_t(v);
  }
  const double v = Val(text);
  return v > 0 && v <= 4294967295.0 ? uint32_t(v) : 0;
}

uint32_t UnitStatusColour(UnitColourList list, int status) {
  // Statuses above 4 share the fifth item, and list items are 1-based, hence the +1.
  return ColourValue(GetListItem(ListOf(list), std::clamp(status, 0, 4) + 1));
}

// ---- grids --------------------------------------------------------------------------------------------

TranspGridShape DecisionGridShape(int units) { return {Held(units) + 1, 7, 1, 2}; }
// Three rows and seven columns, with one fixed row and one fixed column.
TranspGridShape ListGridShape() { return {3, 7, 1, 1}; }
// Two heading rows and columns, then a row and three columns per region. Four regions give 6 rows
// by 14 columns.
TranspGridShape TariffGridShape(int regions) { return {Held(regions) + 2, 3 * Held(regions) + 2, 2, 2}; }

// Pairs of column index and width; columns left out are not sized here.
std::vector<std::pair<int, int>> DecisionColumnWidths() { return {{0, 700}, {1, 1200}, {2, 1200}, {4, 700}, {6, 700}}; }
std::vector<std::pair<int, int>> ActivityColumnWidths() { return {{1, 700}, {3, 700}, {4, 1200}, {6, 700}}; }

std::vector<TranspCell> TariffHeadingCells(const DataContext& game) {
  const int regions = Held(game.NumberOfRegions);
  // Row 0 carries each region's name over its three columns and row 1 the kind of figure. Rows 2
  // onward carry the source region's number and name in columns 0 and 1.
  std::vector<TranspCell> cells = {{0, 0, "To"}, {0, 1, "To"}, {1, 0, "From"}, {1, 1, "From"}};
  const std::string kinds = std::string("Time (Days),Fixed Cost (") + char(128) + "),Variable Cost (%),";
  for (int j = 0; j < regions; ++j) {
    const std::string region = "Region " + NumberTextInteger(j + 1) + "  " + RegionName(game, j);
    for (int k = 0; k < 3; ++k) {
      cells.push_back({0, 2 + 3 * j + k, region});
      // GetListItem counts from 1, so kind k takes item k+1 of the list.
      cells.push_back({1, 2 + 3 * j + k, GetListItem(kinds, k + 1)});
    }
  }
  for (int i = 0; i < regions; ++i) {
    cells.push_back({2 + i, 0, "Region " + NumberTextInteger(i + 1)});
    cells.push_back({2 + i, 1, RegionName(game, i)});
  }
  return cells;
}

std::string TariffText(float value) { return NumberText(value); }

std::vector<TranspCell> TariffCells(const DecisionContext& game, bool express) {
  const auto& tariff = express ? game.Params.ExpressTariff : game.Params.RegularTariff;
  // Bounded by both the region count and the matrix size, so a smaller matrix leaves the remaining
  // cells unwritten.
  const int regions = std::min(Held(game.NumberOfRegions), tariff.rows());
  std::vector<TranspCell> cells;
  for (int j = 0; j < regions; ++j)
    for (int k = 0; k < 3 * regions && k < tariff.cols(); ++k) cells.push_back({j + 2, k + 2, TariffText(tariff(j, k))});
  return cells;
}

TariffPanelWidths TariffPanelFor(double tableWidth, double roomWidth) {
  const double wanted = tableWidth + 2 * kTariffPanelMargin;
  // The table plus a margin on each side is capped at the drawn width and the room available.
  // kTariffPanelLeast is a floor even when the room is narrower.
  const double panel = std::max(kTariffPanelLeast, std::min({wanted, kTariffPanelWidth, roomWidth}));
  // Copy and Close keep the places the drawn panel gives them from its right edge.
  return {panel, panel - 2 * kTariffPanelMargin, panel - 960, panel - 480};
}

TranspCounts TranspCountsOf(const DataContext& game) {
  // The units, adopted products and regions, each clamped like every other count here.
  return {Held(game.LiveCompany.NumberOfUnits), Held(game.LiveCompany.NumberOfAdoptedProducts), Held(game.NumberOfRegions)};
}

// ---- names -----------------------------------------------------------------------------------------

std::string LiveUnitName(const DataContext& game, int unit) {
  // A unit outside the live count gets an empty name rather than whatever the name store holds.
  if (unit < 0 || unit >= Held(game.LiveCompany.NumberOfUnits)) return {};
  return GetUnitName(game, unit);
}

// ---- the map ---------------------------------------------------------------------------------------

std::vector<TwipPoint> UnitRingPoints(int units, const TwipBox& ring) {
  // The first unit sits at the top (angle -90 degrees), and with y growing downward the rest
  // follow clockwise. Four units stand top, right, bottom, left. The radius comes from the ring's
  // height alone, and no units give no points.
  const int n = Held(units);
  const double step = n < 1 ? 0.0 : 2 * std::numbers::pi / n;
  const double cx = ring.Left + ring.Width / 2, cy = ring.Top + ring.Height / 2, r = ring.Height / 2;
  std::vector<TwipPoint> points;
  for (int i = 0; i < n; ++i) {
    const double a = i * step - std::numbers::pi / 2;
    points.push_back({r * std::cos(a) + cx, r * std::sin(a) + cy});
  }
  return points;
}

TwipBox UnitCircleBox(TwipPoint at) {
  // Centres a unit circle of the fixed size on the ring point.
  return {at.X - kUnitCircleSize / 2, at.Y - kUnitCircleSize / 2, kUnitCircleSize, kUnitCircleSize};
}

TwipBox UnitLabelBox(TwipPoint at) {
  return {at.X - kUnitLabelWidth / 2, at.Y - kUnitLabelHeight / 2, kUnitLabelWidth, kUnitLabelHeight};
}

TwipBox MapBackgroundBox(double screenWidth, double screenHeight) {
  // Flush with the screen's right edge, with width, top and height scaled from the screen size.
  const double width = screenWidth * 4.16162 / 12.606;
  return {screenWidth - width, screenHeight * 0.165, width, screenHeight * 2.92783 / 6.4948};
}

int UnitAtPoint(const std::vector<TwipBox>& circles, double x, double y) {
  // The first circle containing the point wins, so where circles overlap the lower index is
  // returned; -1 means no circle.
  for (size_t i = 0; i < circles.size(); ++i)
    if (circles[i].Contains(x, y)) return int(i);
  return -1;
}

std::string UnitLabelCaption(const DataContext& game, int unit, int productSlot, bool decisionEntered) {
  // A single blank keeps the third line when no product is chosen or no decision is entered, so
  // the caption always has three lines.
  std::string last = " ";
  if (productSlot != -1 && decisionEntered && productSlot >= 0 && productSlot < kMaxEntities && unit >= 0 &&
      unit < kMaxEntities)
    last = Format(game.LiveCompany.InventoryAvailable(unit, productSlot), "0");
  return GetUnitName(game, unit) + "\r\n" + LiveUnitRegionName(game, unit) + "\r\n" + last;
}

// ---- the unit information pop-up -----------------------------------------------------------------------

std::string UnitInfoTitle(const DataContext& game, int unit) {
  // An index outside the fixed arrays returns the title before UnitStatus is read.
  std::string title = "Unit" + Str(int64_t(unit) + 1) + ": " + LiveUnitName(game, unit) + " in " + LiveUnitRegionName(game, unit);
  if (unit < 0 || unit >= kMaxEntities) return title;
  const int status = game.LiveCompany.UnitStatus[size_t(unit)];
  switch (status) {
    case 0: return title + " (operational)";
    case 1: return title + " (under construction)";
    case 2: return title + " (being abolished)";
    case 3: return title + " (abolished)";
    // Statuses of 4 and above mean a move, and the target region index is status - 4: status 6
    // names region index 2.
    default: return title + " (being moved to " + RegionName(game, status - 4) + ")";
  }
}

UnitInfoTable UnitInfoTexts(const DataContext& game, int unit) {
  UnitInfoTable table;
  const int products = Held(game.LiveCompany.NumberOfAdoptedProducts);
  // Row 0 spreads the title over columns 1..6, row 1 holds the headings, and each product takes a
  // row from 2 on.
  table.Rows = products + 2;
  const std::string title = UnitInfoTitle(game, unit);
  for (int c = 1; c <= 6; ++c) table.Cells.push_back({0, c, title, true, false});
  const char* headings = "Product,Reserved Inventory,Current Inventory Level,Goods in Transit,Work in Progress,"
                         "Production Orders,Total,";
  for (int c = 0; c <= 6; ++c) table.Cells.push_back({1, c, GetListItem(headings, c + 1), true, false});
  const bool known = unit >= 0 && unit < kMaxEntities;
  const CompanyData& live = game.LiveCompany;
  for (int j = 0; j < products; ++j) {
    table.Cells.push_back({j + 2, 0, LiveProductName(game, j), true, false});
    // A unit index outside the fixed arrays shows zeros instead of reading the inventory arrays.
    const float figures[5] = {known ? live.ReservedInventoryLevels(unit, j) : 0.0f,
                              known ? live.InventoryAvailable(unit, j) : 0.0f,
                              known ? live.GoodsInTransitVolume(unit, j) : 0.0f,
                              known ? live.WorkInProgressVolume(unit, j) : 0.0f,
                              known ? live.ProductionOrderVolume(unit, j) : 0.0f};
    float total = 0;
    for (int k = 0; k < 5; ++k) {
      total += figures[k];
      table.Cells.push_back({j + 2, k + 1, OddBlank(j + k + 1) + Format(figures[k], "#0"), false, true});
    }
    // The total sums the five figures shown in that row.
    table.Cells.push_back({j + 2, 6, OddBlank(j + 6) + Format(total, "#0"), true, true});
  }
  return table;
}

TwipPoint UnitInfoPlace(double x, double y, double width, double height, double screenWidth, double screenHeight) {
  // Keeps the pop-up a fifth of its size clear of the screen's right and bottom edges. Screen
  // width 15000, pop-up width 5000 and x 12000 give x 9000.
  return {std::min(x, screenWidth - 1.2 * width), std::min(y, screenHeight - 1.2 * height)};
}

// ---- shipments under way ---------------------------------------------------------------------------

ActivityListing ListTransportActivities(const DecisionContext& game, int corporation) {
  ActivityListing out;
  if (corporation < 0 || corporation >= kMaxEntities) return out;
  for (const TransportRecord& r : game.Decisions.TransportActivities[corporation]) {
    // Shipments arriving at or before the game date are left out, and so are their codes.
    if (!(game.GameDate < double(r.ArrivalDay))) continue;
    ShownActivity row;
    row.Record = r;
    row.Texts = {FormatDate(double(r.DecisionDay), "dd.mm.yyyy"),
                 LiveUnitName(game, r.FromUnit),
                 Format(r.Amount, "###########"),
                 LiveUnitName(game, r.ToUnit),
                 LiveProductName(game, r.Product),
                 FormatDate(double(r.ArrivalDay), "dd.mm.yyyy"),
                 GetListItem("Regular,Express,", int(r.Mode) + 1)};
    row.ModeBack = r.Mode == 0 ? kTranspBlack : kTranspRed;
    // The three code strings gain one character per listed row, so grid row i decodes character
    // i-1.
    out.Codes.FromUnits += Code(r.FromUnit);
    out.Codes.ProductSlots += Code(r.Product);
    out.Codes.ToUnits += Code(r.ToUnit);
    out.Rows.push_back(std::move(row));
  }
  return out;
}

std::string ActivitiesCaption(int listed) { return "Current Transport Activities (" + NumberTextInteger(listed) + ")"; }

// ---- hints -----------------------------------------------------------------------------------------

TranspHint DecisionCellHint(const DataContext& game, int row, int col, int labelProductSlot, int destination) {
  // Grid row 0 is the heading, so row r stands for unit r-1. Column 4 names the destination
  // argument rather than the row's unit.
  if (row < 1 || row > Held(game.LiveCompany.NumberOfUnits)) return {};
  switch (col) {
    case 0:
    case 1: return {UnitFrom(game, "From", row - 1), 1, row - 1};
    case 2: return labelProductSlot >= 0 ? TranspHint{LiveProductName(game, labelProductSlot)} : TranspHint{};
    case 3: return {"Number of Items"};
    case 4: return {UnitFrom(game, "To", destination), 1, destination};
    default: return {};
  }
}

TranspHint ActivityCellHint(const DataContext& game, int row, int col, const ActivityCodes& codes) {
  if (row < 1 || row > codes.Count()) return {};
  switch (col) {
    case 1: {
      const int u = CodeAt(codes.FromUnits, row);
      return {UnitFrom(game, "From", u), 1, u};
    }
    case 2: return {"Number of Items"};
    case 3: {
      const int u = CodeAt(codes.ToUnits, row);
      return {UnitFrom(game, "To", u), 1, u};
    }
    case 4: {
      const int p = CodeAt(codes.ProductSlots, row);
      // Slot 0 shows as "A", slot 1 as "B", and so on.
      return {std::string(" Product ") + static_cast<char>(65 + p) + ": " + LiveProductName(game, p) + " "};
    }
    default: return {};
  }
}

// ---- the refresh ------------------------------------------------------------------------------------

bool PassesTransportThrottle(std::optional<double>& lastRefreshSeconds, double nowSeconds, double intervalDays) {
  // The first call always passes. Otherwise intervalDays must have passed in seconds, so 0.5 days
  // needs 43200 seconds. The stored time moves only when the call passes.
  if (lastRefreshSeconds && *lastRefreshSeconds + intervalDays * 86400.0 > nowSeconds) return false;
  lastRefreshSeconds = nowSeconds;
  return true;
}

// Copies each changed status into known, so a change is reported once. force reports a change even
// when nothing differs. Only the first NumberOfUnits entries are compared.
bool NoteUnitStatusChanges(std::array<uint8_t, 21>& known, const CompanyData& live, bool force) {
  bool changed = force;
  const int units = Held(live.NumberOfUnits);
  for (int u = 0; u < units; ++u)
    if (known[size_t(u)] != live.UnitStatus[size_t(u)]) {
      known[size_t(u)] = live.UnitStatus[size_t(u)];
      changed = true;
    }
  return changed;
}

}  // namespace krvg
