// The message box, sound and music services and their recording fakes.
#include <gtest/gtest.h>

#include <fstream>

#include <QCursor>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QRadioButton>

#include "app_helper.h"
#include "support/desktop/fake_services.h"
#include "platform/game_text.h"
#include "platform/printer_setup.h"
#include "platform/qt_services.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

// A style packs the buttons, icon and default button into one number; each helper takes out one
// part, and MsgBoxDefaultAnswer turns the default button's position into that button's answer, the
// first button when no default bit is set.
TEST(MsgBoxStyle, SplitsIntoButtonsIconAndDefault) {
  const int style = vbYesNo + vbQuestion + vbDefaultButton2;
  EXPECT_EQ(MsgBoxButtons(style), vbYesNo);
  EXPECT_EQ(MsgBoxIcon(style), vbQuestion);
  EXPECT_EQ(MsgBoxDefaultButton(style), 2);
  EXPECT_EQ(MsgBoxDefaultAnswer(style), vbNo);
  EXPECT_EQ(MsgBoxDefaultAnswer(vbYesNo + vbQuestion), vbYes);
  EXPECT_EQ(MsgBoxDefaultAnswer(vbOKCancel), vbOK);
  // vbMsgBoxSetForeground plays no part in the answer.
  EXPECT_EQ(MsgBoxDefaultAnswer(vbOKOnly + vbCritical + vbMsgBoxSetForeground), vbOK);
  // The third button of Yes/No/Cancel is Cancel.
  EXPECT_EQ(MsgBoxDefaultAnswer(vbYesNoCancel + vbDefaultButton3), vbCancel);
  // A default button beyond the set falls back to the first button.
  EXPECT_EQ(MsgBoxDefaultAnswer(vbOKOnly + vbDefaultButton2), vbOK);
}

// Scripted answers are used in the order given, one per box, and every box is recorded with its
// style split into its parts.
TEST(FakeMessageBox, ReturnsScriptedAnswersAndRecordsTheBox) {
  FakeMessageBox box;
  box.ScriptAnswer(vbYes);
  box.ScriptAnswer(vbCancel);
  EXPECT_EQ(box.MsgBox("You are now about to leave KRVG.", vbYesNo + vbQuestion + vbDefaultButton2,
                       "Closing KRVG"),
            vbYes);
  EXPECT_EQ(box.MsgBox("Resolution", vbOKCancel, "Screen Resolution"), vbCancel);
  // Script used up: the default button answers.
  EXPECT_EQ(box.MsgBox("Are you really sure?", vbYesNo + vbQuestion + vbDefaultButton2, "Delete Memo"),
            vbNo);

  // All three boxes are recorded, including the one the script no longer covered.
  ASSERT_EQ(box.Count(), 3u);
  const MessageBoxCall& first = box.Calls()[0];
  EXPECT_EQ(first.Title, "Closing KRVG");
  EXPECT_EQ(first.Prompt, "You are now about to leave KRVG.");
  EXPECT_EQ(first.Icon, vbQuestion);
  EXPECT_EQ(first.Buttons, vbYesNo);
  EXPECT_EQ(first.DefaultButton, 2);
  EXPECT_EQ(first.Answer, vbYes);
  // vbOKCancel carries no icon bits, so the second record has icon 0.
  EXPECT_EQ(box.Calls()[1].Icon, 0);
  EXPECT_EQ(box.Last().Answer, vbNo);
}

// WhileOpen is called with the open box's record, here once for the one box, so a test can run the
// game on while a box is up.
TEST(FakeMessageBox, LetsTheGameGoOnWhileTheBoxIsOpen) {
  FakeMessageBox box;
  int ticks = 0;
  box.WhileOpen = [&](const MessageBoxCall& call) {
    EXPECT_EQ(call.Title, "Execute Transport");
    ++ticks;
  };
  box.MsgBox("Are you really sure?", vbYesNo + vbQuestion, "Execute Transport");
  EXPECT_EQ(ticks, 1);
}

