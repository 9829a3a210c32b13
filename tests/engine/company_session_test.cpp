#include "engine/company_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/files.h"
#include "decisions/decision_model.h"
#include "decisions/parameter_tables.h"
#include "engine/game_context.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

// Three corporations in a world of 2 regions and 2 products at the default parameters, start case
// 3, game date 31 December 2011. The initial company file holds one unit with finished goods of
// 100,000, cash of 150,000 with 1,000 of interest earned on the current account, share capital of
// 120,000 and retained profit of 10,000 brought in: an income of 131,000 before provision and tax.
class CompanySession : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.AppFolder = folder.path();
    testing::CreateGameFolders(ctx.AppFolder);
    ctx.NumberOfCorporations = 3;
    ctx.NumberOfRegions = 2;
    ctx.NumberOfProducts = 2;
    SetDefaultParameters(ctx);
    FillParameterTables(ctx);
    ctx.StartCase = 3;
    ctx.BaseYear = 2011;
    ctx.Control.ControlStartYear = 2011;
    ctx.GameDate = DateSerial(2011, 12, 31);

    CompanyData& w = ctx.WorkCompany;
    w.NumberOfUnits = 1;
    w.NumberOfAdoptedProducts = 1;
    w.NumberOfAccounts = 3;
    w.AvailableProductsMask = 1;
    w.FinishedGoodsValue(0, 0) = 100000.0f;
    w.CashBalance = 150000.0;
    w.AccruedInterest(0) = 1000.0f;
    w.ShareCapital = 120000.0f;
    w.RetainedProfitAtYearStart = 10000.0f;
    w.OpeningTaxDue = 300.0f;
    w.CumulativeDividends = 55.0f;
    w.AccountRepaymentCodes(2) = 30.0f;
    WriteCompanyFile(ctx, kWorkSlot, kInitialFilePeriod, 3);
    ctx.WorkCompany = CompanyData{};
  }
  CompanyData Read(int period, int c) {
    ReadCompanyFile(ctx, kCompareSlot, period, c);
    return ctx.CompareCompany;
  }

  testing::TempFolder folder;
  GameContext ctx;
};

TEST_F(CompanySession, ClosesTheOpeningYearBetweenTheQuarterZeroAndTheLiveFile) {
  StartCompanySession(ctx, 2);
  EXPECT_EQ(ctx.ActivityFlags[2], 1);

  // The quarter-0 file is the initial state: interest unpaid, cash before it.
  const CompanyData q0 = Read(0, 2);
  EXPECT_EQ(q0.CashBalance, 150000.0);
  EXPECT_EQ(q0.AccruedInterest(0), 1000.0f);
  EXPECT_EQ(q0.InitialCash, 0.0f);

  // X = 131,000 and H = 10,000: the provision takes its maximum of 45,000, the tax is 30 % of
  // 86,000 = 25,800, and 131,000 - 45,000 - 10,000 - 25,800 = 50,200 is retained in the year.
  const CompanyData live = Read(kLivePeriod, 2);
  EXPECT_EQ(live.CashBalance, 151000.0);
  EXPECT_EQ(live.AccruedInterest(0), 0.0f);
  EXPECT_EQ(live.InitialCash, 151000.0f);
  EXPECT_EQ(live.CumulativeDividends, 0.0f);
  EXPECT_EQ(live.IncomeAtYearStart, 131000.0f);
  EXPECT_EQ(live.IncomeAtQuarterStart, 131000.0f);
  for (float provision : {live.WritedownProvisionAtStart, live.OpeningWritedownProvision,
                          live.WritedownProvisionAtQuarterStart})
    EXPECT_FLOAT_EQ(provision, 45000.0f);
  for (float tax : {live.TaxAtStart, live.TaxAtYearStart, live.TaxAtQuarterStart}) EXPECT_FLOAT_EQ(tax, 25800.0f);
  // The tax due adds the year's tax to what was due at the start of it.
  for (float due : {live.TaxDueAtStart, live.OpeningTaxDue, live.TaxDueAtQuarterStart})
    EXPECT_FLOAT_EQ(due, 300.0f + 25800.0f);
  for (float retained : {live.RetainedProfitAtStart, live.RetainedProfitAtYearStart,
                         live.RetainedProfitAtQuarterStart})
    EXPECT_FLOAT_EQ(retained, 10000.0f + 50200.0f);

  // The decision files of start case 3 are seeded: a holding, a loan and the structure.
  EXPECT_EQ(fs::file_size(DecisionFilePath(ctx, DecisionFile::Transactions, 2)), 34u);
  EXPECT_EQ(ctx.Decisions.LoanApplications.Count(2), 1);
  EXPECT_EQ(ReadDecisionFile<StructuralDecisionRecord>(ctx, DecisionFile::Structural, 2).size(), 2u);
}

