#include "memos/memo_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "data/data_context.h"
#include "data/files.h"
#include "memos/memo_record.h"
#include "support/memo_parties.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using testing::MemoFrom;
using testing::MemoRecordsOf;
using testing::ReadWholeFile;
using testing::WriteWholeFile;

// The memo window and its dialog as the store sees them: every call written down.
class RecordingMemoWindows : public MemoWindows, public MemoListView, public MemoDialogView {
 public:
  MemoListView* MemoWindowOnShow() override { return onShow ? this : nullptr; }
  MemoDialogView* ReadingDialog() override { return this; }
  void ArrowPointer() override { calls.push_back("arrow"); }

  void ClearInbox() override {
    calls.push_back("clear inbox");
    inbox.clear();
  }
  void AddInboxRow(const MemoListRow& row) override { inbox.push_back(row); }
  void StartBlinking() override { calls.push_back("blink"); }
  void ShowInbox() override { calls.push_back("show inbox"); }
  void ClearMemoLog() override {
    calls.push_back("clear log");
    log.clear();
  }
  void AddMemoLogRow(const MemoListRow& row) override { log.push_back(row); }
  void ShowMemoLog() override { calls.push_back("show log"); }
  void ShowMemo(const ShownMemo& memo) override { shown.push_back(memo); }

  bool onShow = true;
  std::vector<std::string> calls;
  std::vector<MemoListRow> inbox, log;
  std::vector<ShownMemo> shown;
};

class MemoStoreTest : public ::testing::Test {
 protected:
  MemoStoreTest() {
    testing::SetUpMemoParties(ctx, folder.path());
    store.SetWindows(&windows);
    store.SetErrorStream(&errors);
  }
  // The lines written on the error stream.
  long ErrorLines() const {
    const std::string text = errors.str();
    return std::count(text.begin(), text.end(), '\n');
  }
  fs::path Memos() const { return folder.path() / "Files" / "Memos"; }
  fs::path Inbox(char letter) const { return Memos() / (std::string("Memo") + letter + ".krvg"); }
  fs::path Log(char letter) const { return Memos() / (std::string("MemoLog") + letter + ".krvg"); }
  // Nothing in the memo folder is a twin left over from a rewrite.
  bool NoTwinLeft() const {
    for (const auto& entry : fs::directory_iterator(Memos()))
      if (entry.path().string().find(".tmp") != std::string::npos) return false;
    return true;
  }

  testing::TempFolder folder;
  DataContext ctx;
  RecordingMemoWindows windows;
  std::ostringstream errors;
  MemoStore store{ctx};
};

TEST_F(MemoStoreTest, AMemoToAllReachesEveryInboxAndTheSendersLogByteForByte) {
  const std::string bytes = "\"#14022012093005$\x86\xFFPrices\xFFUp\"\r\n";
  ASSERT_EQ(bytes.size(), 31u);
  ASSERT_TRUE(store.SendMemo(MemoFrom(1, kMemoToAll, "Prices", "Up")));
  for (char letter : {'a', 'b', 'c', 'd'}) EXPECT_EQ(ReadWholeFile(Inbox(letter)), bytes) << letter;
  EXPECT_EQ(ReadWholeFile(Log('b')), bytes);
  EXPECT_FALSE(fs::exists(Log('a')));

  // Alpha received it too, so Alpha's inbox list shows it at once, unread and blinking.
  EXPECT_TRUE(store.UnreadMemoFlag());
  ASSERT_EQ(windows.inbox.size(), 1u);
  EXPECT_EQ(windows.inbox[0], (MemoListRow{"14.02.2012 at 09:30:05", 1, "Alpha", "Prices"}));
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"clear inbox", "blink", "show inbox", "arrow"}));
}

