/*
 * Runs the memo exchange window and the dialog that shows a single memo. Memorandum builds its
 * controls from its table, finds them by name, then wires them to handlers. env.Memos is asked to
 * list the inbox or log and to show a memo, and it reaches these windows back through
 * MemoWindowsOfTheGame and the list and dialog calls defined here. z1 records what was last read:
 * 0 for nothing, 1 for an inbox memo and 2 for a log memo. While the dialog is up, the window's
 * buttons are disabled; the dialog's CloseSteps calls MemoDialogClosed, which restores the buttons
 * and shows the window again. RegisterMemoWindows must run first, so that the registry can make
 * both windows and env.Memos can find them.
 */
#include "ui/communication/memo_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "data/files.h"
#include "data/format.h"
#include "data/text_helpers.h"
#include "memos/memo_record.h"
#include "platform/pictures.h"
#include "platform/vb_colors.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/communication/memo_layout.h"
#include "ui/communication/memo_window_logic.h"
#include "ui/framework/form_services.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_contract_logic.h"
#include "ui/framework/window_environment.h"
#include "ui/framework/window_shell.h"

namespace krvg {

namespace {

// The decision area passed to IsDecisionAreaOpen for this satellite. While it is closed, the Send
// and Delete buttons stay disabled.
constexpr uint8_t kSendMemosArea = 7;

// The game's texts on their way to the controls and back.
QString Shown(const std::string& gameText) { return QString::fromStdString(MemoShownText(gameText)); }
// Turns control text back into the game's Cp1252 encoding before it goes into the delete and send
// questions.
std::string GameText(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// On is passed to SetButtonEnabled as -1 and off as 0.
void Enable(QWidget* button, bool on) { SetButtonEnabled(button, on ? -1 : 0); }

// The list a MemoWindows call reaches: the memo window while it is the window on show.
class MemoWindowsOfTheGame : public MemoWindows {
 public:
  explicit MemoWindowsOfTheGame(WindowEnvironment& env) : env_(env) {}
  // The memo window is returned only while it is both the current form and tagged "memorandum"; in
  // any other case the result is nullptr.
  MemoListView* MemoWindowOnShow() override {
    Form* current = env_.Registry.CurrentForm();
    return current && TagIs(current->Tag(), "memorandum") ? dynamic_cast<MemoListView*>(current) : nullptr;
  }
  // Returns nullptr when the dialog class has not been registered; otherwise the registry loads
  // the dialog, or finds it if it is already loaded.
  MemoDialogView* ReadingDialog() override {
    if (!env_.Registry.IsRegistered(kMemoDialogClass)) return nullptr;
    return dynamic_cast<MemoDialogView*>(env_.Registry.Load(kMemoDialogClass));
  }
  void ArrowPointer() override { env_.Platform.Cursor.SetMousePointer(vbArrow); }

 private:
  WindowEnvironment& env_;
};

}  // namespace

// ---- the memo exchange window ------------------------------------------------------------------

Memorandum::Memorandum(WindowEnvironment& env) : Form(env, kMemorandumClass, "memorandum") {
  setWindowTitle("KRVG Memo Exchange * Demo");
  // Title and close box only, so the window has no minimise or maximise buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  SetWidgetBackColor(this, kMemoWindowBack);
  setAutoFillBackground(true);
  // The order matters here: FindControls needs the built controls, and WireControls connects the
  // pointers that FindControls fills.
  BuildLayout(*this, this, MemorandumControlTable());
  BuildShortcutMenu(*this);
  FindControls();
  WireControls();
}

Memorandum::~Memorandum() = default;

// Image7, Combo1 and CcList are two-member arrays taken by index 0 and 1; only member 0 of Frame5
// exists.
void Memorandum::FindControls() {
  Frame2 = BuiltControl<QWidget>(*this, "Frame2");
  Frame3 = BuiltControl<QWidget>(*this, "Frame3");
  Frame5[0] = BuiltControl<FloatingPanel>(*this, "Frame5", 0);
  ListView1 = BuiltControl<QTreeWidget>(*this, "ListView1");
  ListView2 = BuiltControl<QTreeWidget>(*this, "ListView2");
  ReadButton = BuiltControl<QPushButton>(*this, "ReadButton");
  DeleteButton = BuiltControl<QPushButton>(*this, "DeleteButton");
  MemoLogButton = BuiltControl<QPushButton>(*this, "MemoLogButton");
  MemoLogReadButton = BuiltControl<QPushButton>(*this, "MemoLogReadButton");
  MemoLogCloseButton = BuiltControl<QPushButton>(*this, "MemoLogCloseButton");
  SendButton = BuiltControl<QPushButton>(*this, "SendButton");
  Clear1 = BuiltControl<QPushButton>(*this, "Clear1");
  for (int i = 0; i < 2; ++i) {
    Image7[size_t(i)] = BuiltControl<VbImage>(*this, "Image7", i);
    Combo1[size_t(i)] = BuiltControl<QComboBox>(*this, "Combo1", i);
    CcList[size_t(i)] = BuiltControl<QListWidget>(*this, "CcList", i);
  }
  Label1 = BuiltControl<VbLabel>(*this, "Label1");
  MHeader = BuiltControl<QLineEdit>(*this, "MHeader");
  MBody = BuiltControl<QPlainTextEdit>(*this, "MBody");
}

void Memorandum::WireControls() {
  shell_ = new WindowShell(*this);
  shell_->AddFloatingPanel(Frame5[0]);
  shell_->AddDropFrame(Frame2);
  shell_->AddDropFrame(Frame3);
  shell_->AddDropGrid(ListView1, Frame2);
  shell_->AddDropGrid(ListView2, Frame5[0]);
  shell_->AddDropGrid(MHeader, Frame3);
  shell_->AddDropGrid(MBody, Frame3);
  shell_->WireQuitPicture(BuiltControl<VbImage>(*this, "Image1"));
  shell_->WireCommentsButton(CommentsButton(), 8);
  // The right button over the inbox list reaches its viewport, not the list.
  ListView1->viewport()->installEventFilter(this);

  connect(ReadButton, &QPushButton::clicked, this, &Memorandum::ReadButton_Click);
  // A double click reads only while Read Memo is enabled, so it does nothing while a memo is open
  // or the log panel is up. The log list below follows the same rule.
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (ReadButton->isEnabled()) ReadButton_Click();
  });
  connect(MemoLogButton, &QPushButton::clicked, this, &Memorandum::MemoLogButton_Click);
  connect(MemoLogReadButton, &QPushButton::clicked, this, &Memorandum::MemoLogReadButton_Click);
  connect(ListView2, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (MemoLogReadButton->isEnabled()) MemoLogReadButton_Click();
  });
  connect(MemoLogCloseButton, &QPushButton::clicked, this, &Memorandum::MemoLogCloseButton_Click);
  connect(DeleteButton, &QPushButton::clicked, this, &Memorandum::DeleteButton_Click);
  // Only the copy chooser is connected. activated fires only on a user's choice, so resetting the
  // combo to -1 in formLoad and Clear1_Click adds no copy.
  connect(Combo1[1], &QComboBox::activated, this, [this] { Combo1_Click(1); });
  connect(Clear1, &QPushButton::clicked, this, &Memorandum::Clear1_Click);
  connect(SendButton, &QPushButton::clicked, this, &Memorandum::SendButton_Click);
  connect(&Timer1, &QTimer::timeout, this, &Memorandum::Timer1_Timer);
}

