// A click is the window's that took its press, from the press to the release, and the press ends
// only when the player leaves its window. The player holds a mouse button on a report and, before
// letting go, another window of the game becomes the one they work in, the report hides, or a box
// comes up: the press ends. Its release runs nothing of the report's, what the press showed goes
// away, and the report takes its next click as ever. The cash-flow tool window taking the focus and
// the desktop catching up end nothing. Keys the desktop sends while it catches up with the window
// the game put in front reach nobody, ahead of any window's own key handling; the player's own
// Alt+Tab in that second is theirs.
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "platform/flex_grid.h"
#include "platform/vb_scroll_bar.h"
#include "support/windows/player_input.h"
#include "ui/framework/key_preview.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

// A scroll bar held on an arrow steps again after half a second, then every 50 ms: long enough to
// see it step.
constexpr int kPastTheRepeatDelay = 800;

// A button's mnemonic clicks it as a press shown for a moment: long enough for that.
constexpr int kAnimatedClick = 250;

// The quarterly report with a grid whose press shows the hint and whose release and click the
// report takes, and a button; the main window beneath it.
class HeldPressTest : public WindowTest {
 protected:
  HeldPressTest() {
    main = Open("KRVGDemo");
    report = Open("QA");
    hint = report->MSFlexGrid100();
    if (!hint) {
      hint = new FlexGrid(report);
      report->RegisterControl("MSFlexGrid100", hint);
    }
    hint->setGeometry(400, 200, 100, 20);
    hint->hide();
    grid = new FlexGrid(report);
    grid->SetRows(4);
    grid->SetCols(3);
    grid->setGeometry(20, 60, 300, 150);
    grid->show();
    QObject::connect(grid, &FlexGrid::MouseDown, [this](int, int, float, float) { hint->show(); });
    QObject::connect(grid, &FlexGrid::MouseUp, [this](int button, int, float, float) {
      Note("MouseUp(" + std::to_string(button) + ")");
      hint->hide();
    });
    QObject::connect(grid, &FlexGrid::Click, [this] { Note("Click"); });
    button = new QPushButton("Print", report);
    button->setGeometry(400, 60, 80, 30);
    button->show();
    QObject::connect(button, &QPushButton::clicked, [this] { Note("clicked"); });
    LetTheDesktopSettle();
  }

  void Note(const std::string& what) { journal->push_back("QA " + what); }
  // A box over the report, modal as the desktop's boxes are, up until the box returned goes.
  std::unique_ptr<QDialog> ABoxComesUp() {
    auto box = std::make_unique<QDialog>(report);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    LetTheDesktopSettle();
    return box;
  }
  // What the report's handlers took since `from` in the journal.
  std::vector<std::string> ReportTookSince(size_t from) const {
    std::vector<std::string> took;
    for (size_t i = from; i < journal->size(); ++i)
      if ((*journal)[i].rfind("QA ", 0) == 0) took.push_back((*journal)[i]);
    return took;
  }

  Form* main = nullptr;
  Form* report = nullptr;
  FlexGrid* hint = nullptr;
  FlexGrid* grid = nullptr;
  QPushButton* button = nullptr;
};

