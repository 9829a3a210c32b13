// The goods and material flow and the capacity figures of a quarter, before any formatting: two
// units, the first with a product of its own, the second established during the quarter.
#include "figures/material_flow_figures.h"

#include <gtest/gtest.h>

#include "figures_fixture.h"

namespace krvg::testing {
namespace {

class MaterialFlowFigures : public FiguresTest {};

TEST_F(MaterialFlowFigures, FlowsAreChangesStocksAreReadFromTheirEndAndOutflowsAreNegative) {
  // L: units 0 and 1, products 0 and 1; E: unit 0 and product 0.
  E.SalesVolume(0, 0) = 1000.0f;
  E.CostOfGoodsSold(0, 0) = 120000.0f;
  L.SalesVolume(0, 0) = 1250.0f;
  L.GoodsInTransitVolume(1, 0) = 50.0f;
  L.WorkInProgressVolume(0, 1) = 30.0f;
  E.MaterialsAvailable(0) = 50.0f;
  L.MaterialsAvailable(1) = 10.0f;
  L.MaterialsOnOrder(0) = 20.0f;
  L.MaterialsOnOrderValue(0) = 10000.0f;
  L.MaterialsUsed(0) = 30.0f;
  const GoodsAndMaterialFlow f = ComputeGoodsAndMaterialFlow(L, E);
  const FlowAmounts& sales = f.Of(GoodsFlowRow::Sales);
  ASSERT_EQ(sales.Quantity.size(), 2u * 2u + 2u + 1u);
  EXPECT_DOUBLE_EQ(sales.Quantity[0], -250.0);
  EXPECT_DOUBLE_EQ(sales.Value[0], -180000.0);  // the cost of the goods sold
  EXPECT_DOUBLE_EQ(sales.Quantity[4], -250.0);   // product 0 over the units
  EXPECT_DOUBLE_EQ(sales.Value.back(), -180000.0 - 150000.0);
  EXPECT_DOUBLE_EQ(f.Of(GoodsFlowRow::OpeningInventory).Quantity[0], 400.0);
  const FlowAmounts& position = f.Of(GoodsFlowRow::InventoryPosition);
  EXPECT_DOUBLE_EQ(position.Quantity.back(), 600.0 + 200.0 + 50.0 + 30.0);
  EXPECT_DOUBLE_EQ(position.Value.back(), 0.0);
  EXPECT_DOUBLE_EQ(f.Of(MaterialFlowRow::OpeningRawMaterials).Quantity.back(), 50.0);
  EXPECT_DOUBLE_EQ(f.Of(MaterialFlowRow::MaterialsUsed).Quantity[0], -30.0);
  EXPECT_DOUBLE_EQ(f.Of(MaterialFlowRow::MaterialPosition).Quantity.back(), 30.0);
  EXPECT_DOUBLE_EQ(f.Of(MaterialFlowRow::MaterialPosition).Value.back(), 10000.0);
}

TEST_F(MaterialFlowFigures, CapacityUseIsGuardedAndWarehousesNeverOverflow) {
  // 150 items of product 0 in unit 0 at 12.8 machine hours (a single-precision parameter, so the
  // figures are compared to 1e-4); 2,000 hours at unit 1.
  const CapacityFigures c = ComputeCapacityFigures(ctx, L, E, L);
  ASSERT_EQ(c.Production.size(), 2u);
  EXPECT_DOUBLE_EQ(*c.Production[0].Average, 1000.0);
  EXPECT_NEAR(*c.Production[0].Utilisation, 150 * 12.8 * 100 / 1000.0 / 3, 1e-4);
  EXPECT_DOUBLE_EQ(*c.Production[1].Average, 1000.0);
  // Unit 1 made 100 items of product 1.
  EXPECT_NEAR(*c.OverallProduction, (150 + 100) * 12.8 * 100 / 2000.0 / 3, 1e-4);
  // 500 and 100 items in stock against 1,000 and 500 of space on average.
  EXPECT_DOUBLE_EQ(*c.Warehouses[0].Utilisation, 50.0);
  EXPECT_DOUBLE_EQ(*c.Warehouses[1].Utilisation, 20.0);

  L.InventoryAvailable(0, 0) = 5000.0f;
  L.UnitWarehouseCapacity(1) = 0.0f;
  L.PlantCapacity(0) = 0.0f;
  E.PlantCapacity(0) = 0.0f;
  const CapacityFigures full = ComputeCapacityFigures(ctx, L, E, L);
  EXPECT_DOUBLE_EQ(*full.Warehouses[0].Utilisation, 100.0);
  EXPECT_FALSE(full.Warehouses[1].Average.has_value());
  EXPECT_FALSE(full.Warehouses[1].Utilisation.has_value());
  EXPECT_DOUBLE_EQ(*full.OverallWarehouses, 100.0);
  EXPECT_FALSE(full.Production[0].Utilisation.has_value());
  EXPECT_DOUBLE_EQ(*full.Production[0].Average, 0.0);
  // The unit without capacity still counts its hours into the overall figure.
  EXPECT_NEAR(*full.OverallProduction, (150 + 100) * 12.8 * 100 / 1000.0 / 3, 1e-4);
}

}  // namespace
}  // namespace krvg::testing
