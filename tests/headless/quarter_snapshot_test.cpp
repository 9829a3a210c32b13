// The snapshot of a quarter holds the books as they stood at its end, even when the automatic
// decisions act on the first day of the next quarter.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/vb.h"
#include "decisions/typed_decisions.h"
#include "engine/automatic_decisions.h"
#include "engine/daily_step.h"
#include "headless_runner.h"
#include "support/temp_folder.h"

namespace krvg::headless {
namespace {

namespace fs = std::filesystem;
using krvg::testing::TempFolder;

TEST(QuarterSnapshotTest, ALoanGrantedOnTheFirstDayOfAQuarterCountsInThatQuarterNotTheOneBefore) {
  TempFolder folder;
  const fs::path app = folder.path() / "game";
  PrepareProgramFolder(app);
  HeadlessGame game(app, 3, 0);
  GameContext& ctx = game.Context();
  const double april1 = DateSerial(2012, 4, 1);

  // The automatic decisions fall due on the first heartbeat of 1 April whatever their rhythm
  // was in March: after 31 March's work they count as last run on 29 March at noon.
  ctx.Heartbeat.Procedures.RunDailySimulationStep = [&](GameContext& g) {
    RunDailySimulationStep(g);
    if (Int(g.GameDate) == april1 - 1) g.Heartbeat.LastAutomaticRunDate = april1 - 2.5;
  };
  // Alpha takes a loan, paid out at once, in its first automatic decisions of quarter 2.
  double grantedOn = 0.0;
  int loanAccount = -1;
  ctx.Heartbeat.Procedures.MakeAutomaticDecisions = [&](GameContext& g, int c) {
    MakeAutomaticDecisions(g, c);
    if (c != 1 || grantedOn != 0.0 || g.GameDate < april1) return;
    grantedOn = g.GameDate;
    const IntakeResult result = LoanApplication{.loanType = 102,
                                                .amount = 20000000.0,
                                                .effectiveDay = static_cast<int32_t>(Round(g.GameDate + 2.0)),
                                                .repaymentCode = 50,
                                                .rate = 14.0,
                                                .account = 0}
                                    .Submit(g, 1);
    ASSERT_TRUE(result.accepted) << result.refusal;
    ReadCompanyFile(g, kCompareSlot, kLivePeriod, 1);
    loanAccount = g.CompareCompany.NumberOfAccounts - 1;
  };

  ASSERT_TRUE(game.Start()) << game.Failure();
  while (ctx.GameDate < april1 + 3 && ctx.ClockRunning) game.Step(250);
  ASSERT_TRUE(ctx.ClockRunning) << game.Failure();
  ASSERT_EQ(Int(grantedOn), april1);
  ASSERT_GE(loanAccount, 2);

  ReadCompanyFile(ctx, kCompareSlot, 1, 1);
  const CompanyData quarter1 = ctx.CompareCompany;
  ReadCompanyFile(ctx, kCompareSlot, kLivePeriod, 1);
  const CompanyData& live = ctx.CompareCompany;

  // Quarter 1 closes without the loan: no account for it, no principal.
  EXPECT_LE(quarter1.NumberOfAccounts, loanAccount);
  EXPECT_EQ(quarter1.AccountPrincipal(loanAccount), 0.0f);
  // The live books carry it from quarter 2 on.
  EXPECT_EQ(live.NumberOfAccounts, loanAccount + 1);
  EXPECT_EQ(live.AccountPrincipal(loanAccount), -20000000.0f);
}

}  // namespace
}  // namespace krvg::headless
