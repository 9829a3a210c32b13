// The sales figures of one corporation: one month of orders, items sold and lost sales by product
// and market, one month of sales revenue by product and market or corporate unit, and the present
// trade debtors, inventory positions and reserved levels by unit and product. A unit serves the
// market of its own region. Values only; the sales report places them in its grids.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace krvg {

struct CompanyData;

// ---- a month of orders and sales --------------------------------------------------------------------
// Measures of a column triple: orders, items sold, lost sales (orders less items sold).
inline constexpr int kOrders = 0;
inline constexpr int kItemsSold = 1;
inline constexpr int kLostSales = 2;
using SalesMeasures = std::array<float, 3>;

// A market's figure between -1 and 1 and a subtotal's or grand total's between -2 and 2 count as
// nothing: what is left of rounding the daily orders and sales into whole items.
float MarketSalesFigure(float value);
float TotalSalesFigure(float value);

struct MonthSales {
  int Markets = 0;
  int Products = 0;
  std::vector<SalesMeasures> Market;    // product p, market m at p * Markets + m
  std::vector<SalesMeasures> Subtotal;  // by product
  SalesMeasures Grand{};
  const SalesMeasures& At(int product, int market) const { return Market[std::size_t(product * Markets + market)]; }
};
// Month 1..12 of the company's year, with its own counts and region lists; the figures as shown
// (each cell's threshold applied, the sums taken before it).
MonthSales MonthSalesOf(const CompanyData& company, int month);

// ---- a month of revenue ---------------------------------------------------------------------------------
struct MonthRevenue {
  int Groups = 0;  // markets or units
  int Products = 0;
  std::vector<float> Group;  // product p, group k at p * Groups + k
  std::vector<float> Subtotal;
  float Grand = 0;
  float At(int product, int group) const { return Group[std::size_t(product * Groups + group)]; }
};
// By markets: the revenue of the units in each market's region. By units: each unit's own.
MonthRevenue MonthRevenueByMarketsOf(const CompanyData& company, int month);
MonthRevenue MonthRevenueByUnitsOf(const CompanyData& company, int month);

// ---- the present positions --------------------------------------------------------------------------------
struct TradeDebtorPositions {
  int Units = 0;
  int Products = 0;
  std::vector<float> Debtors;       // unit u, product p at u * Products + p
  std::vector<float> ProductTotal;  // over the units
  std::vector<float> UnitTotal;     // over the products
  float Grand = 0;
};
TradeDebtorPositions TradeDebtorPositionsOf(const CompanyData& company);

// A unit's position in one product: available, in production (WIP), in transit (GIT), ordered for
// production, and their sum.
inline constexpr int kPositionKinds = 5;
using InventoryPosition = std::array<float, kPositionKinds>;
struct InventoryPositions {
  int Units = 0;
  int Products = 0;
  std::vector<InventoryPosition> Position;  // unit u, product p at u * Products + p
  std::vector<float> UnitTotal;             // the unit's subtotals over the products
  std::vector<InventoryPosition> ProductTotal;  // over the units
  float Grand = 0;                          // the units' totals together
  const InventoryPosition& At(int unit, int product) const { return Position[std::size_t(unit * Products + product)]; }
};
InventoryPositions InventoryPositionsOf(const CompanyData& company);

}  // namespace krvg
