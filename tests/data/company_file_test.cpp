/*
 * Checks how a corporation's state is stored as a file of 4-byte records. CompanyFileLayout sizes
 * the file from five counts: a header, 50 scalar records, then blocks 2 to 74 whose strides follow
 * the counts. WriteCompanyFile and ReadCompanyFile move the whole state between a file and a slot
 * (1 the working copy, 2 the comparison copy). The Blocks variants instead take a text of codes
 * applied in order. Reads refuse damaged files with a DataFileError naming the file, refuse files
 * this game wrote and lost with DamagedFileError, and on the live period refresh windows through
 * the recording hooks.
 */
#include <gtest/gtest.h>

#include "data/company_file.h"
#include "data/data_context.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using testing::RecordingUiHooks;
using testing::TempFolder;

class CompanyFileTest : public ::testing::Test {
 protected:
  // The game folders must exist before any file is written. The hooks record every window refresh
  // a read asks for.
  void SetUp() override {
    testing::CreateGameFolders(folder.path());
    ctx.AppFolder = folder.path();
    ctx.SetHooks(&hooks);
  }

  // Fills the working copy with the given counts and a distinct value in every element.
  void FillWork(int s, int m, int p, int u, int a) {
    CompanyData& w = ctx.WorkCompany;
    w.NumberOfSecurities = static_cast<int16_t>(s);
    w.NumberOfMarkets = static_cast<int16_t>(m);
    w.NumberOfAdoptedProducts = static_cast<int16_t>(p);
    w.NumberOfUnits = static_cast<int16_t>(u);
    w.NumberOfAccounts = static_cast<int16_t>(a);
    for (int i = 0; i < m; ++i) w.MarketRegions[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
    for (int i = 0; i < u; ++i) w.UnitStatus[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 4);
    w.OpenMarketsMask = 0x7FFF0001;
    // The lowest int32 checks that a mask keeps its sign bit through the file.
    w.DecisionAreaMask = {-2147483647 - 1, 5};
    float v = 1.0f;
    for (int n = 2; n <= 74; ++n) {
      BlockView b = w.Block(n);
      for (size_t i = 0; i < BlockStorageLength(b.shape) && i < 441; ++i) b.data[i] = v++;
    }
    w.MonthlyRevenue(1, 2, 11) = -77.5f;
    w.ShareCapital = 43000000.0f;
    w.CashBalance = -1500000.25;
  }

  fs::path Live(int corp) { return CompanyFilePath(ctx, kLivePeriod, corp); }

  TempFolder folder;
  DataContext ctx;
  RecordingUiHooks hooks;
};

TEST_F(CompanyFileTest, RecordLayoutOfASmallCorporation) {
  FillWork(2, 1, 1, 1, 2);
  WriteCompanyFile(ctx, 1, kLivePeriod, 1);
  // 180 records of 4 bytes make 720 bytes.
  EXPECT_EQ(fs::file_size(Live(1)), 720u);
  const CompanyFileLayout L(2, 1, 1, 1, 2);
  EXPECT_EQ(L.totalRecords, 180);
  EXPECT_EQ(L.H, 14);
  // Scalars start at H + 2 = 16 and run 50 records to 65, so block 2 starts at 66.
  EXPECT_EQ(L.ScalarRecord(0), 16);
  EXPECT_EQ(L.ScalarRecord(49), 65);
  EXPECT_EQ(L.base[2], 66);
  EXPECT_EQ(L.base[5], 71);
  EXPECT_EQ(L.base[17], 83);
  EXPECT_EQ(L.base[18], 95);
  EXPECT_EQ(L.base[74], 179);
  const BinaryImage img = BinaryImage::Load(Live(1));
  EXPECT_EQ(img.I32(RecordOffset(14, 4)), 0x7FFF0001);
  // Record 1 holds the first decision mask, record 3 the securities count as a float, and record
  // 14 the open-markets mask.
  EXPECT_EQ(img.I32(RecordOffset(1, 4)), -2147483647 - 1);
  EXPECT_EQ(img.F32(RecordOffset(3, 4)), 2.0f);
  EXPECT_EQ(img.F32(RecordOffset(L.ScalarRecord(3), 4)), 43000000.0f);
}

TEST_F(CompanyFileTest, LayoutsAtSeveralSizesUseTheFullProductsOfTheCounts) {
  const CompanyFileLayout a(3, 4, 5, 6, 7);
  // Here the header is 36 records and the scalars run from 38 to 87, so block 2 starts at 88.
  EXPECT_EQ(a.H, 36);
  EXPECT_EQ(a.ScalarRecord(0), 38);
  EXPECT_EQ(a.base[2], 88);
  EXPECT_EQ(a.base[4], 94);
  EXPECT_EQ(a.base[5], 98);
  EXPECT_EQ(a.base[6], 128);
  EXPECT_EQ(a.base[17], 458);
  // Indices (1,2,11) of block 17 lie 12·5·1 + 12·2 + 11 = 95 records past its base. The strides
  // follow the counts, not the 21-wide tables in memory.
  EXPECT_EQ(a.base[17] + 12 * 5 * 1 + 12 * 2 + 11, 553);
  EXPECT_EQ(a.base[18], 818);
  EXPECT_EQ(a.base[25], 1358);
  EXPECT_EQ(a.base[26], 1378);
  EXPECT_EQ(a.base[29], 1658);
  EXPECT_EQ(a.base[30], 1678);
  EXPECT_EQ(a.base[33], 1693);
  EXPECT_EQ(a.base[68], 1903);
  EXPECT_EQ(a.base[74], 1945);
  EXPECT_EQ(a.totalRecords, 1951);
  const CompanyFileLayout b(3, 2, 3, 2, 4);
  EXPECT_EQ(b.totalRecords, 535);
  EXPECT_EQ(b.base[2], 73);
  EXPECT_EQ(b.base[25], 333);
  EXPECT_EQ(b.base[26], 339);
  const CompanyFileLayout c(0, 16, 16, 16, 0);
  EXPECT_EQ(c.base[6] - c.base[5], 256);
  EXPECT_EQ(c.base[26] - c.base[25], 256);
  const CompanyFileLayout big(11, 21, 21, 21, 21);
  EXPECT_EQ(big.totalRecords, 26730);
  for (int s : {0, 2, 11})
    for (int n : {0, 1, 7, 21}) {
      const CompanyFileLayout l(s, n, n, n, n);
      // For (11,21,21,21,21) this gives 59 + 22 + 51·21 + 58·441 = 26,730, matching the big layout
      // above.
      EXPECT_EQ(l.totalRecords, 59 + 2 * s + 2 * n + 4 * n + 37 * n + 8 * n + 42 * n * n + 16 * n * n);
    }
}

TEST_F(CompanyFileTest, WholeFileRoundTripIntoEverySlot) {
  FillWork(3, 4, 5, 6, 7);
  const CompanyData written = ctx.WorkCompany;
  WriteCompanyFile(ctx, 1, 3, 2);
  // 1,951 records, the total of the (3,4,5,6,7) layout, at 4 bytes each.
  EXPECT_EQ(fs::file_size(CompanyFilePath(ctx, 3, 2)), 1951u * 4);
  for (int slot : {0, 1, 2}) {
    ctx.Slot(slot) = CompanyData{};
    ReadCompanyFile(ctx, slot, 3, 2);
    const CompanyData& r = ctx.Slot(slot);
    EXPECT_EQ(r.NumberOfUnits, 6);
    EXPECT_EQ(r.MarketRegions, written.MarketRegions);
    EXPECT_EQ(r.UnitStatus, written.UnitStatus);
    EXPECT_EQ(r.OpenMarketsMask, written.OpenMarketsMask);
    EXPECT_EQ(r.DecisionAreaMask, written.DecisionAreaMask);
    EXPECT_EQ(r.CashBalance, -1500000.25);
    EXPECT_EQ(r.ShareCapital, 43000000.0f);
    EXPECT_EQ(r.MonthlyRevenue(1, 2, 11), -77.5f);
    EXPECT_EQ(r.InventoryAvailable(5, 4), written.InventoryAvailable(5, 4));
    // Only indices within the counts are stored, so anything beyond them reads back as 0.
    EXPECT_EQ(r.InventoryAvailable(6, 0), 0.0f) << "beyond the counts is not stored";
    EXPECT_EQ(r.InterestRates(6), written.InterestRates(6));
    EXPECT_EQ(r.SecurityUnits(2), written.SecurityUnits(2));
    EXPECT_EQ(r.SecurityUnits(3), 0.0f);
  }
  EXPECT_TRUE(hooks.calls.empty()) << "a snapshot read refreshes no window";
}

TEST_F(CompanyFileTest, ReadingIntoTheComparisonSlotLeavesTheOthersAlone) {
  FillWork(2, 1, 1, 1, 2);
  WriteCompanyFile(ctx, 1, 5, 1);
  ctx.LiveCompany.NumberOfUnits = 9;
  ctx.WorkCompany.NumberOfUnits = 4;
  ReadCompanyFile(ctx, 2, 5, 1);
  EXPECT_EQ(ctx.LiveCompany.NumberOfUnits, 9);
  EXPECT_EQ(ctx.WorkCompany.NumberOfUnits, 4);
  // Slot 2 is the comparison copy; the live and working copies keep their unit counts.
  EXPECT_EQ(ctx.CompareCompany.NumberOfUnits, 1);
}

TEST_F(CompanyFileTest, AShorterStateOverAnOldLongerFileKeepsTheTailAndReadsBackExactly) {
  FillWork(3, 4, 5, 6, 7);
  WriteCompanyFile(ctx, 1, kLivePeriod, 1);
  FillWork(2, 1, 1, 1, 2);
  ctx.WorkCompany.UnitStatus.fill(0);
  ctx.WorkCompany.UnitStatus[0] = 1;
  const CompanyData expected = ctx.WorkCompany;
  WriteCompanyFile(ctx, 1, kLivePeriod, 1);
  // The 180-record write leaves records 181 to 1,951 from the older write in place. The header's
  // new counts make the read ignore them.
  EXPECT_EQ(fs::file_size(Live(1)), 1951u * 4) << "a file is never shortened";
  ReadCompanyFile(ctx, 1, kLivePeriod, 1);
  EXPECT_EQ(ctx.WorkCompany.NumberOfMarkets, 1);
  EXPECT_EQ(ctx.WorkCompany.UnitStatus, expected.UnitStatus);
  EXPECT_EQ(ctx.WorkCompany.MarketRegions[1], 0);
  EXPECT_EQ(ctx.WorkCompany.InventoryAvailable(0, 0), expected.InventoryAvailable(0, 0));
  EXPECT_EQ(ctx.WorkCompany.InventoryAvailable(1, 0), 0.0f);
}

TEST_F(CompanyFileTest, FileNamesByPeriodCode) {
  EXPECT_EQ(EncodeLetterCode(10000), "quo");
  EXPECT_EQ(EncodeLetterCode(10001), "ruo");
  EXPECT_EQ(CompanyFileName(27, 3), "\\Files\\Company Files\\Company_Filedbba.krvg");
  EXPECT_EQ(CompanyFileName(kLivePeriod, 1), "\\Files\\Company Files\\Company_Filebquo.krvg");
  EXPECT_EQ(CompanyFileName(kInitialFilePeriod, 7), "\\Files\\Initial Files\\Initial_Company_Filehaa.krvg");
  EXPECT_EQ(CompanyFileName(kSpecialFilePeriod, 1), "\\Files\\Preset Files\\Special_Company_Filebaa.krvg");
  EXPECT_EQ(Live(1).filename(), "Company_Filebquo.krvg");
  // A negative period or corporation 21 has no file name.
  EXPECT_THROW(CompanyFileName(-1, 1), std::invalid_argument);
  EXPECT_THROW(CompanyFileName(5, 21), std::invalid_argument);
}

TEST_F(CompanyFileTest, ANegativePeriodIsRefusedWithoutTouchingAnything) {
  ctx.WorkCompany.NumberOfUnits = 2;
  EXPECT_THROW(ReadCompanyFile(ctx, 1, -1, 1), std::invalid_argument);
  EXPECT_THROW(WriteCompanyFile(ctx, 1, -1, 1), std::invalid_argument);
  EXPECT_THROW(ReadCompanyFileBlocks(ctx, 1, -3, 1, "$"), std::invalid_argument);
  EXPECT_EQ(ctx.WorkCompany.NumberOfUnits, 2);
  // These are refused before anything is read, written or created: the working copy keeps its
  // count and the folder stays empty.
  EXPECT_TRUE(fs::is_empty(folder.path() / "Files" / "Company Files"));
}

TEST_F(CompanyFileTest, AMissingFileReadsAsNothingAndIsNotCreated) {
  FillWork(2, 1, 1, 1, 2);
  ReadCompanyFile(ctx, 1, 4, 1);
  // The slot is emptied, counts and cash included, rather than left as it was.
  EXPECT_EQ(ctx.WorkCompany.NumberOfUnits, 0);
  EXPECT_EQ(ctx.WorkCompany.CashBalance, 0.0);
  EXPECT_EQ(ctx.WorkCompany.InventoryAvailable(0, 0), 0.0f);
  FillWork(2, 1, 1, 1, 2);
  ReadCompanyFileBlocks(ctx, 1, 4, 1, "$/");
  EXPECT_EQ(ctx.WorkCompany.NumberOfUnits, 0);
  EXPECT_EQ(ctx.WorkCompany.ShareCapital, 0.0f);
  // Neither read creates the file.
  EXPECT_FALSE(fs::exists(CompanyFilePath(ctx, 4, 1)));
}

TEST_F(CompanyFileTest, DamagedFilesAreRefusedNamingTheFileAndLeaveTheSlotAlone) {
  FillWork(2, 1, 1, 1, 2);
  WriteCompanyFile(ctx, 1, kLivePeriod, 1);
  const auto path = Live(1);
  struct Damage { int record; float value; bool truncate; };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Records 6 and 3 to 7 hold counts, 11 the status of unit 1, 26 the cash remainder and 66 the
  // first figure of the first block.
  for (const Damage& dmg : {Damage{6, 22.0f, false}, Damage{3, 12.0f, false}, Damage{7, -4.0f, false},
                            Damage{4, nan, false}, Damage{11, 250.0f, false}, Damage{26, nan, false},
                            Damage{66, -inf, false}, Damage{0, 0, true}}) {
    // Each case starts from a good file and then damages one record, or cuts the file to 400
    // bytes, short of its 720.
    WriteCompanyFile(ctx, 1, kLivePeriod, 1);
    BinaryImage img = BinaryImage::Load(path);
    if (dmg.truncate) {
      fs::resize_file(path, 400);
    } else {
      img.PutF32(RecordOffset(dmg.record, 4), dmg.value);
      img.Save(path);
    }
    // A known value in the working copy shows that a refused read changes nothing in it.
    ctx.WorkCompany.NumberOfUnits = 1;
    ctx.WorkCompany.InventoryAvailable(0, 0) = 123.0f;
    try {
      ReadCompanyFile(ctx, 1, kLivePeriod, 1);
      ADD_FAILURE() << "damaged record " << dmg.record << " was accepted";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find("Company_Filebquo.krvg"), std::string::npos) << e.what();
    }
    EXPECT_THROW(ReadCompanyFileBlocks(ctx, 2, kLivePeriod, 1, "/"), DataFileError);
    EXPECT_EQ(ctx.WorkCompany.InventoryAvailable(0, 0), 123.0f);
  }
  ctx.WorkCompany.NumberOfUnits = 22;
  // 22 units is past the limit of 21 that a read refuses, so both kinds of write refuse it too.
  EXPECT_THROW(WriteCompanyFile(ctx, 1, kLivePeriod, 1), DataFileError);
  EXPECT_THROW(WriteCompanyFileBlocks(ctx, 1, kLivePeriod, 1, "$"), DataFileError);
  ctx.WorkCompany.NumberOfUnits = 1;
  fs::create_directories(CompanyFilePath(ctx, 6, 1));  // a folder where a snapshot belongs
  // A folder standing at the file's path can be neither read nor written as a file.
  EXPECT_THROW(ReadCompanyFile(ctx, 1, 6, 1), DataFileError);
  EXPECT_THROW(WriteCompanyFile(ctx, 1, 6, 1), DataFileError);
}