bool Memorandum::eventFilter(QObject* watched, QEvent* event) {
  // A right-button release on the inbox's viewport is passed to the shell as a window mouse-up.
  // The event still goes on to Form's filter.
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
    shell_->MouseUp(MouseUpSource::Window, kRightButton);
  return Form::eventFilter(watched, event);
}

bool Memorandum::SendMemosOpen() const {
  const WindowEnvironment& env = Env();
  return IsDecisionAreaOpen(env, env.SatelliteNumber, kSendMemosArea);
}

// Date and party get 2500 and 2000 twips, and the topic gets what is left of the list's current
// width, never less than 0. For example, if ToPixels(5000) gives 333, a list 840 pixels wide
// leaves 507 for the topic. It is called from formLoad, after the layout has given the lists their
// widths.
void Memorandum::SetUpList(QTreeWidget* list, const char* partyColumn) {
  const ScreenMetrics& m = Env().Platform.Screen;
  list->setHeaderLabels({"Date and Time", partyColumn, "Topic"});
  list->setColumnWidth(0, m.ToPixels(2500));
  list->setColumnWidth(1, m.ToPixels(2000));
  list->setColumnWidth(2, std::max(0, list->width() - m.ToPixels(5000)));
}

void Memorandum::formLoad() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  env.Registry.SetCurrentForm(this);
  // Send and Delete stay disabled for the whole visit when the send-memos area is closed.
  if (!SendMemosOpen()) {
    Enable(SendButton, false);
    Enable(DeleteButton, false);
  }
  for (QComboBox* combo : Combo1) {
    combo->clear();
    // Items are added in party order from 0 to NumberOfCorporations, capped by kMaxEntities, so a
    // combo index is a party number. SendButton_Click and ReplyButton_Click rely on this. With 4
    // corporations, parties 0 to 4 fill indices 0 to 4, and Combo1(0)'s "All" lands at 5.
    for (int party = 0; party <= game.NumberOfCorporations && party < kMaxEntities; ++party)
      combo->addItem(Shown(MemoPartyName(game, party)));
  }
  Combo1[0]->addItem("All");
  for (QComboBox* combo : Combo1) {
    combo->setPlaceholderText(kSelectAddressee);
    // With index -1, the placeholder shows and no addressee counts as chosen.
    combo->setCurrentIndex(-1);
  }
  // Slot 0 holds the unread picture and slot 1 the read picture; AddRow picks slot 0 for rows
  // whose SmallIcon is 1.
  ImageList2[0] = LoadDesignPicture(game.AppFolder, "memo_unread");
  ImageList2[1] = LoadDesignPicture(game.AppFolder, "memo_read");
  SetUpList(ListView1, "From");
  SetUpList(ListView2, "To");
  z1 = 0;
  ShellFormLoad(env, *this);
}

