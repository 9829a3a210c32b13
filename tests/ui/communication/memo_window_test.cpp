/*
 * Tests the Memorandum window and its MemoDialog against memo files in a temporary Files/Memos
 * folder laid out by SetUpMemoParties. The tests cover composing and sending to one party, to
 * copies or to all; reading and replying; deleting; the memo log panel; the send checks; and how
 * disk failures are reported. Message boxes and sounds go to fakes. Each send asks a yes/no
 * question whose answer is scripted first, and SendWithYes confirms that exactly one box was shown
 * and answered Yes. env.Memos can deliver and list memos without the window, which sets up inboxes
 * before a test opens it.
 */
#include "ui/communication/memo_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "data/files.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "support/memo_parties.h"
#include "ui/communication/memo_layout.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/control_names.h"
#include "ui/framework/layout_builder.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using testing::MemoFrom;
using testing::MemoRecordsOf;
using testing::ReadWholeFile;

// "All" follows the four parties in the To box, which therefore holds five entries. The copy box
// has only four.
constexpr int kToAllEntry = 4;

class MemoWindowTest : public testing::WindowTest {
 protected:
  MemoWindowTest() {
    testing::SetUpMemoParties(game, folder.path());
    game.GameDate = testing::MemoTestDate();
    RegisterMemoWindows(env);
  }

  Memorandum* OpenMemos() { return dynamic_cast<Memorandum*>(Open(kMemorandumClass)); }
  MemoDialog* Dialog() { return dynamic_cast<MemoDialog*>(env.Registry.Existing(kMemoDialogClass)); }
  fs::path Memos() const { return folder.path() / "Files" / "Memos"; }

  // Fills the compose panel: the "To" entry, the copy-to parties in order, subject and text.
  static void Compose(Memorandum* w, int to, const QString& subject, const QString& text, std::vector<int> copies = {}) {
    w->Combo1[0]->setCurrentIndex(to);
    for (int c : copies) {
      w->Combo1[1]->setCurrentIndex(c);
      w->Combo1_Click(1);
    }
    w->MHeader->setText(subject);
    w->MBody->setPlainText(text);
  }
  static QStringList Row(QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return {item->text(0), item->text(1), item->text(2)};
  }
  // The small icon number is expected to be 1 for an unread memo and 2 once it has been read.
  static int Picture(QTreeWidget* list, int row) { return list->topLevelItem(row)->data(0, kSmallIconRole).toInt(); }
  static QStringList Entries(QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
    return entries;
  }
  static bool ComposeEmpty(Memorandum* w) {
    // An empty panel means no To and no copy entry are chosen, both copy lists are empty, and the
    // subject and text are empty.
    return w->Combo1[0]->currentIndex() == -1 && w->Combo1[1]->currentIndex() == -1 && w->CcList[0]->count() == 0 &&
           w->CcList[1]->count() == 0 && w->MHeader->text().isEmpty() && w->MBody->toPlainText().isEmpty();
  }
  // The buttons Read, Memo Log, Log Read, Delete and Send, enabled or not.
  static std::vector<bool> Buttons(Memorandum* w) {
    return {w->ReadButton->isEnabled(), w->MemoLogButton->isEnabled(), w->MemoLogReadButton->isEnabled(),
            w->DeleteButton->isEnabled(), w->SendButton->isEnabled()};
  }
  // The answer is scripted before the click. Only a single new box that was answered Yes counts as
  // success, so a warning shown instead fails.
  bool SendWithYes(Memorandum* w) {
    fakes.MessageBox.ScriptAnswer(vbYes);
    const size_t before = fakes.MessageBox.Count();
    w->SendButton_Click();
    return fakes.MessageBox.Count() == before + 1 && fakes.MessageBox.Last().Answer == vbYes;
  }
  std::vector<int> Sounds() const { return fakes.Sound.Played; }
};