// A file the game wrote earlier in this game and that is gone or empty now was damaged; a file
// it never wrote reads as a corporation with nothing, and a new game forgets what was written.
TEST_F(CompanyFileTest, AFileTheGameWroteAndThatIsNowMissingOrEmptyIsRefused) {
  FillWork(2, 1, 1, 1, 2);
  WriteCompanyFile(ctx, 1, kLivePeriod, 1);
  WriteCompanyFileBlocks(ctx, 1, 3, 1, "$");
  // Both files were written in this game. The live file is removed and period 3's file is emptied.
  for (const auto& [period, empty] : {std::pair{kLivePeriod, false}, std::pair{3, true}}) {
    const fs::path path = CompanyFilePath(ctx, period, 1);
    if (empty) fs::resize_file(path, 0); else fs::remove(path);
    EXPECT_THROW(ReadCompanyFile(ctx, 2, period, 1), DamagedFileError) << period;
    EXPECT_THROW(ReadCompanyFileBlocks(ctx, 2, period, 1, "$"), DamagedFileError) << period;
    CompanyData header;
    EXPECT_THROW(ReadCompanyFileHeader(ctx, period, 1, header), DamagedFileError) << period;
  }
  // Corporation 2's file was never written, so its absence is not damage.
  EXPECT_NO_THROW(ReadCompanyFile(ctx, 2, kLivePeriod, 2));
  ctx.WrittenCompanyFiles.clear();
  // Once the list is cleared, the removed live file reads as an empty corporation.
  EXPECT_NO_THROW(ReadCompanyFile(ctx, 2, kLivePeriod, 1));
  EXPECT_EQ(ctx.CompareCompany.NumberOfUnits, 0);
}

