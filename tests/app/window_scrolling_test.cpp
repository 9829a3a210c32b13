// A window drawn wider than the screen scrolls, so that the player reaches every control of it on
// a 1024 x 768 screen; on a screen it fits nothing changes. The windows are the program's own,
// opened from the main window's menu, and the player's mouse and keys reach them through the
// top-level window on the screen, at the places they press.
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWindow>

#include "app/program_on_screen.h"
#include "data/dates.h"
#include "platform/key_catcher.h"
#include "platform/picture_box.h"
#include "platform/vb_label.h"
#include "platform/vb_shape.h"
#include "platform/window_frame.h"
#include "platform/window_scroller.h"
#include "support/largest_world.h"
#include "support/market_world.h"
#include "support/windows/player_input.h"
#include "ui/framework/cash_flow.h"
#include "ui/framework/window_capabilities.h"
#include "ui/framework/window_shell.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/company_login.h"
#include "ui/main/intro.h"

namespace krvg::testing {
namespace {

// The program's windows on a screen of the given width, 768 pixels high, in the market window's
// world.
class ScrollingTest : public ::testing::Test, protected ProgramOnScreen {
 protected:
  explicit ScrollingTest(int screenWidth) : ProgramOnScreen(ScreenMetrics(screenWidth, 768)) {
    SetUpProgramWindows(env, services);
    SetUpMarketWorld(game, folder.path());
  }

  // The main window on show, and the market window opened from its menu.
  Form* OpenMarketFromTheMenu() {
    ChooseOnTheMainWindow(env, "&Market Decisions ...");
    Form* market = env.Registry.Existing("market");
    EXPECT_EQ(env.Registry.CurrentForm(), market);
    return market;
  }

  // The player opens the market window from the menu and presses Ctrl+Shift+C at once: the keys
  // start at the window's key catcher, and the cash-flow window shows.
  void PressCtrlShiftCRightAfterTheMenu() {
    Form* market = OpenMarketFromTheMenu();
    ASSERT_NE(market, nullptr);
    QWidget* top = TopLevelOf(market);
    EXPECT_EQ(top->focusWidget(), market->ControlAs<QWidget>("Text1"));
    Type(top, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03");
    Form* cashFlow = env.Registry.Existing(kCashFlowClass);
    ASSERT_NE(cashFlow, nullptr);
    EXPECT_TRUE(cashFlow->isVisible());
  }

  // The price development chart opened beside the main window as the game opens it.
  Form* OpenPriceChart() {
    env.Registry.Show("KRVGDemo");
    Form* chart = env.Registry.Instance("pricedev");
    if (!chart) return nullptr;
    env.Registry.SetCurrentForm(chart);
    env.Registry.Show(chart);
    return chart;
  }

  // The window opened as the game opens it, maximised in its scroll area on the 1024 x 768 screen
  // (below the manager's title bar) and scrolled by the player as far right as it goes.
  WindowScroller* ScrolledFarRight(Form* window) {
    WindowScroller* host = MaximisedOn1024x768(window);
    if (!host) return nullptr;
    host->horizontalScrollBar()->setValue(host->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    return host;
  }
};

class On1024Screen : public ScrollingTest {
 protected:
  On1024Screen() : ScrollingTest(1024) {}
};
class On1366Screen : public ScrollingTest {
 protected:
  On1366Screen() : ScrollingTest(1366) {}
};

TEST_F(On1024Screen, TheMarketWindowScrollsToNewProductWhichThePlayerPressesAndEscStillLeaves) {
  Form* market = OpenMarketFromTheMenu();
  ASSERT_NE(market, nullptr);
  WindowScroller* host = WindowScroller::Of(market);
  ASSERT_NE(host, nullptr);
  const QPointer<WindowScroller> hostAlive(host);
  EXPECT_EQ(market->window(), host);
  EXPECT_TRUE(host->isVisible());
  EXPECT_EQ(host->windowTitle(), market->windowTitle());
  // Maximised on the screen, below the manager's title bar.
  host->setWindowState(Qt::WindowNoState);
  host->setFixedSize(1024, 768 - CaptionBar::kHeight);
  QCoreApplication::processEvents();

  auto* newProduct = market->ControlAs<QPushButton>("Command8", 1);
  ASSERT_NE(newProduct, nullptr);
  ASSERT_EQ(newProduct->text(), "New Product ...");
  // The control keeps its design place on the window; the window is wider than the view.
  EXPECT_EQ(newProduct->geometry(), fakes.Screen.ToPixelRect(17520, 3720, 2640, 420));
  const QRect view = InTopLevel(host->viewport());
  EXPECT_FALSE(view.contains(InTopLevel(newProduct)));
  QScrollBar* bar = host->horizontalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_FALSE(host->verticalScrollBar()->isVisible());

  // The player presses the bar right of its handle until the button shows whole.
  for (int press = 0; press < 20 && !view.contains(InTopLevel(newProduct)); ++press) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect page = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar);
    ClickAt(host, bar->mapTo(host, page.center()));
  }
  ASSERT_TRUE(view.contains(InTopLevel(newProduct))) << "the bar stands at " << bar->value() << " of " << bar->maximum();
  EXPECT_GT(bar->value(), 0);
  EXPECT_EQ(newProduct->geometry(), fakes.Screen.ToPixelRect(17520, 3720, 2640, 420));

