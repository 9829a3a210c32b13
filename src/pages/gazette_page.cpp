/*
 * Reads and writes a gazette page file: a run of 4-byte records followed by a text area. The first
 * two records hold element counts as characters Chr(35 + n), and the next records hold the page's
 * colour and grid. After them come the link, text-box, vertical-rule, horizontal-rule, shape and
 * image sections in that order, each element a fixed number of records. Then come the link texts
 * and the text boxes' font names and captions. ParseGazettePage turns a short or damaged file into
 * whatever elements fit, and WriteGazettePage emits the sections and texts in the same order.
 */
#include "pages/gazette_page.h"

#include <algorithm>
#include <system_error>

#include "data/files.h"
#include "data/text_helpers.h"

namespace krvg {

namespace {

// The number of records per element in each section, which is how far b moves per element.
constexpr int kLinkRecords = 4;
constexpr int kTextBoxRecords = 7;
constexpr int kRuleRecords = 5;
constexpr int kShapeRecords = 7;
constexpr int kImageRecords = 5;

// Reads records of the file by number; a record past the end reads as zeros.
class Records {
 public:
  explicit Records(std::string_view bytes) : bytes_(bytes) {}
  // A trailing partial record still counts, so 5 bytes make 2 records.
  int64_t Count() const { return (static_cast<int64_t>(bytes_.size()) + 3) / 4; }
  uint8_t Byte(int64_t record, int i) const {
    const uint64_t at = static_cast<uint64_t>(record - 1) * 4 + static_cast<uint64_t>(i);
    // Records count from 1. Record 0, a negative record or a byte past the end reads as 0, so a
    // short file parses as zeros.
    return record >= 1 && at < bytes_.size() ? static_cast<uint8_t>(bytes_[at]) : 0;
  }
  int32_t Long(int64_t record) const {
    uint32_t v = 0;
    // Little-endian: bytes 10 27 00 00 give 0x2710, that is 10000.
    for (int i = 3; i >= 0; --i) v = (v << 8) | Byte(record, i);
    return static_cast<int32_t>(v);
  }
  uint32_t Colour(int64_t record) const { return static_cast<uint32_t>(Long(record)); }
  // Character i (1 to 4) of the record as a small number Chr(35 + n), held to lo..hi.
  int Small(int64_t record, int i, int lo, int hi) const { return std::clamp(Byte(record, i - 1) - 35, lo, hi); }
  // Whether character i is the "#" that switches a style off.
  bool IsHash(int64_t record, int i) const { return Byte(record, i - 1) == '#'; }

 private:
  std::string_view bytes_;
};

// Every position and size is held to 0..kGazetteMaxTwips, so negative or huge values from a
// damaged file never reach the page.
int32_t Twips(int32_t v) { return std::clamp<int32_t>(v, 0, kGazetteMaxTwips); }

// How many of `count` elements of `per` records each lie wholly in the file from record b + 1.
int Whole(const Records& r, int64_t b, int count, int per) {
  // Example: a file of 20 records with b = 7 leaves 13 records, room for 3 links of 4, so a count
  // of 5 reads 3.
  const int64_t room = std::max<int64_t>(0, r.Count() - b) / per;
  return static_cast<int>(std::min<int64_t>(count, room));
}

// Takes up to n characters off the front of the text area.
std::string Take(std::string_view& text, int64_t n) {
  // A negative or overlong length takes what is there, from nothing up to the rest of the text.
  const size_t k = static_cast<size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(text.size())));
  std::string taken(text.substr(0, k));
  text.remove_prefix(k);
  return taken;
}

}  // namespace

