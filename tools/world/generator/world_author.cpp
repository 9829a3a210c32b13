#include "world_author.h"

#include <cstdint>
#include <filesystem>
#include <limits>

#include "data/company_file.h"
#include "data/data_context.h"
#include "data/general_control.h"

namespace krvg::world {

// ---- The world of game 7 ------------------------------------------------------------------------
//
// Counts. Three corporations (Alpha, Beta and Gamma, the ones the player meets), four regions,
// three products, three quoted securities and four account types. The parameter tables bound
// them: 4 regions x 3 products use 12 of the 41 production columns, 4 regions 12 of the 41 move
// columns, 3 securities 26 of the 41 finance cells.
//
// Names. Our own, short and fictional. The regions are places of the game's continent, the
// products household goods a mid-sized maker could build, the securities a bond and two shares.
// The account types are the four the finance windows speak of: 0 the current account, 1 its
// overdraft side, 2 a straight loan and 3 an annuity loan.
//
// Start case 7 and start year 2011: the game's first year is 2012, the parameter tables set the
// same base year. One quotation step a game day, the traditional balance-sheet layout, and
// status 1 (taking part) for each of the three corporations.
//
// ---- The opening state of start case 7 (every corporation starts from it) ------------------------
//
// What the main window tells the player about the scenario, figure for figure:
// - cash 50,000,000;
// - 10,000 units of security 0 bought at 100.0, a book value of 1,000,000 (the first quotation
//   of every security is 100.0, so book and market value agree on the first day);
// - products 0 and 1 adopted and in effect, product 2 not adopted;
// - two operational units, unit 0 in region 0 and unit 1 in region 1, with no capacity investment
//   made: buildings and warehouses carry no book value;
// - markets in regions 0 and 1, in effect, so each unit sells where it stands;
// - 250 items of each adopted product in each unit, valued 500,000 (2,000 an item), 2,000,000 in
//   all;
// - one straight loan of 10,000,000 on account 2;
// - ordinary share capital 43,000,000, also as the share capital at the start of the game, of
//   the quarter and of the year.
// Total assets 50,000,000 + 1,000,000 + 2,000,000 = 53,000,000 = loan 10,000,000 + share capital
// 43,000,000: nothing else carries book value (no raw materials, debtors, creditors or accrued
// interest), so the opening balance sheet balances with no retained profit and no tax.
//
// The rest, chosen so that the units can produce, sell and store from the first game day:
// - plant capacity 32,000 machine hours a month: the activity at which the production overheads
//   cost least per hour, so a unit that runs at capacity runs at its cheapest; at 12.8 machine
//   hours an item that is 2,500 items a month;
// - productivity 1 (shown as 100), no overtime;
// - warehouse space 5,000 items a unit: the opening 500 items and two months of production fit,
//   so no stock pays the holding cost of goods beyond the warehouse at first;
// - price 3,000 an item in every market for both products: half as much again as the 2,000 the
//   opening stock is valued at, so the first sales make a margin the player can see;
// - advertising effect 1 and development level 1: the neutral factors, so the three equal
//   corporations start with equal attraction and spending moves them from there;
// - the loan at 15.75 percent a year, the loan factor 1.75 times the opening prime rate of 9, and
//   repayment code 50: five years, quarterly, the finance window's default period and frequency;
//   its last digit 0 gives 20 quarterly instalments from 31 March of the first year;
// - the current account's rates as the first game day will set them (credit 0.9, overdraft
//   15.75, facility charge 1.8 and excess overdraft 18 percent, all from the prime rate of 9), so
//   the finance window shows the right rates before the first day has run;
// - an overdraft facility of 5,000,000: a tenth of the opening cash, room for a bad month without
//   paying the excess overdraft rate;
// - every decision area open to every workstation: each authority byte 0, which the file keeps as
//   the two words -2,147,483,648.

namespace {

constexpr int kCorporations = 3;
constexpr int kRegions = 4;
constexpr int kProducts = 3;
constexpr int kSecurities = 3;
constexpr int kAccountTypes = 4;

}  // namespace

void AuthorGeneralControl(DataContext& ctx) {
  GeneralControlValues v;
  v.ControlTextPairCount = 0;
  v.ControlCorporationCount = kCorporations;
  v.ControlRegionCount = kRegions;
  v.ControlProductCount = kProducts;
  v.ControlAccountTypeCount = kAccountTypes;
  v.ControlStartCase = kWorldGame;
  v.ControlStartYear = 2011;
  v.ControlBourseSteps = 1;
  v.ControlBalanceType = 0;
  const char* corporations[] = {"Alpha", "Beta", "Gamma"};
  const char* secondTexts[] = {"Corporation 1", "Corporation 2", "Corporation 3"};
  for (int c = 1; c <= kCorporations; ++c) {
    v.ControlCorporationFlags[static_cast<size_t>(c)] = 1;
    v.ControlCorporationNames[static_cast<size_t>(c)] = corporations[c - 1];
    v.ControlCorporationSecondTexts[static_cast<size_t>(c)] = secondTexts[c - 1];
  }
  const char* regions[] = {"Ostvale", "Marrowick", "Sundra Coast", "Heldmoor"};
  for (int r = 0; r < kRegions; ++r) v.ControlRegionNames[static_cast<size_t>(r)] = regions[r];
  const char* products[] = {"Tarn Kettle", "Lumo Lamp", "Veda Chair"};
  for (int p = 0; p < kProducts; ++p) v.ControlProductNames[static_cast<size_t>(p)] = products[p];
  const char* securities[] = {"Harbour Bond", "Ostvale Rail", "Meridan Mining"};
  for (int s = 0; s < kSecurities; ++s) v.ControlSecurityNames[static_cast<size_t>(s)] = securities[s];
  v.ControlAccountTypeNames = {"Current Account", "Overdraft", "Straight Loan", "Annuity Loan", ""};
  ctx.Control = v;
  ctx.WorkCompany.NumberOfSecurities = kSecurities;
}

void AuthorInitialCompany(CompanyData& c) {
  constexpr int32_t kAllOpen = std::numeric_limits<int32_t>::min();
  c.DecisionAreaMask = {kAllOpen, kAllOpen};

  c.NumberOfSecurities = kSecurities;
  c.NumberOfMarkets = 2;
  c.NumberOfAdoptedProducts = 2;
  c.NumberOfUnits = 2;
  c.NumberOfAccounts = 3;
  c.MarketRegions = {0, 1};
  c.AdoptedProducts = {0, 1};
  c.UnitRegions = {0, 1};
  c.UnitStatus = {0, 0};
  c.AccountTypes = {0, 1, 2};
  c.OpenMarketsMask = 0b11;
  c.AvailableProductsMask = 0b11;

  // Cash and capital.
  c.CashBalance = 50000000.0;
  c.InitialCash = 50000000.0f;
  c.ShareCapital = 43000000.0f;
  c.ShareCapitalAtStart = 43000000.0f;
  c.ShareCapitalAtQuarterStart = 43000000.0f;
  c.ShareCapitalAtYearStart = 43000000.0f;

  // Securities: 10,000 units of security 0 at 100.0.
  c.SecurityUnits(0) = 10000.0f;
  c.SecurityPurchaseValues(0) = 1000000.0f;
  c.SecuritiesMarketValue = 1000000.0f;

  // Units, stock and markets.
  for (int u = 0; u < 2; ++u) {
    c.UnitProductivity(u) = 1.0f;
    c.PlantCapacity(u) = 32000.0f;
    c.UnitWarehouseCapacity(u) = 5000.0f;
    for (int j = 0; j < 2; ++j) {
      c.InventoryAvailable(u, j) = 250.0f;
      c.FinishedGoodsValue(u, j) = 500000.0f;
    }
  }
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      c.CurrentPrices(i, j) = 3000.0f;
      c.AdvertisingEffect(i, j) = 1.0f;
    }
  for (int j = 0; j < 2; ++j) c.DevelopmentLevel(j) = 1.0f;

