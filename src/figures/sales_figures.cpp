/*
 * Builds the sales report's grids from one company state: a month of orders, items sold and lost
 * sales by product and market, a month of revenue by product and market or by unit, and the
 * present trade debtors and inventory positions by unit and product. Each builder sizes its
 * vectors from the state's clamped counts before reading anything, so an invalid month still
 * yields grids of the right shape, all zeros. Units and markets are matched by equal regions.
 */
#include "figures/sales_figures.h"

#include <algorithm>
#include <cmath>

#include "data/company_data.h"

namespace krvg {

namespace {

// Keeps a count read from the state within 0..kMaxEntities, so a negative or oversized count never
// indexes past the tables.
int Count(int n) { return std::clamp(n, 0, kMaxEntities); }

bool ValidMonth(int month) { return month >= 1 && month <= kMonths; }

// Applies one threshold to orders, items sold and their difference, so lost sales are thresholded
// after the subtraction, not built from thresholded parts.
SalesMeasures Measures(float orders, float sold, float (*figure)(float)) {
  return {figure(orders), figure(sold), figure(orders - sold)};
}

}  // namespace

float MarketSalesFigure(float value) { return std::fabs(value) <= 1.0f ? 0.0f : value; }
float TotalSalesFigure(float value) { return std::fabs(value) <= 2.0f ? 0.0f : value; }

MonthSales MonthSalesOf(const CompanyData& c, int month) {
  MonthSales s;
  s.Markets = Count(c.NumberOfMarkets);
  s.Products = Count(c.NumberOfAdoptedProducts);
  const int units = Count(c.NumberOfUnits);
  s.Market.assign(size_t(s.Markets * s.Products), SalesMeasures{});
  s.Subtotal.assign(size_t(s.Products), SalesMeasures{});
  if (!ValidMonth(month)) return s;
  const int k = month - 1;
  float grandOrders = 0, grandSold = 0;
  for (int p = 0; p < s.Products; ++p) {
    float productOrders = 0, productSold = 0;
    for (int m = 0; m < s.Markets; ++m) {
      const float orders = c.MonthlyOrders(m, p, k);
      float sold = 0;
      // A market's items sold are the sales of every unit whose region equals the market's region;
      // a unit whose region has no market counts in no cell.
      for (int u = 0; u < units; ++u)
        if (c.UnitRegions[size_t(u)] == c.MarketRegions[size_t(m)]) sold += c.MonthlySalesVolume(u, p, k);
      productOrders += orders;
      productSold += sold;
      // Only the stored cell is thresholded; the running sums keep raw values, so three markets at
      // 0.9 each show 0 while their subtotal of 2.7 shows 2.7.
      s.Market[size_t(p * s.Markets + m)] = Measures(orders, sold, MarketSalesFigure);
    }
    s.Subtotal[size_t(p)] = Measures(productOrders, productSold, TotalSalesFigure);
    grandOrders += productOrders;
    grandSold += productSold;
  }
  s.Grand = Measures(grandOrders, grandSold, TotalSalesFigure);
  return s;
}

namespace {

// Serves both revenue views: byUnits makes the groups units, each with its own revenue, otherwise
// markets, each summing the units of its region. Revenue gets no threshold.
MonthRevenue RevenueOf(const CompanyData& c, int month, bool byUnits) {
  MonthRevenue r;
  const int units = Count(c.NumberOfUnits);
  r.Groups = byUnits ? units : Count(c.NumberOfMarkets);
  r.Products = Count(c.NumberOfAdoptedProducts);
  r.Group.assign(size_t(r.Groups * r.Products), 0.0f);
  r.Subtotal.assign(size_t(r.Products), 0.0f);
  if (!ValidMonth(month)) return r;
  const int k = month - 1;
  for (int p = 0; p < r.Products; ++p) {
    float product = 0;
    for (int g = 0; g < r.Groups; ++g) {
      float v = 0;
      if (byUnits) {
        v = c.MonthlyRevenue(g, p, k);
      } else {
        for (int u = 0; u < units; ++u)
          if (c.UnitRegions[size_t(u)] == c.MarketRegions[size_t(g)]) v += c.MonthlyRevenue(u, p, k);
      }
      r.Group[size_t(p * r.Groups + g)] = v;
      product += v;
    }
    r.Subtotal[size_t(p)] = product;
    r.Grand += product;
  }
  return r;
}

}  // namespace

MonthRevenue MonthRevenueByMarketsOf(const CompanyData& c, int month) { return RevenueOf(c, month, false); }
MonthRevenue MonthRevenueByUnitsOf(const CompanyData& c, int month) { return RevenueOf(c, month, true); }

TradeDebtorPositions TradeDebtorPositionsOf(const CompanyData& c) {
  TradeDebtorPositions d;
  d.Units = Count(c.NumberOfUnits);
  d.Products = Count(c.NumberOfAdoptedProducts);
  d.Debtors.assign(size_t(d.Units * d.Products), 0.0f);
  d.ProductTotal.assign(size_t(d.Products), 0.0f);
  d.UnitTotal.assign(size_t(d.Units), 0.0f);
  for (int p = 0; p < d.Products; ++p)
    for (int u = 0; u < d.Units; ++u) {
      const float v = c.TradeDebtors(u, p);
      d.Debtors[size_t(u * d.Products + p)] = v;
      d.ProductTotal[size_t(p)] += v;
      d.UnitTotal[size_t(u)] += v;
    }
  // Summed over the product totals; this equals the sum of the unit totals.
  for (float v : d.ProductTotal) d.Grand += v;
  return d;
}

InventoryPositions InventoryPositionsOf(const CompanyData& c) {
  InventoryPositions i;
  i.Units = Count(c.NumberOfUnits);
  i.Products = Count(c.NumberOfAdoptedProducts);
  i.Position.assign(size_t(i.Units * i.Products), InventoryPosition{});
  i.UnitTotal.assign(size_t(i.Units), 0.0f);
  i.ProductTotal.assign(size_t(i.Products), InventoryPosition{});
  for (int u = 0; u < i.Units; ++u) {
    for (int p = 0; p < i.Products; ++p) {
      InventoryPosition& at = i.Position[size_t(u * i.Products + p)];
      at = {c.InventoryAvailable(u, p), c.WorkInProgressVolume(u, p), c.GoodsInTransitVolume(u, p),
            c.ProductionOrderVolume(u, p), 0.0f};
      // The four kinds are read in the InventoryPosition order (available, in production, in
      // transit, ordered), and slot 4 holds their sum.
      at[4] = at[0] + at[1] + at[2] + at[3];
      // Every kind, the sum in slot 4 included, goes into the product's total, so
      // ProductTotal[p][4] is the product's whole position over all units.
      for (int k = 0; k < kPositionKinds; ++k) i.ProductTotal[size_t(p)][size_t(k)] += at[size_t(k)];
      i.UnitTotal[size_t(u)] += at[4];
    }
    i.Grand += i.UnitTotal[size_t(u)];
  }
  return i;
}

}  // namespace krvg
