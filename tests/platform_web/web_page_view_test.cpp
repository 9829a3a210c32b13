// The page display on the real web engine: it loads our home page and reports its title, and it
// refuses what its owner refuses. Its own main(): the engine needs its settings before the
// application object exists.
#include "platform/web/web_page_view.h"

#include <algorithm>
#include <fstream>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace krvg {
namespace {

// Runs the events until the view reports a finished load, or the time is up.
bool WaitForLoad(IPageView& view, int milliseconds) {
  QEventLoop loop;
  bool done = false;
  view.NavigationComplete = [&] {
    done = true;
    loop.quit();
  };
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
  view.NavigationComplete = nullptr;
  return done;
}

TEST(WebPageViewTest, TheEngineLoadsOurHomePageAndReportsItsTitle) {
  testing::TempFolder folder;
  const std::filesystem::path page = folder.path() / "index.html";
  std::ofstream(page) << "<html><head><title>The Korvalen Game</title></head><body>Home</body></html>";
  QWidget window;
  std::unique_ptr<IPageView> view = MakeWebPageView(&window);
  std::vector<QUrl> asked;
  view->AcceptNavigation = [&](const QUrl& url) {
    asked.push_back(url);
    return url.isLocalFile();
  };
  const QUrl home = QUrl::fromLocalFile(QString::fromStdString(page.string()));
  view->Navigate(home);
  EXPECT_TRUE(view->Busy());
  ASSERT_TRUE(WaitForLoad(*view, 60000));
  EXPECT_FALSE(view->Busy());
  EXPECT_EQ(view->LocationName(), "The Korvalen Game");
  EXPECT_EQ(view->LocationUrl(), home);

  // A refused address is not loaded at all.
  asked.clear();
  view->Navigate(QUrl("javascript:alert(1)"));
  EXPECT_FALSE(view->Busy());
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(view->LocationUrl(), home);
}

TEST(WebPageViewTest, WhatAPageFetchesPassesTheOwnersCheckToo) {
  testing::TempFolder folder;
  const std::filesystem::path page = folder.path() / "index.html";
  testing::WriteWholeFile(folder.path() / "plain.txt", "ours");
  std::filesystem::create_directory_symlink("/", folder.path() / "rootlink");
  // The page reads a file beside it, and one through the link, and says in its title what came.
  std::ofstream(page) << "<html><body><img src='rootlink/etc/hostname'><script>"
                         "function read(name) { const x = new XMLHttpRequest(); x.open('GET', name, false);"
                         "  try { x.send(); return x.responseText; } catch (e) { return 'refused'; } }"
                         "document.title = read('plain.txt') + ' ' + read('rootlink/etc/hostname');"
                         "</script></body></html>";
  QWidget window;
  std::unique_ptr<IPageView> view = MakeWebPageView(&window);
  std::vector<QString> asked;
  view->AcceptNavigation = [&](const QUrl& url) {
    asked.push_back(url.fileName());
    return url.isLocalFile() && !url.path().contains("rootlink");
  };
  view->Navigate(QUrl::fromLocalFile(QString::fromStdString(page.string())));
  ASSERT_TRUE(WaitForLoad(*view, 60000));
  EXPECT_EQ(view->LocationName(), "ours refused");
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "hostname"), 2);
}

// A folder of pages whose names spell, to one reader or another, a link to a page outside: with
// the page files judged as the game judges them, what a page reads through the engine is ours.
TEST(WebPageViewTest, APageReadsNoPageOutsideItsFolderHoweverItSpellsTheName) {
  testing::TempFolder folder, elsewhere;
  const std::filesystem::path web = std::filesystem::canonical(folder.path()), outside = std::filesystem::canonical(elsewhere.path());
  testing::WriteWholeFile(outside / "secret.txt", "outside");
  std::filesystem::create_directories(web / "a");
  testing::WriteWholeFile(web / "a" / "b.txt", "inside");
  for (const char* name : {"a\\b.txt", "a%5Cb.txt", "c.txt"}) std::filesystem::create_symlink(outside / "secret.txt", web / name);
  std::filesystem::create_directory_symlink(outside, web / "out");
  const std::string up = std::filesystem::relative(outside, web).string();
  // Each name read in turn; the title lists what came, "-" for a refusal.
  const std::vector<std::string> names = {"a/b.txt", "a%5Cb.txt", "a%5cb.txt", "a%255Cb.txt", "a\\\\b.txt",
                                          "c.txt",   "out/secret.txt", up + "/secret.txt", "a%2F..%2Fc.txt"};
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "'" : ",'") + name + "'";
  std::ofstream(web / "index.html")
      << "<html><body><script>"
         "function read(name) { const x = new XMLHttpRequest(); x.open('GET', name, false);"
         "  try { x.send(); return x.responseText || '-'; } catch (e) { return '-'; } }"
         "document.title = [" << list << "].map(read).join(' ');"
         "</script></body></html>";
  QWidget window;
  std::unique_ptr<IPageView> view = MakeWebPageView(&window);
  view->AcceptNavigation = [&](const QUrl& url) { return PageFileOf(web, url).has_value(); };
  view->Navigate(QUrl::fromLocalFile(QString::fromStdString((web / "index.html").string())));
  ASSERT_TRUE(WaitForLoad(*view, 60000));
  // A backslash written plainly in a page is a separator to the engine before anyone asks.
  EXPECT_EQ(view->LocationName().toStdString(), "inside - - - inside - - - -");
}

}  // namespace
}  // namespace krvg

int main(int argc, char** argv) {
  krvg::PrepareWebEngine();
  // The test list is asked for without a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
