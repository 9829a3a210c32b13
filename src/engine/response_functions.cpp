/*
 * Implements the response functions on the decision context's parameter tables. The small
 * accessors fix which regional, product and improvement cells each function reads, and the public
 * functions combine those cells into factors and amounts. Only the seasonal factor draws a random
 * number, and only when its peak cell names a month.
 */
#include "engine/response_functions.h"

#include <algorithm>
#include <cmath>

#include "data/dates.h"
#include "data/vb.h"
#include "decisions/decision_context.h"

namespace krvg {

namespace {

// The cells each function reads, in one place.
float PriceScale(const DecisionContext& ctx, int r, int p) {
  return ctx.Params.RegionalParameters(r, 2 + p);
}
float PriceExponent(const DecisionContext& ctx, int r, int p) {
  return ctx.Params.RegionalParameters(r, 2 + ctx.NumberOfProducts + p);
}
// The regional row holds blocks of NumberOfProducts cells from column 2: block 0 is the price
// scale, block 1 the exponent, and blocks 3 to 6 the advertising curve.
float AdvertisingCell(const DecisionContext& ctx, int r, int p, int group) {
  return ctx.Params.RegionalParameters(r, 2 + group * ctx.NumberOfProducts + p);
}
float ProductCell(const DecisionContext& ctx, int p, int row) {
  return ctx.Params.ProductParameters(p, row);
}
float ImprovementCell(const DecisionContext& ctx, int r, int row) {
  return ctx.Params.ImprovementParameters(r, row);
}

}  // namespace

double ComputeSeasonalFactor(DecisionContext& ctx, int r, int p) {
  // The peak is written as day + month / 100: 15.12 is 15 December.
  const double v = ProductCell(ctx, p, 15 + 8 * r);
  const double day = Int(v);
  const double month = Round((v - day) * 100.0);
  if (month < 1.0 || month > 12.0) return 1.0;  // no season, no noise, no draw

  // The peak becomes a day of the year counted in leap year 2000, so 15 December gives 350. The +
  // 0.25 phase puts the sine's maximum at t = peak.
  const double peak = DateSerial(2000, static_cast<int>(month), static_cast<int>(day)) -
                      DateSerial(1999, 12, 31);
  const double t = Int(ctx.GameDate - DateSerial(Year(ctx.GameDate), 1, 1)) + 1.0;
  const double amplitude = ProductCell(ctx, p, 14 + 8 * r);
  const double season =
      1.0 + amplitude * std::sin(2.0 * static_cast<double>(Pi) * (t / 365.0 + 0.25 - peak / 365.0)) / 100.0;

  const double u = ctx.Random().Next();
  const double noise = 1.0 + ProductCell(ctx, p, 7) * (u - 0.5) / 100.0;
  return std::max(season * noise, 0.0);
}

float ComputePowerResponse(const DecisionContext& ctx, double x, int r, int p) {
  // The negated test also sends a NaN price to 0.
  if (!(x > 0.0)) return 0.0f;
  const double a = PriceScale(ctx, r, p);
  const double b = PriceExponent(ctx, r, p);
  return static_cast<float>(a * std::pow(x / 1000.0, b));
}

float ComputeLearningFactor(const DecisionContext& ctx, double x, double t, int p) {
  const double c = ProductCell(ctx, p, 2);
  const double a = ProductCell(ctx, p, 3);
  const double h = ProductCell(ctx, p, 4);
  if (h == 0.0) return 1.0f;
  // g = 0.5^(t / h) halves with every h spent. For example, t = h gives (1 - c)(0.5a + 1) + c x.
  const double g = std::exp(t * std::log(0.5) / h);
  return static_cast<float>((1.0 - c) * ((1.0 - g) * a + 1.0) + c * x);
}

float ComputeUShapedCost(const DecisionContext& ctx, double x, int r) {
  const double b10 = ImprovementCell(ctx, r, 10);
  const double b11 = ImprovementCell(ctx, r, 11);
  if (!(x > 0.0) || !(b11 > 0.0)) return 0.0f;
  const double d = x / b11 - 1.0;
  // The cost per unit of activity, 0.5 b10 (1 + d²), is lowest at x = b11, and x = 2 b11 costs b10
  // x.
  return static_cast<float>(0.5 * b10 * x * (1.0 + d * d));
}

double ComputeDecayFactor(float x) { return std::exp(-static_cast<double>(x) / 3000.0); }

double ComputeAdvertisingResponse(const DecisionContext& ctx, double x, double y, int r, int p) {
  const double d = AdvertisingCell(ctx, r, p, 3);
  const double a = AdvertisingCell(ctx, r, p, 4);
  const double b = AdvertisingCell(ctx, r, p, 5);
  const double c = AdvertisingCell(ctx, r, p, 6);
  if (c == 1.0) return 0.0;
  const double carriedOver = (1.0 - d) + d * x;  // the effect when nothing is spent
  const double q = c * (c + 3.0) / (c - 1.0);
  // A curve the parameters cannot draw (no logarithm, no spending scale) gives the spending no
  // effect rather than a figure that is not a number.
  if (!(q > 0.0) || b == 0.0) return carriedOver;
  const double k = -std::log(q);
  // With y = 0, e is 1 and the result reduces to carriedOver.
  const double e = std::exp(y * k / b);
  const double result = (1.0 - d) * ((1.0 / (c * e + 1.0) - 1.0 / (c + 1.0)) * a + 1.0) + d * x;
  return std::isfinite(result) ? result : carriedOver;
}

double ComputeSaturationFactor(const DecisionContext& ctx, double x, int r) {
  const double c = static_cast<double>(ImprovementCell(ctx, r, 1)) * 1000.0;
  const double b2 = ImprovementCell(ctx, r, 2);
  const double b3 = ImprovementCell(ctx, r, 3);
  if (x == 0.0 || !(c > 0.0)) return 1.0;
  if (x <= c) return 1.0 + b2 * x / c;
  // Linear up to c; beyond c it rises towards 1 + b3 and meets 1 + b2 at x = c.
  return 1.0 + b3 - c * (b3 - b2) / x;
}

}  // namespace krvg
