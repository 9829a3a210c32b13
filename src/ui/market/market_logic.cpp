/*
 * Holds the market window's logic apart from its controls. It covers grid shapes, the mapping
 * between grid cells and (position, product) inputs, header, hint and confirmation texts, colours,
 * refresh throttling and change detection, the typed decision values and spin stepping. CountsOf
 * clamps the live company's counts, and those counts size the grids, locate input cells and bound
 * every loop that reads inputs back. MarketDecisionInputs holds one row-major array per grid,
 * where zero means no decision. DecisionsToSend and ConfirmationText read those arrays by kind:
 * kinds 2, 3 and 5 use grid kind − 2, and kind 4 uses the development grid.
 */
#include "ui/market/market_logic.h"

#include <algorithm>
#include <cmath>

#include "data/format.h"
#include "data/text_helpers.h"
#include "data/vb.h"
#include "ui/logs/decision_log_logic.h"

namespace krvg {

namespace {

// Only trailing spaces go; an empty or all-space name gives an empty string.
std::string RightTrimmed(const std::string& text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The index is clamped to 0..20 before the read, so a negative position reads entry 0 and any
// above 20 reads entry 20.
int MarketRegion(const CompanyData& live, int m) { return live.MarketRegions[size_t(std::clamp(m, 0, 20))]; }
int AdoptedProduct(const CompanyData& live, int p) { return live.AdoptedProducts[size_t(std::clamp(p, 0, 20))]; }
int UnitRegion(const CompanyData& live, int u) { return live.UnitRegions[size_t(std::clamp(u, 0, 20))]; }
// Only bits 0 to 30 are tested; a negative index or 31 and above counts as unset.
bool Bit(int32_t mask, int i) { return i >= 0 && i < 31 && ((mask >> i) & 1) != 0; }

const std::string kCrLf = "\r\n";
const std::string kEuro(1, char(128));

}  // namespace

// ---- colours -------------------------------------------------------------------------------------------

CellColors InEffectColors(bool inEffect) {
  // Background comes first, as UnitStatusColors fills it, so a cell in effect shows black text on
  // cyan and any other shows white text on a kMarketBlackText background.
  return inEffect ? CellColors{kMarketCyan, kMarketBlackText} : CellColors{kMarketBlackText, kMarketWhite};
}

CellColors UnitStatusColors(int status) {
  // By status: operational, under construction, being abolished, abolished; every status from 4
  // on is a move and takes the last colours.
  static const uint32_t foreColors[] = {0x000001, 0xFFFFFF, 0x000001, 0xFFFFFF, 0xFFFFFF};
  static const uint32_t backColors[] = {0xFFFF00, 0x000001, 0x8080FF, 0x0000FF, 0x800000};
  const size_t i = size_t(std::clamp(status, 0, 4));
  return {backColors[i], foreColors[i]};
}

MarketCounts CountsOf(const CompanyData& live) {
  // Negative counts become 0 and large ones kMaxEntities, so every loop sized by these counts runs
  // at most kMaxEntities times.
  return {std::clamp<int>(live.NumberOfMarkets, 0, kMaxEntities),
          std::clamp<int>(live.NumberOfAdoptedProducts, 0, kMaxEntities),
          std::clamp<int>(live.NumberOfUnits, 0, kMaxEntities)};
}

// ---- geometry ------------------------------------------------------------------------------------------

DecisionGridShape DecisionGridShapeOf(int grid, const MarketCounts& n) {
  // The second and fourth numbers equal FirstDataRow and BaseColumn for the same grid. Price and
  // reserved grids hold one current-value column per product after the two label columns, then six
  // columns per product, so 7P + 2 columns: with 3 products that is 23, whose groups start at 5,
  // 11 and 17. Any grid number other than the first three takes the reserved shape.
  switch (grid) {
    case kPriceGrid: return {n.Markets + 3, 3, 7 * n.Products + 2, n.Products + 2};
    case kAdvertisingGrid: return {n.Markets + 3, 3, 6 * n.Products + 2, 2};
    case kDevelopmentGrid: return {n.Products + 2, 2, 8, 2};
    default: return {n.Units + 3, 3, 7 * n.Products + 2, n.Products + 2};
  }
}

int BaseColumn(int grid, int products) {
  if (grid == kPriceGrid || grid == kReservedGrid) return products + 2;
  return 2;
}

int FirstDataRow(int grid) { return grid == kDevelopmentGrid ? 2 : 3; }

std::optional<InputCell> InputCellAt(int grid, int row, int col, const MarketCounts& n, int rows, int cols) {
  if (row >= rows || col >= cols || row < FirstDataRow(grid)) return std::nullopt;
  if (grid == kDevelopmentGrid) {
    // In the development grid only column 2 takes input, and the product is the row's position, so
    // both fields hold row − 2.
    if (col != 2 || row - 2 >= n.Products) return std::nullopt;
    return InputCell{row - 2, row - 2};
  }
  const int positions = grid == kReservedGrid ? n.Units : n.Markets;
  const int b = BaseColumn(grid, n.Products);
  // Only the first column of each six-column group is an input. With 3 products on the price grid
  // (base 5), column 11 gives product 1, while column 12 leaves remainder 1 and is no input.
  if (row - 3 >= positions || col < b || (col - b) % 6 != 0 || (col - b) / 6 >= n.Products) return std::nullopt;
  return InputCell{row - 3, (col - b) / 6};
}

// With InputColumn this inverts InputCellAt: price position 2 and product 1 with 3 products sit at
// row 5, column 11.
int InputRow(int grid, int position) { return position + FirstDataRow(grid); }

int InputColumn(int grid, int product, int products) {
  return grid == kDevelopmentGrid ? 2 : BaseColumn(grid, products) + 6 * product;
}

// ---- layout texts ----------------------------------------------------------------------------------------

std::string MarketRowName(int market) { return "Market " + std::to_string(market + 1); }

std::string ProductGroupHeader(int product, const std::string& name20) {
  return "Product " + std::string(1, char('A' + product)) + "   " + name20;
}

std::string CurrentValueHeader(int grid, const std::string& name20) {
  return (grid == kReservedGrid ? "Current Level " : "Current Price ") + name20;
}

std::array<std::string, 6> GroupColumnHeaders(int grid) {
  const char* list = grid == kPriceGrid         ? "Price,Decision,Effective,Price,Decision,Effective,"
                     : grid == kAdvertisingGrid ? "Expenditure,Decision,Effective,Expenditure,Decision,Effective,"
                                                : "Level,Decision,Effective,Level,Decision,Effective,";
  std::array<std::string, 6> out;
  for (int j = 0; j < 6; ++j) out[size_t(j)] = GetListItem(list, j + 1);
  return out;
}

std::array<std::string, 8> DevelopmentHeaderRow(int row) {
  // Row 0 repeats each group title over its three columns; every other row gives the column names.
  if (row == 0)
    return {" ", "Product", "New Decision", "New Decision", "New Decision", "Previous Decision", "Previous Decision",
            "Previous Decision"};
  std::array<std::string, 8> out;
  for (int j = 0; j < 8; ++j)
    out[size_t(j)] = GetListItem(" ,Product,Expenditure,Decision,Effective,Expenditure,Decision,Effective,", j + 1);
  return out;
}

std::string RegionField(const DataContext& game, int region) {
  // A region outside both NumberOfRegions and kMaxEntities is shown as an empty name rather than
  // read from the array.
  const bool known = region >= 0 && region < std::min<int>(game.NumberOfRegions, kMaxEntities);
  return FitText(known ? game.RegionNames[size_t(region)] : std::string(), 20);
}

std::string ProductField(const DataContext& game, int product) {
  const bool known = product >= 0 && product < std::min<int>(game.NumberOfProducts, kMaxEntities);
  return FitText(known ? game.ProductNames[size_t(product)] : std::string(), 20);
}

std::vector<std::string> ChoiceListItems(const DataContext& game, int list) {
  std::vector<std::string> items;
  const int count = std::min<int>(list == 0 ? game.NumberOfRegions : game.NumberOfProducts, kMaxEntities);
  for (int i = 0; i < count; ++i)
    items.push_back(RightTrimmed(list == 0 ? game.RegionNames[size_t(i)] : game.ProductNames[size_t(i)]));
  return items;
}

const std::array<LogGridSpec, 5>& LogGridSpecs() {
  // Built once on first use and returned by reference; the strategic log alone has two header
  // lists.
  static const std::array<LogGridSpec, 5> specs = {{
      {"Price Decisions Log", 5, 1, 5, {"Date,Market,Product,Price,Effective,"}, {{1, 1200}, {2, 1200}}, 0},
      {"Advertising Decisions Log", 5, 1, 5, {"Date,Market,Product,Advertising Expenditure,Effective,"},
       {{1, 1200}, {2, 1200}, {3, kExpenditureWidth}}, 480},
      {"Research && Development Decisions Log", 3, 1, 4, {"Date,Product,R&D Expenditure,Effective,"},
       {{1, 1200}, {2, kExpenditureWidth}}, 480},
      {"Reserved Inventory Decisions Log", 3, 1, 6, {"Date,Unit,Region,Product,Level,Effective,"},
       {{1, 1200}, {2, 1200}, {3, 1200}}, 0},
      {"Stategic Decisions Log", 7, 2, 9,
       {"Date,No,Established Market,Adopted Product,Established Corporate Unit,Moved Corporate Unit,Moved Corporate "
        "Unit,Abolished Corporate Unit,Effective,",
        "Date,No,Established Market,Adopted Product,Established Corporate Unit,From,To,Abolished Corporate "
        "Unit,Effective,"},
       {{1, 500}, {2, 1200}, {3, 1200}, {4, 1200}, {5, 1200}, {6, 1200}}, 480},
  }};
  return specs;
}

// ---- current values -------------------------------------------------------------------------------------

std::string CurrentPriceText(int market, int product, float price) {
  return OddBlank(market + product) + Format(price, "#,#");
}

std::string CurrentLevelText(int unit, int product, float level) {
  return OddBlank(unit + product) + Format(level, "######");
}

std::string DebugEffectsText(const CompanyData& live) {
  const MarketCounts n = CountsOf(live);
  std::string text = "Advertising effects";
  // One line per market, each listing that market's advertising effect for every product; the
  // development levels follow on a single line.
  for (int m = 0; m < n.Markets; ++m) {
    text += kCrLf;
    for (int p = 0; p < n.Products; ++p) text += "  " + Str(live.AdvertisingEffect(m, p));
  }
  text += kCrLf + "Development effects";
  for (int p = 0; p < n.Products; ++p) text += "  " + Str(live.DevelopmentLevel(p));
  return text;
}

// ---- refresh -----------------------------------------------------------------------------------------------

bool PassesRefreshThrottle(MarketRefreshState& state, double nowSeconds, double intervalDays) {
  // The first call always passes. Later calls pass only once intervalDays × 86400 seconds have
  // gone since the last call that passed: with 0.5 days and a last time of 1000, a call at 44199
  // fails and one at 44200 passes. Failed calls leave the stored time alone.
  if (state.LastRefreshSeconds && *state.LastRefreshSeconds + intervalDays * 86400.0 > nowSeconds) return false;
  state.LastRefreshSeconds = nowSeconds;
  return true;
}

RefreshChanges NoteRefreshChanges(MarketRefreshState& state, const CompanyData& live) {
  RefreshChanges changes;
  // Each mask is compared with the one stored at the previous call and then replaced, so a change
  // is reported once.
  changes.Products = live.AvailableProductsMask != state.SeenAvailableProductsMask;
  changes.Markets = live.OpenMarketsMask != state.SeenOpenMarketsMask;
  state.SeenAvailableProductsMask = live.AvailableProductsMask;
  state.SeenOpenMarketsMask = live.OpenMarketsMask;
  const int units = CountsOf(live).Units;
  // Any differing status among the first CountsOf units marks units as changed.
  for (int u = 0; u < units; ++u) changes.Units = changes.Units || state.SeenUnitStatus[size_t(u)] != live.UnitStatus[size_t(u)];
  // A forced refresh reports all three as changed, once: the flag is cleared when used, after the
  // masks have been stored.
  if (state.ForceFullRefresh) {
    state.ForceFullRefresh = false;
    changes = {true, true, true};
  }
  return changes;
}

// ---- entry -----------------------------------------------------------------------------------------------

void MarketDecisionInputs::Resize(int grid, int rows, int cols) {
  const size_t g = size_t(grid);
  // Values are row-major with cols_ as stride; negative sizes become 0. Old values are read with
  // the old stride and written with the new one, so a cell keeps its row and column, and new cells
  // start at 0.
  std::vector<double> resized(size_t(std::max(rows, 0)) * size_t(std::max(cols, 0)), 0.0);
  // Inputs keep their cells (not their products: a new product moves the groups, and what stood
  // on a former input column is no input any more).
  for (int r = 0; r < std::min(rows, rows_[g]); ++r)
    for (int c = 0; c < std::min(cols, cols_[g]); ++c)
      resized[size_t(r) * size_t(cols) + size_t(c)] = values_[g][size_t(r) * size_t(cols_[g]) + size_t(c)];
  values_[g] = std::move(resized);
  rows_[g] = std::max(rows, 0);
  cols_[g] = std::max(cols, 0);
}

double MarketDecisionInputs::At(int grid, int row, int col) const {
  // Any grid, row or column outside the stored size reads as 0, the same as no decision.
  if (grid < 0 || grid > 3) return 0;
  const size_t g = size_t(grid);
  if (row < 0 || col < 0 || row >= rows_[g] || col >= cols_[g]) return 0;
  return values_[g][size_t(row) * size_t(cols_[g]) + size_t(col)];
}

void MarketDecisionInputs::Set(int grid, int row, int col, double value) {
  if (grid < 0 || grid > 3) return;
  const size_t g = size_t(grid);
  if (row < 0 || col < 0) return;
  // Set only grows the array, to at least row + 1 by col + 1: setting (4, 1) in a 2 × 3 grid makes
  // it 5 × 3.
  if (row >= rows_[g] || col >= cols_[g]) Resize(grid, std::max(row + 1, rows_[g]), std::max(col + 1, cols_[g]));
  values_[g][size_t(row) * size_t(cols_[g]) + size_t(col)] = value;
}

void MarketDecisionInputs::Clear(int grid) {
  if (grid >= 0 && grid <= 3) std::fill(values_[size_t(grid)].begin(), values_[size_t(grid)].end(), 0.0);
}

void MarketDecisionInputs::ClearAll() {
  for (int g = 0; g < 4; ++g) Clear(g);
}

bool CellAcceptsInput(int grid, const InputCell& cell, const CompanyData& live) {
  // Price and advertising inputs need their market's bit among the open markets, reserved inputs
  // need the unit's status to be 0, and every grid needs the product's bit among available
  // products; bits are indexed by position and product, not by region or product number.
  if ((grid == kPriceGrid || grid == kAdvertisingGrid) && !Bit(live.OpenMarketsMask, cell.Position)) return false;
  if (grid == kReservedGrid && live.UnitStatus[size_t(std::clamp(cell.Position, 0, 20))] != 0) return false;
  return Bit(live.AvailableProductsMask, cell.Product);
}

double DecisionLeadDays(int grid, const InputCell& cell, const DecisionContext& game) {
  const CompanyData& live = game.LiveCompany;
  // The parameter column depends on the number of products P and the adopted product n: with P = 4
  // and n = 1, price reads column 11, advertising 35 and reserved inventory 39, from the region of
  // the market or unit. Development reads product parameter 6 of n.
  const int n = AdoptedProduct(live, cell.Product);
  const int P = game.NumberOfProducts;
  try {
    switch (grid) {
      case kPriceGrid: return game.Params.RegionalParameters(MarketRegion(live, cell.Position), 2 + 2 * P + n);
      case kAdvertisingGrid: return game.Params.RegionalParameters(MarketRegion(live, cell.Position), 2 + 8 * P + n);
      case kDevelopmentGrid: return game.Params.ProductParameters(n, 6);
      default: return game.Params.RegionalParameters(UnitRegion(live, cell.Position), 2 + 9 * P + n);
    }
  } catch (const std::exception&) {
    return 0;  // a region or product outside the tables
  }
}

SpinSteps SpinStepsOf(int grid) { return grid == kDevelopmentGrid ? SpinSteps{100, 1000} : SpinSteps{10, 100}; }

// The intake keeps a development expenditure in 32 bits.
inline constexpr double kMostDevelopment = 2147483647.0;

double SpunValue(int grid, double value, double d) {
  // Advertising moves 100 per step unit, so d = 10 adds 1000. Reserved levels treat any negative
  // value as 0 before stepping and stop at −1, which marks a level set to zero: from 5, d = −10
  // gives −1; from −1, d = 10 gives 10.
  switch (grid) {
    case kPriceGrid: return MaxOf(value + d, 0.0);
    case kAdvertisingGrid: return MaxOf(value + 100 * d, 0.0);
    case kDevelopmentGrid: return std::min(MaxOf(value + d, 0.0), kMostDevelopment);
    default: return MaxOf(MaxOf(value, 0.0) + d, -1.0);
  }
}

std::string InputTextOnSelect(int grid, int row, int col, double value) {
  const std::string blank = OddBlank(row + col);
  switch (grid) {
    case kReservedGrid: return blank + Format(MaxOf(value, 0.0), "0");
    case kDevelopmentGrid: return blank + Format(value, "0");
    default: return blank + Format(value, "#,0");
  }
}

std::string InputTextOnSpin(int grid, int row, int col, double value) {
  return OddBlank(row + col) + Format(value, grid == kReservedGrid ? "0" : "#,0");
}

std::string DecisionDatePreview(int row, int col, double gameDate) {
  return OddBlank(row + col) + Format(gameDate, "dd.mm.yyyy");
}

std::string EffectiveDatePreview(int row, int col, double gameDate, double leadDays) {
  // Int drops the fraction of the game date, so the preview adds leadDays to the start of the
  // current day.
  return OddBlank(row + col) + Format(Int(gameDate) + leadDays, "dd.mm.yyyy");
}

bool GridHoldsInput(int grid, const MarketDecisionInputs& inputs, const MarketCounts& n) {
  const int rows = inputs.Rows(grid), cols = inputs.Cols(grid);
  // Only nonzero values that fall on an input cell count; values on other cells, such as those a
  // resize left after the groups moved, are ignored.
  for (int r = FirstDataRow(grid); r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (inputs.At(grid, r, c) != 0 && InputCellAt(grid, r, c, n, rows, cols)) return true;
  return false;
}

// ---- execution -------------------------------------------------------------------------------------------

std::string ExecuteTitle(int kind) {
  // Kinds 0 to 5 pick the list item, kind 2 giving "Execute Price Decision".
  return "Execute " + GetListItem("Establish New Market,Adopt New Product,Price,Advertising,Development,Reserved Inventory,",
                                  kind + 1) +
         " Decision";
}

namespace {

// The input of position m and product p of a grid of kinds 2 to 5.
double InputOf(int kind, const MarketDecisionInputs& inputs, const MarketCounts& n, int m, int p) {
  // For development m is the product and the column is fixed at 2; other kinds read row m + 3 at
  // the product's group column.
  if (kind == 4) return inputs.At(kDevelopmentGrid, m + 2, 2);
  const int grid = kind - 2;
  return inputs.At(grid, m + 3, BaseColumn(grid, n.Products) + 6 * p);
}

int PositionsOf(int kind, const MarketCounts& n) {
  return kind == 4 ? n.Products : kind == 5 ? n.Units : n.Markets;
}

}  // namespace

std::vector<MarketDecisionEntry> DecisionsToSend(int kind, const MarketDecisionInputs& inputs, const MarketCounts& n) {
  std::vector<MarketDecisionEntry> out;
  const int positions = PositionsOf(kind, n);
  // Development has one input per product, so its entries carry the position as the product too.
  const int products = kind == 4 ? 1 : n.Products;
  for (int m = 0; m < positions; ++m)
    for (int p = 0; p < products; ++p) {
      // Prices, advertising and levels go as the singles the decision file keeps. A development
      // amount goes whole: the intake holds it in 32 bits, and the largest one the grid takes
      // would round past them as a single.
      double value = InputOf(kind, inputs, n, m, p);
      if (kind != 4) value = static_cast<float>(value);
      // A reserved −1 goes as 0, yet the skip below tests the raw input, so −1 is sent as a zero
      // level while a plain 0 sends nothing.
      if (kind == 5) value = MaxOf(0.0, value);
      if (InputOf(kind, inputs, n, m, p) == 0) continue;
      out.push_back({m, kind == 4 ? m : p, value});
    }
  return out;
}

std::string ConfirmationText(int kind, const MarketDecisionInputs& inputs, const DecisionContext& game) {
  const CompanyData& live = game.LiveCompany;
  const MarketCounts n = CountsOf(live);
  std::string t;
  if (kind == 4) {
    for (int p = 0; p < n.Products; ++p) {
      const double input = InputOf(4, inputs, n, p, 0);
      if (input > 0) t += ProductName(game, AdoptedProduct(live, p)) + ": " + kEuro + Str(input) + kCrLf;
    }
    return "Are you really sure that you wish to execute the following Research and Development Decisions:" + kCrLf +
           kCrLf + t;
  }
  const int positions = PositionsOf(kind, n);
  for (int p = 0; p < n.Products; ++p) {
    // For reserved inventory every product is listed once there is a unit, whatever its inputs;
    // other kinds list a product only if some position has a positive input.
    bool listed = kind == 5 && positions >= 1;
    for (int m = 0; m < positions && !listed; ++m) listed = InputOf(kind, inputs, n, m, p) > 0;
    if (!listed) continue;
    t += ProductName(game, AdoptedProduct(live, p)) + kCrLf;
    for (int m = 0; m < positions; ++m) {
      const double input = InputOf(kind, inputs, n, m, p);
      if (kind == 2 && input > 0)
        t += "    " + RegionName(game, MarketRegion(live, m)) + ": " + kEuro + Str(input) + " Per Unit" + kCrLf;
      else if (kind == 3 && input > 0)
        t += "    " + RegionName(game, MarketRegion(live, m)) + ": " + kEuro + Str(input) + kCrLf;
      else if (kind == 5 && input > 0)
        t += "    Unit" + Str(m + 1) + " in " + RegionName(game, UnitRegion(live, m)) + ":" + Str(input) + " Units" + kCrLf;
      else if (kind == 5 && input == -1)
        t += "    Unit" + Str(m + 1) + " in " + RegionName(game, UnitRegion(live, m)) + ":" + " 0 " + " Units" + kCrLf;
    }
  }
  const char* what = kind == 2 ? "Price" : kind == 3 ? "Advertising" : "Reserved Inventory";
  return std::string("Are you really sure that you wish to execute the following ") + what + " Decisions:" + kCrLf +
         kCrLf + t;
}

std::string NewMarketOrProductQuestion(int kind, const DataContext& game, int choice) {
  if (kind == 0) return "Are you really sure that you wish to establish " + RegionName(game, choice) + " as a new market?";
  return "Are you really sure that you wish to adopt " + ProductName(game, choice) + " as a new product?";
}

// ---- cell hints ---------------------------------------------------------------------------------------------

MarketCellHint CellHintFor(int grid, int r, int c, const std::string& cellText, const DataContext& game) {
  const CompanyData& live = game.LiveCompany;
  const MarketCounts n = CountsOf(live);
  const int NP = n.Products;
  MarketCellHint hint;
  auto productLabel = [&](int p) {
    hint.Text = "Product " + std::string(1, char('A' + std::clamp(p, 0, 25))) + ": " +
                ProductName(game, AdoptedProduct(live, p));
  };
  auto marketLabel = [&](int m) {
    hint.Text = "Market" + Str(m + 1) + ": " + RegionName(game, MarketRegion(live, m));
  };
  auto unitLabel = [&](int u) {
    hint.Text = "Unit" + Str(u + 1) + ": " + GetUnitName(game, u) + " In " + RegionName(game, UnitRegion(live, u));
    hint.Mode = 1;
    hint.Unit = u;
  };
  const std::string euro = kEuro;
  switch (grid) {
    case kPriceGrid:
      // Later matches overwrite earlier ones. Column c holds product c − 2, whose letter is
      // char(63 + c): column 2 gives 65, which is A.
      if (c >= 2 && c < NP + 2 && r <= 2) productLabel(c - 2);
      if (c >= 2 && c < NP + 2 && r >= 3)
        hint.Text = "Current Price of Product " + std::string(1, char(63 + c)) + ": " +
                    ProductName(game, AdoptedProduct(live, c - 2)) + " in " + RegionName(game, MarketRegion(live, r - 3)) +
                    " = " + euro + cellText + " Per Item";
      if (c >= NP + 2 && r <= 2) productLabel((c - NP - 2) / 6);
      if (c <= 1 && r >= 3) marketLabel(r - 3);
      if (c >= NP + 2 && r >= 3 && (c - NP - 2) % 6 == 0) hint.Text = " " + euro + " Per Item ";
      break;
    case kAdvertisingGrid:
      // Column 2 of a data row matches both this test and the input test below, and the input hint
      // wins by coming later.
      if (c <= 2 && r >= 3) marketLabel(r - 3);
      if (c >= 2 && r <= 2) productLabel((c - 2) / 6);
      if (c >= 2 && r >= 3 && (c - 2) % 6 == 0) hint.Text = "  " + euro + "  ";
      break;
    case kDevelopmentGrid:
      if (r >= 2 && c <= 1) productLabel(r - 2);
      if (r >= 2 && c == 2) hint.Text = " " + euro + " ";
      break;
    default:
      if (c >= 2 && c < NP + 2 && r <= 2) productLabel(c - 2);
      // Only unit rows set Mode 1 and the unit number along with the text.
      if (c <= 1 && r >= 3 && r < n.Units + 3) unitLabel(r - 3);
      if (c >= NP + 2 && r <= 2) productLabel((c - NP - 2) / 6);
      if (c >= 2 && c < NP + 2 && r >= 3)
        hint.Text = "Current Reserved Inventory Level of Product " + std::string(1, char(63 + c)) + ": " +
                    ProductName(game, AdoptedProduct(live, c - 2)) + " in " + GetUnitName(game, r - 3) + " in " +
                    RegionName(game, UnitRegion(live, r - 3)) + " = " + cellText + " Items";
      if (c >= NP + 2 && r >= 3 && (c - NP - 2) % 6 == 0) hint.Text = "Number of Items";
      break;
  }
  return hint;
}

// ---- strategic panels ------------------------------------------------------------------------------------------

StrategicChoiceCheck CheckStrategicChoice(int panel, int choice, const CompanyData& fileHeader,
                                          const DecisionContext& game) {
  StrategicChoiceCheck check;
  auto decided = [&](const CompanyData& c) {
    const MarketCounts n = CountsOf(c);
    const int count = panel == 0 ? n.Markets : n.Products;
    for (int i = 0; i < count; ++i)
      if ((panel == 0 ? c.MarketRegions : c.AdoptedProducts)[size_t(i)] == choice) return true;
    return false;
  };
  const int worldCount = panel == 0 ? game.NumberOfRegions : game.NumberOfProducts;
  // A choice outside the world's regions or products returns the default check, neither accepted
  // nor refused.
  if (choice < 0 || choice >= std::min(worldCount, kMaxEntities)) return check;
  // A market or product already in either company record is refused.
  if (decided(fileHeader) || decided(game.LiveCompany)) {
    if (panel == 0) {
      check.Refusal = "The market '" + RegionName(game, choice) + "' you have already established.";
      check.RefusalTitle = "Establishing New Market Decision";
    } else {
      check.Refusal = "The product '" + ProductName(game, choice) + "' you have already adopted.";
      check.RefusalTitle = "Adopting New Product Decision";
    }
    return check;
  }
  check.Accepted = true;
  // Parameter 0 of the region or product is added to the game date to give the date shown.
  if (panel == 0)
    check.DateLine = "Market becomes available on " +
                     Format(game.GameDate + game.Params.RegionalParameters(choice, 0), "dd.mm.yyyy");
  else
    check.DateLine = "Product becomes available to be marketed on " +
                     Format(game.GameDate + game.Params.ProductParameters(choice, 0), "dd.mm.yyyy");
  return check;
}

}  // namespace krvg
