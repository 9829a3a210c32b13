#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "data/company_file.h"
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

}  // namespace
}  // namespace krvg