TEST_F(CompanyFileTest, SelectiveWriteOfTheCashBalanceTouchesOnlyItsTwoRecords) {
  FillWork(2, 1, 1, 1, 2);
  WriteCompanyFile(ctx, 1, kLivePeriod, 1);
  const BinaryImage before = BinaryImage::Load(Live(1));
  ctx.WorkCompany.CashBalance = 7250000.5;
  ctx.WorkCompany.ShareCapital = 1.0f;  // not named: must not reach the file
  // Code n names the cash balance only.
  WriteCompanyFileBlocks(ctx, 1, kLivePeriod, 1, "n");
  const BinaryImage after = BinaryImage::Load(Live(1));
  ASSERT_EQ(before.size(), after.size());
  const CompanyFileLayout L(2, 1, 1, 1, 2);
  std::vector<int> changed;
  for (int r = 1; r <= L.totalRecords; ++r)
    if (before.I32(RecordOffset(r, 4)) != after.I32(RecordOffset(r, 4))) changed.push_back(r);
  EXPECT_EQ(changed, (std::vector<int>{L.ScalarRecord(10), L.ScalarRecord(11)}));
  // 7,250,000.5 splits into 7 millions and a remainder of 250,000.5.
  EXPECT_EQ(after.F32(RecordOffset(L.ScalarRecord(11), 4)), 7.0f);
  EXPECT_EQ(after.F32(RecordOffset(L.ScalarRecord(10), 4)), 250000.5f);
}