void Memorandum::formActivate() {
  WindowEnvironment& env = Env();
  env.Registry.SetCurrentForm(this);
  // The chosen row is taken before relisting, because listing the inbox again clears it. The
  // relisting is skipped after a log memo (z1 == 2), and the row is restored only when it still
  // exists in the new list.
  const int remembered = z1 == 1 ? SelectedIndex(ListView1) : -1;
  if (z1 < 2) env.Memos.ListMemoInbox(env.Game.OwnCorporation);
  if (z1 == 1 && remembered >= 0 && remembered < ListView1->topLevelItemCount()) {
    ListView1->setCurrentItem(ListView1->topLevelItem(remembered));
    ListView1->setFocus();
  }
  if (z1 == 2) ListView2->setFocus();
  if (const int rows = ListView1->topLevelItemCount(); rows > 0) ListView1->scrollToItem(ListView1->topLevelItem(rows - 1));
  ShellFormActivate(env, *this);
}

void Memorandum::formUnload() {
  // The dialog's Close steps run while this window goes: they find it gone and leave it alone.
  unloading_ = true;
  Timer1.stop();
  Env().Registry.Unload(kMemoDialogClass);
}

// ---- the lists ---------------------------------------------------------------------------------

void Memorandum::AddRow(QTreeWidget* list, const MemoListRow& row) {
  auto* item = new QTreeWidgetItem(list);
  item->setText(0, Shown(row.DateAndTime));
  // SmallIcon is also kept in kSmallIconRole, so each row carries its read state apart from the
  // picture.
  item->setIcon(0, ImageList2[row.SmallIcon == 1 ? 0 : 1]);
  item->setData(0, kSmallIconRole, row.SmallIcon);
  item->setText(1, Shown(row.Party));
  item->setText(2, Shown(row.Topic));
}

