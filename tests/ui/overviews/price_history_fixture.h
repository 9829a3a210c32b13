// Fixture P of the price charts: base year 2011, the securities "Harbour Bond" and "Ostvale
// Rail", the region "Ostvale", three days of quotations (tenths) and the game on 3 January 2012
// at noon. The history is laid out as the daily step writes it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/dates.h"
#include "data/text_helpers.h"
#include "ui/overviews/price_chart_logic.h"

namespace krvg::testing {

struct PriceHistory {
  std::vector<int16_t> History = std::vector<int16_t>(5, 0);
  int32_t Length = 0;

  // One day's record: the day, the counts and the quotations, securities first.
  void Add(int16_t day, int securities, std::vector<int16_t> quotes) {
    const int32_t L = Length > 0 ? Length : 6;
    const int regions = int(quotes.size()) - securities;
    History.resize(size_t(L + 2 + quotes.size()), 0);
    History[size_t(L - 1)] = day;
    History[size_t(L)] = int16_t(securities);
    History[size_t(L + 1)] = int16_t(regions);
    for (size_t i = 0; i < quotes.size(); ++i) History[size_t(L + 2) + i] = quotes[i];
    Length = L + securities + regions + 3;
  }
};

struct FixtureP {
  FixtureP() {
    prices.Add(0, 2, {1200, 800, 500});
    prices.Add(1, 2, {1500, 700, 520});
    prices.Add(2, 2, {1100, 900, 510});
    // The latest day's highest quotations only.
    prices.History[2] = 1100;
    prices.History[4] = 510;
    securities[0] = "Harbour Bond        ";
    securities[1] = "Ostvale Rail        ";
    regions[0] = "Ostvale             ";
  }
  PriceChartData Data() const {
    PriceChartData d;
    d.BaseYear = 2011;
    d.GameDate = gameDate;
    d.QuoteHistory = prices.History;
    d.QuoteHistoryLength = prices.Length;
    d.PriceIndexTable = index;
    d.PriceTableCount = indexPoints;
    d.NumberOfRegions = 1;
    d.SecurityNames = securities;
    d.RegionNames = regions;
    return d;
  }

  PriceHistory prices;
  double gameDate = DateSerial(2012, 1, 3) + 0.5;
  std::array<std::string, 21> securities{};
  std::array<std::string, 21> regions{};
  std::vector<std::array<float, 101>> index = std::vector<std::array<float, 101>>(101);
  int indexPoints = 0;
};

}  // namespace krvg::testing
