#include "memos/memo_store.h"

#include <functional>
#include <iostream>
#include <optional>

#include "data/data_context.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "memos/memo_record.h"

namespace krvg {

namespace fs = std::filesystem;

namespace {

// The bytes of a memo file, or nothing when the file does not exist. A folder, a pipe or a device
// in its place raises DamagedFileError, a file that is there but cannot be read DataFileError,
// each naming the file and what was found.
std::optional<std::string> LoadContent(const fs::path& file) {
  const BinaryImage image = BinaryImage::Load(file);
  if (!image.exists()) return std::nullopt;
  const std::vector<uint8_t>& bytes = image.bytes();
  return std::string(bytes.begin(), bytes.end());
}

// The records of a memo file, or nothing when the file does not exist.
std::optional<std::vector<std::string>> LoadRecords(const fs::path& file) {
  const auto content = LoadContent(file);
  if (!content) return std::nullopt;
  return SplitMemoFile(*content);
}

std::string QuotedRecords(const std::vector<std::string>& records) {
  std::string content;
  for (const std::string& record : records) content += QuotedMemoRecord(record);
  return content;
}

// The memo files one operation changes, written together: every file whole through its twin, all
// of them or none, so a memo is never in some of its files and missing from the others.
class MemoFileChanges {
 public:
  // The new content of a file, which starts as the file holds it (empty when it is missing).
  std::string& Content(const fs::path& file) {
    for (auto& [name, content] : files_)
      if (name == file) return content;
    files_.emplace_back(file, LoadContent(file).value_or(std::string()));
    return files_.back().second;
  }
  // The new content of a file, whatever it holds now.
  void Set(const fs::path& file, std::string content) {
    for (auto& [name, kept] : files_)
      if (name == file) {
        kept = std::move(content);
        return;
      }
    files_.emplace_back(file, std::move(content));
  }
  // Writes the set. A set the disk took in part and would not give back is in: some of its files
  // hold it already, and another try would put the memo there twice. Such a set is reported, not
  // raised; any other fault is raised and the disk holds what it held.
  void Write(const std::function<void(const std::string&)>& report) {
    try {
      CommitGoingForward([this](FileChanges& changes) {
        for (const auto& [file, content] : files_) changes.Write(file, content.data(), content.size(), false);
      });
    } catch (const HalfWrittenError& e) {
      report(e.what());
    }
  }

