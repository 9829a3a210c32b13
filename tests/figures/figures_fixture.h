// A corporation at the end of a quarter (L) and at its start (E), in the small world of the
// tests (3 corporations, 4 regions, 3 catalogue products) with the parameter tables at their
// defaults (tax 30 %, largest provision 45 % of the stocks, 12.8 machine hours an item). Its
// figures are worked out by hand in the tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/game_context.h"
#include "support/small_world.h"
#include "support/temp_folder.h"

namespace krvg::testing {

class FiguresTest : public ::testing::Test {
 protected:
  FiguresTest() {
    SetUpSmallWorld(ctx, folder.path());
    LayOutLater(L);
    LayOutEarlier(E);
  }

  // Two units in regions 0 and 1, one market, products 0 and 1, three accounts.
  static void LayOutLater(CompanyData& c) {
    c.NumberOfUnits = 2;
    c.NumberOfMarkets = 1;
    c.NumberOfAdoptedProducts = 2;
    c.NumberOfAccounts = 3;
    c.UnitRegions = {0, 1};
    c.AdoptedProducts = {0, 1};
    c.CashBalance = 2000000.0;
    c.OverdraftFacility = 20000.0f;
    c.ShareCapital = 1000000.0f;
    c.AccountPrincipal(2) = -1000000.0f;
    c.TradeCreditors(0) = 30000.0f;
    c.FinishedGoodsValue(0, 0) = 600000.0f;
    c.InventoryAvailable(0, 0) = 600.0f;
    c.InventoryAvailable(1, 1) = 200.0f;
    // Written off to nothing: no book value left.
    c.BuildingsOriginalValue(0) = c.BuildingsDepreciation(0) = 50000.0f;
    c.WarehousesOriginalValue(1) = c.WarehousesDepreciation(1) = 10000.0f;
    c.RetainedProfitAtStart = 0.0f;
    c.RetainedProfitAtQuarterStart = 150000.0f;
    c.RetainedProfitAtYearStart = 70000.0f;
    c.WritedownProvisionAtStart = 0.0f;
    c.WritedownProvisionAtQuarterStart = 200000.0f;
    c.OpeningWritedownProvision = 150000.0f;
    c.TaxAtStart = 0.0f;
    c.TaxAtQuarterStart = 60000.0f;
    c.TaxAtYearStart = 0.0f;
    c.Turnover(0, 0) = 500000.0f;
    c.Turnover(1, 1) = 300000.0f;
    c.CostOfGoodsSold(0, 0) = 300000.0f;
    c.CostOfGoodsSold(1, 1) = 150000.0f;
    c.MiscellaneousIncome = 1000.0f;
    c.GeneralAdministrationCosts = 40000.0f;
    c.MarketSurveyCosts = 10000.0f;
    c.UnitAdministrationCosts(0) = 5000.0f;
    c.AdvertisingCosts(0, 0) = 20000.0f;
    c.ProductionOverheads(0) = 30000.0f;
    c.ProductionOverheads(1) = 10000.0f;
    c.AssetSaleResult = 5000.0f;
    c.SecuritySaleResult = -2000.0f;
    c.TransactionCosts = 1000.0f;
    c.AccountInterest(0) = 8000.0f;
    c.AccountInterest(1) = -2000.0f;
    c.AccountInterest(2) = -25000.0f;
    c.PlantCapacity(0) = 1000.0f;
    c.PlantCapacity(1) = 2000.0f;
    c.UnitWarehouseCapacity(0) = 1000.0f;
    c.UnitWarehouseCapacity(1) = 1000.0f;
    c.ProductionVolume(0, 0) = 300.0f;
    c.ProductionVolume(1, 1) = 100.0f;
  }

  // One unit in region 0 with one market and one product, everything at position 0.
  static void LayOutEarlier(CompanyData& c) {
    c.NumberOfUnits = 1;
    c.NumberOfMarkets = 1;
    c.NumberOfAdoptedProducts = 1;
    c.NumberOfAccounts = 3;
    c.Turnover(0, 0) = 200000.0f;
    c.CostOfGoodsSold(0, 0) = 120000.0f;
    c.MiscellaneousIncome = 1500.0f;
    c.GeneralAdministrationCosts = 25000.0f;
    c.UnitAdministrationCosts(0) = 2000.0f;
    c.AdvertisingCosts(0, 0) = 8000.0f;
    c.ProductionOverheads(0) = 12000.0f;
    c.BuildingsDepreciation(0) = 40000.0f;
    c.TransactionCosts = 400.0f;
    c.AccountInterest(0) = 5000.0f;
    c.AccountInterest(1) = -1000.0f;
    c.AccountInterest(2) = -10000.0f;
    c.FinishedGoodsValue(0, 0) = 400000.0f;
    c.InventoryAvailable(0, 0) = 400.0f;
    c.PlantCapacity(0) = 1000.0f;
    c.UnitWarehouseCapacity(0) = 1000.0f;
    c.ProductionVolume(0, 0) = 150.0f;
  }

  TempFolder folder;
  GameContext ctx;
  CompanyData L;
  CompanyData E;
};

}  // namespace krvg::testing
