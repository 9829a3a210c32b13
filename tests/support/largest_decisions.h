// The player's pending decisions in the largest world (largest_world.h): every kind the pending
// lists hold, each category with two of them, naming the last markets, products and units, taken
// on the game day and due in its week. The pending-decisions list and its calendar then carry the
// longest names a world has, where a window too narrow for them shows. What the player had pending
// before goes, so that the world can be laid out again and again.
#pragma once

#include <cmath>
#include <cstdint>

#include "decisions/decision_context.h"

namespace krvg::testing {

inline void PendLargestDecisions(DecisionContext& game) {
  const int k = game.OwnCorporation;
  const auto today = static_cast<int32_t>(std::floor(game.GameDate));
  DecisionModel& m = game.Decisions;
  const auto clear = [k](auto&... lists) { (lists[k].clear(), ...); };
  clear(m.StructuralDecisions, m.PriceDecisions, m.AdvertisingDecisions, m.DevelopmentDecisions,
        m.ReservedInventoryDecisions, m.ProductionOrders, m.MaterialOrders, m.TransportActivities,
        m.ImprovementDecisions, m.CapacityDecisions, m.WarehouseDecisions, m.LoanApplications, m.SurveyOrders,
        m.StockApplications);
  for (uint8_t subtype = 0; subtype <= 4; ++subtype)
    m.StructuralDecisions[k].push_back({subtype, 20, uint8_t(20 - subtype % 2), 19, today, today + 2});
  for (int i = 0; i < 2; ++i) {
    const auto at = uint8_t(20 - i);  // market, product and unit positions, and catalogue numbers
    const int32_t due = today + 1 + i;
    m.PriceDecisions[k].push_back({at, at, 12500.0f, today, due});
    m.AdvertisingDecisions[k].push_back({at, at, 250000.0f, today, due});
    m.DevelopmentDecisions[k].push_back({at, 1500000.0f, today, due});
    m.ReservedInventoryDecisions[k].push_back({at, at, 40000.0f, today, due});
    m.ProductionOrders[k].push_back({at, at, 25000.0f, today, today + 1, float(due + 2), 1000.0f, 2000.0f, 0});
    m.MaterialOrders[k].push_back(
        {at, uint8_t(i == 0 ? MaterialDecisionRecord::kVendor : 19), 12000.0f, today, due, due + 3, 5000.0f, 4000.0f});
    m.TransportActivities[k].push_back({at, 30000.0f, uint8_t(19 - i), at, today, due, uint8_t(i)});
    m.ImprovementDecisions[k].push_back({at, 2500000.0f, today, due});
    m.CapacityDecisions[k].push_back({at, 2500000.0f, today, due});
    m.WarehouseDecisions[k].push_back({at, 2500000.0f, today, due});
    m.LoanApplications[k].push_back(
        {uint8_t(2 + i), 0, 5000000.0f, today, int16_t(8), due, 0, uint8_t(50), 7.5f, 0});
    m.StockApplications[k].push_back({0, 10000000.0f, today, due});
  }
  // Surveys of one region, of a product in a region of one corporation, and of one product.
  m.SurveyOrders[k].push_back({today, today + 3, 1, 1, 21, 0, 0, 0});
  m.SurveyOrders[k].push_back({today, today + 3, 1, 3, 21, 21, 3, 1});
  m.SurveyOrders[k].push_back({today, today + 4, 1, 5, 21, 3, 0, 0});
  m.SurveyOrders[k].push_back({today, today + 4, 2, 1, 21, 0, 0, 2});
}

}  // namespace krvg::testing
