/*
 * Tests for the comments window, which reads one screen's comments file, shows its links in a list
 * and its text in a box, and stands in for the window it was opened from until it is closed. Each
 * test writes a file with WriteComments, presses a window's comments button through Press, then
 * checks the list, the text, which window shows and what reached the fake page display. The
 * browser window opened from a link shares the fixture's fake views, so views.Last is the display
 * the comments window drives. A recording printer stands in for the real one and can be told to
 * fail.
 */
#include "ui/communication/comments_window.h"

#include <fstream>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "data/dates.h"
#include "platform/vb_label.h"
#include "ui/communication/browser_window.h"
#include "ui/communication/fake_page_view.h"
#include "ui/communication/register_windows.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/control_names.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/main_services.h"
#include "ui/main/main_window.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

// The one-character end mark that closes each link in a comments file; the text after the last
// mark is the comments text.
const std::string kEnd(1, kCommentsLinkEnd);

// Keeps every list of lines it is handed, one entry per print, and answers with Works, so a test
// can make printing fail.
class RecordingPrinter : public ICommentsPrinter {
 public:
  bool PrintLines(const std::vector<PrintedLine>& lines) override {
    Printed.push_back(lines);
    return Works;
  }
  std::vector<std::vector<PrintedLine>> Printed;
  bool Works = true;
};

class CommentsWindowTest : public testing::WindowTest {
 protected:
  // Registers the windows with the fake page views and the recording printer, and creates the
  // Files/Preset Files folders before any test writes a comments file.
  CommentsWindowTest() {
    ui_communication::RegisterWindows(env, {views.Factory(), &printer});
    fs::create_directories(folder.path() / "Files" / "Preset Files");
  }

  // Written in binary so a "\r\n" in the content reaches the file unchanged; the first test
  // expects the window to show it as a single line break.
  void WriteComments(int screen, const std::string& content) {
    std::ofstream(CommentsFilePath(folder.path(), screen), std::ios::binary) << content;
  }
  Comments* CommentsWindow() { return dynamic_cast<Comments*>(env.Registry.Existing(kCommentsClass)); }
  // The comments button of a window: the window it came from, then the screen.
  Comments* Press(Form* from, int screen) {
    OpenComments(env, *from, screen);
    return CommentsWindow();
  }
  // The list's entries in order, empty ones included, so the tests can compare them with the links
  // in the file.
  static QStringList Links(const Comments* c) {
    QStringList links;
    for (int i = 0; i < c->List1->count(); ++i) links << c->List1->item(i)->text();
    return links;
  }
  static void PressEscape(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
  }
  frmBrowser* Browser() { return dynamic_cast<frmBrowser*>(env.Registry.Existing(kBrowserClass)); }

  testing::FakePageViews views;
  RecordingPrinter printer;
};

TEST_F(CommentsWindowTest, AScreensCommentsShowInPlaceOfItsWindowWhichStaysCurrent) {
  // Two links, each ended by the mark, then text in the same quotes, with a comma and a CRLF
  // inside it.
  WriteComments(12, "\"http://a" + kEnd + "http://b" + kEnd + "One, two\r\nthree\"");
  Form* priceDev = Open("PriceDev");
  Comments* c = Press(priceDev, 12);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Links(c), QStringList({"http://a", "http://b"}));
  EXPECT_EQ(c->CommentsText->toPlainText(), "One, two\nthree");
  EXPECT_EQ(c->Label2->Caption(), "     Business Cycle and Parameter Developments");
  EXPECT_TRUE(c->isVisible());
  EXPECT_FALSE(priceDev->isVisible());
  // The comments window shows in place of PriceDev, yet the registry still counts PriceDev as the
  // current window.
  EXPECT_EQ(env.Registry.CurrentForm(), priceDev);

  PressEscape(c->List1);
  EXPECT_EQ(env.Registry.CurrentForm(), priceDev);
  EXPECT_TRUE(priceDev->isVisible());
  EXPECT_FALSE(c->isVisible());
}

