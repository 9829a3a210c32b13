/*
 * Moves each security's quotation, then each region's, by one random multiplicative step using
 * volatility and trend cells from the parameter tables. Securities fill the first S slots of
 * ExchangeQuotes, and regions follow at S + r.
 */
#include "engine/quotation_step.h"

#include "data/vb.h"
#include "engine/game_context.h"

namespace krvg {

namespace {

int16_t Step(int16_t q, float volatility, float trend, float u, float stepsPerDay) {
  // For example, volatility 10, u 0.2 and trend 0 give a factor of 1 + 10 x 0.3 / 100 = 1.03, so
  // 1000 becomes 1030. The yearly trend is spread over 365 days and over the day's steps.
  const float factor = 1.0f + volatility * (0.5f - u) / 100.0f + trend / 365.0f / stepsPerDay;
  const float moved = static_cast<float>(q) * factor;
  return CInt(static_cast<double>(moved));  // saturates at 32,767 (and -32,768)
}

}  // namespace

void MoveBourseQuotes(GameContext& ctx) {
  IRandom& rnd = ctx.Random();
  rnd.reseedFromClock();
  // Returning here also keeps the division by steps away from zero.
  if (ctx.BourseUpdatesPerDay == 0) return;
  const float steps = static_cast<float>(ctx.BourseUpdatesPerDay);
  const int S = ctx.NumberOfSecurities();
  const int R = ctx.NumberOfRegions;
  auto& Q = ctx.ExchangeQuotes;
  const ParameterTables& T = ctx.Params;
  for (int s = 0; s < S; ++s) {
    const float u = static_cast<float>(rnd.Next());
    int16_t& q = Q.at(static_cast<size_t>(s));
    q = Step(q, T.FinanceParameters(19 + 3 * s), T.FinanceParameters(18 + 3 * s), u, steps);
  }
  for (int r = 0; r < R; ++r) {
    const float u = static_cast<float>(rnd.Next());
    int16_t& q = Q.at(static_cast<size_t>(S + r));
    q = Step(q, T.RegionalInvestmentParameters(16, r), T.RegionalInvestmentParameters(15, r), u, steps);
  }
}

}  // namespace krvg