TEST_F(MemoStoreTest, AddresseesAndCopiesEachGetTheirCopiesAndOnlyAddresseesGetAFile) {
  const std::string record = MemoFrom(1, 2, "Prices", "Up", {3, 3, 0});
  EXPECT_EQ(record.substr(16, 4), "%&&#");
  ASSERT_TRUE(store.SendMemo(record));
  EXPECT_EQ(MemoRecordsOf(Inbox('c')), std::vector<std::string>{record});
  EXPECT_EQ(MemoRecordsOf(Inbox('d')), (std::vector<std::string>{record, record}));
  EXPECT_EQ(MemoRecordsOf(Inbox('a')), std::vector<std::string>{record});
  EXPECT_EQ(MemoRecordsOf(Log('b')), std::vector<std::string>{record});
  EXPECT_FALSE(fs::exists(Inbox('b')));
  // Alpha is not among the addressees: its inbox list is not touched.
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(MemoStoreTest, PartyCodesOutsideTheGameGetNoFile) {
  ASSERT_TRUE(store.DeliverMemo(MemoFrom(1, 7, "Lost", "x", {2})));
  EXPECT_EQ(MemoRecordsOf(Inbox('c')).size(), 1u);
  EXPECT_FALSE(fs::exists(Inbox('h')));
  ASSERT_TRUE(store.DeliverMemo(MemoFrom(9, 2, "From nowhere", "x")));
  EXPECT_FALSE(fs::exists(Log('j')));
  EXPECT_EQ(MemoRecordsOf(Inbox('c')).size(), 2u);
}

TEST_F(MemoStoreTest, OnlyTheFirstAddresseesReadingMarksTheSendersLog) {
  const std::string record = MemoFrom(1, 2, "Prices", "Up", {3, 3, 0});
  ASSERT_TRUE(store.SendMemo(record));
  std::string read = record;
  read[0] = '$';

  // Gamma reads its first copy: that record alone changes.
  EXPECT_TRUE(store.MarkMemoRead(3, 0));
  EXPECT_EQ(MemoRecordsOf(Inbox('d')), (std::vector<std::string>{read, record}));
  EXPECT_EQ(MemoRecordsOf(Log('b')), std::vector<std::string>{record});

  // Beta, the first addressee: its record and Alpha's log entry turn read.
  EXPECT_TRUE(store.MarkMemoRead(2, 0));
  EXPECT_EQ(MemoRecordsOf(Inbox('c')), std::vector<std::string>{read});
  EXPECT_EQ(MemoRecordsOf(Log('b')), std::vector<std::string>{read});
  EXPECT_EQ(MemoRecordsOf(Inbox('a')), std::vector<std::string>{record});
  EXPECT_TRUE(NoTwinLeft());
}

TEST_F(MemoStoreTest, ReadingTheThirdOfFiveMarksExactlyThatRecord) {
  // Gamma's inbox: five memos; the third is to Gamma from Beta (whose log turns read), or to
  // Alpha with Gamma copied (whose sender's log stays).
  for (const bool gammaFirst : {true, false}) {
    SCOPED_TRACE(gammaFirst);
    fs::remove_all(Memos());
    fs::create_directories(Memos());
    std::vector<std::string> records;
    for (int i = 0; i < 5; ++i) {
      records.push_back(i == 2 ? (gammaFirst ? MemoFrom(2, 3, "Third", "x") : MemoFrom(2, 1, "Third", "x", {3}))
                               : MemoFrom(0, 3, "Memo " + std::to_string(i), "x"));
      ASSERT_TRUE(store.DeliverMemo(records.back()));
    }
    EXPECT_TRUE(store.MarkMemoRead(3, 2));
    std::vector<std::string> expected = records;
    expected[2][0] = '$';
    EXPECT_EQ(MemoRecordsOf(Inbox('d')), expected);
    EXPECT_EQ(MemoRecordsOf(Log('c'))[0][0], gammaFirst ? '$' : '#');
  }
}

TEST_F(MemoStoreTest, MarkingSomethingNotUnreadRewritesNothing) {
  // The file lacks its last CR LF: any rewrite would add it.
  std::string read = MemoFrom(2, 1, "Old", "x");
  read[0] = '$';
  const std::string content = "\"" + read + "\"";
  WriteWholeFile(Inbox('b'), content);
  for (int index : {0, 1, -1}) EXPECT_FALSE(store.MarkMemoRead(1, index)) << index;
  EXPECT_FALSE(store.MarkMemoRead(2, 0));  // Beta has no inbox
  EXPECT_EQ(ReadWholeFile(Inbox('b')), content);
  EXPECT_FALSE(fs::exists(Inbox('c')));
}

TEST_F(MemoStoreTest, TheCommunicationLogIsMarkedWhenPresentAndNeverCreated) {
  const std::string record = MemoFrom(2, 1, "Prices", "Up");
  ASSERT_TRUE(store.DeliverMemo(record));
  store.MarkMemoRead(1, 0);
  EXPECT_FALSE(fs::exists(Memos() / "MemoCommunicationLog.krvg"));

  const std::string other = MemoFrom(3, 1, "Costs", "Down");
  ASSERT_TRUE(store.DeliverMemo(other));
  WriteWholeFile(Memos() / "MemoCommunicationLog.krvg", QuotedMemoRecord(record) + QuotedMemoRecord(other));
  store.MarkMemoRead(1, 1);
  std::string read = other;
  read[0] = '$';
  EXPECT_EQ(MemoRecordsOf(Memos() / "MemoCommunicationLog.krvg"), (std::vector<std::string>{record, read}));
  EXPECT_TRUE(NoTwinLeft());
}

TEST_F(MemoStoreTest, ListingTheInboxFollowsFileOrderAndTheReadFlags) {
  std::string read = MemoFrom(2, 1, "First", "x");
  read[0] = '$';
  WriteWholeFile(Inbox('b'), QuotedMemoRecord(read) + QuotedMemoRecord(MemoFrom(0, 1, "Second", "y")) +
                                 QuotedMemoRecord(MemoFrom(12, 1, "Third", "z")));
  store.ListMemoInbox(1);
  EXPECT_TRUE(store.UnreadMemoFlag());
  EXPECT_EQ(windows.inbox, (std::vector<MemoListRow>{{"14.02.2012 at 09:30:05", 2, "Beta", "First"},
                                                     {"14.02.2012 at 09:30:05", 1, "Game Management", "Second"},
                                                     {"14.02.2012 at 09:30:05", 1, "", "Third"}}));

  // A party without a file, or outside the game, has no memos; the list empties, nothing blinks.
  for (int party : {2, 4, -1}) {
    windows.calls.clear();
    store.ListMemoInbox(party);
    EXPECT_FALSE(store.UnreadMemoFlag()) << party;
    EXPECT_TRUE(windows.inbox.empty()) << party;
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"clear inbox", "show inbox", "arrow"})) << party;
  }

  // Away from the memo window the listing only sets the flag.
  windows.onShow = false;
  windows.calls.clear();
  store.ListMemoInbox(1);
  EXPECT_TRUE(store.UnreadMemoFlag());
  EXPECT_TRUE(windows.inbox.empty());
  EXPECT_EQ(windows.calls, std::vector<std::string>{"arrow"});
}

