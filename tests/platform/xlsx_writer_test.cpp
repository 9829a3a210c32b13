/*
 * Tests of AddWorksheetToWorkbook, which adds one list of cells as a new worksheet to a workbook
 * file and reports the outcome: success, whether the workbook was created, how many sheets it now
 * has, how many cells were dropped, and any copy it kept. Earlier worksheets are kept in a store
 * folder beside the workbook (WorksheetStoreFolder), and each call writes the workbook again from
 * them plus the new sheet. Each test reads the file back with ReadWorkbook. The cases cover
 * outside changes, deletion, failed writes, links and damaged stored sheets.
 */
#include "platform/xlsx_writer.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/outside_file.h"
#include "support/temp_folder.h"
#include "support/workbook_reader.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using testing::ReadWorkbook;
using testing::TempFolder;
using testing::WorkbookSheet;

class XlsxWriterTest : public ::testing::Test {
 protected:
  // The workbook sits two folders down in the temporary folder; the first write has to create
  // them.
  fs::path Book() const { return folder.path() / "KRVG Files" / "XL Files" / "KRVG_ExcelWorksheet.xlsx"; }
  // Fails the test when the workbook cannot be read, and then returns no sheets so that later size
  // checks fail rather than index an empty result.
  std::vector<WorkbookSheet> ReadBack() {
    std::string error;
    auto sheets = ReadWorkbook(Book(), &error);
    EXPECT_TRUE(sheets) << error;
    return sheets ? *sheets : std::vector<WorkbookSheet>{};
  }
  TempFolder folder;
};

TEST_F(XlsxWriterTest, EachCopyAddsOneWorksheetToTheWorkbookAFreshFolderGets) {
  // Each cell is given as row, column and text, counted from 1.
  auto first = AddWorksheetToWorkbook(Book(), {{1, 1, "Pricing Decisions"}, {3, 1, "Market"}, {3, 2, "Product A"}});
  ASSERT_TRUE(first.Ok) << first.Error;
  EXPECT_TRUE(first.Created);
  EXPECT_EQ(first.SheetCount, 1);
  EXPECT_TRUE(fs::is_regular_file(Book()));

  auto second = AddWorksheetToWorkbook(Book(), {{1, 1, "Advertising Decisions"}, {4, 3, "120"}});
  ASSERT_TRUE(second.Ok) << second.Error;
  // The second call finds the workbook it wrote itself, so nothing is kept aside and a sheet is
  // added.
  EXPECT_FALSE(second.Created);
  EXPECT_TRUE(second.KeptCopy.empty());
  EXPECT_EQ(second.SheetCount, 2);

  auto sheets = ReadBack();
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].Name, "Sheet1");
  EXPECT_EQ(sheets[1].Name, "Sheet2");
  EXPECT_EQ(sheets[0].Cells.size(), 3u);
  EXPECT_EQ(sheets[0].Text(1, 1), "Pricing Decisions");
  EXPECT_EQ(sheets[0].Text(3, 2), "Product A");
  EXPECT_EQ(sheets[1].Text(1, 1), "Advertising Decisions");
  EXPECT_EQ(sheets[1].Text(4, 3), "120");
  // The workbook is written to a twin named with ".tmp" appended, which then takes its place; no
  // twin may remain.
  EXPECT_FALSE(fs::exists(fs::path(Book()) += ".tmp"));
}

TEST_F(XlsxWriterTest, TextsComeBackAsWrittenAndEmptyTextsLeaveTheCellEmpty) {
  const std::vector<std::string> texts = {"R&D <new> \"A\"", "Line one\r\nLine two", "tab\there", "\xE2\x82\xAC 5,000",
                                          "back\\slash", std::string("bell\x07") + "x", " ", "0"};
  WorksheetCells cells;
  for (size_t i = 0; i < texts.size(); ++i) cells.push_back({int(i) + 1, 2, texts[i]});
  // An empty text is passed in but leaves the cell out of the sheet.
  cells.push_back({20, 1, ""});
  ASSERT_TRUE(AddWorksheetToWorkbook(Book(), cells).Ok);
  // The kept worksheet must give the same texts when the workbook is written again.
  ASSERT_TRUE(AddWorksheetToWorkbook(Book(), {{1, 1, "next"}}).Ok);

  auto sheets = ReadBack();
  ASSERT_EQ(sheets.size(), 2u);
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(sheets[0].Text(int(i) + 1, 2), texts[i]) << i;
  EXPECT_EQ(sheets[0].Cells.count({20, 1}), 0u);
}

