// Two game years of the authored world, played by the automatic decisions alone with a seeded
// generator: the three corporations start their sessions, and every game day the clock's work is
// done in the heartbeat's order (automatic decisions every two days, the daily step, the due
// decisions, the batches in production, a quotation step). Afterwards the books must still hold
// together.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/general_control.h"
#include "data/vb.h"
#include "decisions/game_session.h"
#include "decisions/parameter_tables.h"
#include "decisions/queue.h"
#include "decisions/quotes.h"
#include "engine/accounting.h"
#include "engine/automatic_decisions.h"
#include "engine/company_session.h"
#include "engine/daily_step.h"
#include "engine/executor.h"
#include "engine/game_context.h"
#include "engine/quotation_step.h"
#include "support/authored_game.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "world_author.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CreateGameFolders(folder.path());
    ctx.AppFolder = folder.path();
    ctx.SetRandom(&random);
    testing::StartAuthoredGame(ctx);
  }

  // One game day as the clock and the heartbeat work it, at a few minutes past midnight.
  void PlayDay(double day) { testing::PlayAuthoredDay(ctx, day, lastAutomaticRun); }

  testing::TempFolder folder;
  testing::SeededRandom random{20120101};
  GameContext ctx;
  double lastAutomaticRun = 0.0;
};

// Every number a company data copy holds.
std::vector<float> AllFigures(CompanyData& c) {
  std::vector<float> out;
  PackCompanyScalars(c);
  for (float v : c.Scalars) out.push_back(v);
  for (int n = 2; n <= 74; ++n) {
    const BlockView b = c.Block(n);
    out.insert(out.end(), b.data, b.data + BlockStorageLength(b.shape));
  }
  return out;
}

TEST_F(SoakTest, TwoGameYearsOfAutomaticPlayKeepTheBooksInOrder) {
  const double first = DateSerial(2012, 1, 1);
  const double last = DateSerial(2014, 1, 1);  // its step writes the snapshot of quarter 8
  for (double day = first; day <= last; day += 1.0) {
    PlayDay(day);
    ASSERT_FALSE(HasFailure()) << "on day " << day;
  }

  const std::array<size_t, 15> listSizes = {101, 1001, 101, 101, 101, 101, 501, 101, 101, 101, 101, 101, 101, 101, 101};
  EXPECT_LE(ctx.Decisions.DecisionQueueCount(), 5001);
  EXPECT_THAT(CheckDecisionConsistency(ctx.Decisions), ::testing::IsEmpty());

  for (int c = 1; c <= ctx.NumberOfCorporations; ++c) {
    SCOPED_TRACE("corporation " + std::to_string(c));
    for (int q = 1; q <= 8; ++q) EXPECT_TRUE(fs::exists(CompanyFilePath(ctx, q, c))) << "quarter " << q;
    for (int list = 0; list < 15; ++list)
      EXPECT_LE(static_cast<size_t>(PendingCount(ctx.Decisions, static_cast<PendingListId>(list), c)), listSizes[static_cast<size_t>(list)])
          << PendingListName(static_cast<PendingListId>(list));

    for (int period : {1, 2, 3, 4, 5, 6, 7, 8, kLivePeriod}) {
      SCOPED_TRACE("period " + std::to_string(period));
      ReadCompanyFile(ctx, kCompareSlot, period, c);
      CompanyData& w = ctx.CompareCompany;
      for (float v : AllFigures(w)) ASSERT_TRUE(std::isfinite(v));
      ASSERT_TRUE(std::isfinite(w.CashBalance));
      EXPECT_TRUE(w.NumberOfMarkets >= 0 && w.NumberOfMarkets <= ctx.NumberOfRegions);
      EXPECT_TRUE(w.NumberOfAdoptedProducts >= 0 && w.NumberOfAdoptedProducts <= ctx.NumberOfProducts);
      EXPECT_TRUE(w.NumberOfUnits >= 0 && w.NumberOfUnits < kMaxEntities);
      EXPECT_TRUE(w.NumberOfAccounts >= 0 && w.NumberOfAccounts <= 20);
      EXPECT_EQ(w.NumberOfSecurities, ctx.NumberOfSecurities());
      for (int i = 0; i < w.NumberOfMarkets; ++i) EXPECT_LT(w.MarketRegions[static_cast<size_t>(i)], ctx.NumberOfRegions);
      for (int j = 0; j < w.NumberOfAdoptedProducts; ++j) EXPECT_LT(w.AdoptedProducts[static_cast<size_t>(j)], ctx.NumberOfProducts);
      for (int u = 0; u < w.NumberOfUnits; ++u) {
        EXPECT_LT(w.UnitRegions[static_cast<size_t>(u)], ctx.NumberOfRegions);
        for (float stock : {w.MaterialsAvailable(u), w.MaterialsAllocated(u), w.MaterialsOnOrder(u), w.MaterialsInTransit(u)})
          EXPECT_GE(stock, -0.01f) << "materials of unit " << u;
        for (int j = 0; j < w.NumberOfAdoptedProducts; ++j)
          for (float stock : {w.InventoryAvailable(u, j), w.GoodsInTransitVolume(u, j), w.WorkInProgressVolume(u, j)})
            EXPECT_GE(stock, -0.01f) << "goods of unit " << u << ", product " << j;
      }
    }
  }

  // The live file of each corporation, read back, is the state the engine wrote.
  for (int c = 1; c <= ctx.NumberOfCorporations; ++c) {
    SCOPED_TRACE("corporation " + std::to_string(c));
    ctx.GameDate += 1.0;
    MakeAutomaticDecisions(ctx, c);  // ends by writing its working copy whole
    const auto written = std::make_unique<CompanyData>(ctx.WorkCompany);
    ComputeBalanceTotals(ctx, kWorkSlot);
    const BalanceTotals engine = ctx.BalanceWorkTotals;
    ReadCompanyFile(ctx, kWorkSlot, kLivePeriod, c);
    EXPECT_EQ(ctx.WorkCompany.CashBalance, written->CashBalance);
    ComputeBalanceTotals(ctx, kWorkSlot);
    const BalanceTotals& file = ctx.BalanceWorkTotals;
    EXPECT_EQ(file.TotalAssets, engine.TotalAssets);
    EXPECT_EQ(file.CurrentAssets, engine.CurrentAssets);
    EXPECT_EQ(file.CurrentLiabilities, engine.CurrentLiabilities);
    EXPECT_EQ(file.BankLoans, engine.BankLoans);
    EXPECT_EQ(file.StockValueTotal, engine.StockValueTotal);
    EXPECT_EQ(file.AccumulatedIncome, engine.AccumulatedIncome);
    EXPECT_EQ(file.TradeDebtorsTotal, engine.TradeDebtorsTotal);
  }
}

}  // namespace
}  // namespace krvg