  // Pressed where it shows, the button opens the panel for adopting a product.
  ClickAt(host, InTopLevel(newProduct).center());
  auto* adopting = market->ControlAs<QWidget>("Frame2", 1);
  ASSERT_NE(adopting, nullptr);
  EXPECT_TRUE(adopting->isVisible());
  EXPECT_FALSE(newProduct->isEnabled());
  // Its log button opens the strategic log panel in the middle of what the player sees.
  auto* logButton = market->ControlAs<QPushButton>("logbutton", 5);
  ASSERT_NE(logButton, nullptr);
  ClickAt(host, InTopLevel(logButton).center());
  auto* log = market->ControlAs<FloatingPanel>("Frame5", 4);
  ASSERT_NE(log, nullptr);
  ASSERT_TRUE(log->isVisible());
  EXPECT_TRUE(view.contains(InTopLevel(log))) << "the log panel lies at " << InTopLevel(log).x() << ", " << InTopLevel(log).y();

  // Esc, typed in the window, leaves it for the main window; its scroll area goes with it.
  QWindow* window = host->windowHandle();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QApplication::sendEvent(window, &esc);
  EXPECT_EQ(env.Registry.CurrentFormTag(), "krvg");
  EXPECT_EQ(env.Registry.Existing("market"), nullptr);
  // The window goes first, its scroll area after it.
  for (int pass = 0; pass < 2; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(hostAlive.isNull());
}

TEST_F(On1024Screen, AWindowThatScrollsGetsTheKeysBackAndClosesFromItsCloseBox) {
  Form* market = OpenMarketFromTheMenu();
  ASSERT_NE(market, nullptr);
  WindowScroller* host = WindowScroller::Of(market);
  ASSERT_NE(host, nullptr);
  auto* text1 = market->ControlAs<KeyCatcher>("Text1");
  ASSERT_NE(text1, nullptr);
  market->ControlAs<QWidget>("Command8", 0)->setFocus();
  // What a closed message box does: the window's key catcher has the keys again.
  GiveKeysBackTo(market);
  EXPECT_EQ(host->focusWidget(), text1);
  // The heartbeat's icon and a new caption show on the window the player sees.
  market->setWindowTitle("Market Decisions");
  EXPECT_EQ(host->windowTitle(), "Market Decisions");
  // The close box unloads the window, as it does a window standing by itself.
  host->close();
  EXPECT_EQ(env.Registry.Existing("market"), nullptr);
  EXPECT_FALSE(host->isVisible());
}

TEST_F(On1024Screen, TheScrolledAreaFollowsTheControlsButNotTheAircraftFlyingOffTheMap) {
  // The scene's own timer would fly the aircraft back to its course between the turns of the loop.
  const TimersHeld sceneHeld;
  Form* main = env.Registry.Show("KRVGDemo");
  ASSERT_NE(main, nullptr);
  Form* transport = env.Registry.Instance("Transp");
  env.Registry.SetCurrentForm(transport);
  env.Registry.Show(transport);
  ASSERT_NE(WindowScroller::Of(transport), nullptr);
  QCoreApplication::processEvents();
  const int width = transport->width();
  auto* aircraft = transport->ControlAs<QWidget>("Image6");
  ASSERT_NE(aircraft, nullptr);
  aircraft->show();
  aircraft->move(width + 2000, 40);
  QCoreApplication::processEvents();
  EXPECT_EQ(transport->width(), width);
  // A grid that grows past the window's edge widens what the window scrolls over.
  auto* grid = transport->ControlAs<QWidget>("MsflexGrid1", 0);
  ASSERT_NE(grid, nullptr);
  const QPoint corner = grid->mapTo(transport, QPoint(0, 0));
  grid->resize(width + 100 - corner.x(), grid->height());
  QCoreApplication::processEvents();
  EXPECT_EQ(transport->width(), width + 100);
}

TEST_F(On1024Screen, AScrolledWindowKeepsItsViewWhenPanelsCloseAndFollowsOnlyTheTabKey) {
  Form* market = OpenMarketFromTheMenu();
  ASSERT_NE(market, nullptr);
  WindowScroller* host = ScrolledFarRight(market);
  ASSERT_NE(host, nullptr);
  QScrollBar* bar = host->horizontalScrollBar();
  const int scrolled = bar->value();
  ASSERT_GT(scrolled, 0);
  const QRect view = InTopLevel(host->viewport());

  // The panel for establishing a new market, opened and closed by its buttons where they show.
  auto* newMarket = market->ControlAs<QPushButton>("Command8", 0);
  auto* establishing = market->ControlAs<QWidget>("Frame2", 0);
  auto* closeEstablishing = market->ControlAs<QPushButton>("Command6", 0);
  ASSERT_TRUE(newMarket && establishing && closeEstablishing);
  ASSERT_TRUE(view.contains(InTopLevel(newMarket)));
  ClickAt(host, InTopLevel(newMarket).center());
  ASSERT_TRUE(establishing->isVisible());
  ASSERT_TRUE(view.contains(InTopLevel(closeEstablishing)));
  ClickAt(host, InTopLevel(closeEstablishing).center());
  EXPECT_FALSE(establishing->isVisible());
  EXPECT_EQ(bar->value(), scrolled) << "closing the new market panel";

  // The price decisions log, opened in the middle of the view and closed by its Close button.
  auto* logButton = market->ControlAs<QPushButton>("logbutton", 0);
  auto* log = market->ControlAs<FloatingPanel>("Frame5", 0);
  auto* closeLog = market->ControlAs<QPushButton>("closebutton", 0);
  ASSERT_TRUE(logButton && log && closeLog);
  ASSERT_EQ(log->Caption(), "Price Decisions Log");
  host->ensureWidgetVisible(logButton);
  const int beforeLog = bar->value();
  ClickAt(host, InTopLevel(logButton).center());
  ASSERT_TRUE(log->isVisible());
  EXPECT_TRUE(view.contains(InTopLevel(log))) << "the log lies at " << InTopLevel(log).x() << ", " << InTopLevel(log).y();
  ClickAt(host, InTopLevel(closeLog).center());
  EXPECT_FALSE(log->isVisible());
  EXPECT_EQ(bar->value(), beforeLog) << "closing the price decisions log";

  // The keys back with the key catcher, as a closed message box gives them.
  bar->setValue(scrolled);
  GiveKeysBackTo(market);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), scrolled) << "the keys back with the key catcher";

