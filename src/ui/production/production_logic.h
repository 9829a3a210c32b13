// The rules of the production and purchasing decisions window without Qt: the shape of its nine
// grids, the texts of their headings and labels, the colours of units by status, the figures of
// the inventory and material stock positions, the capacity and overtime of every unit, the lists
// of current production and material orders, the material prices, the one-line cell hints, which
// press cancels which order and the question asked first, and the refresh throttle.
// production_window only moves these values in and out of its controls.
//
// Rows and columns count from 0 and include the header rows and columns. NU, NP and NR are the
// live counts of corporate units and adopted products and the world's regions (held to 21).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "decisions/decision_context.h"
#include "ui/logs/decision_log_logic.h"

namespace krvg {

// ---- colours (&H00BBGGRR&) ---------------------------------------------------------------------------
inline constexpr uint32_t kProdBlack = 0x00000001u;  // black that is not "no colour"
inline constexpr uint32_t kProdWhite = 0x00FFFFFFu;
inline constexpr uint32_t kProdYellow = 0x0000FFFFu;        // fixed cells of the production side
inline constexpr uint32_t kProdFrame = 0x0000C0C0u;
inline constexpr uint32_t kProdWindowBack = 0x00C0FFFFu;    // also the production input cells
inline constexpr uint32_t kProdMaterialsFixed = 0x000040C0u;
inline constexpr uint32_t kProdMaterialsFrame = 0x000080FFu;
inline constexpr uint32_t kProdMaterialsBackground = 0x0080C0FFu;
inline constexpr uint32_t kProdMaterialsInput = 0x00C0E0FFu;
inline constexpr uint32_t kProdLightGreen = 0x00C0FFC0u;
inline constexpr uint32_t kProdAllocations = 0x00C0C0FFu;
inline constexpr uint32_t kProdMenuBar = 0x80000004u;       // orders not yet started
inline constexpr uint32_t kProdRed = 0x000000FFu;

struct ProdColors {
  uint32_t Back = 0;
  uint32_t Fore = 0;
  bool operator==(const ProdColors&) const = default;
};
// The colours of a unit's name and region cells by its status (0 operational, 1 under
// construction, 2 being abolished, 3 abolished, 4 and more moving) on the production side (0) or
// the materials side (1).
ProdColors UnitStatusColours(int side, int status);
// A product header: black on yellow once the adoption is in effect, white on black before.
ProdColors ProductHeaderColours(bool inEffect);

// ---- counts and grids ---------------------------------------------------------------------------------
struct ProductionCounts {
  int Units = 0;
  int Products = 0;
  int Regions = 0;
};
ProductionCounts ProductionCountsOf(const DataContext& game);

enum class ProdGrid {
  Decisions,        // MsflexGrid1(0)
  Materials,        // MsflexGrid1(1)
  Inventory,        // MsflexGrid4(0)
  MaterialStock,    // MsflexGrid4(1)
  ProductionOrders, // MsflexGrid3(0)
  MaterialOrders,   // MsflexGrid3(1)
  ProductionLog,    // MsflexGrid2(0)
  MaterialsLog,     // MsflexGrid2(1)
  Tariff,           // MsflexGrid2(2)
  PurchaseCosts,    // MsflexGrid2(3)
  BatchSheet,       // MsflexGrid2(4)
};
struct ProdGridShape {
  int Rows = 0;
  int FixedRows = 0;
  int Cols = 0;
  int FixedCols = 0;
  bool operator==(const ProdGridShape&) const = default;
};
ProdGridShape ShapeOf(ProdGrid grid, const ProductionCounts& n);
// Column widths in twips that the layout sets (others keep the grid's default).
std::vector<std::pair<int, int>> ColumnWidthsOf(ProdGrid grid, int gridWidthTwips);
// The heading row of the list grids (comma-ended list), "" for the others.
const char* HeadingListOf(ProdGrid grid);

// ---- texts -------------------------------------------------------------------------------------------
// Trim(RegionNames(UnitRegions(u))); "" outside the tables.
std::string UnitRegionName(const DataContext& game, int unit);
// The region label of unit u in grid row `row`: the name and, on odd rows, one blank.
std::string RegionLabel(const DataContext& game, int unit, int row);
// "Product A   " & the trimmed catalogue name of the adopted product.
std::string ProductTitle(const DataContext& game, int product);
// "Region 1  " & the whole 20-character name.
std::string RegionHeading(const DataContext& game, int region);
// "Unit 1: Unit 1 in North" and "Product A: Gear" as the hints name them.
std::string UnitHintLabel(const DataContext& game, int unit);
std::string ProductHintLabel(const DataContext& game, int product);
// The batch sheet's label (column 1) and unit (column 3) of a row.
std::pair<std::string, std::string> BatchSheetRow(int row);
// Format(quote / 10, "#####.00"): thousands of euros per ton.
std::string MaterialPriceText(int16_t quoteTenths);
// The material price of region r (ExchangeQuotes after the securities); 0 outside the table.
int16_t RegionMaterialQuote(const DataContext& game, int region);

// The tariff panel: Str of the material tariff from region `source` at column 3r + k (k = 0 days,
// 1 fixed cost, 2 variable cost %), and the vendor's delivery days (k = 0) and fixed cost (k = 1)
// into region r. "" outside the tables.
std::string TariffText(const DecisionContext& game, int source, int column);
std::string VendorTermText(const DecisionContext& game, int region, int k);

// ---- figures of a refresh ------------------------------------------------------------------------------
struct ProdCellText {
  int Row = 0;
  int Col = 0;
  std::string Text;
  bool operator==(const ProdCellText&) const = default;
};
// The inventory position's unit rows, Total row and Grand Total column.
std::vector<ProdCellText> InventoryPositionTexts(const DataContext& game);
// The material stock position's unit rows and Total row.
std::vector<ProdCellText> MaterialStockTexts(const DataContext& game);
// Current capacity (machine hours per month) and overtime level of unit u, as shown.
std::string CapacityText(const DataContext& game, int unit);
std::string OvertimeText(const DataContext& game, int unit);

// ---- current orders ------------------------------------------------------------------------------------
// The code of a row whose order was passed over: it names no unit and no product.
inline constexpr char kNoOrderCode = ' ';

struct ShownProductionOrder {
  // Empty for an entry passed over (past its due day, still pending): its row is shown empty.
  std::optional<ProductionOrderRecord> Order;
  std::array<std::string, 7> Texts;  // columns 0 to 6
  uint32_t StateBack = 0;             // columns 1 to 6
};
struct ProductionOrderListing {
  std::vector<ShownProductionOrder> Rows;  // row r + 1 of the grid
  std::string UnitCodes;
  std::string ProductCodes;
  std::string Caption;
};
ProductionOrderListing ListProductionOrders(const DecisionContext& game, int corporation);

struct MaterialOrderListing {
  std::vector<std::array<std::string, 7>> Rows;
  std::string UnitCodes;
  std::string Caption;
};
// Orders through the whole of their due day; gone on the next.
MaterialOrderListing ListMaterialOrders(const DecisionContext& game, int corporation);

// ---- cell hints -----------------------------------------------------------------------------------------
struct ProductionHint {
  std::string Text;  // "" shows nothing
  int Mode = 0;      // 1: the unit's picture beside the text
  int Unit = 0;
  bool operator==(const ProductionHint&) const = default;
};
struct OrderCodes {
  std::string Units;
  std::string Products;
  std::string MaterialUnits;
};
// gridNumber is the 1, 3 or 4 of MsflexGrid1, MsflexGrid3, MsflexGrid4; index 0 or 1.
ProductionHint ProductionCellHint(int gridNumber, int index, int row, int col, const std::string& cellText,
                                  const DataContext& game, const OrderCodes& codes);

// ---- cancelling -------------------------------------------------------------------------------------------
// The order a press on (row, col) of MsflexGrid3(index) cancels: only the Cancel column of a
// listed row of the production orders, whose entry is still the order the row shows and not past
// its due day. nullopt for any other press.
std::optional<ProductionOrderRecord> OrderToCancel(const DecisionContext& game, int corporation, int index, int row,
                                                   int col, const std::vector<ShownProductionOrder>& shown);
// Trim of the catalogue name of adopted product p; "" outside the tables.
std::string AdoptedProductName(const DataContext& game, int product);
// The question before an order is released or cancelled ("release", "cancel"): the order's
// unit, product, lot and days (code page 1252, lines ended by CR LF).
std::string OrderQuestion(const DataContext& game, const ProductionOrderRecord& order, const std::string& verb);
// The question before cancelling.
inline constexpr const char* kCancelTitle = "Cancel Production Order";
std::string CancelQuestion(const DataContext& game, const ProductionOrderRecord& order);

// ---- the refresh -------------------------------------------------------------------------------------------
struct ProductionRefreshState {
  bool ForceFullRefresh = false;
  std::optional<double> LastRefreshSeconds;
  int32_t SeenAvailableProductsMask = 0;
  std::array<uint8_t, 21> SeenUnitStatus{};
};
// At most one refresh per interval (days, as the game keeps it) on a monotonic clock: a call held
// back is dropped, and the first after the load passes.
bool PassesProductionThrottle(ProductionRefreshState& state, double nowSeconds, double intervalDays);
struct ProductionChanges {
  bool Products = false;
  bool Units = false;
};
// Compares the adoption mask with what was seen and takes a pending full refresh as both changes.
// The unit states are compared here and noted as seen by NoteUnitsSeen once the colours are set.
ProductionChanges NoteProductionChanges(ProductionRefreshState& state, const CompanyData& live);
void NoteUnitsSeen(ProductionRefreshState& state, const CompanyData& live);

// The entered, not yet executed values: grid 0 (unit, 0) the new overtime level and (unit, p + 1)
// a lot size; grid 1 (unit, 0) tons and (unit, 1) the source (100 the vendor).
using ProductionDecisionInputs = DecisionTable3<2>;

}  // namespace krvg
