/*
 * Tests the comments-file helpers. FirstTextItem takes the first field out of a file's text, and
 * SplitComments cuts that field into links and text at each link-end character. CommentsFilePath
 * and CommentsTitle turn a screen number into a file name and a title. ReadCommentsFile reports
 * whether a file is missing or cannot be read, and CommentsPrintout builds the lines to print.
 * Each test feeds fixed inputs and compares whole results.
 */
#include "pages/comments_file.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace krvg {
namespace {

// A one-character string of the link-end marker, so cases can join links and text with +.
const std::string kEnd(1, kCommentsLinkEnd);

TEST(CommentsFileTest, TheTextItemIsReadAsTheGameReadsAField) {
  // A quoted field runs to its closing quote and keeps the commas and CR LF inside it. Leading
  // blanks and tabs are skipped. An unquoted field stops at a comma or a line end, an unclosed
  // quote runs to the end of the input, and empty input gives an empty item.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\"http://a" + kEnd + "One, two\r\nthree\"\r\n", "http://a" + kEnd + "One, two\r\nthree"},
      {"   \"quoted, to the end", "quoted, to the end"},
      {"abc, def", "abc"},
      {"abc\r\ndef", "abc"},
      {"\t\"\"", ""},
      {"", ""},
  };
  for (const auto& [content, item] : cases) EXPECT_EQ(FirstTextItem(content), item) << content;
}

TEST(CommentsFileTest, TheItemSplitsIntoLinksAndTextAtEveryLinkEnd) {
  struct Case {
    std::string item;
    std::vector<std::string> links;
    std::string text;
  };
  // Each marker closes one link, so two markers in a row give an empty link and a trailing marker
  // leaves the text empty; with no marker the whole item is text.
  const std::vector<Case> cases = {
      {"http://a" + kEnd + "http://b" + kEnd + "Text", {"http://a", "http://b"}, "Text"},
      {"Web/a.html" + kEnd + kEnd + "Text", {"Web/a.html", ""}, "Text"},
      {"Web/a.html" + kEnd, {"Web/a.html"}, ""},
      {"No links at all", {}, "No links at all"},
  };
  for (const Case& c : cases) {
    const CommentsContent content = SplitComments(c.item);
    EXPECT_EQ(content.Links, c.links) << c.item;
    EXPECT_EQ(content.Text, c.text) << c.item;
  }
}

TEST(CommentsFileTest, FilesAreNamedByScreenAndAFileThatCannotBeReadIsToldApartFromAMissingOne) {
  testing::TempFolder folder;
  // The file name carries a letter chosen by the screen number, so screens 12 and 17 get different
  // names.
  EXPECT_EQ(CommentsFilePath(folder.path(), 12).filename(), "Commentsmaa.krvg");
  EXPECT_EQ(CommentsFilePath(folder.path(), 17).filename(), "Commentsraa.krvg");
  EXPECT_EQ(CommentsTitle(12), "Business Cycle and Parameter Developments");
  EXPECT_EQ(CommentsTitle(0), "Quarterly Bank Statement");
  EXPECT_EQ(CommentsTitle(17), "Transport Decisions");
  // Screen 18 has no title and gives an empty string.
  EXPECT_EQ(CommentsTitle(18), "");
  const auto file = CommentsFilePath(folder.path(), 5);
  EXPECT_EQ(ReadCommentsFile(file).State, CommentsFileState::Missing);
  // With a folder at the file's path the path exists but cannot be read as a file, so the state
  // must be Unreadable rather than Missing.
  std::filesystem::create_directories(file);  // a folder where the file belongs
  EXPECT_EQ(ReadCommentsFile(file).State, CommentsFileState::Unreadable);
}

TEST(CommentsFileTest, ThePrintoutCarriesTheHeadingTheTitleTheTextLineByLineAndTheLinks) {
  const std::vector<PrintedLine> lines =
      CommentsPrintout("     Market Decisions", "First line\r\nSecond line", {"Web/a.html", "Web/b.html"}, "14.12.2025");
  // The second field of each row is the point size and the third is bold; the blank row before the
  // links and each link row carry two further fields set to true.
  const std::vector<PrintedLine> expected = {
      {"The Korvalen Game Internet Version 3.0", 12, true},
      {"", 12, true},
      {"Printout of Educational Comments.  Date: 14.12.2025", 10, true},
      {"     Market Decisions", 10, true},
      {"", 10, true},
      {"First line", 10, false},
      {"Second line", 10, false},
      {"", 10, false},
      {"", 10, false, true, true},
      {"Web/a.html", 10, false, true, true},
      {"Web/b.html", 10, false, true, true},
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace krvg
