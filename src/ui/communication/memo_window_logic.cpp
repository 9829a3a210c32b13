/*
 * Holds the memo window's rules as plain functions on strings, with CR LF line breaks.
 * CheckMemoToSend finds what is wrong with a memo, and its result picks the warning from
 * MemoSendWarning. The other functions join their arguments into fixed question, subject and reply
 * texts.
 */
#include "ui/communication/memo_window_logic.h"

#include "data/text_helpers.h"

namespace krvg {

// The order of the tests decides the result, so a memo with neither header nor text reports
// NoHeader. Only an empty string fails, so a subject of one blank passes.
MemoSendCheck CheckMemoToSend(bool addresseeChosen, const std::string& subject, const std::string& text) {
  if (!addresseeChosen) return MemoSendCheck::NoAddressee;
  if (subject.empty()) return MemoSendCheck::NoHeader;
  if (text.empty()) return MemoSendCheck::NoText;
  return MemoSendCheck::Ready;
}

MemoMessage MemoSendWarning(MemoSendCheck check) {
  const std::string br = kMemoLineBreak;
  if (check == MemoSendCheck::NoHeader)
    return {"The memo you wish to send lacks a Header." + br + br + "Please insert a Header.", "Header is lacking"};
  if (check == MemoSendCheck::NoText)
    return {"The memo you wish to send is empty." + br + br + "Please edit your Memo.", "Memo is empty"};
  // Ready and NoAddressee get an empty text and an empty title.
  return {};
}

MemoMessage MemoSendQuestion(const std::string& toEntry) {
  return {"Are you really sure?", "Send Memo to " + Trim(toEntry)};
}

MemoMessage MemoDeleteQuestion(const std::string& dateAndTime, const std::string& from, const std::string& topic) {
  const std::string br = kMemoLineBreak;
  return {"Are you really sure that you wish to delete the following memo?" + br + br + "Date:  " + dateAndTime + br +
              "From:  " + from + br + "Topic: " + topic,
          "Delete Memo"};
}

MemoMessage MemoNotDeliveredMessage() { return {"The memo could not be delivered.", "Send Memo"}; }

std::string ReplySubject(const std::string& received) {
  const auto startsWith = [&](std::string_view prefix) { return received.compare(0, prefix.size(), prefix) == 0; };
  // For example, "Prices" becomes "Reply to: Prices".
  if (!startsWith("Reply")) return "Reply to: " + received;
  // substr(9) keeps the blank after the colon, so "Reply to: Prices" becomes "Reply to (2):
  // Prices", with two blanks.
  if (startsWith("Reply to:")) return "Reply to (2): " + received.substr(9);
  // "Reply to (n): ..." counts on; the number runs from the 11th character to the first ")".
  const size_t close = received.find(')');
  // There must be at least one character between "(" and the first ")". Otherwise the fallback
  // below is used. Example: in "Reply to (2):  Prices", ")" is at 12 and Val("2") is 2. The rest
  // after ") " is " Prices", which is trimmed, giving "Reply to (3): Prices".
  if (startsWith("Reply to (") && close != std::string::npos && close + 1 > 11) {
    const double n = Val(received.substr(10, close - 10));
    const std::string rest = close + 2 < received.size() ? received.substr(close + 2) : std::string();
    return "Reply to (" + NumberText(n + 1) + "): " + Trim(rest);
  }
  // Any other subject that starts with "Reply" gets another "Reply to: " prefix.
  return "Reply to: " + received;
}

std::string ReplyText(const std::string& dateAndTime, const std::string& sender, const std::string& received) {
  const std::string br = kMemoLineBreak;
  return br + br + br + "On " + dateAndTime + " " + sender + " wrote:" + br + br + received;
}

}  // namespace krvg
