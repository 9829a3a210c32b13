// The game on a desktop of two screens: its own screen (the primary one, 1024 x 768) stands right
// of a second screen of 1366 x 768 and a little lower, so neither of its corners is the desktop's.
// Every window of its own lands on the game's screen: the introduction covers it, the main window
// and the decision windows are maximised on it, the login and the About box stand in its middle,
// the browser across its middle below the main window's menu bar, and the cash-flow window at the
// right edge of the window the player works in. The windows are the program's own, opened as the
// player opens them, on the screens the offscreen platform is given by two_screens.json.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "app/program_on_screen.h"
#include "platform/vb_label.h"
#include "platform/window_scroller.h"
#include "support/market_world.h"
#include "support/windows/player_input.h"
#include "ui/communication/browser_window.h"
#include "ui/framework/cash_flow.h"
#include "ui/main/company_login.h"
#include "ui/main/intro.h"

namespace krvg::testing {
namespace {

// The game's screen on the desktop, as two_screens.json gives it.
const QRect kGameScreen(1366, 100, 1024, 768);

class TwoScreensTest : public ::testing::Test, protected ProgramOnScreen {
 protected:
  TwoScreensTest() : ProgramOnScreen(TheGameScreen()) {
    SetUpProgramWindows(env, services);
    SetUpMarketWorld(game, folder.path());
  }

  void SetUp() override {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the test runs on the desktop of two_screens.json "
                                    "(QT_QPA_PLATFORM=offscreen:configfile=.../two_screens.json)";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), kGameScreen);
  }

  // The screen the program takes as its own, as main() takes it.
  static ScreenMetrics TheGameScreen() {
    EnsureTestApplication();
    return ScreenMetrics::FromPrimaryScreen();
  }

  static void ExpectWholeOnTheGameScreen(const QWidget* window, const std::string& what) {
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(kGameScreen.contains(frame)) << what << " lies at " << Where(frame) << ", the game's screen at "
                                             << Where(kGameScreen);
  }
  static void ExpectCentredAcross(const QWidget* window, const std::string& what) {
    const int off = window->frameGeometry().center().x() - kGameScreen.center().x();
    EXPECT_LE(std::abs(off), 3) << what << " is centred " << off << " pixels right of the game screen's middle";
  }
  static void ExpectCentred(const QWidget* window, const std::string& what) {
    ExpectWholeOnTheGameScreen(window, what);
    ExpectCentredAcross(window, what);
    const int off = window->frameGeometry().center().y() - kGameScreen.center().y();
    EXPECT_LE(std::abs(off), 3) << what << " is centred " << off << " pixels below the game screen's middle";
  }
  // A window maximised where the player sees it: its top-level window (its scroll area when it
  // scrolls) on the game's screen.
  static void ExpectMaximisedOnTheGameScreen(Form* window, const std::string& what) {
    QWidget* top = TopLevelOf(window);
    EXPECT_TRUE(top->isMaximized()) << what;
    ExpectWholeOnTheGameScreen(top, what);
    EXPECT_EQ(top->screen(), QGuiApplication::primaryScreen()) << what << " is on " << top->screen()->name().toStdString();
  }
};

TEST_F(TwoScreensTest, TheIntroductionCoversTheGameScreenAndTheLoginStandsInItsMiddle) {
  RunIntroduction(env);
  auto* intro = dynamic_cast<Intro*>(env.Registry.Existing("Intro"));
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->frameGeometry(), kGameScreen) << "the introduction lies at " << Where(intro->frameGeometry());
  intro->Timer1_Timer();
  intro->ProceedFromIntro();
  auto* login = dynamic_cast<CompanyLogin*>(env.Registry.Existing("CompanyLogin"));
  ASSERT_NE(login, nullptr);
  ExpectCentred(login, "the login as it opens");
  for (int step = 0; step < 20 && login->Timer1.isActive(); ++step) login->Timer1_Timer();
  EXPECT_FALSE(login->Timer1.isActive());
  ExpectCentred(login, "the login widened");
}

TEST_F(TwoScreensTest, TheAboutBoxStandsInTheMiddleOfTheGameScreenOverTheMainWindow) {
  Form* about = OpenFromTheMenu(env, "&About KRVG ...");
  ASSERT_NE(about, nullptr);
  ASSERT_EQ(about->ClassName(), "AboutBox");
  ExpectMaximisedOnTheGameScreen(env.Registry.Existing("KRVGDemo"), "the main window");
  ExpectCentred(about, "the About box");
}

TEST_F(TwoScreensTest, TheBrowserStandsAcrossTheGameScreenBelowTheMainWindowsMenuBar) {
  Form* gazette = OpenFromTheMenu(env, "&KRVG Gazette");
  ASSERT_NE(gazette, nullptr);
  ExpectMaximisedOnTheGameScreen(gazette, "the Gazette");
  auto* home = gazette->ControlAs<VbLabel>("Label7");
  ASSERT_NE(home, nullptr);
  ClickOn(home);
  QCoreApplication::processEvents();
  Form* browser = env.Registry.Existing(kBrowserClass);
  ASSERT_NE(browser, nullptr);
  ASSERT_TRUE(browser->isVisible());
  ExpectWholeOnTheGameScreen(browser, "the browser");
  ExpectCentredAcross(browser, "the browser");
  const QMenuBar* bar = env.Registry.Existing("KRVGDemo")->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_GE(browser->frameGeometry().top(), bar->mapToGlobal(QPoint(0, bar->height())).y())
      << "the browser's top covers the main window's menus";
}

TEST_F(TwoScreensTest, TheCashFlowWindowOpensAtTheRightEdgeOfTheWindowOnShow) {
  Form* market = OpenFromTheMenu(env, "&Market Decisions ...");
  ASSERT_NE(market, nullptr);
  // Drawn wider than the game's screen, the market window scrolls there.
  ASSERT_NE(WindowScroller::Of(market), nullptr);
  ExpectMaximisedOnTheGameScreen(market, "the market window");
  Type(TopLevelOf(market), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03");
  Form* cashFlow = env.Registry.Existing(kCashFlowClass);
  ASSERT_NE(cashFlow, nullptr);
  ASSERT_TRUE(cashFlow->isVisible());
  ExpectWholeOnTheGameScreen(cashFlow, "the cash-flow window");
  EXPECT_NEAR(cashFlow->frameGeometry().right(), TopLevelOf(market)->frameGeometry().right(), 3);
}

}  // namespace
}  // namespace krvg::testing
