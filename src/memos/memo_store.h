// The memo files and the operations on them: delivering and sending, reading one record,
// marking read, deleting, listing the inbox and the memo log, and showing one memo.
//
// Every party (the game management 0 and the corporations 1 to NumberOfCorporations) has an
// inbox "Memo<letter>.krvg" and a memo log "MemoLog<letter>.krvg" in "Files\Memos", the letter
// being Chr(97 + party); "MemoCommunicationLog.krvg" there is only marked, never created. A memo's
// index is its 0-based position in its file, and the rows of the memo window's lists follow file
// order, so row n stands for index n - 1.
//
// Every write, an appended memo as well, replaces the whole file through its ".tmp" twin, so a
// failed or cut write leaves the old file; the files one memo changes (every addressee's inbox
// and the sender's log, or a reading and the logs that learn of it) are written all or none. A file
// that cannot be read or written is reported once (on the error stream) and the operation stops
// there. The listings and the shown memo reach the memo windows through MemoWindows; the store
// works without them (at start-up, in the headless game, in tests).
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace krvg {

class DataContext;

// One row of the inbox or the memo-log list.
struct MemoListRow {
  std::string DateAndTime;  // "14.02.2012 at 09:30:05"
  int SmallIcon = 1;        // 1 the unread picture, 2 the read one
  std::string Party;        // the inbox's "From", the memo log's "To" ("All" for a memo to all)
  std::string Topic;
  bool operator==(const MemoListRow&) const = default;
};

// One memo as the reading dialog shows it.
struct ShownMemo {
  std::string DateAndTime;          // Label1
  std::string Heading;              // Label3: "Memo from Alpha to Beta", ampersands doubled
  std::vector<std::string> Copies;  // CcList(0): the copy-to parties in record order
  std::string Subject;              // MHeader
  std::string Body;                 // MBody
  std::string Caption;              // "Received Memo"
  bool operator==(const ShownMemo&) const = default;
};

// The memo window's two lists. Texts are the game's (code page 1252).
class MemoListView {
 public:
  virtual ~MemoListView() = default;
  // The inbox list is hidden and emptied, the blink timer stopped and both blink icons hidden.
  virtual void ClearInbox() = 0;
  virtual void AddInboxRow(const MemoListRow& row) = 0;
  // The inbox holds an unread memo: the blink timer runs (250 ms).
  virtual void StartBlinking() = 0;
  // The inbox list is shown again with its newest row in view.
  virtual void ShowInbox() = 0;
  // The memo-log list is hidden and emptied.
  virtual void ClearMemoLog() = 0;
  virtual void AddMemoLogRow(const MemoListRow& row) = 0;
  // The memo-log list is shown, its panel visible and in front, its newest row in view.
  virtual void ShowMemoLog() = 0;
};

class MemoDialogView {
 public:
  virtual ~MemoDialogView() = default;
  virtual void ShowMemo(const ShownMemo& memo) = 0;
};

// Where the store's listings go.
class MemoWindows {
 public:
  virtual ~MemoWindows() = default;
  // The memo window while it is the window on show (the current window's Tag is "memorandum"),
  // else nullptr: the listings then only set the unread flag.
  virtual MemoListView* MemoWindowOnShow() = 0;
  // The memo reading dialog, loaded when needed.
  virtual MemoDialogView* ReadingDialog() = 0;
  // The screen's mouse pointer back to the arrow.
  virtual void ArrowPointer() = 0;
};

enum class MemoFile { Inbox = 0, Log = 1 };

class MemoStore {
 public:
  explicit MemoStore(DataContext& ctx);

  void SetWindows(MemoWindows* windows) { windows_ = windows; }
  void SetWindows(std::unique_ptr<MemoWindows> windows) {
    ownWindows_ = std::move(windows);
    windows_ = ownWindows_.get();
  }
  // Where file errors are reported; standard error unless a test says otherwise.
  void SetErrorStream(std::ostream* errors);

  // The inbox listed last holds an unread memo. Only ListMemoInbox sets it.
  bool UnreadMemoFlag() const { return unreadMemoFlag_; }

  // The files of a party.
  std::filesystem::path InboxPath(int party) const;
  std::filesystem::path LogPath(int party) const;
  std::filesystem::path CommunicationLogPath() const;

  // Appends the record to every addressee's inbox (to all parties 0, 1, ... for a memo to all;
  // otherwise once per addressee code, a party named twice getting two copies) and to the
  // sender's memo log. A party code outside 0 to NumberOfCorporations gets nothing. False when a
  // file could not be written and the memo is in none of them; a memo the disk took in part (and
  // would not give back) is delivered, and the fault is reported naming the files that hold it.
  bool DeliverMemo(const std::string& record);
  // DeliverMemo, then the logged-in corporation's inbox is listed again when the memo reached it.
  bool SendMemo(const std::string& record);
  // The record at index of the party's inbox or memo log; "" when the file is missing or holds
  // no record at that index.
  std::string ReadMemoLine(int party, int index, MemoFile which);
  // Marks the unread memo at index of the party's inbox read and, when the party is the memo's
  // first addressee, its copies in the sender's memo log and the communication log. A memo that
  // is already read rewrites nothing. True when a memo was marked.
  bool MarkMemoRead(int party, int index);
  // Removes the memo at index from the party's inbox and lists that inbox again.
  void DeleteMemo(int party, int index);
  // Sets the unread flag from the party's inbox and, while the memo window is on show, fills its
  // inbox list and starts or stops its blinking.
  void ListMemoInbox(int party);
  // Fills the memo window's memo-log list from the logged-in corporation's memo log and shows the
  // memo-log panel; a missing log leaves the list as it was.
  void ListMemoLog();
  // Shows the logged-in corporation's memo at index of its inbox or memo log in the reading
  // dialog, marking an unread inbox memo read. False, with nothing marked or shown, when there is
  // no memo at that index.
  bool ShowReceivedMemo(int index, MemoFile which);

 private:
  bool HasParty(int party) const;
  MemoListView* ListView() const;
  void ArrowPointer() const;
  void Report(const std::string& what) const;

  DataContext& ctx_;
  std::unique_ptr<MemoWindows> ownWindows_;
  MemoWindows* windows_ = nullptr;
  std::ostream* errors_;
  bool unreadMemoFlag_ = false;
};

}  // namespace krvg