  // Tab brings each control it reaches whole into view.
  bool moved = false;
  for (int press = 0; press < 60 && !moved; ++press) {
    Type(host, Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (qobject_cast<KeyCatcher*>(focus) || !focus->isVisible()) continue;
    const QRect at = InTopLevel(focus);
    EXPECT_TRUE(view.contains(at)) << focus->objectName().toStdString() << " has the focus at " << at.x() << ", " << at.y()
                                   << " to " << at.right() << ", " << at.bottom() << ", not whole in the view "
                                   << view.x() << ", " << view.y() << " to " << view.right() << ", " << view.bottom();
    moved = bar->value() != scrolled;
  }
  EXPECT_TRUE(moved) << "no Tab brought a control out of sight into view";
}

TEST_F(On1024Screen, AHeldPressOnTheScrolledPriceChartShowsTheValuesPanelWhole) {
  NameLargestWorld(game);
  // Late in the chart's last quarter: today's marker stands near the chart's right end.
  game.BaseYear = 2011;
  game.GameDate = DateSerial(2013, 6, 20) + 0.5;
  Form* chart = OpenPriceChart();
  ASSERT_NE(chart, nullptr);
  WindowScroller* host = ScrolledFarRight(chart);
  ASSERT_NE(host, nullptr);
  ASSERT_GT(host->horizontalScrollBar()->value(), 0);
  const QRect view = InTopLevel(host->viewport());
  auto* picture = chart->ControlAs<VbPictureBox>("Picture1");
  auto* marker = chart->ControlAs<VbLabel>("Label6");
  auto* panel = chart->ControlAs<QWidget>("Frame5");
  ASSERT_TRUE(picture && marker && panel);
  ASSERT_TRUE(marker->isVisible());
  EXPECT_TRUE(view.contains(InTopLevel(marker)));
  // Pressed just left of today's marker, in the right half of the chart: the game puts the panel
  // on the chart's left side, which lies out of sight.
  const QPoint at = marker->geometry().center() - QPoint(4, 0);
  ASSERT_GT(at.x(), picture->width() / 2);
  ASSERT_TRUE(view.contains(picture->mapTo(host, at)));
  Mouse(picture, QEvent::MouseButtonPress, at);
  ASSERT_TRUE(panel->isVisible());
  EXPECT_TRUE(view.contains(InTopLevel(panel))) << "the values panel lies at " << InTopLevel(panel).x() << " to "
                                                << InTopLevel(panel).right();
  Mouse(picture, QEvent::MouseButtonRelease, at);
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(On1024Screen, TheDateOverTodaysMarkerStaysOnItsLineWhileThePlayerScrollsAway) {
  NameLargestWorld(game);
  Form* chart = OpenPriceChart();
  ASSERT_NE(chart, nullptr);
  // Early in the quarter today's marker stands near the chart's left end, out of sight of a view
  // scrolled right; a new game day redraws the chart there.
  WindowScroller* host = ScrolledFarRight(chart);
  ASSERT_NE(host, nullptr);
  auto* date = chart->ControlAs<VbLabel>("Label6");
  auto* line = chart->ControlAs<VbLine>("Line3");
  ASSERT_TRUE(date && line && date->isVisible());
  ASSERT_LT(line->geometry().center().x(), host->horizontalScrollBar()->value());
  auto* redraw = dynamic_cast<IDisplay*>(chart);
  ASSERT_NE(redraw, nullptr);
  redraw->display();
  QCoreApplication::processEvents();
  host->horizontalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  EXPECT_NEAR(date->geometry().center().x(), line->geometry().center().x(), 1)
      << "the date stands at " << date->x() << " to " << date->geometry().right() << ", its marker at "
      << line->geometry().center().x();
}

TEST_F(On1024Screen, TheCashFlowWindowOpensWholeOnTheScreenFromAScrolledWindow) {
  Form* market = OpenMarketFromTheMenu();
  ASSERT_NE(market, nullptr);
  WindowScroller* host = ScrolledFarRight(market);
  ASSERT_NE(host, nullptr);
  // Part of the way: the window's own right edge lies beyond the screen's.
  host->horizontalScrollBar()->setValue(host->horizontalScrollBar()->maximum() / 2);
  GiveKeysBackTo(market);
  Type(host, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03");
  Form* cashFlow = env.Registry.Existing(kCashFlowClass);
  ASSERT_NE(cashFlow, nullptr);
  ASSERT_TRUE(cashFlow->isVisible());
  const QRect screen(0, 0, 1024, 768);
  EXPECT_TRUE(screen.contains(cashFlow->frameGeometry()))
      << "the cash-flow window lies at " << cashFlow->frameGeometry().x() << " to " << cashFlow->frameGeometry().right();
  // At the right edge of what the player sees.
  EXPECT_GE(cashFlow->frameGeometry().right(), 1023 - 2);
}

TEST_F(On1024Screen, CtrlShiftCRightAfterTheMenuOpensTheCashFlowWindow) {
  PressCtrlShiftCRightAfterTheMenu();
}

TEST_F(On1366Screen, CtrlShiftCRightAfterTheMenuOpensTheCashFlowWindow) {
  PressCtrlShiftCRightAfterTheMenu();
}

TEST_F(On1366Screen, TheMarketWindowStandsByItselfWithNoScrollArea) {
  Form* market = OpenMarketFromTheMenu();
  ASSERT_NE(market, nullptr);
  EXPECT_EQ(WindowScroller::Of(market), nullptr);
  EXPECT_TRUE(market->isWindow());
  EXPECT_EQ(market->parentWidget(), nullptr);
  EXPECT_TRUE(market->isMaximized());
  EXPECT_EQ(market->ControlAs<QWidget>("Command8", 1)->geometry(), fakes.Screen.ToPixelRect(17520, 3720, 2640, 420));
}

// The login, opened from the introduction as start-up opens it, stands in the middle of the screen
// through all its widening, wherever the window manager put it when it first showed.
class LoginOnScreen : public ScrollingTest, public ::testing::WithParamInterface<int> {
 protected:
  LoginOnScreen() : ScrollingTest(GetParam()) {}
};

TEST_P(LoginOnScreen, IsCentredAtEveryWidth) {
  RunIntroduction(env);
  auto* intro = dynamic_cast<Intro*>(env.Registry.Existing("Intro"));
  ASSERT_NE(intro, nullptr);
  intro->Timer1_Timer();
  intro->ProceedFromIntro();
  auto* login = dynamic_cast<CompanyLogin*>(env.Registry.Existing("CompanyLogin"));
  ASSERT_NE(login, nullptr);
  ASSERT_TRUE(login->Timer1.isActive());
  // The manager reports the top edge once, early.
  login->move(login->x(), 0);
  const QPoint middle(GetParam() / 2, 768 / 2);
  for (int step = 0; step < 20 && login->Timer1.isActive(); ++step) {
    login->Timer1_Timer();
    const QPoint centre = login->frameGeometry().center();
    EXPECT_LE(std::abs(centre.x() - middle.x()), 2) << "step " << step;
    EXPECT_LE(std::abs(centre.y() - middle.y()), 2) << "step " << step;
  }
  EXPECT_FALSE(login->Timer1.isActive());
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginOnScreen, ::testing::Values(1024, 1366));

}  // namespace
}  // namespace krvg::testing
