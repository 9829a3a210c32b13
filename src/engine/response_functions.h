// The seven small functions the market, cost and investment model rests on. Each turns a decision
// or state value and a few cells of the parameter tables into a factor or an amount. Apart from
// the noise of the seasonal factor they are pure: they read their arguments, the parameter tables
// and the game date, and change nothing.
//
// Regions r and catalogue products p index the parameter tables directly; one beyond the tables
// raises std::out_of_range naming the table.
#pragma once

namespace krvg {

class DecisionContext;

// The game's single-precision Pi (4 x arctan 1 held as a single).
inline constexpr float Pi = 3.14159265358979f;

// The seasonal swing of product p's market in region r on the game date, times a random noise.
// Exactly 1, with no random number drawn, when the region's peak cell names no valid month;
// otherwise one number is drawn from the game's generator. Never below 0.
double ComputeSeasonalFactor(DecisionContext& ctx, int r, int p);

// Demand's response to price x of product p in region r: a x (x / 1000) ^ b; 0 for x <= 0.
float ComputePowerResponse(const DecisionContext& ctx, double x, int r, int p);

// The development level of product p that follows level x after spending t.
float ComputeLearningFactor(const DecisionContext& ctx, double x, double t, int p);

// The monthly overhead cost of running a plant at activity x in region r: lowest per unit of
// activity at the region's best activity level, rising on both sides.
float ComputeUShapedCost(const DecisionContext& ctx, double x, int r);

// exp(-x / 3000): the daily step passes a decay parameter divided by 3.
double ComputeDecayFactor(float x);

// The advertising effect of product p in region r that follows effect x after spending y.
// Exactly 0 when the curve's shape is 1.
double ComputeAdvertisingResponse(const DecisionContext& ctx, double x, double y, int r, int p);

// The factor by which an improvement investment of x raises a unit's productivity in region r.
double ComputeSaturationFactor(const DecisionContext& ctx, double x, int r);

}  // namespace krvg
