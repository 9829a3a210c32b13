// The world of the investment window's tests: the market world (regions North, South and East,
// default parameters) on 10.01.2012 10:00 in quarter 1, a regional productivity index of 100
// everywhere, and Alpha with two units: unit 1 in North (operational, productivity 1.0, capacity
// 5000, no overtime, warehouse 2000) and unit 2 in South (operational, nothing built yet). Alpha's
// live file holds the same. Header only: the window's tests and its benchmark use it.
#pragma once

#include "data/dates.h"
#include "engine/game_context.h"
#include "support/market_world.h"

namespace krvg::testing {

inline void SetUpInvestmentWorld(GameContext& ctx, const std::filesystem::path& appFolder) {
  SetUpMarketWorld(ctx, appFolder);
  ctx.GameDate = DateSerial(2012, 1, 10) + 10.0 / 24.0;
  ctx.CurrentQuarter = 1;
  ctx.PriceTableIndex = 1;
  for (int r = 0; r < 3; ++r) ctx.PriceIndexTable[1][size_t(3 + 3 * r)] = 100.0f;
  CompanyData& c = ctx.WorkCompany;
  c.NumberOfUnits = 2;
  c.UnitRegions[0] = 0;
  c.UnitRegions[1] = 1;
  c.UnitStatus[0] = c.UnitStatus[1] = 0;
  c.UnitProductivity(0) = 1.0f;
  c.PlantCapacity(0) = 5000.0f;
  c.OvertimeLevel(0) = 0.0f;
  c.UnitWarehouseCapacity(0) = 2000.0f;
  WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, kAlpha);
  ctx.LiveCompany = ctx.WorkCompany;
}

}  // namespace krvg::testing
