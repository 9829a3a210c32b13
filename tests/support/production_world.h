// The world of the production window's tests: regions North, South and East; the catalogue Cog,
// Gear and Spring; two securities; the default parameters; the game date 15.01.2012 07:12. Alpha
// has "Unit 1" in North (capacity 1000 machine hours, overtime 20 %, productivity index 110, 10 t
// of material worth 20,000) and "Unit 2" in South (no capacity); product slot 0 is Gear, in
// effect; the material prices of the three regions are quoted 25, 5 and 0 tenths. No decision is
// filed yet. LiveCompany holds Alpha's live file.
// Header only: the tests of several window groups use it.
#pragma once

#include "data/company_file.h"
#include "data/dates.h"
#include "data/text_helpers.h"
#include "decisions/decision_context.h"
#include "decisions/parameter_tables.h"
#include "support/temp_folder.h"

namespace krvg::testing {

inline constexpr int kProductionAlpha = 1;

inline void LayOutProductionAlpha(DecisionContext& ctx) {
  CompanyData& c = ctx.WorkCompany;
  c = CompanyData{};
  c.NumberOfSecurities = 2;
  c.NumberOfAdoptedProducts = 1;
  c.AdoptedProducts[0] = 1;  // Gear
  c.AvailableProductsMask = 1;
  c.NumberOfUnits = 2;
  c.UnitRegions[0] = 0;  // North
  c.UnitRegions[1] = 1;  // South
  c.PlantCapacity(0) = 1000;
  c.OvertimeLevel(0) = 20;
  c.MaterialsAvailable(0) = 10;
  c.MaterialsAvailableValue(0) = 20000;
  c.CashBalance = 50000000.0;
  ctx.PriceIndexTable[size_t(ctx.PriceTableIndex)][3] = 110;
  ctx.ExchangeQuotes[2] = 25;
  ctx.ExchangeQuotes[3] = 5;
  ctx.ExchangeQuotes[4] = 0;
}

// Lays the world into ctx under appFolder and writes Alpha's live file.
inline void SetUpProductionWorld(DecisionContext& ctx, const std::filesystem::path& appFolder) {
  CreateGameFolders(appFolder);
  ctx.AppFolder = appFolder;
  ctx.NumberOfCorporations = 3;
  ctx.NumberOfRegions = 3;
  ctx.NumberOfProducts = 3;
  const char* regions[] = {"North", "South", "East"};
  for (int r = 0; r < 3; ++r) ctx.RegionNames[size_t(r)] = FitText(regions[r], 20);
  const char* products[] = {"Cog", "Gear", "Spring"};
  for (int p = 0; p < 3; ++p) ctx.ProductNames[size_t(p)] = FitText(products[p], 20);
  const char* corporations[] = {"Game Management", "Alpha", "Beta", "Gamma"};
  for (int c = 0; c < 4; ++c) ctx.CorporationNames[size_t(c)] = FitText(corporations[c], 20);
  ctx.OwnCorporation = kProductionAlpha;
  SetDefaultParameters(ctx);
  FillParameterTables(ctx);
  ctx.GameDate = DateSerial(2012, 1, 15) + 0.3;  // 07:12
  LayOutProductionAlpha(ctx);
  WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, kProductionAlpha);
  ctx.LiveCompany = ctx.WorkCompany;
}

// Unit 0's wage level 44, overtime premium 50 and overhead curve (50, 32000) spelled out, so that
// the figures of its batches do not hang on the default parameters.
inline void SpellOutUnitZeroCosts(DecisionContext& ctx) {
  ctx.PriceIndexTable[size_t(ctx.PriceTableIndex)][4] = 44;
  ctx.Params.ImprovementParameters(0, 9) = 50;
  ctx.Params.ImprovementParameters(0, 10) = 50;
  ctx.Params.ImprovementParameters(0, 11) = 32000;
}

}  // namespace krvg::testing