void Memorandum::ClearInbox() {
  // The list is hidden while it is being refilled. Blinking stops and both icons hide until
  // StartBlinking runs again.
  ListView1->hide();
  ListView1->clear();
  Timer1.stop();
  for (VbImage* icon : Image7) icon->hide();
}

void Memorandum::AddInboxRow(const MemoListRow& row) { AddRow(ListView1, row); }

// With a tick every 250 ms and each tick swapping the two icons, each picture shows for a quarter
// second in turn.
void Memorandum::StartBlinking() { Timer1.start(250); }

void Memorandum::ShowInbox() {
  ListView1->show();
  if (const int rows = ListView1->topLevelItemCount(); rows > 0) ListView1->scrollToItem(ListView1->topLevelItem(rows - 1));
}

void Memorandum::ClearMemoLog() {
  ListView2->hide();
  ListView2->clear();
}

void Memorandum::AddMemoLogRow(const MemoListRow& row) { AddRow(ListView2, row); }

void Memorandum::ShowMemoLog() {
  ListView2->show();
  // raise puts the floating panel above the inbox and compose panels it overlaps.
  Frame5[0]->show();
  Frame5[0]->raise();
  if (const int rows = ListView2->topLevelItemCount(); rows > 0) ListView2->scrollToItem(ListView2->topLevelItem(rows - 1));
}

int Memorandum::SelectedIndex(QTreeWidget* list) const {
  QTreeWidgetItem* item = list->currentItem();
  // Gives 0 when no row is current, so Read and Delete act on the first row; the callers check
  // first that the list is not empty.
  return item ? list->indexOfTopLevelItem(item) : 0;
}

// ---- reading -----------------------------------------------------------------------------------

void Memorandum::ShowDialogModally() {
  FormRegistry& registry = Env().Registry;
  registry.ShowModal(registry.Instance(kMemoDialogClass));
}

void Memorandum::ReadButton_Click() {
  WindowEnvironment& env = Env();
  if (ListView1->topLevelItemCount() == 0) return;
  // Nothing changes when the memo service cannot show the memo.
  if (!env.Memos.ShowReceivedMemo(SelectedIndex(ListView1), MemoFile::Inbox)) return;
  z1 = 1;
  // The sender is kept for the dialog's Reply, which both names and addresses it.
  CurrentSender = env.Game.MemoSender;
  if (auto* dialog = dynamic_cast<MemoDialog*>(env.Registry.Existing(kMemoDialogClass))) {
    // The button is shown again because reading from the log hides it, and it is enabled only
    // while memos may be sent.
    dialog->ReplyButton->show();
    Enable(dialog->ReplyButton, SendMemosOpen());
  }
  // Every action button is disabled while the modal dialog is up; MemoDialogClosed enables them
  // again.
  for (QWidget* button : {static_cast<QWidget*>(ReadButton), static_cast<QWidget*>(MemoLogReadButton),
                          static_cast<QWidget*>(MemoLogButton), static_cast<QWidget*>(DeleteButton),
                          static_cast<QWidget*>(SendButton)})
    Enable(button, false);
  ShowDialogModally();
}

void Memorandum::MemoLogButton_Click() {
  WindowEnvironment& env = Env();
  // The log opens only from the window tagged "memorandum".
  if (!TagIs(Tag(), "memorandum")) return;
  env.Memos.ListMemoLog();
  // The inbox buttons stay off while the log panel is open; MemoLogCloseButton_Click enables them
  // again.
  for (QWidget* button : {static_cast<QWidget*>(MemoLogButton), static_cast<QWidget*>(DeleteButton),
                          static_cast<QWidget*>(ReadButton), static_cast<QWidget*>(SendButton)})
    Enable(button, false);
  Enable(MemoLogReadButton, true);
  CenterFormOnScreen(env, Frame5[0]);
  unsetCursor();
}

