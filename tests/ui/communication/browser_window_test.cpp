#include "ui/communication/browser_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QKeyEvent>

#include "ui/communication/browser_logic.h"
#include "ui/communication/fake_page_view.h"
#include "ui/communication/register_windows.h"
#include "ui/framework/window_test_support.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

void PressEnter(QWidget* box) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &press);
}

class BrowserWindowTest : public testing::WindowTest {
 protected:
  BrowserWindowTest() {
    ui_communication::RegisterWindows(env, {views.Factory()});
    fs::create_directories(folder.path() / "Web");
    testing::WriteWholeFile(folder.path() / "Web" / "index.html", "<html>home</html>");
    // A link inside the program folder to the top of the disk.
    fs::create_directory_symlink("/", folder.path() / "Web" / "rootlink");
  }

  frmBrowser* OpenAt(const QString& address, bool modal = false) {
    OpenBrowserAt(env, address, modal);
    return dynamic_cast<frmBrowser*>(env.Registry.Existing(kBrowserClass));
  }
  std::vector<QString> Reached() const {
    std::vector<QString> urls;
    for (const QUrl& url : views.Last->Navigated) urls.push_back(url.toString());
    return urls;
  }

  testing::FakePageViews views;
};

TEST_F(BrowserWindowTest, TheCaptionSaysWorkingWhileAPageLoadsThenShowsItsTitle) {
  frmBrowser* b = OpenAt("https://example.org/");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Reached(), std::vector<QString>{"https://example.org/"});
  b->tbToolBar_ButtonClick("Refresh");
  EXPECT_TRUE(b->timTimer.isActive());
  b->timTimer_Timer();
  EXPECT_EQ(b->windowTitle(), "Working...");
  views.Last->FinishLoading();
  b->timTimer_Timer();
  EXPECT_FALSE(b->timTimer.isActive());
  EXPECT_EQ(b->windowTitle(), "Title of https://example.org/");
  // The address shown last heads the box's list.
  EXPECT_EQ(b->cboAddress->itemText(0), "https://example.org/");

  // Back on the first page does nothing, and says nothing.
  b->tbToolBar_ButtonClick("Back");
  EXPECT_EQ(views.Last->Backs, 1);
  EXPECT_EQ(b->windowTitle(), "Title of https://example.org/");
  EXPECT_EQ(fakes.MessageBox.Count(), 0u);

  // Stop while loading: the timer goes off, the caption is the page's.
  b->tbToolBar_ButtonClick("Home");
  b->tbToolBar_ButtonClick("Stop");
  EXPECT_FALSE(b->timTimer.isActive());
  EXPECT_EQ(b->windowTitle(), "Title of https://example.org/");
}

TEST_F(BrowserWindowTest, AddressesThatAreNotOursOrTheWebsNeverReachThePageDisplay) {
  frmBrowser* b = OpenAt("Web/index.html");
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(views.Last->Navigated.size(), 1u);
  EXPECT_TRUE(views.Last->Navigated[0].isLocalFile());
  const std::string root = fs::canonical(folder.path()).string();
  const std::vector<std::string> refused = {"javascript:alert(1)", "ftp://h/x", "file:///etc/passwd", "Web/../../x",
                                            "x/../Web/rootlink/etc/passwd",
                                            "file://" + root + "/x/%2e%2e/Web/rootlink/etc/passwd",
                                            "Web/nosuch.html", "Web", "file://" + root + "/"};
  for (const std::string& bad : refused) {
    SCOPED_TRACE(bad);
    const QString address = QString::fromStdString(bad);
    b->OpenAt(address);  // an opener's address
    b->cboAddress->setEditText(address);
    PressEnter(b->cboAddress->lineEdit());  // typed by the player
    b->cboAddress->addItem(address);
    b->cboAddress->setCurrentIndex(b->cboAddress->count() - 1);
    b->cboAddress_Click();  // chosen from the list
    EXPECT_EQ(views.Last->Navigated.size(), 1u);
    EXPECT_FALSE(views.Last->FollowLink(QUrl(address)));  // clicked in a page
  }
  b->cboAddress->setEditText("https://example.org/");
  PressEnter(b->cboAddress->lineEdit());
  EXPECT_EQ(views.Last->Navigated.back(), QUrl("https://example.org/"));
  EXPECT_TRUE(views.Last->FollowLink(QUrl("https://example.org/next")));
}

TEST_F(BrowserWindowTest, ItsPublicValuesOutliveTheWindowAndTheCommentsKeyComesOnlyAtCreation) {
  frmBrowser* b = OpenAt("Web/index.html");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->ToolbarKeys(), QStringList({"Back", "Forward", "Stop", "Refresh", "Home", "Search", "close"}));
  b->Values().LastAddress = "http://a";
  b->Values().CommentsButtonEnabled = true;
  EXPECT_EQ(b->ToolbarKeys().size(), 7);  // fixed while the window lives
  b->tbToolBar_ButtonClick("close");
  EXPECT_EQ(env.Registry.Existing(kBrowserClass), nullptr);
  b = OpenAt("Web/index.html");
  EXPECT_TRUE(b->Values().LastAddress.empty());
  EXPECT_TRUE(b->Values().CommentsButtonEnabled);
  EXPECT_EQ(b->ToolbarKeys().back(), "comments");
}

}  // namespace
}  // namespace krvg
