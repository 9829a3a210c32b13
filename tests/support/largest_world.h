// The largest world a window meets: three corporations, up to 21 regions and 21 products, every
// name as long as a name may be (20 characters), corporation 1 the player's. The window
// benchmarks start from it and the layout audit builds every window on it, so a grid or label
// that is too narrow for the longest names shows.
#pragma once

#include <string>

#include "data/company_data.h"
#include "data/data_context.h"
#include "data/text_helpers.h"

namespace krvg::testing {

inline void NameLargestWorld(DataContext& game, int regions = 21) {
  game.NumberOfCorporations = 3;
  game.NumberOfRegions = regions;
  game.NumberOfProducts = 21;
  for (int i = 0; i < 21; ++i) {
    const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
    game.RegionNames[size_t(i)] = FitText("Marrowick Heights " + number, 20);
    game.ProductNames[size_t(i)] = FitText("Lumo Lamp Premium " + number, 20);
  }
  game.OwnCorporation = 1;
}

// The company at its largest in that world: 21 markets, 21 adopted products and 21 corporate
// units, market, product and unit i in region i.
inline void OpenLargestCompany(CompanyData& company) {
  company.NumberOfMarkets = company.NumberOfAdoptedProducts = company.NumberOfUnits = 21;
  for (int i = 0; i < 21; ++i)
    company.MarketRegions[size_t(i)] = company.AdoptedProducts[size_t(i)] = company.UnitRegions[size_t(i)] = uint8_t(i);
  company.AvailableProductsMask = company.OpenMarketsMask = (1 << 21) - 1;
}

}  // namespace krvg::testing