TEST_F(XlsxWriterTest, CellsBeyondAWorksheetAreLeftOutAndOverlongTextsCut) {
  const std::string longText(kWorksheetMaxTextLength + 10, 'x');
  auto result = AddWorksheetToWorkbook(
      Book(), {{0, 1, "row 0"}, {1, kWorksheetMaxCols + 1, "far right"}, {2, 1, longText}, {3, 1, "kept"}});
  ASSERT_TRUE(result.Ok) << result.Error;
  // Row 0 and a column past kWorksheetMaxCols are left out, and the text longer than
  // kWorksheetMaxTextLength is cut to that length; the expected count of 3 covers those three
  // cells.
  EXPECT_EQ(result.Dropped, 3);
  auto sheets = ReadBack();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].Text(2, 1).size(), kWorksheetMaxTextLength);
  EXPECT_EQ(sheets[0].Text(3, 1), "kept");
}

TEST_F(XlsxWriterTest, AWorkbookChangedOutsideTheGameIsKeptBeforeTheNextCopy) {
  ASSERT_TRUE(AddWorksheetToWorkbook(Book(), {{1, 1, "first"}}).Ok);
  {
    // The player saved the workbook with changes of their own.
    std::ofstream out(Book(), std::ios::binary | std::ios::app);
    // The appended bytes make the file differ from what the game wrote.
    out << "player's changes";
  }
  // The player's bytes, to compare with the copy kept aside.
  const std::string saved = [&] {
    std::ifstream in(Book(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();

  auto result = AddWorksheetToWorkbook(Book(), {{1, 1, "second"}});
  ASSERT_TRUE(result.Ok) << result.Error;
  // The player's version is copied aside, byte for byte, under a numbered "(kept 1)" name before
  // the workbook is written again.
  EXPECT_EQ(result.KeptCopy.filename(), "KRVG_ExcelWorksheet (kept 1).xlsx");
  std::ifstream kept(result.KeptCopy, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), saved);

  // The new workbook holds the game's own first sheet from the store, not the player's bytes.
  auto sheets = ReadBack();
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].Text(1, 1), "first");
  EXPECT_EQ(sheets[1].Text(1, 1), "second");
  // Written by the game again: the next copy keeps nothing.
  EXPECT_TRUE(AddWorksheetToWorkbook(Book(), {{1, 1, "third"}}).KeptCopy.empty());
}

// Its worksheets go with it, as the game deletes its files: a folder at a worksheet's name stays.
TEST_F(XlsxWriterTest, AWorkbookThePlayerDeletedStartsAfresh) {
  ASSERT_TRUE(AddWorksheetToWorkbook(Book(), {{1, 1, "old"}}).Ok);
  // With the workbook gone, the next write starts over without the stored sheets, but leaves alone
  // a directory standing at a stored sheet's file name.
  fs::remove(Book());
  const fs::path folderAtASheet = WorksheetStoreFolder(Book()) / "sheet0009.txt";
  fs::create_directory(folderAtASheet);
  auto result = AddWorksheetToWorkbook(Book(), {{1, 1, "new"}});
  ASSERT_TRUE(result.Ok);
  EXPECT_TRUE(result.Created);
  auto sheets = ReadBack();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].Text(1, 1), "new");
  EXPECT_TRUE(fs::is_directory(folderAtASheet));
}

