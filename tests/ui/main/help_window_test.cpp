// The help window follows a link of its pages only to another help page; web addresses go to the
// game's browser, and nothing else is followed or read.
#include "ui/main/help_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/framework/window_test_support.h"

namespace krvg::testing {
namespace {

namespace fs = std::filesystem;

// Clicks the link of the page on show whose target is written `href`, as the player does.
bool ClickLink(QTextBrowser* browser, const QString& href) {
  QTextDocument* document = browser->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != href) continue;
      QTextCursor cursor(document);
      cursor.setPosition(fragment.position() + 1);
      const QPointF at = browser->cursorRect(cursor).center() + QPointF(2, 0);
      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, browser->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(browser->viewport(), &event);
      }
      return true;
    }
  return false;
}

// A help folder inside a program folder, a page outside both, links in the help folder that lead
// out of it, and a contents page with a link of each kind.
class HelpWindowLinks : public ::testing::Test {
 protected:
  struct Link {
    std::string Href;
    std::string Opens;  // the help page it opens, or "" when the contents stay
  };

  HelpWindowLinks()
      : app(fs::canonical(folder.path())), help(app / "Help"), outside(fs::canonical(elsewhere.path())) {
    EnsureTestApplication();
    fs::create_directories(help / "a");
    WriteWholeFile(outside / "secret.html", "<p>Outside words</p>");
    WriteWholeFile(app / "game.html", "<p>Program folder words</p>");
    WriteWholeFile(help / "next.html", "<p>Next help words</p>");
    WriteWholeFile(help / "a" / "b.html", "<p>Nested help words</p>");
    fs::create_symlink(outside / "secret.html", help / "away.html");
    fs::create_symlink(outside / "secret.html", help / "a\\b.html");
    fs::create_directory_symlink(outside, help / "outdir");
    fs::create_symlink("loop.html", help / "loop.html");
    links = {{"next.html", "next.html"},
             {"a/b.html", "a/b.html"},
             {"a%5Cb.html", ""},
             {"away.html", ""},
             {"outdir/secret.html", ""},
             {"../game.html", ""},
             {"file://" + outside.string() + "/secret.html", ""},
             {"loop.html", ""},
             {"http://example.org/news", ""},
             {"mailto:someone@example.org", ""},
             {"javascript:void(0)", ""}};
    std::string page = "<h1>Contents</h1>";
    for (const Link& link : links) page += "<p><a href=\"" + link.Href + "\">link here</a></p>";
    WriteWholeFile(help / "contents.html", page);
  }

  TempFolder folder, elsewhere;
  const fs::path app, help, outside;
  std::vector<Link> links;
};

TEST_F(HelpWindowLinks, OnlyLinksToHelpPagesAreFollowedAndWebAddressesGoToTheBrowser) {
  HelpWindow window;
  std::vector<QUrl> toBrowser;
  window.OpenWebAddress = [&](const QUrl& url) { toBrowser.push_back(url); };
  for (const Link& link : links) {
    SCOPED_TRACE(link.Href);
    window.ShowHelpPage(help / "contents.html", QRect(0, 0, 800, 700));
    QApplication::processEvents();
    ASSERT_EQ(window.CurrentPage(), help / "contents.html");
    ASSERT_TRUE(ClickLink(window.Browser(), QString::fromStdString(link.Href)));
    const std::string text = window.Browser()->toPlainText().toStdString();
    EXPECT_EQ(text.find("Outside words"), std::string::npos);
    EXPECT_EQ(text.find("Program folder words"), std::string::npos);
    if (link.Opens.empty()) {
      EXPECT_EQ(window.CurrentPage(), help / "contents.html");
      EXPECT_NE(text.find("Contents"), std::string::npos);
    } else {
      EXPECT_EQ(fs::canonical(window.CurrentPage()), help / link.Opens);
      EXPECT_NE(text.find("help words"), std::string::npos);
    }
  }
  EXPECT_EQ(toBrowser, std::vector<QUrl>{QUrl("http://example.org/news")});
}

// What a page pulls in (pictures, and pages through the history) is read under the same check.
TEST_F(HelpWindowLinks, NothingOutsideTheHelpFolderIsReadForAPage) {
  HelpWindow window;
  window.ShowHelpPage(help / "contents.html", QRect());
  QTextBrowser* browser = window.Browser();
  EXPECT_FALSE(browser->loadResource(QTextDocument::HtmlResource, QUrl("next.html")).toByteArray().isEmpty());
  for (const char* name : {"away.html", "a%5Cb.html", "../game.html", "outdir/secret.html", "loop.html"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(browser->loadResource(QTextDocument::HtmlResource, QUrl(name)).toByteArray().isEmpty());
    // Nor does the page's document go and read it by itself.
    EXPECT_TRUE(browser->document()->resource(QTextDocument::ImageResource, QUrl(name)).toByteArray().isEmpty());
  }
}

}  // namespace
}  // namespace krvg::testing
