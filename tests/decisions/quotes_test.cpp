/*
 * Checks the exchange quotes and the price index schedule. InitExchangeQuotes derives the first
 * quotations and the first quote history record from the finance and regional investment
 * parameters. GeneratePriceIndexTable draws a dated schedule of rows from the context's random
 * source: two draws per row plus three per region. The tests supply a ScriptedRandom through
 * SetRandom so each draw is known. World fills the parameter tables before either function runs,
 * and Cell reads the generated table by row and series.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/dates.h"
#include "decisions/decision_context.h"
#include "decisions/parameter_tables.h"
#include "decisions/quotes.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

class QuotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CreateGameFolders(folder.path());
    ctx.AppFolder = folder.path();
    SetDefaultParameters(ctx);
  }
  void World(int regions, int securities) {
    ctx.NumberOfRegions = static_cast<uint8_t>(regions);
    ctx.NumberOfProducts = 2;
    ctx.LiveCompany.NumberOfSecurities = static_cast<int16_t>(securities);
    FillParameterTables(ctx);
  }
  float Cell(int row, int series) const {
    return ctx.PriceIndexTable[static_cast<size_t>(row)][static_cast<size_t>(series)];
  }
  testing::TempFolder folder;
  DecisionContext ctx;
};

TEST_F(QuotesTest, FirstQuotationsAndTheFirstHistoryRecord) {
  World(3, 2);
  InitExchangeQuotes(ctx);
  const std::vector<int16_t> quotes(ctx.ExchangeQuotes.begin(), ctx.ExchangeQuotes.begin() + 6);
  EXPECT_EQ(quotes, (std::vector<int16_t>{1000, 1000, 200, 200, 200, 0}));
  ASSERT_GE(ctx.QuoteHistory.size(), 13u);
  const std::vector<int16_t> history(ctx.QuoteHistory.begin() + 1, ctx.QuoteHistory.begin() + 13);
  // Entries 1 to 12 of the first history record are compared; entry 0 is not.
  EXPECT_EQ(history, (std::vector<int16_t>{1000, 1000, 200, 200, 0, 2, 3, 1000, 1000, 200, 200, 200}));
  EXPECT_EQ(ctx.QuoteHistoryLength, 14);
}

TEST_F(QuotesTest, ScaleFollowsDifferentStartingPrices) {
  World(2, 2);
  ctx.Params.FinanceParameters(20) = 55.25f;  // security 1 at 552.5 tenths: a half goes to the even 552
  ctx.Params.RegionalInvestmentParameters(14, 0) = 31;
  InitExchangeQuotes(ctx);
  EXPECT_EQ(ctx.ExchangeQuotes[1], 552);
  EXPECT_EQ(ctx.QuoteHistory[1], 552);
  EXPECT_EQ(ctx.QuoteHistory[2], 1000);
  EXPECT_EQ(ctx.QuoteHistory[3], 200);
  // RegionalInvestmentParameters(14, 0) = 31 appears in the history as 310, like 100 becoming
  // 1000.
  EXPECT_EQ(ctx.QuoteHistory[4], 310);
}

TEST_F(QuotesTest, ScheduleStartsOnNewYearAndDrawsInOrder) {
  World(2, 0);
  ASSERT_EQ(ctx.BaseYear, 2011);
  // Per row: date, prime rate, then cycle, productivity and wage of region 0 and of region 1.
  testing::ScriptedRandom rnd;
  // Rows 1 to 99 each take 2 + 3·2 = 8 draws. Row 0 takes none, so exactly 792 values are pushed.
  for (int n = 1; n < 100; ++n)
    for (double u : {0.5, 0.25, 0.9, 0.1, 0.8, 0.0, 1.0 - 1e-9, 0.3}) rnd.Push(u);
  ctx.SetRandom(&rnd);
  GeneratePriceIndexTable(ctx, 2);
  EXPECT_EQ(rnd.reseeds(), 1);
  // Every scripted value must have been used, neither more nor fewer.
  EXPECT_EQ(rnd.remaining(), 0u);
  EXPECT_EQ(ctx.PriceTableCount, 100);
  // Row 0 is dated 1 January of the year after base year 2011.
  EXPECT_FLOAT_EQ(Cell(0, 0), static_cast<float>(DateSerial(2012, 1, 1)));
  EXPECT_FLOAT_EQ(Cell(0, 0), 40909.0f);
  const float firstRow[] = {9, 100, 100, 30, 100, 100, 30};
  for (int series = 1; series <= 7; ++series) EXPECT_FLOAT_EQ(Cell(0, series), firstRow[series - 1]);
  // The second row is 15 days after the first.
  EXPECT_FLOAT_EQ(Cell(1, 0), 40909.0f + 15.0f);
  EXPECT_FLOAT_EQ(Cell(1, 1), 9.0025f);
  EXPECT_FLOAT_EQ(Cell(1, 2), 105.0f);
  EXPECT_FLOAT_EQ(Cell(1, 3), 97.6f);
  EXPECT_FLOAT_EQ(Cell(1, 4), 31.0f);
  EXPECT_FLOAT_EQ(Cell(1, 5), 96.0f);
  EXPECT_NEAR(Cell(1, 6), 104.8f, 1e-4);
  EXPECT_FLOAT_EQ(Cell(1, 7), 30.0f);
  // The wage of region 0 climbs by 1 a row and stops at 50; nothing is drawn past row 99.
  EXPECT_FLOAT_EQ(Cell(20, 4), 50.0f);
  EXPECT_FLOAT_EQ(Cell(99, 4), 50.0f);
  // Only rows 0 to 99 are filled, and a 2-region world uses series 0 to 7.
  EXPECT_FLOAT_EQ(Cell(100, 0), 0.0f);
  EXPECT_FLOAT_EQ(Cell(50, 8), 0.0f);
}

TEST_F(QuotesTest, WageLevelIsHeldWithinItsBounds) {
  World(1, 0);
  struct Case { double wageDraw; float atRow17; float atRow99; };
  // 0.9 adds 1.2 a row: 49.2 at row 16, then 50.4 is held at 50. 0 takes 0.6 a row: 20 at most.
  const Case cases[] = {{0.9, 50.0f, 50.0f}, {0.0, 20.0f, 20.0f}};
  for (const Case& c : cases) {
    testing::ScriptedRandom rnd;
    for (int n = 1; n < 100; ++n)
      for (double u : {0.5, 0.5, 0.5, 0.5, c.wageDraw}) rnd.Push(u);
    ctx.SetRandom(&rnd);
    GeneratePriceIndexTable(ctx, 1);
    for (int n = 0; n < 100; ++n) {
      EXPECT_GE(Cell(n, 4), 20.0f) << "row " << n;
      EXPECT_LE(Cell(n, 4), 50.0f) << "row " << n;
    }
    EXPECT_FLOAT_EQ(Cell(17, 4), c.atRow17);
    EXPECT_FLOAT_EQ(Cell(99, 4), c.atRow99);
    // The scripted source is destroyed at the end of the loop body, so the context is detached
    // from it first.
    ctx.SetRandom(nullptr);
  }
}

TEST_F(QuotesTest, TooManyRegionsForTheScheduleAreRefused) {
  testing::ScriptedRandom rnd;
  ctx.SetRandom(&rnd);
  EXPECT_THROW(GeneratePriceIndexTable(ctx, 34), std::out_of_range);
  // The region count is refused before the first draw.
  EXPECT_EQ(rnd.draws(), 0);
}

}  // namespace
}  // namespace krvg
