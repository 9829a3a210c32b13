// The world of the pending-decisions tests: regions North, South and East; the catalogue Cog, Gear
// and Spring; Alpha displayed with markets in North and East, the products Gear and Spring and the
// unnamed units 1 (North) and 2 (South); the game date Wednesday 11.01.2012 10:00. Alpha has a
// price of 1,250 (North, Gear) decided 11.01 for 13.01, a vendor purchase of 120 t for unit 2
// decided 11.01, due 23.01 and paid 23.03, and an express shipment of 300 Spring from unit 1 to
// unit 2 decided 11.01 arriving 14.01; Beta has a price decision of its own.
#pragma once

#include "data/dates.h"
#include "data/text_helpers.h"
#include "decisions/decision_context.h"
#include "decisions/parameter_tables.h"

namespace krvg::testing {

inline constexpr int kPendingAlpha = 1;
inline constexpr int kPendingBeta = 2;

inline int32_t Jan(int day) { return static_cast<int32_t>(DateSerial(2012, 1, day)); }

inline void SetUpPendingWorld(DecisionContext& game) {
  game.NumberOfCorporations = 3;
  game.NumberOfRegions = 3;
  game.NumberOfProducts = 3;
  const char* regions[] = {"North", "South", "East"};
  for (int r = 0; r < 3; ++r) game.RegionNames[size_t(r)] = FitText(regions[r], 20);
  const char* products[] = {"Cog", "Gear", "Spring"};
  for (int p = 0; p < 3; ++p) game.ProductNames[size_t(p)] = FitText(products[p], 20);
  const char* corporations[] = {"Game Management", "Alpha", "Beta", "Gamma"};
  for (int c = 0; c < 4; ++c) game.CorporationNames[size_t(c)] = FitText(corporations[c], 20);
  game.OwnCorporation = kPendingAlpha;
  game.GameDate = DateSerial(2012, 1, 11) + 10.0 / 24.0;
  CompanyData& live = game.LiveCompany;
  live.NumberOfMarkets = 2;
  live.MarketRegions[0] = 0;
  live.MarketRegions[1] = 2;
  live.NumberOfAdoptedProducts = 2;
  live.AdoptedProducts[0] = 1;
  live.AdoptedProducts[1] = 2;
  live.NumberOfUnits = 2;
  live.UnitRegions[0] = 0;
  live.UnitRegions[1] = 1;

  DecisionModel& m = game.Decisions;
  m.PriceDecisions[kPendingAlpha].push_back({0, 0, 1250.0f, Jan(11), Jan(13)});
  m.MaterialOrders[kPendingAlpha].push_back(
      {1, MaterialDecisionRecord::kVendor, 120.0f, Jan(11), Jan(23), static_cast<int32_t>(DateSerial(2012, 3, 23)),
       0.0f, 0.0f});
  m.TransportActivities[kPendingAlpha].push_back({0, 300.0f, 1, 1, Jan(11), Jan(14), 1});
  m.PriceDecisions[kPendingBeta].push_back({1, 1, 999.0f, Jan(11), Jan(12)});
}

}  // namespace krvg::testing