TEST_F(MemoWindowTest, AMemoToAllIsAskedForStoredListedAndTheComposePanelEmptied) {
  Memorandum* w = OpenMemos();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Combo1[0]->count(), 5);
  EXPECT_EQ(w->Combo1[0]->itemText(kToAllEntry), "All");
  EXPECT_EQ(w->Combo1[1]->count(), 4);
  EXPECT_EQ(w->Combo1[0]->placeholderText(), "Select Addressee");
  EXPECT_FALSE(w->Combo1[0]->isEditable());

  Compose(w, kToAllEntry, "Prices", "Up");
  ASSERT_TRUE(SendWithYes(w));
  // The sound numbered 6 is played with the question.
  EXPECT_EQ(Sounds().back(), 6);
  const MessageBoxCall& box = fakes.MessageBox.Last();
  EXPECT_EQ(box.Prompt, "Are you really sure?");
  EXPECT_EQ(box.Title, "Send Memo to All");
  EXPECT_EQ(box.Buttons, vbYesNo);
  EXPECT_EQ(box.Icon, vbQuestion);

  // The same record bytes must land in every party's inbox and in the window's own log,
  // MemoLogb.krvg.
  const std::string bytes = "\"#14022012093005$\x86\xFFPrices\xFFUp\"\r\n";
  for (const char* file : {"Memoa.krvg", "Memob.krvg", "Memoc.krvg", "Memod.krvg", "MemoLogb.krvg"})
    EXPECT_EQ(ReadWholeFile(Memos() / file), bytes) << file;
  // "All" includes the sender, so the window's own inbox lists the memo once. It shows as unread,
  // and the unread flag is raised.
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(Row(w->ListView1, 0), (QStringList{"14.02.2012 at 09:30:05", "Alpha", "Prices"}));
  EXPECT_EQ(Picture(w->ListView1, 0), 1);
  EXPECT_TRUE(ComposeEmpty(w));
  EXPECT_TRUE(env.Memos.UnreadMemoFlag());

  // The blink icons take turns while the memo is unread.
  EXPECT_EQ(w->Timer1.interval(), 250);
  EXPECT_TRUE(w->Timer1.isActive());
  // Each tick swaps the two blink icons. After two ticks the second icon has changed state and is
  // opposite the first.
  w->Timer1_Timer();
  const bool second = w->Image7[1]->isVisible();
  w->Timer1_Timer();
  EXPECT_NE(w->Image7[1]->isVisible(), second);
  EXPECT_NE(w->Image7[0]->isVisible(), w->Image7[1]->isVisible());
}

