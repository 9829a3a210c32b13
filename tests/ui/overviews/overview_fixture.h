// Three corporations side by side for the financial overviews: Alpha, Beta and Gamma in a world
// of two regions (North, South) and two products (Kettle, Lamp) with the parameter tables at
// their defaults, in quarter 3 on August 17, 2012. Every corporation has a live file and the
// snapshots of quarters 0 to 4; they hold nothing but what is set below.
//
// Beta at the end of quarter 2: units in North and South making Kettles, three accounts, an
// overdraft of 50,000 on a facility of 100,000, finished goods 20,000 and 10,000 (600 and 200
// items), buildings 1,000,000 less 100,000 and 200,000, creditors 30,000, 2,000 interest accrued
// on the overdraft, a loan of 300,000 and share capital of 500,000. At the quarter's start the
// retained profit was 100,000, the provision 9,000 and the tax charged 40,000. Its snapshot of
// quarter 1 has the same units and product with less stock, cost of goods and production.
//
// Alpha sells Kettles from a unit in North to markets in North and South: 500 and 300 orders and
// 450 sold in all, 200 and 100 orders and 300 sold by the end of quarter 2; prices 100 and 200.
// Beta's live file has one market, North, with Kettles at 300.
#pragma once

#include <gtest/gtest.h>

#include "data/company_file.h"
#include "data/dates.h"
#include "decisions/parameter_tables.h"
#include "engine/game_context.h"
#include "support/temp_folder.h"

namespace krvg::testing {

// A corporation's company data written as the file of one period; WorkCompany is left empty.
inline void WriteOverviewCompany(GameContext& ctx, int corporation, int period, const CompanyData& data) {
  ctx.WorkCompany = data;
  WriteCompanyFile(ctx, kWorkSlot, period, corporation);
  ctx.WorkCompany = CompanyData{};
}

inline CompanyData BetaUnits() {
  CompanyData c;
  c.NumberOfUnits = 2;
  c.NumberOfAdoptedProducts = 1;
  c.NumberOfAccounts = 3;
  c.UnitRegions = {0, 1};
  c.AccountTypes = {0, 1, 2};
  return c;
}

inline CompanyData BetaQuarter2() {
  CompanyData c = BetaUnits();
  c.CashBalance = -50000.0;
  c.OverdraftFacility = 100000.0f;
  c.FinishedGoodsValue(0, 0) = 20000.0f;
  c.FinishedGoodsValue(1, 0) = 10000.0f;
  c.InventoryAvailable(0, 0) = 600.0f;
  c.InventoryAvailable(1, 0) = 200.0f;
  c.BuildingsOriginalValue(0) = 1000000.0f;
  c.BuildingsDepreciation(0) = 100000.0f;
  c.BuildingsOriginalValue(1) = 200000.0f;
  c.TradeCreditors(0) = 30000.0f;
  c.AccruedInterest(1) = -2000.0f;
  c.AccountPrincipal(2) = -300000.0f;
  c.ShareCapital = 500000.0f;
  c.RetainedProfitAtQuarterStart = 100000.0f;
  c.WritedownProvisionAtQuarterStart = 9000.0f;
  c.TaxAtQuarterStart = 40000.0f;
  c.CostOfGoodsSold(0, 0) = 130000.0f;
  c.CostOfGoodsSold(1, 0) = 60000.0f;
  c.ProductionVolume(0, 0) = 400.0f;
  c.ProductionVolume(1, 0) = 150.0f;
  c.PlantCapacity(0) = 2000.0f;
  c.PlantCapacity(1) = 1000.0f;
  c.UnitWarehouseCapacity(0) = 1000.0f;
  c.UnitWarehouseCapacity(1) = 500.0f;
  return c;
}

inline CompanyData BetaQuarter1() {
  CompanyData c = BetaUnits();
  c.FinishedGoodsValue(0, 0) = 10000.0f;
  c.FinishedGoodsValue(1, 0) = 6000.0f;
  c.InventoryAvailable(0, 0) = 400.0f;
  c.InventoryAvailable(1, 0) = 100.0f;
  c.CostOfGoodsSold(0, 0) = 100000.0f;
  c.CostOfGoodsSold(1, 0) = 42000.0f;
  c.ProductionVolume(0, 0) = 250.0f;
  c.ProductionVolume(1, 0) = 150.0f;
  c.PlantCapacity(0) = 1000.0f;
  c.PlantCapacity(1) = 1000.0f;
  c.UnitWarehouseCapacity(0) = 1000.0f;
  c.UnitWarehouseCapacity(1) = 300.0f;
  c.BuildingsDepreciation(0) = 100000.0f;
  return c;
}

inline CompanyData AlphaSales(float northOrders, float southOrders, float sold, bool withPrices) {
  CompanyData c;
  c.NumberOfMarkets = 2;
  c.NumberOfAdoptedProducts = 1;
  c.NumberOfUnits = 1;
  c.MarketRegions = {0, 1};
  c.UnitRegions = {0};
  c.OrdersReceived(0, 0) = northOrders;
  c.OrdersReceived(1, 0) = southOrders;
  c.SalesVolume(0, 0) = sold;
  if (withPrices) {
    c.CurrentPrices(0, 0) = 100.0f;
    c.CurrentPrices(1, 0) = 200.0f;
  }
  return c;
}

// The world of the overviews laid into ctx, with every file written.
inline void LayOutOverviewWorld(GameContext& ctx, const std::filesystem::path& appFolder) {
  CreateGameFolders(appFolder);
  ctx.AppFolder = appFolder;
  ctx.BaseYear = 2011;
  ctx.NumberOfCorporations = 3;
  ctx.NumberOfRegions = 2;
  ctx.NumberOfProducts = 2;
  ctx.Control.ControlProductCount = 2;
  ctx.CorporationNames = {"Game Management", "Alpha", "Beta", "Gamma"};
  ctx.RegionNames = {"North", "South"};
  ctx.ProductNames = {"Kettle", "Lamp"};
  SetDefaultParameters(ctx);
  FillParameterTables(ctx);
  ctx.CurrentQuarter = 3;
  ctx.GameDate = DateSerial(2012, 8, 17) + 0.5;
  for (int c = 1; c <= 3; ++c)
    for (int period : {0, 1, 2, 3, 4, kLivePeriod}) WriteOverviewCompany(ctx, c, period, CompanyData{});
  WriteOverviewCompany(ctx, 2, 2, BetaQuarter2());
  WriteOverviewCompany(ctx, 2, 1, BetaQuarter1());
  WriteOverviewCompany(ctx, 1, kLivePeriod, AlphaSales(500, 300, 450, true));
  WriteOverviewCompany(ctx, 1, 2, AlphaSales(200, 100, 300, false));
  CompanyData beta;
  beta.NumberOfMarkets = 1;
  beta.NumberOfAdoptedProducts = 1;
  beta.CurrentPrices(0, 0) = 300.0f;
  WriteOverviewCompany(ctx, 2, kLivePeriod, beta);
}

class OverviewFixture : public ::testing::Test {
 protected:
  OverviewFixture() { LayOutOverviewWorld(ctx, folder.path()); }
  void Write(int corporation, int period, const CompanyData& data) {
    WriteOverviewCompany(ctx, corporation, period, data);
  }

  TempFolder folder;
  GameContext ctx;
};

}  // namespace krvg::testing
