// Two game years of the authored world, played by the automatic decisions alone with a seeded
// generator: the three corporations start their sessions, and every game day the clock's work is
// done in the heartbeat's order (automatic decisions every two days, the daily step, the due
// decisions, the batches in production, a quotation step). Afterwards the books must still hold
// together.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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
#include "figures/statement_figures.h"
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

// Both statements of one period, from its later and its earlier company data: the profit and
// loss account adds up the period's flows; the balance sheet measures the same retained profit
// from the stocks at the period's end, less its opening retained profit and the dividends
// declared. A booking that reaches only one side shows as a difference.
struct PeriodStatements {
  double ProfitAndLossRetained = 0.0;
  double BalanceSheetRetained = 0.0;
  double Scale = 0.0;  // the largest figure involved, for the rounding allowance
};

PeriodStatements StatementsOfPeriod(const GameContext& ctx, const CompanyData& later, const CompanyData& earlier) {
  const CorporationFigures f = ComputeCorporationFigures(ctx, later, earlier, OpeningBasis::QuarterStart);
  const BalanceTotals& b = f.Tax.Totals;
  const double liabilities = b.CurrentLiabilities + b.CurrentTaxDue + f.Tax.Provision + b.BankLoans;
  const double profit = b.TotalAssets - liabilities - later.ShareCapital;
  PeriodStatements s;
  s.ProfitAndLossRetained = f.Lines.RetainedForPeriod;
  s.BalanceSheetRetained = profit - later.RetainedProfitAtQuarterStart - later.Dividends;
  s.Scale = std::max({std::abs(b.TotalAssets), std::abs(liabilities), static_cast<double>(std::abs(later.ShareCapital))});
  return s;
}

// Whether two figures agree within the rounding of singles of the given size: some eight units in
// the last of their 24 binary digits, what the many single-precision totals of a statement gather.
bool WithinSingleRounding(double a, double b, double scale) { return std::abs(a - b) <= 1e-6 * scale + 1.0; }

// Every disagreement of a corporation's books over the quarters 1 to the last snapshot and the live
// file after it: the two statements of each period, and the opening figures of each quarter against
// the tax position of the snapshot before it.
std::vector<std::string> BooksDisagreements(GameContext& ctx, int c, int lastSnapshot) {
  std::vector<std::string> faults;
  auto say = [&](int period, const std::string& what, double expected, double actual) {
    faults.push_back("corporation " + std::to_string(c) + ", " +
                     (period == kLivePeriod ? std::string("live file") : "quarter " + std::to_string(period)) + ": " + what +
                     " " + std::to_string(actual) + ", expected " + std::to_string(expected));
  };
  for (int q = 1; q <= lastSnapshot + 1; ++q) {
    const int later = q <= lastSnapshot ? q : kLivePeriod;
    ReadCompanyFile(ctx, kCompareSlot, q - 1, c);
    ReadCompanyFile(ctx, kWorkSlot, later, c);
    const CompanyData& L = ctx.WorkCompany;
    const CompanyData& E = ctx.CompareCompany;

    // The opening figures of quarter q were set from the tax position of the snapshot before it.
    const TaxPosition before = ComputeTaxPosition(ctx, E);
    const double scale = std::max(std::abs(before.Totals.TotalAssets), 1.0);
    if (!WithinSingleRounding(before.Totals.AccumulatedTax, L.TaxAtQuarterStart, scale))
      say(later, "tax charged at the quarter's start", before.Totals.AccumulatedTax, L.TaxAtQuarterStart);
    if (!WithinSingleRounding(before.Provision, L.WritedownProvisionAtQuarterStart, scale))
      say(later, "write-down provision at the quarter's start", before.Provision, L.WritedownProvisionAtQuarterStart);
    const double retained = static_cast<double>(E.RetainedProfitAtYearStart) + before.Totals.RetainedForThePeriod;
    if (!WithinSingleRounding(retained, L.RetainedProfitAtQuarterStart, scale))
      say(later, "retained profit at the quarter's start", retained, L.RetainedProfitAtQuarterStart);

    const PeriodStatements s = StatementsOfPeriod(ctx, L, E);
    if (!WithinSingleRounding(s.ProfitAndLossRetained, s.BalanceSheetRetained, s.Scale))
      say(later, "retained for the period in the balance sheet", s.ProfitAndLossRetained, s.BalanceSheetRetained);
  }
  return faults;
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

    EXPECT_THAT(BooksDisagreements(ctx, c, 8), ::testing::IsEmpty());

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

// The agreement catches a booking that reaches one side only: a daily step that pays one day's
// production overheads of Alpha but leaves them out of its overheads account.
TEST_F(SoakTest, ADayWhoseOverheadsMissTheAccountsBreaksTheBooksOfItsQuarter) {
  const double broken = DateSerial(2012, 5, 10);
  for (double day = DateSerial(2012, 1, 1); day <= DateSerial(2012, 7, 1); day += 1.0) {
    ReadCompanyFile(ctx, kWorkSlot, kLivePeriod, 1);
    const auto before = std::make_unique<CompanyData>(ctx.WorkCompany);
    PlayDay(day);
    if (day != broken) continue;
    ReadCompanyFile(ctx, kWorkSlot, kLivePeriod, 1);
    float dropped = 0.0f;
    for (int u = 0; u < ctx.WorkCompany.NumberOfUnits; ++u) {
      dropped += ctx.WorkCompany.ProductionOverheads(u) - before->ProductionOverheads(u);
      ctx.WorkCompany.ProductionOverheads(u) = before->ProductionOverheads(u);
    }
    ASSERT_GT(dropped, 1000.0f) << "the day had no overheads to drop";
    WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, 1);
  }
  ASSERT_TRUE(fs::exists(CompanyFilePath(ctx, 2, 1)));

  const std::vector<std::string> faults = BooksDisagreements(ctx, 1, 2);
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_THAT(faults[0], ::testing::HasSubstr("quarter 2: retained for the period"));
  EXPECT_THAT(BooksDisagreements(ctx, 2, 2), ::testing::IsEmpty());
}

}  // namespace
}  // namespace krvg