TEST_F(MemoWindowTest, CopiesGoWhereChosenAndTheFirstAddresseesReadingMarksTheLog) {
  Memorandum* w = OpenMemos();
  // Copies {3, 3, 0} keep the duplicate. The second list stores each index as " 3" or " 0" beside
  // the names.
  Compose(w, 2, "Prices", "Up", {3, 3, 0});
  EXPECT_EQ(Entries(w->CcList[0]), (QStringList{"Gamma", "Gamma", "Game Management"}));
  EXPECT_EQ(Entries(w->CcList[1]), (QStringList{" 3", " 3", " 0"}));
  ASSERT_TRUE(SendWithYes(w));
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Send Memo to Beta");
  const std::vector<std::string> log = MemoRecordsOf(Memos() / "MemoLogb.krvg");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].substr(16, 4), "%&&#");
  // The file letters count from a by party index. Beta at 2 gets one record in Memoc, Gamma at 3
  // gets two in Memod because it is copied twice, and index 0 gets one in Memoa.
  EXPECT_EQ(MemoRecordsOf(Memos() / "Memoc.krvg").size(), 1u);
  EXPECT_EQ(MemoRecordsOf(Memos() / "Memod.krvg").size(), 2u);
  EXPECT_EQ(MemoRecordsOf(Memos() / "Memoa.krvg").size(), 1u);
  // The sender was not addressed, so no inbox file is created for it.
  EXPECT_FALSE(fs::exists(Memos() / "Memob.krvg"));
  EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);

  // Beta picked in the corporation box: its inbox is listed into the window on show.
  game.OwnCorporation = 2;
  // The own corporation is switched to Beta and its inbox listed, so the window now shows what
  // Beta received.
  env.Memos.ListMemoInbox(2);
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
  w->ReadButton_Click();
  MemoDialog* dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(testing::OwnerOf(dialog), testing::DesktopWindowOf(w));
  EXPECT_EQ(dialog->windowTitle(), "Received Memo");
  EXPECT_EQ(dialog->Label3->Caption(), "Memo from Alpha to Beta");
  EXPECT_EQ(dialog->Label1->Caption(), "14.02.2012 at 09:30:05");
  EXPECT_EQ(Entries(dialog->CcList[0]), (QStringList{"Gamma", "Gamma", "Game Management"}));
  EXPECT_EQ(dialog->MHeader->text(), "Prices");
  EXPECT_EQ(dialog->MBody->toPlainText(), "Up");
  EXPECT_TRUE(dialog->ReplyButton->isVisibleTo(dialog));
  EXPECT_EQ(Buttons(w), (std::vector<bool>{false, false, false, false, false}));
  // z1 reads 1 while the dialog opened from the inbox is up. It reads 2 when the dialog came from
  // the log, and 0 once the log closes.
  EXPECT_EQ(w->z1, 1);
  EXPECT_EQ(w->CurrentSender, 1);

  // Reading changes the first byte of the record both in Beta's inbox and in Alpha's log.
  EXPECT_EQ(MemoRecordsOf(Memos() / "Memoc.krvg")[0][0], '$');
  EXPECT_EQ(MemoRecordsOf(Memos() / "MemoLogb.krvg")[0][0], '$');
  // No temporary file may remain in the folder after the marks are written.
  for (const auto& entry : fs::directory_iterator(Memos()))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();

  // Closed: the row shows the read picture and stays chosen; the buttons come back.
  dialog->CancelButton_Click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(env.Registry.CurrentForm(), w);
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  // After the close, the row shows the read icon 2 and stays the current item. All five buttons
  // are on again, and no unread memo is left.
  EXPECT_EQ(Picture(w->ListView1, 0), 2);
  EXPECT_EQ(w->ListView1->currentItem(), w->ListView1->topLevelItem(0));
  EXPECT_EQ(Buttons(w), (std::vector<bool>{true, true, true, true, true}));
  EXPECT_FALSE(env.Memos.UnreadMemoFlag());
}

TEST_F(MemoWindowTest, AReplyAnswersTheSenderWithTheMemoQuoted) {
  ASSERT_TRUE(env.Memos.DeliverMemo(MemoFrom(2, 1, "Prices", "Up")));
  Memorandum* w = OpenMemos();
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  w->ReadButton_Click();
  Dialog()->ReplyButton_Click();
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(w->MHeader->text(), "Reply to: Prices");
  // MemoRecordText turns the edit's text into the stored form before comparing, so the quoted
  // reply is checked as the files would hold it.
  EXPECT_EQ(MemoRecordText(w->MBody->toPlainText().toStdString()),
            "\r\n\r\n\r\nOn 14.02.2012 at 09:30:05 Beta wrote:\r\n\r\nUp");
  // The reply selects the sender, Beta at index 2, in the To box.
  EXPECT_EQ(w->Combo1[0]->currentIndex(), 2);
  EXPECT_EQ(w->Combo1[0]->currentText(), "Beta");
}

