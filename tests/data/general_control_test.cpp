/*
 * Tests reading, writing and applying a game's general control file inside a temporary folder laid
 * out like the game's own. Tests either author a small world with WriteGeneralControlFile or build
 * the bytes by hand with BinaryImage, then read them into ctx.Control and WorkCompany with
 * ReadGeneralControlFile. ApplyGeneralControl is the later step that copies those values into the
 * context's counts, names and flags and moves the working company to the live one. Further cases
 * cover a missing file, counts beyond their tables, and which sources name a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "data/data_context.h"
#include "data/files.h"
#include "data/general_control.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

// Pads a text with spaces to the 20-character width at which names are read back; callers pass at
// most 20 characters.
std::string Pad(const std::string& s) { return s + std::string(20 - s.size(), ' '); }

class GeneralControlTest : public ::testing::Test {
 protected:
  // Creates the game folders before any file is written, and sets AppFolder so that reads resolve
  // inside the temporary folder.
  void SetUp() override {
    testing::CreateGameFolders(folder.path());
    ctx.AppFolder = folder.path();
  }
  // Path of the control file that game number 7 reads from source 0.
  fs::path InitialFile() const { return folder.path() / "Files" / "Initial Files" / "InitialGeneralControlhaa.krvg"; }

  // A world of two corporations, three regions, two products, one security, three account types.
  void AuthorSmallWorld(DataContext& author) {
    author.AppFolder = folder.path();
    GeneralControlValues& v = author.Control;
    v.ControlCorporationCount = 2;
    v.ControlRegionCount = 3;
    v.ControlProductCount = 2;
    v.ControlAccountTypeCount = 3;
    // The 4 is written to the file, but a read from the initial folder replaces it with the game
    // number.
    v.ControlStartCase = 4;
    v.ControlStartYear = 2011;
    v.ControlBourseSteps = 2;
    v.ControlBalanceType = 1;
    v.ControlCorporationFlags[1] = 1;
    v.ControlCorporationFlags[2] = 7;
    // Index 20 lies past the two corporations, yet it is stored and read back; ApplyGeneralControl
    // still leaves flags past the count at zero.
    v.ControlCorporationFlags[20] = 9;
    v.ControlCorporationNames[1] = "Norsk";
    v.ControlCorporationSecondTexts[1] = "first";
    v.ControlCorporationNames[2] = "Velda";
    v.ControlCorporationSecondTexts[2] = "second";
    v.ControlRegionNames = {"Ostmark", "Lindvale", "Kessa"};
    // The second name is longer than 20 characters and is read back cut to its first 20.
    v.ControlProductNames = {"Tarn Kettle", "A name far beyond twenty characters"};
    v.ControlSecurityNames = {"Harbour Bond"};
    v.ControlAccountTypeNames = {"Current", "Overdraft", "Loan"};
    author.WorkCompany.NumberOfSecurities = 1;
  }

  testing::TempFolder folder;
  DataContext ctx;
};

TEST_F(GeneralControlTest, WrittenWorldReadsBackAndIsApplied) {
  DataContext author;
  AuthorSmallWorld(author);
  WriteGeneralControlFile(author, 7, 0);
  // Fifteen 20-byte records make 300 bytes: after the leading 2 come two texts per corporation,
  // then one record per region, product, security and account type.
  EXPECT_EQ(fs::file_size(InitialFile()), 20u * (2 + 4 + 3 + 2 + 1 + 3));

  ReadGeneralControlFile(ctx, 7, 0);
  const GeneralControlValues& v = ctx.Control;
  EXPECT_EQ(v.ControlCorporationCount, 2);
  EXPECT_EQ(v.ControlRegionCount, 3);
  EXPECT_EQ(v.ControlProductCount, 2);
  EXPECT_EQ(v.ControlAccountTypeCount, 3);
  EXPECT_EQ(v.ControlStartCase, 7);  // the game number, not the 4 in the file
  EXPECT_EQ(v.ControlStartYear, 2011);
  EXPECT_EQ(v.ControlBourseSteps, 2);
  EXPECT_EQ(v.ControlBalanceType, 1);
  EXPECT_EQ(v.ControlCorporationFlags[2], 7);
  EXPECT_EQ(v.ControlCorporationFlags[20], 9);
  EXPECT_EQ(v.ControlCorporationNames[2], Pad("Velda"));
  EXPECT_EQ(v.ControlCorporationSecondTexts[2], Pad("second"));
  EXPECT_EQ(v.ControlProductNames[1], "A name far beyond tw");
  EXPECT_EQ(v.ControlAccountTypeNames[2], Pad("Loan"));
  // The security count is in the working copy before anything is applied.
  EXPECT_EQ(ctx.WorkCompany.NumberOfSecurities, 1);
  EXPECT_EQ(ctx.LiveCompany.NumberOfSecurities, 0);

  // The working company is filled in by hand because ApplyGeneralControl copies it over the live
  // one, which is checked below.
  ctx.WorkCompany.NumberOfUnits = 2;
  ctx.WorkCompany.NumberOfMarkets = 1;
  ctx.WorkCompany.NumberOfAccounts = 3;
  ctx.WorkCompany.UnitStatus = {0, 5};
  ctx.WorkCompany.UnitRegions = {2, 1};
  ctx.WorkCompany.MarketRegions = {2};
  ctx.WorkCompany.AccountTypes = {0, 1, 2};
  ctx.WorkCompany.OpenMarketsMask = 1;
  ApplyGeneralControl(ctx);
  EXPECT_EQ(ctx.NumberOfCorporations, 2);
  EXPECT_EQ(ctx.NumberOfRegions, 3);
  EXPECT_EQ(ctx.NumberOfProducts, 2);
  EXPECT_EQ(ctx.NumberOfAccountTypes, 3);
  EXPECT_EQ(ctx.NumberOfSecurities(), 1);
  EXPECT_EQ(ctx.StartCase, 7);
  EXPECT_EQ(ctx.BaseYear, 2011);
  EXPECT_EQ(ctx.BourseUpdatesPerDay, 2);
  EXPECT_EQ(ctx.BalanceType, 1);
  EXPECT_EQ(ctx.CorporationNames[0], "");  // the game management: the file names no element 0
  EXPECT_EQ(ctx.CorporationNames[1], Pad("Norsk"));
  EXPECT_EQ(ctx.ActivityFlags[2], 7);
  EXPECT_EQ(ctx.ActivityFlags[3], 0);  // beyond the corporations of the world
  EXPECT_EQ(ctx.RegionNames[2], Pad("Kessa"));
  EXPECT_EQ(ctx.SecurityNames[0], Pad("Harbour Bond"));
  EXPECT_EQ(ctx.LiveCompany.NumberOfUnits, 2);
  EXPECT_EQ(ctx.LiveCompany.UnitStatus[1], 5);
  EXPECT_EQ(ctx.LiveCompany.UnitRegions[0], 2);
  EXPECT_EQ(ctx.LiveCompany.MarketRegions[0], 2);
  EXPECT_EQ(ctx.LiveCompany.AccountTypes[2], 2);
  EXPECT_EQ(ctx.LiveCompany.OpenMarketsMask, 1);
}

TEST_F(GeneralControlTest, TextPairsAtTheStartAreSkipped) {
  // A = 1: records 3 and 4 hold a pair to skip, so the first corporation is named at record 5.
  BinaryImage img;
  // Byte 0 is A, bytes 1 and 2 set one corporation and one region, and byte 6 holds the start case
  // 3 that only the preset source keeps.
  img.PutU8(0, 1);
  img.PutU8(1, 1);
  img.PutU8(2, 1);
  img.PutU8(6, 3);
  img.PutText(RecordOffset(3, 20), "skipped", 20);
  img.PutText(RecordOffset(4, 20), "skipped too", 20);
  img.PutText(RecordOffset(5, 20), "Brannor", 20);
  img.PutText(RecordOffset(6, 20), "its second text", 20);
  img.PutText(RecordOffset(7, 20), "Ostmark", 20);
  img.Save(InitialFile());
  ReadGeneralControlFile(ctx, 7, 0);
  EXPECT_EQ(ctx.Control.ControlCorporationNames[1], Pad("Brannor"));
  EXPECT_EQ(ctx.Control.ControlCorporationSecondTexts[1], Pad("its second text"));
  EXPECT_EQ(ctx.Control.ControlRegionNames[0], Pad("Ostmark"));
  EXPECT_EQ(ctx.Control.ControlStartCase, 7);

  // From the preset folder the start case is the file's own.
  fs::copy_file(InitialFile(), folder.path() / "Files" / "Preset Files" / "Special_General_Controlhaa.krvg");
  // Source 1 reads the preset copy, so the start case comes from byte 6 instead of the game
  // number.
  ReadGeneralControlFile(ctx, 7, 1);
  EXPECT_EQ(ctx.Control.ControlStartCase, 3);
}

TEST_F(GeneralControlTest, MissingFileReadsAsAnEmptyWorldAndIsNotCreated) {
  // These prior values show that a missing file resets the counts instead of keeping the old ones.
  ctx.Control.ControlRegionCount = 4;
  ctx.WorkCompany.NumberOfSecurities = 3;
  ReadGeneralControlFile(ctx, 7, 0);
  EXPECT_EQ(ctx.Control.ControlRegionCount, 0);
  EXPECT_EQ(ctx.Control.ControlStartCase, 7);
  EXPECT_EQ(ctx.WorkCompany.NumberOfSecurities, 0);
  EXPECT_FALSE(fs::exists(InitialFile()));
}

TEST_F(GeneralControlTest, CountBeyondItsTableIsRefusedAndChangesNothing) {
  DataContext author;
  AuthorSmallWorld(author);
  WriteGeneralControlFile(author, 7, 0);
  ReadGeneralControlFile(ctx, 7, 0);
  struct Case { int byte; uint8_t value; const char* what; };
  // Each row sets one count byte past its table. The read must throw DataFileError naming the file
  // and the count, and must leave the values of the earlier game 7 read unchanged.
  const Case cases[] = {{1, 21, "corporations"}, {2, 22, "regions"}, {3, 22, "products"},
                        {4, 12, "securities"},   {5, 6, "account types"}};
  for (const Case& c : cases) {
    // The good file is reloaded each round so that only one byte differs, then saved under the
    // name that game number 1 reads.
    BinaryImage img = BinaryImage::Load(InitialFile());
    img.PutU8(static_cast<size_t>(c.byte), c.value);
    img.Save(folder.path() / "Files" / "Initial Files" / "InitialGeneralControlbaa.krvg");
    try {
      ReadGeneralControlFile(ctx, 1, 0);
      ADD_FAILURE() << c.what << " were taken";
    } catch (const DataFileError& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find("InitialGeneralControlbaa.krvg"), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.what), std::string::npos) << msg;
    }
    EXPECT_EQ(ctx.Control.ControlRegionCount, 3);
    EXPECT_EQ(ctx.Control.ControlStartCase, 7);
    EXPECT_EQ(ctx.WorkCompany.NumberOfSecurities, 1);
  }
}

TEST_F(GeneralControlTest, OnlyTheTwoSourcesNameAFile) {
  EXPECT_EQ(GeneralControlFileName(7, 0), "\\Files\\Initial Files\\InitialGeneralControlhaa.krvg");
  EXPECT_EQ(GeneralControlFileName(7, 1), "\\Files\\Preset Files\\Special_General_Controlhaa.krvg");
  // Only sources 0 and 1 and non-negative game numbers are accepted; anything else throws
  // invalid_argument.
  EXPECT_THROW(ReadGeneralControlFile(ctx, 7, 2), std::invalid_argument);
  EXPECT_THROW(ReadGeneralControlFile(ctx, -1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace krvg
