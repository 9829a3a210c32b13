/*
 * Checks the binary decision records, the decision files and the in-memory decision queue. Records
 * pack into a BinaryImage at fixed offsets. A DecisionFileImage holds one file whose first record
 * is a header carrying the decision count, with decision n stored as record n + 1. It refuses
 * damaged counts, files the game wrote and finds altered, and records of the wrong type. The queue
 * tests build a DecisionModel whose queue entries point by index into per-corporation pending
 * lists, then check how removals renumber them and what CheckDecisionConsistency reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "decisions/decision_context.h"
#include "decisions/decision_model.h"
#include "decisions/queue.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// Packs a record at offset 0 of an empty image: the image is exactly the record's file length,
// and reading it back gives the same record.
template <typename R>
void ExpectRoundTrip(const R& r, size_t length) {
  BinaryImage img;
  r.Put(img, 0);
  // Put grows the image to hold the record, so an empty image ends up exactly one record long.
  EXPECT_EQ(img.size(), length);
  EXPECT_EQ(R::kLength, length);
  EXPECT_EQ(R::Get(img, 0), r);
  // A record further on does not disturb the one before it.
  BinaryImage two;
  r.Put(two, 0);
  // A value-initialised record written directly behind the first shows that Put at a later offset
  // grows the image without touching earlier bytes.
  R zero{};
  zero.Put(two, length);
  EXPECT_EQ(R::Get(two, 0), r);
}

TEST(DecisionRecords, PackToTheirFileLengthsAndBack) {
  // The fields are packed without padding, as the odd lengths such as 13 and 27 show.
  ExpectRoundTrip(StructuralDecisionRecord{4, 2, 1, 3, 41001, 41041}, 12);
  ExpectRoundTrip(MarketDecisionRecord{1, 2, 1950.5f, 41000, 41004}, 14);
  ExpectRoundTrip(InvestmentDecisionRecord{3, 123456.0f, 41000, 41003}, 13);
  ExpectRoundTrip(ProductionOrderRecord{1, 0, 100.0f, 41000, 41002, 41012.5f, 32000.0f, 20000.0f, 1}, 27);
  ExpectRoundTrip(MaterialDecisionRecord{0, 100, 10.0f, 41000, 41012, 41072, 35150.0f, 35000.0f}, 26);
  ExpectRoundTrip(TransportRecord{0, 100.0f, 1, 1, 41000, 41006, 1}, 16);
  ExpectRoundTrip(LoanApplicationRecord{3, 1, 2e7f, 41000, 4, 41002, 41000, 41, 15.0f, 2}, 26);
  ExpectRoundTrip(TransactionRecord{2, -10000.0f, 25.0f, 25.0f, 41000}, 17);
  ExpectRoundTrip(SurveyOrderRecord{41000, 41030, 1, 2, 3, 4, 5, 2}, 14);
  ExpectRoundTrip(AssetSaleRecord{41000, 300, 560000.0f, -240000.0f}, 14);
}

TEST(DecisionRecords, FieldsLieWhereTheLogsReadThem) {
  BinaryImage img;
  ProductionOrderRecord p;
  p.Unit = 7;
  p.LotSize = 100.0f;
  p.StartDay = 41002;
  p.DueDay = 41012.5f;
  p.Status = 1;
  // Unit sits at byte 0, LotSize as a single at 2, and StartDay as a 32-bit integer at 10. DueDay
  // is a single at 14, and Status is the last byte, 26, of 27.
  p.Put(img, 0);
  EXPECT_EQ(img.U8(0), 7);
  EXPECT_FLOAT_EQ(img.F32(2), 100.0f);
  EXPECT_EQ(img.I32(10), 41002);
  EXPECT_FLOAT_EQ(img.F32(14), 41012.5f);
  EXPECT_EQ(img.U8(26), 1);

  // A sale of 300 assets keeps its number: Items is 16 bits, followed by two singles.
  BinaryImage sale;
  AssetSaleRecord{41000, 300, 1.5f, -2.5f}.Put(sale, 0);
  EXPECT_EQ(sale.I16(4), 300);
  EXPECT_FLOAT_EQ(sale.F32(6), 1.5f);
  EXPECT_FLOAT_EQ(sale.F32(10), -2.5f);

  BinaryImage t;
  // The two byte fields sit at 5 and 6, the second day is an integer at 11, and the status is the
  // last byte, 15, of 16.
  TransportRecord{3, 50.0f, 4, 2, 41000, 41006, 1}.Put(t, 0);
  EXPECT_EQ(t.U8(5), 4);
  EXPECT_EQ(t.U8(6), 2);
  EXPECT_EQ(t.I32(11), 41006);
  EXPECT_EQ(t.U8(15), 1);
}

TEST(DecisionFiles, NamesCarryTheCorporationLetter) {
  // Corporation 1 gets the letter b, 2 gets c and 3 gets d, placed before the extension.
  // Corporation 21 is refused with invalid_argument.
  EXPECT_EQ(DecisionFileName(DecisionFile::Structural, 1), "\\Files\\Company Files\\decisions_structuralb.krvg");
  EXPECT_EQ(DecisionFileName(DecisionFile::ReservedInventory, 3),
            "\\Files\\Company Files\\decisions_reserved_inventoryd.krvg");
  EXPECT_EQ(DecisionFileName(DecisionFile::SellAssets, 2), "\\Files\\Company Files\\decisions_sell_assetsc.krvg");
  EXPECT_THROW(DecisionFileName(DecisionFile::Prices, 21), std::invalid_argument);

  struct Case { int kind; DecisionFile file; };
  // Several kind codes share a file: 0 and 11 both select the structural file, while 65, 155 and
  // 197 select the production, loan and stock files. An unknown kind such as 30 throws.
  const Case cases[] = {{0, DecisionFile::Structural}, {11, DecisionFile::Structural},
                        {2, DecisionFile::Prices},     {3, DecisionFile::Advertising},
                        {4, DecisionFile::Development}, {5, DecisionFile::ReservedInventory},
                        {65, DecisionFile::Production}, {7, DecisionFile::Material},
                        {8, DecisionFile::Transportation}, {13, DecisionFile::CapacityInvestment},
                        {155, DecisionFile::LoanApplications}, {197, DecisionFile::StockApplications}};
  for (const Case& c : cases) EXPECT_EQ(DecisionFileOfKind(c.kind), c.file) << "kind " << c.kind;
  EXPECT_THROW(DecisionFileOfKind(30), std::invalid_argument);
}

class DecisionFileTest : public ::testing::Test {
 protected:
  // Each test gets a fresh temporary folder holding the game's folder tree, and decision file
  // paths resolve against it.
  void SetUp() override {
    testing::CreateGameFolders(folder.path());
    ctx.AppFolder = folder.path();
  }
  testing::TempFolder folder;
  DecisionContext ctx;
};

TEST_F(DecisionFileTest, AppendingCountsInRecordOneAndWritesDecisionNAtRecordNPlusOne) {
  // A file that does not exist yet loads as an empty image with count 0, not as an error.
  auto img = DecisionFileImage::Load(ctx, DecisionFile::Prices, 1);
  EXPECT_FALSE(img.image().exists());
  EXPECT_EQ(img.Count(), 0);
  // Append returns the new count, which is also the new decision's number.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(img.Append(MarketDecisionRecord{0, 0, 100.0f * i, 41000, 41004}), i);
  img.Save(ctx);

  const auto back = DecisionFileImage::Load(ctx, DecisionFile::Prices, 1);
  EXPECT_EQ(back.image().size(), 6u * 14u);
  EXPECT_FLOAT_EQ(back.image().F32(2), 5.0f);  // the count in the single Value of record 1
  // Record numbers include the header and decision numbers do not: record 6 is decision 5, and
  // decision 1 is record 2.
  EXPECT_FLOAT_EQ(back.Record<MarketDecisionRecord>(6).Value, 500.0f);
  EXPECT_FLOAT_EQ(back.Decision<MarketDecisionRecord>(1).Value, 100.0f);
  const auto all = ReadDecisionFile<MarketDecisionRecord>(ctx, DecisionFile::Prices, 1);
  ASSERT_THAT(all, SizeIs(5));
  EXPECT_FLOAT_EQ(all[4].Value, 500.0f);
}

TEST_F(DecisionFileTest, StructuralCountIsAWholeNumberAndTheRestOfRecordOneIsKept) {
  // A header written by someone else, with bytes in the fields that carry no meaning.
  BinaryImage seeded;
  // The header fields other than the count get values with no meaning; the fifth field, at offset
  // 4, holds the count 2.
  StructuralDecisionRecord{9, 9, 9, 9, 2, 777}.Put(seeded, 0);
  StructuralDecisionRecord{0, 0, 0, 0, 41000, 41000}.Put(seeded, 12);
  StructuralDecisionRecord{0, 1, 1, 0, 41000, 41000}.Put(seeded, 24);
  seeded.Save(DecisionFilePath(ctx, DecisionFile::Structural, 2));

  auto img = DecisionFileImage::Load(ctx, DecisionFile::Structural, 2);
  // The structural file keeps its count as a 32-bit integer at offset 4 rather than as a single.
  EXPECT_EQ(img.Count(), 2);
  EXPECT_EQ(img.Append(StructuralDecisionRecord{1, 2, 2, 0, 41001, 41031}), 3);
  EXPECT_EQ(img.image().I32(4), 3);
  // Append rewrites only the count; the header's other bytes come through unchanged.
  EXPECT_EQ(img.image().U8(0), 9);
  EXPECT_EQ(img.image().I32(8), 777);
  EXPECT_EQ(img.Record<StructuralDecisionRecord>(4).RegionOrProduct, 2);
}

TEST_F(DecisionFileTest, ADamagedOrFullCountIsRefusedWithoutChangingTheImage) {
  const auto path = DecisionFilePath(ctx, DecisionFile::Material, 1);
  struct Case { float count; bool damaged; };
  // The count is read as a single at offset 2. A negative, NaN or above-32767 value makes both
  // Count and Append throw DataFileError. A fraction is truncated, and 32767 is the largest count
  // allowed.
  const Case cases[] = {{-1.0f, true}, {std::numeric_limits<float>::quiet_NaN(), true}, {40000.0f, true},
                        {7.4e28f, true}, {-3.0e38f, true}, {2.4f, false}, {32767.0f, false}};
  for (const Case& c : cases) {
    BinaryImage header;
    header.PutF32(2, c.count);
    header.EnsureSize(26);
    header.Save(path);
    auto img = DecisionFileImage::Load(ctx, DecisionFile::Material, 1);
    if (c.damaged) {
      EXPECT_THROW(img.Count(), DataFileError) << c.count;
      EXPECT_THROW(img.Append(MaterialDecisionRecord{}), DataFileError) << c.count;
    } else if (c.count > 32766.0f) {
      // A full count refuses the append with overflow_error and leaves both the image size and the
      // count as they were.
      EXPECT_THROW(img.Append(MaterialDecisionRecord{}), std::overflow_error);
      EXPECT_EQ(img.image().size(), 26u);
      EXPECT_EQ(img.Count(), 32767);
    } else {
      // The number follows the header's count even though the 26-byte image holds only the header.
      EXPECT_EQ(img.Append(MaterialDecisionRecord{}), 3);  // 2.4 counts as 2
    }
  }
}

// Only the game writes its decision files while it runs: one it wrote that reads back otherwise is
// refused, naming it, while one it deleted itself reads as empty again.
TEST_F(DecisionFileTest, AFileTheGameWroteAndFindsChangedIsRefused) {
  const auto path = DecisionFilePath(ctx, DecisionFile::Prices, 1);
  auto write = [&] {
    auto img = DecisionFileImage::Load(ctx, DecisionFile::Prices, 1);
    // Three copies go in, so the file is a header plus three decisions: 4 × 14 = 56 bytes, the
    // length the fault texts compare against.
    img.Append(MarketDecisionRecord{0, 0, 100.0f, 41000, 41004}, 3);
    img.Save(ctx);
  };
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* fault;  // nullptr: read without a fault
  };
  const Case cases[] = {
      {"untouched", [] {}, nullptr},
      {"deleted", [&] { fs::remove(path); }, "is missing"},
      {"emptied", [&] { fs::resize_file(path, 0); }, "is empty"},
      {"a byte longer", [&] { fs::resize_file(path, 4 * 14 + 1); }, "57 bytes long, though the game wrote 56"},
      {"a count that disagrees with its length",
       [&] {
         BinaryImage img = BinaryImage::Load(path);
         // A count of 2 with three decisions still present makes the header disagree with the
         // file's length.
         img.PutF32(2, 2.0f);
         img.Save(path);
       },
       "not a header and the 2 decisions it counts"},
      {"deleted by the game", [&] { ctx.Files().Remove(path); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write();
    c.change();
    if (!c.fault) {
      EXPECT_NO_THROW(DecisionFileImage::Load(ctx, DecisionFile::Prices, 1));
    } else {
      try {
        DecisionFileImage::Load(ctx, DecisionFile::Prices, 1);
        ADD_FAILURE() << "read without a fault";
      } catch (const DamagedFileError& e) {
        // The error names the file by its full path, and the fault text is matched only in part.
        EXPECT_EQ(e.file(), path);
        EXPECT_THAT(e.fault(), HasSubstr(c.fault));
      }
    }
    // Removing through the context, as in the last case, lets the next pass start from a file that
    // loads as empty rather than one refused as missing.
    ctx.Files().Remove(path);
  }
}

TEST_F(DecisionFileTest, ARecordOfAnotherTypeDoesNotGoIntoAFile) {
  auto img = DecisionFileImage::Load(ctx, DecisionFile::Transportation, 1);
  // Only TransportRecord fits this file; the refused append leaves the count at 0.
  EXPECT_THROW(img.Append(MarketDecisionRecord{}), std::logic_error);
  EXPECT_EQ(img.Count(), 0);
}

// ---- queue and pending lists ----------------------------------------------------------------

DecisionModel ThreeOrdersOfCorporationOne() {
  DecisionModel m;
  for (int i = 0; i < 3; ++i) {
    // Corporation 1's three orders have lot sizes 10, 20 and 30. They are queued under codes 61, 6
    // and 6, all of which map to the production list, each with the index AppendPendingRecord
    // returned.
    const int k = AppendPendingRecord(m.ProductionOrders, 1, ProductionOrderRecord{0, 0, 10.0f * (i + 1)});
    AppendQueueEntry(m, 41000.0f + i, i == 0 ? 61 : 6, 1, k);
  }
  // Others that must not move: another corporation's order, and a material order of corporation 1.
  AppendQueueEntry(m, 41005.0f, 6, 2, AppendPendingRecord(m.ProductionOrders, 2, ProductionOrderRecord{}));
  AppendQueueEntry(m, 41006.0f, 7, 1, AppendPendingRecord(m.MaterialOrders, 1, MaterialDecisionRecord{}));
  AppendQueueEntry(m, 41007.0f, 71, 1, AppendPendingRecord(m.MaterialOrders, 1, MaterialDecisionRecord{}));
  return m;
}

TEST(DecisionQueue, RemovingARecordRenumbersOnlyTheEntriesBehindItInItsListGroup) {
  DecisionModel m = ThreeOrdersOfCorporationOne();
  ASSERT_THAT(CheckDecisionConsistency(m), IsEmpty());

  // RemovePendingRecord renumbers the entries behind the record but leaves the entry naming the
  // record itself, so that entry is removed separately. Between the two calls, two entries hold
  // index 0.
  RemovePendingRecord(m, PendingListId::ProductionOrders, 1, 0);
  RemoveQueueEntry(m, 0);  // the entry that named it

  ASSERT_EQ(m.ProductionOrders.Count(1), 2);
  EXPECT_FLOAT_EQ(m.ProductionOrders[1][0].LotSize, 20.0f);
  EXPECT_FLOAT_EQ(m.ProductionOrders[1][1].LotSize, 30.0f);
  std::vector<std::pair<int, int>> codeAndIndex;
  for (const auto& e : m.DecisionQueue) codeAndIndex.emplace_back(e.Code, e.ListIndex);
  // Corporation 1's remaining orders moved down to 0 and 1. Corporation 2's order and the material
  // entries (7 at 0, 71 at 1) kept their indices, since they belong to other list groups.
  EXPECT_THAT(codeAndIndex, ElementsAre(std::pair{6, 0}, std::pair{6, 1}, std::pair{6, 0}, std::pair{7, 0},
                                        std::pair{71, 1}));
  EXPECT_THAT(CheckDecisionConsistency(m), IsEmpty());
}

TEST(DecisionQueue, RemovingTheMiddleOfFiveKeepsTheIndicesBeforeIt) {
  DecisionModel m;
  for (int i = 0; i < 5; ++i)
    AppendQueueEntry(m, 41000.0f, 20, 3, AppendPendingRecord(m.SalesReceivables, 3, ReceivableRecord{}));
  RemovePendingRecord(m, PendingListId::SalesReceivables, 3, 2);
  std::vector<int> indices;
  for (const auto& e : m.DecisionQueue) indices.push_back(e.ListIndex);
  EXPECT_THAT(indices, ElementsAre(0, 1, 2, 2, 3));  // the entry of record 2 keeps its index
  // Four records remain, so index 4 is past the end, and the five-entry queue has no entry 9.
  EXPECT_THROW(RemovePendingRecord(m, PendingListId::SalesReceivables, 3, 4), std::out_of_range);
  EXPECT_THROW(RemoveQueueEntry(m, 9), std::out_of_range);
}

TEST(DecisionQueue, ListGroupsFollowTheCodes) {
  EXPECT_EQ(ListOfCode(65), PendingListId::ProductionOrders);
  EXPECT_EQ(ListOfCode(72), PendingListId::MaterialOrders);
  EXPECT_EQ(ListOfCode(157), PendingListId::LoanApplications);
  EXPECT_EQ(ListOfCode(11), PendingListId::StructuralDecisions);
  EXPECT_EQ(ListOfCode(20), PendingListId::SalesReceivables);
  EXPECT_EQ(ListOfCode(16), PendingListId::None);
  EXPECT_EQ(ListOfCode(100), PendingListId::None);
}

TEST(DecisionConsistency, NamesEveryKindOfFault) {
  struct Case {
    const char* what;
    std::function<void(DecisionModel&)> spoil;
  };
  // Each case breaks one link in the model from ThreeOrdersOfCorporationOne. Entry 1 points past
  // the three orders, and entry 3 moves to a corporation with no orders. Erasing entry 2 leaves
  // order 2 without an entry, and pointing entry 2 at 1 gives order 1 two entries.
  const Case cases[] = {
      {"index past the list", [](DecisionModel& m) { m.DecisionQueue[1].ListIndex = 3; }},
      {"wrong corporation", [](DecisionModel& m) { m.DecisionQueue[3].Corporation = 3; }},
      {"never-queued code", [](DecisionModel& m) { m.DecisionQueue[4].Code = 16; }},
      {"record without entry", [](DecisionModel& m) { m.DecisionQueue.erase(m.DecisionQueue.begin() + 2); }},
      {"two entries, one record", [](DecisionModel& m) { m.DecisionQueue[2].ListIndex = 1; }},
      {"date not a number", [](DecisionModel& m) { m.DecisionQueue[0].Date = std::nanf(""); }},
  };
  for (const Case& c : cases) {
    DecisionModel m = ThreeOrdersOfCorporationOne();
    c.spoil(m);
    // Only a non-empty fault list is required; the wording of each fault is not checked.
    EXPECT_THAT(CheckDecisionConsistency(m), Not(IsEmpty())) << c.what;
  }
  // A loan may carry an instalment and a re-queued update at once; a granted loan with no
  // instalments left keeps its record without an entry.
  DecisionModel m;
  const int k = AppendPendingRecord(m.LoanApplications, 1, LoanApplicationRecord{});
  AppendPendingRecord(m.LoanApplications, 1, LoanApplicationRecord{});
  AppendQueueEntry(m, 41090.0f, 155, 1, k);
  AppendQueueEntry(m, 41002.0f, 157, 1, k);
  EXPECT_THAT(CheckDecisionConsistency(m), IsEmpty());
}

}  // namespace
}  // namespace krvg