TEST_F(MemoWindowTest, SendChecksWarnAndANoKeepsTheMemo) {
  Memorandum* w = OpenMemos();
  // Without a "To" nothing happens at all.
  Compose(w, -1, "Prices", "Up");
  // With no addressee the check stops silently: no box is shown and nothing is stored.
  w->SendButton_Click();
  EXPECT_EQ(fakes.MessageBox.Count(), 0u);

  struct Case {
    const char* subject;
    const char* text;
    const char* title;
    const char* prompt;
  };
  const Case cases[] = {
      {"", "Up", "Header is lacking", "The memo you wish to send lacks a Header.\r\n\r\nPlease insert a Header."},
      {"Prices", "", "Memo is empty", "The memo you wish to send is empty.\r\n\r\nPlease edit your Memo."},
  };
  for (const Case& c : cases) {
    Compose(w, 2, c.subject, c.text);
    w->SendButton_Click();
    EXPECT_EQ(fakes.MessageBox.Last().Title, c.title);
    EXPECT_EQ(fakes.MessageBox.Last().Prompt, c.prompt);
    EXPECT_EQ(fakes.MessageBox.Last().Icon, vbExclamation);
  }
  // The warnings play no sound, unlike the questions.
  EXPECT_TRUE(Sounds().empty());

  Compose(w, 2, "Prices", "Up", {3});
  fakes.MessageBox.ScriptAnswer(vbNo);
  // Answering No keeps the whole panel, copies included, and writes nothing to the log.
  w->SendButton_Click();
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Send Memo to Beta");
  EXPECT_EQ(w->MHeader->text(), "Prices");
  EXPECT_EQ(w->MBody->toPlainText(), "Up");
  EXPECT_EQ(w->Combo1[0]->currentIndex(), 2);
  EXPECT_EQ(Entries(w->CcList[0]), QStringList{"Gamma"});
  EXPECT_FALSE(fs::exists(Memos() / "MemoLogb.krvg"));

  // A memo the files cannot take is told, and kept.
  fs::remove_all(Memos());
  fakes.MessageBox.ScriptAnswer(vbYes);
  w->SendButton_Click();
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Send Memo");
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "The memo could not be delivered.");
  EXPECT_EQ(fakes.MessageBox.Last().Icon, vbCritical);
  EXPECT_EQ(w->MHeader->text(), "Prices");
  EXPECT_EQ(Entries(w->CcList[0]), QStringList{"Gamma"});
}

// The disk put the memo in Beta's inbox, refused Alpha's log and refused to take the inbox back,
// once and again when the set went forward: the memo is in Beta's inbox once, so it is delivered
// and the compose panel does not keep it for a second copy.
TEST_F(MemoWindowTest, AMemoTheDiskTookInPartIsDeliveredOnce) {
  Memorandum* w = OpenMemos();
  Compose(w, 2, "Prices", "Up");
  {
    // The moves: Beta's inbox in, Alpha's log in (refused), Beta's inbox back (refused); twice.
    FileSwapLimits limits;
    limits.refusedTries = {2, 3, 5, 6};
    ASSERT_TRUE(SendWithYes(w));
    // Exactly six moves are tried: two rounds of three.
    EXPECT_EQ(limits.tries, 6);
  }
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Send Memo to Beta");
  // The memo reached Beta's inbox once, so the send counts as delivered and the panel is emptied,
  // even though the log was refused.
  EXPECT_TRUE(ComposeEmpty(w));
  EXPECT_EQ(MemoRecordsOf(Memos() / "Memoc.krvg").size(), 1u);
  EXPECT_FALSE(fs::exists(Memos() / "MemoLogb.krvg"));
}

TEST_F(MemoWindowTest, DeletingTheOnlyMemoAsksNamingItAndEmptiesTheInbox) {
  ASSERT_TRUE(env.Memos.DeliverMemo(MemoFrom(1, 1, "Prices", "Up")));
  Memorandum* w = OpenMemos();
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  fakes.MessageBox.ScriptAnswer(vbNo);
  w->DeleteButton_Click();
  EXPECT_EQ(w->ListView1->topLevelItemCount(), 1);

  fakes.MessageBox.ScriptAnswer(vbYes);
  w->DeleteButton_Click();
  // One sound per question, answered first No and then Yes.
  EXPECT_EQ(Sounds(), (std::vector<int>{6, 6}));
  const MessageBoxCall& box = fakes.MessageBox.Last();
  EXPECT_EQ(box.Title, "Delete Memo");
  EXPECT_EQ(box.Prompt,
            "Are you really sure that you wish to delete the following memo?\r\n\r\nDate:  14.02.2012 at 09:30:05\r\n"
            "From:  Alpha\r\nTopic: Prices");
  EXPECT_EQ(box.Buttons, vbYesNo);
  EXPECT_EQ(box.Icon, vbQuestion);
  // The inbox file is kept but emptied. The list, the unread flag and the blink timer all follow.
  EXPECT_EQ(ReadWholeFile(Memos() / "Memob.krvg"), "");
  EXPECT_TRUE(fs::exists(Memos() / "Memob.krvg"));
  EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
  EXPECT_FALSE(env.Memos.UnreadMemoFlag());
  EXPECT_FALSE(w->Timer1.isActive());
}

