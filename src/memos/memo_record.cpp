/*
 * Converts memo texts between what is typed or shown (UTF-8) and what a record holds (code page
 * 1252), assembles a record from its fields, names parties, and splits a memo file into records
 * and quotes a record for one. The record and file layout this code builds and reads is the one
 * the header describes.
 */
#include "memos/memo_record.h"

#include <algorithm>

#include "data/data_context.h"
#include "data/files.h"
#include "data/format.h"
#include "data/text_helpers.h"

namespace krvg {

std::string MemoRecordText(const std::string& typed) {
  // Converted first so the checks below compare single bytes, among them the separator byte.
  const std::string text = Utf8ToCp1252(typed);
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      out += '\'';
    } else if (c == kMemoFieldSeparator) {
      out += 'y';
    } else if (c == '\r' || c == '\n') {
      // CR LF, a lone LF (as Qt gives a typed line break) and a lone CR are all one line break.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string MemoShownText(const std::string& stored) {
  std::string text = Cp1252ToUtf8(stored);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Drops a CR only when an LF follows it; a lone CR is kept.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

static std::string WithoutSeparators(std::string text, char separator) {
  text.erase(std::remove(text.begin(), text.end(), separator), text.end());
  return text;
}

std::string BuildMemoRecord(double gameDate, int sender, int to, const std::vector<int>& copies,
                            const std::string& subject, const std::string& body) {
  std::string record(1, kMemoUnread);
  // Removing the separators leaves eight date digits and six time digits, which places the parties
  // at characters 16 onwards.
  record += WithoutSeparators(FormatDate(gameDate, "dd.mm.yyyy"), '.');
  record += WithoutSeparators(FormatDate(gameDate, "hh:mm:ss"), ':');
  record += MemoPartyCode(sender);
  record += MemoPartyCode(to);
  for (int party : copies) record += MemoPartyCode(party);
  record += kMemoFieldSeparator;
  record += subject;
  record += kMemoFieldSeparator;
  record += body;
  return record;
}

std::string MemoTimeText(double memoTime) {
  return FormatDate(memoTime, "dd.mm.yyyy") + " at " + FormatDate(memoTime, "hh:mm:ss");
}

std::string MemoPartyName(const DataContext& ctx, int party) {
  // Rejects parties above NumberOfCorporations and beyond the name list, so kMemoToAll yields the
  // empty text.
  if (party < 0 || party > ctx.NumberOfCorporations || party >= static_cast<int>(ctx.CorporationNames.size()))
    return {};
  return Trim(ctx.CorporationNames[static_cast<size_t>(party)]);
}

std::vector<std::string> SplitMemoFile(std::string_view content) {
  std::vector<std::string> records;
  size_t pos = 0;
  while (pos < content.size()) {
    const size_t open = content.find('"', pos);
    if (open == std::string_view::npos) break;
    const size_t close = content.find('"', open + 1);
    // A missing closing quote makes the rest of the content the last record.
    if (close == std::string_view::npos) {
      records.emplace_back(content.substr(open + 1));
      break;
    }
    records.emplace_back(content.substr(open + 1, close - open - 1));
    pos = close + 1;
  }
  return records;
}

std::string QuotedMemoRecord(const std::string& record) { return "\"" + record + "\"\r\n"; }

}  // namespace krvg
