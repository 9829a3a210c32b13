// One memo as the memo files hold it, and the texts the memo windows make of it.
//
// A memo record is one single-byte text (code page 1252), built once when the memo is sent and
// never changed afterwards except for its first character:
//   1        "#" unread, "$" read
//   2-9      day, month and four-digit year of the game date it was sent
//   10-15    hours, minutes and seconds of the game time it was sent
//   16       the sender, Chr(35 + party)
//   17       the first addressee, Chr(35 + party), or Chr(134) for a memo to all parties
//   18..     the copy-to parties, Chr(35 + party) each, up to the first Chr(255)
//   then     Chr(255), the subject, Chr(255), the body (line breaks CR LF)
// Parties are 0 (the game management) and the corporations 1 to NumberOfCorporations.
//
// A memo file holds each record in double quotes followed by CR LF; a record never holds a
// double quote, so a reader takes everything between an opening quote and the next quote.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krvg {

class DataContext;

inline constexpr char kMemoUnread = '#';
inline constexpr char kMemoRead = '$';
inline constexpr char kMemoToAllCode = '\x86';
inline constexpr char kMemoFieldSeparator = '\xFF';
// The "party" whose code is the to-all code, so that a memo to all parties is addressed like any
// other.
inline constexpr int kMemoToAll = 0x86 - 35;

// The one-character code of a party in a record, and the party of a code.
inline char MemoPartyCode(int party) { return static_cast<char>(35 + party); }
inline int MemoPartyOfCode(char code) { return static_cast<unsigned char>(code) - 35; }

// A subject or a body as typed (UTF-8) turned into the text a record holds: code page 1252 with
// "?" for what it cannot hold, every double quote an apostrophe (it would end the record in its
// file), ÿ a "y" (byte 255 separates the fields), and every line break CR LF.
std::string MemoRecordText(const std::string& typed);
// A stored subject or body as the windows show it: UTF-8 with plain line feeds.
std::string MemoShownText(const std::string& stored);

// The record of a memo sent at gameDate by sender to `to` (a party or kMemoToAll) with the
// copy-to parties in the order they were chosen. Subject and body are record texts.
std::string BuildMemoRecord(double gameDate, int sender, int to, const std::vector<int>& copies,
                            const std::string& subject, const std::string& body);

// The date and time of a memo as its rows and the reading dialog show it:
// "14.02.2012 at 09:30:05".
std::string MemoTimeText(double memoTime);

// A party's name as the memo windows show it: the trimmed corporation name, or the empty text
// for a code outside 0 to NumberOfCorporations.
std::string MemoPartyName(const DataContext& ctx, int party);

// The records of a memo file's content, in file order. A last record without its closing quote
// ends at the end of the file; anything outside quotes is skipped.
std::vector<std::string> SplitMemoFile(std::string_view content);
// One record as a memo file holds it: quoted and followed by CR LF.
std::string QuotedMemoRecord(const std::string& record);

}  // namespace krvg
