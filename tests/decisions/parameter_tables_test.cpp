/*
 * Checks the parameter tables. SetDefaultParameters sets the 110 defaults. FillParameterTables
 * spreads them over the regional, product, tariff, finance and other tables and sets the base year
 * and bourse updates per day. Every table accessor checks its indices and throws std::out_of_range
 * naming the table. A world too large for any table is refused, with the offending table or
 * dimension named, before any cell is written; ParameterTableFault reports the same condition as a
 * string. Each test sets the world's size on a fresh context and reads cells back through the
 * accessors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "decisions/decision_context.h"
#include "decisions/parameter_tables.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

class ParameterTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CreateGameFolders(folder.path());
    ctx.AppFolder = folder.path();
    SetDefaultParameters(ctx);
  }
  void World(int regions, int products, int securities) {
    ctx.NumberOfRegions = static_cast<uint8_t>(regions);
    ctx.NumberOfProducts = static_cast<uint8_t>(products);
    ctx.LiveCompany.NumberOfSecurities = static_cast<int16_t>(securities);
  }
  testing::TempFolder folder;
  DecisionContext ctx;
};

TEST_F(ParameterTablesTest, DefaultsHoldTheListInOrder) {
  // Defaults are indexed from 0 to 109.
  const auto& D = ctx.Params.DefaultParameters;
  struct Case { int index; float value; };
  const Case cases[] = {{0, 2000}, {15, 0.03f}, {19, 60},   {20, 40},      {22, 5},     {23, 1},
                        {34, 32000}, {35, 20},  {40, 20},   {41, 20},      {42, 0.01f}, {45, 50},
                        {52, 2},    {54, 15},   {55, 15},   {58, -2},      {62, 100000}, {66, 2},
                        {67, 40},   {72, 500000}, {77, 15.12f}, {78, 6},   {82, 0},     {87, 0.5f},
                        {88, 100},  {90, 1.5f}, {91, 50},   {104, 2},      {107, 70},   {108, 2011},
                        {109, 1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(D(c.index), c.value) << "default " << c.index;
}

TEST_F(ParameterTablesTest, FillsEveryTableForThreeRegionsFourProducts) {
  World(3, 4, 2);
  FillParameterTables(ctx);
  const ParameterTables& T = ctx.Params;
  EXPECT_EQ(ctx.BaseYear, 2011);
  EXPECT_EQ(ctx.BourseUpdatesPerDay, 1);
  for (int r = 0; r < 3; ++r) {
    EXPECT_FLOAT_EQ(T.RegionalInvestmentParameters(14, r), 20);
    EXPECT_FLOAT_EQ(T.RegionalInvestmentParameters(19, r), 60);
    EXPECT_FLOAT_EQ(T.ImprovementParameters(r, 11), 32000);
    // A region uses rows 0 to 60: market introduction, then the product groups.
    EXPECT_FLOAT_EQ(T.RegionalParameters(r, 0), 15);
    // With 4 products the price block starts at row 2 + 2·4. This is product 2's row.
    EXPECT_FLOAT_EQ(T.RegionalParameters(r, 2 + 2 * 4 + 2), 4);  // price lead time of product 2
    // The advertising block starts at row 2 + 8·4. This is product 3's row.
    EXPECT_FLOAT_EQ(T.RegionalParameters(r, 2 + 8 * 4 + 3), 7);  // advertising lead time
    EXPECT_FLOAT_EQ(T.RegionalParameters(r, 38), 2);
    EXPECT_FLOAT_EQ(T.RegionalParameters(r, 39), 40);
    EXPECT_FLOAT_EQ(T.RegionalParameters(r, 40), 20);  // business-cycle survey charges 40..42
    EXPECT_FLOAT_EQ(T.RegionalParameters(r, 41), 30);
    EXPECT_FLOAT_EQ(T.RegionalParameters(r, 42), 40);
    EXPECT_FLOAT_EQ(T.RegionalParameters(r, 60), 20);
    // Row 61 lies past the 61 rows a region uses and stays 0.
    EXPECT_FLOAT_EQ(T.RegionalParameters(r, 61), 0);
    // Tariff and move rows hold three cells per destination region b.
    for (int b = 0; b < 3; ++b) {
      EXPECT_FLOAT_EQ(T.UnitMoveParameters(r, 3 * b), 40);
      EXPECT_FLOAT_EQ(T.MaterialTariff(r, 3 * b + 2), 5);
      EXPECT_FLOAT_EQ(T.ExpressTariff(r, 3 * b), 2);
      EXPECT_FLOAT_EQ(T.RegularTariff(r, 3 * b + 1), 500);
    }
    // Cell 9 lies past the three cells of each of the 3 regions.
    EXPECT_FLOAT_EQ(T.UnitMoveParameters(r, 9), 0);
  }
  // Region 3 lies outside this 3-region world and is never filled.
  EXPECT_FLOAT_EQ(T.RegionalInvestmentParameters(0, 3), 0);  // no fourth region
  for (int p = 0; p < 4; ++p) {
    EXPECT_FLOAT_EQ(T.ProductParameters(p, 0), 30);  // a new product takes 30 days
    EXPECT_FLOAT_EQ(T.ProductParameters(p, 13), 20);
    EXPECT_FLOAT_EQ(T.ProductParameters(p, 14 + 8 * 2), 10);
    EXPECT_FLOAT_EQ(T.ProductParameters(p, 15 + 8 * 2), 15.12f);
    EXPECT_FLOAT_EQ(T.ProductParameters(p, 37), 20);
    EXPECT_FLOAT_EQ(T.ProductParameters(p, 38), 0);
  }
  EXPECT_FLOAT_EQ(T.ProductionParameters(1, 11), 12.8f);
  EXPECT_FLOAT_EQ(T.ProductionParameters(3, 11), 50);
  EXPECT_FLOAT_EQ(T.ProductionParameters(0, 12), 0);
  EXPECT_FLOAT_EQ(T.SurveyParameters(30), 20);
  EXPECT_FLOAT_EQ(T.SurveyParameters(35), 20);
  EXPECT_FLOAT_EQ(T.SurveyParameters(36), 20);
  EXPECT_FLOAT_EQ(T.FinanceParameters(2), 1.75f);
  EXPECT_FLOAT_EQ(T.FinanceParameters(16), 20);
  EXPECT_FLOAT_EQ(T.FinanceParameters(20), 100);
  EXPECT_FLOAT_EQ(T.FinanceParameters(21), 0.02f);
  EXPECT_FLOAT_EQ(T.FinanceParameters(22), 1.5f);
  // Two securities fill 17 + 2·3 = 23 cells, indices 0 to 22.
  EXPECT_FLOAT_EQ(T.FinanceParameters(23), 0);  // no third security
  EXPECT_FLOAT_EQ(T.AccountingParameters(13), 2);
}

TEST_F(ParameterTablesTest, EmptyWorldSetsTheYearAndWritesNoFile) {
  ctx.BaseYear = 1999;
  World(0, 0, 0);
  FillParameterTables(ctx);
  // The base year is reset from 1999 even when no table has any region or product.
  EXPECT_EQ(ctx.BaseYear, 2011);
  EXPECT_EQ(ctx.BourseUpdatesPerDay, 1);
  EXPECT_FLOAT_EQ(ctx.Params.FinanceParameters(7), 30);
  // An empty world writes no parameter file at all.
  EXPECT_TRUE(fs::is_empty(folder.path() / "Files" / "Parameters"));
}

TEST_F(ParameterTablesTest, IndexOutsideATableThrows) {
  ParameterTables& T = ctx.Params;
  // The valid ranges are defaults 0..109, finance 0..40, regional rows 0..200 of regions 0..20,
  // move cells 0..40 and material tariff cells 0..60.
  EXPECT_THROW(T.DefaultParameters(110), std::out_of_range);
  EXPECT_THROW(T.FinanceParameters(-1), std::out_of_range);
  EXPECT_THROW(T.FinanceParameters(41), std::out_of_range);
  EXPECT_THROW(T.RegionalParameters(21, 0), std::out_of_range);
  EXPECT_THROW(T.RegionalParameters(0, 201), std::out_of_range);
  EXPECT_THROW(T.UnitMoveParameters(0, 41), std::out_of_range);
  EXPECT_THROW(T.MaterialTariff(0, 61), std::out_of_range);
  try {
    // A write through the accessor is range-checked just like a read.
    T.ProductParameters(3, 151) = 1;
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("ProductParameters"), std::string::npos) << e.what();
  }
}

TEST_F(ParameterTablesTest, WorldThatPassesTheTablesIsRefusedBeforeAnyCell) {
  struct Case { int R, P, S; const char* names; };
  const Case cases[] = {{4, 11, 1, "ProductionParameters"}, {14, 1, 1, "UnitMoveParameters"},
                        {1, 20, 1, "RegionalParameters"},   {2, 3, 9, "FinanceParameters"},
                        {22, 1, 0, "regions"},              {1, 1, 12, "securities"}};
  for (const Case& c : cases) {
    World(c.R, c.P, c.S);
    try {
      FillParameterTables(ctx);
      ADD_FAILURE() << c.R << " regions, " << c.P << " products, " << c.S << " securities were taken";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
    // The first cell is still 0, because the refusal comes before any cell is written.
    EXPECT_FLOAT_EQ(ctx.Params.RegionalInvestmentParameters(0, 0), 0);
    EXPECT_EQ(ParameterTableFault(c.R, c.P, c.S).empty(), false);
  }
  // The largest worlds that fit.
  EXPECT_EQ(ParameterTableFault(13, 3, 8), "");
  EXPECT_EQ(ParameterTableFault(1, 19, 8), "");
  EXPECT_EQ(ParameterTableFault(4, 10, 3), "");
}

}  // namespace
}  // namespace krvg
