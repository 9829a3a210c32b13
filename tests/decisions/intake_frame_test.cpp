#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <optional>

#include "data/company_file.h"
#include "data/file_store.h"
#include "data/files.h"
#include "decisions/intake.h"
#include "support/intake_fixture.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

class IntakeFrameTest : public testing::IntakeFixture {
 protected:
  // Everything a submit may change, to compare before and after a refusal.
  struct Snapshot {
    std::vector<uint8_t> live, structural, prices;
    DecisionModel model;
    std::vector<uint8_t> work;
  };
  Snapshot Take() {
    return {Bytes(LivePath()), Bytes(FilePath(DecisionFile::Structural)), Bytes(FilePath(DecisionFile::Prices)),
            model(), FileBytesOf(ctx.WorkCompany)};
  }
  void ExpectUnchanged(const Snapshot& s) {
    EXPECT_EQ(Bytes(LivePath()), s.live);
    EXPECT_EQ(Bytes(FilePath(DecisionFile::Structural)), s.structural);
    EXPECT_EQ(Bytes(FilePath(DecisionFile::Prices)), s.prices);
    EXPECT_TRUE(model() == s.model);
    EXPECT_EQ(FileBytesOf(ctx.WorkCompany), s.work);
  }
};

TEST_F(IntakeFrameTest, UnknownKindsAndCorporationsChangeNothing) {
  ASSERT_TRUE(Submit(0, 2, 3));
  ctx.WorkCompany.PlantCapacity(0) = 123.0f;  // a report's figure in the working copy
  const Snapshot s = Take();
  for (int kind : {21, 61, 62, 71, 72, 155, 20, 99, -1}) EXPECT_FALSE(Submit(kind, 0, 0, 0)) << kind;
  EXPECT_FALSE(SubmitFor(0, 0, 2, 3));
  EXPECT_FALSE(SubmitFor(4, 0, 2, 3));  // three corporations in this world
  ExpectUnchanged(s);
}

TEST_F(IntakeFrameTest, ARefusalAfterTheBlocksWereLoadedPutsTheWorkingCopyBack) {
  // A report has loaded a past quarter of corporation 2 into the working copy.
  IntakeFixture::StartCompany(ctx.WorkCompany);
  ctx.WorkCompany.NumberOfMarkets = 1;
  ctx.WorkCompany.Turnover(0, 0) = 777.0f;
  const Snapshot s = Take();
  const IntakeResult r = Submit(0, 3, 2);  // position 4 while corporation 1 has two markets
  EXPECT_FALSE(r);
  EXPECT_THAT(r.refusal, ::testing::HasSubstr("next free position"));
  EXPECT_FALSE(r.fileFault) << "a refusal by the game's rules is no file fault";
  EXPECT_FALSE(ctx.DamagedFileMet);
  ExpectUnchanged(s);
}

TEST_F(IntakeFrameTest, ADamagedDecisionFileIsNamedAndNothingIsBooked) {
  BinaryImage damaged;
  damaged.PutI32(4, -7);  // the count of the structural file
  damaged.EnsureSize(12);
  damaged.Save(FilePath(DecisionFile::Structural));
  const Snapshot s = Take();
  const IntakeResult r = Submit(0, 2, 3);
  EXPECT_FALSE(r);
  EXPECT_THAT(r.refusal, ::testing::HasSubstr("decisions_structuralb.krvg"));
  EXPECT_THROW(std::rethrow_exception(r.fileFault), DamagedFileError);
  // Whoever submitted, the heartbeat stops the game on it.
  EXPECT_EQ(ctx.DamagedFileMet, r.fileFault);
  ExpectUnchanged(s);
}

TEST_F(IntakeFrameTest, ACompanyFileThatCannotBeWrittenTakesTheDecisionFilesBackWithIt) {
  ASSERT_TRUE(Submit(0, 2, 3));
  const Snapshot s = Take();
  DecisionValues v;
  v.corporation = 1;
  v.kind = 0;
  IntakeCall call(ctx, v);
  call.LoadBlocks("$");
  call.AppendToFile(DecisionFile::Structural, StructuralDecisionRecord{});
  call.AppendToFile(DecisionFile::Prices, MarketDecisionRecord{});  // a file that did not exist
  call.Queue(41010.0f, 0, call.AppendPending(call.Model().StructuralDecisions, StructuralDecisionRecord{}));
  call.Work().NumberOfUnits = 30;  // counts no company file can hold: the company write fails
  EXPECT_THROW(call.Commit(), DataFileError);
  ctx.WorkCompany = CompanyData{};
  EXPECT_EQ(Bytes(LivePath()), s.live);
  EXPECT_EQ(Bytes(FilePath(DecisionFile::Structural)), s.structural);
  EXPECT_FALSE(fs::exists(FilePath(DecisionFile::Prices)));
  EXPECT_TRUE(model() == s.model);
  // Nor do the images the game reads its files through hold the decision.
  EXPECT_EQ(DecisionFileImage::Load(ctx, DecisionFile::Structural, 1).image().bytes(), s.structural);
  EXPECT_FALSE(DecisionFileImage::Load(ctx, DecisionFile::Prices, 1).image().exists());
}