// With no sound file PlaySound neither throws nor plays; effect 11 is looked for as s11.krvg in
// the given folder.
TEST(SoundPlayer, MissingFilePlaysNothingAndRaisesNothing) {
  test::EnsureApp();
  testing::TempFolder folder;
  QtSoundPlayer player(folder.path());
  EXPECT_NO_THROW(player.PlaySound(6));
  EXPECT_NO_THROW(player.PlaySound(11));
  EXPECT_EQ(SoundEffectPath(folder.path(), 11), folder.path() / "s11.krvg");
}

TEST(SoundPlayer, DamagedFileRaisesNothing) {
  test::EnsureApp();
  testing::TempFolder folder;
  // A file with the right name whose bytes are not a sound.
  std::ofstream(folder.path() / "s4.krvg") << "not a sound";
  QtSoundPlayer player(folder.path());
  EXPECT_NO_THROW(player.PlaySound(4));
  EXPECT_NO_THROW(player.PlaySound(4));  // again: cuts the first one off
}

// The real music player reports stopped while nothing is open, after Play on a file that does not
// exist, and after Close.
TEST(MusicPlayer, MissingFileCountsAsStopped) {
  test::EnsureApp();
  testing::TempFolder folder;
  QtMusicPlayer music;
  EXPECT_EQ(music.Mode(), kMciModeStop);
  music.Open(folder.path() / "s12.krvg");
  music.Play();
  EXPECT_EQ(music.Mode(), kMciModeStop);
  music.Close();
  EXPECT_EQ(music.Mode(), kMciModeStop);
}

// The fake counts a file as playable only if it exists, and FinishMusic stands for the music
// reaching its end and returns the player to stopped.
TEST(FakeMusicPlayer, PlaysAnExistingFileUntilItEnds) {
  testing::TempFolder folder;
  std::ofstream(folder.path() / "s12.krvg") << "RIFF";
  FakeMusicPlayer music;
  music.Open(folder.path() / "s12.krvg");
  music.Play();
  EXPECT_EQ(music.Mode(), kMciModePlay);
  music.FinishMusic();
  EXPECT_EQ(music.Mode(), kMciModeStop);
  music.Open(folder.path() / "missing.krvg");
  music.Play();
  EXPECT_EQ(music.Mode(), kMciModeStop);
  // Play is still recorded as a command even though the missing file left the player stopped.
  EXPECT_EQ(music.Commands.back(), "Play");
}

