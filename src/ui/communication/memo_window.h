// The memo exchange window Memorandum and its memo reading dialog MemoDialog. The player reads
// the displayed corporation's inbox, looks through the memos it sent, composes, sends, replies
// and deletes. The memo files and their listings are the memo store's (env.Memos); the checks,
// questions and reply texts are memo_window_logic's.
#pragma once

#include <array>
#include <string>

#include <QPixmap>
#include <QTimer>

#include "memos/memo_store.h"
#include "ui/framework/form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace krvg {

class FloatingPanel;
class VbImage;
class VbLabel;
class WindowShell;

inline constexpr const char* kMemorandumClass = "Memorandum";
inline constexpr const char* kMemoDialogClass = "MemoDialog";
// Which of the two pictures a list row shows (1 unread, 2 read), kept with the row's first cell.
inline constexpr int kSmallIconRole = Qt::UserRole + 1;

class Memorandum : public Form, public MemoListView {
  Q_OBJECT
 public:
  explicit Memorandum(WindowEnvironment& env);
  ~Memorandum() override;

  void formLoad() override;
  void formActivate() override;
  void formUnload() override;

  // ---- the store's listings -------------------------------------------------------------------
  void ClearInbox() override;
  void AddInboxRow(const MemoListRow& row) override;
  void StartBlinking() override;
  void ShowInbox() override;
  void ClearMemoLog() override;
  void AddMemoLogRow(const MemoListRow& row) override;
  void ShowMemoLog() override;

  // ---- the handlers ---------------------------------------------------------------------------
  void ReadButton_Click();
  void MemoLogButton_Click();
  void MemoLogReadButton_Click();
  void MemoLogCloseButton_Click();
  void DeleteButton_Click();
  void Combo1_Click(int Index);
  void Clear1_Click();
  void SendButton_Click();
  void Timer1_Timer();
  // What the reading dialog hands back when it closes (its Close steps after hiding itself).
  void MemoDialogClosed();
  WindowShell* Shell() const { return shell_; }

  // 0 no memo shown since load or since the memo-log panel closed, 1 the last memo shown came
  // from the inbox, 2 from the memo log.
  int z1 = 0;
  // The sender of the inbox memo shown last: the addressee of a reply.
  int CurrentSender = 0;

  QWidget* Frame2 = nullptr;
  QWidget* Frame3 = nullptr;
  std::array<FloatingPanel*, 1> Frame5{};
  QTreeWidget* ListView1 = nullptr;
  QTreeWidget* ListView2 = nullptr;
  QPushButton* ReadButton = nullptr;
  QPushButton* DeleteButton = nullptr;
  QPushButton* MemoLogButton = nullptr;
  QPushButton* MemoLogReadButton = nullptr;
  QPushButton* MemoLogCloseButton = nullptr;
  QPushButton* SendButton = nullptr;
  QPushButton* Clear1 = nullptr;
  std::array<VbImage*, 2> Image7{};
  VbLabel* Label1 = nullptr;
  std::array<QComboBox*, 2> Combo1{};
  std::array<QListWidget*, 2> CcList{};
  QLineEdit* MHeader = nullptr;
  QPlainTextEdit* MBody = nullptr;
  QTimer Timer1{this};  // the blinking; the window's own, so that it stops when the window goes
  // The unread and the read picture of the lists.
  std::array<QPixmap, 2> ImageList2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FindControls();
  void WireControls();
  void SetUpList(QTreeWidget* list, const char* partyColumn);
  void AddRow(QTreeWidget* list, const MemoListRow& row);
  bool SendMemosOpen() const;
  // The 0-based position of the list's selected row (the first row when none is chosen).
  int SelectedIndex(QTreeWidget* list) const;
  void ShowDialogModally();

  WindowShell* shell_ = nullptr;
  bool unloading_ = false;
};

class MemoDialog : public Form, public MemoDialogView {
  Q_OBJECT
 public:
  explicit MemoDialog(WindowEnvironment& env);

  void formLoad() override;
  void formUnload() override;
  void ShowMemo(const ShownMemo& memo) override;

  void ReplyButton_Click();
  void CancelButton_Click();

  VbLabel* Label1 = nullptr;
  VbLabel* Label3 = nullptr;
  std::array<QListWidget*, 1> CcList{};
  QLineEdit* MHeader = nullptr;
  QPlainTextEdit* MBody = nullptr;
  QPushButton* ReplyButton = nullptr;
  QPushButton* CancelButton = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CloseSteps();
  // The memo shown, as the game stores its texts.
  ShownMemo shown_;
};

// Registers both windows and connects the memo store to them.
void RegisterMemoWindows(WindowEnvironment& env);

}  // namespace krvg
