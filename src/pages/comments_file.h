// The educational comments files: one per screen, "Files\Preset Files\Comments" & letter code of
// the screen & ".krvg", each one text item: the link entries, each ended by Chr(255), then the
// comment text. The program only reads them. No Qt here; texts stay in code page 1252 until they
// reach the window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krvg {

inline constexpr int kCommentScreens = 18;  // 0 to 17
inline constexpr char kCommentsLinkEnd = static_cast<char>(255);

// The screens' titles and the Tags of the windows that may open comments.
inline constexpr const char* kCommentTitles =
    "Quarterly Bank Statement,Balance Sheets,Time Development of Company,Market Survey Display,Financial "
    "Decisions,KRVG Main Screen,Investment Decisions,Market Decisions,Memorandum,Ordering of Surveys,Pending "
    "Decisions,Profit and Loss Account,Business Cycle and Parameter Developments,Production Decisions,Profitability "
    "Breakdown Report,Material Flow and Capacity Report,Sales Report,Transport Decisions,";
inline constexpr const char* kCommentTags =
    "*bank*bs*develop*displaysurvey*finance*krvg*investm*market*memorandum*ordsurv*pendingdecisions*pl*pricedev*"
    "productions*qa*qb*sales_report*transp*";

// The file of a screen under the program folder.
std::filesystem::path CommentsFilePath(const std::filesystem::path& appFolder, int screen);

// The screen's title ("" for a screen outside 0..17).
std::string CommentsTitle(int screen);

// The first text item of a file's content: leading blanks skipped; a quoted item runs to the next
// double quote or the end of the content, commas and line breaks kept; an unquoted one ends at a
// comma or the end of its line.
std::string FirstTextItem(std::string_view content);

enum class CommentsFileState { Missing, Unreadable, Read };
struct CommentsFile {
  CommentsFileState State = CommentsFileState::Missing;
  std::string Item;  // code page 1252
};
// Reads a comments file's item; a folder, a pipe or a file too long to be a comments file counts
// as unreadable.
CommentsFile ReadCommentsFile(const std::filesystem::path& file);

struct CommentsContent {
  std::vector<std::string> Links;  // in file order; an empty entry is an empty line
  std::string Text;
};
// The item split at every Chr(255): the entries before each, the text after the last.
CommentsContent SplitComments(std::string_view item);

// What the comments' printout prints, line by line.
struct PrintedLine {
  std::string Text;  // UTF-8
  double Points = 10;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool operator==(const PrintedLine&) const = default;
};
// The printout of a screen's comments: heading, the computer's date ("dd.mm.yyyy"), the title, the
// text line by line, the links. Texts in UTF-8.
std::vector<PrintedLine> CommentsPrintout(const std::string& title, const std::string& text,
                                          const std::vector<std::string>& links, const std::string& date);

}  // namespace krvg
