/*
 * Checks that FillParameterTables exports the filled tables to twelve files in Files/Parameters,
 * and that WriteDefaultsFile writes the defaults. Each record is a 4-byte float, counted from 1.
 * Record counts grow with regions, products and securities. A second, smaller export must shrink
 * the files. An export the disk refuses partway must leave every file as it was. Fill sets the
 * world's size on the context before filling; the helpers read records back by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/files.h"
#include "decisions/decision_context.h"
#include "decisions/parameter_files.h"
#include "decisions/parameter_tables.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

class ParameterFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CreateGameFolders(folder.path());
    ctx.AppFolder = folder.path();
    SetDefaultParameters(ctx);
  }
  void Fill(int regions, int products, int securities) {
    ctx.NumberOfRegions = static_cast<uint8_t>(regions);
    ctx.NumberOfProducts = static_cast<uint8_t>(products);
    ctx.LiveCompany.NumberOfSecurities = static_cast<int16_t>(securities);
    FillParameterTables(ctx);
  }
  fs::path File(const std::string& name) const { return folder.path() / "Files" / "Parameters" / name; }
  // Files hold 4-byte records only, so size / 4 is the record count.
  uintmax_t Records(const std::string& name) const { return fs::file_size(File(name)) / 4; }
  float Record(const std::string& name, int record) const {
    return BinaryImage::Load(File(name)).F32(RecordOffset(record, 4));
  }
  testing::TempFolder folder;
  DecisionContext ctx;
};

TEST_F(ParameterFilesTest, EachTableFileHoldsItsCellsOuterIndexFirst) {
  Fill(3, 4, 2);
  struct Case { const char* name; uintmax_t records; };
  const Case cases[] = {{"Param10.krvg", 60}, {"Param11.krvg", 27}, {"Param12.krvg", 36},  {"Param13.krvg", 37},
                        {"Param20.krvg", 48}, {"Param21.krvg", 27}, {"Param22.krvg", 27},  {"Param23.krvg", 27},
                        {"Param30.krvg", 183}, {"Param31.krvg", 152}, {"Param32.krvg", 23}, {"Param33.krvg", 14}};
  for (const Case& c : cases) EXPECT_EQ(Records(c.name), c.records) << c.name;
  // Row 0 of the three regions, then row 1.
  EXPECT_FLOAT_EQ(Record("Param10.krvg", 3), 2000);
  EXPECT_FLOAT_EQ(Record("Param10.krvg", 4), 45);
  // Record 60 is the last one: 20 rows times 3 regions.
  EXPECT_FLOAT_EQ(Record("Param10.krvg", 60), 60);
  // Region 1 of RegionalParameters starts at record 62; product 1 of ProductParameters at 39.
  EXPECT_FLOAT_EQ(Record("Param30.krvg", 62), 15);
  EXPECT_FLOAT_EQ(Record("Param31.krvg", 39), 30);
  EXPECT_FLOAT_EQ(Record("Param32.krvg", 18), 100);
  EXPECT_FLOAT_EQ(Record("Param32.krvg", 23), 1.5f);
  EXPECT_FLOAT_EQ(Record("Param21.krvg", 27), 5);
}

TEST_F(ParameterFilesTest, NoSecuritiesLeaveSeventeenFinanceCells) {
  Fill(2, 2, 0);
  // The finance file holds 17 cells plus 3 per security: 23 for two securities, 17 for none.
  EXPECT_EQ(Records("Param32.krvg"), 17u);
}

TEST_F(ParameterFilesTest, DefaultsFileHoldsTheHundredAndTenValues) {
  WriteDefaultsFile(ctx);
  EXPECT_EQ(Records("Defaults.krvg"), 110u);
  // Record 1 is default index 0. Record 110 is default index 109.
  EXPECT_FLOAT_EQ(Record("Defaults.krvg", 1), 2000);
  EXPECT_FLOAT_EQ(Record("Defaults.krvg", 109), 2011.0f);
  EXPECT_FLOAT_EQ(Record("Defaults.krvg", 110), 1.0f);
}

TEST_F(ParameterFilesTest, SmallerWorldLeavesNoStaleRecords) {
  Fill(4, 3, 3);
  DecisionContext again;
  again.AppFolder = folder.path();
  SetDefaultParameters(again);
  again.NumberOfRegions = 2;
  again.NumberOfProducts = 1;
  again.LiveCompany.NumberOfSecurities = 1;
  FillParameterTables(again);
  // The files must be cut to the new size: 20 rows · 2 regions = 40, and 17 + 3 = 20 finance
  // cells.
  EXPECT_EQ(Records("Param10.krvg"), 40u);
  EXPECT_EQ(Records("Param32.krvg"), 20u);
}

// The twelve files are one export: when the disk refuses the last of them, every one keeps what
// the export before left in it.
TEST_F(ParameterFilesTest, AnExportTheDiskRefusesChangesNoFile) {
  Fill(4, 3, 3);
  std::map<std::string, std::vector<uint8_t>> before;
  for (const auto& entry : fs::directory_iterator(folder.path() / "Files" / "Parameters"))
    before[entry.path().filename().string()] = BinaryImage::Load(entry.path()).bytes();
  ASSERT_EQ(before.size(), 12u);
  DecisionContext again;
  again.AppFolder = folder.path();
  SetDefaultParameters(again);
  again.NumberOfRegions = 2;
  {
    // The limits object lives only inside this block, so the files are compared after the refusal
    // has ended.
    FileSwapLimits limits;
    limits.refused = File("Param33.krvg");
    EXPECT_THROW(FillParameterTables(again), DataFileError);
  }
  // Every one of the twelve files must still hold its 4-region bytes.
  for (const auto& [name, bytes] : before) EXPECT_EQ(BinaryImage::Load(File(name)).bytes(), bytes) << name;
}

TEST_F(ParameterFilesTest, MissingFolderIsReportedByName) {
  fs::remove_all(folder.path() / "Files" / "Parameters");
  try {
    WriteDefaultsFile(ctx);
    FAIL() << "no exception";
  } catch (const DataFileError& e) {
    // The error names the file that could not be written.
    EXPECT_NE(std::string(e.what()).find("Defaults.krvg"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace krvg