TEST_F(MemoStoreTest, TheMemoLogNamesTheFirstAddresseeAndShowsItsReading) {
  ASSERT_TRUE(store.SendMemo(MemoFrom(1, kMemoToAll, "To everyone", "x")));
  ASSERT_TRUE(store.SendMemo(MemoFrom(1, 2, "To Beta", "x", {1})));
  store.MarkMemoRead(2, 0);  // Beta reads the memo to all: the log keeps it unread
  store.MarkMemoRead(2, 1);  // and the memo to Beta: the log shows it read
  windows.calls.clear();
  store.ListMemoLog();
  EXPECT_EQ(windows.log, (std::vector<MemoListRow>{{"14.02.2012 at 09:30:05", 1, "All", "To everyone"},
                                                   {"14.02.2012 at 09:30:05", 2, "Beta", "To Beta"}}));
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"clear log", "show log", "arrow"}));

  // Without a log of its own the list keeps what it showed; the panel still comes up.
  ctx.OwnCorporation = 3;
  windows.calls.clear();
  store.ListMemoLog();
  EXPECT_EQ(windows.log.size(), 2u);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"show log", "arrow"}));
}

TEST_F(MemoStoreTest, DeletingKeepsTheOtherMemosInOrderAndListsTheInboxAgain) {
  const std::vector<std::string> records = {MemoFrom(2, 1, "A", "x"), MemoFrom(3, 1, "B", "x"), MemoFrom(0, 1, "C", "x")};
  for (const auto& r : records) ASSERT_TRUE(store.DeliverMemo(r));
  store.DeleteMemo(1, 1);
  EXPECT_EQ(MemoRecordsOf(Inbox('b')), (std::vector<std::string>{records[0], records[2]}));
  EXPECT_EQ(windows.inbox.size(), 2u);
  EXPECT_EQ(MemoRecordsOf(Log('c')).size(), 1u);  // the sender's log keeps its entry
  EXPECT_TRUE(NoTwinLeft());

  // The last ones: an empty file, no rows, nothing unread.
  store.DeleteMemo(1, 0);
  store.DeleteMemo(1, 0);
  EXPECT_TRUE(fs::exists(Inbox('b')));
  EXPECT_EQ(fs::file_size(Inbox('b')), 0u);
  EXPECT_TRUE(windows.inbox.empty());
  EXPECT_FALSE(store.UnreadMemoFlag());
}

