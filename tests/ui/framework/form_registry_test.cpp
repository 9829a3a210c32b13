// Windows are loaded on first use, activated by navigation and unloaded when left.
#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "platform/key_catcher.h"
#include "support/windows/player_input.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

using Calls = std::vector<std::string>;

TEST_F(WindowTest, LoadOnceActivateWhenShownUnloadForgetsEverything) {
  FormRegistry& registry = env.Registry;
  Form* bank = registry.Instance("bank");  // class names ignore letter case
  EXPECT_FALSE(bank->IsLoaded());
  EXPECT_TRUE(journal->empty());
  registry.Show(bank);
  registry.Show(bank);  // already the active window: no second activation
  EXPECT_EQ(*journal, (Calls{"Bank.Load", "Bank.Activate"}));
  EXPECT_TRUE(bank->isVisible());

  // Another window shown, then this one again: activated again, not loaded again.
  registry.Show("QA");
  registry.Show(bank);
  EXPECT_EQ(journal->back(), "Bank.Activate");
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "Bank.Load"), 1);

  // Hidden and shown again: activated again.
  registry.Hide(bank);
  registry.Show(bank);
  EXPECT_EQ(journal->back(), "Bank.Activate");

  registry.SetCurrentForm(bank);
  registry.Unload(bank);
  EXPECT_EQ(journal->back(), "Bank.Unload");
  EXPECT_EQ(registry.CurrentForm(), nullptr);
  EXPECT_EQ(registry.ActiveForm(), nullptr);
  EXPECT_FALSE(registry.IsLoaded("Bank"));
  // The next use is a fresh window.
  Form* again = registry.Load("Bank");
  EXPECT_TRUE(again->IsLoaded());
  EXPECT_EQ(journal->back(), "Bank.Load");
  EXPECT_THROW(registry.Instance("Graph"), std::out_of_range);
}

// Shown again by code while it is the active window of the navigation, after another window took
// the keys (a tool window over it): the keys come back to its key catcher, not to the control the
// window last had the focus on, and the window is not activated a second time.
TEST_F(WindowTest, AWindowShownAgainTakesTheKeysAtItsKeyCatcher) {
  Form* bank = Open("Bank");
  auto* catcher = new KeyCatcher(bank);
  auto* button = new QPushButton("Print", bank);
  catcher->show();
  button->show();
  QCoreApplication::processEvents();
  button->setFocus();  // the player's last press on the window
  QWidget tool;
  auto* entry = new QLineEdit(&tool);
  tool.show();
  GiveKeysBackTo(&tool);
  entry->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), entry);
  const size_t before = journal->size();

  env.Registry.Show(bank);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), catcher);
  EXPECT_EQ(journal->size(), before);
}

// The desktop hands the market window the focus, or sends it a key, before it has given the focus
// to the window the game has just put in front: its order catching up with the game's. The market
// window is not activated, the window put in front stays current, and the key reaches nobody.
// Once the desktop has given that window its focus, the same hands-over are the player's.
TEST_F(WindowTest, TheDesktopCatchingUpWithTheWindowPutInFrontActivatesNothing) {
  struct Case {
    const char* name;
    bool key;
  };
  for (const Case c : {Case{"the desktop's activation", false}, Case{"a key", true}}) {
    SCOPED_TRACE(c.name);
    Form* market = Open("market");
    auto* entry = new QLineEdit(market);
    entry->show();
    LetTheDesktopSettle();
    entry->setFocus();
    Form* bank = Open("Bank");
    const size_t before = journal->size();
    if (c.key) {
      ASSERT_NO_FATAL_FAILURE(SendKeyTo(market->window(), Qt::Key_A, Qt::NoModifier, "a"));
      LetTheDesktopSettle();
    } else {
      TheDesktopCatchesUpWith(market);
    }
    EXPECT_EQ(journal->size(), before);
    EXPECT_EQ(env.Registry.CurrentForm(), bank);
    EXPECT_EQ(entry->text(), "");

    // The desktop has given the window put in front its focus: then the player brings the market
    // window forward.
    ASSERT_TRUE(bank->isActiveWindow());
    if (c.key) {
      ASSERT_NO_FATAL_FAILURE(SendKeyTo(market->window(), Qt::Key_A, Qt::NoModifier, "a"));
      EXPECT_EQ(entry->text(), "a");
    } else {
      ActivateAsTheDesktopDoes(market);
    }
    EXPECT_EQ(env.Registry.CurrentForm(), market);
    EXPECT_EQ(journal->back(), "market.Activate");
    env.Registry.Unload(bank);
    env.Registry.Unload(market);
  }
}

