// The memo window's rules without its controls: the checks before a memo is sent and their
// messages, the questions it asks, and the subject and text of a reply. Texts are
// the game's (code page 1252, line breaks CR LF).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krvg {

inline constexpr const char* kMemoLineBreak = "\r\n";
inline constexpr const char* kSelectAddressee = "Select Addressee";

// What Send finds wrong with the compose panel, in the order it looks.
enum class MemoSendCheck {
  Ready,
  NoAddressee,  // no "To" chosen: nothing happens, no message
  NoHeader,     // "Header is lacking"
  NoText,       // "Memo is empty"
};
// Blanks count as content.
MemoSendCheck CheckMemoToSend(bool addresseeChosen, const std::string& subject, const std::string& text);

struct MemoMessage {
  std::string Text;
  std::string Title;
};
// The warning of a failed check (NoHeader, NoText).
MemoMessage MemoSendWarning(MemoSendCheck check);
// The question before a memo goes out, titled with the "To" entry's text ("Send Memo to All").
MemoMessage MemoSendQuestion(const std::string& toEntry);
// The question before an inbox memo is deleted, from the texts of its row.
MemoMessage MemoDeleteQuestion(const std::string& dateAndTime, const std::string& from, const std::string& topic);
// Told when the memo files could not take the memo.
MemoMessage MemoNotDeliveredMessage();

// The subject of a reply to a memo with the subject `received`: "Reply to: Prices", then
// "Reply to (2):  Prices", "Reply to (3): Prices", ...
std::string ReplySubject(const std::string& received);
// The text of a reply: three empty lines for the answer, "On <date and time> <sender> wrote:",
// an empty line and the memo received.
std::string ReplyText(const std::string& dateAndTime, const std::string& sender, const std::string& received);

}  // namespace krvg
