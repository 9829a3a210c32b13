// Alpha's quarter 2 (W, the end of the quarter) and quarter 1 (C, its start) in a world of four
// regions (North, South, East, West) and the products Kettle and Lamp: the states of the figures
// library's tests, with wages, material purchases and transport added, and a price-index schedule
// whose points lie 20 days apart from 1 January 2012. The live state is W; the game runs in
// quarter 3 of a game whose first year is 2012.
#pragma once

#include <string>

#include "data/company_data.h"
#include "data/company_file.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"
#include "figures/figures_fixture.h"

namespace krvg::testing {

struct ReportStates : FiguresTest {
  using FiguresTest::LayOutEarlier;
  using FiguresTest::LayOutLater;
};

inline std::string Padded(const std::string& name) { return name + std::string(20 - name.size(), ' '); }

// The world's names, base year and price-index schedule of the report tests.
inline void NameReportWorld(GameContext& game) {
  game.BaseYear = 2011;
  const char* regions[] = {"North", "South", "East", "West"};
  for (int r = 0; r < 4; ++r) game.RegionNames[size_t(r)] = Padded(regions[r]);
  const char* products[] = {"Kettle", "Lamp", "Stove"};
  for (int p = 0; p < 3; ++p) game.ProductNames[size_t(p)] = Padded(products[p]);
  game.PriceTableCount = 100;
  for (int k = 0; k < 100; ++k) {
    auto& point = game.PriceIndexTable[size_t(k)];
    point[0] = float(40909 + 20 * k);
    for (int s = 1; s < 101; ++s) point[size_t(s)] = 100.0f;
  }
  // North's business cycle and wage level around the end of June 2012.
  game.PriceIndexTable[7][2] = 104.4f;
  game.PriceIndexTable[8][2] = 97.6f;
  game.PriceIndexTable[7][4] = 30.4f;
  game.PriceIndexTable[8][4] = 31.6f;
}

inline void LayOutReportLater(CompanyData& c) {
  ReportStates::LayOutLater(c);
  c.WageCosts(0) = 50000.0f;
  c.WageCosts(1) = 20000.0f;
  c.MaterialPurchaseCosts(0) = 15000.0f;
  c.TransportCosts(1) = 4000.0f;
}

inline void LayOutReportEarlier(CompanyData& c) {
  ReportStates::LayOutEarlier(c);
  c.WageCosts(0) = 30000.0f;
  c.MaterialPurchaseCosts(0) = 5000.0f;
}

// Writes the company as the corporation's snapshot of the period; WorkCompany is left empty.
inline void WritePeriodFile(GameContext& game, const CompanyData& company, int period, int corporation) {
  game.WorkCompany = company;
  WriteCompanyFile(game, kWorkSlot, period, corporation);
  game.WorkCompany = CompanyData{};
}

// The game in the given quarter, ten days in.
inline void SetGameQuarter(GameContext& game, int quarter) {
  game.CurrentQuarter = int16_t(quarter);
  game.GameDate = FirstDayOfQuarter(game, quarter) + 10.5;
}

}  // namespace krvg::testing