TEST_F(IntakeFrameTest, AMissingDecisionFileIsCreatedByTheFirstDecision) {
  ASSERT_TRUE(Submit(3, 0, 0, 1000.0));
  const auto img = DecisionFileImage::Load(ctx, DecisionFile::Advertising, 1);
  EXPECT_EQ(img.image().size(), 28u);
  EXPECT_FLOAT_EQ(img.image().F32(2), 1.0f);
}

TEST_F(IntakeFrameTest, TheWorkingCopyHoldsTheLastCorporationLoaded) {
  EditLive([](CompanyData& c) { c.NumberOfUnits = 1; }, 2);
  ASSERT_TRUE(SubmitFor(1, 3, 0, 0, 1000.0));
  ASSERT_TRUE(SubmitFor(2, 3, 1, 1, 2000.0));
  EXPECT_EQ(ctx.WorkCompany.NumberOfUnits, 1);
  EXPECT_FLOAT_EQ(ctx.WorkCompany.AdvertisingCosts(1, 1), 2000.0f);
  EXPECT_DOUBLE_EQ(ctx.WorkCompany.CashBalance, 50000000.0 - 2000.0);
  // Each corporation has its own files and lists; they share the queue.
  EXPECT_EQ(model().AdvertisingDecisions.Count(1), 1);
  EXPECT_EQ(model().AdvertisingDecisions.Count(2), 1);
  ASSERT_EQ(model().DecisionQueue.size(), 2u);
  EXPECT_EQ(model().DecisionQueue[1].Corporation, 2);
  EXPECT_EQ(model().DecisionQueue[1].ListIndex, 0);
  EXPECT_TRUE(fs::exists(FilePath(DecisionFile::Advertising, 2)));
}

// A decision's files (here the advertising file and the live company file) are written as one
// set. Whichever of them the disk refuses, and however, no file changes, not even in its time of
// writing (nothing is written and then put back); the decision is in neither the lists, the queue
// nor the images the game goes on from; and once the disk takes the files again the same decision
// goes in whole, once. While the clock runs, the files a heartbeat left waiting in the store (here
// Beta's decision, taken inside a step) stay waiting through the refusal and go in with the next
// decision.
struct RefusedWrite {
  const char* name;
  bool liveFile;      // the live company file is refused, else the decision file
  bool cutShort;      // its new bytes are cut short (a full disk), else it cannot take its name
  bool clockRunning;  // the store keeps its images between heartbeats
};

void PrintTo(const RefusedWrite& c, std::ostream* os) { *os << c.name; }

class DecisionSetTest : public testing::IntakeFixture, public ::testing::WithParamInterface<RefusedWrite> {
 protected:
  IntakeResult Advertise() { return Submit(3, 0, 0, 1000.0); }
  static std::filesystem::file_time_type WriteTime(const fs::path& file) { return fs::last_write_time(file); }
};

