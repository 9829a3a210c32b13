// The three corporations of the authored world start their game: their company data files, their
// seeded decision files, the queue, and an opening balance sheet that balances.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/files.h"
#include "data/general_control.h"
#include "decisions/decision_model.h"
#include "decisions/game_session.h"
#include "decisions/parameter_tables.h"
#include "engine/accounting.h"
#include "engine/company_session.h"
#include "engine/game_context.h"
#include "support/temp_folder.h"
#include "world_author.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

// Start-up as the program runs it: reset, control file, parameter tables, then the login starts
// every corporation with the game date at 31 December of the base year.
class WorldSessions : public ::testing::Test {
 protected:
  // The folders must exist before AuthorWorld writes the world into them, and AppFolder is set
  // before every call that takes ctx, since those calls get the game folder only from ctx.
  void SetUp() override {
    testing::CreateGameFolders(folder.path());
    world::AuthorWorld(folder.path());
    ctx.AppFolder = folder.path();
    ResetGameFiles(ctx);
    ReadGeneralControlFile(ctx, world::kWorldGame, 0);
    ApplyGeneralControl(ctx);
    SetDefaultParameters(ctx);
    FillParameterTables(ctx);
    ctx.GameDate = DateSerial(ctx.BaseYear, 12, 31);
    // Corporations are numbered from 1 up to NumberOfCorporations, a count that
    // ApplyGeneralControl takes from the control file, so the sessions can only start after it.
    for (int c = 1; c <= ctx.NumberOfCorporations; ++c) StartCompanySession(ctx, c);
  }
  // Joins a file name under the company files folder onto the game folder through GamePath; the
  // relative part is written with backslashes.
  fs::path CompanyFiles(const std::string& name) { return GamePath(ctx.AppFolder, "\\Files\\Company Files\\" + name); }

  testing::TempFolder folder;
  GameContext ctx;
};

TEST_F(WorldSessions, EveryCorporationHasItsCompanyFilesAndSeededDecisions) {
  ASSERT_EQ(ctx.NumberOfCorporations, 3);
  int loansQueued = 0;
  for (int c = 1; c <= 3; ++c) {
    // The file letter runs one ahead of the corporation number: corporation 1 gets 'b', 2 gets 'c'
    // and 3 gets 'd', so corporation 1's quotation file is Company_Filebquo.krvg.
    const std::string letter(1, static_cast<char>('a' + c));
    SCOPED_TRACE("corporation " + letter);
    EXPECT_TRUE(fs::exists(CompanyFiles("Company_File" + letter + "aaa.krvg")));
    ASSERT_TRUE(fs::exists(CompanyFiles("Company_File" + letter + "quo.krvg")));
    // Fills ctx.CompareCompany; the reference live below points at the same copy, so its counts
    // and loan code belong to this corporation.
    ReadCompanyFile(ctx, kCompareSlot, kLivePeriod, c);
    EXPECT_EQ(ctx.CompareCompany.InitialCash, 50000000.0f);

    // The byte size is checked before the records are parsed, so a file with extra or missing
    // bytes fails even if one record reads back.
    EXPECT_EQ(fs::file_size(CompanyFiles("decisions_transactions" + letter + ".krvg")), 34u);
    const auto holdings = ReadDecisionFile<TransactionRecord>(ctx, DecisionFile::Transactions, c);
    ASSERT_EQ(holdings.size(), 1u);
    EXPECT_EQ(holdings[0].Amount, 1000000.0f);
    EXPECT_EQ(holdings[0].PurchasePrice, 100.0f);

    EXPECT_EQ(fs::file_size(CompanyFiles("decisions_loan_applications" + letter + ".krvg")), 52u);
    const auto structure = ReadDecisionFile<StructuralDecisionRecord>(ctx, DecisionFile::Structural, c);
    const CompanyData& live = ctx.CompareCompany;
    // One structural record is seeded for each market, each adopted product and each unit.
    EXPECT_EQ(structure.size(),
              static_cast<size_t>(live.NumberOfMarkets + live.NumberOfAdoptedProducts + live.NumberOfUnits));

    // One instalment entry, dated a quarter, a year or a month after 31 December by the loan's code.
    const int code = static_cast<int>(live.AccountRepaymentCodes(2));
    // The float code is truncated to int first; a code of 20 gives the quarter's date, 21 the
    // year's and 12 the month's.
    const double first = code % 10 == 0   ? DateSerial(2012, 3, 31)
                         : code % 10 == 1 ? DateSerial(2012, 12, 31)
                                          : DateSerial(2012, 1, 31);
    int entries = 0;
    // All corporations share the queue, so entries of the others are skipped; each entry of this
    // one must carry code 155 and the expected date, compared after narrowing to float.
    for (const DecisionQueueEntry& e : ctx.Decisions.DecisionQueue) {
      if (e.Corporation != c) continue;
      ++entries;
      EXPECT_EQ(e.Code, 155);
      EXPECT_EQ(e.Date, static_cast<float>(first));
    }
    EXPECT_EQ(entries, 1);
    loansQueued += entries;
  }
  EXPECT_EQ(ctx.Decisions.DecisionQueueCount(), loansQueued);  // nothing else is pending at the start
}

TEST_F(WorldSessions, TheOpeningBalanceSheetOfEveryCorporationBalances) {
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    ReadCompanyFile(ctx, kWorkSlot, kLivePeriod, c);
    const CompanyData& w = ctx.WorkCompany;
    // The totals are computed from the work slot into ctx.BalanceWorkTotals, so this call must
    // follow the read.
    ComputeBalanceTotals(ctx, kWorkSlot);
    const BalanceTotals& b = ctx.BalanceWorkTotals;
    EXPECT_EQ(w.CashBalance, 50000000.0);
    EXPECT_EQ(b.ShortTermInvestments, 1000000.0f);
    EXPECT_EQ(b.StockValueTotal, 2000000.0);
    EXPECT_EQ(b.TotalAssets, 53000000.0);
    EXPECT_EQ(b.CurrentLiabilities, 0.0);
    EXPECT_EQ(b.BankLoans, 10000000.0);
    EXPECT_EQ(w.ShareCapital, 43000000.0f);
    EXPECT_EQ(w.RetainedProfitAtStart, 0.0f);
    EXPECT_EQ(w.WritedownProvisionAtStart, 0.0f);
    EXPECT_EQ(w.TaxAtStart, 0.0f);
    const double liabilitiesAndEquity = b.CurrentLiabilities + b.BankLoans + w.ShareCapital +
                                        w.RetainedProfitAtStart + w.WritedownProvisionAtStart + w.TaxAtStart;
    // Assets of 50,000,000 cash, 1,000,000 investments and 2,000,000 stock make 53,000,000, and
    // the 10,000,000 loan plus 43,000,000 share capital make the same on the other side.
    EXPECT_EQ(liabilitiesAndEquity, b.TotalAssets);
  }
}

}  // namespace
}  // namespace krvg
