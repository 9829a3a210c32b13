/*
 * Builds the pop-up tables that break a key indicator into its parts, each as a FigureTable of
 * text cells. IndicatorBreakdownTable picks the builder by indicator row. The four money
 * indicators go through MoneyBreakdown, which lays out given caption and amount lines and ends
 * with a percentage. The turnover and utilisation builders lay out a grid of units by products
 * with unit, product and corporation totals. In those grids a flow is the later state's running
 * total less the earlier one's, and a stock is the mean of both states, with each rate cell left
 * blank where its divisor is zero.
 */
#include "figures/indicator_breakdown.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/format.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"

namespace krvg {

namespace {

constexpr int kCaptionWidth = 3500;  // twips
// Alignment code passed for the corner headings of the two utilisation tables.
constexpr int kAlignLeftTop = 0;
// Names of regions and products stand in the world's tables as twenty characters.
constexpr int kStoredNameWidth = 20;

// ---- the money breakdowns ---------------------------------------------------------------------

// How a line of a money breakdown is set: base and result lines are bold in both cells, the
// lines that add or take away are plain; the captions of most of them stand left-aligned.
enum class Line { Base, Step, Result, AlignedResult };

// One caption and amount line of a money breakdown. Amount is shown as given, so subtracting steps
// pass it already negated, and result lines pass a figure computed elsewhere rather than a sum of
// the lines above.
struct MoneyLine {
  const char* Caption;
  double Amount;
  Line Kind;
};

// Row 0 holds the title and the Amount heading, rows 1 to n hold the lines in the order given, and
// the last row holds the percentage caption with the percentage to one decimal, or an empty cell
// when there is none; six lines make eight rows. Only Step lines are plain. Step and AlignedResult
// captions are left-aligned, while Base and Result captions take the general alignment.
FigureTable MoneyBreakdown(const GameContext& ctx, const char* title, std::initializer_list<MoneyLine> lines,
                           const char* percentCaption, std::optional<double> percent) {
  FigureTable t(int(lines.size()) + 2, 2);
  t.SetColWidth(0, kCaptionWidth);
  t.Set(0, 0, title, true, true);
  t.Set(0, 1, "Amount", true, true, kAlignLeftCentre);
  int row = 1;
  for (const MoneyLine& l : lines) {
    const bool bold = l.Kind != Line::Step;
    const bool aligned = l.Kind == Line::Step || l.Kind == Line::AlignedResult;
    t.Set(row, 0, l.Caption, bold, false, aligned ? kAlignLeftCentre : kAlignGeneral);
    t.Set(row, 1, FormatAmount(ctx, l.Amount, 1), bold);
    ++row;
  }
  t.Set(row, 0, percentCaption, true);
  t.Set(row, 1, percent ? Format(*percent, "0.0") : std::string(), true);
  return t;
}

// Quarterly returns are taken to a year four times over.
double Annualised(IndicatorPeriod span) { return span == IndicatorPeriod::Quarter ? 400.0 : 100.0; }

// ---- the tables by unit and product -------------------------------------------------------------

struct Counts {
  int Units;
  int Products;
};

// Clamps the stored counts into 0..kMaxEntities, so a negative or oversized count cannot size the
// tables or loops beyond that range.
Counts CountsOf(const CompanyData& c) {
  return {std::clamp<int>(c.NumberOfUnits, 0, kMaxEntities), std::clamp<int>(c.NumberOfAdoptedProducts, 0, kMaxEntities)};
}

// Positions index the later state's tables directly; every caller here passes positions below the
// counts from CountsOf.
int RegionOf(const CompanyData& c, int unit) { return c.UnitRegions[size_t(unit)]; }
int ProductOf(const CompanyData& c, int product) { return c.AdoptedProducts[size_t(product)]; }

// A unit by its number and region; the competitors' units are all known by number here.
std::string UnitCaption(int unit, const std::string& region) { return "Unit" + Str(unit + 1) + "  " + region; }
// Region name fitted to the stored twenty-character width. The inventory table uses it, while the
// warehouse table takes RegionName as it is and the capacity table trims it.
std::string StoredRegionName(const GameContext& ctx, int region) {
  return FitText(RegionName(ctx, region), kStoredNameWidth);
}
std::string StoredProductName(const GameContext& ctx, int product) {
  return FitText(ProductName(ctx, product), kStoredNameWidth);
}

// A number cell: the odd blank keeps two neighbouring equal figures from merging into one cell.
void Number(FigureTable& t, int row, int col, const std::string& text, bool bold) {
  t.Set(row, col, OddBlank(row + col) + text, bold, false, kAlignRightCentre);
}

// Headings are bold with the second flag on and centred unless a caller passes its own alignment,
// as the corner headings do.
void Heading(FigureTable& t, int row, int col, const std::string& text, int alignment = kAlignCentreCentre) {
  t.Set(row, col, text, true, true, alignment);
}

// An empty cell when the rate has no divisor, else one decimal. Callers still guard the value
// itself, so no division by zero is evaluated.
std::string Rate(bool shown, double value) { return shown ? Format(value, "0.0") : std::string(); }
// Whole numbers, for item counts and machine hours.
std::string Whole(double value) { return Format(value, "#"); }

}  // namespace

FigureTable LiquidityBreakdown(const GameContext& ctx, const CompanyData& W, const TaxPosition& tax) {
  const BalanceTotals& b = tax.Totals;
  const double facility = W.OverdraftFacility;
  // The unused part of the facility is the facility less any overdrawn cash: with a facility of
  // 100 and cash of -30 it is 70, and with cash at or above zero it is the whole 100.
  const double unused = facility + MinOf(W.CashBalance, 0.0);
  const double assets = b.CurrentAssets + unused;
  // The facility is taken off the liabilities in full but counts as an asset only where unused.
  // With current assets 200 the assets come to 270, and liabilities 150 plus tax 20 less 100 come
  // to 70, giving 270 * 100 / 70 = 385.7.
  const double liabilities = b.CurrentLiabilities + b.CurrentTaxDue - facility;
  std::optional<double> percent;
  // The ratio stays blank unless the adjusted liabilities are positive.
  if (liabilities > 0) percent = assets * 100.0 / liabilities;
  return MoneyBreakdown(ctx, "Liquidity Ratio",
                        {{"Current Assets", b.CurrentAssets, Line::Base},
                         {"+ Unused Overdraft Facility", unused, Line::Step},
                         {"= Current Assets incl Unused Facility", assets, Line::AlignedResult},
                         {"Current Liabilities incl Tax Credit", b.CurrentLiabilities + b.CurrentTaxDue, Line::Base},
                         {"- Overdraft Facility", -facility, Line::Step},
                         {"= Adjusted Current Liabilities", liabilities, Line::AlignedResult}},
                        "Current Assets/Current Liabilities %", percent);
}

// Long Term Debt and Long Term Capital are read from the period figures. The lines above them are
// shown for reading only and are not summed here, so they agree only as far as the period figures
// were derived the same way.
FigureTable GearingBreakdown(const GameContext& ctx, const PeriodTaxFigures& p, const TaxPosition& tax) {
  const BalanceTotals& b = tax.Totals;
  std::optional<double> percent;
  // Blank when long-term capital is zero or negative; a debt of 60 against capital of 240 gives
  // 25.0.
  if (p.LongTermCapital > 0) percent = p.LongTermDebt * 100.0 / p.LongTermCapital;
  return MoneyBreakdown(ctx, "Gearing",
                        {{"Bank Loans", b.BankLoans, Line::Base},
                         {"+ Provision for Stock Writedown", p.ClosingProvision, Line::Step},
                         {"= Long Term Debt", p.LongTermDebt, Line::Result},
                         {"Total Assets", b.TotalAssets, Line::Base},
                         {"- Current Liabilities", -b.CurrentLiabilities, Line::Step},
                         {"- Tax Credit", -b.CurrentTaxDue, Line::Step},
                         {"= Long Term Capital", p.LongTermCapital, Line::AlignedResult}},
                        "Long Term Debt/Long Term Capital %", percent);
}

FigureTable ReturnOnEquityBreakdown(const GameContext& ctx, const CompanyData& W, const PeriodTaxFigures& p,
                                    IndicatorPeriod span) {
  // The profit line is the period's profit after tax itself; the lines above it add up to it
  // only as long as no more tax was paid than charged.
  std::optional<double> percent;
  // Annualised folds the per-cent factor and the year together: a quarterly profit of 5 on equity
  // of 100 gives 5 * 400 / 100 = 20.0, and a yearly one gives 5.0. Negative equity still yields a
  // percentage; only zero equity leaves it blank.
  if (p.TotalEquity != 0) percent = p.ProfitAfterTax * Annualised(span) / p.TotalEquity;
  return MoneyBreakdown(ctx, "Return on Equity After Tax",
                        {{"Total Equity", p.TotalEquity, Line::Base},
                         {"- Ordinary Share Capital", -double(W.ShareCapital), Line::Step},
                         {"- Opening Profits", -p.OpeningRetainedProfit, Line::Step},
                         {"= Profits After Tax", p.ProfitAfterTax, Line::Result}},
                        "Profits After Tax/Total Equity (% per annum)", percent);
}

FigureTable ReturnOnTotalCapitalBreakdown(const GameContext& ctx, const PeriodTaxFigures& p, const TaxPosition& tax,
                                          IndicatorPeriod span) {
  // The return adds the accrued interest payable to the income before provision and tax. Interest
  // 2 and income 8 make 10, which against long-term capital of 200 gives 10 * 100 / 200 = 5.0 over
  // a year and 20.0 over a quarter; only zero capital leaves it blank.
  const double interest = tax.Totals.AccruedInterestPayable;
  const double result = interest + p.IncomeBeforeProvisionAndTax;
  std::optional<double> percent;
  if (p.LongTermCapital != 0) percent = result * Annualised(span) / p.LongTermCapital;
  return MoneyBreakdown(ctx, "Return on Total Capital",
                        {{"Total Equity", p.TotalEquity, Line::Base},
                         {"+ Long Term Debt", p.LongTermDebt, Line::Step},
                         {"= Total Long Term Capital", p.LongTermCapital, Line::AlignedResult},
                         {"= Profits Before Tax", p.IncomeBeforeProvisionAndTax, Line::AlignedResult},
                         {"+ Interest Payable", interest, Line::Step},
                         {"= Return on Capital", result, Line::AlignedResult}},
                        "Return on Total Capital (% per annum)", percent);
}

// Each product has three columns (turnover, average inventory, rate), and the three total columns
// follow at 3P+1. Row 0 is the title, row 1 the product names, row 2 the captions, rows 3 to U+2
// the units and row U+3 the totals. With two products there are ten columns and the totals start
// at column 7.
FigureTable InventoryTurnoverBreakdown(const GameContext& ctx, const CompanyData& W, const CompanyData& C,
                                       IndicatorPeriod span) {
  const auto [U, P] = CountsOf(W);
  // Turns the period's turnover into a yearly rate: four for a quarter, one for a year.
  const float F = span == IndicatorPeriod::Quarter ? 4.0f : 1.0f;
  const int totals = 3 * P + 1;  // the first of the three total columns
  FigureTable t(U + 4, 3 * P + 4);
  t.SetRowHeight(2, 720);
  t.SetColWidth(0, kCaptionWidth);

  // The title is written into every column so that merging row 0 joins them into one heading
  // across the table.
  for (int c = 0; c < t.Cols(); ++c) Heading(t, 0, c, "Inventory Turnover Rate", kAlignLeftCentre);
  t.SetMergeRow(0, true);
  const char* columns[3] = {"Turnover (at cost)", "Average Inventory Value", "Turnover Rate (per annum)"};
  const char* totalColumns[3] = {"Total Turnover (at cost)", "Total Average Inventory Value",
                                 "Total Unit Turnover Rate"};
  for (int p = 0; p < P; ++p)
    for (int k = 0; k < 3; ++k) {
      // The product name goes into all three of its columns so row 1 merges them into one heading;
      // the row 2 captions differ and stay apart.
      Heading(t, 1, 3 * p + 1 + k, StoredProductName(ctx, ProductOf(W, p)));
      Heading(t, 2, 3 * p + 1 + k, columns[k]);
    }
  for (int k = 0; k < 3; ++k) {
    // The total headings are written alike in rows 1 and 2 and their columns are merged, so each
    // stands as one tall cell.
    Heading(t, 1, totals + k, totalColumns[k]);
    Heading(t, 2, totals + k, totalColumns[k]);
    t.SetMergeCol(totals + k, true);
  }
  t.SetMergeRow(1, true);
  // Equal blank corner cells, so the merged first column joins them.
  t.Set(1, 0, " ");
  t.Set(2, 0, " ");
  for (int u = 0; u < U; ++u) t.Set(u + 3, 0, UnitCaption(u, StoredRegionName(ctx, RegionOf(W, u))));
  const int totalRow = U + 3;
  t.Set(totalRow, 0, "Total Inventory Turnover Rate (per annum)", true);
  t.SetMergeCol(0, true);

  // Every total rate divides summed turnover by summed average inventory, so it is weighted by
  // inventory value rather than being a mean of the rates below it.
  double corporationTurnover = 0.0, corporationAverage = 0.0;
  std::vector<double> productTurnover(size_t(P), 0.0), productAverage(size_t(P), 0.0);
  for (int u = 0; u < U; ++u) {
    const int row = u + 3;
    double unitTurnover = 0.0, unitAverage = 0.0;
    for (int p = 0; p < P; ++p) {
      // Cost of goods sold is a running total, so the period's turnover is the later value less
      // the earlier. Turnover 300 in a quarter, with goods values 100 and 140, gives an average of
      // 120 and a rate of 300 * 4 / 120 = 10.0.
      const float turnover = W.CostOfGoodsSold(u, p) - C.CostOfGoodsSold(u, p);
      const float stocks = W.FinishedGoodsValue(u, p) + C.FinishedGoodsValue(u, p);
      const float average = stocks / 2.0f;
      Number(t, row, 3 * p + 1, FormatAmount(ctx, turnover, 0), false);
      Number(t, row, 3 * p + 2, FormatAmount(ctx, average, 0), false);
      // The rate is blank when both ends held no finished goods value.
      Number(t, row, 3 * p + 3, Rate(stocks != 0.0f, stocks != 0.0f ? turnover * F / average : 0.0f), false);
      unitTurnover += turnover;
      unitAverage += average;
      productTurnover[size_t(p)] += turnover;
      productAverage[size_t(p)] += average;
    }
    corporationTurnover += unitTurnover;
    corporationAverage += unitAverage;
    Number(t, row, totals, FormatAmount(ctx, unitTurnover, 0), true);
    Number(t, row, totals + 1, FormatAmount(ctx, unitAverage, 0), true);
    Number(t, row, totals + 2,
           Rate(unitAverage != 0.0, unitAverage != 0.0 ? F * unitTurnover / unitAverage : 0.0), true);
  }
  Number(t, totalRow, totals, FormatAmount(ctx, corporationTurnover, 0), true);
  Number(t, totalRow, totals + 1, FormatAmount(ctx, corporationAverage, 0), true);
  Number(t, totalRow, totals + 2,
         Rate(corporationAverage != 0.0, corporationAverage != 0.0 ? F * corporationTurnover / corporationAverage : 0.0),
         true);
  for (int p = 0; p < P; ++p) {
    const double turnover = productTurnover[size_t(p)], average = productAverage[size_t(p)];
    Number(t, totalRow, 3 * p + 1, FormatAmount(ctx, turnover, 1), true);
    Number(t, totalRow, 3 * p + 2, FormatAmount(ctx, average, 1), true);
    Number(t, totalRow, 3 * p + 3, Rate(average != 0.0, average != 0.0 ? F * turnover / average : 0.0), true);
  }
  return t;
}

// One column per product shows average inventory in items, and the three total columns at P+1 show
// space required, space available and utilisation. Rows 0 and 1 are headings, rows 2 to U+1 the
// units and row U+2 the totals. Required space is the mean of items available at both ends,
// available space is the mean warehouse capacity, and nothing here caps the percentage at 100.
FigureTable WarehouseUtilisationBreakdown(const GameContext& ctx, const CompanyData& W, const CompanyData& C) {
  const auto [U, P] = CountsOf(W);
  const int totals = P + 1;
  FigureTable t(U + 3, P + 4);
  t.SetRowHeight(0, 480);
  t.SetRowHeight(1, 480);
  t.SetColWidth(0, kCaptionWidth);

  // The corner heading fills rows 0 and 1 of the first column, so the column merge joins them.
  for (int r = 0; r < 2; ++r) Heading(t, r, 0, "Warehouse Capacity Utilisation %", kAlignLeftTop);
  t.SetMergeCol(0, true);
  for (int p = 0; p < P; ++p) {
    // Row 0 repeats the same caption over every product column so it merges into one heading,
    // while row 1 names the products.
    Heading(t, 0, p + 1, "Average Inventory");
    Heading(t, 1, p + 1, StoredProductName(ctx, ProductOf(W, p)));
  }
  t.SetMergeRow(0, true);
  const std::string totalColumns[3] = {"Total Warehouse Capacity Required", "Total Warehouse Capacity Available",
                                       "Unit Average Capacity Utilisation\r\n%"};
  for (int k = 0; k < 3; ++k) {
    Heading(t, 0, totals + k, totalColumns[k]);
    Heading(t, 1, totals + k, totalColumns[k]);
    t.SetMergeCol(totals + k, true);
  }
  t.SetMergeRow(1, true);
  // Region names are used as RegionName returns them, without FitText or Trim.
  for (int u = 0; u < U; ++u) t.Set(u + 2, 0, UnitCaption(u, RegionName(ctx, RegionOf(W, u))));
  const int totalRow = U + 2;
  t.Set(totalRow, 0, "Total Warehouse Capacity Utilisation", true);

  double required = 0.0, available = 0.0;
  std::vector<double> productItems(size_t(P), 0.0);
  for (int u = 0; u < U; ++u) {
    const int row = u + 2;
    double unitRequired = 0.0;
    for (int p = 0; p < P; ++p) {
      const float items = (W.InventoryAvailable(u, p) + C.InventoryAvailable(u, p)) / 2.0f;
      Number(t, row, p + 1, Whole(items), false);
      unitRequired += items;
      productItems[size_t(p)] += items;
    }
    // Capacity of 400 at the start and 600 at the end gives 500 available; 350 items required then
    // show 70.0.
    const double unitAvailable = (double(W.UnitWarehouseCapacity(u)) + C.UnitWarehouseCapacity(u)) / 2.0;
    required += unitRequired;
    available += unitAvailable;
    Number(t, row, totals, Whole(unitRequired), true);
    Number(t, row, totals + 1, Whole(unitAvailable), true);
    Number(t, row, totals + 2,
           Rate(unitAvailable != 0.0, unitAvailable != 0.0 ? unitRequired * 100.0 / unitAvailable : 0.0), true);
  }
  // The corporation's figure weighs the units by their space, not their percentages.
  Number(t, totalRow, totals, Whole(required), true);
  Number(t, totalRow, totals + 1, Whole(available), true);
  Number(t, totalRow, totals + 2, Rate(available != 0.0, available != 0.0 ? required * 100.0 / available : 0.0),
         true);
  for (int p = 0; p < P; ++p) Number(t, totalRow, p + 1, Whole(productItems[size_t(p)]), true);
  return t;
}

// Each product has two columns (items made and the machine hours they took), and the three total
// columns follow at 2P+1. Rows 0 and 1 are headings, rows 2 to U+1 the units and row U+2 the
// totals. Plant capacity counts per month, so the available figure is the mean capacity times the
// period's months, and the rate divides by the same months.
FigureTable CapacityUtilisationBreakdown(const GameContext& ctx, const CompanyData& W, const CompanyData& C,
                                         IndicatorPeriod span) {
  const auto [U, P] = CountsOf(W);
  const double months = span == IndicatorPeriod::Quarter ? 3.0 : 12.0;
  const int totals = 2 * P + 1;
  FigureTable t(U + 3, 2 * P + 4);
  t.SetRowHeight(1, 720);
  t.SetColWidth(0, kCaptionWidth);

  for (int r = 0; r < 2; ++r) Heading(t, r, 0, "Production Capacity Utilisation %", kAlignLeftTop);
  t.SetMergeCol(0, true);
  for (int p = 0; p < P; ++p) {
    // The trimmed name fills both of the product's columns in row 0 so that row merges them.
    const std::string name = Trim(ProductName(ctx, ProductOf(W, p)));
    Heading(t, 0, 2 * p + 1, name);
    Heading(t, 0, 2 * p + 2, name);
    Heading(t, 1, 2 * p + 1, "Production");
    Heading(t, 1, 2 * p + 2, "Capacity Used");
  }
  const std::string totalColumns[3] = {"Total Capacity Used", "Average Capacity Available",
                                       "Unit Capacity Utilisation\r\n%"};
  for (int k = 0; k < 3; ++k) {
    Heading(t, 0, totals + k, totalColumns[k]);
    Heading(t, 1, totals + k, totalColumns[k]);
    t.SetMergeCol(totals + k, true);
  }
  t.SetMergeRow(0, true);
  t.SetMergeRow(1, true);
  for (int u = 0; u < U; ++u) t.Set(u + 2, 0, UnitCaption(u, Trim(RegionName(ctx, RegionOf(W, u)))));
  const int totalRow = U + 2;
  t.Set(totalRow, 0, "Total Capacity Utilisation", true);

  double used = 0.0, average = 0.0;
  std::vector<double> productMade(size_t(P), 0.0), productUsed(size_t(P), 0.0);
  for (int u = 0; u < U; ++u) {
    const int row = u + 2;
    double unitUsed = 0.0;
    for (int p = 0; p < P; ++p) {
      // Production volume is a running total. The hours an item takes depend on the unit's region
      // and the product in the later state, so 200 items at 3 hours use 600 hours.
      const float made = W.ProductionVolume(u, p) - C.ProductionVolume(u, p);
      const float hours = float(MachineHours(ctx, RegionOf(W, u), ProductOf(W, p)));
      const float capacity = made * hours;
      Number(t, row, 2 * p + 1, Whole(made), false);
      Number(t, row, 2 * p + 2, Whole(capacity), false);
      unitUsed += capacity;
      productMade[size_t(p)] += made;
      productUsed[size_t(p)] += capacity;
    }
    // A mean capacity of 1100 per month over a quarter shows 3300 available; 2640 hours used then
    // give 2640 * 100 / 1100 / 3 = 80.0.
    const double unitAverage = (double(W.PlantCapacity(u)) + C.PlantCapacity(u)) / 2.0;
    used += unitUsed;
    average += unitAverage;
    Number(t, row, totals, Whole(unitUsed), true);
    Number(t, row, totals + 1, Whole(unitAverage * months), true);
    Number(t, row, totals + 2,
           Rate(unitAverage != 0.0, unitAverage != 0.0 ? unitUsed * 100.0 / unitAverage / months : 0.0), true);
  }
  Number(t, totalRow, totals, Whole(used), true);
  Number(t, totalRow, totals + 1, Whole(average * months), true);
  // The corporation's rate weighs units by capacity, dividing summed hours by summed mean
  // capacity.
  Number(t, totalRow, totals + 2, Rate(average != 0.0, average != 0.0 ? used * 100.0 / average / months : 0.0), true);
  for (int p = 0; p < P; ++p) {
    Number(t, totalRow, 2 * p + 1, Whole(productMade[size_t(p)]), true);
    Number(t, totalRow, 2 * p + 2, Whole(productUsed[size_t(p)]), true);
  }
  return t;
}

// Rows outside Liquidity..WarehouseUtilisation (1 to 7) return nothing. The period tax figures are
// computed from the later state, its tax position and the span's basis before dispatch, and only
// the gearing and return builders read them.
std::optional<FigureTable> IndicatorBreakdownTable(const GameContext& ctx, int row, const CompanyData& W,
                                                   const CompanyData& C, const TaxPosition& tax,
                                                   IndicatorPeriod span) {
  if (row < int(IndicatorRow::Liquidity) || row > int(IndicatorRow::WarehouseUtilisation)) return std::nullopt;
  const PeriodTaxFigures p = ComputePeriodTaxFigures(W, tax, BasisOf(span));
  switch (IndicatorRow(row)) {
    case IndicatorRow::Liquidity: return LiquidityBreakdown(ctx, W, tax);
    case IndicatorRow::Gearing: return GearingBreakdown(ctx, p, tax);
    case IndicatorRow::ReturnOnEquity: return ReturnOnEquityBreakdown(ctx, W, p, span);
    case IndicatorRow::ReturnOnTotalCapital: return ReturnOnTotalCapitalBreakdown(ctx, p, tax, span);
    case IndicatorRow::InventoryTurnover: return InventoryTurnoverBreakdown(ctx, W, C, span);
    case IndicatorRow::CapacityUtilisation: return CapacityUtilisationBreakdown(ctx, W, C, span);
    case IndicatorRow::WarehouseUtilisation: return WarehouseUtilisationBreakdown(ctx, W, C);
  }
  return std::nullopt;
}

}  // namespace krvg