GazettePage ParseGazettePage(std::string_view bytes) {
  const Records r(bytes);
  GazettePage page;
  // Record 1 counts links, text boxes, images and vertical rules; record 2 counts horizontal rules
  // and shapes, and its last two characters are not read. A missing record's zero bytes clamp to 0
  // elements.
  const int links = r.Small(1, 1, 0, kGazetteMaxCount);
  const int textBoxes = r.Small(1, 2, 0, kGazetteMaxCount);
  const int images = r.Small(1, 3, 0, kGazetteMaxCount);
  const int verticals = r.Small(1, 4, 0, kGazetteMaxCount);
  const int horizontals = r.Small(2, 1, 0, kGazetteMaxCount);
  const int shapes = r.Small(2, 2, 0, kGazetteMaxCount);
  page.BackColor = r.Colour(3);
  page.GridHeight = Twips(r.Long(4));
  page.GridLeft = Twips(r.Long(5));
  page.GridTop = Twips(r.Long(6));
  page.GridWidth = Twips(r.Long(7));

  int64_t b = kGazetteHeaderRecords;
  std::vector<int64_t> linkLengths, captionLengths;
  for (int i = 0, n = Whole(r, b, links, kLinkRecords); i < n; ++i) {
    const int64_t at = b + int64_t{kLinkRecords} * i;
    page.Links.push_back({Twips(r.Long(at + 1)), Twips(r.Long(at + 2)), Twips(r.Long(at + 3)), {}});
    linkLengths.push_back(r.Long(at + 4));
  }
  // b moves by the declared count even when fewer elements were whole, so later sections keep
  // their place and, past the end, read nothing.
  b += int64_t{kLinkRecords} * links;
  for (int i = 0, n = Whole(r, b, textBoxes, kTextBoxRecords); i < n; ++i) {
    const int64_t at = b + int64_t{kTextBoxRecords} * i;
    GazetteTextBox box;
    box.Height = Twips(r.Long(at + 1));
    box.Left = Twips(r.Long(at + 2));
    box.Top = Twips(r.Long(at + 3));
    box.Width = Twips(r.Long(at + 4));
    // Any style character other than '#' turns the style on; the writer puts '$' there.
    box.Bold = !r.IsHash(at + 5, 1);
    box.Underline = !r.IsHash(at + 5, 2);
    box.Italic = !r.IsHash(at + 5, 3);
    box.FontSize = r.Small(at + 5, 4, 1, 96);
    box.TextColor = r.Colour(at + 6);
    captionLengths.push_back(r.Long(at + 7));
    page.TextBoxes.push_back(std::move(box));
  }
  b += int64_t{kTextBoxRecords} * textBoxes;
  // Vertical rules store Length, Left, Top and horizontal ones Left, Top, Length; each call moves
  // b past its section.
  auto readRules = [&](int count, bool vertical, std::vector<GazetteRule>& rules) {
    for (int i = 0, n = Whole(r, b, count, kRuleRecords); i < n; ++i) {
      const int64_t at = b + int64_t{kRuleRecords} * i;
      GazetteRule rule;
      if (vertical) {
        rule.Length = Twips(r.Long(at + 1));
        rule.Left = Twips(r.Long(at + 2));
        rule.Top = Twips(r.Long(at + 3));
      } else {
        rule.Left = Twips(r.Long(at + 1));
        rule.Top = Twips(r.Long(at + 2));
        rule.Length = Twips(r.Long(at + 3));
      }
      rule.Color = r.Colour(at + 4);
      rule.BorderStyle = r.Small(at + 5, 1, 0, 1);
      rules.push_back(rule);
    }
    b += int64_t{kRuleRecords} * count;
  };
  readRules(verticals, true, page.VerticalRules);
  readRules(horizontals, false, page.HorizontalRules);
  for (int i = 0, n = Whole(r, b, shapes, kShapeRecords); i < n; ++i) {
    const int64_t at = b + int64_t{kShapeRecords} * i;
    GazetteShape shape;
    shape.Left = Twips(r.Long(at + 1));
    shape.Top = Twips(r.Long(at + 2));
    shape.Height = Twips(r.Long(at + 3));
    shape.Width = Twips(r.Long(at + 4));
    shape.BorderColor = r.Colour(at + 5);
    shape.FillColor = r.Colour(at + 6);
    shape.Kind = r.Small(at + 7, 1, 0, 5);
    shape.BorderStyle = r.Small(at + 7, 2, 0, 6);
    shape.BorderWidth = r.Small(at + 7, 3, 0, 20);
    shape.FillStyle = r.Small(at + 7, 4, 0, 7);
    page.Shapes.push_back(shape);
  }
  b += int64_t{kShapeRecords} * shapes;
  for (int i = 0, n = Whole(r, b, images, kImageRecords); i < n; ++i) {
    const int64_t at = b + int64_t{kImageRecords} * i;
    page.Images.push_back({Twips(r.Long(at + 1)), Twips(r.Long(at + 2)), Twips(r.Long(at + 3)),
                           Twips(r.Long(at + 4)), !r.IsHash(at + 5, 1)});
  }
  b += int64_t{kImageRecords} * images;

  // The text area: every byte after the sections, whole records as they are.
  const uint64_t textStart = static_cast<uint64_t>(b) * 4;
  // b now marks the end of all sections as declared. A file ending before that point has an empty
  // text area, and every text reads as empty.
  std::string_view text = textStart < bytes.size() ? bytes.substr(static_cast<size_t>(textStart)) : std::string_view();
  for (size_t i = 0; i < page.Links.size(); ++i) page.Links[i].Text = Take(text, linkLengths[i]);
  for (size_t i = 0; i < page.TextBoxes.size(); ++i) {
    GazetteTextBox& box = page.TextBoxes[i];
    // Each text box's text is one length character Chr(35 + n), that many font-name characters,
    // then the caption; text boxes follow all link texts.
    const std::string k = Take(text, 1);
    // A missing length character leaves the font name empty.
    box.FontName = Take(text, k.empty() ? 0 : std::clamp(static_cast<uint8_t>(k[0]) - 35, 0, kGazetteMaxCount));
    box.Caption = Take(text, captionLengths[i]);
  }
  return page;
}

