/*
 * Checks the seeding of a corporation's transactions, loan applications and structural decision
 * files from an initial company file chosen by start case. Initial() builds a corporation in
 * ctx.WorkCompany, and WriteInitial must then save it as initial file n before any Seed call reads
 * it. The seeding writes the decision files and fills the in-memory lists in ctx.Decisions. Loan
 * instalments and pending structural items are put on the decision queue. Most tests end by
 * requiring CheckDecisionConsistency to find no fault.
 */
#include "decisions/seeding.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/files.h"
#include "data/vb.h"
#include "decisions/decision_context.h"
#include "decisions/decision_model.h"
#include "decisions/parameter_tables.h"
#include "decisions/queue.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

// A world of 4 regions and 3 products at the default parameters (a market takes 15 days, a
// product 30, a unit 45 to build, 30 to abolish and 40 to move), base year 2011 and, to tell the
// two years apart, a control start year of 2009. The game date is 31 December 2011.
class Seeding : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.AppFolder = folder.path();
    testing::CreateGameFolders(ctx.AppFolder);
    ctx.NumberOfRegions = 4;
    ctx.NumberOfProducts = 3;
    SetDefaultParameters(ctx);
    FillParameterTables(ctx);
    ctx.BaseYear = 2011;
    ctx.Control.ControlStartYear = 2009;
    ctx.GameDate = DateSerial(2011, 12, 31);
  }

  // Writes initial company file number n: a corporation with one market, one product and one
  // operational unit in effect, and loans on accounts 2 and 3.
  CompanyData& Initial() {
    CompanyData& w = ctx.WorkCompany;
    w = CompanyData{};
    w.NumberOfMarkets = 1;
    w.NumberOfAdoptedProducts = 1;
    w.NumberOfUnits = 1;
    w.NumberOfAccounts = 4;
    w.NumberOfSecurities = 3;
    w.MarketRegions[0] = 1;
    w.AdoptedProducts[0] = 2;
    w.UnitRegions[0] = 1;
    w.OpenMarketsMask = 1;
    w.AvailableProductsMask = 1;
    w.AccountTypes = {0, 1, 3, 2};
    w.AccountPrincipal(2) = -10000000.0f;
    w.InterestRates(2) = 15.75f;
    w.AccountRepaymentCodes(2) = 50.0f;
    w.AccountPrincipal(3) = -4000000.0f;
    w.InterestRates(3) = 12.0f;
    w.AccountRepaymentCodes(3) = 32.0f;
    return w;
  }
  // Saves ctx.WorkCompany, so Initial() and any edits must come before this call.
  void WriteInitial(int n) { WriteCompanyFile(ctx, kWorkSlot, kInitialFilePeriod, n); }

  fs::path File(DecisionFile f, int c = 1) { return DecisionFilePath(ctx, f, c); }
  const std::vector<DecisionQueueEntry>& Queue() { return ctx.Decisions.DecisionQueue; }

  // Returns the date serial as a whole day, as records store days.
  static int32_t Day(int y, int m, int d) { return static_cast<int32_t>(DateSerial(y, m, d)); }

  testing::TempFolder folder;
  DecisionContext ctx;
};