void Memorandum::MemoLogReadButton_Click() {
  WindowEnvironment& env = Env();
  if (ListView2->topLevelItemCount() == 0) return;
  const int index = SelectedIndex(ListView2);
  if (!env.Memos.ShowReceivedMemo(index, MemoFile::Log)) return;
  z1 = 2;
  // Close is disabled so the log panel cannot go away while its memo is being read;
  // MemoDialogClosed enables it again.
  Enable(MemoLogCloseButton, false);
  auto* dialog = dynamic_cast<MemoDialog*>(env.Registry.Existing(kMemoDialogClass));
  if (dialog) {
    // This title is set after ShowReceivedMemo returns and before the dialog is shown. Sent memos
    // get no reply, so the Reply button is hidden.
    dialog->setWindowTitle("Memo Sent");
    dialog->ReplyButton->hide();
  }
  ListView2->scrollToItem(ListView2->topLevelItem(index));
  for (QWidget* button : {static_cast<QWidget*>(ReadButton), static_cast<QWidget*>(MemoLogReadButton),
                          static_cast<QWidget*>(MemoLogButton), static_cast<QWidget*>(DeleteButton),
                          static_cast<QWidget*>(SendButton)})
    Enable(button, false);
  ShowDialogModally();
}

// Also run after a successful send, to restore the buttons and hide the log panel.
void Memorandum::MemoLogCloseButton_Click() {
  Enable(MemoLogButton, true);
  Enable(ReadButton, true);
  Enable(MemoLogReadButton, true);
  if (SendMemosOpen()) {
    Enable(DeleteButton, true);
    Enable(SendButton, true);
  }
  z1 = 0;
  Frame5[0]->hide();
  MemoLogButton->setFocus();
}

void Memorandum::MemoDialogClosed() {
  // Does nothing once the window is unloading.
  if (unloading_) return;
  Enable(MemoLogCloseButton, true);
  Enable(MemoLogReadButton, true);
  // After an inbox memo, every button comes back, Send and Delete only while the area is open.
  // After a log memo, only the log panel's buttons return, because that panel is still open.
  if (z1 == 1) {
    Enable(MemoLogButton, true);
    Enable(ReadButton, true);
    if (SendMemosOpen()) {
      Enable(DeleteButton, true);
      Enable(SendButton, true);
    }
    ListView1->setFocus();
  }
  if (z1 == 2) ListView2->setFocus();
  // Shown again, the window is activated: the inbox is listed again (a memo just read shows the
  // read picture) and the same row chosen.
  Env().Registry.Show(this);
}

// ---- deleting ----------------------------------------------------------------------------------

void Memorandum::DeleteButton_Click() {
  WindowEnvironment& env = Env();
  if (ListView1->topLevelItemCount() == 0) return;
  const int index = SelectedIndex(ListView1);
  const QTreeWidgetItem* row = ListView1->topLevelItem(index);
  PlaySoundEffect(env, 6);
  // The question quotes the chosen row's date, sender and topic, turned back into game text.
  const MemoMessage question =
      MemoDeleteQuestion(GameText(row->text(0)), GameText(row->text(1)), GameText(row->text(2)));
  // The row's index goes to DeleteMemo. Answering No only returns focus to the list.
  if (env.Platform.MessageBox.MsgBox(question.Text, vbYesNo | vbQuestion, question.Title) == vbYes)
    env.Memos.DeleteMemo(env.Game.OwnCorporation, index);
  else
    ListView1->setFocus();
}

// ---- composing and sending ------------------------------------------------------------------------

void Memorandum::Combo1_Click(int Index) {
  if (Index != 1) return;
  const int chosen = Combo1[1]->currentIndex();
  // Nothing is added when no party has been chosen (index -1).
  if (chosen < 0) return;
  // The hidden list gets the party number and the visible one gets its name, one row each, so the
  // two lists stay in step. Choosing the same party twice adds it twice.
  CcList[1]->addItem(QString::fromStdString(Str(chosen)));
  CcList[0]->addItem(Combo1[1]->itemText(chosen));
  // Scrolls so the last two names show. With 5 copies, top is 3, so rows 3 and 4 show; with one
  // copy, top is 0.
  const int top = MaxOf(CcList[0]->count() - 2, 0);
  CcList[0]->scrollToItem(CcList[0]->item(top), QAbstractItemView::PositionAtTop);
}

