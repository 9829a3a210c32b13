// The figures of the material flow and capacity report for one completed quarter: how finished
// goods and raw materials flowed through each corporate unit, how far the units' production
// capacity and warehouses were used, and the corporation's counts. Later is the state at the end
// of the quarter, earlier the state at its start: a stock's opening value is read from the
// earlier state and its closing value from the later one, a flow is the difference of a running
// total. Units and products are those of the later state. Values only, money in the money unit
// (the report shows it in thousands): the report window formats and places them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/company_data.h"

namespace krvg {

class GameContext;

// Rows of the goods flow, each with a quantity in items and a value per unit and product, then
// per product over the units, then over everything.
enum class GoodsFlowRow {
  ReservedInventory, OpeningInventory, GoodsReceived, Production, GoodsDelivered, Sales, ClosingInventory,
  GoodsInTransit, WorkInProcess, ProductionOrders, InventoryPosition,
};
inline constexpr int kGoodsFlowRows = 11;

// Rows of the material flow, each in tons and value per unit, then over the units.
enum class MaterialFlowRow {
  OpeningRawMaterials, MaterialsReceived, MaterialsPurchased, MaterialsUsed, MaterialsTransferred,
  ClosingRawMaterials, MaterialsInTransit, MaterialsOnOrder, MaterialPosition,
};
inline constexpr int kMaterialFlowRows = 9;

struct FlowAmounts {
  // Entry u * P + p for unit u and product position p, then P product totals, then the total.
  std::vector<double> Quantity;
  std::vector<double> Value;
};

struct GoodsAndMaterialFlow {
  int Units = 0;
  int Products = 0;
  // Outflows (goods delivered and sold, materials used and sent on) are negative; goods sold are
  // valued at their cost. Reserved inventory, production orders and the inventory position have
  // no value (0).
  std::array<FlowAmounts, kGoodsFlowRows> Goods;
  // Entry u for unit u, then the total.
  std::array<FlowAmounts, kMaterialFlowRows> Materials;

  const FlowAmounts& Of(GoodsFlowRow row) const { return Goods[static_cast<size_t>(row)]; }
  const FlowAmounts& Of(MaterialFlowRow row) const { return Materials[static_cast<size_t>(row)]; }
};
GoodsAndMaterialFlow ComputeGoodsAndMaterialFlow(const CompanyData& later, const CompanyData& earlier);

// One unit's capacity at the quarter's start and end, their mean, and how much of it the quarter
// used (in per cent; none where there was no capacity).
struct UnitCapacityFigures {
  double Beginning = 0.0;
  double End = 0.0;
  std::optional<double> Average;  // always there for production; none for warehouses without space
  std::optional<double> Utilisation;
};

struct CapacityFigures {
  // Machine hours per month; the quarter counts as three months.
  std::vector<UnitCapacityFigures> Production;
  std::optional<double> OverallProduction;
  // Storage space in items, against the mean of the finished goods held at the two ends of the
  // quarter (never above the space itself).
  std::vector<UnitCapacityFigures> Warehouses;
  std::optional<double> OverallWarehouses;
};
// The machine hours an item takes are those of the unit's present region and the product's
// catalogue number in the live state.
CapacityFigures ComputeCapacityFigures(const GameContext& ctx, const CompanyData& later, const CompanyData& earlier,
                                       const CompanyData& live);

}  // namespace krvg
