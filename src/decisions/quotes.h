// The market data prepared at start-up: the first exchange quotations of the securities and
// the material prices of the regions with the start of their daily history, and the schedule of
// the prime rate and of the three indices of every region that the game follows.
#pragma once

namespace krvg {

class DecisionContext;

// ExchangeQuotes: security s from FinanceParameters(17 + 3s), the material price of region r
// from RegionalInvestmentParameters(14, r), both in tenths. QuoteHistory: the scale (lowest and
// highest security quotation, lowest and highest material price) in elements 1 to 4, then the
// first record (day 0, S, R, the quotations) from element 5; QuoteHistoryLength = S + R + 9.
void InitExchangeQuotes(DecisionContext& ctx);

// Draws the 100 dated rows of PriceIndexTable by a random walk for that many regions, from
// 1 January of the year after BaseYear: prime rate from 9, and per region business cycle 100,
// productivity 100 and wage level 30 (held within 20 to 50). Reseeds the generator from the
// clock first. A region count whose series would pass the table throws std::out_of_range.
void GeneratePriceIndexTable(DecisionContext& ctx, int regions);

}  // namespace krvg
