#include "pages/gazette_page.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/outside_file.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

GazettePage TwoOfEach() {
  GazettePage page;
  page.BackColor = 0x00E8F4F8;
  page.GridHeight = 7800;
  page.GridLeft = 11400;
  page.GridTop = 2700;
  page.GridWidth = 3600;
  page.Links = {{100, 200, 3000, "Web/index.html"}, {100, 600, 3000, "http://a"}};
  GazetteTextBox first;
  first.Height = 900;
  first.Width = 6000;
  first.Bold = true;
  first.FontSize = 24;
  first.TextColor = 0x00112233;
  first.FontName = "Times New Roman";
  first.Caption = "Ostvale Rail Climbs\r\nHarbour Bond Steady";
  GazetteTextBox second;
  second.Left = 300;
  second.Italic = true;
  second.Underline = true;
  second.FontSize = 10;
  second.FontName = "A";  // a name of one character
  second.Caption = "Alpha opens in Heldmoor.";
  page.TextBoxes = {first, second};
  page.VerticalRules = {{5000, 100, 200, 0x00404040, 1}, {4000, 300, 400, 0x80000008u, 0}};
  page.HorizontalRules = {{100, 1800, 19000, 0x00404040, 1}, {100, 2000, 9000, 0, 0}};
  GazetteShape shape;
  shape.Kind = 4;
  shape.BorderStyle = 6;
  shape.BorderWidth = 20;
  shape.FillStyle = 7;
  page.Shapes = {shape, GazetteShape{}};
  page.Images = {{2400, 300, 7900, 4500, true}, {1200, 11000, 7900, 2000, false}};
  return page;
}

TEST(GazettePageTest, APageReadsBackAsWrittenWithItsTextsCutExactly) {
  const GazettePage page = TwoOfEach();
  const std::string bytes = WriteGazettePage(page);
  EXPECT_EQ(bytes.size() % 4, 0u);
  EXPECT_EQ(bytes.substr(0, 8), "%%%%%%##");  // two of each kind as Chr(35 + 2), two unused
  const GazettePage back = ParseGazettePage(bytes);
  EXPECT_EQ(WriteGazettePage(back), bytes);
  ASSERT_EQ(back.TextBoxes.size(), 2u);
  EXPECT_EQ(back.Links[0].Text, "Web/index.html");
  EXPECT_EQ(back.Links[1].Text, "http://a");
  EXPECT_EQ(back.TextBoxes[0].FontName, "Times New Roman");
  EXPECT_EQ(back.TextBoxes[0].Caption.size(), 40u);
  EXPECT_EQ(back.TextBoxes[0].Caption, "Ostvale Rail Climbs\r\nHarbour Bond Steady");
  EXPECT_TRUE(back.TextBoxes[0].Bold);
  EXPECT_FALSE(back.TextBoxes[0].Italic);
  EXPECT_EQ(back.TextBoxes[0].FontSize, 24);
  EXPECT_EQ(back.TextBoxes[1].FontName, "A");
  EXPECT_EQ(back.TextBoxes[1].Caption, "Alpha opens in Heldmoor.");
  EXPECT_EQ(back.VerticalRules[1].Color, 0x80000008u);
  EXPECT_FALSE(back.Images[1].Stretch);
  EXPECT_EQ(back.GridLeft, 11400);
}