TEST_F(HeldPressTest, APressHeldWhileAnotherWindowComesForwardRunsNothingAtItsRelease) {
  struct Press {
    const char* name;
    bool onTheGrid;  // else on the button
    Qt::MouseButton button;
    std::vector<std::string> release;  // what the release runs while the report stays in front
  };
  const Press presses[] = {
      {"the left button on a cell", true, Qt::LeftButton,
       {"QA MouseUp(1)", "QA Click"}},
      {"the right button on a cell", true, Qt::RightButton,
       {"QA MouseUp(2)"}},
      {"a button", false, Qt::LeftButton, {"QA clicked"}},
  };
  enum class How { ByTheDesktop, GameOpensIt, GameShowsIt, PlayerClicksIt };
  struct Away {
    const char* name;
    const char* comesForward;  // nullptr: the report stays in front
    How how;
    bool leaves;          // the player leaves the report: the press ends
    const char* current;  // the window current after the release
  };
  const Away aways[] = {
      {"nothing comes forward", nullptr, How::ByTheDesktop, false, "QA"},
      {"the main window by Alt+Tab", "KRVGDemo", How::ByTheDesktop, true, "KRVGDemo"},
      // The button let go over another program (its release went there), then a click on the main
      // window: the report's press has ended by the time that click comes.
      {"the main window by a click on it", "KRVGDemo", How::PlayerClicksIt, true, "KRVGDemo"},
      {"a window the game opens (the heartbeat's, a key's)", "Bank", How::GameOpensIt, true, "Bank"},
      // A tool window that takes the focus for the report is no change of window.
      {"the cash-flow tool window by Alt+Tab", "CashFlow", How::ByTheDesktop, false, "QA"},
      {"the cash-flow tool window the game brings up (a redraw, its key)", "CashFlow", How::GameShowsIt, false, "QA"},
  };
  QWidget* top = report->window();
  for (const Press& p : presses) {
    for (const Away& a : aways) {
      SCOPED_TRACE(std::string(p.name) + ", " + a.name);
      QWidget* control = p.onTheGrid ? static_cast<QWidget*>(grid) : button;
      const QPoint at = WhereItShows(top, control);
      const size_t from = journal->size();
      ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonPress, p.button));
      EXPECT_EQ(hint->isVisible(), control == grid);
      EXPECT_EQ(button->isDown(), control == button);

      Form* forward = nullptr;
      if (a.comesForward) {
        if (a.how == How::GameOpensIt) {
          forward = Open(a.comesForward);
        } else if (a.how == How::PlayerClicksIt) {
          forward = env.Registry.Existing(a.comesForward);
          forward->show();
          ASSERT_NO_FATAL_FAILURE(SendClickAt(forward->window(), QPoint(5, 5)));
          ActivateAsTheDesktopDoes(forward);  // the desktop's answer to the click
        } else {
          forward = env.Registry.Load(a.comesForward);
          if (a.how == How::GameShowsIt) {
            env.Registry.Show(forward);
          } else {
            forward->show();
            ActivateAsTheDesktopDoes(forward);
          }
        }
        LetTheDesktopSettle();
      }
      // What the press showed goes when the player leaves its window, as at a release, and stays
      // while they do not; but a push button lets go of its press itself when the focus leaves it,
      // for a tool window as for any other.
      const bool kept = !a.leaves && (control == grid || !a.comesForward);
      EXPECT_EQ(hint->isVisible(), control == grid && kept);
      EXPECT_EQ(button->isDown(), control == button && kept);
      ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonRelease, p.button));
      LetTheDesktopSettle();
      EXPECT_EQ(ReportTookSince(from), kept ? p.release : std::vector<std::string>{});
      EXPECT_FALSE(hint->isVisible());
      EXPECT_FALSE(button->isDown());
      ASSERT_NE(env.Registry.CurrentForm(), nullptr);
      EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), a.current);
      EXPECT_TRUE(env.Breaches.empty());

      // Back on the report, its next click is whole.
      if (forward && a.how == How::GameOpensIt) env.Registry.Unload(forward);
      if (forward && a.how != How::GameOpensIt) forward->hide();
      ActivateAsTheDesktopDoes(report);
      ASSERT_EQ(env.Registry.CurrentForm(), report);
      const size_t again = journal->size();
      ASSERT_NO_FATAL_FAILURE(SendClickAt(top, at, p.button));
      EXPECT_EQ(ReportTookSince(again), p.release);
    }
  }
}

// The game hides or unloads the report while the player holds a button on it: the press ends there,
// and its release runs nothing. Hidden, the window that stands in for it comes up and the report
// stays current; unloaded, the player lands on the bank statement it was opened over, and the release
// the desktop gives comes before Qt gets round to destroying the report.
TEST_F(HeldPressTest, AWindowHiddenOrUnloadedWhileAButtonIsHeldOnItEndsThePress) {
  QWidget* top = report->window();
  const QPoint at = WhereItShows(top, grid);
  {
    SCOPED_TRACE("hidden");
    const size_t from = journal->size();
    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonPress));
    ASSERT_TRUE(hint->isVisible());
    env.Registry.Hide(report);
    EXPECT_FALSE(hint->isVisibleTo(report));
    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonRelease));
    LetTheDesktopSettle();
    EXPECT_EQ(ReportTookSince(from), std::vector<std::string>{});
    EXPECT_EQ(env.Registry.CurrentForm(), report);
  }
  {
    SCOPED_TRACE("unloaded");
    env.Registry.Show(report);
    Form* bank = Open("Bank");
    LetTheDesktopSettle();
    ActivateAsTheDesktopDoes(report);
    ASSERT_EQ(env.Registry.CurrentForm(), report);
    const size_t from = journal->size();
    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonPress));
    ASSERT_TRUE(hint->isVisible());
    env.Registry.Unload(report);
    EXPECT_FALSE(hint->isVisibleTo(report));
    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonRelease));
    EXPECT_EQ(ReportTookSince(from), std::vector<std::string>{});
    EXPECT_EQ(env.Registry.CurrentForm(), bank);
  }
}

