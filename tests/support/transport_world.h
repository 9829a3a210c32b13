// The world of the transport window's tests: the production world's regions North, South and East
// and its catalogue Cog, Gear and Spring, with Alpha running four units, "Unit 1" in North,
// "Unit 2" in South, "Unit 3" in East and "Unit 4" in North, product slot 0 Gear in effect, and
// the game date 13.01.2012 00:00. LiveCompany holds Alpha's live file. Header only.
#pragma once

#include "support/production_world.h"

namespace krvg::testing {

inline constexpr int kTransportAlpha = kProductionAlpha;

inline void SetUpTransportWorld(DecisionContext& ctx, const std::filesystem::path& appFolder) {
  SetUpProductionWorld(ctx, appFolder);
  CompanyData& c = ctx.WorkCompany;
  c.NumberOfUnits = 4;
  const uint8_t regions[] = {0, 1, 2, 0};
  for (int u = 0; u < 4; ++u) c.UnitRegions[size_t(u)] = regions[u];
  ctx.GameDate = DateSerial(2012, 1, 13);
  WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, kTransportAlpha);
  ctx.LiveCompany = ctx.WorkCompany;
}

// A shipment under way, as the intake would list it.
inline TransportRecord Shipment(int from, float amount, int to, int slot, int32_t decided, int32_t arrives, int mode) {
  TransportRecord r;
  r.FromUnit = uint8_t(from);
  r.Amount = amount;
  r.ToUnit = uint8_t(to);
  r.Product = uint8_t(slot);
  r.DecisionDay = decided;
  r.ArrivalDay = arrives;
  r.Mode = uint8_t(mode);
  return r;
}

}  // namespace krvg::testing