// Empties the compose panel: both copy lists, both combos back to the placeholder, the subject and
// the body.
void Memorandum::Clear1_Click() {
  for (QListWidget* list : CcList) list->clear();
  for (QComboBox* combo : Combo1) combo->setCurrentIndex(-1);
  MHeader->clear();
  MBody->clear();
}

void Memorandum::SendButton_Click() {
  WindowEnvironment& env = Env();
  GameContext& game = env.Game;
  const int to = Combo1[0]->currentIndex();
  const QString subject = MHeader->text();
  const QString text = MBody->toPlainText();
  const MemoSendCheck check = CheckMemoToSend(to >= 0, subject.toStdString(), text.toStdString());
  // A missing addressee ends the send with no message.
  if (check == MemoSendCheck::NoAddressee) return;
  if (check != MemoSendCheck::Ready) {
    const MemoMessage warning = MemoSendWarning(check);
    env.Platform.MessageBox.MsgBox(warning.Text, vbExclamation, warning.Title);
    // The warning is followed by focus on the field to fix: the subject for NoHeader, otherwise
    // the body.
    if (check == MemoSendCheck::NoHeader)
      MHeader->setFocus();
    else
      MBody->setFocus();
    return;
  }
  PlaySoundEffect(env, 6);
  const MemoMessage question = MemoSendQuestion(GameText(Combo1[0]->itemText(to)));
  if (env.Platform.MessageBox.MsgBox(question.Text, vbYesNo | vbQuestion, question.Title) != vbYes) return;

  std::vector<int> copies;
  // The copies are the party numbers kept as text in the hidden list, read back with Val.
  for (int i = 0; i < CcList[1]->count(); ++i) copies.push_back(static_cast<int>(Val(CcList[1]->item(i)->text().toStdString())));
  // The last entry of Combo1(0) is "All". With 4 corporations, index 5 becomes kMemoToAll, while
  // index 3 stays party 3.
  const int addressee = to == Combo1[0]->count() - 1 ? kMemoToAll : to;
  const std::string record = BuildMemoRecord(game.GameDate, game.OwnCorporation, addressee, copies,
                                             MemoRecordText(subject.toStdString()), MemoRecordText(text.toStdString()));
  if (!env.Memos.SendMemo(record)) {
    // Nothing is lost: the compose panel keeps the memo for another try.
    const MemoMessage failed = MemoNotDeliveredMessage();
    env.Platform.MessageBox.MsgBox(failed.Text, vbCritical, failed.Title);
    return;
  }
  // The panel is cleared only after a successful send; the next call restores the buttons and
  // hides the log panel.
  Clear1_Click();
  MemoLogCloseButton_Click();
}

void Memorandum::Timer1_Timer() {
  // Ticks change nothing while no unread memo is flagged.
  if (!Env().Memos.UnreadMemoFlag()) return;
  // Swaps the two icons. Both start hidden, so the first tick shows member 1 and the next one
  // shows member 0.
  const bool second = Image7[1]->isVisible();
  Image7[0]->setVisible(second);
  Image7[1]->setVisible(!second);
}

// ---- the memo reading dialog ---------------------------------------------------------------------