// A box that comes up while the player holds a button takes the release the desktop gives: what the
// press showed goes as the box comes up, the release runs nothing of the report's, and the report's
// next click is whole.
TEST_F(HeldPressTest, ABoxThatComesUpWhileAButtonIsHeldEndsThePress) {
  QWidget* top = report->window();
  const QPoint at = WhereItShows(top, grid);
  const size_t from = journal->size();
  ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonPress));
  ASSERT_TRUE(hint->isVisible());
  {
    const std::unique_ptr<QDialog> box = ABoxComesUp();
    EXPECT_FALSE(hint->isVisible());
    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonRelease));
  }
  ActivateAsTheDesktopDoes(report);
  EXPECT_FALSE(hint->isVisible());
  EXPECT_EQ(ReportTookSince(from), std::vector<std::string>{});
  ASSERT_NO_FATAL_FAILURE(SendClickAt(top, at));
  EXPECT_EQ(ReportTookSince(from), (std::vector<std::string>{"QA MouseUp(1)", "QA Click"}));
}

// A check box held when a box comes up, the pointer still on it: the box takes the release the
// desktop gives after it, and the check box is neither down nor ticked.
TEST_F(HeldPressTest, ACheckBoxHeldWhenABoxComesUpKeepsItsState) {
  auto* check = new QCheckBox("Air freight", report);
  check->setGeometry(400, 160, 120, 20);
  check->show();
  LetTheDesktopSettle();
  QWidget* top = report->window();
  const QPoint at = WhereItShows(top, check);
  QCursor::setPos(top->windowHandle()->mapToGlobal(at));
  ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonPress));
  ASSERT_TRUE(check->isDown());
  const std::unique_ptr<QDialog> box = ABoxComesUp();
  EXPECT_FALSE(check->isDown());
  ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonRelease));
  LetTheDesktopSettle();
  EXPECT_FALSE(check->isChecked());
}

// The player works in the report; the game opens the bank statement and puts it in front. They
// press on the statement before the desktop has given it the focus, and the desktop's late
// activation of the main window comes in while the button is down: that is the desktop catching up,
// which ends no press, and the click is the statement's.
TEST_F(HeldPressTest, AClickOnTheWindowJustOpenedWhileTheDesktopCatchesUpClicks) {
  ASSERT_EQ(env.Registry.CurrentForm(), report);
  ASSERT_TRUE(report->isActiveWindow());
  Form* bank = env.Registry.Instance("Bank");
  auto* entries = new FlexGrid(bank);
  entries->SetRows(4);
  entries->SetCols(3);
  entries->setGeometry(20, 60, 300, 150);
  std::vector<std::string> took;
  QObject::connect(entries, &FlexGrid::MouseUp,
                   [&took](int button, int, float, float) { took.push_back("MouseUp(" + std::to_string(button) + ")"); });
  QObject::connect(entries, &FlexGrid::Click, [&took] { took.push_back("Click"); });
  Open("Bank");
  ASSERT_FALSE(bank->isActiveWindow());  // the desktop has yet to answer
  QWidget* top = bank->window();
  const QPoint at = WhereItShows(top, entries);
  ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonPress));
  TheDesktopCatchesUpWith(main);
  EXPECT_EQ(env.Registry.CurrentForm(), bank);
  ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonRelease));
  ActivateAsTheDesktopDoes(bank);
  EXPECT_EQ(took, (std::vector<std::string>{"MouseUp(1)", "Click"}));
  EXPECT_EQ(env.Registry.CurrentForm(), bank);
}