TEST_F(MemoStoreTest, ShowingAMemoFillsTheDialogAndMarksOnlyAnUnreadInboxMemo) {
  ctx.CorporationNames[2] = FitText("B&B", 20);
  const std::string record = MemoFrom(2, 1, "Prices", "Up\r\nand away", {3, 0, 3});
  ASSERT_TRUE(store.DeliverMemo(record));
  ASSERT_TRUE(store.DeliverMemo(MemoFrom(1, kMemoToAll, "Hello", "all")));

  ASSERT_TRUE(store.ShowReceivedMemo(0, MemoFile::Inbox));
  ASSERT_EQ(windows.shown.size(), 1u);
  EXPECT_EQ(windows.shown[0], (ShownMemo{"14.02.2012 at 09:30:05", "Memo from B&&B to Alpha",
                                         {"Gamma", "Game Management", "Gamma"}, "Prices", "Up\r\nand away",
                                         "Received Memo"}));
  EXPECT_EQ(MemoRecordsOf(Inbox('b'))[0][0], '$');
  EXPECT_EQ(MemoRecordsOf(Log('c'))[0][0], '$');
  EXPECT_EQ(ctx.MemoSender, 2);

  // From the memo log: shown, nothing marked.
  ASSERT_TRUE(store.ShowReceivedMemo(0, MemoFile::Log));
  EXPECT_EQ(windows.shown.back().Heading, "Memo from Alpha to All");
  EXPECT_EQ(MemoRecordsOf(Log('b'))[0][0], '#');

  // No memo at that index: nothing is shown or marked.
  const std::string inbox = ReadWholeFile(Inbox('b'));
  for (int index : {2, -1}) EXPECT_FALSE(store.ShowReceivedMemo(index, MemoFile::Inbox)) << index;
  EXPECT_FALSE(store.ShowReceivedMemo(1, MemoFile::Log));
  EXPECT_EQ(windows.shown.size(), 2u);
  EXPECT_EQ(ReadWholeFile(Inbox('b')), inbox);
}

TEST_F(MemoStoreTest, ReadingRecordsOfMissingAndDamagedFiles) {
  EXPECT_EQ(store.ReadMemoLine(1, 0, MemoFile::Inbox), "");
  EXPECT_EQ(store.ReadMemoLine(1, 0, MemoFile::Log), "");
  WriteWholeFile(Inbox('b'), "");
  EXPECT_EQ(store.ReadMemoLine(1, 0, MemoFile::Inbox), "");
  // Text outside quotes is skipped; a last record without its closing quote ends with the file.
  WriteWholeFile(Inbox('b'), "junk\"one\"\r\n\r\n\"two\r\nlines\"\r\n\"three");
  const std::pair<int, const char*> cases[] = {{0, "one"}, {1, "two\r\nlines"}, {2, "three"}, {3, ""}, {-1, ""}};
  for (const auto& [index, record] : cases) EXPECT_EQ(store.ReadMemoLine(1, index, MemoFile::Inbox), record) << index;
  EXPECT_TRUE(errors.str().empty());
}

TEST_F(MemoStoreTest, FileErrorsAreReportedOnceAndLeaveTheOldFile) {
  const std::string record = MemoFrom(2, 1, "Prices", "Up");
  ASSERT_TRUE(store.DeliverMemo(record));
  const std::string before = ReadWholeFile(Inbox('b'));

  // The twin cannot be written (a folder stands in its place): the inbox stays as it was.
  fs::create_directory(fs::path(Inbox('b').string() + ".tmp"));
  EXPECT_FALSE(store.MarkMemoRead(1, 0));
  store.DeleteMemo(1, 0);
  EXPECT_EQ(ReadWholeFile(Inbox('b')), before);
  EXPECT_EQ(ErrorLines(), 2) << errors.str();

  // An append cut short (a full disk) leaves the inbox whole as it was, and says what happened.
  fs::remove(fs::path(Inbox('b').string() + ".tmp"));
  errors.str("");
  {
    const FileWriteLimit limit(Inbox('b'), before.size() + 5);
    EXPECT_FALSE(store.DeliverMemo(MemoFrom(3, 1, "Cut", "Short")));
  }
  EXPECT_EQ(ReadWholeFile(Inbox('b')), before);
  EXPECT_TRUE(NoTwinLeft());
  EXPECT_NE(errors.str().find("Memob.krvg\": the file cannot be written: file too large"), std::string::npos) << errors.str();

  // Without the memo folder nothing can be delivered.
  errors.str("");
  fs::remove_all(Memos());
  EXPECT_FALSE(store.SendMemo(record));
  EXPECT_EQ(ErrorLines(), 1) << errors.str();
  EXPECT_NE(errors.str().find("Memob.krvg"), std::string::npos) << errors.str();
}