TEST_F(CompanyFileTest, PrincipalsOfTheCurrentAccountDependOnTheOrderOfTheCodes) {
  FillWork(2, 1, 1, 1, 2);
  ctx.WorkCompany.CashBalance = -300.0;
  WriteCompanyFile(ctx, 1, kLivePeriod, 1);  // principals 0 and -300 in the file
  // Put different principals in the file's block 69 directly.
  const CompanyFileLayout L(2, 1, 1, 1, 2);
  BinaryImage img = BinaryImage::Load(Live(1));
  img.PutF32(RecordOffset(L.base[69], 4), 11.0f);
  img.PutF32(RecordOffset(L.base[69] + 1, 4), 22.0f);
  img.Save(Live(1));

  // Codes apply in order. With h first, block 69 is read and then $ sets the principals from the
  // cash of -300, giving 0 and -300. With $ first, block 69 has the last word with 11 and 22.
  ReadCompanyFileBlocks(ctx, 2, kLivePeriod, 1, "h$");
  EXPECT_EQ(ctx.CompareCompany.AccountPrincipal(0), 0.0f);
  EXPECT_EQ(ctx.CompareCompany.AccountPrincipal(1), -300.0f);
  ReadCompanyFileBlocks(ctx, 2, kLivePeriod, 1, "$h");
  EXPECT_EQ(ctx.CompareCompany.AccountPrincipal(0), 11.0f);
  EXPECT_EQ(ctx.CompareCompany.AccountPrincipal(1), 22.0f);

  // Writing: "h$" writes the principals that stood before packing, "$h" the packed ones.
  ctx.WorkCompany.CashBalance = 500.0;
  ctx.WorkCompany.AccountPrincipal(0) = 1.0f;
  ctx.WorkCompany.AccountPrincipal(1) = 2.0f;
  // With h first, the principals 1 and 2 are written as set. With $ first, the cash of 500 is
  // packed into principals 500 and 0, which h then writes.
  WriteCompanyFileBlocks(ctx, 1, kLivePeriod, 1, "h$");
  img = BinaryImage::Load(Live(1));
  EXPECT_EQ(img.F32(RecordOffset(L.base[69], 4)), 1.0f);
  EXPECT_EQ(img.F32(RecordOffset(L.base[69] + 1, 4)), 2.0f);
  ctx.WorkCompany.AccountPrincipal(0) = 1.0f;
  WriteCompanyFileBlocks(ctx, 1, kLivePeriod, 1, "$h");
  img = BinaryImage::Load(Live(1));
  EXPECT_EQ(img.F32(RecordOffset(L.base[69], 4)), 500.0f);
  EXPECT_EQ(img.F32(RecordOffset(L.base[69] + 1, 4)), 0.0f);
}

