// The world of the sales report's tests: the first game year 2012 (BaseYear 2011), the game date
// 15 May 2014 at noon; regions North, South and East; the catalogue Kettle and Lamp. Alpha has
// market 1 in North and market 2 in South, product slots 0 Kettle and 1 Lamp (both in effect),
// unit 0 (no name) in North, unit 1 "Harbour Plant" in South and unit 2 (no name) in South, all
// operational. LiveCompany holds Alpha's live file; no figures are set.
// Header only: the tests of the logic and of the window use it.
#pragma once

#include "data/company_file.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "decisions/decision_context.h"
#include "decisions/parameter_tables.h"
#include "support/temp_folder.h"

namespace krvg::testing {

inline constexpr int kSalesAlpha = 1;

inline void LayOutSalesAlpha(CompanyData& c) {
  c = CompanyData{};
  c.NumberOfMarkets = 2;
  c.MarketRegions[0] = 0;  // North
  c.MarketRegions[1] = 1;  // South
  c.OpenMarketsMask = 3;
  c.NumberOfAdoptedProducts = 2;
  c.AdoptedProducts[0] = 0;  // Kettle
  c.AdoptedProducts[1] = 1;  // Lamp
  c.AvailableProductsMask = 3;
  c.NumberOfUnits = 3;
  c.UnitRegions[0] = 0;
  c.UnitRegions[1] = 1;
  c.UnitRegions[2] = 1;
  c.CashBalance = 1000000.0;
}

// Lays the world into ctx under appFolder and writes Alpha's live file.
inline void SetUpSalesWorld(DecisionContext& ctx, const std::filesystem::path& appFolder) {
  CreateGameFolders(appFolder);
  ctx.AppFolder = appFolder;
  ctx.NumberOfCorporations = 3;
  ctx.NumberOfRegions = 3;
  ctx.NumberOfProducts = 2;
  ctx.BaseYear = 2011;
  const char* regions[] = {"North", "South", "East"};
  for (int r = 0; r < 3; ++r) ctx.RegionNames[size_t(r)] = FitText(regions[r], 20);
  const char* products[] = {"Kettle", "Lamp"};
  for (int p = 0; p < 2; ++p) ctx.ProductNames[size_t(p)] = FitText(products[p], 20);
  const char* corporations[] = {"Game Management", "Alpha", "Beta", "Gamma"};
  for (int c = 0; c < 4; ++c) ctx.CorporationNames[size_t(c)] = FitText(corporations[c], 20);
  ctx.UnitNames[1] = FitText("Harbour Plant", 20) + "1";
  ctx.OwnCorporation = kSalesAlpha;
  SetDefaultParameters(ctx);
  FillParameterTables(ctx);
  ctx.GameDate = DateSerial(2014, 5, 15) + 0.5;
  LayOutSalesAlpha(ctx.WorkCompany);
  WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, kSalesAlpha);
  ctx.LiveCompany = ctx.WorkCompany;
}

// The 2014 figures of the sales report's tests, to May: orders in market 1 of Kettle 100 in
// January, 40 in April, 10 in May, in market 2 in May 1 Kettle and 30 Lamps; sold by unit 0 90
// Kettles in January, 40 in April, 12 in May, by Harbour Plant 20 Lamps in May, by unit 2 in May 2
// Kettles and 5 Lamps; revenue of unit 0 9,000, 4,000 and 1,200, of Harbour Plant 2,000 and of unit
// 2 500 (Lamps) and 1 (Kettles) in May. Debtors: unit 0 Kettle 1,500, Harbour Plant Lamp 2,000,
// unit 2 Lamp 250. Unit 0 holds 300 Kettles, makes 100 and has 50 ordered; Harbour Plant holds 40
// Lamps; 60 Lamps are on their way to unit 2. Reserved: unit 0 20 Kettles, Harbour Plant 10 Lamps.
inline void SetSalesFigures(CompanyData& c) {
  constexpr int jan = 0, apr = 3, may = 4;
  c.MonthlyOrders(0, 0, jan) = 100;
  c.MonthlyOrders(0, 0, apr) = 40;
  c.MonthlyOrders(0, 0, may) = 10;
  c.MonthlyOrders(1, 0, may) = 1;
  c.MonthlyOrders(1, 1, may) = 30;
  c.MonthlySalesVolume(0, 0, jan) = 90;
  c.MonthlySalesVolume(0, 0, apr) = 40;
  c.MonthlySalesVolume(0, 0, may) = 12;
  c.MonthlySalesVolume(1, 1, may) = 20;
  c.MonthlySalesVolume(2, 0, may) = 2;
  c.MonthlySalesVolume(2, 1, may) = 5;
  c.MonthlyRevenue(0, 0, jan) = 9000;
  c.MonthlyRevenue(0, 0, apr) = 4000;
  c.MonthlyRevenue(0, 0, may) = 1200;
  c.MonthlyRevenue(1, 1, may) = 2000;
  c.MonthlyRevenue(2, 1, may) = 500;
  c.MonthlyRevenue(2, 0, may) = 1;
  c.TradeDebtors(0, 0) = 1500;
  c.TradeDebtors(1, 1) = 2000;
  c.TradeDebtors(2, 1) = 250;
  c.InventoryAvailable(0, 0) = 300;
  c.WorkInProgressVolume(0, 0) = 100;
  c.ProductionOrderVolume(0, 0) = 50;
  c.InventoryAvailable(1, 1) = 40;
  c.GoodsInTransitVolume(2, 1) = 60;
  c.ReservedInventoryLevels(0, 0) = 20;
  c.ReservedInventoryLevels(1, 1) = 10;
}

}  // namespace krvg::testing
