/*
 * Writes the educational comments file of each screen in a fixed table and checks every file with
 * the game's own reader. Each ScreenComments entry becomes one quoted item: its links, each
 * followed by kCommentsLinkEnd, then its text. AuthorComments writes that item to the path
 * CommentsFilePath gives for the screen, closes the file, reads it back through ReadCommentsFile
 * and SplitComments, and stops at the first file that fails to write or comes back different from
 * the table.
 */
#include "comments_author.h"

#include <fstream>
#include <vector>

#include "pages/comments_file.h"

namespace krvg::gazette {

namespace {

// One screen's comments: Screen is the code handed to CommentsFilePath, and Links are written in
// order ahead of Text; the read-back must return both unchanged.
struct ScreenComments {
  int Screen;
  std::vector<std::string> Links;
  std::string Text;
};

// Built on the first call and shared by every later one. The table holds sixteen screens, codes 0
// to 17 without 2 and 3. Several texts break paragraphs with CRLF pairs inside the quoted item, so
// the read-back is what shows the reader keeps such breaks.
const std::vector<ScreenComments>& AllComments() {
  static const std::vector<ScreenComments> comments = {
      {0, {"Web/reports.html", "Web/finance.html"},
       "The bank statement lists every payment of the quarter account by account: what came in from customers, "
       "what went out for materials, wages, transport and interest.\r\n\r\nRead it beside the profit and loss "
       "account: a profitable quarter can still drain the current account when customers pay late."},
      {1, {"Web/reports.html"},
       "The balance sheet shows what the corporation owns and what it owes at the end of a quarter. Stocks, "
       "plants and warehouses stand on one side; loans, creditors and the owners' capital on the other."},
      {4, {"Web/finance.html", "Web/world.html"},
       "Loans, the overdraft and the securities are decided here. A loan costs interest from the day it is "
       "granted; a security earns only while its quotation holds.\r\n\r\nKeep an eye on the prime rate in the "
       "Gazette before taking a long loan."},
      {5, {"Web/index.html", "Web/contents.html"},
       "The main screen carries the game clock, the corporation you play and every menu of the game. The quarter "
       "runs while you read: decisions you take now are carried out after their lead time."},
      {6, {"Web/decisions.html"},
       "Investments raise productivity and capacity or build warehouses. They take time to finish and are paid "
       "for while they are built, so plan them a quarter ahead."},
      {7, {"Web/decisions.html", "Web/world.html"},
       "Prices, advertising and development decide how much a market orders. A lower price wins orders but "
       "thins the margin; advertising works slowly and lasts."},
      {8, {"Web/index.html"},
       "Memos carry words between the corporations and the game management. Nothing in a memo binds anybody: "
       "only decisions change the game."},
      {9, {"Web/decisions.html"},
       "Market surveys tell what the competitors charge and sell. They cost money and the news ages quickly."},
      {10, {"Web/decisions.html"},
       "Every decision waits here until its day comes. The calendar shows the week; the list shows each kind "
       "of decision with the day it takes effect."},
      {11, {"Web/reports.html"},
       "The profit and loss account sets the turnover of a period against its costs. Hold a figure with the mouse "
       "to see how it is made up."},
      {12, {"Web/world.html", "Web/finance.html"},
       "The charts follow the quotations of the securities and the material prices of the regions through the "
       "game. The business cycle moves all of them together."},
      {13, {"Web/decisions.html", "Web/world.html"},
       "Production orders turn materials into goods in a unit's plant. Overtime adds capacity at a higher wage; "
       "materials bought from the vendor arrive after their delivery time."},
      {14, {"Web/reports.html"},
       "The profitability breakdown shows which product earns its keep in which region, after its own costs."},
      {15, {"Web/reports.html"},
       "The material flow report follows materials and goods through the units, and shows how full each plant "
       "and warehouse ran in the quarter."},
      {16, {"Web/reports.html", "Web/world.html"},
       "The sales report sets orders against sales: the difference is lost sales, orders nobody could serve from "
       "stock that day."},
      {17, {"Web/decisions.html", "Web/world.html"},
       "Transport moves goods between units. Regular freight is cheap and slow, express is quick and dear; goods "
       "on the road are nobody's stock to sell."},
  };
  return comments;
}

}  // namespace

std::string AuthorComments(const std::filesystem::path& gameFolder) {
  const std::filesystem::path folder = gameFolder / "Files" / "Preset Files";
  std::error_code ec;
  // A failure to create the folder is not reported here; it shows up below as a failed write of
  // the first file.
  std::filesystem::create_directories(folder, ec);
  for (const ScreenComments& screen : AllComments()) {
    std::string item;
    // For links {A, B} the item is A, the end marker, B, the end marker, then the text; a screen
    // with no links would start straight with its text.
    for (const std::string& link : screen.Links) item += link + kCommentsLinkEnd;
    item += screen.Text;
    const std::filesystem::path file = CommentsFilePath(gameFolder, screen.Screen);
    {
      // The stream lives in its own block so the file is flushed and closed before
      // ReadCommentsFile opens it.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << '"' << item << "\"\r\n";
      // A failed write ends the run at once; files already written for earlier screens stay on
      // disk.
      if (!out) return "cannot write " + file.string();
    }
    const CommentsFile back = ReadCommentsFile(file);
    const CommentsContent content = SplitComments(back.Item);
    // Any mismatch in state, links or text fails the run, so an empty result means every file has
    // made the round trip through the game's reader.
    if (back.State != CommentsFileState::Read || content.Links != screen.Links || content.Text != screen.Text)
      return file.string() + " does not read back";
  }
  // Empty string: every screen was written and read back.
  return {};
}

}  // namespace krvg::gazette
