// The view of a window that scrolls, moved by the game to bring what it shows into sight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include "app_helper.h"
#include "platform/window_scroller.h"

namespace krvg {
namespace {

TEST(LeastViewStart, MovesTheViewTheLeastThatShowsWhatIsWantedAndTheFocus) {
  struct Case {
    int ViewStart;
    Span Wanted;
    Span Focus;
    int Expected;
    const char* What;
  };
  // A view 100 long.
  const Case cases[] = {
      {50, {60, 30}, {70, 10}, 50, "in sight already: the view stays"},
      {0, {140, 40}, {170, 10}, 80, "beyond the far edge: the far edges meet"},
      {100, {20, 30}, {}, 20, "before the near edge: the near edges meet"},
      {0, {300, 250}, {310, 10}, 300, "longer than the view: its near edge wins"},
      {0, {300, 250}, {520, 20}, 440, "longer than the view: then on to the focus at its far end"},
      {0, {}, {150, 20}, 70, "only a focus: it alone is taken in"},
      {40, {}, {}, 40, "nothing asked: the view stays"},
  };
  for (const Case& c : cases) EXPECT_EQ(LeastViewStart(c.ViewStart, 100, c.Wanted, c.Focus), c.Expected) << c.What;
}

// A window 2000 x 500 pixels with a panel near its right end, in a scroll area of a fixed 800 x 400
// whose bars always show, so that its view keeps its size once the window system has shown it.
class ScrollerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureApp(); }
  ScrollerTest() : window(new QWidget) {
    window->resize(2000, 500);
    panel = new QWidget(window);
    panel->setGeometry(1500, 200, 300, 150);
    close = new QWidget(panel);
    close->setGeometry(220, 110, 70, 30);
    host = new WindowScroller(*window, [] { return QRect(0, 0, 2000, 500); }, QRect(0, 0, 800, 400));
    host->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    host->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    host->setFixedSize(800, 400);
  }
  ~ScrollerTest() override {
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QRect InView(const QWidget* w) const { return QRect(w->mapTo(host->viewport(), QPoint(0, 0)), w->size()); }

  QWidget* window;
  QWidget* panel;
  QWidget* close;
  QPointer<WindowScroller> host;
};

TEST_F(ScrollerTest, WhatTheGameShowsBeforeTheViewIsShownComesIntoItOnceItShows) {
  host->show();
  ASSERT_FALSE(host->HasView());
  host->BringIntoView({panel}, close);
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  ASSERT_TRUE(host->HasView());
  EXPECT_TRUE(host->viewport()->rect().contains(InView(panel)));
  // The least move: the panel's right edge at the view's.
  EXPECT_EQ(InView(panel).right(), host->viewport()->rect().right());
  EXPECT_EQ(host->verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace krvg
