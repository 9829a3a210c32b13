/*
 * Builds the profitability grid, whose cells are the later company state less the earlier one,
 * spread over unit-by-product, market-by-product, product, common and total columns, and also
 * gathers the details view's value-added, balance and indicator figures.
 * ComputeProfitabilityBreakdown writes its cells into one flat vector that At reads with bounds
 * checks. It sums each row into RowTotals as it goes, and fills the total column and the operating
 * profit last, from those sums. ChooseRegionalIndexPoints picks two rows of the price index table
 * around a quarter's last day, and RegionalIndex reads one value from such a row.
 */
#include "figures/profitability_figures.h"

#include <algorithm>

#include "data/text_helpers.h"
#include "engine/accounting.h"
#include "engine/game_context.h"

namespace krvg {

namespace {

int Bounded(int n) { return std::clamp(n, 0, kMaxEntities); }

// Both overloads read a table through a pointer to member and subtract the earlier value after
// widening the later one to double.
double Change(const CompanyData& later, const CompanyData& earlier, const Table2 CompanyData::*table, int i, int j) {
  return static_cast<double>((later.*table)(i, j)) - (earlier.*table)(i, j);
}

double Change(const CompanyData& later, const CompanyData& earlier, const EntityTable CompanyData::*table, int i) {
  return static_cast<double>((later.*table)(i)) - (earlier.*table)(i);
}

// The unit costs of rows 7 to 14, in row order.
constexpr EntityTable CompanyData::* kUnitCostRows[] = {
    &CompanyData::ProjectDevelopmentCosts,    &CompanyData::UnitAdministrationCosts,
    &CompanyData::ProductionOverheads,        &CompanyData::ProductionImprovementCosts,
    &CompanyData::RawMaterialsHoldingCosts,   &CompanyData::FinishedGoodsHoldingCosts,
    &CompanyData::BuildingsDepreciation,      &CompanyData::WarehousesDepreciation,
};

// Static empty value, so At can return a reference for cells outside the grid.
const std::optional<ProfitabilityAmount> kNoAmount;

}  // namespace

ProfitabilityColumns ProfitabilityColumnsOf(const CompanyData& later) {
  return {Bounded(later.NumberOfUnits), Bounded(later.NumberOfMarkets), Bounded(later.NumberOfAdoptedProducts)};
}

const std::optional<ProfitabilityAmount>& ProfitabilityBreakdown::At(int row, int col) const {
  if (row < 0 || row >= kProfitabilityRows || col < 0 || col >= Columns.Count()) return kNoAmount;
  // Row-major: with 10 columns, row 3 column 4 is element 34.
  return Cells[static_cast<size_t>(row * Columns.Count() + col)];
}

ProfitabilityBreakdown ComputeProfitabilityBreakdown(const CompanyData& W, const CompanyData& C) {
  ProfitabilityBreakdown b;
  const ProfitabilityColumns k = ProfitabilityColumnsOf(W);
  b.Columns = k;
  // Cells stay empty unless put writes them, so each row holds amounts only in the column groups
  // it applies to.
  b.Cells.assign(static_cast<size_t>(kProfitabilityRows * k.Count()), std::nullopt);
  auto put = [&](int row, int col, double amount, std::optional<int> key = std::nullopt) {
    b.Cells[static_cast<size_t>(row * k.Count() + col)] = ProfitabilityAmount{amount, key};
  };
  // R[i] totals row i + 2: R[0] turnover, R[1] miscellaneous income, R[2] cost of goods sold, and
  // so on to R[19] for row 21.
  std::array<double, 20>& R = b.RowTotals;
  // A unit belongs to the market of its region; a market may have several units or none.
  auto inMarket = [&](int u, int m) {
    return W.UnitRegions[static_cast<size_t>(u)] == W.MarketRegions[static_cast<size_t>(m)];
  };

  // Turnover (row 2) and the cost of the goods sold (row 4): per unit, per market, per product.
  auto unitProductRow = [&](int row, const Table2 CompanyData::*table, double sign) {
    for (int u = 0; u < k.U; ++u)
      for (int p = 0; p < k.P; ++p) {
        const double v = sign * Change(W, C, table, u, p);
        put(row, k.Unit(u, p), v);
        // Only unit cells feed the row total; the market and product cells regroup the same
        // amounts.
        R[static_cast<size_t>(row - 2)] += v;
      }
    for (int m = 0; m < k.M; ++m)
      for (int p = 0; p < k.P; ++p) {
        double sum = 0.0;
        for (int u = 0; u < k.U; ++u)
          if (inMarket(u, m)) sum += sign * Change(W, C, table, u, p);
        put(row, k.Market(m, p), sum);
      }
    for (int p = 0; p < k.P; ++p) {
      double sum = 0.0;
      for (int u = 0; u < k.U; ++u) sum += sign * Change(W, C, table, u, p);
      put(row, k.Product(p), sum);
    }
  };
  unitProductRow(2, &CompanyData::Turnover, 1.0);
  // Costs carry a negative sign so that the rows add up to profit.
  unitProductRow(4, &CompanyData::CostOfGoodsSold, -1.0);

  const double misc = static_cast<double>(W.MiscellaneousIncome) - C.MiscellaneousIncome;
  // A positive change goes here as income; a negative one goes to row 21, so a change of −20 gives
  // 0 here and −20 there.
  put(3, k.Common(), MaxOf(misc, 0.0));
  R[1] = MaxOf(misc, 0.0);

  // The unit costs, repeated over the unit's products.
  std::vector<double> unitCosts(static_cast<size_t>(k.U), 0.0);
  for (int i = 0; i < 8; ++i) {
    const int row = 7 + i;
    for (int u = 0; u < k.U; ++u) {
      const double v = -Change(W, C, kUnitCostRows[i], u);
      unitCosts[static_cast<size_t>(u)] += v;
      // The cost is repeated on each product column of the unit, keyed by u, but R adds it only
      // once per unit.
      for (int p = 0; p < k.P; ++p) put(row, k.Unit(u, p), v, u);
      R[static_cast<size_t>(row - 2)] += v;
    }
  }

  // The market and product costs.
  for (int m = 0; m < k.M; ++m) {
    const double v = -Change(W, C, &CompanyData::MarketEstablishmentCosts, m);
    // Repeated over the market's product columns with key m, and counted once in R[14].
    for (int p = 0; p < k.P; ++p) put(16, k.Market(m, p), v, m);
    R[14] += v;
  }
  for (int p = 0; p < k.P; ++p) {
    double sum = 0.0;
    for (int m = 0; m < k.M; ++m) {
      const double v = -Change(W, C, &CompanyData::AdvertisingCosts, m, p);
      put(17, k.Market(m, p), v, m);
      sum += v;
    }
    put(17, k.Product(p), sum);
    R[15] += sum;
  }
  for (int p = 0; p < k.P; ++p) {
    const double adoption = -Change(W, C, &CompanyData::ProductAdoptionCosts, p);
    const double development = -Change(W, C, &CompanyData::DevelopmentCosts, p);
    put(18, k.Product(p), adoption);
    put(19, k.Product(p), development);
    R[16] += adoption;
    R[17] += development;
  }
  const double general = -((static_cast<double>(W.UnitAbolishmentCosts) - C.UnitAbolishmentCosts) +
                           (static_cast<double>(W.GeneralAdministrationCosts) - C.GeneralAdministrationCosts) +
                           (static_cast<double>(W.UnitMoveCosts) - C.UnitMoveCosts) +
                           (static_cast<double>(W.MarketSurveyCosts) - C.MarketSurveyCosts));
  put(20, k.Common(), general);
  R[18] = general;
  put(21, k.Common(), MinOf(misc, 0.0));
  R[19] = MinOf(misc, 0.0);

  // Gross profit per product (row 5), and per unit and market with the operating profit per
  // unit (rows 6 and 15).
  std::vector<double> grossProfit(static_cast<size_t>(k.U), 0.0);
  for (int u = 0; u < k.U; ++u)
    for (int p = 0; p < k.P; ++p) {
      // Recomputed from the changes rather than read back from the cells of rows 2 and 4.
      const double v = Change(W, C, &CompanyData::Turnover, u, p) - Change(W, C, &CompanyData::CostOfGoodsSold, u, p);
      put(5, k.Unit(u, p), v);
      grossProfit[static_cast<size_t>(u)] += v;
    }
  for (int m = 0; m < k.M; ++m)
    for (int p = 0; p < k.P; ++p) {
      double sum = 0.0;
      for (int u = 0; u < k.U; ++u)
        if (inMarket(u, m))
          sum += Change(W, C, &CompanyData::Turnover, u, p) - Change(W, C, &CompanyData::CostOfGoodsSold, u, p);
      put(5, k.Market(m, p), sum);
    }
  for (int p = 0; p < k.P; ++p) {
    double sum = 0.0;
    for (int u = 0; u < k.U; ++u)
      sum += Change(W, C, &CompanyData::Turnover, u, p) - Change(W, C, &CompanyData::CostOfGoodsSold, u, p);
    put(5, k.Product(p), sum);
  }
  for (int u = 0; u < k.U; ++u) {
    const double gp = grossProfit[static_cast<size_t>(u)];
    // Unit costs are negative, so the operating profit per unit is gross profit less those costs.
    const double op = gp + unitCosts[static_cast<size_t>(u)];
    for (int p = 0; p < k.P; ++p) {
      put(6, k.Unit(u, p), gp, u);
      put(15, k.Unit(u, p), op, u);
    }
    R[4] += gp;
    R[13] += op;
  }
  for (int m = 0; m < k.M; ++m) {
    double sum = 0.0;
    for (int u = 0; u < k.U; ++u)
      if (inMarket(u, m)) sum += grossProfit[static_cast<size_t>(u)];
    // The market's key follows the units' keys, so a market never joins the unit beside it.
    for (int p = 0; p < k.P; ++p) put(6, k.Market(m, p), sum, k.U * k.P + m);
  }
  // Positive miscellaneous income joins the totals of rows 6 and 15, though no cell of those rows
  // holds it.
  R[13] += R[1];
  R[4] += R[1];

  // The total column, and the operating profit of the corporation.
  double S = R[13];
  // S starts from the row 15 total and adds rows 16 to 21; row 5 (i = 3) gets no total cell. With
  // 500 in row 15 and −40, −60, −10, −30, −20, 0 below, the operating profit is 340.
  for (int i = 0; i < 20; ++i) {
    if (i > 13) S += R[static_cast<size_t>(i)];
    if (i != 3) put(i + 2, k.Total(), R[static_cast<size_t>(i)]);
  }
  put(22, k.Total(), S);
  b.OperatingProfit = S;
  return b;
}

RegionalIndexPoints ChooseRegionalIndexPoints(const DataContext& ctx, int shownQuarter) {
  const int n = std::clamp(static_cast<int>(ctx.PriceTableCount), 0, static_cast<int>(ctx.PriceIndexTable.size()));
  const float last = static_cast<float>(LastDayOfQuarter(ctx, shownQuarter));
  // j is the first point whose column 0 is not before the quarter's last day, or the last point
  // when none is; i is the point before it when found, else j itself. With n 10 and a match at 6
  // the result is {3, 4}; with no match {7, 7}; with n 0 {0, 0}.
  int j = n - 1;
  for (int point = 0; point < n; ++point)
    if (!(ctx.PriceIndexTable[static_cast<size_t>(point)][0] < last)) {
      j = point;
      break;
    }
  const bool found = j >= 0 && j < n && !(ctx.PriceIndexTable[static_cast<size_t>(j)][0] < last);
  const int i = found ? j - 1 : j;
  return {std::max(i - 2, 0), std::max(j - 2, 0)};
}

float RegionalIndex(const DataContext& ctx, int point, int series) {
  // Zero for any row outside the table or any column outside 0 to 100.
  if (point < 0 || point >= static_cast<int>(ctx.PriceIndexTable.size()) || series < 0 || series >= 101) return 0.0f;
  return ctx.PriceIndexTable[static_cast<size_t>(point)][static_cast<size_t>(series)];
}

ProfitabilityDetails ComputeProfitabilityDetails(const GameContext& ctx, const CompanyData& W, const CompanyData& C) {
  ProfitabilityDetails d;
  const int U = Bounded(W.NumberOfUnits);
  constexpr EntityTable CompanyData::* kValueAdded[] = {&CompanyData::WageCosts, &CompanyData::MaterialPurchaseCosts,
                                                        &CompanyData::MaterialMoveCosts, &CompanyData::TransportCosts};
  for (size_t row = 0; row < 4; ++row) {
    std::vector<double>& cells = d.ValueAdded[row];
    // One cell per unit and a last cell at index U for their sum.
    cells.assign(static_cast<size_t>(U) + 1, 0.0);
    for (int u = 0; u < U; ++u) {
      cells[static_cast<size_t>(u)] = Change(W, C, kValueAdded[row], u);
      cells[static_cast<size_t>(U)] += cells[static_cast<size_t>(u)];
    }
  }

  const TaxPosition tax = ComputeTaxPosition(ctx, W);
  const BalanceTotals& b = tax.Totals;
  // Cash −300 with a facility of 1000 gives 0 and 700 as the first two entries; cash 200 gives 200
  // and 1000.
  d.CurrentAssets = {MaxOf(W.CashBalance, 0.0),
                     MinOf(W.CashBalance, 0.0) + W.OverdraftFacility,
                     static_cast<double>(W.AccruedInterest(0)),
                     // The securities at their quotations, as the daily step keeps them.
                     static_cast<double>(W.SecuritiesMarketValue),
                     static_cast<double>(b.TradeDebtorsTotal),
                     b.StockValueTotal};
  d.CurrentLiabilities = {b.TradeCreditorsTotal, b.AccruedInterestPayable, static_cast<double>(W.OverdraftFacility),
                          b.CurrentTaxDue,       b.BankLoans,              tax.Provision};
  // The indicators are computed over a quarter.
  const KeyIndicators k = ComputeKeyIndicators(ctx, W, C, tax, IndicatorPeriod::Quarter);
  d.Indicators = {k.LiquidityRatio,       k.Gearing,           k.ReturnOnEquity,
                  k.ReturnOnTotalCapital, k.InventoryTurnover, k.CapacityUtilisation};
  return d;
}

}  // namespace krvg
