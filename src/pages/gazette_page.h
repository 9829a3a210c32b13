// The Gazette's page file: which links, text boxes, rules, shapes and pictures the current issue
// lays over the newspaper, where they stand and what they say. The file comes from outside the
// program (the world tool writes ours), so the reader trusts nothing in it: every count, size,
// font size and style is held to what the window can show, an element is made only when all its
// records are in the file, and texts are cut to what the file holds. No Qt here.
//
// The file: 4-byte records numbered from 1, each a little-endian 32-bit whole number or four
// single-byte characters. Records 1 and 2 hold the six counts as characters (Chr(35 + n)),
// records 3 to 7 the background colour and the quotations grid's height, left, top and width.
// The sections follow in the order links (4 records each), text boxes (7), vertical rules (5),
// horizontal rules (5), shapes (7), images (5); every record after them is the text area: the
// links' texts, then for each text box Chr(35 + k), a font name of k characters and its caption.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krvg {

inline constexpr int kGazetteMaxRecords = 32767;  // record numbers are 16-bit
inline constexpr int kGazetteMaxCount = 220;      // the largest small number a character holds
inline constexpr int32_t kGazetteMaxTwips = 32767;
inline constexpr int kGazetteHeaderRecords = 7;

struct GazetteLink {
  int32_t Left = 0, Top = 0, Width = 0;
  std::string Text;  // code page 1252
};

struct GazetteTextBox {
  int32_t Height = 0, Left = 0, Top = 0, Width = 0;
  bool Bold = false, Underline = false, Italic = false;
  int FontSize = 10;  // points
  uint32_t TextColor = 0;
  std::string FontName;  // code page 1252
  std::string Caption;   // code page 1252, line breaks kept
};

// A vertical rule has its Length as height, a horizontal one as width; both are 30 twips thick.
struct GazetteRule {
  int32_t Length = 0, Left = 0, Top = 0;
  uint32_t Color = 0;
  int BorderStyle = 0;  // 0 none, 1 single line
};

struct GazetteShape {
  int32_t Left = 0, Top = 0, Height = 0, Width = 0;
  uint32_t BorderColor = 0, FillColor = 0;
  int Kind = 0;         // 0 rectangle .. 5 rounded square
  int BorderStyle = 1;  // 0 transparent .. 6 inside solid
  int BorderWidth = 1;  // pixels
  int FillStyle = 1;    // 0 solid, 1 transparent, 2 .. 7 hatches
};

struct GazetteImage {
  int32_t Height = 0, Left = 0, Top = 0, Width = 0;
  bool Stretch = true;
};

struct GazettePage {
  uint32_t BackColor = 0;
  int32_t GridHeight = 0, GridLeft = 0, GridTop = 0, GridWidth = 0;
  std::vector<GazetteLink> Links;
  std::vector<GazetteTextBox> TextBoxes;
  std::vector<GazetteRule> VerticalRules;
  std::vector<GazetteRule> HorizontalRules;
  std::vector<GazetteShape> Shapes;
  std::vector<GazetteImage> Images;
};

// The page of the file's bytes. Bytes beyond the last whole record count as a record padded with
// zeros; reads past the end give 0.
GazettePage ParseGazettePage(std::string_view bytes);

// The page of the file, or nothing when the file is missing, cannot be read, is not a regular
// file or holds more than 32,767 records.
std::optional<GazettePage> ReadGazettePage(const std::filesystem::path& file);

// The file's bytes for a page, every value written as given (a test may write values the reader
// must hold in bounds; a count above 220 or a small number outside 0..220 cannot be written and is
// held to those bounds). Reading the bytes back gives the page again when its values lie within
// the reader's bounds.
std::string WriteGazettePage(const GazettePage& page);
// Writes the page file as the game writes its data files (whole, through its twin); false when it
// cannot be written.
bool SaveGazettePage(const GazettePage& page, const std::filesystem::path& file);

// The picture file that image i (1-based) shows: "Picture" & letter code of i - 1 & ".krvg" in
// the folder when it is there, else "Picturebaa.krvg" of the same folder.
std::filesystem::path GazettePictureFile(const std::filesystem::path& folder, int image);

}  // namespace krvg