TEST_F(CompanySession, LeavesCorporationOnesQuarterZeroStateInTheWorkingCopy) {
  StartCompanySession(ctx, 1);
  // Mark corporation 1's quarter-0 file so that it can be told from corporation 2's.
  ReadCompanyFile(ctx, kWorkSlot, 0, 1);
  ctx.WorkCompany.CashBalance = 7.0;
  WriteCompanyFile(ctx, kWorkSlot, 0, 1);
  ctx.LiveCompany.CashBalance = 99.0;

  StartCompanySession(ctx, 2);

  EXPECT_EQ(ctx.WorkCompany.CashBalance, 7.0);
  EXPECT_EQ(ctx.LiveCompany.CashBalance, 99.0);  // the display copy is not touched
  EXPECT_EQ(Read(0, 2).CashBalance, 150000.0);
  EXPECT_EQ(ctx.Decisions.DecisionQueue.size(), 2u);  // one loan instalment each
}

TEST_F(CompanySession, RefusesAnUnknownCorporationOrAMissingInitialFileBeforeWritingAnything) {
  for (int c : {0, 4, -1}) EXPECT_THROW(StartCompanySession(ctx, c), std::invalid_argument) << c;
  ctx.StartCase = 5;  // no initial file 5
  EXPECT_THROW(StartCompanySession(ctx, 1), DataFileError);
  EXPECT_FALSE(fs::exists(CompanyFilePath(ctx, 0, 1)));
  EXPECT_FALSE(fs::exists(CompanyFilePath(ctx, kLivePeriod, 1)));
  EXPECT_EQ(ctx.ActivityFlags[1], 0);
}

// A corporation's opening files are one set: a start whose last file the disk refuses leaves none
// of them, neither on the disk nor waiting in the store for a later write, and nothing of it in the
// pending lists and the queue; once the disk takes the files the start goes through.
TEST_F(CompanySession, AStartTheDiskRefusesLeavesNothingOfIt) {
  StartCompanySession(ctx, 1);
  const DecisionModel before = ctx.Decisions;
  const std::vector<fs::path> files = {
      CompanyFilePath(ctx, 0, 2), CompanyFilePath(ctx, kLivePeriod, 2),
      DecisionFilePath(ctx, DecisionFile::Transactions, 2), DecisionFilePath(ctx, DecisionFile::LoanApplications, 2),
      DecisionFilePath(ctx, DecisionFile::Structural, 2)};
  {
    FileSwapLimits limits;
    limits.refused = files.back();
    EXPECT_THROW(StartCompanySession(ctx, 2), DataFileError);
  }
  for (const fs::path& f : files) EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_TRUE(ctx.Decisions == before);
  ctx.Files().Flush();
  for (const fs::path& f : files) EXPECT_FALSE(fs::exists(f)) << f << " was still waiting";

  StartCompanySession(ctx, 2);
  for (const fs::path& f : files) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_EQ(ctx.Decisions.LoanApplications.Count(2), 1);
  EXPECT_EQ(ctx.Decisions.DecisionQueue.size(), 2u);
}

}  // namespace
}  // namespace krvg
