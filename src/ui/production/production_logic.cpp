/*
 * Pure helpers that turn the game's data into what the production and purchasing window shows:
 * cell colours, grid sizes, column widths, headings, figure texts with totals, listings of current
 * orders, hover hints and confirmation questions. Every unit, product, region or corporation index
 * is checked against kMaxEntities, so a bad index yields an empty text or a zero rather than an
 * array read out of range. ListProductionOrders hands back one row per order, plus one code
 * character per row. The window later returns those codes to ProductionCellHint and those rows to
 * OrderToCancel, so both must come from the same listing. A refresh is gated by
 * PassesProductionThrottle, asks NoteProductionChanges what changed, and must end with
 * NoteUnitsSeen.
 */
#include "ui/production/production_logic.h"

#include <algorithm>
#include <cmath>

#include "data/format.h"
#include "data/text_helpers.h"

namespace krvg {

namespace {

// A negative count becomes 0 and a too large one becomes kMaxEntities. Loops driven by these
// counts therefore stay inside arrays of kMaxEntities entries.
int Clamped(int count) { return std::clamp(count, 0, kMaxEntities); }
bool Inside(int i) { return i >= 0 && i < kMaxEntities; }
// An out-of-range unit gives region -1, which RegionNameOf turns into an empty name, so the whole
// chain yields "".
int UnitRegion(const DataContext& game, int u) { return Inside(u) ? game.LiveCompany.UnitRegions[size_t(u)] : -1; }
std::string RegionNameOf(const DataContext& game, int r) { return Inside(r) ? game.RegionNames[size_t(r)] : std::string(); }
std::string DateText(double day) { return Format(day, "dd.mm.yyyy"); }
// nearbyint follows the current rounding mode, which by default rounds halves to even: 2.5 becomes
// 2 and 3.5 becomes 4.
int RoundEven(double x) { return static_cast<int>(std::nearbyint(x)); }
const std::string kEuro(1, char(128));
const std::string kCrLf = "\r\n";

}  // namespace

// ---- colours ---------------------------------------------------------------------------------------------

ProdColors UnitStatusColours(int side, int status) {
  // Operational, under construction, being abolished, abolished; every status from 4 on is a
  // move and takes the last colours. Only an operational unit differs between the two sides.
  static const uint32_t fore[2][5] = {{0x000001, 0xFFFFFF, 0x000001, 0xFFFFFF, 0xFFFFFF},
                                      {0xFFFFFF, 0xFFFFFF, 0x000001, 0xFFFFFF, 0xFFFFFF}};
  // Rows are side 0 and side 1, and columns are statuses 0 to 4.
  static const uint32_t back[2][5] = {{0x00FFFF, 0x000001, 0x8080FF, 0x0000FF, 0x800000},
                                      {0x0040C0, 0x000001, 0x8080FF, 0x0000FF, 0x800000}};
  // Any side other than 1, including negative ones, uses the first row.
  const size_t s = side == 1 ? 1 : 0;
  // A negative status takes the operational colours, and status 7 takes those of column 4.
  const size_t i = size_t(std::clamp(status, 0, 4));
  return {back[s][i], fore[s][i]};
}

// A product that is in effect shows yellow with black text. Any other shows black with white text.
ProdColors ProductHeaderColours(bool inEffect) {
  return inEffect ? ProdColors{kProdYellow, kProdBlack} : ProdColors{kProdBlack, kProdWhite};
}

// ---- counts and grids --------------------------------------------------------------------------------------

ProductionCounts ProductionCountsOf(const DataContext& game) {
  // Each count is clamped, so a corrupt count of units, products or regions cannot drive a loop
  // past the arrays.
  return {Clamped(game.LiveCompany.NumberOfUnits), Clamped(game.LiveCompany.NumberOfAdoptedProducts),
          Clamped(game.NumberOfRegions)};
}

// Sizes follow the counts: the Decisions grid has 3 more rows than units and 8 columns per product
// plus 5. With 2 units and 3 products that is 5 rows and 29 columns. The Inventory figures below
// fill up to row Units + 2 and column 5 × Products + 2, matching its Units + 3 and 5 × Products +
// 3.
ProdGridShape ShapeOf(ProdGrid grid, const ProductionCounts& n) {
  switch (grid) {
    case ProdGrid::Decisions: return {n.Units + 3, 3, 8 * n.Products + 5, 4};
    case ProdGrid::Materials: return {n.Units + 1, 1, 7, 2};
    case ProdGrid::Inventory: return {n.Units + 3, 2, 5 * n.Products + 3, 2};
    case ProdGrid::MaterialStock: return {n.Units + 2, 1, 7, 2};
    case ProdGrid::ProductionOrders: return {3, 1, 8, 1};
    case ProdGrid::MaterialOrders: return {3, 1, 7, 1};
    case ProdGrid::ProductionLog: return {2, 1, 9, 1};
    case ProdGrid::MaterialsLog: return {2, 1, 9, 1};
    case ProdGrid::Tariff: return {n.Regions + 2, 2, 3 * n.Regions + 2, 2};
    case ProdGrid::PurchaseCosts: return {3, 2, 3 * n.Regions + 1, 1};
    // Has 24 rows, enough for the labels BatchSheetRow gives up to row 22.
    case ProdGrid::BatchSheet: return {24, 0, 5, 0};
  }
  // Reached only for a value outside the enumeration, which then gets a default shape.
  return {};
}

// Returns (column, width in twips) pairs. Columns not listed keep the grid's own width, and the
// tariff grid sets none.
std::vector<std::pair<int, int>> ColumnWidthsOf(ProdGrid grid, int gridWidthTwips) {
  switch (grid) {
    case ProdGrid::Decisions:
    case ProdGrid::Materials:
    case ProdGrid::Inventory:
    case ProdGrid::MaterialStock: return {{0, 700}, {1, 1200}};
    case ProdGrid::ProductionOrders: return {{1, 700}, {2, 1200}, {3, 700}, {7, 650}};
    case ProdGrid::MaterialOrders: return {{1, 700}, {2, 1200}, {3, 700}};
    case ProdGrid::ProductionLog: return {{1, 1200}, {2, 1200}, {4, 1200}, {3, 500}};
    case ProdGrid::MaterialsLog: return {{1, 1200}, {2, 1200}, {4, 1200}};
    case ProdGrid::PurchaseCosts: return {{0, 1000}};
    // The last batch sheet column takes what is left after the fixed 200 + 2200 + 1100 = 3500
    // twips. The batch grid's 4815 leaves 1315, and a narrower grid gives 0, never a negative
    // width.
    case ProdGrid::BatchSheet: return {{0, 200}, {1, 2200}, {3, 1100}, {4, std::max(0, gridWidthTwips - 3500)}};
    case ProdGrid::Tariff: return {};
  }
  return {};
}

// Headings are one comma-separated list with a trailing comma, one entry per column from column 0.
// Grids not named here get an empty list.
const char* HeadingListOf(ProdGrid grid) {
  switch (grid) {
    case ProdGrid::Materials: return "Unit,Region,Amount,From,Decision,Due Date,Price,";
    case ProdGrid::MaterialStock: return "Unit,Region,Available,Allocations,On Order,In Transit,Total,";
    case ProdGrid::ProductionOrders: return "Date,Unit,Region,Product,Lot Size,Start Date,Due Date,Cancel,";
    case ProdGrid::MaterialOrders: return "Date,Unit,Region,Amount,Value,From,Due Date,";
    case ProdGrid::ProductionLog: return "Date,Unit,Region,Type,Product,Lot Size,Start Date,Due Date,Comments,";
    case ProdGrid::MaterialsLog: return "Date,Unit,Region,Amount,From,Purchase Value,Total Value,Due Date,Pay Date,";
    default: return "";
  }
}

// ---- texts -------------------------------------------------------------------------------------------------

std::string UnitRegionName(const DataContext& game, int unit) { return Trim(RegionNameOf(game, UnitRegion(game, unit))); }

// The region name is trimmed, then followed by whatever OddBlank returns for the row.
std::string RegionLabel(const DataContext& game, int unit, int row) { return UnitRegionName(game, unit) + OddBlank(row); }

// The letter is 'A' plus the index, clamped to 0–25, so product 0 is "Product A" and any index
// past 25 shows "Z". An unknown catalogue entry leaves the name empty.
std::string ProductTitle(const DataContext& game, int product) {
  const int catalogue = Inside(product) ? game.LiveCompany.AdoptedProducts[size_t(product)] : -1;
  const std::string name = Inside(catalogue) ? Trim(game.ProductNames[size_t(catalogue)]) : std::string();
  return "Product " + std::string(1, char(65 + std::clamp(product, 0, 25))) + "   " + name;
}

std::string RegionHeading(const DataContext& game, int region) {
  // Regions are numbered from 1 on screen, and the name is passed through FitText with 20.
  return "Region" + Str(region + 1) + "  " + FitText(RegionNameOf(game, region), 20);
}

std::string UnitHintLabel(const DataContext& game, int unit) {
  return "Unit" + Str(unit + 1) + ": " + GetUnitName(game, unit) + " in " + UnitRegionName(game, unit);
}

std::string ProductHintLabel(const DataContext& game, int product) {
  const int catalogue = Inside(product) ? game.LiveCompany.AdoptedProducts[size_t(product)] : -1;
  const std::string name = Inside(catalogue) ? Trim(game.ProductNames[size_t(catalogue)]) : std::string();
  return "Product " + std::string(1, char(65 + std::clamp(product, 0, 25))) + ": " + name;
}

// Gives the label and unit text for each batch sheet row. Rows not listed (0, 1, 3, 19, 23) stay
// blank and separate the groups.
std::pair<std::string, std::string> BatchSheetRow(int row) {
  switch (row) {
    case 2: return {"Product:", ""};
    case 4: return {"Lot Size:", "Units"};
    case 5: return {"Setup Cost:", kEuro};
    case 6: return {"Material Usage:", "Tons"};
    case 7: return {"Material Cost:", kEuro};
    case 8: return {"Machine Hours:", "Hours"};
    case 9: return {"Work Hours:", "Hours"};
    case 10: return {"Regular Wage Cost/Hour:", kEuro + "/Hour"};
    case 11: return {"Adjusted Wage Cost/Hour:", kEuro + "/Hour"};
    case 12: return {"Total Wage Cost:", kEuro};
    case 13: return {"Standard Overheads:", kEuro + "/Month"};
    case 14: return {"Overheads/Batch:", kEuro + "/Batch"};
    case 15: return {"Overheads/Unit:", kEuro + "/Unit"};
    case 16: return {"Wage Cost/Unit:", kEuro + "/Unit"};
    case 17: return {"Materials Cost/Unit:", kEuro + "/Unit"};
    case 18: return {"Average Unit Cost:", kEuro + "/Unit"};
    case 20: return {"Start Date:", ""};
    case 21: return {"Production Time:", "Days"};
    case 22: return {"Due Date:", ""};
  }
  return {};
}

// The quote is held in tenths: 1234 shows as 123.40.
std::string MaterialPriceText(int16_t quoteTenths) { return Format(quoteTenths / 10.0, "#####.00"); }

// ExchangeQuotes holds the securities first and then one quote per region, so region r is at
// NumberOfSecurities + r. Any index outside the vector gives 0.
int16_t RegionMaterialQuote(const DataContext& game, int region) {
  const int i = game.LiveCompany.NumberOfSecurities + region;
  if (region < 0 || i < 0 || i >= int(game.ExchangeQuotes.size())) return 0;
  return game.ExchangeQuotes[size_t(i)];
}

std::string TariffText(const DecisionContext& game, int source, int column) {
  const auto& t = game.Params.MaterialTariff;
  // A source or column outside the tariff matrix gives an empty text, not an error.
  if (source < 0 || source >= t.rows() || column < 0 || column >= t.cols()) return {};
  return Str(t(source, column));
}

std::string VendorTermText(const DecisionContext& game, int region, int k) {
  const auto& t = game.Params.RegionalInvestmentParameters;
  if (region < 0 || region >= t.cols() || k < 0 || k > 1) return {};
  // k 0 reads parameter row 18 and k 1 reads row 17, in the region's column. Any other k, or a
  // region beyond the columns, gives "".
  return Str(t(k == 0 ? 18 : 17, region));
}

// ---- figures -------------------------------------------------------------------------------------------------

std::vector<ProdCellText> InventoryPositionTexts(const DataContext& game) {
  // Writes per unit and product four figures and their sum at columns 5p+2 to 5p+6, so product 1
  // fills columns 7 to 11. Column totals go in row Units + 2 and unit totals in column 5 ×
  // Products + 2.
  const ProductionCounts n = ProductionCountsOf(game);
  const CompanyData& live = game.LiveCompany;
  std::vector<ProdCellText> out;
  // The reserve is only a hint; the vector grows past it if needed.
  out.reserve(size_t((n.Units + 1) * (5 * n.Products + 1)));
  std::array<int64_t, kMaxEntities> unitTotal{};
  int64_t grand = 0;
  const int totalRow = n.Units + 2;
  for (int p = 0; p < n.Products; ++p) {
    std::array<int64_t, 5> column{};
    for (int u = 0; u < n.Units; ++u) {
      const float v[4] = {live.InventoryAvailable(u, p), live.WorkInProgressVolume(u, p), live.GoodsInTransitVolume(u, p),
                          live.ProductionOrderVolume(u, p)};
      float sum = 0;
      for (int k = 0; k < 4; ++k) {
        out.push_back({u + 2, 5 * p + 2 + k, Format(v[k], "#")});
        // Totals are rounded after every addition, so they stay whole but can drift from the exact
        // sum. Three values of 0.4 give 0 at each step, while rounding their sum of 1.2 would give
        // 1.
        column[size_t(k)] = RoundEven(double(column[size_t(k)]) + v[k]);
        sum += v[k];
      }
      out.push_back({u + 2, 5 * p + 6, Format(sum, "#")});
      column[4] = RoundEven(double(column[4]) + sum);
      unitTotal[size_t(u)] = RoundEven(double(unitTotal[size_t(u)]) + sum);
    }
    for (int k = 0; k < 5; ++k) out.push_back({totalRow, 5 * p + 2 + k, Format(double(column[size_t(k)]), "#")});
    // The grand total adds each product's rounded sum column, not the individual figures.
    grand += column[4];
  }
  const int grandCol = 5 * n.Products + 2;
  for (int u = 0; u < n.Units; ++u)
    out.push_back({u + 2, grandCol, Format(double(unitTotal[size_t(u)]), "#") + OddBlank(u + 2 + grandCol)});
  out.push_back({totalRow, grandCol, Format(double(grand), "#") + OddBlank(totalRow + grandCol)});
  return out;
}

// Lays out one row per unit from row 1, with four figures in columns 2 to 5 and their sum in
// column 6. Totals go in row units + 1. Unlike the inventory totals, these float totals are never
// rounded.
std::vector<ProdCellText> MaterialStockTexts(const DataContext& game) {
  const CompanyData& live = game.LiveCompany;
  const int units = ProductionCountsOf(game).Units;
  std::vector<ProdCellText> out;
  std::array<float, 5> total{};
  for (int u = 0; u < units; ++u) {
    const float v[4] = {live.MaterialsAvailable(u), live.MaterialsAllocated(u), live.MaterialsOnOrder(u),
                        live.MaterialsInTransit(u)};
    float sum = 0;
    for (int k = 0; k < 4; ++k) {
      out.push_back({u + 1, k + 2, Format(v[k], "0.0")});
      total[size_t(k)] += v[k];
      sum += v[k];
    }
    out.push_back({u + 1, 6, Format(sum, "0.0")});
    total[4] += sum;
  }
  for (int k = 0; k < 5; ++k) out.push_back({units + 1, k + 2, Format(total[size_t(k)], "0.0")});
  return out;
}

std::string CapacityText(const DataContext& game, int unit) {
  const CompanyData& live = game.LiveCompany;
  // Each region has three series in the price index table, and the one used here is the first, at
  // 3 × region + 3.
  const int series = 3 * UnitRegion(game, unit) + 3;
  const int point = game.PriceTableIndex;
  float index = 0;
  // A date point or series outside the table leaves the index at 0, so the capacity shows as 0.
  if (point >= 0 && point < int(game.PriceIndexTable.size()) && series >= 0 && series < 101)
    index = game.PriceIndexTable[size_t(point)][size_t(series)];
  // Capacity is (1 + overtime / 100) × index × plant capacity / 100. With overtime 20, index 100
  // and plant capacity 500 that gives 1.2 × 100 × 500 / 100 = 600.
  const float capacity = static_cast<float>((live.OvertimeLevel(unit) / 100.0 + 1) * index * live.PlantCapacity(unit) / 100.0);
  return Format(capacity, "####");
}

std::string OvertimeText(const DataContext& game, int unit) { return Format(game.LiveCompany.OvertimeLevel(unit), "####"); }

// ---- current orders ----------------------------------------------------------------------------------------------

ProductionOrderListing ListProductionOrders(const DecisionContext& game, int corporation) {
  ProductionOrderListing out;
  if (!Inside(corporation)) return out;
  const auto& orders = game.Decisions.ProductionOrders[corporation];
  const float today = static_cast<float>(game.GameDate);
  out.Rows.reserve(orders.size());
  for (const ProductionOrderRecord& r : orders) {
    ShownProductionOrder row;
    // The comparison is strict, matching the due check in OrderToCancel. An order due today stays
    // listed until GameDate has passed DueDay.
    if (today > r.DueDay) {
      // Its due day has begun: the order is about to leave the list and names nothing.
      out.UnitCodes += kNoOrderCode;
      out.ProductCodes += kNoOrderCode;
      out.Rows.push_back(std::move(row));
      continue;
    }
    row.Order = r;
    row.Texts = {DateText(r.DecisionDay),
                 GetUnitName(game, r.Unit),
                 UnitRegionName(game, r.Unit),
                 std::string(1, char(65 + std::min<int>(r.Product, 25))),
                 Format(r.LotSize, "###########"),
                 DateText(r.StartDay),
                 DateText(r.DueDay)};
    // An order whose start day is still ahead shows the menu-bar colour, and one already running
    // shows light green.
    row.StateBack = r.StartDay > game.GameDate ? kProdMenuBar : kProdLightGreen;
    // Each row's unit and product are stored as one character, 35 plus the index capped at 90, so
    // unit 0 is code 35. CodeAt undoes this.
    out.UnitCodes += char(35 + std::min<int>(r.Unit, 90));
    out.ProductCodes += char(35 + std::min<int>(r.Product, 90));
    out.Rows.push_back(std::move(row));
  }
  // The count in the caption includes the empty rows of orders past their due day.
  out.Caption = "Current Production Orders (" + NumberText(int(orders.size())) + ")";
  return out;
}

// Unlike the production listing, orders due before today's whole day are skipped entirely, so rows
// here do not line up with the stored list. The caption counts only the rows shown.
MaterialOrderListing ListMaterialOrders(const DecisionContext& game, int corporation) {
  MaterialOrderListing out;
  if (Inside(corporation)) {
    // Flooring GameDate makes an order due earlier today still count as current.
    const double today = std::floor(game.GameDate);
    for (const MaterialDecisionRecord& r : game.Decisions.MaterialOrders[corporation]) {
      if (r.DueDay < today) continue;
      out.Rows.push_back({DateText(r.DecisionDay), GetUnitName(game, r.Unit), UnitRegionName(game, r.Unit),
                          Format(r.Tons, "0.0"), Format(r.TotalValue, "#,#"),
                          r.Source == MaterialDecisionRecord::kVendor ? std::string("Vendor") : GetUnitName(game, r.Source),
                          DateText(r.DueDay)});
      out.UnitCodes += char(35 + std::min<int>(r.Unit, 90));
    }
  }
  out.Caption = "Current Material Orders (" + NumberText(int(out.Rows.size())) + ")";
  return out;
}

// ---- hints ---------------------------------------------------------------------------------------------------------

namespace {

// The unit or product a row's code names; -1 for a passed-over row or a row beyond the codes.
int CodeAt(const std::string& codes, int row) {
  // Rows are numbered from 1, so row 1 reads codes[0]. A row past the end gives -1.
  if (row < 1 || row > int(codes.size())) return -1;
  const int v = static_cast<unsigned char>(codes[size_t(row - 1)]) - 35;
  // A code whose value falls outside 0 to kMaxEntities also gives -1.
  return Inside(v) ? v : -1;
}

void UnitHint(ProductionHint& h, const DataContext& game, int unit) {
  // Replaces the whole hint, setting the two further fields to 1 and the unit. ProductHint, by
  // contrast, changes only the text.
  h = {UnitHintLabel(game, unit), 1, unit};
}

void ProductHint(ProductionHint& h, const DataContext& game, int product) {
  h.Text = ProductHintLabel(game, product);
}

}  // namespace

// Checks run in order and a later match overwrites an earlier text. In the decisions grid, row 3
// column 5 first gets no product hint (rows 0–2 only), then "Number of Items". An empty cell is
// shown as "0".
ProductionHint ProductionCellHint(int gridNumber, int index, int r, int c, const std::string& cellText,
                                  const DataContext& game, const OrderCodes& codes) {
  const ProductionCounts n = ProductionCountsOf(game);
  const std::string value = cellText.empty() ? std::string("0") : cellText;
  ProductionHint h;
  if (gridNumber == 1 && index == 0) {
    if (r >= 3 && r < n.Units + 3 && c <= 1) UnitHint(h, game, r - 3);
    // Each product spans 8 columns from column 5, so column 13 belongs to product (13 − 5) / 8 =
    // 1.
    if (r <= 2 && c >= 5 && c < 8 * n.Products + 5) ProductHint(h, game, (c - 5) / 8);
    if (c == 2 && r >= 3)
      h.Text = "Current Plant Capacity in " + GetUnitName(game, r - 3) + " in " + UnitRegionName(game, r - 3) + " = " +
               value + "  Machine Hours Per Month";
    if (c == 3 && r >= 3)
      h.Text = "Current Overtime Level in " + GetUnitName(game, r - 3) + " in " + UnitRegionName(game, r - 3) + " = " +
               value + "  (Percentage Increase of Capacity)";
    if (c == 4) h.Text = "Percentage Increase of Capacity";
    // Columns 5, 9, 13 and so on, every fourth from 5.
    if (r >= 3 && c >= 5 && (c - 5) % 4 == 0) h.Text = "Number of Items";
  } else if (gridNumber == 1 && index == 1) {
    if (r >= 1 && r < n.Units + 1 && c <= 1) UnitHint(h, game, r - 1);
    if (c == 2) h.Text = "Tons";
    if (c == 6) h.Text = kEuro + "1000 Per Ton";
  } else if (gridNumber == 3 && index == 0) {
    // These grids list orders, so the unit and product come from the codes the listings built, not
    // from the row number.
    if (r >= 1 && (c == 1 || c == 2) && CodeAt(codes.Units, r) >= 0) UnitHint(h, game, CodeAt(codes.Units, r));
    if (r >= 1 && c == 3 && CodeAt(codes.Products, r) >= 0) ProductHint(h, game, CodeAt(codes.Products, r));
    if (r >= 1 && c == 4) h.Text = "Number of Items";
  } else if (gridNumber == 3 && index == 1) {
    if (r >= 1 && (c == 1 || c == 2) && CodeAt(codes.MaterialUnits, r) >= 0) UnitHint(h, game, CodeAt(codes.MaterialUnits, r));
    if (r >= 1 && c == 3) h.Text = "Tons";
    if (r >= 1 && c == 4) h.Text = "   " + kEuro + "   ";
  } else if (gridNumber == 4 && index == 0) {
    // Each product spans 5 columns from column 2, so column 7 is product 1.
    if (r <= 1 && c >= 2 && c < 5 * n.Products + 2) ProductHint(h, game, (c - 2) / 5);
    if (r >= 2 && r < n.Units + 2 && c <= 1) UnitHint(h, game, r - 2);
    if (r >= 2 && c >= 2) h.Text = "Number of Items";
  } else if (gridNumber == 4 && index == 1) {
    if (r >= 1 && r < n.Units + 1 && c <= 1) UnitHint(h, game, r - 1);
    if (c >= 2) h.Text = "Tons";
  }
  return h;
}

// ---- cancelling ----------------------------------------------------------------------------------------------------

std::optional<ProductionOrderRecord> OrderToCancel(const DecisionContext& game, int corporation, int index, int row,
                                                   int col, const std::vector<ShownProductionOrder>& shown) {
  // Only the production orders grid (index 0) and its column 7, the "Cancel" heading, can cancel.
  if (index != 0 || col != 7 || row < 1 || !Inside(corporation)) return std::nullopt;
  const auto& orders = game.Decisions.ProductionOrders[corporation];
  const size_t e = size_t(row - 1);
  // Rows of expired orders carry no Order, so clicking them cancels nothing.
  if (e >= orders.size() || e >= shown.size() || !shown[e].Order) return std::nullopt;
  const ProductionOrderRecord& now = orders[e];
  const ProductionOrderRecord& seen = *shown[e].Order;
  // The list may have moved since the row was written (an order due, another cancelled): only the
  // very order the player sees is cancelled, and only while it is still under way.
  if (now.Unit != seen.Unit || now.Product != seen.Product || now.LotSize != seen.LotSize || now.StartDay != seen.StartDay)
    return std::nullopt;
  // Uses the same strict comparison as the listing.
  if (static_cast<float>(game.GameDate) > now.DueDay) return std::nullopt;
  return now;
}

std::string AdoptedProductName(const DataContext& game, int product) {
  const int catalogue = Inside(product) ? game.LiveCompany.AdoptedProducts[size_t(product)] : -1;
  return Inside(catalogue) ? Trim(game.ProductNames[size_t(catalogue)]) : std::string();
}

// Builds the confirmation text, with a blank line after the question and one detail per line.
std::string OrderQuestion(const DataContext& game, const ProductionOrderRecord& order, const std::string& verb) {
  return "Are you really sure that you wish to " + verb + " the following Production Order:" + kCrLf + kCrLf +
         "Unit: " + GetUnitName(game, order.Unit) + " in " + UnitRegionName(game, order.Unit) + kCrLf +
         "Product: " + AdoptedProductName(game, order.Product) + kCrLf + "Batch Size: " + Format(order.LotSize, "0") +
         kCrLf + "Start Date: " + DateText(order.StartDay) + kCrLf + "Due Date: " + DateText(order.DueDay);
}

std::string CancelQuestion(const DataContext& game, const ProductionOrderRecord& order) {
  return OrderQuestion(game, order, "cancel");
}

// ---- the refresh ------------------------------------------------------------------------------------------------------

bool PassesProductionThrottle(ProductionRefreshState& state, double nowSeconds, double intervalDays) {
  // The first call always passes. After that a call passes once intervalDays × 86400 seconds have
  // gone by: an interval of 0.5 needs 43200 seconds, and exactly that much is enough.
  if (state.LastRefreshSeconds && *state.LastRefreshSeconds + intervalDays * 86400.0 > nowSeconds) return false;
  // Only a passing call records the time, so refused calls do not push the next refresh further
  // away.
  state.LastRefreshSeconds = nowSeconds;
  return true;
}

ProductionChanges NoteProductionChanges(ProductionRefreshState& state, const CompanyData& live) {
  ProductionChanges changes;
  // The product mask is recorded at once, but unit statuses are not. NoteUnitsSeen must follow, or
  // the same unit change is reported on every call.
  changes.Products = live.AvailableProductsMask != state.SeenAvailableProductsMask;
  state.SeenAvailableProductsMask = live.AvailableProductsMask;
  const int units = Clamped(live.NumberOfUnits);
  for (int u = 0; u < units; ++u) changes.Units = changes.Units || state.SeenUnitStatus[size_t(u)] != live.UnitStatus[size_t(u)];
  // A forced refresh is one-shot: it reports both kinds of change once and then clears itself.
  if (state.ForceFullRefresh) {
    state.ForceFullRefresh = false;
    changes.Products = changes.Units = true;
  }
  return changes;
}

void NoteUnitsSeen(ProductionRefreshState& state, const CompanyData& live) {
  const int units = Clamped(live.NumberOfUnits);
  // Only the first units entries are copied; entries beyond the current count keep their old
  // values.
  for (int u = 0; u < units; ++u) state.SeenUnitStatus[size_t(u)] = live.UnitStatus[size_t(u)];
}

}  // namespace krvg