TEST_F(Seeding, StartCaseSevenSeedsOneHoldingOneRunningLoanAndTheStructure) {
  Initial();
  WriteInitial(7);
  SeedTransactionsFile(ctx, 2, 7);
  SeedLoanApplicationsFile(ctx, 2, 7);
  SeedStructuralDecisionsFile(ctx, 2, 7);

  // A 17-byte header plus one 17-byte holding record.
  EXPECT_EQ(fs::file_size(File(DecisionFile::Transactions, 2)), 34u);
  const auto holdings = ReadDecisionFile<TransactionRecord>(ctx, DecisionFile::Transactions, 2);
  ASSERT_EQ(holdings.size(), 1u);
  EXPECT_EQ(holdings[0], (TransactionRecord{0, 1000000.0f, 100.0f, 0.0f, Day(2011, 12, 31)}));

  // A 26-byte header plus one 26-byte loan record.
  EXPECT_EQ(fs::file_size(File(DecisionFile::LoanApplications, 2)), 52u);
  const auto loans = ReadDecisionFile<LoanApplicationRecord>(ctx, DecisionFile::LoanApplications, 2);
  ASSERT_EQ(loans.size(), 1u);
  LoanApplicationRecord expected;
  expected.LoanType = 2;
  expected.ApplicationType = 1;
  expected.Amount = 10000000.0f;
  expected.ApplicationDay = Day(2009, 12, 31);  // dated by the control file's start year
  expected.Instalments = 20;                     // five years, quarterly
  expected.EffectiveDay = Day(2011, 12, 31);
  expected.ApprovalDay = Day(2009, 12, 31);
  expected.RepaymentCode = 50;
  expected.Rate = 15.75f;
  expected.Account = 2;
  EXPECT_EQ(loans[0], expected);
  ASSERT_EQ(ctx.Decisions.LoanApplications.Count(2), 1);
  EXPECT_EQ(ctx.Decisions.LoanApplications[2][0], expected);

  const auto structure = ReadDecisionFile<StructuralDecisionRecord>(ctx, DecisionFile::Structural, 2);
  ASSERT_EQ(structure.size(), 3u);  // one market, one product, one unit, all in effect
  const int32_t start = Day(2009, 12, 31);
  EXPECT_EQ(structure[0], (StructuralDecisionRecord{0, 0, 1, 0, start, start}));
  EXPECT_EQ(structure[1], (StructuralDecisionRecord{1, 0, 2, 0, start, start}));
  EXPECT_EQ(structure[2], (StructuralDecisionRecord{2, 0, 1, 0, start, start}));
  // All structural items are already in effect, so nothing is pending in the list.
  EXPECT_EQ(ctx.Decisions.StructuralDecisions.Count(2), 0);

  // Only the loan's first instalment is queued: a quarter after 31 December.
  ASSERT_EQ(Queue().size(), 1u);
  // The entry holds the first instalment date, code 155, corporation 2 and list index 0.
  EXPECT_EQ(Queue()[0], (DecisionQueueEntry{static_cast<float>(Day(2012, 3, 31)), 155, 2, 0}));
  EXPECT_TRUE(CheckDecisionConsistency(ctx).empty());
}

TEST_F(Seeding, EachStartCaseCreatesItsFiles) {
  struct Case {
    uint8_t startCase;
    int transactions;  // -1 no file, else the number of holdings
    int loans;         // -1 no file, else the number of loans
  } cases[] = {{0, -1, -1}, {1, 0, -1}, {2, 0, 0}, {3, 1, 1}, {4, -1, 1}, {5, 1, 1},
               {6, 1, 2},   {7, 1, 1},  {9, 0, 0}, {12, 0, 0}};
  // Each case uses a new corporation number, so the files of earlier cases do not mix with it.
  int corporation = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE("start case " + std::to_string(k.startCase));
    ++corporation;
    Initial();
    WriteInitial(k.startCase);
    SeedTransactionsFile(ctx, corporation, k.startCase);
    SeedLoanApplicationsFile(ctx, corporation, k.startCase);
    SeedStructuralDecisionsFile(ctx, corporation, k.startCase);

    const fs::path t = File(DecisionFile::Transactions, corporation);
    const fs::path l = File(DecisionFile::LoanApplications, corporation);
    EXPECT_EQ(fs::exists(t), k.transactions >= 0);
    EXPECT_EQ(fs::exists(l), k.loans >= 0);
    // A file created empty has no header; a seeded one a header and its records.
    if (k.transactions >= 0) {
      // An empty file is 0 bytes; otherwise the header and each holding are 17 bytes.
      EXPECT_EQ(fs::file_size(t), k.transactions == 0 ? 0u : 17u * (1 + k.transactions));
    }
    if (k.loans >= 0) {
      EXPECT_EQ(fs::file_size(l), k.loans == 0 ? 0u : 26u * (1 + k.loans));
    }
    // Cases with no loans file must also leave the in-memory list empty.
    EXPECT_EQ(ctx.Decisions.LoanApplications.Count(corporation), std::max(k.loans, 0));
    EXPECT_EQ(ReadDecisionFile<StructuralDecisionRecord>(ctx, DecisionFile::Structural, corporation).size(), 3u);
  }
  EXPECT_TRUE(CheckDecisionConsistency(ctx).empty());
}

TEST_F(Seeding, StartCaseSixRunsAStraightAndAnAnnuityLoan) {
  Initial();
  WriteInitial(6);
  SeedLoanApplicationsFile(ctx, 1, 6);
  const auto loans = ReadDecisionFile<LoanApplicationRecord>(ctx, DecisionFile::LoanApplications, 1);
  ASSERT_EQ(loans.size(), 2u);
  EXPECT_EQ(loans[0].LoanType, 2);  // the loan type is the account's number, not its type
  EXPECT_EQ(loans[0].Account, 2);
  EXPECT_EQ(loans[1].LoanType, 3);
  EXPECT_EQ(loans[1].Account, 3);
  EXPECT_EQ(loans[1].Amount, 4000000.0f);
  EXPECT_EQ(loans[1].Instalments, 36);  // three years, monthly
  EXPECT_EQ(loans[1].Rate, 12.0f);
  ASSERT_EQ(Queue().size(), 2u);
  // Entries follow the accounts' order, not their dates: account 3's monthly 31 January comes
  // after account 2's 31 March.
  EXPECT_EQ(Queue()[0].Date, static_cast<float>(Day(2012, 3, 31)));
  EXPECT_EQ(Queue()[1].Date, static_cast<float>(Day(2012, 1, 31)));
  EXPECT_EQ(Queue()[1].ListIndex, 1);
}