TEST_F(CompanyFileTest, SelectiveReadReplacesOnlyTheNamedBlocksAndTheHeader) {
  FillWork(3, 4, 5, 6, 7);
  const CompanyData written = ctx.WorkCompany;
  WriteCompanyFile(ctx, 1, 8, 3);
  CompanyData& cmp = ctx.CompareCompany;
  cmp.InventoryAvailable(20, 20) = 99.0f;   // beyond the counts: zeroed when block 12 is named
  cmp.SalesVolume(0, 0) = 55.0f;            // block 6 not named: kept
  cmp.ShareCapital = 5.0f;
  cmp.Scalars[10] = 0.0f;
  // The header's counts and regions come back whatever the codes. A named block is replaced whole,
  // so its elements beyond the counts become 0, while an unnamed block keeps what the slot had.
  ReadCompanyFileBlocks(ctx, 2, 8, 3, "/44n\x7f");
  EXPECT_EQ(cmp.NumberOfUnits, 6);
  EXPECT_EQ(cmp.MarketRegions, written.MarketRegions);
  EXPECT_EQ(cmp.InventoryAvailable(20, 20), 0.0f);
  EXPECT_EQ(cmp.InventoryAvailable(5, 4), written.InventoryAvailable(5, 4));
  EXPECT_EQ(cmp.MonthlyRevenue(1, 2, 11), -77.5f);
  EXPECT_EQ(cmp.SalesVolume(0, 0), 55.0f);
  EXPECT_EQ(cmp.ShareCapital, 5.0f) << "\"n\" touches no other scalar";
  EXPECT_EQ(cmp.CashBalance, -1500000.25);
  // The decision masks come from the file only when # is named; until then they keep the slot's
  // zeros.
  EXPECT_EQ(cmp.DecisionAreaMask, (std::array<int32_t, 2>{0, 0}));
  ReadCompanyFileBlocks(ctx, 2, 8, 3, "#");
  EXPECT_EQ(cmp.DecisionAreaMask, written.DecisionAreaMask);
}