// Sets the bytes of record `record` (from 1) to four characters.
void PutChars(std::string& bytes, size_t record, const std::string& four) { bytes.replace((record - 1) * 4, 4, four); }
void PutLong(std::string& bytes, size_t record, int32_t v) {
  for (int i = 0; i < 4; ++i) bytes[(record - 1) * 4 + static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

TEST(GazettePageTest, ValuesOutsideWhatTheWindowCanShowAreHeldToItsBounds) {
  GazettePage one;
  one.Links = {{0, 0, 0, "x"}};
  GazetteTextBox box;
  box.FontName = "F";
  box.Caption = "c";
  one.TextBoxes = {box};
  one.VerticalRules = {GazetteRule{}};
  one.Shapes = {GazetteShape{}};
  std::string bytes = WriteGazettePage(one);
  // Records: 1-7 header, 8-11 link, 12-18 text box, 19-23 rule, 24-30 shape, then text.
  PutLong(bytes, 4, -5);        // grid height
  PutLong(bytes, 7, 1 << 20);   // grid width
  PutLong(bytes, 8, -1);        // link left
  PutChars(bytes, 16, "##\x01\xFF");  // text box: plain, size code 1 and 255
  PutChars(bytes, 23, "\xFF   ");     // rule border style 220
  PutChars(bytes, 30, "\xFF\xFF\xFF\xFF");  // shape kind, border, width, fill at 220
  GazettePage page = ParseGazettePage(bytes);
  EXPECT_EQ(page.GridHeight, 0);
  EXPECT_EQ(page.GridWidth, kGazetteMaxTwips);
  EXPECT_EQ(page.Links[0].Left, 0);
  EXPECT_EQ(page.TextBoxes[0].FontSize, 96);
  EXPECT_EQ(page.VerticalRules[0].BorderStyle, 1);
  EXPECT_EQ(page.Shapes[0].Kind, 5);
  EXPECT_EQ(page.Shapes[0].BorderStyle, 6);
  EXPECT_EQ(page.Shapes[0].BorderWidth, 20);
  EXPECT_EQ(page.Shapes[0].FillStyle, 7);
  PutChars(bytes, 16, "###\x10");  // a size below 1
  EXPECT_EQ(ParseGazettePage(bytes).TextBoxes[0].FontSize, 1);
  // Count characters below "#" count nothing; a caption or link longer than the text is cut.
  PutChars(bytes, 1, "\x01\x01\x01\x01");
  EXPECT_TRUE(ParseGazettePage(bytes).Links.empty());
}

TEST(GazettePageTest, AFileCutShortMakesOnlyTheElementsWhoseRecordsAreAllThere) {
  const std::string whole = WriteGazettePage(TwoOfEach());
  // Records: header 1-7, links 8-15, text boxes 16-22 and 23-29; the cut leaves 26 records.
  const GazettePage cut = ParseGazettePage(std::string_view(whole).substr(0, 25 * 4 + 2));
  EXPECT_EQ(cut.Links.size(), 2u);
  EXPECT_EQ(cut.TextBoxes.size(), 1u);
  EXPECT_TRUE(cut.VerticalRules.empty() && cut.HorizontalRules.empty() && cut.Shapes.empty() && cut.Images.empty());
  EXPECT_TRUE(cut.Links[0].Text.empty());  // the text area lies beyond the cut

  // A header of 220 links and nothing else.
  std::string header(7 * 4, '\0');
  PutChars(header, 1, "\xFF###");
  PutChars(header, 2, "####");
  EXPECT_TRUE(ParseGazettePage(header).Links.empty());
  // Only part of the header: what is missing reads as 0.
  const GazettePage stub = ParseGazettePage("\x24###");
  EXPECT_TRUE(stub.Links.empty());
  EXPECT_EQ(stub.GridWidth, 0);
}

TEST(GazettePageTest, AFileOfMoreRecordsThanTheGameCountsOrNoFileGivesNoPage) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "Gazette.krvg";
  EXPECT_FALSE(ReadGazettePage(file).has_value());
  std::string bytes = WriteGazettePage(TwoOfEach());
  bytes.resize(size_t{kGazetteMaxRecords} * 4, ' ');
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(ReadGazettePage(file).has_value());
  bytes.append(4, ' ');
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_FALSE(ReadGazettePage(file).has_value());
  fs::create_directory(folder.path() / "Folder.krvg");
  EXPECT_FALSE(ReadGazettePage(folder.path() / "Folder.krvg").has_value());
}

// The page file is replaced whole: a file outside that shares the old page's bytes keeps them, a
// folder at the name is no page written.
TEST(GazettePageTest, SavingReplacesThePageAndLeavesAFileSharingItsBytesAlone) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "Gazette.krvg";
  testing::MakeOutsideFile(folder.path() / "mine.krvg");
  fs::create_hard_link(folder.path() / "mine.krvg", file);
  ASSERT_TRUE(SaveGazettePage(TwoOfEach(), file));
  EXPECT_TRUE(testing::KeepsOutsideFile(folder.path() / "mine.krvg"));
  EXPECT_EQ(testing::ReadWholeFile(file), WriteGazettePage(TwoOfEach()));
  fs::create_directory(folder.path() / "Folder.krvg");
  EXPECT_FALSE(SaveGazettePage(TwoOfEach(), folder.path() / "Folder.krvg"));
}

TEST(GazettePageTest, AnImageWithoutItsOwnPictureShowsTheSecondPicture) {
  testing::TempFolder folder;
  std::ofstream(folder.path() / "Picturebaa.krvg") << "x";
  EXPECT_EQ(GazettePictureFile(folder.path(), 1).filename(), "Picturebaa.krvg");
  EXPECT_EQ(GazettePictureFile(folder.path(), 2).filename(), "Picturebaa.krvg");
  std::ofstream(folder.path() / "Pictureaaa.krvg") << "x";
  EXPECT_EQ(GazettePictureFile(folder.path(), 1).filename(), "Pictureaaa.krvg");
  EXPECT_EQ(GazettePictureFile(folder.path(), 27).filename(), "Picturebaa.krvg");  // Pictureaba is not there
}

}  // namespace
}  // namespace krvg
