/*
 * Checks the authored world of start case 7 through its own files, before any session runs. It
 * covers the control file's counts and names, the scenario figures of the initial company file,
 * and an opening balance sheet summed by hand. It starts a game through the parameter tables, the
 * exchange quotes and the price index. It also checks the validator's messages for files broken
 * one way at a time. Each test gets a fresh temporary folder with the world authored into it and
 * reads it through a DecisionContext pointed there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data/company_file.h"
#include "data/data_context.h"
#include "data/files.h"
#include "data/general_control.h"
#include "decisions/decision_context.h"
#include "decisions/parameter_tables.h"
#include "decisions/quotes.h"
#include "decisions/world_validator.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "world_author.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CreateGameFolders(folder.path());
    world::AuthorWorld(folder.path());
    ctx.AppFolder = folder.path();
  }
  // The validator cases break or delete these two files, and the expected messages name them by
  // these file names.
  fs::path ControlFile() const { return folder.path() / "Files" / "Initial Files" / "InitialGeneralControlhaa.krvg"; }
  fs::path CompanyFile() const { return folder.path() / "Files" / "Initial Files" / "Initial_Company_Filehaa.krvg"; }
  testing::TempFolder folder;
  DecisionContext ctx;
};

TEST_F(WorldTest, ControlFileDescribesTheWorldOfGameSeven) {
  // The counts and names on ctx are checked after ApplyGeneralControl, while ctx.Control is
  // checked for the fields as read.
  ReadGeneralControlFile(ctx, 7, 0);
  ApplyGeneralControl(ctx);
  EXPECT_EQ(ctx.NumberOfCorporations, 3);
  EXPECT_EQ(ctx.NumberOfRegions, 4);
  EXPECT_EQ(ctx.NumberOfProducts, 3);
  EXPECT_EQ(ctx.NumberOfSecurities(), 3);
  EXPECT_EQ(ctx.NumberOfAccountTypes, 4);
  EXPECT_EQ(ctx.StartCase, 7);
  EXPECT_EQ(ctx.Control.ControlStartCase, 7);
  EXPECT_EQ(ctx.Control.ControlStartYear, 2011);
  EXPECT_EQ(ctx.BourseUpdatesPerDay, 1);
  EXPECT_EQ(ctx.BalanceType, 0);
  // Activity flags are indexed by corporation number from 1, so the three corporations use indices
  // 1 to 3; index 4 of the control's flags, past the last corporation, stays zero.
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(ctx.ActivityFlags[static_cast<size_t>(c)], 1) << c;
  EXPECT_EQ(ctx.Control.ControlCorporationFlags[4], 0);
  const char* accountTypes[] = {"Current Account", "Overdraft", "Straight Loan", "Annuity Loan"};
  for (int k = 0; k < 4; ++k) {
    std::string name = accountTypes[k];
    // Names are fixed-width: "Overdraft" has 9 characters and is expected with 11 trailing spaces
    // to fill 20.
    name.resize(20, ' ');
    EXPECT_EQ(ctx.AccountTypeNames[static_cast<size_t>(k)], name);
  }
  // Every region, product and security has a name of its own.
  auto named = [](const NameTable& t, int n) {
    // Each name must be 20 characters long, hold at least one non-blank and differ from every name
    // before it, which checks every pair once.
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(t[static_cast<size_t>(i)].size(), 20u);
      EXPECT_NE(t[static_cast<size_t>(i)].find_first_not_of(' '), std::string::npos) << i;
      for (int k = 0; k < i; ++k) EXPECT_NE(t[static_cast<size_t>(i)], t[static_cast<size_t>(k)]);
    }
  };
  named(ctx.RegionNames, 4);
  named(ctx.ProductNames, 3);
  named(ctx.SecurityNames, 3);
}

TEST_F(WorldTest, InitialCompanyFileHoldsTheScenarioFigures) {
  // Here the number 7 is the start case of the initial file, not a corporation.
  ReadCompanyFile(ctx, kWorkSlot, kInitialFilePeriod, 7);
  const CompanyData& w = ctx.WorkCompany;
  EXPECT_EQ(w.NumberOfSecurities, 3);
  EXPECT_EQ(w.NumberOfMarkets, 2);
  EXPECT_EQ(w.NumberOfAdoptedProducts, 2);
  EXPECT_EQ(w.NumberOfUnits, 2);
  EXPECT_EQ(w.NumberOfAccounts, 3);
  EXPECT_EQ(w.DecisionAreaMask[0], INT32_MIN);  // every area open
  EXPECT_EQ(w.DecisionAreaMask[1], INT32_MIN);
  EXPECT_DOUBLE_EQ(w.CashBalance, 50000000.0);
  EXPECT_FLOAT_EQ(w.InitialCash, 50000000.0f);
  // 10,000 units bought for 1,000,000 make a purchase price of 100 per unit.
  EXPECT_FLOAT_EQ(w.SecurityUnits(0), 10000.0f);
  EXPECT_FLOAT_EQ(w.SecurityPurchaseValues(0), 1000000.0f);
  EXPECT_FLOAT_EQ(w.SecurityUnits(1) + w.SecurityUnits(2), 0.0f);
  // Products 0 and 1 adopted and in effect, markets and units in regions 0 and 1.
  EXPECT_EQ(w.AdoptedProducts[0], 0);
  EXPECT_EQ(w.AdoptedProducts[1], 1);
  // One bit per product: products 0 and 1 give 1 + 2 = 3, and the market mask reads 3 for regions
  // 0 and 1 likewise.
  EXPECT_EQ(w.AvailableProductsMask, 3);
  EXPECT_EQ(w.MarketRegions[0], 0);
  EXPECT_EQ(w.MarketRegions[1], 1);
  EXPECT_EQ(w.OpenMarketsMask, 3);
  EXPECT_EQ(w.UnitRegions[0], 0);
  EXPECT_EQ(w.UnitRegions[1], 1);
  EXPECT_EQ(w.UnitStatus[0], 0);
  EXPECT_EQ(w.UnitStatus[1], 0);
  for (int u = 0; u < 2; ++u) {
    EXPECT_FLOAT_EQ(w.BuildingsOriginalValue(u) + w.WarehousesOriginalValue(u), 0.0f);  // no investment yet
    EXPECT_GT(w.PlantCapacity(u), 0.0f);
    EXPECT_GT(w.UnitWarehouseCapacity(u), 500.0f);
    EXPECT_FLOAT_EQ(w.UnitProductivity(u), 1.0f);
    for (int j = 0; j < 2; ++j) {
      EXPECT_FLOAT_EQ(w.InventoryAvailable(u, j), 250.0f);
      // Two units, each holding two products at 500,000, make 2,000,000 of finished goods, the
      // whole stock value of the opening balance.
      EXPECT_FLOAT_EQ(w.FinishedGoodsValue(u, j), 500000.0f);
    }
  }
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      EXPECT_GT(w.CurrentPrices(i, j), 0.0f);
      EXPECT_GT(w.AdvertisingEffect(i, j), 0.0f);
    }
  EXPECT_GT(w.DevelopmentLevel(0), 0.0f);
  EXPECT_GT(w.DevelopmentLevel(1), 0.0f);
  // The straight loan on account 2, quarterly repayment.
  EXPECT_EQ(w.AccountTypes[0], 0);
  EXPECT_EQ(w.AccountTypes[1], 1);
  EXPECT_EQ(w.AccountTypes[2], 2);
  // The loan's principal is kept negative; the balance test below negates it back into a positive
  // loan.
  EXPECT_FLOAT_EQ(w.AccountPrincipal(2), -10000000.0f);
  EXPECT_GT(w.InterestRates(2), 0.0f);
  EXPECT_LE(static_cast<int>(w.AccountRepaymentCodes(2)) % 10, 2);
  EXPECT_GT(w.OverdraftFacility, 0.0f);
  for (float capital : {w.ShareCapital, w.ShareCapitalAtStart, w.ShareCapitalAtQuarterStart, w.ShareCapitalAtYearStart})
    EXPECT_FLOAT_EQ(capital, 43000000.0f);
}

TEST_F(WorldTest, OpeningBalanceSheetBalances) {
  ReadCompanyFile(ctx, kWorkSlot, kInitialFilePeriod, 7);
  const CompanyData& w = ctx.WorkCompany;
  // Cash counts as an asset only when it is positive.
  double assets = w.CashBalance > 0 ? w.CashBalance : 0.0;
  double liabilities = 0.0;
  for (int s = 0; s < w.NumberOfSecurities; ++s) assets += w.SecurityPurchaseValues(s);
  for (int u = 0; u < w.NumberOfUnits; ++u) {
    assets += w.MaterialsOnOrderValue(u) + w.MaterialsInTransitValue(u) + w.MaterialsAvailableValue(u) +
              w.MaterialsAllocatedValue(u) + w.BuildingsOriginalValue(u) - w.BuildingsDepreciation(u) +
              w.WarehousesOriginalValue(u) - w.WarehousesDepreciation(u);
    liabilities += w.TradeCreditors(u);
    for (int j = 0; j < w.NumberOfAdoptedProducts; ++j)
      assets += w.WorkInProgressValue(u, j) + w.FinishedGoodsValue(u, j) + w.GoodsInTransitValue(u, j) + w.TradeDebtors(u, j);
  }
  // Accrued interest on account 0 is added to assets, while on accounts 1 onward it is subtracted
  // into liabilities, so a negative accrual there becomes a positive liability.
  assets += w.AccruedInterest(0);
  double loans = 0.0;
  for (int b = 1; b < w.NumberOfAccounts; ++b) liabilities -= w.AccruedInterest(b);
  // Loans start at account 2, which leaves accounts 0 and 1 out; each principal is netted of
  // regular and voluntary repayments and negated, so -10,000,000 with no repayments gives
  // 10,000,000.
  for (int b = 2; b < w.NumberOfAccounts; ++b) loans -= w.AccountPrincipal(b) - w.RegularRepayments(b) - w.VoluntaryRepayments(b);
  EXPECT_DOUBLE_EQ(assets, 53000000.0);
  EXPECT_DOUBLE_EQ(liabilities, 0.0);
  EXPECT_DOUBLE_EQ(loans, 10000000.0);
  // With 53,000,000 of assets, no liabilities and 10,000,000 of loans, the 43,000,000 of share
  // capital leaves exactly zero.
  EXPECT_DOUBLE_EQ(assets - liabilities - loans - w.ShareCapital, 0.0);
}

TEST_F(WorldTest, GeneratedWorldStartsAGame) {
  EXPECT_EQ(ValidateWorldFiles(folder.path()), "");
  testing::SeededRandom rnd(11);
  ctx.SetRandom(&rnd);
  ReadGeneralControlFile(ctx, 7, 0);
  ApplyGeneralControl(ctx);
  SetDefaultParameters(ctx);
  FillParameterTables(ctx);
  InitExchangeQuotes(ctx);
  GeneratePriceIndexTable(ctx, ctx.NumberOfRegions);
  EXPECT_TRUE(fs::exists(folder.path() / "Files" / "Parameters" / "Param33.krvg"));
  // The quotes hold the three securities first, then the four regions from index 3 on.
  for (int s = 0; s < 3; ++s) EXPECT_EQ(ctx.ExchangeQuotes[static_cast<size_t>(s)], 1000);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(ctx.ExchangeQuotes[static_cast<size_t>(3 + r)], 200);
  EXPECT_EQ(ctx.QuoteHistoryLength, 16);
  EXPECT_FLOAT_EQ(ctx.PriceIndexTable[0][13], 30.0f);  // wage level of region 3
}

// Each case re-authors the whole world before breaking it, so one case's damage never carries into
// the next, and the message must name both the file and the fault.
TEST_F(WorldTest, ValidatorRefusesABrokenWorldNamingFileAndFault) {
  auto setControlByte = [&](size_t offset, uint8_t value) {
    // Loads the whole control file, overwrites a single byte and saves the file back in place.
    BinaryImage img = BinaryImage::Load(ControlFile());
    img.PutU8(offset, value);
    img.EnsureSize(img.size() + 20 * 20);  // blank names for what the count adds
    img.Save(ControlFile());
  };
  auto setLoanCode = [&](float code) {
    // A separate DataContext reads, edits and writes the initial company file, leaving the
    // fixture's context unread.
    DataContext edit;
    edit.AppFolder = folder.path();
    ReadCompanyFile(edit, kWorkSlot, kInitialFilePeriod, 7);
    edit.WorkCompany.AccountRepaymentCodes(2) = code;
    WriteCompanyFile(edit, kWorkSlot, kInitialFilePeriod, 7);
  };
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    const char* file;
    const char* fault;
  };
  // Faults are matched as substrings; a securities count of 2 in the control file is reported
  // against the company file, whose 3 securities then disagree with it.
  const Case cases[] = {
      {"a count of 22", [&] { setControlByte(2, 22); }, "InitialGeneralControlhaa.krvg", "regions (22)"},
      {"a missing control file", [&] { fs::remove(ControlFile()); }, "InitialGeneralControlhaa.krvg", "missing"},
      {"a missing company file", [&] { fs::remove(CompanyFile()); }, "Initial_Company_Filehaa.krvg", "missing"},
      {"a loan code ending in 5", [&] { setLoanCode(55.0f); }, "Initial_Company_Filehaa.krvg", "repayment code 55"},
      {"two quoted securities", [&] { setControlByte(4, 2); }, "Initial_Company_Filehaa.krvg", "3 securities"},
      {"eleven products", [&] { setControlByte(3, 11); }, "InitialGeneralControlhaa.krvg", "ProductionParameters"},
      {"nine securities", [&] { setControlByte(4, 9); }, "InitialGeneralControlhaa.krvg", "FinanceParameters"},
      {"an empty control file", [&] { BinaryImage().Save(ControlFile()); }, "InitialGeneralControlhaa.krvg", "empty"},
      {"a control file of header and flags only", [&] { fs::resize_file(ControlFile(), 40); },
       "InitialGeneralControlhaa.krvg", "shorter than its own counts need"},
  };
  for (const Case& c : cases) {
    world::AuthorWorld(folder.path());
    c.breakIt();
    const std::string message = ValidateWorldFiles(folder.path());
    EXPECT_NE(message.find(c.file), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
  }
}

}  // namespace
}  // namespace krvg