// One memo's files are written all or none: a memo whose third file cannot be written is in none
// of them, no twin stays behind, and sending it again gives exactly one copy in each.
TEST_F(MemoStoreTest, AMemoIsInAllItsFilesOrInNone) {
  const std::string earlier = MemoFrom(3, 2, "Earlier", "x");
  ASSERT_TRUE(store.DeliverMemo(earlier));
  // To Beta, copies to Gamma and the management: Beta's, Gamma's and the management's inboxes,
  // then Alpha's log.
  const std::string record = MemoFrom(1, 2, "Prices", "Up", {3, 0});
  {
    const FileWriteLimit limit(Inbox('a'), 5);
    EXPECT_FALSE(store.SendMemo(record));
  }
  EXPECT_EQ(MemoRecordsOf(Inbox('c')), std::vector<std::string>{earlier});
  EXPECT_FALSE(fs::exists(Inbox('d')));
  EXPECT_FALSE(fs::exists(Inbox('a')));
  EXPECT_FALSE(fs::exists(Log('b')));
  EXPECT_TRUE(NoTwinLeft());
  EXPECT_EQ(ErrorLines(), 1) << errors.str();

  ASSERT_TRUE(store.SendMemo(record));
  EXPECT_EQ(MemoRecordsOf(Inbox('c')), (std::vector<std::string>{earlier, record}));
  for (char letter : {'d', 'a'}) EXPECT_EQ(MemoRecordsOf(Inbox(letter)), std::vector<std::string>{record}) << letter;
  EXPECT_EQ(MemoRecordsOf(Log('b')), std::vector<std::string>{record});

  // The first addressee's reading and the sender's log that learns of it go together as well.
  std::string read = record;
  read[0] = kMemoRead;
  {
    const FileWriteLimit limit(Log('b'), 5);
    EXPECT_FALSE(store.MarkMemoRead(2, 1));
  }
  EXPECT_EQ(MemoRecordsOf(Inbox('c')), (std::vector<std::string>{earlier, record}));
  EXPECT_EQ(MemoRecordsOf(Log('b')), std::vector<std::string>{record});
  EXPECT_TRUE(store.MarkMemoRead(2, 1));
  EXPECT_EQ(MemoRecordsOf(Inbox('c')), (std::vector<std::string>{earlier, read}));
  EXPECT_EQ(MemoRecordsOf(Log('b')), std::vector<std::string>{read});
  EXPECT_TRUE(NoTwinLeft());
}

TEST(MemoRecordTexts, TypedTextsAsRecordsHoldThemAndAsTheWindowsShowThem) {
  struct Case {
    const char* typed;
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"He said \"go\" \xC3\xBF", "He said 'go' y", "He said 'go' y"},
      {"\xE2\x82\xAC" "5 \xE2\x86\x92 6", "\x80" "5 ? 6", "\xE2\x82\xAC" "5 ? 6"},
      {"one\ntwo", "one\r\ntwo", "one\ntwo"},
      {"one\r\ntwo\rthree\n\n", "one\r\ntwo\r\nthree\r\n\r\n", "one\ntwo\nthree\n\n"},
      {"caf\xC3\xA9", "caf\xE9", "caf\xC3\xA9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MemoRecordText(c.typed), c.stored) << c.typed;
    EXPECT_EQ(MemoShownText(c.stored), c.shown) << c.typed;
  }
}

TEST(MemoRecordTexts, AByte255InTheSubjectWouldSplitTheRecordThere) {
  // Typed text never holds one (it becomes "y"); a record built with one parses as the game
  // always has: the subject ends there and the rest goes to the body.
  DataContext ctx;
  ParseMemoRecord(ctx, BuildMemoRecord(testing::MemoTestDate(), 1, 2, {}, "Pri\xFF" "ces", "Up"));
  EXPECT_EQ(ctx.MemoSubject, "Pri");
  EXPECT_EQ(ctx.MemoBody, "ces\xFFUp");
}

}  // namespace
}  // namespace krvg