std::optional<GazettePage> ReadGazettePage(const std::filesystem::path& file) {
  try {
    // Load refuses files longer than kGazetteMaxRecords records. That refusal and any other
    // failure return no page, as a missing file does.
    const BinaryImage image = BinaryImage::Load(file, size_t{kGazetteMaxRecords} * 4);
    if (!image.exists()) return std::nullopt;
    const std::vector<uint8_t>& bytes = image.bytes();
    return ParseGazettePage(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const std::exception&) {
    // A folder, a pipe, a file too long or one that cannot be read: no page.
    return std::nullopt;
  }
}

namespace {

class Writer {
 public:
  void Long(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  }
  void Chars(char a, char b, char c, char d) { bytes_ += {a, b, c, d}; }
  static char Small(int n) { return static_cast<char>(35 + std::clamp(n, 0, kGazetteMaxCount)); }
  static char Flag(bool on) { return on ? '$' : '#'; }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace

std::string WriteGazettePage(const GazettePage& page) {
  Writer w;
  // Counts above kGazetteMaxCount are written as kGazetteMaxCount.
  auto count = [](size_t n) { return Writer::Small(static_cast<int>(std::min<size_t>(n, kGazetteMaxCount))); };
  w.Chars(count(page.Links.size()), count(page.TextBoxes.size()), count(page.Images.size()),
          count(page.VerticalRules.size()));
  // The two header characters the parser skips are written as Chr(35), a count of 0.
  w.Chars(count(page.HorizontalRules.size()), count(page.Shapes.size()), Writer::Small(0), Writer::Small(0));
  w.Long(static_cast<int32_t>(page.BackColor));
  w.Long(page.GridHeight);
  w.Long(page.GridLeft);
  w.Long(page.GridTop);
  w.Long(page.GridWidth);
  // Texts are gathered separately and appended after every record section, link texts first, in
  // the order the parser takes them.
  std::string text;
  for (const GazetteLink& link : page.Links) {
    w.Long(link.Left);
    w.Long(link.Top);
    w.Long(link.Width);
    w.Long(static_cast<int32_t>(link.Text.size()));
    text += link.Text;
  }
  for (const GazetteTextBox& box : page.TextBoxes) {
    w.Long(box.Height);
    w.Long(box.Left);
    w.Long(box.Top);
    w.Long(box.Width);
    w.Chars(Writer::Flag(box.Bold), Writer::Flag(box.Underline), Writer::Flag(box.Italic), Writer::Small(box.FontSize));
    w.Long(static_cast<int32_t>(box.TextColor));
    w.Long(static_cast<int32_t>(box.Caption.size()));
  }
  for (const GazetteTextBox& box : page.TextBoxes) {
    // Font names are cut to kGazetteMaxCount characters so their length fits one Small character.
    const std::string font = box.FontName.substr(0, kGazetteMaxCount);
    text += Writer::Small(static_cast<int>(font.size()));
    text += font;
    text += box.Caption;
  }
  for (const GazetteRule& rule : page.VerticalRules) {
    w.Long(rule.Length);
    w.Long(rule.Left);
    w.Long(rule.Top);
    w.Long(static_cast<int32_t>(rule.Color));
    w.Chars(Writer::Small(rule.BorderStyle), ' ', ' ', ' ');
  }
  for (const GazetteRule& rule : page.HorizontalRules) {
    w.Long(rule.Left);
    w.Long(rule.Top);
    w.Long(rule.Length);
    w.Long(static_cast<int32_t>(rule.Color));
    w.Chars(Writer::Small(rule.BorderStyle), ' ', ' ', ' ');
  }
  for (const GazetteShape& shape : page.Shapes) {
    w.Long(shape.Left);
    w.Long(shape.Top);
    w.Long(shape.Height);
    w.Long(shape.Width);
    w.Long(static_cast<int32_t>(shape.BorderColor));
    w.Long(static_cast<int32_t>(shape.FillColor));
    w.Chars(Writer::Small(shape.Kind), Writer::Small(shape.BorderStyle), Writer::Small(shape.BorderWidth),
            Writer::Small(shape.FillStyle));
  }
  for (const GazetteImage& image : page.Images) {
    w.Long(image.Height);
    w.Long(image.Left);
    w.Long(image.Top);
    w.Long(image.Width);
    // A space for Stretch reads back as true, since only '#' means off; the rest of the record is
    // blank.
    w.Chars(image.Stretch ? ' ' : '#', ' ', ' ', ' ');
  }
  // The text area fills whole records; the padding after the last caption is blank.
  text.append((4 - text.size() % 4) % 4, ' ');
  return w.Bytes() + text;
}

bool SaveGazettePage(const GazettePage& page, const std::filesystem::path& file) {
  const std::string bytes = WriteGazettePage(page);
  try {
    // A DataFileError from the write becomes false; any other exception passes on.
    WriteTextFileAtomic(file, bytes);
  } catch (const DataFileError&) {
    return false;
  }
  return true;
}

std::filesystem::path GazettePictureFile(const std::filesystem::path& folder, int image) {
  // Images count from 1 and letter codes from 0, so image 1 uses code 0. Without its own regular
  // file a picture falls back to Picturebaa.krvg, and both names are resolved ignoring case.
  const std::filesystem::path own = ResolveCaseInsensitive(folder / ("Picture" + EncodeLetterCode(image - 1) + ".krvg"));
  std::error_code ec;
  if (std::filesystem::is_regular_file(own, ec)) return own;
  return ResolveCaseInsensitive(folder / "Picturebaa.krvg");
}

}  // namespace krvg