 private:
  std::vector<std::pair<fs::path, std::string>> files_;
};

// Every record of a memo file equal to `copy` marked read, among the changes; a missing file stays
// missing and a file without such a record is not written.
void MarkCopiesRead(MemoFileChanges& changes, const fs::path& file, const std::string& copy) {
  auto records = LoadRecords(file);
  if (!records) return;
  bool changed = false;
  for (std::string& record : *records) {
    if (record == copy) {
      record[0] = kMemoRead;
      changed = true;
    }
  }
  if (changed) changes.Set(file, QuotedRecords(*records));
}

// The first addressee's code of a record, or 0 when the record is too short to hold one.
char FirstAddresseeCode(const std::string& record) { return record.size() >= 17 ? record[16] : '\0'; }

}  // namespace

MemoStore::MemoStore(DataContext& ctx) : ctx_(ctx), errors_(&std::cerr) {}

void MemoStore::SetErrorStream(std::ostream* errors) { errors_ = errors ? errors : &std::cerr; }

fs::path MemoStore::InboxPath(int party) const {
  return GamePath(ctx_.AppFolder, std::string("\\Files\\Memos\\Memo") + static_cast<char>(97 + party) + ".krvg");
}

fs::path MemoStore::LogPath(int party) const {
  return GamePath(ctx_.AppFolder, std::string("\\Files\\Memos\\MemoLog") + static_cast<char>(97 + party) + ".krvg");
}

fs::path MemoStore::CommunicationLogPath() const {
  return GamePath(ctx_.AppFolder, "\\Files\\Memos\\MemoCommunicationLog.krvg");
}

bool MemoStore::HasParty(int party) const {
  return party >= 0 && party <= ctx_.NumberOfCorporations && party < static_cast<int>(ctx_.CorporationNames.size());
}

MemoListView* MemoStore::ListView() const { return windows_ ? windows_->MemoWindowOnShow() : nullptr; }

void MemoStore::ArrowPointer() const {
  if (windows_) windows_->ArrowPointer();
}

void MemoStore::Report(const std::string& what) const { *errors_ << "Memos: " << what << std::endl; }

bool MemoStore::DeliverMemo(const std::string& record) {
  ParseMemoRecord(ctx_, record);
  std::vector<int> addressees;
  if (ctx_.MemoRecipients.find(kMemoToAllCode) != std::string::npos) {
    for (int party = 0; party <= ctx_.NumberOfCorporations; ++party) addressees.push_back(party);
  } else {
    for (char code : ctx_.MemoRecipients) addressees.push_back(MemoPartyOfCode(code));
  }
  try {
    // A memo file is small: the record goes on the end of its bytes, once per time the party is
    // named, and every file is written again whole with the others.
    MemoFileChanges memo;
    for (int party : addressees)
      if (HasParty(party)) memo.Content(InboxPath(party)) += QuotedMemoRecord(record);
    if (HasParty(ctx_.MemoSender)) memo.Content(LogPath(ctx_.MemoSender)) += QuotedMemoRecord(record);
    memo.Write([this](const std::string& what) { Report(what); });
  } catch (const DataFileError& e) {
    Report(e.what());
    return false;
  }
  return true;
}

bool MemoStore::SendMemo(const std::string& record) {
  if (!DeliverMemo(record)) return false;
  const std::string& codes = ctx_.MemoRecipients;
  if (codes.find(MemoPartyCode(ctx_.OwnCorporation)) != std::string::npos || codes.find(kMemoToAllCode) != std::string::npos)
    ListMemoInbox(ctx_.OwnCorporation);
  return true;
}

std::string MemoStore::ReadMemoLine(int party, int index, MemoFile which) {
  if (!HasParty(party) || index < 0) return {};
  try {
    const auto records = LoadRecords(which == MemoFile::Inbox ? InboxPath(party) : LogPath(party));
    if (!records || static_cast<size_t>(index) >= records->size()) return {};
    return (*records)[static_cast<size_t>(index)];
  } catch (const DataFileError& e) {
    Report(e.what());
    return {};
  }
}

bool MemoStore::MarkMemoRead(int party, int index) {
  if (!HasParty(party) || index < 0) return false;
  try {
    auto records = LoadRecords(InboxPath(party));
    if (!records || static_cast<size_t>(index) >= records->size()) return false;
    std::string& record = (*records)[static_cast<size_t>(index)];
    if (record.empty() || record[0] != kMemoUnread) return false;
    const std::string copy = record;
    record[0] = kMemoRead;
    // The reading and the logs that learn of it are written together.
    MemoFileChanges reading;
    reading.Set(InboxPath(party), QuotedRecords(*records));

    // The sender learns that the memo was read only from its first addressee: a copy-to party's
    // reading, and any reading of a memo to all, leaves the logs as they are.
    if (MemoPartyOfCode(FirstAddresseeCode(copy)) == party) {
      const int sender = copy.size() >= 16 ? MemoPartyOfCode(copy[15]) : -1;
      if (HasParty(sender)) MarkCopiesRead(reading, LogPath(sender), copy);
      MarkCopiesRead(reading, CommunicationLogPath(), copy);
    }
    reading.Write([this](const std::string& what) { Report(what); });
  } catch (const DataFileError& e) {
    Report(e.what());
    return false;
  }
  return true;
}

void MemoStore::DeleteMemo(int party, int index) {
  if (!HasParty(party)) return;
  try {
    auto records = LoadRecords(InboxPath(party));
    if (!records) return;
    if (index >= 0 && static_cast<size_t>(index) < records->size()) {
      records->erase(records->begin() + index);
      WriteTextFileAtomic(InboxPath(party), QuotedRecords(*records));
    }
  } catch (const DataFileError& e) {
    Report(e.what());
    return;
  }
  ListMemoInbox(party);
}

void MemoStore::ListMemoInbox(int party) {
  unreadMemoFlag_ = false;
  MemoListView* view = ListView();
  if (view) view->ClearInbox();
  try {
    const auto records = HasParty(party) ? LoadRecords(InboxPath(party)) : std::nullopt;
    if (records) {
      for (const std::string& record : *records) {
        ParseMemoRecord(ctx_, record);
        const bool unread = ctx_.MemoReadFlag == 0;
        if (unread) unreadMemoFlag_ = true;
        if (view)
          view->AddInboxRow({MemoTimeText(ctx_.MemoTime), unread ? 1 : 2, MemoPartyName(ctx_, ctx_.MemoSender), ctx_.MemoSubject});
      }
    }
  } catch (const DataFileError& e) {
    Report(e.what());
  }
  if (view) {
    if (unreadMemoFlag_) view->StartBlinking();
    view->ShowInbox();
  }
  ArrowPointer();
}

void MemoStore::ListMemoLog() {
  MemoListView* view = ListView();
  try {
    const auto records = HasParty(ctx_.OwnCorporation) ? LoadRecords(LogPath(ctx_.OwnCorporation)) : std::nullopt;
    if (records && view) {
      view->ClearMemoLog();
      for (const std::string& record : *records) {
        ParseMemoRecord(ctx_, record);
        const char to = ctx_.MemoRecipients.empty() ? '\0' : ctx_.MemoRecipients[0];
        view->AddMemoLogRow({MemoTimeText(ctx_.MemoTime), ctx_.MemoReadFlag == 0 ? 1 : 2,
                             to == kMemoToAllCode ? "All" : MemoPartyName(ctx_, MemoPartyOfCode(to)), ctx_.MemoSubject});
      }
    }
  } catch (const DataFileError& e) {
    Report(e.what());
  }
  if (view) view->ShowMemoLog();
  ArrowPointer();
}

bool MemoStore::ShowReceivedMemo(int index, MemoFile which) {
  const int own = ctx_.OwnCorporation;
  const std::string record = ReadMemoLine(own, index, which);
  if (record.empty()) {
    ArrowPointer();
    return false;
  }
  if (which == MemoFile::Inbox && record[0] == kMemoUnread) MarkMemoRead(own, index);
  ParseMemoRecord(ctx_, record);

  ShownMemo memo;
  memo.DateAndTime = MemoTimeText(ctx_.MemoTime);
  const std::string& codes = ctx_.MemoRecipients;
  const std::string sender = DoubleAmpersands(MemoPartyName(ctx_, ctx_.MemoSender));
  if (!codes.empty() && codes[0] == kMemoToAllCode)
    memo.Heading = "Memo from " + sender + " to All";
  else
    memo.Heading = "Memo from " + sender + " to " +
                   DoubleAmpersands(MemoPartyName(ctx_, codes.empty() ? -1 : MemoPartyOfCode(codes[0])));
  for (size_t i = 1; i < codes.size(); ++i) memo.Copies.push_back(MemoPartyName(ctx_, MemoPartyOfCode(codes[i])));
  memo.Subject = ctx_.MemoSubject;
  memo.Body = ctx_.MemoBody;
  memo.Caption = "Received Memo";
  if (MemoDialogView* dialog = windows_ ? windows_->ReadingDialog() : nullptr) dialog->ShowMemo(memo);
  ArrowPointer();
  return true;
}

}  // namespace krvg