TEST_F(CompanyFileTest, SelectiveWriteOverAChangedCountNamingEveryBlockReadsBackWhole) {
  FillWork(2, 1, 1, 1, 2);
  WriteCompanyFile(ctx, 1, kLivePeriod, 1);
  // The units count grows from 1 to 2, which changes the layout. Naming every block rewrites each
  // record where the new layout puts it.
  ctx.WorkCompany.NumberOfUnits = 2;
  ctx.WorkCompany.InventoryAvailable(1, 0) = 42.0f;
  WriteCompanyFileBlocks(ctx, 1, kLivePeriod, 1, AllBlockCodes());
  const CompanyData expected = ctx.WorkCompany;
  ctx.WorkCompany = CompanyData{};
  ReadCompanyFile(ctx, 1, kLivePeriod, 1);
  EXPECT_EQ(ctx.WorkCompany.NumberOfUnits, 2);
  EXPECT_EQ(ctx.WorkCompany.InventoryAvailable(1, 0), 42.0f);
  EXPECT_EQ(ctx.WorkCompany.InterestRates(1), expected.InterestRates(1));
}

TEST_F(CompanyFileTest, SelectiveWritesThatNameNothingCreateNothingOrOnlyTheHeader) {
  FillWork(2, 1, 1, 1, 2);
  WriteCompanyFileBlocks(ctx, 1, kLivePeriod, 2, "");
  EXPECT_FALSE(fs::exists(Live(2)));
  // The file now holds the header: counts and regions read back, but share capital reads 0.
  WriteCompanyFileBlocks(ctx, 1, kLivePeriod, 2, "op");
  ASSERT_TRUE(fs::exists(Live(2)));
  ReadCompanyFile(ctx, 2, kLivePeriod, 2);
  EXPECT_EQ(ctx.CompareCompany.NumberOfSecurities, 2);
  EXPECT_EQ(ctx.CompareCompany.MarketRegions[0], 1);
  EXPECT_EQ(ctx.CompareCompany.ShareCapital, 0.0f);
}