TEST_F(CommentsWindowTest, EmptyEntriesMissingFilesAndWindowsWithoutCommentsAreTakenAsTheyCome) {
  Form* market = Open("market");
  fs::create_directories(folder.path() / "Web");
  testing::WriteWholeFile(folder.path() / "Web" / "a.html", "<html>a</html>");
  fs::create_directory_symlink("/", folder.path() / "Web" / "rootlink");
  // The last link leads out of the program folder: it never reaches the page display.
  WriteComments(7, "\"Web/a.html" + kEnd + kEnd + "Web/nosuch/../rootlink/etc/passwd" + kEnd + "Text\"");
  Comments* c = Press(market, 7);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Links(c), QStringList({"Web/a.html", "", "Web/nosuch/../rootlink/etc/passwd"}));
  EXPECT_EQ(c->CommentsText->toPlainText(), "Text");
  c->List1_Click(0);
  // Clicking the empty entry hands the display the address of the entry before it, so both
  // navigations are the same local page.
  c->List1_Click(1);  // the empty entry goes to the address before
  ASSERT_NE(views.Last, nullptr);
  ASSERT_EQ(views.Last->Navigated.size(), 2u);
  EXPECT_EQ(views.Last->Navigated[0], views.Last->Navigated[1]);
  EXPECT_TRUE(views.Last->Navigated[1].toLocalFile().endsWith("/Web/a.html"));
  // Clicked by the player.
  const QPoint at = c->List1->visualItemRect(c->List1->item(2)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, c->List1->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c->List1->viewport(), &event);
  }
  auto* browser = dynamic_cast<frmBrowser*>(env.Registry.Existing(kBrowserClass));
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->cboAddress->currentText(), "Web/nosuch/../rootlink/etc/passwd");
  // The refused link still lands in the browser's address box, but the display gets no third
  // navigation.
  EXPECT_EQ(views.Last->Navigated.size(), 2u);

  // A quoted file whose only link leaves an empty text, and an unquoted line whose text ends at
  // the first comma.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"\"Web/a.html" + kEnd + "\"", ""}, {"abc, def", "abc"}};
  for (const auto& [content, text] : files) {
    WriteComments(7, content);
    Press(market, 7);
    EXPECT_EQ(c->CommentsText->toPlainText().toStdString(), text) << content;
  }
  // With the file gone, the list and the text are empty, while the caption still names the screen.
  fs::remove(CommentsFilePath(folder.path(), 7));
  Press(market, 7);
  EXPECT_EQ(c->List1->count(), 0);
  EXPECT_TRUE(c->CommentsText->toPlainText().isEmpty());
  EXPECT_EQ(c->Label2->Caption(), "     Market Decisions");

  // The Gazette has no comments: nothing shows, the Gazette stays.
  c->CloseComments();
  Form* gazette = Open("Gazette");
  Press(gazette, 7);
  EXPECT_FALSE(c->isVisible());
  EXPECT_TRUE(gazette->isVisible());
}

TEST_F(CommentsWindowTest, TheMainWindowsButtonShowsOnlyWhenItsFlagIsSetAndOpensPageFive) {
  RegisterMainWindow(env, MainWindowServices{});
  Form* mainForm = Open("KRVGDemo");
  KRVGDemo* main = MainWindowOf(env);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(main->CommentsButton->isVisible());
  // The flag is read when the main window shows, so it is hidden and shown again before the button
  // appears.
  env.CommentsFlags[0] = 32;
  env.Registry.Hide(mainForm);
  env.Registry.Show(mainForm);
  EXPECT_TRUE(main->CommentsButton->isVisible());
  main->CommentsButton->click();
  Comments* c = CommentsWindow();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Label2->Caption(), "     KRVG Main Screen");
  EXPECT_FALSE(main->isVisible());
  c->CloseCommentsButton->click();
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_TRUE(main->isVisible());

  // The window the comments came from went away meanwhile: the main window takes its place.
  Form* market = Open("market");
  Press(market, 7);
  // The window the comments came from is unloaded while they show, so closing them falls back to
  // the main window.
  env.Registry.Unload(market);
  c->CloseComments();
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  EXPECT_TRUE(main->isVisible());
}

