// Every way of leaving a window brings the player back the same way: the window they land on is
// the current window, and the next heartbeat moves its clock and its badge.
#include <functional>
#include <memory>
#include <string>

#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "data/text_helpers.h"
#include "support/windows/clock_check.h"
#include "support/windows/player_input.h"
#include "ui/framework/application_watch.h"
#include "ui/framework/shortcut_menu.h"
#include "ui/framework/window_shell.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

class LeavingWindowsTest : public WindowTest {
 protected:
  LeavingWindowsTest() {
    game.NumberOfCorporations = 3;
    game.OwnCorporation = 1;
    game.CorporationNames[1] = FitText("Alpha", 20);
  }

  // The main window as the login leaves it: loaded, shown and current.
  Form* ShowMain() { return Open("KRVGDemo"); }

  // The window the player has landed on is current and on show, and a heartbeat a game hour and
  // a real minute later moves what its clock shows.
  void ExpectTheClockMovesOn(Form* landed) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NO_FATAL_FAILURE(ExpectAHeartbeatMovesTheClockOn(*this, landed, 10));
    EXPECT_TRUE(env.Breaches.empty());
  }
};

// A report window opened from the main window's menu, left by each way the player has.
TEST_F(LeavingWindowsTest, EveryWayOfLeavingAReportWindowLandsOnAWindowWhoseClockMoves) {
  struct Way {
    const char* name;
    std::function<void(Form& report)> leave;
    const char* landsOn;
  };
  const Way ways[] = {
      // What the quit picture and Esc run.
      {"quit picture or Esc", [this](Form& report) { ReturnToMainForm(env, report); }, "KRVGDemo"},
      // What the window manager sends for the close box of the title bar and for Alt+F4.
      {"close box", [](Form& report) { report.window()->close(); }, "KRVGDemo"},
      {"right-click menu, another window", [this](Form&) { NavigateToMenuEntry(env, 11); }, "Sales_report"},
      {"right-click menu, quitting declined", [this](Form&) { NavigateToMenuEntry(env, 28); }, "KRVGDemo"},
      // A window that goes by a step of the program (its own Close, a corporation picked).
      {"unloaded by the program", [this](Form& report) { env.Registry.Unload(&report); }, "KRVGDemo"},
  };
  Form* main = ShowMain();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Form* report = Open("PL");
    way.leave(*report);
    EXPECT_FALSE(env.Registry.IsLoaded("PL"));
    Form* landed = env.Registry.Existing(way.landsOn);
    ASSERT_NE(landed, nullptr);
    ExpectTheClockMovesOn(landed);
    if (landed != main) ReturnToMainForm(env, *landed);
  }
}

// Windows that stand over another one without filling the screen: their close box leaves the
// player on the window beneath, current and with its clock going, never on a window that is gone;
// and never on one that has left the screen while the small window stood (hidden or iconified):
// the player lands on the main window then.
TEST_F(LeavingWindowsTest, TheCloseBoxOfASmallWindowLeavesThePlayerOnTheWindowBeneath) {
  enum class Beneath { OnShow, Hidden, Iconified };
  struct Case {
    const char* window;
    const char* beneath;
    bool becomesCurrent;  // the window is made current when it opens (the About box)
    Beneath meanwhile = Beneath::OnShow;
    const char* landsOn = nullptr;  // the window beneath unless named
  };
  const Case cases[] = {
      {"AboutBox", "KRVGDemo", true},
      {"Flash", "KRVGDemo", false},
      {"MemoDialog", "Memorandum", false},
      {"frmBrowser", "Gazette", false},
      {"AboutBox", "Memorandum", true, Beneath::Hidden, "KRVGDemo"},
      {"AboutBox", "Gazette", true, Beneath::Iconified, "KRVGDemo"},
  };
  ShowMain();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " over " + c.beneath);
    Form* beneath = std::string(c.beneath) == "KRVGDemo" ? env.Registry.Existing(c.beneath) : Open(c.beneath);
    Form* window = c.becomesCurrent ? Open(c.window) : env.Registry.Show(c.window);
    if (c.meanwhile == Beneath::Hidden) env.Registry.Hide(beneath);
    if (c.meanwhile == Beneath::Iconified) beneath->window()->showMinimized();
    window->window()->close();
    EXPECT_FALSE(env.Registry.IsLoaded(c.window));
    Form* landed = c.landsOn ? env.Registry.Existing(c.landsOn) : beneath;
    ASSERT_NE(landed, nullptr);
    ExpectTheClockMovesOn(landed);
    if (std::string(c.beneath) == "KRVGDemo") continue;
    if (landed == beneath)
      ReturnToMainForm(env, *beneath);
    else
      env.Registry.Unload(beneath);
  }
}

