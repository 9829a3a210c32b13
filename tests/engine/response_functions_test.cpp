/*
 * Checks the engine's response curves against the default parameter tables: seasonal factor, price
 * power response, learning, U-shaped cost, decay, advertising response and saturation. Each test
 * gets a fresh world of 2 regions and 3 products. The seasonal tests script the random source and
 * count its draws, because the factor takes at most one number per call. The other curves are
 * checked at points where the defaults give round numbers. Helpers return references to single
 * parameter cells, so a test can edit one region's or product's value before calling a function.
 */
#include "engine/response_functions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/dates.h"
#include "decisions/parameter_tables.h"
#include "engine/game_context.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

using testing::ScriptedRandom;

// A world of 2 regions and 3 products with the parameter tables at their defaults.
class ResponseFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.AppFolder = folder.path();
    testing::CreateGameFolders(ctx.AppFolder);
    ctx.NumberOfRegions = 2;
    ctx.NumberOfProducts = 3;
    SetDefaultParameters(ctx);
    FillParameterTables(ctx);
    ctx.SetRandom(&random);
    ctx.GameDate = DateSerial(2012, 3, 1);
  }
  // Peak, amplitude and noise share one ProductParameters row per product, and each region takes a
  // block of 8 columns, so region 1's peak is column 23. The peak reads as day.month: 29.02 below
  // is 29 February.
  float& Peak(int r, int p) { return ctx.Params.ProductParameters(p, 15 + 8 * r); }
  float& Amplitude(int r, int p) { return ctx.Params.ProductParameters(p, 14 + 8 * r); }
  float& Noise(int p) { return ctx.Params.ProductParameters(p, 7); }

  testing::TempFolder folder;
  GameContext ctx;
  ScriptedRandom random;
};

TEST_F(ResponseFunctions, SeasonalFactorWithoutAValidPeakMonthIsOneAndDrawsNothing) {
  // These have months 0, 0, 13 and 99. None is a valid peak, so each leaves the factor at exactly
  // 1 and must draw nothing.
  for (float peak : {0.0f, 15.0f, 15.13f, 3.99f}) {
    Peak(1, 2) = peak;
    EXPECT_EQ(ComputeSeasonalFactor(ctx, 1, 2), 1.0) << "peak cell " << peak;
  }
  EXPECT_EQ(random.draws(), 0);
}

TEST_F(ResponseFunctions, SeasonalFactorPeaksOnThePeakDayAndBottomsHalfAYearAway) {
  // 15 December at the defaults: amplitude 10 %, noise 20 %; u = 0.5 is noise-free.
  struct Case {
    double date;
    double u;
    double expected;
  } cases[] = {
      {DateSerial(2012, 12, 15), 0.5, 1.10},             // day 350 of a leap year: the peak
      {DateSerial(2012, 6, 15) + 0.75, 0.5, 0.90},       // half a year earlier, time of day ignored
      {DateSerial(2012, 12, 15), 0.0, 1.10 * 0.90},      // lowest noise
      {DateSerial(2012, 12, 15), 0.999999, 1.10 * 1.10}, // highest noise
  };
  // Noise scales the factor by 1 + 0.2 × (u − 0.5): u = 0 gives 0.90 and u near 1 gives 1.10. Each
  // case pushes exactly one number, so four cases leave four draws.
  for (const Case& c : cases) {
    ctx.GameDate = c.date;
    random.Push(c.u);
    EXPECT_NEAR(ComputeSeasonalFactor(ctx, 0, 0), c.expected, 2e-4) << "date " << c.date << " u " << c.u;
  }
  EXPECT_EQ(random.draws(), 4);
}

TEST_F(ResponseFunctions, SeasonalPeakOnTheTwentyNinthOfFebruaryIsDaySixty) {
  Peak(0, 1) = 29.02f;
  ctx.GameDate = DateSerial(2012, 2, 29);  // day 60 of 2012
  random.Push(0.5);
  EXPECT_NEAR(ComputeSeasonalFactor(ctx, 0, 1), 1.10, 1e-6);
  // On 1 January the day of the year is 1, 59 days before the peak.
  ctx.GameDate = DateSerial(2013, 1, 1);
  random.Push(0.5);
  // Traced: 1/365 + 0.25 − 60/365 is about 0.088, whose sine term is about 0.53, so the factor is
  // about 1.053.
  const double expected = 1.0 + 0.1 * std::sin(2.0 * Pi * (1.0 / 365.0 + 0.25 - 60.0 / 365.0));
  EXPECT_NEAR(ComputeSeasonalFactor(ctx, 0, 1), expected, 1e-6);
}

