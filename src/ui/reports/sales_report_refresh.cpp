/*
 * Computes, without Qt, what a refresh of the sales report changes in the report grids' figure
 * tables. RefreshSkipped decides whether a refresh runs at all. PlanRelayout turns growth in the
 * product, market and unit counts into an ordered list of grid_sizeX calls. RecolourSalesReport
 * colours headers and unit labels by state. DrawReportMonth writes one month at a time and keeps a
 * ReportStores per report between calls. Each call folds the month drawn before it into the
 * running quarter and year totals, so a year is drawn by setting RestartTotals and then going from
 * month 1 upward. DrawPresentPositions fills the debtor, inventory and reserved grids from the
 * live data.
 */
#include "ui/reports/sales_report_refresh.h"

#include <algorithm>

#include "data/format.h"
#include "data/text_helpers.h"
#include "figures/sales_figures.h"

namespace krvg {

namespace {

const std::string kEuro(1, char(128));

// Keeps a company count inside 0..kMaxEntities. A negative count draws nothing, and a count that
// is too large cannot index past the fixed-size per-entity arrays.
int Count(int n) { return std::clamp(n, 0, kMaxEntities); }

// Sets only the two colours of the cell, so its text, weight and alignment stay as they are.
void Colour(FigureTable& t, int row, int col, uint32_t fore, uint32_t back) {
  FigureCell& cell = t.Cell(row, col);
  cell.ForeColor = fore;
  cell.BackColor = back;
}

// In effect or open: near-black on cyan; otherwise white on near-black.
void ColourByState(FigureTable& t, int row, int col, bool on) {
  if (on) Colour(t, row, col, kSalesNearBlack, kSalesCyan);
  else Colour(t, row, col, kSalesWhite, kSalesNearBlack);
}

// Bits 31 and above always read as off, so the shift never reaches the sign bit of the 32-bit
// mask.
bool Bit(int32_t mask, int i) { return i < 31 && (mask >> i) & 1; }

// A figure cell: one blank before it on every other cell, so equal neighbours never merge.
void Put(FigureTable& t, int row, int col, float value, const char* pattern, int bold = -1) {
  FigureCell& cell = t.Cell(row, col);
  cell.Text = OddBlank(row + col) + Format(value, pattern);
  if (bold >= 0) cell.Bold = bold == 1;
}

void Erase(std::vector<float>& store) { std::fill(store.begin(), store.end(), 0.0f); }

// Runs only once per setting of RestartTotals. It zeroes all three stores but leaves LastMonth
// alone. In modes 2 and 3, LastQuarter becomes 0, so the next DrawReportMonth sees a quarter
// change without the LastQuarter == 4 case that clears the grid. In mode 1 LastQuarter is kept.
void Restart(ReportStores& s, int mode) {
  if (!s.RestartTotals) return;
  s.RestartTotals = false;
  Erase(s.MonthValues);
  Erase(s.QuarterTotals);
  Erase(s.YearTotals);
  if (mode == 2 || mode == 3) s.LastQuarter = 0;
}

// Columns outside the store read as 0, so quarter and year rows fall back to the month's own
// value.
float At(const std::vector<float>& store, int col) {
  return col >= 0 && col < int(store.size()) ? store[size_t(col)] : 0.0f;
}

// One column of a month: the month, its quarter and the year so far.
struct MonthRows {
  int Month, Quarter, Year;
};

// Records the month's value for the column, then writes three rows: the month row shows the value,
// the quarter row shows the value plus the quarter's earlier months, and the year row shows the
// value plus the year's earlier months. The year row is always bold. Columns beyond the stores are
// skipped entirely.
void PutMonth(FigureTable& t, ReportStores& s, const MonthRows& rows, int col, float value, const char* pattern,
              int monthBold, int quarterBold) {
  if (col < 0 || col >= int(s.MonthValues.size())) return;
  s.MonthValues[size_t(col)] = value;
  Put(t, rows.Month, col, value, pattern, monthBold);
  Put(t, rows.Quarter, col, value + At(s.QuarterTotals, col), pattern, quarterBold);
  Put(t, rows.Year, col, value + At(s.YearTotals, col), pattern, 1);
}

void DrawSalesMonth(FigureTable& t, ReportStores& s, const MonthRows& rows, const MonthSales& f,
                    const SalesCounts& layout) {
  // Each product takes three columns per market plus three for its subtotal. With 2 markets,
  // groups = 9: product 1, market 0 starts at column 9·1 + 0 + 1 = 10, and product 0's subtotal
  // sits in columns 7..9.
  const int groups = (layout.Markets + 1) * 3;
  constexpr const char* kItems = "#######";
  // Loops run to the smaller of the company's counts and the laid-out counts, so figures for
  // entities the grid has no columns for are dropped.
  for (int p = 0; p < std::min(f.Products, layout.Products); ++p) {
    for (int m = 0; m < std::min(f.Markets, layout.Markets); ++m)
      for (int j = 0; j < 3; ++j)
        PutMonth(t, s, rows, groups * p + 3 * m + j + 1, f.At(p, m)[size_t(j)], kItems, 0, 0);
    for (int j = 0; j < 3; ++j)
      PutMonth(t, s, rows, groups * p + 3 * layout.Markets + j + 1, f.Subtotal[size_t(p)][size_t(j)], kItems, 0, 0);
  }
  // The grand totals come after the last laid-out product and are bold on the month and quarter
  // rows.
  for (int j = 0; j < 3; ++j) PutMonth(t, s, rows, groups * layout.Products + j + 1, f.Grand[size_t(j)], kItems, 1, 1);
}

// Each product takes one column per group plus a subtotal column, so width = groups + 1. With 3
// groups and 2 products, product 1, group 2 is column 4 + 2 + 1 = 7, its subtotal is column 8 and
// the grand total is column 9. Returns the year to date of the grand column.
float DrawRevenueMonth(FigureTable& t, ReportStores& s, const MonthRows& rows, const MonthRevenue& f, int groupsLaidOut,
                       int productsLaidOut) {
  constexpr const char* kMoney = "#,#";
  const int width = groupsLaidOut + 1;
  for (int p = 0; p < std::min(f.Products, productsLaidOut); ++p) {
    for (int g = 0; g < std::min(f.Groups, groupsLaidOut); ++g) PutMonth(t, s, rows, width * p + g + 1, f.At(p, g), kMoney, 0, 0);
    PutMonth(t, s, rows, width * p + groupsLaidOut + 1, f.Subtotal[size_t(p)], kMoney, 0, 0);
  }
  // The month's grand total keeps the weight the cell has.
  const int grand = width * productsLaidOut + 1;
  PutMonth(t, s, rows, grand, f.Grand, kMoney, -1, 1);
  // The year totals still exclude this month, so the month's grand is added to give the year to
  // date.
  return f.Grand + At(s.YearTotals, grand);
}

}  // namespace

// Only mode 1 with a previous refresh can be skipped. Example: an interval of 0.5 days is 43200 s,
// so with last = 1000 and now = 20000 the refresh is skipped until now passes 44200.
bool RefreshSkipped(int mode, std::optional<double> last, double now, float refreshIntervalDays) {
  if (mode != 1 || !last) return false;
  return *last + double(refreshIntervalDays) * 86400.0 > now;
}

// The three lines are joined by CR LF.
std::string DebugYearsCaption(const std::array<int, 3>& years) {
  const std::string lineBreak = "\r\n";
  return "display_year(0))=" + Str(years[0]) + lineBreak + "display_year(1))=" + Str(years[1]) + lineBreak +
         "display_year(2))=" + Str(years[2]);
}

SalesCounts SalesCountsOf(const CompanyData& c) {
  return {Count(c.NumberOfAdoptedProducts), Count(c.NumberOfMarkets), Count(c.NumberOfUnits)};
}

// grew gives +1, 0 or −1 per count. Any shrink, or no change at all, returns a plan with no calls
// that stays laid out for `saved`. Past that check, each nonzero result is +1. The branch is
// chosen by which counts grew. Par is the old product or unit count, for calls that append after
// existing columns, or 0 for calls that lay out from scratch. Example: saved {2,3,4} and now
// {3,3,4} takes the products-only branch with Par 2 and lays out for 3 products.
RelayoutPlan PlanRelayout(const SalesCounts& saved, const SalesCounts& now) {
  RelayoutPlan plan;
  plan.LaidOutFor = saved;
  auto grew = [](int before, int after) { return before < after ? 1 : before == after ? 0 : -1; };
  const int p = grew(saved.Products, now.Products), m = grew(saved.Markets, now.Markets),
            u = grew(saved.Units, now.Units);
  if (p < 0 || m < 0 || u < 0 || (p == 0 && m == 0 && u == 0)) return plan;
  const int oldP = saved.Products, oldU = saved.Units;
  using C = std::vector<std::pair<int, int>>;
  if (p && m && u) plan.Calls = C{{1, 0}, {2, oldP}, {3, oldU}, {4, oldP}, {5, oldU}, {6, 0}, {7, 0}, {8, oldP}, {9, oldU}};
  else if (p && m) plan.Calls = C{{1, 0}, {2, oldP}, {4, oldP}, {6, 0}, {7, oldP}, {8, oldP}, {9, oldU}};
  else if (p && u) plan.Calls = C{{1, oldP}, {2, oldP}, {3, oldU}, {4, oldP}, {5, oldU}, {6, oldP}, {7, 0}, {8, oldP}, {9, oldU}};
  else if (p) plan.Calls = C{{1, oldP}, {2, oldP}, {4, oldP}, {6, oldP}, {7, oldP}, {8, oldP}};
  else if (m && u) plan.Calls = C{{1, 0}, {3, oldU}, {5, oldU}, {6, 0}, {7, 0}, {9, oldU}};
  else if (m) plan.Calls = C{{1, 0}, {6, 0}};
  else plan.Calls = C{{3, oldU}, {5, oldU}, {7, 0}, {9, oldU}};
  plan.Products = p == 1;
  plan.Markets = m == 1;
  plan.Units = u == 1;
  // Only counts that grew are taken over. A count that stayed the same keeps its saved value,
  // which equals the new one.
  if (plan.Products) plan.LaidOutFor.Products = now.Products;
  if (plan.Markets) plan.LaidOutFor.Markets = now.Markets;
  if (plan.Units) plan.LaidOutFor.Units = now.Units;
  return plan;
}

// Call types 1, 6 and 7 rebuild the grids of reports 0, 1 and 2. Other types leave the flags
// false.
std::array<bool, 3> ReportsLaidOutAgain(const RelayoutPlan& plan) {
  std::array<bool, 3> again{};
  for (const auto& [type, par] : plan.Calls) {
    if (type == 1) again[0] = true;
    if (type == 6) again[1] = true;
    if (type == 7) again[2] = true;
  }
  return again;
}

std::pair<uint32_t, uint32_t> UnitStateColours(int status) {
  switch (status) {
    case 0: return {kSalesNearBlack, kSalesCyan};
    case 1: return {kSalesWhite, kSalesNearBlack};
    case 2: return {kSalesNearBlack, kSalesLightRed};
    case 3: return {kSalesWhite, kSalesRed};
    default: return {kSalesWhite, kSalesDarkBlue};
  }
}

// Uses the live company's counts, not the laid-out ones. Column positions follow the same
// per-product widths as DrawSalesMonth: on the sales grid, product headers are row 0 and market
// and subtotal headers are row 1. On the inventory grid, five columns per product start at 5p + 2.
// On the reserved grid, product p is column p + 2.
void RecolourSalesReport(SalesReportGrids& grids, const RecolourFlags& flags, const CompanyData& live,
                         const std::array<uint8_t, kMaxEntities>& saved, const SalesLayoutSource& source) {
  const SalesCounts n = SalesCountsOf(live);
  const int M = n.Markets, P = n.Products, U = n.Units;
  FigureTable& sales = grids[kSalesByQuarterGrid].Table;
  FigureTable& inventory = grids[kInventoryGrid].Table;
  FigureTable& reserved = grids[kReservedGrid].Table;
  const int groups = (M + 1) * 3;
  if (flags.Products)
    for (int p = 0; p < P; ++p) {
      const bool on = Bit(live.AvailableProductsMask, p);
      // The product's header spans its 3·M market columns. Its subtotal header cells in row 1 take
      // the product's state too.
      for (int i = 0; i < 3 * M; ++i) ColourByState(sales, 0, groups * p + i + 1, on);
      for (int j = 0; j < 3; ++j) ColourByState(sales, 1, groups * p + 3 * M + j + 1, on);
    }
  if (flags.Markets)
    for (int p = 0; p < P; ++p)
      for (int m = 0; m < M; ++m)
        for (int j = 0; j < 3; ++j) ColourByState(sales, 1, groups * p + 3 * m + j + 1, Bit(live.OpenMarketsMask, m));
  if (flags.Products)
    for (int p = 0; p < P; ++p)
      for (int c = 5 * p + 2; c <= 5 * p + 6; ++c) ColourByState(inventory, 0, c, Bit(live.AvailableProductsMask, p));
  // Units start at row 2 on the inventory grid and at row 1 on the reserved grid. Only the two
  // label columns, 0 and 1, are recoloured.
  auto unitLabels = [&](FigureTable& t, int firstRow) {
    for (int u = 0; u < U; ++u) {
      const int row = u + firstRow, status = live.UnitStatus[size_t(u)];
      // A unit that has just arrived in its new region shows that region.
      if (status == 0 && saved[size_t(u)] > 3 && u < int(source.UnitRegion.size()))
        t.Cell(row, 1).Text = Trim(source.UnitRegion[size_t(u)]) + OddBlank(row + 1);
      const auto [fore, back] = UnitStateColours(status);
      for (int c = 0; c <= 1; ++c) Colour(t, row, c, fore, back);
    }
  };
  if (flags.Units) unitLabels(inventory, 2);
  if (flags.Products)
    for (int p = 0; p < P; ++p) ColourByState(reserved, 0, p + 2, Bit(live.AvailableProductsMask, p));
  if (flags.Units) unitLabels(reserved, 1);
}

// Returns nullopt for a report with no grid, for a month outside 1..12, for the sales report, and
// for the call that starts a new year.
std::optional<std::string> DrawReportMonth(SalesReportGrids& grids, SalesReportStores& stores, int report, int mode,
                                           int month, int year, const CompanyData& company, const SalesCounts& layout) {
  const int index = ReportGridOf(report);
  if (index < 0 || month < 1 || month > 12) return std::nullopt;
  FigureTable& t = grids[size_t(index)].Table;
  ReportStores& s = stores[size_t(report)];
  if (report == 0) {
    Restart(s, mode);
  } else {
    // Either revenue report restarts both revenue stores.
    Restart(stores[1], mode);
    Restart(stores[2], mode);
  }
  // The stores follow the grid's columns.
  for (std::vector<float>* store : {&s.MonthValues, &s.QuarterTotals, &s.YearTotals})
    store->resize(size_t(t.Cols()), 0.0f);
  WriteReportTitle(grids, report, year);

  // A new month folds the previous month's values into the quarter and year totals. Drawing the
  // same month again adds nothing twice.
  if (month != s.LastMonth) {
    s.LastMonth = month;
    for (int c = 1; c < t.Cols(); ++c) {
      s.QuarterTotals[size_t(c)] += s.MonthValues[size_t(c)];
      s.YearTotals[size_t(c)] += s.MonthValues[size_t(c)];
    }
  }
  // Months 1–3 give quarter 1, 4–6 give 2, and 10–12 give 4. This comes after the fold above, so
  // the last month of a quarter reaches the year totals before the month values and quarter totals
  // are zeroed.
  const int quarter = (month + 2) / 3;
  if (quarter != s.LastQuarter) {
    Erase(s.MonthValues);
    Erase(s.QuarterTotals);
    if (s.LastQuarter == 4) {
      // A new year starts from an empty report.
      Erase(s.YearTotals);
      // The new year's first month is not drawn by this call.
      clear_grid(grids, report);
      s.LastQuarter = quarter;
      return std::nullopt;
    }
    s.LastQuarter = quarter;
  }
  const int h = ReportHeaderRows(report);
  // Each quarter's three month rows are followed by its quarter row, and the year row follows
  // quarter 4. With h = 2, month 5 goes to row 2 + 4 + 1 = 7, quarter 2 to row 2 − 1 + 8 = 9, and
  // the year to row 18.
  const MonthRows rows{h + (month - 1) + (month - 1) / 3, h - 1 + 4 * quarter, h + 16};
  if (report == 0) {
    DrawSalesMonth(t, s, rows, MonthSalesOf(company, month), layout);
    return std::nullopt;
  }
  const MonthRevenue revenue =
      report == 1 ? MonthRevenueByMarketsOf(company, month) : MonthRevenueByUnitsOf(company, month);
  // Report 1 spreads each product over markets, report 2 over units.
  const float total = DrawRevenueMonth(t, s, rows, revenue, report == 1 ? layout.Markets : layout.Units, layout.Products);
  return "Grand Total: " + kEuro + " " + Format(total, "#,0");
}

std::string DrawPresentPositions(SalesReportGrids& grids, const CompanyData& live, const SalesCounts& layout) {
  constexpr const char* kMoney = "#,#";
  constexpr const char* kItems = "##";
  // All present-position figures are right-aligned.
  auto put = [](FigureTable& t, int row, int col, float value, const char* pattern, int bold) {
    Put(t, row, col, value, pattern, bold);
    t.Cell(row, col).Alignment = kAlignRightCentre;
  };

  FigureTable& debtors = grids[kTradeDebtorsGrid].Table;
  const TradeDebtorPositions d = TradeDebtorPositionsOf(live);
  const int P = std::min(d.Products, layout.Products), U = std::min(d.Units, layout.Units);
  const int totalRow = layout.Units + 1, totalCol = layout.Products + 2;
  for (int p = 0; p < P; ++p) {
    // Debtors are stored unit by unit with the data's own product count as stride. The total row
    // follows the last laid-out unit, and the total column follows the last laid-out product.
    for (int u = 0; u < U; ++u) put(debtors, u + 1, p + 2, d.Debtors[size_t(u * d.Products + p)], kMoney, 0);
    put(debtors, totalRow, p + 2, d.ProductTotal[size_t(p)], kMoney, 1);
  }
  for (int u = 0; u < U; ++u) put(debtors, u + 1, totalCol, d.UnitTotal[size_t(u)], kMoney, 1);
  put(debtors, totalRow, totalCol, d.Grand, kMoney, 1);

  FigureTable& inventory = grids[kInventoryGrid].Table;
  const InventoryPositions i = InventoryPositionsOf(live);
  const int inventoryTotalRow = layout.Units + 2, grandCol = 5 * layout.Products + 2;
  for (int p = 0; p < P; ++p)
    for (int k = 0; k < kPositionKinds; ++k) {
      // kPositionKinds columns per product, starting at column 2. The grand column comes after 5
      // columns per laid-out product.
      const int c = 5 * p + 2 + k;
      for (int u = 0; u < U; ++u) put(inventory, u + 2, c, i.At(u, p)[size_t(k)], kItems, 0);
      put(inventory, inventoryTotalRow, c, i.ProductTotal[size_t(p)][size_t(k)], kItems, 1);
    }
  for (int u = 0; u < U; ++u) put(inventory, u + 2, grandCol, i.UnitTotal[size_t(u)], kItems, 1);
  put(inventory, inventoryTotalRow, grandCol, i.Grand, kItems, 1);

  FigureTable& reserved = grids[kReservedGrid].Table;
  for (int u = 0; u < U; ++u)
    for (int p = 0; p < P; ++p) put(reserved, u + 1, p + 2, live.ReservedInventoryLevels(u, p), kItems, -1);

  return "Grand Total: " + kEuro + " " + Format(d.Grand, "#,0");
}

}  // namespace krvg
