// The world of the market window's tests: regions North, South and East; the catalogue Cog,
// Gear, Spring and Valve; the default parameters; the game date 15.01.2012 07:12. Alpha has a
// market in North (open) and one in East (established, not yet open), the products Gear and
// Valve (both available), one operational unit in North, and the prices 2,000 (North, Gear) and
// 1,500 (East, Gear); no decision is filed yet. LiveCompany holds Alpha's live file.
// Header only: the tests of several window groups use it.
#pragma once

#include <string>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "decisions/decision_context.h"
#include "decisions/parameter_tables.h"
#include "support/temp_folder.h"

namespace krvg::testing {

inline constexpr int kAlpha = 1;

inline void LayOutAlpha(CompanyData& c) {
  c = CompanyData{};
  c.NumberOfMarkets = 2;
  c.MarketRegions[0] = 0;  // North
  c.MarketRegions[1] = 2;  // East
  c.OpenMarketsMask = 1;
  c.NumberOfAdoptedProducts = 2;
  c.AdoptedProducts[0] = 1;  // Gear
  c.AdoptedProducts[1] = 3;  // Valve
  c.AvailableProductsMask = 3;
  c.NumberOfUnits = 1;
  c.UnitRegions[0] = 0;
  c.UnitStatus[0] = 0;
  c.CurrentPrices(0, 0) = 2000;
  c.CurrentPrices(1, 0) = 1500;
  c.CashBalance = 50000000.0;
}

// Lays the world into ctx under appFolder and writes Alpha's live file.
inline void SetUpMarketWorld(DecisionContext& ctx, const std::filesystem::path& appFolder) {
  CreateGameFolders(appFolder);
  ctx.AppFolder = appFolder;
  ctx.NumberOfCorporations = 3;
  ctx.NumberOfRegions = 3;
  ctx.NumberOfProducts = 4;
  const char* regions[] = {"North", "South", "East"};
  for (int r = 0; r < 3; ++r) ctx.RegionNames[size_t(r)] = FitText(regions[r], 20);
  const char* products[] = {"Cog", "Gear", "Spring", "Valve"};
  for (int p = 0; p < 4; ++p) ctx.ProductNames[size_t(p)] = FitText(products[p], 20);
  const char* corporations[] = {"Game Management", "Alpha", "Beta", "Gamma"};
  for (int c = 0; c < 4; ++c) ctx.CorporationNames[size_t(c)] = FitText(corporations[c], 20);
  ctx.OwnCorporation = kAlpha;
  SetDefaultParameters(ctx);
  FillParameterTables(ctx);
  ctx.GameDate = DateSerial(2012, 1, 15) + 0.3;  // 07:12
  LayOutAlpha(ctx.WorkCompany);
  WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, kAlpha);
  ctx.LiveCompany = ctx.WorkCompany;
}

}  // namespace krvg::testing