// Each setting installs the matching Qt override cursor, a wait cursor for vbHourglass and an
// arrow for vbArrow; after both were set, vbDefault leaves no override cursor at all.
TEST(Cursor, RealPointerKeepsTheLastSetting) {
  test::EnsureApp();
  QtCursor cursor;
  cursor.SetMousePointer(vbHourglass);
  EXPECT_EQ(cursor.MousePointer(), vbHourglass);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  cursor.SetMousePointer(vbArrow);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
  cursor.SetMousePointer(vbDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The fakes bundle into PlatformServices on a test screen 1366 pixels wide, 1366 × 15 = 20490
// twips, and calls through the bundle land in the fakes' records.
TEST(FakeServices, BundleOnTheTestScreen) {
  FakePlatformServices fakes;
  PlatformServices services = fakes.Services();
  EXPECT_EQ(services.Screen.Width(), 1366 * 15);
  services.Sound.PlaySound(9);
  services.Cursor.SetMousePointer(vbHourglass);
  services.Cursor.SetMousePointer(vbArrow);
  services.Exit.EndProgram(3);
  services.Exit.EndProgram(0);
  EXPECT_EQ(fakes.Sound.Played, std::vector<int>{9});
  EXPECT_EQ(fakes.Cursor.History, (std::vector<int>{vbHourglass, vbArrow}));
  // The exit fake keeps the status of the first EndProgram, 3, while still counting the later
  // call.
  EXPECT_EQ(fakes.Exit.Status, 3);
  EXPECT_EQ(fakes.Exit.Calls, 2);
}

// Text that is valid UTF-8 is read as UTF-8 and any other text as code page 1252, where byte 0x80
// is the euro sign; QStringToGameText writes code page 1252 back.
TEST(GameText, CodePageTextsAndSourceTextsBothShowRight) {
  const std::string cp1252 = std::string("\x80") + "50,000,000";
  EXPECT_EQ(GameTextToQString(cp1252), QString::fromUtf8("€50,000,000"));
  EXPECT_EQ(GameTextToQString("€43,000,000"), QString::fromUtf8("€43,000,000"));
  EXPECT_EQ(GameTextToQString("plain"), "plain");
  EXPECT_EQ(QStringToGameText(QString::fromUtf8("€1")), std::string("\x80") + "1");
  // A text cut inside a multi-byte character is not UTF-8: taken byte by byte.
  EXPECT_EQ(GameTextToQString(std::string("a\xC3")).size(), 2);
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

// The real box, answered by a key press as soon as it is up.
struct ShownBox {
  // What the box showed, copied out while it was open: title, text, icon, number of buttons, width
  // and a picture of its pixels.
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  int width = 0;
  QImage drawn;
};

// The zero-time timer fires only once an event loop runs, and that loop is the modal one that
// MsgBox enters, so the timer finds the box as the active modal widget, records it and answers it
// with the given key.
int AnswerRealBox(const std::string& prompt, int style, const std::string& title, int qtKey, ShownBox& shown) {
  QTimer::singleShot(0, [&shown, qtKey] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no message box modal at that moment, nothing is recorded and no key is sent.
    if (box == nullptr) return;
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.icon = box->icon();
    shown.buttons = static_cast<int>(box->buttons().size());
    shown.width = box->width();
    // The picture is taken before the key press closes the box.
    shown.drawn = box->grab().toImage();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    if (box->isVisible()) box->done(-1);  // a key the box ignores: close it all the same
  });
  QtMessageBox real;
  // MsgBox returns only when the box has closed, so shown, captured by reference, is filled in by
  // then.
  return real.MsgBox(prompt, style, title);
}

TEST(QtMessageBox, ShowsTheGameTextAndAnswersWithTheDefaultOrEscapeButton) {
  test::EnsureApp();
  ShownBox shown;
  const std::string text = "You are now about to leave KRVG.\r\n\r\nIs this your intention?";
  // Return presses the default button, here the second, No; the CRLF pairs of the game text are
  // shown as plain newlines.
  EXPECT_EQ(AnswerRealBox(text, vbYesNo + vbQuestion + vbDefaultButton2, "Closing KRVG", Qt::Key_Return, shown), vbNo);
  EXPECT_EQ(shown.title, "Closing KRVG");
  EXPECT_EQ(shown.text, "You are now about to leave KRVG.\n\nIs this your intention?");
  EXPECT_EQ(shown.icon, QMessageBox::Question);
  EXPECT_EQ(shown.buttons, 2);

  // Esc answers Cancel on an OK/Cancel box, and a style without icon bits shows no icon.
  EXPECT_EQ(AnswerRealBox("Resolution", vbOKCancel, "Screen Resolution", Qt::Key_Escape, shown), vbCancel);
  EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
  // Byte 0x80 is shown as the euro sign, and an empty title is shown as "KRVG".
  EXPECT_EQ(AnswerRealBox(std::string("Cash ") + "\x80" + "1", vbOKOnly + vbCritical, "", Qt::Key_Escape, shown), vbOK);
  EXPECT_EQ(shown.text, QString::fromUtf8("Cash €1"));
  EXPECT_EQ(shown.title, "KRVG");
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  // Esc on a Yes/No question answers No, whatever the default.
  EXPECT_EQ(AnswerRealBox("Sure?", vbYesNo + vbExclamation, "Execute", Qt::Key_Escape, shown), vbNo);
  // vbExclamation shows as QMessageBox::Warning.
  EXPECT_EQ(shown.icon, QMessageBox::Warning);
  // A short question under a long title: the box is wide enough for the title written in bold
  // with the frame's icon and buttons beside it.
  AnswerRealBox("Are you really sure?", vbYesNo + vbQuestion, "Execute Transport", Qt::Key_Escape, shown);
  QFont bold = QApplication::font();
  bold.setBold(true);
  EXPECT_GE(shown.width, QFontMetrics(bold).horizontalAdvance("Execute Transport") + 120);

  // A name from the game's files that looks like markup is shown as it is written: the picture it
  // names is not drawn.
  testing::TempFolder folder;
  // A picture in an unusual colour is saved where the prompt's img tag points; if the tag were
  // drawn, that colour would appear in the box's picture.
  const std::string picture = (folder.path() / "market.png").string();
  QImage named(24, 24, QImage::Format_RGB32);
  named.fill(QColor(210, 40, 170));
  named.save(QString::fromStdString(picture), "PNG");
  const std::string prompt = "Enter market <img src=\"" + picture + "\"> now?";
  AnswerRealBox(prompt, vbYesNo + vbQuestion, "Market", Qt::Key_Escape, shown);
  EXPECT_EQ(shown.text, QString::fromStdString(prompt));
  bool pictureDrawn = false;
  // Every pixel of the box's picture is compared with the saved picture's exact colour.
  for (int y = 0; y < shown.drawn.height(); ++y)
    for (int x = 0; x < shown.drawn.width(); ++x) pictureDrawn |= shown.drawn.pixelColor(x, y) == QColor(210, 40, 170);
  EXPECT_FALSE(pictureDrawn);
}

}  // namespace
}  // namespace krvg

