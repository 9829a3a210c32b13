// The economics of one game day: the orders each corporation's offers receive in the regional
// markets and the sales served from its units' stock, what the units and the head office cost,
// how the assets depreciate and what interest the bank accounts accrue; and the regional market
// volumes that link one day to the next.
//
// The market is shared: every regional market of a product has a monthly order volume, set at the
// end of each day from the averages of all offers in it, the season, the regional business cycle
// and the number of sellers. On the next day each offer receives the share of that volume that its
// attraction (price response x development level x advertising effect) had in the market's total
// attraction of the day before. Orders are served from the stock of the corporation's units in the
// market's region; what cannot be served is lost.
//
// The daily step runs the pieces in this order: StartMarketDay once, then for each corporation in
// turn BookDailyFigures on its working copy, and SetMarketVolumes once after the last one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/company_data.h"
#include "decisions/decision_model.h"

namespace krvg {

class GameContext;

// A table of the market model by region (0 to 20) and catalogue product (0 to 20).
template <typename T>
struct RegionProductTable {
  std::array<T, kMaxEntities * kMaxEntities> v{};
  T& operator()(int r, int p) { return v[at(r, p)]; }
  T operator()(int r, int p) const { return v[at(r, p)]; }
  void clear() { v.fill(T{}); }
  static size_t at(int r, int p) {
    CheckIndex("market region", r, kMaxEntities);
    CheckIndex("market product", p, kMaxEntities);
    return static_cast<size_t>(r) * kMaxEntities + static_cast<size_t>(p);
  }
};

// What the offers of one day add up to, over all corporations: the attraction of the day's
// offers (which the next day's orders are shared by) and the statistics the market volumes are
// set from.
struct OfferStatistics {
  RegionProductTable<float> TotalAttraction;
  RegionProductTable<int16_t> OfferCount;
  std::array<int16_t, kMaxEntities> AdopterCount{};
  RegionProductTable<float> AveragePrice;
  RegionProductTable<float> AverageAdvertising;
  std::array<float, kMaxEntities> AverageDevelopment{};
};

// The market model's tables. They live for the whole run and start at 0, so on the first game
// day no offer receives orders.
struct MarketModelState {
  // The offers of the day in progress (the whole of yesterday's once the day has started).
  OfferStatistics Offers;
  // Yesterday's total attraction: what today's orders are shared by.
  RegionProductTable<float> PreviousAttraction;
  // The monthly order volume of each regional market, set at the end of the day.
  RegionProductTable<float> MarketVolume;
};

// A sale booked in the working copy whose customer pays later: the receivable and its code-20
// queue entry are added to the decision tables by CommitSales once the day's figures of the
// corporation are safely saved.
struct DaySales {
  std::vector<ReceivableRecord> Receivables;
};

// Start of the market day: yesterday's total attraction is kept for today's orders, and the
// statistics of today's offers start empty.
void StartMarketDay(GameContext& ctx);

// The day's figures of the corporation whose live state is in WorkCompany, in this order: orders
// and sales, decay of development and advertising, general and unit administration, productivity,
// production overheads, raw materials and finished goods holding, depreciation, interest, and the
// corporation's offers added to `offers`. The sales the customers pay later go to `sales`; nothing
// outside WorkCompany, `offers` and `sales` is changed, so a day that fails before it is saved
// leaves no trace. month (0 to 11) indexes the month tables.
void BookDailyFigures(GameContext& ctx, int month, OfferStatistics& offers, DaySales& sales);

// Appends the receivables of corporation c's day to SalesReceivables and one customer-payment
// entry (code 20) per receivable to DecisionQueue, dated on its payment day.
void CommitSales(GameContext& ctx, int c, const DaySales& sales);

// The market volumes for the next day, from the statistics of today's offers: one random draw per
// regional market whose product has a season.
void SetMarketVolumes(GameContext& ctx);

// The steps of BookDailyFigures, for tests that look at one of them.
void BookOrdersAndSales(GameContext& ctx, int month, DaySales& sales);
void BookDecay(GameContext& ctx);
void BookAdministration(GameContext& ctx);
void BookProductivityAndOverheads(GameContext& ctx);
void BookHoldingCosts(GameContext& ctx);
void BookDepreciation(GameContext& ctx);
void BookInterest(GameContext& ctx);
void AddOffers(GameContext& ctx, OfferStatistics& offers);

// The current row of the price-index schedule (PriceTableIndex, held to the rows the table has):
// the prime rate, and the business-cycle and productivity indices of region r.
float PrimeRate(const GameContext& ctx);
float BusinessCycleIndex(const GameContext& ctx, int r);
float ProductivityIndex(const GameContext& ctx, int r);

}  // namespace krvg