TEST_F(ResponseFunctions, SeasonalFactorDrawsOneNumberPerCallInCallOrder) {
  ctx.GameDate = DateSerial(2012, 12, 15);
  // Assigning replaces the scripted queue, so the three calls take 0.0, 0.5 and 0.999999 in call
  // order. The rising results show one draw per call, consumed in that order.
  random = ScriptedRandom({0.0, 0.5, 0.999999});
  const double first = ComputeSeasonalFactor(ctx, 0, 0);
  const double second = ComputeSeasonalFactor(ctx, 1, 0);
  const double third = ComputeSeasonalFactor(ctx, 0, 2);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  EXPECT_NEAR(first, 1.10 * 0.90, 2e-4);
  EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(ResponseFunctions, SeasonalFactorIsExactlyOneWithoutSwingOrNoiseAndNeverNegative) {
  Amplitude(0, 0) = 0.0f;
  Noise(0) = 0.0f;
  random.Push(0.3);
  EXPECT_EQ(ComputeSeasonalFactor(ctx, 0, 0), 1.0);

  // A swing of 150 % at the bottom of the season would make the factor negative.
  Amplitude(1, 1) = 150.0f;
  ctx.GameDate = DateSerial(2012, 6, 15);
  random.Push(0.5);
  // At the trough the swing alone gives 1 − 1.5 = −0.5. With u = 0.5 there is no noise, so the 0
  // comes from clamping the factor.
  EXPECT_EQ(ComputeSeasonalFactor(ctx, 1, 1), 0.0);
}

TEST_F(ResponseFunctions, PowerResponse) {
  EXPECT_EQ(ComputePowerResponse(ctx, 1000.0, 1, 2), 3000.0f);  // exactly the scale a
  EXPECT_EQ(ComputePowerResponse(ctx, 2000.0, 0, 0), 750.0f);
  EXPECT_EQ(ComputePowerResponse(ctx, 0.0, 0, 0), 0.0f);
  EXPECT_EQ(ComputePowerResponse(ctx, -5.0, 0, 0), 0.0f);
  // The cells are those of the region and product asked for.
  ctx.Params.RegionalParameters(1, 2 + 3 + 2) = -1.0f;  // exponent of product 2 in region 1
  EXPECT_FLOAT_EQ(ComputePowerResponse(ctx, 500.0, 1, 2), 6000.0f);
  // Product 1 keeps its default exponent, which shows the edit touched only product 2's cell.
  EXPECT_EQ(ComputePowerResponse(ctx, 500.0, 1, 1), 12000.0f);
}

TEST_F(ResponseFunctions, LearningFactor) {
  // Spending the half-life moves a level of 1 to 0.3 x 1.15 + 0.7.
  EXPECT_FLOAT_EQ(ComputeLearningFactor(ctx, 1.0, 500000.0, 0), 1.045f);
  // With no spending the result is 0.3 + 0.7 × level, here 0.3 + 1.4. A zero half-life cell makes
  // the factor 1 whatever the level.
  EXPECT_FLOAT_EQ(ComputeLearningFactor(ctx, 2.0, 0.0, 0), 0.3f + 1.4f);
  ctx.Params.ProductParameters(1, 4) = 0.0f;
  EXPECT_EQ(ComputeLearningFactor(ctx, 1.7, 123456.0, 1), 1.0f);
}

TEST_F(ResponseFunctions, UShapedCost) {
  // Cost per item is lowest at 32,000. Half that volume costs a quarter more per item, and double
  // the volume costs twice as much per item.
  EXPECT_EQ(ComputeUShapedCost(ctx, 32000.0, 1), 0.5f * 50.0f * 32000.0f);  // lowest unit cost
  EXPECT_FLOAT_EQ(ComputeUShapedCost(ctx, 16000.0, 0), 0.5f * 50.0f * 16000.0f * 1.25f);
  EXPECT_FLOAT_EQ(ComputeUShapedCost(ctx, 64000.0, 0), 0.5f * 50.0f * 64000.0f * 2.0f);
  EXPECT_EQ(ComputeUShapedCost(ctx, 0.0, 0), 0.0f);
  EXPECT_EQ(ComputeUShapedCost(ctx, -10.0, 0), 0.0f);
  ctx.Params.ImprovementParameters(0, 11) = 0.0f;
  EXPECT_EQ(ComputeUShapedCost(ctx, 32000.0, 0), 0.0f);
}

TEST_F(ResponseFunctions, DecayFactor) {
  EXPECT_EQ(ComputeDecayFactor(0.0f), 1.0);
  // The factor is exp(−x / 3000), so an argument of 3000 gives e^−1.
  EXPECT_DOUBLE_EQ(ComputeDecayFactor(3000.0f), std::exp(-1.0));
}

TEST_F(ResponseFunctions, AdvertisingResponse) {
  // Defaults: carry-over 0.5, rise 0.25, half-rise spending 100,000, shape 30.
  EXPECT_DOUBLE_EQ(ComputeAdvertisingResponse(ctx, 1.2, 0.0, 0, 1), 0.5 + 0.5 * 1.2);
  EXPECT_NEAR(ComputeAdvertisingResponse(ctx, 1.0, 100000.0, 0, 1), 0.5 * (0.125 + 1.0) + 0.5, 1e-6);
  EXPECT_NEAR(ComputeAdvertisingResponse(ctx, 1.0, 1e9, 0, 1), 0.5 * (0.25 * 30.0 / 31.0 + 1.0) + 0.5, 1e-6);

  // Shape sits in block 6 and scale in block 5. Shape 1 drives the response to 0.
  ctx.Params.RegionalParameters(1, 2 + 6 * 3 + 1) = 1.0f;  // shape 1
  EXPECT_EQ(ComputeAdvertisingResponse(ctx, 1.2, 50000.0, 1, 1), 0.0);
}

TEST_F(ResponseFunctions, AdvertisingResponseOutsideItsCurveLeavesTheSpendingWithoutEffect) {
  // A shape of 0, 0.5 or −5, or a scale of 0, falls back to the no-spending value of 1.1.
  for (auto [shape, scale] : {std::pair{0.0f, 100000.0f}, {0.5f, 100000.0f}, {-5.0f, 100000.0f}, {30.0f, 0.0f}}) {
    ctx.Params.RegionalParameters(0, 2 + 6 * 3 + 0) = shape;
    ctx.Params.RegionalParameters(0, 2 + 5 * 3 + 0) = scale;
    const double r = ComputeAdvertisingResponse(ctx, 1.2, 50000.0, 0, 0);
    EXPECT_DOUBLE_EQ(r, 0.5 + 0.5 * 1.2) << "shape " << shape << " scale " << scale;
  }
}

TEST_F(ResponseFunctions, SaturationFactor) {
  // Threshold 200,000, rate 0.02 below it, limit 0.04 above.
  EXPECT_EQ(ComputeSaturationFactor(ctx, 0.0, 0), 1.0);
  // Below the threshold the factor is 1 + 0.02 × spending / 200,000. Above it, it is 1.04 −
  // 200,000 × 0.02 / spending, so 400,000 gives 1.03 and 1.04 is approached only from below.
  EXPECT_NEAR(ComputeSaturationFactor(ctx, 200000.0, 0), 1.02, 1e-9);  // both branches meet here
  EXPECT_NEAR(ComputeSaturationFactor(ctx, 100000.0, 0), 1.01, 1e-9);
  EXPECT_NEAR(ComputeSaturationFactor(ctx, 400000.0, 0), 1.04 - 200000.0 * 0.02 / 400000.0, 1e-9);
  EXPECT_LT(ComputeSaturationFactor(ctx, 1e12, 0), 1.04);
  EXPECT_LT(ComputeSaturationFactor(ctx, -50000.0, 0), 1.0);
  // A zero rate cell leaves the factor at 1 for any spending.
  ctx.Params.ImprovementParameters(1, 1) = 0.0f;
  EXPECT_EQ(ComputeSaturationFactor(ctx, 200000.0, 1), 1.0);
}

}  // namespace
}  // namespace krvg
