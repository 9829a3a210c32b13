/*
 * Computes the report's goods and material flows and its capacity use from the quarter's two
 * states. Each flow row follows a rule that names a quantity table, a value table and how to
 * combine the later and earlier readings at one position. Rows without a quantity table instead
 * sum the later state's position tables. Results fill flat vectors per unit and product, with
 * product totals and a grand total at the end. Capacity figures relate the machine hours used and
 * the stock held to the mean of the plant and warehouse capacity at both ends.
 */
#include "figures/material_flow_figures.h"

#include <algorithm>

#include "data/text_helpers.h"
#include "engine/game_context.h"
#include "figures/statement_figures.h"

namespace krvg {

namespace {

int Bounded(int n) { return std::clamp(n, 0, kMaxEntities); }

using Stock2 = const Table2 CompanyData::*;
using Stock1 = const EntityTable CompanyData::*;

// How a row takes its figure of one position from the two states.
enum class Take { Later, Earlier, Flow, Outflow };

// Reads the same table at the same position in both states and combines the two readings: a
// running total of 500 at the end and 350 at the start gives 150 as Flow and -150 as Outflow.
template <class Table, class... Index>
double Of(Take take, const CompanyData& W, const CompanyData& C, Table t, Index... at) {
  const double later = (W.*t)(at...), earlier = (C.*t)(at...);
  switch (take) {
    case Take::Later: return later;
    case Take::Earlier: return earlier;
    case Take::Flow: return later - earlier;
    case Take::Outflow: return -(later - earlier);
  }
  return 0.0;
}

template <class Table>
struct RowRule {
  Take How;
  Table Quantity;  // nullptr: none
  // A null Value makes a goods row read 0; a material rule that names a quantity must also name a
  // value, since that value is read without a check.
  Table Value;
};

// The inventory position (and the material position): what is in transit, in stock and still to
// come.
template <class Table, class... Index>
double Position(const CompanyData& W, std::initializer_list<Table> tables, Index... at) {
  // Sums only the later state's tables at the position.
  double sum = 0.0;
  for (Table t : tables) sum += (W.*t)(at...);
  return sum;
}

}  // namespace

GoodsAndMaterialFlow ComputeGoodsAndMaterialFlow(const CompanyData& W, const CompanyData& C) {
  GoodsAndMaterialFlow f;
  const int U = f.Units = Bounded(W.NumberOfUnits);
  const int P = f.Products = Bounded(W.NumberOfAdoptedProducts);
  using CD = CompanyData;
  // Entries follow GoodsFlowRow in order and number, since row r takes rule r.
  const RowRule<Stock2> goods[] = {
      {Take::Later, &CD::ReservedInventoryLevels, nullptr},
      {Take::Earlier, &CD::InventoryAvailable, &CD::FinishedGoodsValue},
      {Take::Flow, &CD::GoodsReceivedVolume, &CD::GoodsReceivedValue},
      {Take::Flow, &CD::ProductionVolume, &CD::ProductionValue},
      {Take::Outflow, &CD::GoodsDeliveredVolume, &CD::GoodsDeliveredValue},
      {Take::Outflow, &CD::SalesVolume, &CD::CostOfGoodsSold},
      {Take::Later, &CD::InventoryAvailable, &CD::FinishedGoodsValue},
      {Take::Later, &CD::GoodsInTransitVolume, &CD::GoodsInTransitValue},
      {Take::Later, &CD::WorkInProgressVolume, &CD::WorkInProgressValue},
      {Take::Later, &CD::ProductionOrderVolume, nullptr},
      {Take::Later, nullptr, nullptr},  // the inventory position
  };
  for (int row = 0; row < kGoodsFlowRows; ++row) {
    FlowAmounts& a = f.Goods[static_cast<size_t>(row)];
    // Sized U*P + P + 1. With 2 units and 3 products, unit 1 product 2 sits at 1*3+2 = 5, that
    // product's total at 6+2 = 8 and the grand total at 9.
    a.Quantity.assign(static_cast<size_t>(U * P + P + 1), 0.0);
    a.Value.assign(a.Quantity.size(), 0.0);
    const RowRule<Stock2>& rule = goods[row];
    for (int p = 0; p < P; ++p)
      for (int u = 0; u < U; ++u) {
        const size_t at = static_cast<size_t>(u * P + p);
        // With no quantity table the row is the inventory position: goods in transit, available,
        // in progress and on order in the later state.
        a.Quantity[at] = rule.Quantity ? Of(rule.How, W, C, rule.Quantity, u, p)
                                       : Position(W, {&CD::GoodsInTransitVolume, &CD::InventoryAvailable,
                                                      &CD::WorkInProgressVolume, &CD::ProductionOrderVolume},
                                                  u, p);
        a.Value[at] = rule.Value ? Of(rule.How, W, C, rule.Value, u, p) : 0.0;
        a.Quantity[static_cast<size_t>(U * P + p)] += a.Quantity[at];
        a.Value[static_cast<size_t>(U * P + p)] += a.Value[at];
      }
    for (int p = 0; p < P; ++p) {
      // The grand total is built from the product totals once every unit has been added in.
      a.Quantity.back() += a.Quantity[static_cast<size_t>(U * P + p)];
      a.Value.back() += a.Value[static_cast<size_t>(U * P + p)];
    }
  }

  // Entries follow MaterialFlowRow in order and number.
  const RowRule<Stock1> materials[] = {
      {Take::Earlier, &CD::MaterialsAvailable, &CD::MaterialsAvailableValue},
      {Take::Flow, &CD::MaterialsReceived, &CD::MaterialsReceivedValue},
      {Take::Flow, &CD::MaterialsPurchased, &CD::MaterialsPurchasedValue},
      {Take::Outflow, &CD::MaterialsUsed, &CD::MaterialsUsedValue},
      {Take::Outflow, &CD::MaterialsTransferred, &CD::MaterialsTransferredValue},
      {Take::Later, &CD::MaterialsAvailable, &CD::MaterialsAvailableValue},
      {Take::Later, &CD::MaterialsInTransit, &CD::MaterialsInTransitValue},
      {Take::Later, &CD::MaterialsOnOrder, &CD::MaterialsOnOrderValue},
      {Take::Later, nullptr, nullptr},  // the material position
  };
  for (int row = 0; row < kMaterialFlowRows; ++row) {
    FlowAmounts& a = f.Materials[static_cast<size_t>(row)];
    a.Quantity.assign(static_cast<size_t>(U + 1), 0.0);
    a.Value.assign(a.Quantity.size(), 0.0);
    const RowRule<Stock1>& rule = materials[row];
    for (int u = 0; u < U; ++u) {
      const size_t at = static_cast<size_t>(u);
      if (rule.Quantity) {
        a.Quantity[at] = Of(rule.How, W, C, rule.Quantity, u);
        a.Value[at] = Of(rule.How, W, C, rule.Value, u);
      } else {
        // The material position sums in transit, available and on order in the later state, for
        // tons and value alike.
        a.Quantity[at] = Position(W, {&CD::MaterialsInTransit, &CD::MaterialsAvailable, &CD::MaterialsOnOrder}, u);
        a.Value[at] = Position(
            W, {&CD::MaterialsInTransitValue, &CD::MaterialsAvailableValue, &CD::MaterialsOnOrderValue}, u);
      }
      a.Quantity.back() += a.Quantity[at];
      a.Value.back() += a.Value[at];
    }
  }
  return f;
}

CapacityFigures ComputeCapacityFigures(const GameContext& ctx, const CompanyData& W, const CompanyData& C,
                                       const CompanyData& live) {
  CapacityFigures c;
  const int U = Bounded(W.NumberOfUnits);
  const int P = Bounded(W.NumberOfAdoptedProducts);
  double capacitySum = 0.0, usedSum = 0.0;
  for (int u = 0; u < U; ++u) {
    UnitCapacityFigures unit;
    unit.Beginning = C.PlantCapacity(u);
    unit.End = W.PlantCapacity(u);
    const double average = (static_cast<double>(W.PlantCapacity(u)) + C.PlantCapacity(u)) / 2;
    unit.Average = average;
    double hours = 0.0;
    for (int p = 0; p < P; ++p)
      hours += (static_cast<double>(W.ProductionVolume(u, p)) - C.ProductionVolume(u, p)) *
               MachineHours(ctx, live.UnitRegions[static_cast<size_t>(u)], live.AdoptedProducts[static_cast<size_t>(p)]);
    // The quarter counts as three months: 2400 hours against a mean of 1000 give 2400 * 100 / 1000
    // / 3 = 80.
    if (average > 0) unit.Utilisation = hours * 100 / average / 3;
    capacitySum += average;
    usedSum += hours;
    c.Production.push_back(unit);
  }
  // Weighted by capacity, as summed hours over summed mean capacity; a unit without capacity still
  // adds its hours.
  if (capacitySum > 0) c.OverallProduction = usedSum * 100 / capacitySum / 3;

  capacitySum = usedSum = 0.0;
  for (int u = 0; u < U; ++u) {
    UnitCapacityFigures unit;
    unit.Beginning = C.UnitWarehouseCapacity(u);
    unit.End = W.UnitWarehouseCapacity(u);
    const double average = (static_cast<double>(W.UnitWarehouseCapacity(u)) + C.UnitWarehouseCapacity(u)) / 2;
    // Average stays empty for a unit whose mean space is zero or less.
    if (average > 0) unit.Average = average;
    double stock = 0.0;
    for (int p = 0; p < P; ++p) stock += static_cast<double>(W.InventoryAvailable(u, p)) + C.InventoryAvailable(u, p);
    stock /= 2;
    // Units with zero space get no utilisation and stay out of the corporation's sums.
    if (average != 0) {
      // A warehouse is never fuller than its space.
      stock = MinOf(stock, average);
      // Space of 500 and a mean stock of 650 count as 500, giving 100.
      unit.Utilisation = stock * 100 / average;
      capacitySum += average;
      usedSum += stock;
    }
    c.Warehouses.push_back(unit);
  }
  if (capacitySum > 0) c.OverallWarehouses = usedSum * 100 / capacitySum;
  return c;
}

}  // namespace krvg
