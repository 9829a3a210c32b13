// The communication windows whose own clocks run while the player works in them, left from inside
// a box's loop with the clock going: nothing of the window that is gone runs.
#include <functional>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "support/memo_parties.h"
#include "support/windows/left_in_a_box.h"
#include "ui/communication/browser_window.h"
#include "ui/communication/fake_page_view.h"
#include "ui/communication/memo_window.h"
#include "ui/communication/register_windows.h"
#include "ui/framework/window_test_support.h"

namespace krvg::testing {
namespace {

class LeavingWithAClockGoingTest : public WindowTest {
 protected:
  LeavingWithAClockGoingTest() {
    SetUpMemoParties(game, folder.path());
    game.GameDate = MemoTestDate();
    ui_communication::RegisterWindows(env, {views.Factory()});
  }

  FakePageViews views;
};

// A window left from inside a box's loop (a question it asked, its shortcut menu's choice) with
// its clock going stands until the box has closed, and its clock runs nothing meanwhile: the memo
// icons blink no more, the browser's caption is written no more.
TEST_F(LeavingWithAClockGoingTest, TheClockOfAWindowThatIsGoneRunsNothing) {
  const WindowWithAClock cases[] = {
      {"the memos' blinking, an unread memo in the inbox",
       [this]() -> Form* {
         EXPECT_TRUE(env.Memos.DeliverMemo(MemoFrom(2, 1, "Prices", "Up")));
         return Open(kMemorandumClass);
       },
       [](Form& w) -> QTimer& { return dynamic_cast<Memorandum&>(w).Timer1; },
       [this](Form& w) { env.Registry.Unload(&w); }},
      {"the browser's caption, left by its close box while a page loads",
       [this]() -> Form* {
         OpenBrowserAt(env, "https://example.org/", false);
         auto* browser = dynamic_cast<frmBrowser*>(env.Registry.Existing(kBrowserClass));
         if (!browser) return nullptr;
         // The player types an address and presses Enter.
         browser->cboAddress->setEditText("https://example.org/news");
         QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
         QCoreApplication::sendEvent(browser->cboAddress->lineEdit(), &enter);
         return browser;
       },
       [](Form& w) -> QTimer& { return dynamic_cast<frmBrowser&>(w).timTimer; },
       [](Form& w) { w.window()->close(); }},
  };
  for (const WindowWithAClock& c : cases) ExpectItsClockRunsNothingOnceLeftInABox(c);
}

}  // namespace
}  // namespace krvg::testing
