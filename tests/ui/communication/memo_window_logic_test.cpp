/*
 * Tests the pure helpers behind the memo window: the counting reply subject, the quoted reply
 * text, and the ordered send checks with their warning and question texts.
 */
#include "ui/communication/memo_window_logic.h"

#include <gtest/gtest.h>

namespace krvg {
namespace {

// Only the exact prefixes "Reply to: " and "Reply to (n): " are recognised. The second reply uses
// "(2):" followed by two blanks, and the later ones use a single blank with the subject trimmed.
// Anything else, including lower case or an empty count, gets a plain "Reply to: " prefix.
TEST(MemoReplies, SubjectsCountOnAlongAChainOfReplies) {
  const std::pair<const char*, const char*> cases[] = {
      {"Prices", "Reply to: Prices"},
      {"Reply to: Prices", "Reply to (2):  Prices"},
      {"Reply to (2):  Prices", "Reply to (3): Prices"},
      {"Reply to (9): Prices", "Reply to (10): Prices"},
      {"Reply to (12):   Costs  ", "Reply to (13): Costs"},
      // Other subjects that begin with "Reply" are answered like any other.
      {"Reply", "Reply to: Reply"},
      {"Replying soon", "Reply to: Replying soon"},
      {"Reply to ()", "Reply to: Reply to ()"},
      {"reply to: Prices", "Reply to: reply to: Prices"},
      {"", "Reply to: "},
  };
  for (const auto& [received, reply] : cases) EXPECT_EQ(ReplySubject(received), reply) << received;
}

TEST(MemoReplies, TheTextLeavesThreeLinesAboveTheMemoReceived) {
  // Three empty lines are left for the answer above the "On ... wrote:" line, and the received
  // text follows after one more blank line.
  EXPECT_EQ(ReplyText("14.02.2012 at 09:30:05", "Beta", "Up\r\nand away"),
            "\r\n\r\n\r\nOn 14.02.2012 at 09:30:05 Beta wrote:\r\n\r\nUp\r\nand away");
}

// Missing addressee is checked first, then header, then text, and blank characters count as
// content. So " " and " " pass as Ready, while an empty header is reported even when the text is
// empty too.
TEST(MemoSending, ChecksInOrderWithBlanksAsContent) {
  struct Case {
    bool chosen;
    const char* subject;
    const char* text;
    MemoSendCheck check;
  };
  const Case cases[] = {
      {false, "", "", MemoSendCheck::NoAddressee},  {true, "", "", MemoSendCheck::NoHeader},
      {true, "", "Up", MemoSendCheck::NoHeader},    {true, "Prices", "", MemoSendCheck::NoText},
      {true, " ", " ", MemoSendCheck::Ready},        {true, "Prices", "Up", MemoSendCheck::Ready},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckMemoToSend(c.chosen, c.subject, c.text), c.check) << c.subject << "|" << c.text;

  EXPECT_EQ(MemoSendWarning(MemoSendCheck::NoHeader).Text,
            "The memo you wish to send lacks a Header.\r\n\r\nPlease insert a Header.");
  EXPECT_EQ(MemoSendWarning(MemoSendCheck::NoHeader).Title, "Header is lacking");
  EXPECT_EQ(MemoSendWarning(MemoSendCheck::NoText).Text, "The memo you wish to send is empty.\r\n\r\nPlease edit your Memo.");
  EXPECT_EQ(MemoSendWarning(MemoSendCheck::NoText).Title, "Memo is empty");
  // The trailing blanks of the party name are trimmed in the question's title.
  EXPECT_EQ(MemoSendQuestion("Game Management  ").Title, "Send Memo to Game Management");
}

}  // namespace
}  // namespace krvg
