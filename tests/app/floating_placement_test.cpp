// What floats over the game's windows lands where the player sees it: opened by a press, dropped
// after a drag or shown again after a scroll, on a 1024 x 768 screen where the windows scroll, and
// on a desktop whose own panel takes the top or the left of the screen. The windows are the
// program's own, opened from the main window's menu, and every floating thing is opened by the
// player's press on its control.
#include <QPushButton>
#include <QScrollBar>

#include "app/program_on_screen.h"
#include "decisions/decision_model.h"
#include "platform/flex_grid.h"
#include "platform/window_frame.h"
#include "platform/window_scroller.h"
#include "support/market_world.h"
#include "support/windows/player_input.h"
#include "ui/framework/form_services.h"
#include "ui/framework/window_shell.h"
#include "ui/main/company_login.h"
#include "ui/main/intro.h"

namespace krvg::testing {
namespace {

class FloatingPlacementTest : public ::testing::Test, protected ProgramOnScreen {
 protected:
  explicit FloatingPlacementTest(ScreenMetrics screen = ScreenMetrics(1024, 768)) : ProgramOnScreen(screen) {
    SetUpProgramWindows(env, services);
    SetUpMarketWorld(game, folder.path());
  }

  // The window maximised in its scroll area on the 1024 x 768 screen, below the manager's title
  // bar, and scrolled by the player as far right and as far down as it goes.
  static WindowScroller* ScrolledFarRightAndBottom(Form* window) {
    WindowScroller* host = MaximisedOn1024x768(window);
    if (!host) return nullptr;
    for (QScrollBar* bar : {host->horizontalScrollBar(), host->verticalScrollBar()}) bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    return host;
  }

