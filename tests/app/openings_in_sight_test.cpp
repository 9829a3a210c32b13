// What the main window's menus and the right-click menus show on a window that scrolls comes into
// the player's view as it appears: the view moves once, the least it must, so that the panel and
// the control that takes the keys are whole in it; a panel the player opens with a click where they
// look leaves the view where it stands. The windows are the program's own,
// opened as the player opens them.
#include <QPushButton>
#include <QScrollBar>

#include "app/program_on_screen.h"
#include "platform/window_frame.h"
#include "platform/window_scroller.h"
#include "support/market_world.h"
#include "support/windows/player_input.h"
#include "ui/framework/opening_in_sight.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"

namespace krvg::testing {
namespace {

class OpeningsInSight : public ::testing::Test, protected ProgramOnScreen {
 protected:
  explicit OpeningsInSight(int screenWidth = 1024) : ProgramOnScreen(ScreenMetrics(screenWidth, 768)) {
    SetUpProgramWindows(env, services);
    SetUpMarketWorld(game, folder.path());
    main = env.Registry.Show("KRVGDemo");
  }

  // Chooses the main window's menu item with this caption, as the player does.
  void Choose(const char* caption) {
    ASSERT_GT(TriggerMenuItems(*main, caption, SameCaption::FirstOnly), 0) << caption;
    // The window system shows what the item opened; the event loop goes on after that.
    for (int turn = 0; turn < 2; ++turn) QCoreApplication::processEvents();
  }