TEST_F(LeavingWindowsTest, TheLoginsCloseBoxLeavesTheIntroductionCurrent) {
  Form* intro = Open("Intro");
  Open("CompanyLogin");
  env.Registry.Existing("CompanyLogin")->window()->close();
  EXPECT_FALSE(env.Registry.IsLoaded("CompanyLogin"));
  EXPECT_EQ(env.Registry.CurrentForm(), intro);
  EXPECT_FALSE(env.Registry.IsLoaded("KRVGDemo"));
}

// Nothing of a window that is gone runs. Its watches over the program's input go with its unload,
// before Qt gets round to destroying it: the next click, on the window the player lands on, reaches
// none of them. And a window left from inside a box's or a menu's loop that one of its own handlers
// opened (its shortcut menu's choice) stands until that handler has returned, however long the box
// stays up, its clocks stopped meanwhile.
TEST_F(LeavingWindowsTest, AWindowThatIsGoneRunsNothing) {
  Form* main = ShowMain();
  {
    SCOPED_TRACE("its watches");
    Form* report = Open("QA");
    int seen = 0;
    struct Watch : QObject {
      explicit Watch(QObject* owner, int& seen) : QObject(owner), seen_(seen) {}
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++seen_;
        return false;
      }
      int& seen_;
    };
    InstallApplicationWatch(new Watch(report, seen));
    env.Registry.Unload(report);
    ASSERT_NO_FATAL_FAILURE(SendClickAt(main->window(), QPoint(5, 5)));
    EXPECT_EQ(seen, 0);
    LetTheDesktopSettle();
  }
  {
    SCOPED_TRACE("a box's loop under its own handler");
    QPointer<Form> report = Open("QA");
    // A clock of the window's, going when the window is left.
    auto ticks = std::make_shared<int>(0);
    auto* beat = new QTimer(report);
    QObject::connect(beat, &QTimer::timeout, [ticks] { ++*ticks; });
    beat->start(5);
    bool standsAfterTheLoop = false;
    QTimer::singleShot(0, report, [&] {
      QEventLoop box;
      QMetaObject::invokeMethod(&box, [&] {
        env.Registry.Unload(report);
        *ticks = 0;
        // The box stays up a while after the window has gone, its loop turning.
        QTimer::singleShot(60, &box, &QEventLoop::quit);
      }, Qt::QueuedConnection);
      box.exec();
      standsAfterTheLoop = !report.isNull();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return report.isNull(); }, 2000));
    EXPECT_TRUE(standsAfterTheLoop);
    EXPECT_EQ(*ticks, 0) << "the clock of the window left went on";
    EXPECT_EQ(env.Registry.CurrentForm(), main);
  }
}

// The program's own loop, run as the program runs it: a window left in it, by a handler of its own
// run in that loop or from inside a box one of its handlers opened, is destroyed while the loop
// still runs, as soon as control is back in it. The test ends the loop once the window is gone, or
// when it has waited long enough.
TEST_F(LeavingWindowsTest, AWindowLeftWhileTheProgramRunsIsDestroyedBeforeItsLoopEnds) {
  Form* main = ShowMain();
  for (const bool inABox : {false, true}) {
    SCOPED_TRACE(inABox ? "from inside a box" : "in the program's loop");
    QPointer<Form> report = Open("QA");
    bool stoodThroughTheBox = false;
    QObject::connect(report, &QObject::destroyed, main, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, report, [&] {
      if (!inABox) {
        env.Registry.Unload(report);
        return;
      }
      QEventLoop box;
      QMetaObject::invokeMethod(&box, [&] {
        env.Registry.Unload(report);
        box.quit();
      }, Qt::QueuedConnection);
      box.exec();
      stoodThroughTheBox = !report.isNull();
    });
    QTimer enough;
    enough.setSingleShot(true);
    QObject::connect(&enough, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    enough.start(5000);
    EXPECT_EQ(RunProgramLoop(env.Registry), 0) << "the window left stood until the loop was ended";
    EXPECT_TRUE(stoodThroughTheBox || !inABox) << "destroyed under the handler that opened the box";
    EXPECT_EQ(env.Registry.CurrentForm(), main);
  }
}

}  // namespace
}  // namespace krvg::testing