namespace krvg {
namespace {

// The printer set-up sets up and never prints: OK and Cancel only, the session's choices shown,
// and what the boxes show given back.
TEST(PrinterSetupDialog, OffersSetUpOnlyAndGivesBackTheChoices) {
  // The dialog starts from the session's choices: Office, Letter and landscape.
  test::EnsureApp();
  const PrinterChoices current{.Printer = "Office", .Paper = QPageSize::Letter,
                               .Orientation = QPageLayout::Landscape};
  PrinterSetupDialog dialog({"Default", "Office"}, current);
  QList<QDialogButtonBox::StandardButton> kinds;
  // Collects the standard kind of each button in the button box; only Ok and Cancel may be there.
  for (QAbstractButton* button : dialog.Buttons()->buttons()) kinds << dialog.Buttons()->standardButton(button);
  EXPECT_EQ(kinds.size(), 2);
  EXPECT_TRUE(kinds.contains(QDialogButtonBox::Ok));
  EXPECT_TRUE(kinds.contains(QDialogButtonBox::Cancel));
  // No button anywhere in the dialog, inside the button box or not, may offer printing.
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    EXPECT_FALSE(button->text().contains("Print")) << button->text().toStdString();
  const PrinterChoices shown = dialog.Choices();
  EXPECT_EQ(shown.Printer, "Office");
  EXPECT_EQ(shown.Paper, QPageSize::Letter);
  EXPECT_EQ(shown.Orientation, QPageLayout::Landscape);

  // Each box is changed as the player would: the first printer, A3 found by its page size value
  // stored as item data, and the first radio button, which Choices reads back as portrait.
  dialog.PrinterBox()->setCurrentIndex(0);
  dialog.PaperBox()->setCurrentIndex(dialog.PaperBox()->findData(static_cast<int>(QPageSize::A3)));
  dialog.findChildren<QRadioButton*>().front()->setChecked(true);
  const PrinterChoices chosen = dialog.Choices();
  EXPECT_EQ(chosen.Printer, "Default");
  EXPECT_EQ(chosen.Paper, QPageSize::A3);
  EXPECT_EQ(chosen.Orientation, QPageLayout::Portrait);
}

// Without an installed printer the box says so and the default printer stays the choice; a
// printer of the session that has gone is replaced by the first one installed.
TEST(PrinterSetupDialog, CopesWithNoPrinterAndAPrinterThatHasGone) {
  test::EnsureApp();
  // With no printers the box is disabled and shows a notice, and the chosen printer comes back
  // empty although the session named Office.
  PrinterSetupDialog none({}, PrinterChoices{.Printer = "Office"});
  EXPECT_FALSE(none.PrinterBox()->isEnabled());
  EXPECT_EQ(none.PrinterBox()->currentText(), "No printer is installed");
  EXPECT_TRUE(none.Choices().Printer.isEmpty());

  // Office is no longer installed, so the first installed printer, Default, takes its place.
  PrinterSetupDialog gone({"Default"}, PrinterChoices{.Printer = "Office"});
  EXPECT_EQ(gone.Choices().Printer, "Default");
}

}  // namespace
}  // namespace krvg