  Form* main = nullptr;
};

TEST_F(OpeningsInSight, TheStrategicMarketPanelsChosenFromTheMenuShowWithTheirCloseWithoutScrolling) {
  for (const int panel : {0, 1}) {
    Choose(panel == 0 ? "Establish New Market" : "Adopt New Product");
    Form* market = env.Registry.Existing("market");
    ASSERT_NE(market, nullptr);
    auto* frame = market->ControlAs<QWidget>("Frame2", panel);
    auto* close = market->ControlAs<QPushButton>("Command6", panel);
    ASSERT_TRUE(frame && close && frame->isVisible());
    // As soon as the window shows, at whatever size the window system first gives it.
    ASSERT_NE(WindowScroller::Of(market), nullptr);
    EXPECT_TRUE(WindowScroller::Of(market)->viewport()->rect().contains(InView(WindowScroller::Of(market), frame)))
        << "panel " << panel << " at " << Where(InView(WindowScroller::Of(market), frame)) << " as the window first shows";
    WindowScroller* host = MaximisedOn1024x768(market);
    ASSERT_NE(host, nullptr);
    const QRect view = host->viewport()->rect();
    EXPECT_TRUE(view.contains(InView(host, frame))) << "panel " << panel << " at " << Where(InView(host, frame));
    EXPECT_TRUE(view.contains(InView(host, close))) << "its Close at " << Where(InView(host, close));
    EXPECT_EQ(host->focusWidget(), close);
    // The least move: the panel's right edge at the view's, and no move down.
    EXPECT_EQ(InView(host, frame).right(), view.right());
    EXPECT_EQ(host->verticalScrollBar()->value(), 0);
    ReturnToMainForm(env, *market);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(OpeningsInSight, ThePlayersOwnScrollAndClicksTakeOverFromWhatTheMenuShowed) {
  // The player moves the view, by the scroll bar or by a click and then the bar: a later change of
  // the view's size leaves it where they put it, and so does the same item chosen again, which
  // opens nothing the player has not seen already.
  struct Way {
    const char* name;
    const char* item;
    bool byClick;
    bool chosenAgain;
  };
  const Way ways[] = {
      {"after the scroll bar", "Establish New Market", false, false},
      {"after a click", "Adopt New Product", true, false},
      {"after the item chosen again", "Establish New Market", false, true},
  };
  for (const Way& way : ways) {
    Choose(way.item);
    Form* market = env.Registry.Existing("market");
    ASSERT_NE(market, nullptr);
    WindowScroller* host = MaximisedOn1024x768(market);
    ASSERT_NE(host, nullptr);
    QScrollBar* bar = host->horizontalScrollBar();
    ASSERT_GT(bar->value(), 0);
    if (way.byClick) {
      auto* frame = market->ControlAs<QWidget>("Frame2", 1);
      ASSERT_NE(frame, nullptr);
      ClickWhereItShows(host, frame, QPoint(4, 4));
      bar->setValue(0);
    } else {
      bar->triggerAction(QAbstractSlider::SliderToMinimum);
    }
    if (way.chosenAgain) {
      Choose(way.item);
      ASSERT_EQ(env.Registry.Existing("market"), market);
    }
    host->setFixedSize(1000, 768 - CaptionBar::kHeight);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0) << way.name;
    ReturnToMainForm(env, *market);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // With the view where New Market shows but its panel does not, the player presses the button:
  // the panel opens at its place and the view stays, as the player put it.
  Choose("&Market Decisions ...");
  Form* market = env.Registry.Existing("market");
  ASSERT_NE(market, nullptr);
  WindowScroller* host = MaximisedOn1024x768(market);
  ASSERT_NE(host, nullptr);
  QScrollBar* bar = host->horizontalScrollBar();
  auto* newMarket = market->ControlAs<QPushButton>("Command8", 0);
  auto* frame = market->ControlAs<QWidget>("Frame2", 0);
  ASSERT_TRUE(newMarket && frame && !frame->isVisible());
  bar->setValue(InView(host, newMarket).right() - host->viewport()->width() + 1 + bar->value());
  const int looking = bar->value();
  ASSERT_TRUE(host->viewport()->rect().contains(InView(host, newMarket)));
  ClickWhereItShows(host, newMarket);
  ASSERT_TRUE(frame->isVisible());
  ASSERT_FALSE(host->viewport()->rect().contains(InView(host, frame)));
  EXPECT_EQ(bar->value(), looking);
}

TEST_F(OpeningsInSight, TheLiquidityActionsChosenFromTheRightClickMenuComeIntoSight) {
  Choose("Current Balance Sheet");
  Form* sheet = env.Registry.Existing("BS");
  ASSERT_NE(sheet, nullptr);
  auto* actions = sheet->ControlAs<QWidget>("Frame1");
  ASSERT_TRUE(actions && !actions->isVisible());
  // Right-click menu, "Liquidity Actions": the same window in its liquidity view, which the panel
  // beside the sheet makes wider than the screen.
  ASSERT_NE(sheet->menuselection(5), nullptr);
  sheet->menuselection(5)->trigger();
  QCoreApplication::processEvents();
  ASSERT_EQ(env.Registry.Existing("BS"), sheet);
  ASSERT_TRUE(actions->isVisible());
  WindowScroller* host = MaximisedOn1024x768(sheet);
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(host->viewport()->rect().contains(InView(host, actions))) << Where(InView(host, actions));
  EXPECT_EQ(InView(host, actions).right(), host->viewport()->rect().right());
  EXPECT_EQ(host->verticalScrollBar()->value(), 0);
}

TEST_F(OpeningsInSight, TheGameGivingTheKeysToAPanelOnShowBringsThatPanelIn) {
  Choose("&Market Decisions ...");
  Form* market = env.Registry.Existing("market");
  ASSERT_NE(market, nullptr);
  WindowScroller* host = MaximisedOn1024x768(market);
  ASSERT_NE(host, nullptr);
  // The player opens the panel for a new market and scrolls back to the left, out of its sight.
  auto* newMarket = market->ControlAs<QPushButton>("Command8", 0);
  auto* frame = market->ControlAs<QWidget>("Frame2", 0);
  auto* close = market->ControlAs<QPushButton>("Command6", 0);
  ASSERT_TRUE(newMarket && frame && close);
  host->ensureWidgetVisible(newMarket);
  ClickWhereItShows(host, newMarket);
  ASSERT_TRUE(frame->isVisible());
  host->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  market->ControlAs<QWidget>("Text1")->setFocus();
  ASSERT_FALSE(host->viewport()->rect().intersects(InView(host, frame)));
  // A step of the game's that gives the panel's Close the keys.
  OpenInSight(env, [close] { close->setFocus(); });
  EXPECT_TRUE(host->viewport()->rect().contains(InView(host, frame))) << Where(InView(host, frame));
  EXPECT_EQ(InView(host, frame).right(), host->viewport()->rect().right());
}

class OpeningsOn1366 : public OpeningsInSight {
 protected:
  OpeningsOn1366() : OpeningsInSight(1366) {}
};

TEST_F(OpeningsOn1366, TheMenuShowsTheMarketPanelWhereItAlwaysStood) {
  Choose("Establish New Market");
  Form* market = env.Registry.Existing("market");
  ASSERT_NE(market, nullptr);
  EXPECT_EQ(WindowScroller::Of(market), nullptr);
  auto* frame = market->ControlAs<QWidget>("Frame2", 0);
  ASSERT_TRUE(frame && frame->isVisible());
  EXPECT_EQ(frame->geometry(), fakes.Screen.ToPixelRect(15600, 4320, 3375, 2415));
}

}  // namespace
}  // namespace krvg::testing
