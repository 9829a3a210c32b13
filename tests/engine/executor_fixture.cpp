#include "engine/executor_fixture.h"

#include <gmock/gmock.h>

#include "data/company_file.h"
#include "decisions/parameter_tables.h"
#include "engine/executor.h"

namespace krvg::testing {

ExecutorFixture::ExecutorFixture() {
  CreateGameFolders(folder.path());
  ctx.AppFolder = folder.path();
  ctx.NumberOfCorporations = 3;
  ctx.NumberOfRegions = 4;
  ctx.NumberOfProducts = 3;
  ctx.LiveCompany.NumberOfSecurities = 3;
  SetDefaultParameters(ctx);
  FillParameterTables(ctx);
  ctx.GameDate = kDay + 0.25;
  for (int c = 1; c <= 2; ++c) {
    StartCompany(ctx.WorkCompany);
    WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, c);
  }
  ctx.WorkCompany = CompanyData{};
}

ExecutorFixture::~ExecutorFixture() = default;

void ExecutorFixture::TearDown() { EXPECT_THAT(CheckDecisionConsistency(ctx), ::testing::IsEmpty()); }

void ExecutorFixture::StartCompany(CompanyData& c) {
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
  c.CashBalance = 1000000.0;
  for (int u = 0; u < 2; ++u) {
    c.UnitProductivity(u) = 1.0f;
    c.PlantCapacity(u) = 3840.0f;
    c.UnitWarehouseCapacity(u) = 5000.0f;
  }
}

void ExecutorFixture::RunAt(double gameDate) {
  ctx.GameDate = gameDate;
  ExecuteDueDecisions(ctx);
}

std::unique_ptr<CompanyData> ExecutorFixture::ReadLive(int corporation) const {
  DataContext reader;
  reader.AppFolder = ctx.AppFolder;
  ReadCompanyFile(reader, kCompareSlot, kLivePeriod, corporation);
  return std::make_unique<CompanyData>(reader.CompareCompany);
}

void ExecutorFixture::EditLive(const std::function<void(CompanyData&)>& edit, int corporation) {
  DataContext editor;
  editor.AppFolder = ctx.AppFolder;
  ReadCompanyFile(editor, kWorkSlot, kLivePeriod, corporation);
  edit(editor.WorkCompany);
  WriteCompanyFile(editor, kWorkSlot, kLivePeriod, corporation);
}

}  // namespace krvg::testing