MemoDialog::MemoDialog(WindowEnvironment& env) : Form(env, kMemoDialogClass, "memodialog") {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle("Received Memo");
  SetDesignMaximised(false);
  // Sized from its design in twips, then fixed at that size before the controls are laid out.
  Resize(kMemoDialogWidth, kMemoDialogHeight);
  setFixedSize(size());
  BuildLayout(*this, this, MemoDialogControlTable());
  Label1 = BuiltControl<VbLabel>(*this, "Label1");
  Label3 = BuiltControl<VbLabel>(*this, "Label3");
  CcList[0] = BuiltControl<QListWidget>(*this, "CcList", 0);
  MHeader = BuiltControl<QLineEdit>(*this, "MHeader");
  // The subject is made read-only here, and the body is read-only through MakeLockedTextArea.
  MHeader->setReadOnly(true);
  MBody = BuiltControl<QPlainTextEdit>(*this, "MBody");
  ReplyButton = BuiltControl<QPushButton>(*this, "ReplyButton");
  CancelButton = BuiltControl<QPushButton>(*this, "CancelButton");
  connect(ReplyButton, &QPushButton::clicked, this, &MemoDialog::ReplyButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &MemoDialog::CancelButton_Click);
}

void MemoDialog::formLoad() { CenterFormOnScreen(Env(), this); }

// Unloading, whether from the close box or from Memorandum::formUnload, goes through the same
// Close steps.
void MemoDialog::formUnload() { CloseSteps(); }

void MemoDialog::ShowMemo(const ShownMemo& memo) {
  // A copy of the memo is kept so that Reply can quote its subject and body.
  shown_ = memo;
  Label1->SetCaption(memo.DateAndTime);
  Label3->SetCaption(memo.Heading);
  // The caption keeps the doubled ampersands of the game; the label shows each as one.
  Label3->setText(Shown(memo.Heading).replace("&&", "&"));
  CcList[0]->clear();
  for (const std::string& copy : memo.Copies) CcList[0]->addItem(Shown(copy));
  MHeader->setText(Shown(memo.Subject));
  MBody->setPlainText(Shown(memo.Body));
  setWindowTitle(Shown(memo.Caption));
}

void MemoDialog::ReplyButton_Click() {
  WindowEnvironment& env = Env();
  // The reply fills the compose panel, having cleared it first. It quotes the date, the sender and
  // the body of the memo, and addresses it to the sender, whose party number is the combo index as
  // formLoad built it.
  if (auto* memo = dynamic_cast<Memorandum*>(env.Registry.Existing(kMemorandumClass))) {
    memo->Clear1_Click();
    const std::string sender = MemoPartyName(env.Game, memo->CurrentSender);
    memo->MBody->setPlainText(Shown(ReplyText(Label1->Caption(), sender, shown_.Body)));
    memo->MHeader->setText(Shown(ReplySubject(shown_.Subject)));
    if (memo->CurrentSender >= 0 && memo->CurrentSender < memo->Combo1[0]->count())
      memo->Combo1[0]->setCurrentIndex(memo->CurrentSender);
  }
  // The dialog closes whether or not the memo window was found.
  CloseSteps();
}

void MemoDialog::CancelButton_Click() { CloseSteps(); }

void MemoDialog::CloseSteps() {
  WindowEnvironment& env = Env();
  // The dialog is hidden and loses its modality before the memo window hears of it. The memo
  // window is told only while it is still loaded.
  env.Registry.Hide(this);
  setWindowModality(Qt::NonModal);
  if (auto* memo = dynamic_cast<Memorandum*>(env.Registry.Existing(kMemorandumClass)); memo && memo->IsLoaded())
    memo->MemoDialogClosed();
}

void MemoDialog::closeEvent(QCloseEvent* event) {
  // The close box unloads the dialog; its unload runs the Close steps.
  event->ignore();
  Env().Registry.Unload(this);
}

void RegisterMemoWindows(WindowEnvironment& env) {
  // Each class name is tied to a factory that the registry uses when it loads that window.
  env.Registry.RegisterClass(kMemorandumClass, [](WindowEnvironment& e) { return std::make_unique<Memorandum>(e); });
  env.Registry.RegisterClass(kMemoDialogClass, [](WindowEnvironment& e) { return std::make_unique<MemoDialog>(e); });
  // Gives the memo service the object through which it finds the memo window and the reading
  // dialog.
  env.Memos.SetWindows(std::make_unique<MemoWindowsOfTheGame>(env));
}

}  // namespace krvg
