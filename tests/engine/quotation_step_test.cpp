#include <gtest/gtest.h>

#include <vector>

#include "decisions/parameter_tables.h"
#include "engine/game_context.h"
#include "engine/quotation_step.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

class QuotationStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CreateGameFolders(folder.path());
    ctx.AppFolder = folder.path();
    SetDefaultParameters(ctx);
    ctx.NumberOfRegions = 3;
    ctx.NumberOfProducts = 2;
    ctx.LiveCompany.NumberOfSecurities = 2;
    FillParameterTables(ctx);
    ctx.ExchangeQuotes = {};
    for (int i : {0, 1}) ctx.ExchangeQuotes[static_cast<size_t>(i)] = 1000;
    for (int i : {2, 3, 4}) ctx.ExchangeQuotes[static_cast<size_t>(i)] = 200;
    ctx.SetRandom(&rnd);
  }
  std::vector<int16_t> Quotes() const {
    return std::vector<int16_t>(ctx.ExchangeQuotes.begin(), ctx.ExchangeQuotes.begin() + 6);
  }
  testing::TempFolder folder;
  GameContext ctx;
  testing::ScriptedRandom rnd;
};

TEST_F(QuotationStepTest, OneStepOfASecurityAtTheDefaults) {
  // 1000 tenths, volatility 1.5, trend 0.02: u close to 1 gives 992.55, u = 0 gives 1007.55, and
  // at u = 0.5 the trend of 0.05 is swallowed by the rounding.
  struct Case { double u; int16_t quote; };
  const Case cases[] = {{1.0 - 1e-9, 993}, {0.9999, 993}, {0.0, 1008}, {0.5, 1000}};
  for (const Case& c : cases) {
    ctx.ExchangeQuotes[0] = 1000;
    for (double u : {c.u, 0.5, 0.5, 0.5, 0.5}) rnd.Push(u);
    MoveBourseQuotes(ctx);
    EXPECT_EQ(ctx.ExchangeQuotes[0], c.quote) << "u = " << c.u;
  }
}

TEST_F(QuotationStepTest, DrawsSecuritiesFirstThenRegions) {
  // Materials: 200 tenths, volatility 2, trend 0.03.
  for (double u : {0.0, 0.5, 0.0, 1.0 - 1e-9, 0.5}) rnd.Push(u);
  MoveBourseQuotes(ctx);
  EXPECT_EQ(Quotes(), (std::vector<int16_t>{1008, 1000, 202, 198, 200, 0}));
  EXPECT_EQ(rnd.draws(), 5);
  EXPECT_EQ(rnd.reseeds(), 1);
}

TEST_F(QuotationStepTest, NoStepsADayMovesNothing) {
  ctx.BourseUpdatesPerDay = 0;
  MoveBourseQuotes(ctx);
  EXPECT_EQ(Quotes(), (std::vector<int16_t>{1000, 1000, 200, 200, 200, 0}));
  EXPECT_EQ(rnd.draws(), 0);
  EXPECT_EQ(rnd.reseeds(), 1);
}

TEST_F(QuotationStepTest, QuotationIsHeldAtTheLargestTenths) {
  ctx.ExchangeQuotes[0] = 32600;  // 32600 x 1.00755 would be 32846
  ctx.ExchangeQuotes[1] = 0;      // nothing moves a quotation of 0
  for (double u : {0.0, 0.0, 0.5, 0.5, 0.5}) rnd.Push(u);
  MoveBourseQuotes(ctx);
  EXPECT_EQ(ctx.ExchangeQuotes[0], 32767);
  EXPECT_EQ(ctx.ExchangeQuotes[1], 0);
}

TEST_F(QuotationStepTest, MoreStepsADaySpreadTheTrend) {
  // 4 steps a day: a security at 20000 tenths gains 20000 x 0.02 / 365 / 4 = 0.27 at u = 0.5,
  // which rounds away; 30000 gains 0.41 and also stays; one step a day would add 1.64 to 30000.
  ctx.BourseUpdatesPerDay = 4;
  ctx.ExchangeQuotes[0] = 30000;
  for (double u : {0.5, 0.5, 0.5, 0.5, 0.5}) rnd.Push(u);
  MoveBourseQuotes(ctx);
  EXPECT_EQ(ctx.ExchangeQuotes[0], 30000);
  ctx.BourseUpdatesPerDay = 1;
  for (double u : {0.5, 0.5, 0.5, 0.5, 0.5}) rnd.Push(u);
  MoveBourseQuotes(ctx);
  EXPECT_EQ(ctx.ExchangeQuotes[0], 30002);
}

}  // namespace
}  // namespace krvg