  // Accounts: the current account (0 and 1) and the straight loan on account 2.
  c.OverdraftFacility = 5000000.0f;
  c.FacilityChargeRate = 1.8f;
  c.ExcessOverdraftRate = 18.0f;
  c.InterestRates(0) = 0.9f;
  c.InterestRates(1) = 15.75f;
  c.AccountPrincipal(2) = -10000000.0f;
  c.InterestRates(2) = 15.75f;
  c.AccountRepaymentCodes(2) = 50.0f;
}

void AuthorWorld(const std::filesystem::path& appFolder) {
  std::filesystem::create_directories(appFolder / "Files" / "Initial Files");
  DataContext ctx;
  ctx.AppFolder = appFolder;

  // The files are written afresh, so nothing of an earlier world survives in them.
  std::error_code ec;
  std::filesystem::remove(GeneralControlFilePath(ctx, kWorldGame, 0), ec);
  std::filesystem::remove(CompanyFilePath(ctx, kInitialFilePeriod, kWorldGame), ec);

  AuthorGeneralControl(ctx);
  WriteGeneralControlFile(ctx, kWorldGame, 0);

  ctx.WorkCompany = CompanyData{};
  AuthorInitialCompany(ctx.WorkCompany);
  WriteCompanyFile(ctx, kWorkSlot, kInitialFilePeriod, kWorldGame);
}

}  // namespace krvg::world