// The player leaves the window they work in for another window of the game and comes back to it:
// its activation runs again, once. A box it raised, or another program, is none of the game's
// windows: back from it, the window never stopped being the active one, and nothing runs. The main
// window brought forward runs its own activation and is current until the player comes back.
TEST_F(WindowTest, AWindowThePlayerComesBackToFromAnotherOfTheGamesWindowsIsActivatedAgain) {
  Form* main = Open("KRVGDemo");
  Form* report = Open("QA");
  Form* cashFlow = env.Registry.Load("CashFlow");
  QWidget box;
  LetTheDesktopSettle();
  auto activations = [this](const std::string& of) { return std::count(journal->begin(), journal->end(), of + ".Activate"); };
  ASSERT_EQ(activations("QA"), 1);
  struct Away {
    const char* name;
    QWidget* window;
    Form* currentWhileAway;
    long activated;  // the report's activations once the player is back
    long mainActivated;
  };
  const Away rows[] = {
      {"a box the report raised, another program", &box, report, 1, 1},
      {"the cash-flow tool window", cashFlow, report, 2, 1},
      {"the main window beneath (Alt+Tab)", main, main, 3, 2},
      {"the cash-flow tool window again", cashFlow, report, 4, 2},
  };
  for (const Away& away : rows) {
    SCOPED_TRACE(away.name);
    away.window->show();
    ActivateAsTheDesktopDoes(away.window);
    EXPECT_EQ(env.Registry.CurrentForm(), away.currentWhileAway);
    ActivateAsTheDesktopDoes(report);
    EXPECT_EQ(activations("QA"), away.activated);
    EXPECT_EQ(activations("KRVGDemo"), away.mainActivated);
    EXPECT_EQ(env.Registry.CurrentForm(), report);
    EXPECT_EQ(env.Registry.ActiveForm(), report);
  }
  EXPECT_EQ(activations("CashFlow"), 0);
}

// The player clicks a control of the window they work in while the cash-flow tool window has the
// activation: the window's activation runs first, then the control takes the press, as the desktop
// activates a window before the click that activated it reaches a control. A press while the
// window is the active one runs nothing.
TEST_F(WindowTest, AClickBackOntoTheWindowRunsItsActivationBeforeTheControlTakesThePress) {
  Form* report = Open("QA");
  auto* button = new QPushButton("Show", report);
  button->setGeometry(20, 20, 80, 30);
  button->show();
  QObject::connect(button, &QPushButton::pressed, [this] { journal->push_back("pressed"); });
  LetTheDesktopSettle();
  Form* cashFlow = env.Registry.Load("CashFlow");
  cashFlow->show();
  ActivateAsTheDesktopDoes(cashFlow);
  QWidget* top = report->window();
  for (const Calls& expected : {Calls{"QA.Activate", "pressed"}, Calls{"pressed"}}) {
    journal->clear();
    ASSERT_NO_FATAL_FAILURE(SendClickAt(top, WhereItShows(top, button)));
    EXPECT_EQ(*journal, expected);
  }
}

TEST_F(WindowTest, ClosingAWindowFromTheDesktopUnloadsIt) {
  Form* qb = Open("QB");
  qb->close();
  EXPECT_FALSE(env.Registry.IsLoaded("QB"));
  EXPECT_EQ(journal->back(), "QB.Unload");
}

TEST_F(WindowTest, ControlsAreFoundByNameWhateverTheLetterCase) {
  Form* finance = Open("Finance");
  ASSERT_NE(finance->TextGrid(), nullptr);
  EXPECT_EQ(finance->ControlAs<QLineEdit>("textgrid"), finance->TextGrid());
  EXPECT_EQ(finance->menuselection(3), finance->Control("MenuSelection", 3));
  // A window without the control answers nothing.
  EXPECT_EQ(Open("Bank")->TextGrid(), nullptr);
  EXPECT_EQ(finance->menuselection(29), nullptr);
}

}  // namespace
}  // namespace krvg::testing