TEST_P(DecisionSetTest, ADecisionTheDiskRefusesChangesNoFile) {
  const RefusedWrite& c = GetParam();
  ASSERT_TRUE(Advertise());  // the advertising file exists: the refused write would replace it
  ctx.Files().KeepBetweenSteps(c.clockRunning);
  if (c.clockRunning) {
    const FileStore::Step heartbeat(ctx.Files());
    ASSERT_TRUE(SubmitFor(2, 3, 1, 1, 2000.0));
  }
  const fs::path live = CompanyFilePath(ctx, kLivePeriod, 1);
  const fs::path advertising = DecisionFilePath(ctx, DecisionFile::Advertising, 1);
  const fs::path refused = c.liveFile ? live : advertising;
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const fs::path& f : {live, advertising}) fs::last_write_time(f, longAgo);
  const std::vector<uint8_t> liveBefore = Bytes(live), advertisingBefore = Bytes(advertising);
  const std::vector<uint8_t> betaBefore = Bytes(LivePath(2));
  const DecisionModel modelBefore = model();

  {
    std::optional<FileSwapLimits> swaps;
    std::unique_ptr<FileWriteLimit> cut;
    if (c.cutShort) {
      cut = std::make_unique<FileWriteLimit>(refused, fs::file_size(refused) / 2);
    } else {
      swaps.emplace();
      swaps->refused = refused;
    }
    const IntakeResult r = Advertise();
    EXPECT_FALSE(r);
    ASSERT_TRUE(r.fileFault);
    EXPECT_THROW(std::rethrow_exception(r.fileFault), DataFileError);
    EXPECT_THAT(r.refusal, ::testing::HasSubstr(refused.filename().string()));
  }
  EXPECT_EQ(Bytes(live), liveBefore);
  EXPECT_EQ(Bytes(advertising), advertisingBefore);
  EXPECT_EQ(WriteTime(live), longAgo) << "the live file was written";
  EXPECT_EQ(WriteTime(advertising), longAgo) << "the advertising file was written";
  EXPECT_EQ(Bytes(LivePath(2)), betaBefore) << "a heartbeat's waiting file went in without the rest";
  EXPECT_TRUE(model() == modelBefore);
  EXPECT_EQ(DecisionFileImage::Load(ctx, DecisionFile::Advertising, 1).Count(), 1);
  if (!c.clockRunning) {
    // Nothing of the refused decision waits to be written again by the next piece of work.
    EXPECT_FALSE(ctx.Files().HasChanges());
    ctx.Files().Flush();
    EXPECT_EQ(WriteTime(live), longAgo) << "the live file was written again after the refusal";
    EXPECT_EQ(WriteTime(advertising), longAgo) << "the advertising file was written again after the refusal";
  }

  ASSERT_TRUE(Advertise());
  EXPECT_EQ(DecisionFileImage::Load(ctx, DecisionFile::Advertising, 1).Count(), 2);
  EXPECT_EQ(model().AdvertisingDecisions.Count(1), 2);
  const auto alpha = testing::ReadCompanyCopy(ctx.AppFolder, kLivePeriod, 1);
  EXPECT_DOUBLE_EQ(alpha->CashBalance, 50000000.0 - 2000.0);
  EXPECT_FLOAT_EQ(alpha->AdvertisingCosts(0, 0), 2000.0f);
  BinaryImage onDisk = BinaryImage::Load(advertising);
  EXPECT_FLOAT_EQ(onDisk.F32(2), 2.0f) << "the count on the disk";
  if (c.clockRunning) {  // what the heartbeat left waiting went in with the decision
    EXPECT_FLOAT_EQ(testing::ReadCompanyCopy(ctx.AppFolder, kLivePeriod, 2)->AdvertisingCosts(1, 1), 2000.0f);
    EXPECT_TRUE(fs::exists(FilePath(DecisionFile::Advertising, 2)));
  }
}

// A decision whose live file the disk refuses, and then refuses to give the decision file its old
// bytes back, twice over: the decision file holds the decision on the disk. The decision is in then,
// never refused (a refusal would leave the file ahead of the game, and the same decision taken again
// would be in it twice): its files wait in the store, and the next write puts them in whole.
TEST_F(IntakeFrameTest, ADecisionTheDiskHoldsInPartIsInAndTheNextWriteCompletesIt) {
  ASSERT_TRUE(Submit(3, 0, 0, 1000.0));
  const fs::path live = CompanyFilePath(ctx, kLivePeriod, 1);
  const fs::path advertising = DecisionFilePath(ctx, DecisionFile::Advertising, 1);
  const std::vector<uint8_t> liveBefore = Bytes(live);
  {
    FileSwapLimits limits;
    // The decision file exchanged, the live file refused, the decision file's exchange back
    // refused; once more at once: the live file refused again, the decision file taken back.
    limits.refusedTries = {2, 3, 5};
    const IntakeResult r = Submit(3, 0, 0, 1000.0);
    EXPECT_TRUE(r) << r.refusal;
    EXPECT_EQ(limits.tries, 6);
  }
  EXPECT_EQ(model().AdvertisingDecisions.Count(1), 2);
  EXPECT_TRUE(ctx.Files().HalfWritten());
  EXPECT_FLOAT_EQ(BinaryImage::Load(advertising).F32(2), 2.0f) << "the count on the disk";
  EXPECT_EQ(Bytes(live), liveBefore);

  ctx.Files().Flush();
  EXPECT_FALSE(ctx.Files().HalfWritten());
  EXPECT_FLOAT_EQ(BinaryImage::Load(advertising).F32(2), 2.0f);
  EXPECT_DOUBLE_EQ(testing::ReadCompanyCopy(ctx.AppFolder, kLivePeriod, 1)->CashBalance, 50000000.0 - 2000.0);
  EXPECT_EQ(DecisionFileImage::Load(ctx, DecisionFile::Advertising, 1).Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    EachFileEachWay, DecisionSetTest,
    ::testing::Values(RefusedWrite{"LiveFileTakesNoName", true, false, true},
                      RefusedWrite{"LiveFileCutShort", true, true, true},
                      RefusedWrite{"DecisionFileTakesNoName", false, false, true},
                      RefusedWrite{"DecisionFileCutShort", false, true, true},
                      RefusedWrite{"LiveFileTakesNoNameClockStopped", true, false, false},
                      RefusedWrite{"DecisionFileCutShortClockStopped", false, true, false}),
    [](const ::testing::TestParamInfo<RefusedWrite>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace krvg
