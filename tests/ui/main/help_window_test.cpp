// The help window follows a link of its pages only to another help page; web addresses go to the
// game's browser, and nothing else is followed or read.
#include "ui/main/help_window.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "support/windows/player_input.h"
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
             {"file://localhost" + help.string() + "/next.html", "next.html"},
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
      EXPECT_EQ(window.CurrentPage(), help / link.Opens);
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


// The help window the game brings up again takes the player's keys on its page, whichever of its
// buttons the player pressed last: Page Down reads on, Esc closes it.
TEST_F(HelpWindowLinks, ThePageTakesTheKeysOfTheWindowBroughtUp) {
  std::string page = "<h1>Long</h1>";
  for (int i = 0; i < 200; ++i) page += "<p>Line " + std::to_string(i) + " of a long help page</p>";
  WriteWholeFile(help / "long.html", page);
  HelpWindow window;
  window.ShowHelpPage(help / "next.html", QRect(0, 0, 800, 700));
  QApplication::processEvents();
  QPushButton* contents = nullptr;
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == "Contents") contents = button;
  ASSERT_NE(contents, nullptr);
  ASSERT_NO_FATAL_FAILURE(ClickWhereItShows(&window, contents));
  // The player goes back to the game, the help window left open behind it, and asks for help again.
  QWidget game;
  game.show();
  game.activateWindow();
  QApplication::processEvents();

  window.ShowHelpPage(help / "long.html", QRect(0, 0, 800, 700));
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), window.Browser());
  QScrollBar* bar = window.Browser()->verticalScrollBar();
  ASSERT_EQ(bar->value(), 0);
  ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_PageDown));
  EXPECT_GT(bar->value(), 0);
  ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_Escape, Qt::NoModifier, "\x1b"));
  EXPECT_FALSE(window.isVisible());
}

// Every file opened in the watched folders (their own files, not those of folders below them).
class OpenedFiles {
 public:
  explicit OpenedFiles(const std::vector<fs::path>& folders) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    for (const fs::path& folder : folders) watched_ += inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_ACCESS) >= 0;
  }
  ~OpenedFiles() { close(fd_); }
  bool Watching(size_t folders) const { return fd_ >= 0 && watched_ == folders; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0) names.emplace_back(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    return names;
  }

 private:
  int fd_;
  size_t watched_ = 0;
};

// A help page that names pictures and style sheets every way a page can: inside the help folder,
// and outside it (elsewhere on the disk, in the program folder above it, behind a link, in the
// folder the program was started from). Each picture and style has a colour of its own.
class HelpWindowPictures : public ::testing::Test {
 protected:
  struct Named {
    std::string Src;   // as the page writes it
    fs::path File;     // where the picture lies
    bool Inside;       // drawn, or nothing at all
  };

  HelpWindowPictures()
      : app(fs::canonical(folder.path())), help(app / "Help"), outside(fs::canonical(elsewhere.path())),
        work(fs::canonical(started.path())), startedIn(fs::current_path()) {
    EnsureTestApplication();
    fs::create_directories(help);
    const std::string out = outside.string(), in = help.string();
    names = {{out + "/absolute.png", outside / "absolute.png", false},
             {"file://" + out + "/address.png", outside / "address.png", false},
             {"file://localhost" + out + "/host.png", outside / "host.png", false},
             {"started.png", work / "started.png", false},
             {"../above.png", app / "above.png", false},
             {"%2E%2E/escaped.png", app / "escaped.png", false},
             {"file://" + out + "/%65scaped.png", outside / "escaped.png", false},
             {"linked.png", outside / "target.png", false},
             {"inside.png", help / "inside.png", true},
             {"file://localhost" + in + "/local.png", help / "local.png", true}};
    for (size_t i = 0; i < names.size(); ++i) {
      QImage picture(24, 24, QImage::Format_RGB32);
      picture.fill(ColourOf(i));
      picture.save(QString::fromStdString(names[i].File.string()), "PNG");
    }
    fs::create_symlink(outside / "target.png", help / "linked.png");
    WriteWholeFile(outside / "outside.css", ".away { background-color: #10e0c0; }");
    WriteWholeFile(help / "inside.css", ".ours { background-color: #e0c010; }");
    std::string page = "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" + out +
                       "/outside.css\"><link rel=\"stylesheet\" type=\"text/css\" href=\"inside.css\"></head><body><p>";
    for (const Named& name : names) page += "<img src=\"" + name.Src + "\"> ";
    page += "</p><p class=\"ours\">Our style</p><p class=\"away\">Their style</p></body></html>";
    WriteWholeFile(help / "pictures.html", page);
    // A bare name the help folder lacks would be found in the folder the program was started in.
    fs::current_path(work);
  }
  ~HelpWindowPictures() override { fs::current_path(startedIn); }

  static QColor ColourOf(size_t picture) { return QColor(200, 20 + 20 * int(picture), 90); }
  static bool Shows(const QImage& shown, const QColor& colour) {
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixelColor(x, y).rgb() == colour.rgb()) return true;
    return false;
  }

  TempFolder folder, elsewhere, started;
  const fs::path app, help, outside, work, startedIn;
  std::vector<Named> names;
};

TEST_F(HelpWindowPictures, OnlyPicturesAndStylesOfTheHelpFolderAreDrawnAndNothingElseIsOpened) {
  const std::vector<fs::path> watched{outside, app, work};
  OpenedFiles opened(watched);
  ASSERT_TRUE(opened.Watching(watched.size()));
  HelpWindow window;
  window.ShowHelpPage(help / "pictures.html", QRect(0, 0, 800, 700));
  QApplication::processEvents();
  const QImage shown = window.Browser()->viewport()->grab().toImage();
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i].Src);
    EXPECT_EQ(Shows(shown, ColourOf(i)), names[i].Inside);
  }
  EXPECT_TRUE(Shows(shown, QColor(0xe0, 0xc0, 0x10)));
  EXPECT_FALSE(Shows(shown, QColor(0x10, 0xe0, 0xc0)));
  EXPECT_EQ(opened.Names(), std::vector<std::string>{});
  // The watch sees a file opened there.
  QFile read(QString::fromStdString((outside / "absolute.png").string()));
  ASSERT_TRUE(read.open(QIODevice::ReadOnly));
  EXPECT_EQ(opened.Names(), std::vector<std::string>{"absolute.png"});
}

}  // namespace
}  // namespace krvg::testing