TEST_F(MemoWindowTest, TextsTheCodePageCannotHoldAreStoredAsTheGameCanAndShownSo) {
  Memorandum* w = OpenMemos();
  Compose(w, 1, QString::fromUtf8("He said \"go\" \xC3\xBF"), QString::fromUtf8("\xE2\x82\xAC" "5 \xE2\x86\x92 6"));
  ASSERT_TRUE(SendWithYes(w));
  const std::vector<std::string> inbox = MemoRecordsOf(Memos() / "Memob.krvg");
  ASSERT_EQ(inbox.size(), 1u);
  // Characters the game's code page lacks are replaced when stored. The dialog shows the stored
  // form, not what was typed.
  EXPECT_EQ(inbox[0].substr(17), "\xFFHe said 'go' y\xFF\x80" "5 ? 6");
  w->ReadButton_Click();
  EXPECT_EQ(Dialog()->MHeader->text(), "He said 'go' y");
  EXPECT_EQ(Dialog()->MBody->toPlainText(), QString::fromUtf8("\xE2\x82\xAC" "5 ? 6"));
}

TEST_F(MemoWindowTest, TheMemoLogListsWhatWasSentAndKeepsTheButtonsOffUntilItCloses) {
  Memorandum* w = OpenMemos();
  Compose(w, kToAllEntry, "Prices", "Up");
  ASSERT_TRUE(SendWithYes(w));
  Compose(w, 2, "Costs", "Down", {1});
  ASSERT_TRUE(SendWithYes(w));

  w->MemoLogButton_Click();
  EXPECT_TRUE(w->Frame5[0]->isVisible());
  ASSERT_EQ(w->ListView2->topLevelItemCount(), 2);
  EXPECT_EQ(w->ListView2->headerItem()->text(1), "To");
  EXPECT_EQ(Row(w->ListView2, 0)[1], "All");
  EXPECT_EQ(Row(w->ListView2, 1)[1], "Beta");
  // While the log panel is open only Log Read is enabled. Read, Memo Log, Delete and Send stay off
  // until it closes.
  EXPECT_EQ(Buttons(w), (std::vector<bool>{false, false, true, false, false}));

  w->ListView2->setCurrentItem(w->ListView2->topLevelItem(0));
  w->MemoLogReadButton_Click();
  EXPECT_EQ(Dialog()->windowTitle(), "Memo Sent");
  EXPECT_EQ(Dialog()->Label3->Caption(), "Memo from Alpha to All");
  EXPECT_FALSE(Dialog()->ReplyButton->isVisibleTo(Dialog()));
  // The log's close button is off while the dialog is up, so the panel cannot close under it.
  EXPECT_FALSE(w->MemoLogCloseButton->isEnabled());
  EXPECT_EQ(w->z1, 2);
  // A memo read from the log marks nothing.
  EXPECT_EQ(MemoRecordsOf(Memos() / "MemoLogb.krvg")[0][0], '#');

  Dialog()->CancelButton_Click();
  EXPECT_EQ(Buttons(w), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_TRUE(w->MemoLogCloseButton->isEnabled());
  w->MemoLogCloseButton_Click();
  EXPECT_FALSE(w->Frame5[0]->isVisible());
  EXPECT_EQ(Buttons(w), (std::vector<bool>{true, true, true, true, true}));
  EXPECT_EQ(w->z1, 0);
}

TEST_F(MemoWindowTest, SendingClosesAnOpenMemoLog) {
  Memorandum* w = OpenMemos();
  w->MemoLogButton_Click();
  Compose(w, 2, "Prices", "Up");
  ASSERT_TRUE(SendWithYes(w));
  // A successful send hides the log panel and empties the compose panel.
  EXPECT_FALSE(w->Frame5[0]->isVisible());
  EXPECT_TRUE(ComposeEmpty(w));
}

TEST_F(MemoWindowTest, LeavingWithTheDialogOpenLeavesTheMainWindowInFront) {
  ASSERT_TRUE(env.Memos.DeliverMemo(MemoFrom(2, 1, "Prices", "Up")));
  Form* main = env.Registry.Instance("KRVGDemo");
  Memorandum* w = OpenMemos();
  w->ReadButton_Click();
  ASSERT_TRUE(Dialog()->isVisible());
  // Key 27 on the shell leaves the memo window, and the open dialog is unloaded with it.
  w->Shell()->Form_KeyPress(27);
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(env.Registry.Existing(kMemorandumClass), nullptr);
  EXPECT_EQ(env.Registry.Existing(kMemoDialogClass), nullptr);
  // Deferred deletions are flushed, and the main window must still be current afterwards, with no
  // breach recorded.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(MemoWindowTest, WithSendMemosClosedNothingCanBeSentDeletedOrAnswered) {
  // Setting bit 7 in the first decision area mask closes sending. Send and Delete go off, Reply
  // stays visible but disabled, and Read, Memo Log and Log Read remain on.
  game.LiveCompany.DecisionAreaMask[0] = 1 << 7;
  ASSERT_TRUE(env.Memos.DeliverMemo(MemoFrom(2, 1, "Prices", "Up")));
  Memorandum* w = OpenMemos();
  EXPECT_FALSE(w->SendButton->isEnabled());
  EXPECT_FALSE(w->DeleteButton->isEnabled());
  w->ReadButton_Click();
  EXPECT_TRUE(Dialog()->ReplyButton->isVisibleTo(Dialog()));
  EXPECT_FALSE(Dialog()->ReplyButton->isEnabled());
  Dialog()->CancelButton_Click();
  EXPECT_EQ(Buttons(w), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(MemoWindowTest, TheMemoLogPanelLandsWhereItIsDroppedOnTheSubjectBox) {
  Memorandum* w = OpenMemos();
  w->MemoLogButton_Click();
  const ScreenMetrics& m = env.Platform.Screen;
  w->Shell()->Frame5_DragOver(0, 0, 300, 200, kDragEnter);
  w->Shell()->DragDrop(w->MHeader, 600, 120);
  const TwipsRect at = w->Frame5[0]->PlaceInTwips(m);
  const QPoint header = w->MHeader->mapTo(w, QPoint(0, 0));
  // The panel lands at the drop point in the header, less the grab point: header left + 600 - 300
  // and header top + 120 - 200, all in twips.
  EXPECT_EQ(at.Left, m.ToTwips(header.x()) + 600 - 300);
  EXPECT_EQ(at.Top, m.ToTwips(header.y()) + 120 - 200);
}

TEST_F(MemoWindowTest, OpensFromTheMemosItemAndTheMemoIconsAndKeepsTheContract) {
  EXPECT_TRUE(ControlNameFaults(MemorandumControlTable()).empty());
  EXPECT_TRUE(ControlNameFaults(MemoDialogControlTable()).empty());
  testing::CheckWindowContract(env, hooks, {kMemorandumClass, kMemoDialogClass});

  MainWindowServices services;
  RegisterMainWindow(env, services);
  Open("KRVGDemo");
  KRVGDemo* main = MainWindowOf(env);
  ASSERT_NE(main, nullptr);
  // Each round opens the window by a different way: the menu, the memo icon and the blink icon.
  // Each way must play sound 2 and give the same titled window.
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    fakes.Sound.Played.clear();
    if (way == 0) main->MenuMemo_Click();
    if (way == 1) emit main->Image4->Click();
    if (way == 2) emit main->Image7[1]->Click();
    auto* w = dynamic_cast<Memorandum*>(env.Registry.CurrentForm());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Tag(), "memorandum");
    EXPECT_EQ(w->windowTitle(), "KRVG Memo Exchange * Demo");
    EXPECT_EQ(Sounds(), std::vector<int>{2});
    // The shortcut menu hides its own entry.
    EXPECT_FALSE(w->menuselection(25)->isVisible());
    // Clicking Image1 returns to the main window. The flush lets the next round open a new memo
    // window.
    emit BuiltControl<VbImage>(*w, "Image1")->Click();
    EXPECT_EQ(env.Registry.CurrentForm(), main);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace krvg
