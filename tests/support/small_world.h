// The small world the tests of the decision intake and of the due decisions play in: a fresh
// program folder, 3 corporations, 4 regions, 3 catalogue products and 3 securities, the parameter
// tables filled with the defaults and the game date day kDay at 06:00. The fixture writes the live
// company files its tests start from. After every test the queue and the pending lists must still
// be consistent. Context is DecisionContext or GameContext.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "data/company_data.h"
#include "data/company_file.h"
#include "data/data_context.h"
#include "decisions/decision_context.h"
#include "decisions/decision_model.h"
#include "decisions/parameter_tables.h"
#include "decisions/queue.h"
#include "support/temp_folder.h"

namespace krvg::testing {

// Lays the small world into ctx: a fresh program folder at appFolder, 3 corporations, 4 regions,
// 3 catalogue products, 3 securities and the parameter tables at their defaults. The game date is
// the caller's.
inline void SetUpSmallWorld(DecisionContext& ctx, const std::filesystem::path& appFolder) {
  CreateGameFolders(appFolder);
  ctx.AppFolder = appFolder;
  ctx.NumberOfCorporations = 3;
  ctx.NumberOfRegions = 4;
  ctx.NumberOfProducts = 3;
  ctx.LiveCompany.NumberOfSecurities = 3;
  SetDefaultParameters(ctx);
  FillParameterTables(ctx);
}

// The corporation's company file of the period, read whole into a copy of its own.
inline std::unique_ptr<CompanyData> ReadCompanyCopy(const std::filesystem::path& appFolder, int period,
                                                    int corporation) {
  DataContext reader;
  reader.AppFolder = appFolder;
  ReadCompanyFile(reader, kCompareSlot, period, corporation);
  return std::make_unique<CompanyData>(reader.CompareCompany);
}

// Reads the corporation's live file whole, lets the caller change it, and writes it back whole.
inline void EditLiveCompany(const std::filesystem::path& appFolder, const std::function<void(CompanyData&)>& edit,
                            int corporation) {
  DataContext editor;
  editor.AppFolder = appFolder;
  ReadCompanyFile(editor, kWorkSlot, kLivePeriod, corporation);
  edit(editor.WorkCompany);
  WriteCompanyFile(editor, kWorkSlot, kLivePeriod, corporation);
}

template <typename Context>
class SmallWorldTest : public ::testing::Test {
 protected:
  SmallWorldTest() {
    SetUpSmallWorld(ctx, folder.path());
    ctx.GameDate = kDay + 0.25;
  }

  // Fails the test when CheckDecisionConsistency finds a fault.
  void TearDown() override { EXPECT_THAT(CheckDecisionConsistency(ctx), ::testing::IsEmpty()); }

  // The layout every company of the world has: 3 securities, markets in regions 0 and 1 (mask 3),
  // catalogue products 0 and 1 adopted (mask 3), units 0 and 1 in regions 0 and 1 (operational,
  // productivity 1, 3,840 machine hours a month, warehouse space for 5,000 items), accounts 0 to
  // 2. Nothing else is set.
  static void LayOutCompany(CompanyData& c) {
    c = CompanyData{};
    c.NumberOfSecurities = 3;
    c.NumberOfMarkets = 2;
    c.NumberOfAdoptedProducts = 2;
    c.NumberOfUnits = 2;
    c.NumberOfAccounts = 3;
    c.MarketRegions = {0, 1};
    c.AdoptedProducts = {0, 1};
    c.UnitRegions = {0, 1};
    c.AccountTypes = {0, 1, 2};
    c.OpenMarketsMask = 3;
    c.AvailableProductsMask = 3;
    for (int u = 0; u < 2; ++u) {
      c.UnitProductivity(u) = 1.0f;
      c.PlantCapacity(u) = 3840.0f;
      c.UnitWarehouseCapacity(u) = 5000.0f;
    }
  }

  // Writes the live company file of corporations 1 and 2, each with the company `start` fills in;
  // WorkCompany is left empty.
  void WriteLiveFiles(void (*start)(CompanyData&)) {
    for (int c = 1; c <= 2; ++c) {
      start(ctx.WorkCompany);
      WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, c);
    }
    ctx.WorkCompany = CompanyData{};
  }

  // The corporation's live company file, read whole into a copy of its own (ctx is not touched).
  std::unique_ptr<CompanyData> ReadLive(int corporation = 1) const {
    return ReadCompanyCopy(ctx.AppFolder, kLivePeriod, corporation);
  }

  // Reads the live file whole, lets the test change it, and writes it back whole.
  void EditLive(const std::function<void(CompanyData&)>& edit, int corporation = 1) {
    EditLiveCompany(ctx.AppFolder, edit, corporation);
  }

  DecisionModel& model() { return ctx.Decisions; }

  // Day 41000, the game's day in every test unless it sets another.
  static constexpr double kDay = 41000.0;

  TempFolder folder;
  Context ctx;
};

}  // namespace krvg::testing