  // A click on a button where it shows, brought into view first as the player scrolls to it.
  static void ClickInView(WindowScroller* host, QPushButton* button) {
    host->ensureWidgetVisible(button);
    QCoreApplication::processEvents();
    ClickOn(button);
    QCoreApplication::processEvents();
  }
};

TEST_F(FloatingPlacementTest, APressOnTheCalendarShowsTheZoomWholeInTheScrolledView) {
  Form* pending = OpenFromTheMenu(env, "&Pending Decisions");
  ASSERT_NE(pending, nullptr);
  WindowScroller* host = ScrolledFarRightAndBottom(pending);
  ASSERT_NE(host, nullptr);
  ASSERT_GT(host->horizontalScrollBar()->value(), 0);
  const QRect view = InTopLevel(host->viewport());
  auto* calendar = pending->ControlAs<FlexGrid>("MsflexGrid2");
  auto* zoom = pending->ControlAs<QWidget>("Picture1");
  ASSERT_TRUE(calendar && zoom);
  // The first day cell of the calendar that the player sees.
  int row = -1, col = -1;
  for (int c = 0; c < calendar->Cols() && col < 0; ++c)
    for (int r = 0; r < calendar->Rows() && col < 0; ++r) {
      const QPoint centre(calendar->ColLeftPixels(c) + calendar->ColWidthPixels(c) / 2,
                          calendar->RowTopPixels(r) + calendar->RowHeightPixels(r) / 2);
      if (calendar->viewport()->rect().contains(centre) && view.contains(calendar->viewport()->mapTo(host, centre)))
        row = r, col = c;
    }
  ASSERT_GE(col, 0) << "no cell of the calendar shows";
  MouseOnCell(calendar, row, col, QEvent::MouseButtonPress);
  ASSERT_TRUE(zoom->isVisible());
  EXPECT_TRUE(view.contains(InTopLevel(zoom))) << "the zoom lies at " << Where(InTopLevel(zoom)) << ", the view "
                                               << Where(view);
  MouseOnCell(calendar, row, col, QEvent::MouseButtonRelease);
  EXPECT_FALSE(zoom->isVisible());
}

TEST_F(FloatingPlacementTest, APanelDraggedToTheEdgeOfTheScrolledViewIsDroppedWholeInIt) {
  Form* market = OpenFromTheMenu(env, "&Market Decisions ...");
  ASSERT_NE(market, nullptr);
  WindowScroller* host = ScrolledFarRightAndBottom(market);
  ASSERT_NE(host, nullptr);
  const QRect view = InTopLevel(host->viewport());
  auto* log = market->ControlAs<FloatingPanel>("Frame5", 0);
  ASSERT_NE(log, nullptr);
  ClickInView(host, market->ControlAs<QPushButton>("logbutton", 0));
  ASSERT_TRUE(log->isVisible());
  const QRect opened = InTopLevel(log);
  ASSERT_TRUE(view.contains(opened));
  // Grabbed by its surface near its top-left corner and dropped on the window's bare surface near
  // the view's bottom-right corner: the game wants the panel's corner under the pointer there.
  const QPoint grab(4, 4);
  ASSERT_EQ(log->childAt(grab), nullptr);
  QPoint drop = view.bottomRight() - QPoint(8, 8);
  for (int step = 0; step < 200 && market->childAt(market->mapFrom(host, drop)); ++step) drop -= QPoint(4, 4);
  ASSERT_EQ(market->childAt(market->mapFrom(host, drop)), nullptr) << "no bare surface near the view's corner";
  ASSERT_GT(drop.x() - grab.x() + log->width(), view.right());
  const QPoint to = log->mapFrom(host, drop);
  Mouse(log, QEvent::MouseButtonPress, grab);
  Mouse(log, QEvent::MouseMove, grab + QPoint(20, 20));
  Mouse(log, QEvent::MouseMove, to);
  Mouse(log, QEvent::MouseButtonRelease, to);
  EXPECT_NE(InTopLevel(log).topLeft(), opened.topLeft()) << "the drop moved nothing";
  EXPECT_TRUE(view.contains(InTopLevel(log))) << "the panel lies at " << Where(InTopLevel(log)) << ", the view "
                                              << Where(view);
}

TEST_F(FloatingPlacementTest, TheApplicationPanelShownAgainAfterAScrollLiesInSight) {
  Form* finance = OpenFromTheMenu(env, "&Financial Decisions ...");
  ASSERT_NE(finance, nullptr);
  WindowScroller* host = ScrolledFarRightAndBottom(finance);
  ASSERT_NE(host, nullptr);
  auto* applications = finance->ControlAs<QWidget>("Frame5", 2);
  auto* schedule = finance->ControlAs<QWidget>("Frame5", 4);
  auto* send = finance->ControlAs<QPushButton>("execute", 0);
  ASSERT_TRUE(applications && schedule && send);
  if (game.CurrentQuarter < 1) game.CurrentQuarter = 1;
  ClickInView(host, finance->ControlAs<QPushButton>("logbutton", 2));
  ASSERT_TRUE(applications->isVisible());
  // A new loan, as the player fills it in on the panel.
  auto* newLoan = finance->ControlAs<QWidget>("Option1", 2);
  ASSERT_NE(newLoan, nullptr);
  ClickOn(newLoan);
  LoanApplicationRecord& loan = game.Decisions.CurrentLoanApplication;
  loan.Amount = 1000000;
  loan.RepaymentCode = 12;
  loan.Rate = 12;
  loan.EffectiveDay = int32_t(game.GameDate);
  SetButtonEnabled(send, -1);
  ClickInView(host, send);
  ASSERT_TRUE(schedule->isVisible());
  ASSERT_FALSE(applications->isVisible());
  // The player scrolls back to the window's top-left corner and closes the schedule.
  for (QScrollBar* bar : {host->horizontalScrollBar(), host->verticalScrollBar()}) bar->setValue(0);
  QCoreApplication::processEvents();
  const QRect view = InTopLevel(host->viewport());
  ClickInView(host, finance->ControlAs<QPushButton>("closebutton", 4));
  ASSERT_FALSE(schedule->isVisible());
  ASSERT_TRUE(applications->isVisible());
  EXPECT_TRUE(view.contains(InTopLevel(applications)))
      << "the application panel lies at " << Where(InTopLevel(applications)) << ", the view " << Where(view);
}

// A desktop whose own panel takes a strip of the screen at the top or the left: the login and the
// About box are centred in the rest, the work area, and nothing of them lies under that panel.
struct WorkAreaCase {
  const char* desktop;
  QRect workArea;
};
class OnADesktopWithAPanel : public FloatingPlacementTest, public ::testing::WithParamInterface<WorkAreaCase> {
 protected:
  OnADesktopWithAPanel() : FloatingPlacementTest(ScreenMetrics(1366, 768)) {
    env.Platform.Screen.SetWorkAreaPixels(GetParam().workArea);
  }
  void ExpectCentredInTheWorkArea(const QWidget* window, const char* what) {
    const QRect work = GetParam().workArea;
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(work.contains(frame)) << what << " lies at " << Where(frame) << ", the work area " << Where(work);
    // Before it first shows, a window's frame is not known yet: its client is centred then.
    const QPoint off = frame.center() - work.center();
    EXPECT_TRUE(std::abs(off.x()) <= 3 && std::abs(off.y()) <= 3)
        << what << " is centred at " << frame.center().x() << ", " << frame.center().y();
  }
};

TEST_P(OnADesktopWithAPanel, TheLoginAndTheAboutBoxAreCentredInTheWorkArea) {
  RunIntroduction(env);
  auto* intro = dynamic_cast<Intro*>(env.Registry.Existing("Intro"));
  ASSERT_NE(intro, nullptr);
  intro->Timer1_Timer();
  intro->ProceedFromIntro();
  auto* login = dynamic_cast<CompanyLogin*>(env.Registry.Existing("CompanyLogin"));
  ASSERT_NE(login, nullptr);
  ExpectCentredInTheWorkArea(login, "the login as it opens");
  WidenTheLogin(*login);
  ExpectCentredInTheWorkArea(login, "the login widened");
  env.Registry.Unload(login);

  Form* about = OpenFromTheMenu(env, "&About KRVG ...");
  ASSERT_NE(about, nullptr);
  ASSERT_EQ(about->ClassName(), "AboutBox");
  ExpectCentredInTheWorkArea(about, "the About box");
}

INSTANTIATE_TEST_SUITE_P(Desktops, OnADesktopWithAPanel,
                         ::testing::Values(WorkAreaCase{"PanelAtTheTop", QRect(0, 40, 1366, 728)},
                                           WorkAreaCase{"PanelAtTheLeft", QRect(60, 0, 1306, 768)}),
                         [](const auto& info) { return std::string(info.param.desktop); });

}  // namespace
}  // namespace krvg::testing
