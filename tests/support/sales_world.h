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

}  // namespace krvg::testing