// The left button held on the report and the right pressed too: both releases are the report's. The
// left held, Alt+Tab, the right pressed back on the report, then the left let go: the left's press
// ended at the Alt+Tab, so its release is nobody's; the right's is the report's.
TEST_F(HeldPressTest, ASecondButtonJoinsAPressThatGoesOnButNotOneWhosePressHasEnded) {
  QWidget* top = report->window();
  const QPoint at = WhereItShows(top, grid);
  const QPointF global = top->windowHandle()->mapToGlobal(QPointF(at));
  const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &event);
  };
  {
    SCOPED_TRACE("both held on the report");
    const size_t from = journal->size();
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(ReportTookSince(from), (std::vector<std::string>{"QA MouseUp(1)", "QA Click", "QA MouseUp(2)"}));
  }
  send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  ActivateAsTheDesktopDoes(main);
  ASSERT_EQ(env.Registry.CurrentForm(), main);
  const size_t from = journal->size();
  send(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  ASSERT_EQ(env.Registry.CurrentForm(), report);
  send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton);
  EXPECT_EQ(ReportTookSince(from), std::vector<std::string>{});
  send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(ReportTookSince(from), std::vector<std::string>{"QA MouseUp(2)"});
}

// A double click whose second release the player takes to another window: the grid's next click
// clicks.
TEST_F(HeldPressTest, ADoubleClickLeftUnreleasedLeavesTheNextClickWhole) {
  QWidget* top = report->window();
  const QPoint at = WhereItShows(top, grid);
  ASSERT_NO_FATAL_FAILURE(SendClickAt(top, at));
  ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonDblClick));
  ActivateAsTheDesktopDoes(main);
  ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonRelease));
  ActivateAsTheDesktopDoes(report);
  const size_t from = journal->size();
  ASSERT_NO_FATAL_FAILURE(SendClickAt(top, at));
  EXPECT_EQ(ReportTookSince(from), (std::vector<std::string>{"QA MouseUp(1)", "QA Click"}));
}

// The player holds the down arrow of a spin bar and Alt+Tabs away: the bar stops stepping at once,
// as at a release, and its window hears of no step after.
TEST_F(HeldPressTest, AScrollBarHeldAcrossAltTabStopsStepping) {
  auto* spin = new VbScrollBar(Qt::Vertical, report);
  spin->SetRange(0, 1000);
  spin->setGeometry(500, 60, 20, 200);
  spin->show();
  QObject::connect(spin, &VbScrollBar::Change, [this] { Note("Change"); });
  LetTheDesktopSettle();
  QWidget* top = report->window();
  const QPoint downArrow = WhereItShows(top, spin, QPoint(10, 195));
  ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, downArrow, QEvent::MouseButtonPress));
  ASSERT_EQ(spin->Value(), 1);
  ActivateAsTheDesktopDoes(main);
  const size_t from = journal->size();
  QTest::qWait(kPastTheRepeatDelay);
  ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, downArrow, QEvent::MouseButtonRelease));
  EXPECT_EQ(spin->Value(), 1);
  EXPECT_EQ(ReportTookSince(from), std::vector<std::string>{});
}

// A release whose press the report never took (the press closed a menu elsewhere, or a box refused
// it): none of its handlers runs, and the grid's next click is whole.
TEST_F(HeldPressTest, AReleaseWithoutItsPressRunsNothing) {
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
    const size_t from = journal->size();
    MouseOnCell(grid, 1, 1, QEvent::MouseButtonRelease, b);
    EXPECT_EQ(ReportTookSince(from), std::vector<std::string>{});
  }
  const size_t from = journal->size();
  ASSERT_NO_FATAL_FAILURE(SendClickAt(report->window(), WhereItShows(report->window(), grid)));
  EXPECT_EQ(ReportTookSince(from), (std::vector<std::string>{"QA MouseUp(1)", "QA Click"}));
}