TEST_F(XlsxWriterTest, AFailedWriteLeavesTheWorkbookAndItsWorksheetsAsTheyWere) {
  ASSERT_TRUE(AddWorksheetToWorkbook(Book(), {{1, 1, "first"}}).Ok);
  // Something stands where the workbook's twin is written.
  fs::create_directories(fs::path(Book()) += ".tmp");
  auto result = AddWorksheetToWorkbook(Book(), {{1, 1, "lost"}});
  // A directory at the twin's path makes the write fail, and the error names the workbook file.
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Error.find("KRVG_ExcelWorksheet"), std::string::npos) << result.Error;
  fs::remove_all(fs::path(Book()) += ".tmp");

  // The failed copy left no worksheet behind.
  auto next = AddWorksheetToWorkbook(Book(), {{1, 1, "second"}});
  ASSERT_TRUE(next.Ok) << next.Error;
  // The failed call left the workbook matching what the game wrote, so nothing is kept aside now.
  EXPECT_TRUE(next.KeptCopy.empty());
  auto sheets = ReadBack();
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[1].Text(1, 1), "second");
}

// The workbook is written as the game writes its data files: a file outside that is a second name
// of the workbook's twin keeps its bytes and mode, and a workbook that is a link is written
// through to where it leads, the link staying a link.
TEST_F(XlsxWriterTest, NamesBesideTheWorkbookThatLeadOutsideKeepWhatTheyAre) {
  // A hard link at the twin's path shares its bytes with a file outside; writing the twin must
  // leave that file's bytes and mode as they were.
  testing::MakeOutsideFile(folder.path() / "mine.dat");
  fs::create_directories(Book().parent_path());
  fs::create_hard_link(folder.path() / "mine.dat", fs::path(Book()) += ".tmp");
  ASSERT_TRUE(AddWorksheetToWorkbook(Book(), {{1, 1, "first"}}).Ok);
  EXPECT_TRUE(testing::KeepsOutsideFile(folder.path() / "mine.dat"));
  EXPECT_EQ(ReadBack().size(), 1u);

  // The workbook is moved away and replaced by a symbolic link to it; the next write goes through
  // the link to that file and the link stays.
  const fs::path elsewhere = folder.path() / "elsewhere.xlsx";
  fs::rename(Book(), elsewhere);
  fs::create_symlink(elsewhere, Book());
  ASSERT_TRUE(AddWorksheetToWorkbook(Book(), {{1, 1, "second"}}).Ok);
  EXPECT_TRUE(fs::is_symlink(Book()));
  auto sheets = ReadBack();
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[1].Text(1, 1), "second");
}

TEST_F(XlsxWriterTest, AFolderThatCannotBeMadeIsReportedByName) {
  fs::create_directories(folder.path() / "KRVG Files");
  // A plain file stands where the "XL Files" folder must be made, so the folder cannot be created
  // and the error names it.
  std::ofstream(folder.path() / "KRVG Files" / "XL Files") << "a file, not a folder";
  auto result = AddWorksheetToWorkbook(Book(), {{1, 1, "x"}});
  EXPECT_FALSE(result.Ok);
  EXPECT_NE(result.Error.find("XL Files"), std::string::npos) << result.Error;
}

TEST_F(XlsxWriterTest, ADamagedKeptWorksheetLosesOnlyItsDamagedLines) {
  ASSERT_TRUE(AddWorksheetToWorkbook(Book(), {{1, 1, "a"}, {2, 1, "b"}}).Ok);
  const fs::path sheet = WorksheetStoreFolder(Book()) / "sheet0001.txt";
  ASSERT_TRUE(fs::exists(sheet));
  // Appends a line without tabs, a line whose row is not a number, and a well-formed line for row
  // 4, column 1, text "good"; only the last should be read.
  std::ofstream(sheet, std::ios::app) << "garbage line\nx\t2\tno row\n4\t1\tgood\n";
  // The stamp still matches: the workbook is the game's, only its kept worksheet was damaged.
  ASSERT_TRUE(AddWorksheetToWorkbook(Book(), {{1, 1, "c"}}).Ok);
  auto sheets = ReadBack();
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].Text(1, 1), "a");
  EXPECT_EQ(sheets[0].Text(2, 1), "b");
  EXPECT_EQ(sheets[0].Text(4, 1), "good");
  // a, b and good make three: the two bad lines were skipped and nothing else was lost.
  EXPECT_EQ(sheets[0].Cells.size(), 3u);
}

}  // namespace
}  // namespace krvg
