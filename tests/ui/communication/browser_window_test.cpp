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

  // Our page shows in the address box as the player would type it, however its address spells it.
  for (const std::string& address : {"file://" + root + "/Web/index.html", "file://localhost" + root + "/Web/index.html"}) {
    SCOPED_TRACE(address);
    views.Last->Navigate(QUrl(QString::fromStdString(address)));  // a link followed in a page
    views.Last->FinishLoading();
    EXPECT_EQ(b->cboAddress->itemText(0).toStdString(), "Web/index.html");
  }
}

// A program folder whose Web folder holds names that spell one place to one reader and another
// place to another, each of them a real link to a page outside: a page's links and requests, as
// the page display's own request check sees them, reach only the pages inside.
TEST_F(BrowserWindowTest, APagesLinksAndRequestsReachOnlyPagesInsideHoweverTheyAreSpelled) {
  testing::TempFolder elsewhere;
  const fs::path app = fs::canonical(folder.path()), web = app / "Web", outside = fs::canonical(elsewhere.path());
  testing::WriteWholeFile(outside / "secret.html", "not the game's");
  fs::create_directories(web / "a");
  fs::create_directories(web / "x");
  testing::WriteWholeFile(web / "a" / "b.html", "ours: a/b");
  testing::WriteWholeFile(web / "x" / "y.html", "ours: x/y");
  for (const char* name : {"a\\b.html", "a%5Cb.html", "x%2Fy.html", "chain2.html"})
    fs::create_symlink(outside / "secret.html", web / name);
  fs::create_symlink("chain2.html", web / "chain1.html");
  fs::create_symlink("loop.html", web / "loop.html");
  fs::create_directory_symlink(outside, web / "outdir");
  const std::string up = fs::relative(outside, web).string();  // from Web to the outside folder
  std::string dottedUp = up;
  for (size_t at = 0; (at = dottedUp.find("..", at)) != std::string::npos; at += 6) dottedUp.replace(at, 2, "%2e%2E");

  frmBrowser* b = OpenAt("Web/index.html");
  ASSERT_NE(b, nullptr);
  IPageView& view = b->brwWebBrowser();
  const QUrl page = QUrl::fromLocalFile(QString::fromStdString((web / "index.html").string()));
  const std::string webUrl = "file://" + web.string();
  // Each link with the page it names in the Web folder, worked out by hand; "" where it is refused.
  const std::vector<std::pair<std::string, std::string>> links = {
      {"a/b.html", "a/b.html"},
      {"x/y.html", "x/y.html"},
      {"index.html?x=1#top", "index.html"},
      {"a/../index.html", "index.html"},
      {webUrl + "/a/b.html", "a/b.html"},
      {"FILE://LOCALHOST" + web.string() + "/a/b.html", "a/b.html"},
      // A backslash, plain or escaped in either case, is no folder separator here.
      {"a%5Cb.html", ""},
      {"a%5cb.html", ""},
      {"a%5Cb.html?x=1#top", ""},
      {"a\\b.html", ""},
      {webUrl + "/a%5Cb.html", ""},
      // Escaped once is decoded once: this names the link "a%5Cb.html" itself.
      {"a%255Cb.html", ""},
      // An escaped slash joins names for one reader only.
      {"x%2Fy.html", ""},
      {"x%2fy.html", ""},
      {"x%252Fy.html", ""},
      {"a%2F..%2Findex.html", ""},
      // Out of the folder by dots, escaped dots, links, chains of links and loops.
      {up + "/secret.html", ""},
      {dottedUp + "/secret.html", ""},
      {"outdir/secret.html", ""},
      {"chain1.html", ""},
      {"loop.html", ""},
      {"index.html%00.txt", ""},
      // Other hosts and other spellings of the top of the disk.
      {"file://elsewhere" + web.string() + "/a/b.html", ""},
      {"file:///" + web.string() + "/a/b.html", ""},
      {"file:" + outside.string() + "/secret.html", ""},
      {"File:" + outside.string() + "/secret.html", ""},
  };
  for (const auto& [link, names] : links) {
    const QUrl requested = page.resolved(QUrl(QString::fromStdString(link)));
    EXPECT_EQ(view.Accepts(requested), !names.empty()) << link << " as " << requested.toString().toStdString();
    // What the page display reads for an address it takes: the local file of the address on this
    // machine, tidied of its dots as it is before loading, every link on the disk followed. It must
    // be the page the link names, not another file that the judge took for it.
    if (view.Accepts(requested) && !names.empty()) {
      const QString read = requested.adjusted(QUrl::NormalizePathSegments | QUrl::RemoveAuthority).toLocalFile();
      std::error_code error;
      const fs::path file = fs::canonical(fs::path(read.toStdString()), error);
      ASSERT_FALSE(error) << link << " reads " << read.toStdString() << ", which is not there";
      EXPECT_EQ(file, web / names) << link << " reads " << read.toStdString();
      EXPECT_EQ(testing::ReadWholeFile(file), testing::ReadWholeFile(web / names)) << link;
    }
  }

  // The game's own way of writing a path, typed or read from its files, takes a backslash for a
  // folder separator, and hands the display the page it judged.
  const size_t before = views.Last->Navigated.size();
  b->OpenAt("Web\\a\\b.html");
  ASSERT_EQ(views.Last->Navigated.size(), before + 1);
  EXPECT_EQ(views.Last->Navigated.back().toLocalFile().toStdString(), (web / "a" / "b.html").string());
  for (const std::string& typed : {webUrl + "/a%5Cb.html", webUrl + "/x%2Fy.html", webUrl + "/chain1.html"}) {
    b->OpenAt(QString::fromStdString(typed));
    EXPECT_EQ(views.Last->Navigated.size(), before + 1) << typed;
  }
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