// A label that takes no click passes the press and the release up to the window it stands on, as
// the desktop's windows do: the window's own handlers take both steps of the click.
TEST_F(HeldPressTest, AClickOnAPlainLabelReachesItsWindow) {
  auto* label = new QLabel("Units", report);
  label->setGeometry(400, 120, 80, 20);
  label->show();
  struct Seen : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonPress) ++presses;
      if (event->type() == QEvent::MouseButtonRelease) ++releases;
      return false;
    }
    int presses = 0;
    int releases = 0;
  } seen;
  report->installEventFilter(&seen);
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
    SCOPED_TRACE(b == Qt::LeftButton ? "left" : "right");
    seen.presses = seen.releases = 0;
    ASSERT_NO_FATAL_FAILURE(SendClickAt(report->window(), WhereItShows(report->window(), label), b));
    EXPECT_EQ(seen.presses, 1);
    EXPECT_EQ(seen.releases, 1);
  }
  report->removeEventFilter(&seen);
}

// The game puts the bank statement in front; before the desktop has given it the focus, the player's
// keys still reach the report: Esc, which the report's own key preview takes, and Alt+P, the
// mnemonic of its button. Neither reaches the report. Once the desktop has caught up, both are the
// player's again.
TEST_F(HeldPressTest, KeysAndShortcutsSentWhileTheDesktopCatchesUpReachNobody) {
  button->setText("&Print");
  int escapes = 0;
  // Made after the registry's watch, so Qt would ask it first.
  new KeyPreview(*report, {.KeyPress = [&](int ascii) {
                   if (ascii == 27) ++escapes;
                   return ascii == 27;
                 }});
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<int()> taken;
  };
  const Key keys[] = {
      {"Esc, taken by the window's own key preview", Qt::Key_Escape, Qt::NoModifier, [&] { return escapes; }},
      {"Alt+P, the button's mnemonic", Qt::Key_P, Qt::AltModifier,
       [&] { return int(std::count(journal->begin(), journal->end(), "QA clicked")); }},
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(k.name);
    ASSERT_EQ(env.Registry.CurrentForm(), report);
    Form* bank = Open("Bank");
    ASSERT_EQ(WhereTheKeysGo()->window(), report->window());
    QTest::keyClick(WhereTheKeysGo(), k.key, k.modifiers);
    QTest::qWait(kAnimatedClick);
    EXPECT_EQ(k.taken(), 0);
    EXPECT_EQ(env.Registry.CurrentForm(), bank);
    LetTheDesktopSettle();
    ASSERT_TRUE(bank->isActiveWindow());
    env.Registry.Unload(bank);
    ActivateAsTheDesktopDoes(report);
    ASSERT_EQ(env.Registry.CurrentForm(), report);
    QTest::keyClick(WhereTheKeysGo(), k.key, k.modifiers);
    QTest::qWait(kAnimatedClick);
    EXPECT_EQ(k.taken(), 1);
  }
}

// The player's own Alt+Tab in the second the game waits for the desktop. Where the desktop has given
// the window put in front its focus first, the window the player brings forward is theirs at once.
// Where the desktop never gives it (it refuses the window the focus), the window it holds active is
// the one the player works in once the second is over, without a click or a key.
TEST_F(HeldPressTest, ThePlayersAltTabInTheSecondTheGameWaitsIsTheirs) {
  {
    SCOPED_TRACE("the desktop answers, then the player's Alt+Tab");
    Form* bank = Open("Bank");
    report->activateWindow();
    LetTheDesktopSettle();
    EXPECT_EQ(env.Registry.CurrentForm(), report);
    EXPECT_EQ(journal->back(), "QA.Activate");
    env.Registry.Unload(bank);
    LetTheDesktopSettle();
  }
  {
    SCOPED_TRACE("the desktop never answers");
    Form* bank = Open("Bank");
    LetTheDesktopSettle();
    ActivateAsTheDesktopDoes(report);
    ASSERT_EQ(env.Registry.CurrentForm(), report);
    bank->window()->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus);
    Open("Bank");
    LetTheDesktopSettle();
    ASSERT_FALSE(bank->isActiveWindow());
    ActivateAsTheDesktopDoes(main);
    EXPECT_EQ(env.Registry.CurrentForm(), bank);
    clock.Advance(1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return env.Registry.CurrentForm() == main; }, 2000));
    EXPECT_EQ(env.Registry.ActiveForm(), main);
  }
}

}  // namespace
}  // namespace krvg::testing
