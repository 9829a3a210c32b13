// A small game for the tests of the game day and the automatic decisions: a GameContext in the
// small world (a fresh program folder, 3 corporations, 4 regions, 3 catalogue products, the
// parameter tables at their defaults), one row of the price-index schedule (prime rate 9, every
// index 100, wage 30), securities quoted at 100.0 and materials at 20.0, and a live company file
// for each corporation.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/company_data.h"
#include "data/company_file.h"
#include "data/dates.h"
#include "decisions/parameter_tables.h"
#include "decisions/quotes.h"
#include "engine/game_context.h"
#include "support/fakes.h"
#include "support/small_world.h"
#include "support/temp_folder.h"

namespace krvg::testing {

class DailyFixture : public ::testing::Test {
 protected:
  DailyFixture() {
    ctx.SetRandom(&random);
    ctx.SetHooks(&hooks);
    SetUpSmallWorld(ctx, folder.path());
    ctx.BaseYear = 2011;
    auto& row = ctx.PriceIndexTable[0];
    row[0] = static_cast<float>(DateSerial(2012, 1, 1));
    row[1] = 9.0f;
    for (int r = 0; r < 4; ++r) {
      row[static_cast<size_t>(2 + 3 * r)] = 100.0f;
      row[static_cast<size_t>(3 + 3 * r)] = 100.0f;
      row[static_cast<size_t>(4 + 3 * r)] = 30.0f;
    }
    ctx.PriceTableCount = 1;
    ctx.PriceTableIndex = 0;
    InitExchangeQuotes(ctx);
    ctx.GameDate = DateSerial(2012, 2, 10) + 0.25;
    ctx.CurrentQuarter = 1;
    ctx.LastQuarterSeen = 1;
    for (int c = 1; c <= 3; ++c) {
      StartCompany(ctx.WorkCompany);
      WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, c);
    }
    ctx.WorkCompany = CompanyData{};
  }

  // Markets in regions 0 and 1, catalogue products 0 and 1 adopted, units in regions 0 and 1 with
  // no stock, accounts 0 (current account) and 1 (overdraft), cash 10,000,000.
  static void StartCompany(CompanyData& c) {
    c = CompanyData{};
    c.NumberOfSecurities = 3;
    c.NumberOfMarkets = 2;
    c.NumberOfAdoptedProducts = 2;
    c.NumberOfUnits = 2;
    c.NumberOfAccounts = 2;
    c.MarketRegions[1] = 1;
    c.AdoptedProducts[1] = 1;
    c.UnitRegions[1] = 1;
    c.AccountTypes = {0, 1};
    c.OpenMarketsMask = 3;
    c.AvailableProductsMask = 3;
    c.CashBalance = 10000000.0;
    c.ShareCapital = 10000000.0f;
    for (int j = 0; j < 2; ++j) c.DevelopmentLevel(j) = 1.0f;
  }

  // The corporation's live file, read whole into a copy of its own (ctx is not touched).
  std::unique_ptr<CompanyData> ReadFile(int period, int corporation = 1) const {
    return ReadCompanyCopy(ctx.AppFolder, period, corporation);
  }
  std::unique_ptr<CompanyData> ReadLive(int corporation = 1) const { return ReadFile(kLivePeriod, corporation); }

  // Reads the live file whole, lets the test change it, and writes it back whole.
  void EditLive(const std::function<void(CompanyData&)>& edit, int corporation = 1) {
    EditLiveCompany(ctx.AppFolder, edit, corporation);
  }

  TempFolder folder;
  SeededRandom random{7};
  RecordingUiHooks hooks;
  GameContext ctx;
};

}  // namespace krvg::testing