TEST_F(CommentsWindowTest, LinksAndTheInternetButtonOpenTheBrowserBesideTheComments) {
  WriteComments(12, "\"http://a" + kEnd + "One\"");
  Comments* c = Press(Open("PriceDev"), 12);
  ASSERT_NE(c, nullptr);
  c->InternetButton_Click();
  frmBrowser* b = Browser();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Values().LastAddress, "Web/index.html");
  EXPECT_EQ(b->cboAddress->currentText(), "Web/index.html");
  // Opened from the Internet button, the browser's comments button stays off; following a list
  // link in the next step turns it on.
  EXPECT_FALSE(b->Values().CommentsButtonEnabled);
  EXPECT_EQ(b->windowModality(), Qt::NonModal);
  EXPECT_TRUE(b->isVisible());

  c->List1_Click(0);
  EXPECT_EQ(b->Values().LastAddress, "http://a");
  EXPECT_EQ(b->cboAddress->currentText(), "http://a");
  EXPECT_TRUE(b->Values().CommentsButtonEnabled);
  EXPECT_EQ(views.Last->Navigated.back(), QUrl("http://a"));

  const std::string before = [&] {
    std::ifstream in(CommentsFilePath(folder.path(), 12), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // The browser's comments button adds its current address to the list in the window only; the
  // file on the disk keeps its bytes.
  b->tbToolBar_ButtonClick("comments");
  EXPECT_EQ(Links(c), QStringList({"http://a", "http://a"}));
  std::ifstream in(CommentsFilePath(folder.path(), 12), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

TEST_F(CommentsWindowTest, PrintingSendsTheCommentsToThePrinterAndAFailureIsSaid) {
  WriteComments(7, "\"Web/a.html" + kEnd + "Web/b.html" + kEnd + "First line\r\nSecond line\"");
  // The clock is set to part way through a day; the printed heading shows the day alone.
  clock.SetNow(DateSerial(2025, 12, 14) + 0.4);
  Comments* c = Press(Open("market"), 7);
  ASSERT_NE(c, nullptr);
  c->PrintButton_Click();
  ASSERT_EQ(printer.Printed.size(), 1u);
  const std::vector<PrintedLine>& lines = printer.Printed[0];
  // Eleven lines come out; the comments text takes two of them, split at its CRLF, and the file's
  // last link comes last.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[2].Text, "Printout of Educational Comments.  Date: 14.12.2025");
  EXPECT_EQ(lines[3], (PrintedLine{"     Market Decisions", 10, true}));
  EXPECT_EQ(lines[5].Text, "First line");
  EXPECT_EQ(lines[6].Text, "Second line");
  EXPECT_EQ(lines[10], (PrintedLine{"Web/b.html", 10, false, true, true}));
  EXPECT_EQ(fakes.MessageBox.Count(), 0u);
  // The mouse pointer is back to the arrow once printing ends.
  EXPECT_EQ(fakes.Cursor.MousePointer(), vbArrow);

  // A failing printer brings one information message and leaves the printed lines as they were.
  printer.Works = false;
  c->PrintButton_Click();
  ASSERT_EQ(fakes.MessageBox.Count(), 1u);
  EXPECT_EQ(fakes.MessageBox.Last().Prompt, "The comments could not be printed.");
  EXPECT_EQ(fakes.MessageBox.Last().Title, "Print Comments");
  EXPECT_EQ(fakes.MessageBox.Last().Style, vbInformation);
}

TEST_F(CommentsWindowTest, TheCommentsAndFlashWindowsKeepTheWindowContract) {
  // The comments window's control table has no name faults, and both the comments and Flash
  // windows pass the shared window checks.
  EXPECT_TRUE(ControlNameFaults(CommentsControlTable()).empty());
  testing::CheckWindowContract(env, hooks, {kCommentsClass, "Flash"});
}

}  // namespace
}  // namespace krvg