TEST_F(Seeding, TheRepaymentFrequencySetsTheInstalmentsAndTheFirstInstalmentDay) {
  struct Case {
    float code;
    int16_t instalments;
    int32_t first;
  } cases[] = {{50.0f, 20, Day(2012, 3, 31)}, {41.0f, 4, Day(2012, 12, 31)}, {12.0f, 12, Day(2012, 1, 31)}};
  int corporation = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    ++corporation;
    // The code is changed through the reference before WriteInitial saves the file.
    Initial().AccountRepaymentCodes(2) = k.code;
    WriteInitial(4);
    SeedLoanApplicationsFile(ctx, corporation, 4);
    EXPECT_EQ(ctx.Decisions.LoanApplications[corporation][0].Instalments, k.instalments);
    EXPECT_EQ(Queue().back().Date, static_cast<float>(k.first));
  }
}

TEST_F(Seeding, ARepaymentCodeWithoutAFrequencyIsRefusedBeforeAnythingIsWritten) {
  Initial().AccountRepaymentCodes(2) = 45.0f;
  WriteInitial(7);
  try {
    SeedLoanApplicationsFile(ctx, 1, 7);
    FAIL() << "the code 45 was accepted";
  } catch (const DataFileError& e) {
    // The error names the initial company file and the unaccepted code.
    EXPECT_NE(std::string(e.what()).find("Initial_Company_File"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("45"), std::string::npos) << e.what();
  }
  // The refusal leaves no loans file, no list entry and no queue entry behind.
  EXPECT_FALSE(fs::exists(File(DecisionFile::LoanApplications)));
  EXPECT_EQ(ctx.Decisions.LoanApplications.Count(1), 0);
  EXPECT_TRUE(Queue().empty());
}

TEST_F(Seeding, StartCaseEightSeedsTheHoldingsAndLoansOfInitialFileEight) {
  CompanyData& w = Initial();
  w.NumberOfAccounts = 5;
  w.AccountTypes = {0, 1, 3, 2, 2};
  // Account 4 has type 2 and a zero principal.
  w.AccountPrincipal(4) = 0.0f;  // a loan account without principal is still seeded
  w.AccountRepaymentCodes(4) = 11.0f;
  w.SecurityPurchaseValues(0) = 250000.0f;
  w.SecurityPurchaseValues(2) = 70000.0f;  // security 1 is not held
  WriteInitial(8);
  // The working copy is cleared to prove the seeding reads file 8 from disk.
  ctx.WorkCompany = CompanyData{};  // the seeding reads file 8 itself

  SeedTransactionsFile(ctx, 3, 8);
  SeedLoanApplicationsFile(ctx, 3, 8);

  const auto holdings = ReadDecisionFile<TransactionRecord>(ctx, DecisionFile::Transactions, 3);
  ASSERT_EQ(holdings.size(), 2u);
  EXPECT_EQ(holdings[0], (TransactionRecord{0, 250000.0f, 100.0f, 0.0f, Day(2011, 12, 31)}));
  EXPECT_EQ(holdings[1], (TransactionRecord{2, 70000.0f, 100.0f, 0.0f, Day(2011, 12, 31)}));

  const auto loans = ReadDecisionFile<LoanApplicationRecord>(ctx, DecisionFile::LoanApplications, 3);
  ASSERT_EQ(loans.size(), 3u);
  // Start case 8 takes the account's type as loan type, 3 for account 2, where start case 6 takes
  // the account number.
  EXPECT_EQ(loans[0].LoanType, 3);  // the account's type
  EXPECT_EQ(loans[1].LoanType, 2);
  EXPECT_EQ(loans[2].Account, 4);
  EXPECT_EQ(loans[2].Amount, 0.0f);
  // Case 8 dates applications by base year 2011, where case 7 used control start year 2009.
  EXPECT_EQ(loans[0].ApplicationDay, Day(2011, 12, 31));  // dated by the base year
  EXPECT_EQ(ctx.Decisions.LoanApplications.Count(3), 3);
  EXPECT_EQ(Queue().size(), 3u);
  EXPECT_TRUE(CheckDecisionConsistency(ctx).empty());

  // Without holdings the file keeps its header with a count of 0.
  CompanyData& none = Initial();
  none.NumberOfAccounts = 2;
  WriteInitial(8);
  SeedTransactionsFile(ctx, 4, 8);
  SeedLoanApplicationsFile(ctx, 4, 8);
  // The 17-byte header alone, with a count of 0. Without loans, the loans file is its 26-byte
  // header alone.
  EXPECT_EQ(fs::file_size(File(DecisionFile::Transactions, 4)), 17u);
  EXPECT_EQ(DecisionFileImage::Load(ctx, DecisionFile::Transactions, 4).Count(), 0);
  EXPECT_EQ(fs::file_size(File(DecisionFile::LoanApplications, 4)), 26u);
  EXPECT_EQ(ctx.Decisions.LoanApplications.Count(4), 0);
}

TEST_F(Seeding, StructuralItemsNotYetInEffectArePendingAndQueuedForTheEndOfTheirLeadTime) {
  CompanyData& w = Initial();
  w.NumberOfMarkets = 2;
  w.MarketRegions = {1, 3};
  w.OpenMarketsMask = 0b01;  // market 1 is being opened
  w.NumberOfAdoptedProducts = 2;
  w.AdoptedProducts = {2, 0};
  w.AvailableProductsMask = 0b10;  // product position 0 is being adopted
  w.NumberOfUnits = 5;
  w.UnitRegions = {0, 1, 2, 3, 1};
  w.UnitStatus = {0, 1, 2, 3, 4 + 3};  // operational, building, being abolished, abolished, moving to 3
  WriteInitial(2);
  // 31 December + 0.6 rounds to 1 January 2012, the decision day of pending items.
  ctx.GameDate = DateSerial(2011, 12, 31) + 0.6;  // pending items are dated by the rounded game date

  SeedStructuralDecisionsFile(ctx, 1, 2);

  const auto records = ReadDecisionFile<StructuralDecisionRecord>(ctx, DecisionFile::Structural, 1);
  ASSERT_EQ(records.size(), 9u);
  const int32_t start = Day(2009, 12, 31), today = Day(2012, 1, 1);
  auto pending = [&](int lead) { return static_cast<int32_t>(Round(ctx.GameDate + lead)); };
  // Records go markets, then products, then units. Items in effect are dated from the control
  // start; pending ones from today, plus their lead.
  const StructuralDecisionRecord expected[] = {
      {0, 0, 1, 0, start, start},           {0, 1, 3, 0, today, pending(15)},
      {1, 0, 2, 0, today, pending(30)},     {1, 1, 0, 0, start, start},
      {2, 0, 0, 0, start, start},           {2, 1, 1, 0, today, pending(45)},
      {3, 2, 2, 0, today, pending(30)},     {3, 3, 3, 0, start, start},
      {4, 4, 1, 3, today, pending(40)},
  };
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i], expected[i]) << "record " << i;

  const auto& list = ctx.Decisions.StructuralDecisions[1];
  ASSERT_EQ(list.size(), 5u);
  // Each pending item is queued with its intake code; fromRecord gives the record it came from.
  const uint8_t codes[] = {0, 1, 9, 10, 11};
  const size_t fromRecord[] = {1, 2, 5, 6, 8};
  ASSERT_EQ(Queue().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list[static_cast<size_t>(i)], expected[fromRecord[i]]);
    EXPECT_EQ(Queue()[static_cast<size_t>(i)],
              (DecisionQueueEntry{static_cast<float>(expected[fromRecord[i]].EffectiveDay), codes[i], 1, i}));
  }
  EXPECT_TRUE(CheckDecisionConsistency(ctx).empty());
}

TEST_F(Seeding, StructuralRecordsContinueTheCountOfTheFile) {
  Initial();
  WriteInitial(7);
  SeedStructuralDecisionsFile(ctx, 1, 7);
  SeedStructuralDecisionsFile(ctx, 1, 7);
  // The second seeding appends three more records instead of starting a new file.
  EXPECT_EQ(DecisionFileImage::Load(ctx, DecisionFile::Structural, 1).Count(), 6);
  // A 12-byte header plus six 12-byte records.
  EXPECT_EQ(fs::file_size(File(DecisionFile::Structural)), 12u * 7);
}

TEST_F(Seeding, AMoveToARegionOutsideTheWorldIsRefused) {
  CompanyData& w = Initial();
  // Status 4 + 9 means a move to region 9, outside this 4-region world.
  w.UnitStatus[0] = 4 + 9;  // only regions 0 to 3 exist
  WriteInitial(7);
  EXPECT_THROW(SeedStructuralDecisionsFile(ctx, 1, 7), DataFileError);
  // The refusal comes before the file is created or anything is queued.
  EXPECT_FALSE(fs::exists(File(DecisionFile::Structural)));
  EXPECT_TRUE(Queue().empty());
}

}  // namespace
}  // namespace krvg