TEST_F(CompanyFileTest, LiveReadsRefreshTheWindowOnShowByItsTag) {
  FillWork(2, 1, 1, 1, 2);
  WriteCompanyFile(ctx, 1, kLivePeriod, 1);
  struct Case { const char* tag; std::vector<std::string> calls; };
  // Both finance and Finance get the finance refresh. The remaining listed tags, the empty one
  // included, get no window call.
  const std::vector<Case> cases = {
      {"finance", {"update_display()", "UpDateBourse()"}},
      {"Finance", {"update_display()", "UpDateBourse()"}},
      {"market", {"update_display()"}},
      {"productions", {"update_display()"}},
      {"investm", {"update_display()"}},
      {"bs", {"update_display(1)"}},
      {"pl", {"update_display(1)"}},
      {"sales_report", {"update_display(1,0)"}},
      {"transp", {"update_display(0)"}},
      {"qa", {}}, {"bank", {}}, {"fin_overview", {}}, {"", {}}, {"kt", {}}};
  // Each tag stands for the window on show during the reads that follow.
  for (const Case& c : cases) {
    hooks.tag = c.tag;
    hooks.clear();
    ReadCompanyFile(ctx, 0, kLivePeriod, 1);
    EXPECT_EQ(hooks.windowCalls(), c.calls) << c.tag;
    // A whole read into slot 0 on the live period ends with the cash-flow refresh, whatever the
    // tag.
    EXPECT_EQ(hooks.calls.back(), "CashFlow") << "the cash-flow window refreshes too";
    for (int slot : {0, 1, 2}) {
      hooks.clear();
      // A selective read on the live period refreshes the window for any slot.
      ReadCompanyFileBlocks(ctx, slot, kLivePeriod, 1, "$");
      EXPECT_EQ(hooks.windowCalls(), c.calls) << c.tag << " slot " << slot;
    }
  }
  hooks.tag = "finance";
  hooks.clear();
  ReadCompanyFile(ctx, 1, kLivePeriod, 1);
  ReadCompanyFile(ctx, 0, 3, 1);
  ReadCompanyFileBlocks(ctx, 0, 3, 1, "$");
  // A whole read into slot 1, and any read of period 3, refresh nothing.
  EXPECT_TRUE(hooks.calls.empty());
  // An empty text on the live file still refreshes, and opens no file.
  ReadCompanyFileBlocks(ctx, 1, kLivePeriod, 3, "");
  EXPECT_EQ(hooks.windowCalls(), (std::vector<std::string>{"update_display()", "UpDateBourse()"}));
  EXPECT_FALSE(fs::exists(Live(3)));
}

}  // namespace
}  // namespace krvg
