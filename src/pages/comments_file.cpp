/*
 * Builds the path of a screen's educational comments file, reads that file, splits its contents
 * and lays out its printout. ReadCommentsFile keeps only the first text item of the file's bytes.
 * SplitComments cuts that item into link entries and comment text. CommentsPrintout turns a title,
 * that text and those links into printed lines.
 */
#include "pages/comments_file.h"

#include "data/files.h"
#include "data/text_helpers.h"

namespace krvg {

namespace {

// A comments file is a page or two of text; anything far larger is not one.
constexpr size_t kLargestCommentsFile = size_t{4} << 20;

}  // namespace

std::filesystem::path CommentsFilePath(const std::filesystem::path& appFolder, int screen) {
  return GamePath(appFolder, "\\Files\\Preset Files\\Comments" + EncodeLetterCode(screen) + ".krvg");
}

std::string CommentsTitle(int screen) {
  if (screen < 0 || screen >= kCommentScreens) return {};
  // GetListItem counts items from 1, so screen 0 takes the first title.
  return GetListItem(kCommentTitles, screen + 1);
}

std::string FirstTextItem(std::string_view content) {
  // Only spaces and tabs are skipped, so content starting with a line break gives an empty
  // unquoted item.
  size_t at = content.find_first_not_of(" \t");
  if (at == std::string_view::npos) return {};
  if (content[at] == '"') {
    const size_t end = content.find('"', at + 1);
    return std::string(content.substr(at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1));
  }
  const size_t end = content.find_first_of(",\r\n", at);
  return std::string(content.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
}

CommentsFile ReadCommentsFile(const std::filesystem::path& file) {
  std::error_code ec;
  // A failed existence check also counts as missing and returns the default Missing state with no
  // item.
  if (!std::filesystem::exists(file, ec)) return {};
  try {
    const BinaryImage image = BinaryImage::Load(file, kLargestCommentsFile);
    const std::vector<uint8_t>& bytes = image.bytes();
    return {CommentsFileState::Read,
            FirstTextItem(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))};
  } catch (const std::exception&) {
    return {CommentsFileState::Unreadable, {}};
  }
}

CommentsContent SplitComments(std::string_view item) {
  CommentsContent content;
  // Each Chr(255) closes one link entry and the view moves past it. For "a", Chr(255), "",
  // Chr(255), "text" the links are "a" and "" and the text is "text". With no Chr(255) the whole
  // item is text.
  for (size_t end = item.find(kCommentsLinkEnd); end != std::string_view::npos; end = item.find(kCommentsLinkEnd)) {
    content.Links.emplace_back(item.substr(0, end));
    item.remove_prefix(end + 1);
  }
  content.Text = std::string(item);
  return content;
}

std::vector<PrintedLine> CommentsPrintout(const std::string& title, const std::string& text,
                                          const std::vector<std::string>& links, const std::string& date) {
  std::vector<PrintedLine> lines;
  lines.push_back({"The Korvalen Game Internet Version 3.0", 12, true});
  lines.push_back({"", 12, true});
  lines.push_back({"Printout of Educational Comments.  Date: " + date, 10, true});
  lines.push_back({title, 10, true});
  lines.push_back({"", 10, true});
  // The text prints as it shows, one line per line break.
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // CR LF line ends lose the CR. An empty text still yields one empty line, and a text ending in
    // a line break yields a final empty one.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back({line, 10, false});
    if (end == std::string::npos) break;
    start = end + 1;
  }
  lines.push_back({"", 10, false});
  // An empty italic, underlined line opens the links block, and each link prints the same way.
  lines.push_back({"", 10, false, true, true});
  for (const std::string& link : links) lines.push_back({link, 10, false, true, true});
  return lines;
}

}  // namespace krvg
