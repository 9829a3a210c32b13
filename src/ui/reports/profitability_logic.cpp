/*
 * Lays out and fills the profitability breakdown report without its controls: the title, the main
 * grid, the regional index grid, the strategic counts, four detail grids and the hint of a pressed
 * cell. Each LayOut function sizes a FigureTable, writes headings and labels and paints colour
 * bands. The matching Fill then writes amounts and blanks cells that have no figure, so layouts
 * must run first. The main grid's columns run unit-by-product, market-by-product, product, Common,
 * Total, and layout, fill and hint all index by that order.
 */
#include "ui/reports/profitability_logic.h"

#include <algorithm>

#include "data/data_context.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"

namespace krvg {

namespace {

// A single-character currency sign, put before values in hints and at the head of the asset and
// liability grids.
const std::string kEuro(1, char(128));
constexpr uint32_t kWhite = 0x00FFFFFFu;
// Each column group has a header colour for rows 0 and 1 and a body colour for the rows where it
// has figures; the Total body also takes white text.
constexpr uint32_t kUnitHeader = 0x0000FFFFu, kMarketHeader = 0x00FFFF00u, kProductHeader = 0x0080C0FFu,
                   kCommonHeader = 0x0080FF80u, kTotalHeader = 0x00C00000u;
constexpr uint32_t kUnitBody = 0x00C0FFFFu, kMarketBody = 0x00FFFFC0u, kProductBody = 0x00C0E0FFu,
                   kCommonBody = 0x00C0FFC0u, kTotalBody = 0x00FF0000u;
constexpr uint32_t kDetailLabels = 0x00C000C0u;

// Indexed by main-grid row: rows 0 and 1 are the header rows, row 5 is the per-product gross
// profit, row 15 the unit operating profit and row 22 the overall one.
const char* const kMainRowLabels[kProfitabilityRows] = {
    "Profitability Breakdown", "Profitability Breakdown", "Turnover", "Miscellaneous Income", "Cost of Goods Sold",
    "Gross Profit Product", "Gross Profit Unit/Market", "Project Development Costs", "Administrative Expenses Unit",
    "Production Overheads", "Production Improvements", "Raw Materials Holding Costs", "Finished Goods Holding Costs",
    "Depreciation Buildings", "Depreciation Warehouses", "Operating Profits/Loss Unit", "Market Establishment Costs",
    "Advertising", "Product Adoptation Costs", "Research and Development", "Administrative Expenses General",
    "General Miscellaneous Costs", "Operating Profits/Loss"};

const char* const kDetailRowLabels[3][6] = {
    {"Current Account (Debit)", "Unused Overdraft Facility", "Interest Receivable", "Securities (Purchase Value)",
     "Trade Debtors", "Raw Mtrls, WIP, Fin Goods, & GIT"},
    {"Trade Creditors", "Accrued Interest", "Overdraft Facility", "Current Tax Liability", "Bank Loan",
     "Deferred Taxation"},
    {"Liquidity Ratio %", "Gearing %", "Return on Equity %", "Return on Total Capital %", "Inventory Turnover Rate",
     "Capacity Utilisation %"}};

const char* const kIndicatorDefinitions[6] = {
    "Percentage Ratio",
    "Percentage Ratio",
    "Annual Rate % Change in Equity Before Tax/Equity",
    "Annual Rate % (Change in Equity Before Tax + Interest)/Total Capital",
    "Annual Turnover Rate",
    "Average Production Capacity Utilisation for Period"};

// Every world table has at most 21 regions; the index series of a region must lie in the table.
int RegionCount(const DataContext& ctx) { return std::clamp(static_cast<int>(ctx.NumberOfRegions), 0, 32); }

// Reads entry i of any per-entity list, giving -1 for an index outside 0..kMaxEntities - 1.
int RegionOf(const std::array<uint8_t, kMaxEntities>& list, int i) {
  return i >= 0 && i < kMaxEntities ? list[static_cast<size_t>(i)] : -1;
}

// A fore colour of 0 leaves the cell's text colour untouched; only the back colour is always set.
void Colour(FigureTable& t, int row, int col, uint32_t back, uint32_t fore = 0) {
  t.Cell(row, col).BackColor = back;
  if (fore) t.Cell(row, col).ForeColor = fore;
}

// Callers pass a key made from the row and column, or an amount's MergeKey, and OddBlank's result
// goes before the formatted amount.
std::string AmountText(const DataContext& ctx, int key, double amount) {
  return OddBlank(key) + FormatAmount(ctx, amount, 1);
}

}  // namespace

std::string ProfitabilityTitle() { return "Profitability Breakdown Report\r\nfor the period\r\n"; }

std::string ProfitabilityTitle(const DataContext& ctx, int shownQuarter) {
  return "Profitability Breakdown Report\r\n" + ReportPeriodText(ctx, shownQuarter);
}

// ---- layouts -------------------------------------------------------------------------------------------

FigureTable LayOutProfitabilityMainGrid(const DataContext& ctx, const CompanyData& W, const CompanyData& live) {
  // The counts come from the later company W. With U = 2, M = 1 and P = 2, the unit columns are 1
  // to 4 (unit-major, product inside), markets 5 and 6, and products 7 and 8.
  const ProfitabilityColumns k = ProfitabilityColumnsOf(W);
  const int U = k.U, M = k.M, P = k.P;
  FigureTable t(kProfitabilityRows, k.Count());
  t.SetRowHeight(0, 720);
  t.SetColWidth(0, 2610);
  for (int c = 1; c < t.Cols(); ++c) t.SetColWidth(c, 1200);

  for (int p = 0; p < P; ++p) {
    const std::string product = ProductName(ctx, RegionOf(live.AdoptedProducts, p));
    for (int u = 0; u < U; ++u) {
      const int c = k.Unit(u, p);
      t.Cell(0, c).Text = GetUnitName(ctx, u) + "\r\n" + RegionName(ctx, RegionOf(W.UnitRegions, u));
      t.Cell(1, c).Text = product;
      Colour(t, 0, c, kUnitHeader);
      Colour(t, 1, c, kUnitHeader);
    }
    for (int m = 0; m < M; ++m) {
      const int c = k.Market(m, p);
      t.Cell(0, c).Text = "Market" + Str(m + 1) + "\r\n" + RegionName(ctx, RegionOf(W.MarketRegions, m));
      t.Cell(1, c).Text = product;
      Colour(t, 0, c, kMarketHeader);
      Colour(t, 1, c, kMarketHeader);
    }
    const int c = k.Product(p);
    t.Cell(0, c).Text = std::string("Product ") + char('A' + p);
    t.Cell(1, c).Text = product;
    Colour(t, 0, c, kProductHeader);
    Colour(t, 1, c, kProductHeader);
  }
  for (int row : {0, 1}) {
    t.Cell(row, k.Common()).Text = "Common";
    Colour(t, row, k.Common(), kCommonHeader);
    t.Cell(row, k.Total()).Text = "Total";
    t.Cell(row, k.Total()).Bold = true;
    Colour(t, row, k.Total(), kTotalHeader, kWhite);
  }
  t.SetMergeCol(k.Common(), true);
  t.SetMergeCol(k.Total(), true);

  // The cells where a row has no figure show as one blank stretch.
  for (int c = 1; c <= (U + M + 1) * P; ++c) t.Cell(3, c).Text = " ";
  // Rows 7 to 15 are unit-only costs, so every column from the first market column to Total is
  // blank; with U = 2 and P = 2 that is column 5 onward.
  for (int r = 7; r <= 15; ++r)
    for (int c = U * P + 1; c <= k.Total(); ++c) t.Cell(r, c).Text = " ";
  // Two spaces, not one, keep this stretch's text unlike the single-space blanks the fill writes
  // into row 18's unit and market columns, so merging keeps the two stretches apart.
  for (int c = (U + M) * P + 1; c <= k.Total(); ++c) t.Cell(18, c).Text = "  ";

  for (int r = 0; r < kProfitabilityRows; ++r) {
    FigureCell& label = t.Cell(r, 0);
    label.Text = kMainRowLabels[r];
    label.Bold = r <= 1 || r == 5 || r == 6 || r == 15 || r == 22;
    label.Italic = r <= 1;
  }

  auto rowIn = [](int r, std::initializer_list<int> rows) { return std::find(rows.begin(), rows.end(), r) != rows.end(); };
  // Unit bands cover rows 2 and 4 to 15, market bands 2 to 6, 16 and 17, product bands 2 to 5 and
  // 17 to 19, Common 3, 20 and 21, and Total every row. So row 3, miscellaneous income, leaves its
  // unit columns uncoloured.
  for (int r = 2; r < kProfitabilityRows; ++r) {
    if (r == 2 || (r >= 4 && r <= 15))
      for (int u = 0; u < U; ++u)
        for (int p = 0; p < P; ++p) Colour(t, r, k.Unit(u, p), kUnitBody);
    if ((r >= 2 && r <= 6) || r == 16 || r == 17)
      for (int m = 0; m < M; ++m)
        for (int p = 0; p < P; ++p) Colour(t, r, k.Market(m, p), kMarketBody);
    if ((r >= 2 && r <= 5) || rowIn(r, {17, 18, 19}))
      for (int p = 0; p < P; ++p) Colour(t, r, k.Product(p), kProductBody);
    if (rowIn(r, {3, 20, 21})) Colour(t, r, k.Common(), kCommonBody);
    Colour(t, r, k.Total(), kTotalBody, kWhite);
  }
  AlignReportBody(t, 2, 1);
  return t;
}

FigureTable LayOutRegionalGrid(const DataContext& ctx) {
  const int R = RegionCount(ctx);
  // Two columns per region, Beginning then End: column c belongs to region (c - 1) / 2, so column
  // 4 is region 1's End.
  FigureTable t(6, 2 * R + 1);
  t.SetColWidth(0, 2850);
  for (int c = 1; c < t.Cols(); ++c) {
    const int region = (c - 1) / 2;
    t.Cell(0, c).Text = "Region" + Str(region + 1);
    t.Cell(1, c).Text = RegionName(ctx, region);
    t.Cell(2, c).Text = c % 2 == 1 ? "Beginning" : "End";
  }
  const char* labels[] = {"Regional Characteristics", "Regional Characteristics", "Regional Characteristics",
                          "Business Cycle Index",     "Regional Productivity Index", "Wage Level"};
  for (int r = 0; r < 6; ++r) t.Set(r, 0, labels[r], r <= 2, r <= 2);
  // Merging rows 0 and 1 joins each region's equal heading and name across its two columns;
  // merging column 0 joins the three equal header labels.
  t.SetMergeRow(0, true);
  t.SetMergeRow(1, true);
  t.SetMergeCol(0, true);
  AlignReportBody(t, 3, 1);
  return t;
}

FigureTable LayOutProfitabilityStrategicGrid() {
  return LayOutStrategicGrid({"Strategic", "Number of Markets", "Number of Adopted Products", "Number of Corporate Units",
                              "Number of Bank Accounts", "Number of Securities"});
}

FigureTable LayOutValueAddedGrid(const DataContext& ctx, const CompanyData& W) {
  const int U = std::clamp(static_cast<int>(W.NumberOfUnits), 0, kMaxEntities);
  // Units fill columns 1..U and Total sits in U + 1; rows 2 to 5 take the fill's four value-added
  // rows.
  FigureTable t(6, U + 2);
  t.SetColWidth(0, 2660);
  for (int c = 1; c <= U + 1; ++c) t.SetColWidth(c, 1500);
  for (int u = 0; u < U; ++u) {
    t.Cell(0, u + 1).Text = GetUnitName(ctx, u);
    t.Cell(1, u + 1).Text = RegionName(ctx, RegionOf(W.UnitRegions, u));
  }
  for (int r : {0, 1}) t.Set(r, U + 1, "Total", true);
  const char* labels[] = {"Expenditure Added to Inventory Value", "Expenditure Added to Inventory Value", "Wages",
                          "Materials Purchases", "Materials Move Costs", "Transport Cost for Goods"};
  for (int r = 0; r < 6; ++r) t.Set(r, 0, labels[r], r <= 1);
  t.SetMergeCol(0, true);
  t.SetMergeCol(U + 1, true);
  AlignReportBody(t, 2, 1);
  return t;
}

FigureTable LayOutBalanceDetailGrid(int index) {
  FigureTable t(7, 2);
  // Only indices 1 to 3 are laid out; any other gives an empty 7 by 2 table. Grid 3, the key
  // indicators, gets no currency sign.
  if (index < 1 || index > 3) return t;
  t.SetColWidth(0, 2660);
  t.SetColWidth(1, 1500);
  t.Set(0, 0, kProfitabilityDetailCaptions[static_cast<size_t>(index)], true);
  Colour(t, 0, 0, kDetailLabels, kWhite);
  if (index != 3) t.Set(0, 1, kEuro, false, false, kAlignCentreCentre);
  for (int r = 1; r <= 6; ++r) {
    t.Cell(r, 0).Text = kDetailRowLabels[index - 1][r - 1];
    Colour(t, r, 0, kDetailLabels, kWhite);
  }
  t.SetMergeRow(0, true);
  AlignReportBody(t, 1, 1);
  return t;
}

// ---- figures -------------------------------------------------------------------------------------------

void FillProfitabilityMainGrid(const DataContext& ctx, const ProfitabilityBreakdown& b, FigureTable& t) {
  const ProfitabilityColumns& k = b.Columns;
  const int U = k.U, M = k.M, P = k.P;
  auto isUnit = [&](int c) { return c >= 1 && c <= U * P; };
  auto isMarket = [&](int c) { return c > U * P && c <= (U + M) * P; };
  auto isProduct = [&](int c) { return c > (U + M) * P && c <= (U + M + 1) * P; };
  // Rows 0 and 1 are headings; a cell with no amount keeps the text and colour the layout gave it.
  for (int r = 2; r < kProfitabilityRows; ++r)
    for (int c = 1; c < k.Count(); ++c) {
      const auto& amount = b.At(r, c);
      if (!amount) continue;
      FigureCell& cell = t.Cell(r, c);
      cell.Text = AmountText(ctx, amount->MergeKey.value_or(r + c), amount->Amount);
      // A unit's gross profit per product stands indented under the unit's own.
      if (r == 5 && isUnit(c)) cell.Text = "  " + cell.Text;
      // Turnover (row 2) is bold in market, product and Total columns but not in unit columns;
      // rows 6 and 15 are bold in unit and market columns.
      cell.Bold = r == 5 || (r == 2 && (isMarket(c) || isProduct(c))) ||
                  ((r == 6 || r == 15) && (isUnit(c) || isMarket(c))) ||
                  (c == k.Total() && (r == 2 || r == 6 || r == 15 || r == 22));
    }
  t.Cell(5, k.Total()).Bold = true;
  // Row 6, gross profit per unit or market, is blank from the first product column through Common,
  // replacing any amount there.
  for (int c = k.Product(0); c <= k.Common(); ++c) t.Cell(6, c).Text = " ";

  auto blank = [&](int row, int from, int to) {
    for (int c = from; c <= to; ++c) {
      t.Cell(row, c).Text = " ";
      t.Cell(row, c).BackColor = kWhite;
    }
  };
  // These blanks also turn cells white. Row 16 keeps markets and Total, row 17 drops units, rows
  // 18 and 19 keep products onward, rows 20 and 21 keep Common and Total, and row 22 keeps only
  // Total.
  blank(16, 1, U * P);
  blank(16, U * P + M * P + 1, k.Common());
  blank(17, 1, U * P);
  for (int r : {18, 19}) blank(r, 1, (U + M) * P);
  for (int r : {20, 21}) blank(r, 1, (U + M + 1) * P);
  blank(22, 1, k.Common());

  t.SetMergeRow(0, true);
  // Rows 4 and 5 stay unmerged, so equal neighbouring amounts there remain separate cells.
  for (int r = 3; r < kProfitabilityRows; ++r) t.SetMergeRow(r, r != 4 && r != 5);
}

void FillRegionalGrid(const DataContext& ctx, const RegionalIndexPoints& points, FigureTable& t) {
  const int R = RegionCount(ctx);
  for (int r = 0; r < R; ++r)
    for (int row = 3; row <= 5; ++row) {
      // Each region owns three consecutive series: region 0 row 3 reads series 2, and region 1 row
      // 5 reads 3 + 5 - 1 = 7.
      const int series = 3 * r + row - 1;
      t.Cell(row, 2 * r + 1).Text = Format(RegionalIndex(ctx, points.Beginning, series), "0");
      t.Cell(row, 2 * r + 2).Text = Format(RegionalIndex(ctx, points.End, series), "0");
    }
}

void FillProfitabilityDetails(const DataContext& ctx, const ProfitabilityDetails& d, std::array<FigureTable, 4>& t) {
  // Rows 2 to 5 of the value-added grid take one vector each, and the last value of each row is
  // bolded.
  for (int row = 2; row <= 5; ++row) {
    const std::vector<double>& cells = d.ValueAdded[static_cast<size_t>(row - 2)];
    for (size_t i = 0; i < cells.size(); ++i) {
      const int col = static_cast<int>(i) + 1;
      FigureCell& cell = t[0].Cell(row, col);
      cell.Text = AmountText(ctx, row + col, cells[i]);
      cell.Bold = i + 1 == cells.size();
    }
  }
  for (int row = 1; row <= 6; ++row) {
    const size_t i = static_cast<size_t>(row - 1);
    // Asset and liability rows 1 to 6 take entries 0 to 5, each with key row + 1.
    t[1].Cell(row, 1).Text = AmountText(ctx, row + 1, d.CurrentAssets[i]);
    t[2].Cell(row, 1).Text = AmountText(ctx, row + 1, d.CurrentLiabilities[i]);
    // An indicator whose divisor fails its test shows nothing, rather than another quarter's.
    t[3].Cell(row, 1).Text = d.Indicators[i] ? OddBlank(row + 1) + Format(*d.Indicators[i], "0.0") : std::string();
  }
}

ProfitabilityReport BuildProfitabilityReport(const GameContext& ctx, int shownQuarter, const CompanyData& later,
                                             const CompanyData& earlier, const CompanyData& live) {
  // Every layout runs before any fill. The main grid is laid out from later's counts but filled by
  // the breakdown's own Columns, so both must describe the same columns.
  ProfitabilityReport r;
  r.Title = ProfitabilityTitle(ctx, shownQuarter);
  r.Main = LayOutProfitabilityMainGrid(ctx, later, live);
  r.Regional = LayOutRegionalGrid(ctx);
  r.Strategic = LayOutProfitabilityStrategicGrid();
  r.Details[0] = LayOutValueAddedGrid(ctx, later);
  for (int i = 1; i <= 3; ++i) r.Details[static_cast<size_t>(i)] = LayOutBalanceDetailGrid(i);
  FillRegionalGrid(ctx, ChooseRegionalIndexPoints(ctx, shownQuarter), r.Regional);
  FillProfitabilityMainGrid(ctx, ComputeProfitabilityBreakdown(later, earlier), r.Main);
  FillProfitabilityDetails(ctx, ComputeProfitabilityDetails(ctx, later, earlier), r.Details);
  FillStrategicCounts(earlier, later, r.Strategic);
  return r;
}

// ---- hints -----------------------------------------------------------------------------------------------

ReportHint ProfitabilityHint(const DataContext& ctx, const CompanyData& W, const CompanyData& live,
                             ProfitabilityGrid grid, int r, int c, const std::string& label, const std::string& value) {
  const std::string figure = label + " = " + kEuro + value;
  // Hint mode 1 with the unit's index; here the unit's region is read from the live company.
  auto unitHeader = [&](int u) {
    return ReportHint{"Unit" + Str(u + 1) + ": " + GetUnitName(ctx, u) + " in " +
                          RegionName(ctx, RegionOf(live.UnitRegions, u)) + " ",
                      1, u};
  };
  switch (grid) {
    case ProfitabilityGrid::Main: {
      const ProfitabilityColumns k = ProfitabilityColumnsOf(W);
      const int U = k.U, M = k.M, P = k.P;
      // With U = 2, M = 1 and P = 2, column 3 gives Unit2, column 6 Market1 and column 8 Product
      // B. Common and Total give no hint, and P < 1 stops the divisions by P.
      if (r <= 1) {
        if (P < 1 || c < 1) return {};
        if (c <= U * P) return unitHeader((c - 1) / P);
        if (c <= (U + M) * P)
          return {"Market" + Str((c - U * P - 1) / P + 1) + ": " +
                  RegionName(ctx, RegionOf(W.MarketRegions, (c - U * P - 1) / P))};
        if (c <= (U + M + 1) * P) {
          const int p = c - (U + M) * P - 1;
          return {std::string("Product ") + char('A' + p) + ": " + ProductName(ctx, RegionOf(live.AdoptedProducts, p))};
        }
        return {};
      }
      return {c == 0 ? label : figure};
    }
    case ProfitabilityGrid::Regional: {
      // The label column hints only on the three index rows; the heading rows name the region.
      if (c == 0) return r >= 3 ? ReportHint{label} : ReportHint{};
      const int region = (c - 1) / 2;
      const std::string name = RegionName(ctx, region);
      if (r <= 2) return {" Region" + Str(region + 1) + ": " + name};
      // Row 5, the wage level, is in thousands per annum; the two other indices have base 100.
      const std::string unit = r == 5 ? "  (" + kEuro + "1000 Per Annum) " : "  (Base = 100) ";
      return {label + " in " + name + " = " + value + unit};
    }
    case ProfitabilityGrid::Strategic:
      return {};
    case ProfitabilityGrid::ValueAdded: {
      const int U = std::clamp(static_cast<int>(W.NumberOfUnits), 0, kMaxEntities);
      if (r <= 1) return c >= 1 && c <= U ? unitHeader(c - 1) : ReportHint{};
      return {c == 0 ? label : figure};
    }
    case ProfitabilityGrid::CurrentAssets:
    case ProfitabilityGrid::CurrentLiabilities:
      if (r == 0) return {};
      return {c == 0 ? label : figure};
    case ProfitabilityGrid::KeyIndicators:
      if (r < 1 || r > 6) return {};
      if (c == 0) return {label};
      return {std::string(kIndicatorDefinitions[r - 1]) + " = " + value};
  }
  return {};
}

}  // namespace krvg
