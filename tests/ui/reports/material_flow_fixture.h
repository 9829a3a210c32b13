// Alpha's quarter 5 (W, January to March 2013) against quarter 4 (C) in a world of the regions
// North and South and the products Kettle and Lamp, at the default machine hours (12.8 an item):
// unit 0 (no name of its own) in North, and at the end of the quarter also "Harbour Plant" in
// South. Kettle is made in unit 0 and sold from there; Harbour Plant receives and sells Lamps and
// has Kettles on their way to it. The live state is W.
#pragma once

#include "data/company_data.h"
#include "engine/game_context.h"
#include "report_fixture.h"

namespace krvg::testing {

inline void NameMaterialFlowWorld(GameContext& game) {
  NameReportWorld(game);
  game.NumberOfRegions = 2;
  game.UnitNames[1] = Padded("Harbour Plant") + "1";
}

// The start of the quarter: unit 0 alone, with Kettle.
inline void LayOutFlowEarlier(CompanyData& c) {
  c = CompanyData{};
  c.NumberOfUnits = 1;
  c.NumberOfMarkets = 1;
  c.NumberOfAdoptedProducts = 1;
  c.NumberOfAccounts = 1;
  c.InventoryAvailable(0, 0) = 400.0f;
  c.FinishedGoodsValue(0, 0) = 40000.0f;
  c.ProductionVolume(0, 0) = 900.0f;
  c.ProductionValue(0, 0) = 85000.0f;
  c.GoodsDeliveredVolume(0, 0) = 200.0f;
  c.GoodsDeliveredValue(0, 0) = 20000.0f;
  c.SalesVolume(0, 0) = 1000.0f;
  c.CostOfGoodsSold(0, 0) = 125000.0f;
  c.MaterialsAvailable(0) = 50.0f;
  c.MaterialsAvailableValue(0) = 25000.0f;
  c.PlantCapacity(0) = 1000.0f;
  c.UnitWarehouseCapacity(0) = 200.0f;
}

// The end of the quarter.
inline void LayOutFlowLater(CompanyData& c) {
  c = CompanyData{};
  c.NumberOfUnits = 2;
  c.NumberOfMarkets = 1;
  c.NumberOfAdoptedProducts = 2;
  c.NumberOfAccounts = 1;
  c.UnitRegions = {0, 1};
  c.AdoptedProducts = {0, 1};
  c.ProductionVolume(0, 0) = 1000.0f;
  c.ProductionValue(0, 0) = 95000.0f;
  c.GoodsDeliveredVolume(0, 0) = 300.0f;
  c.GoodsDeliveredValue(0, 0) = 30000.0f;
  c.SalesVolume(0, 0) = 1250.0f;
  c.CostOfGoodsSold(0, 0) = 150000.0f;
  c.InventoryAvailable(0, 0) = 150.0f;
  c.FinishedGoodsValue(0, 0) = 15000.0f;
  c.WorkInProgressVolume(0, 0) = 30.0f;
  c.WorkInProgressValue(0, 0) = 2850.0f;
  c.ReservedInventoryLevels(0, 0) = 100.0f;
  c.ProductionOrderVolume(0, 1) = 40.0f;
  c.GoodsReceivedVolume(1, 1) = 100.0f;
  c.GoodsReceivedValue(1, 1) = 12000.0f;
  c.SalesVolume(1, 1) = 20.0f;
  c.CostOfGoodsSold(1, 1) = 2400.0f;
  c.InventoryAvailable(1, 1) = 80.0f;
  c.FinishedGoodsValue(1, 1) = 9600.0f;
  c.GoodsInTransitVolume(1, 0) = 50.0f;
  c.GoodsInTransitValue(1, 0) = 5000.0f;
  c.MaterialsPurchased(0) = 40.0f;
  c.MaterialsPurchasedValue(0) = 20000.0f;
  c.MaterialsUsed(0) = 30.0f;
  c.MaterialsUsedValue(0) = 15000.0f;
  c.MaterialsTransferred(0) = 10.0f;
  c.MaterialsTransferredValue(0) = 5000.0f;
  c.MaterialsAvailable(0) = 50.0f;
  c.MaterialsAvailableValue(0) = 25000.0f;
  c.MaterialsOnOrder(0) = 20.0f;
  c.MaterialsOnOrderValue(0) = 10000.0f;
  c.MaterialsReceived(1) = 10.0f;
  c.MaterialsReceivedValue(1) = 5000.0f;
  c.MaterialsAvailable(1) = 10.0f;
  c.MaterialsAvailableValue(1) = 5000.0f;
  c.MaterialsInTransit(1) = 5.0f;
  c.MaterialsInTransitValue(1) = 2400.0f;
  c.PlantCapacity(0) = 1000.0f;
  c.PlantCapacity(1) = 500.0f;
  c.UnitWarehouseCapacity(0) = 200.0f;
  c.UnitWarehouseCapacity(1) = 100.0f;
}

}  // namespace krvg::testing
