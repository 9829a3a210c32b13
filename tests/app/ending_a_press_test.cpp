// A press ends only when the player leaves its window. The cash-flow tool window that takes the focus
// for the balance sheet (at the sheet's activation, at a redraw) leaves the player on the sheet: a
// figure held shows its breakdown until the button goes up. A box that comes up while a button is held
// takes the release the desktop gives, so what the press showed goes as the box comes up. And a window
// left through its own shortcut menu, from a right button let go off the window, is gone for good:
// one release brings up one menu, and the next click lands on the window chosen. The game is the
// authored world played into its second year; the windows are the program's, and the clicks and keys
// reach them as the player's do.
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "app/played_game.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/vb_label.h"
#include "ui/framework/cash_flow.h"
#include "ui/framework/window_capabilities.h"
#include "ui/main/main_window.h"
#include "ui/production/production_window.h"
#include "ui/statements/balance_sheet_window.h"

namespace krvg::testing {
namespace {

constexpr int vbNo = 7;

class EndingAPress : public PlayedIntoTheSecondYear {
 protected:
  Form* Open(const char* menuItem) {
    ActivateAsTheDesktopDoes(main);
    Form* opened = OpenFromTheMenu(env, menuItem);
    LetTheDesktopSettle();
    return opened;
  }
};

// The row of a grid that carries `caption`, or -1.
int RowCaptioned(FlexGrid* grid, const QString& caption) {
  for (int row = 0; row < grid->Rows(); ++row)
    for (int col = 0; col < grid->Cols(); ++col)
      if (grid->TextMatrix(row, col).trimmed() == caption) return row;
  return -1;
}

// A figure of the balance sheet held while the cash-flow window is on: the sheet's activation at the
// press and a game day's redraw while it is held give the focus to the tool window, and the breakdown
// stays until the release, which hides it before the right button's shortcut menu comes up.
TEST_F(EndingAPress, TheBalanceSheetsBreakdownShowsForAsLongAsItsFigureIsHeld) {
  struct Case {
    const char* name;
    bool cashFlowOn;
    Qt::MouseButton button;
  };
  const Case cases[] = {
      {"the left button, the cash-flow window on", true, Qt::LeftButton},
      {"the right button, the cash-flow window on", true, Qt::RightButton},
      {"the right button", false, Qt::RightButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.CashFlowShown = false;
    auto* sheet = dynamic_cast<BalanceSheetWindow*>(Open("Current Balance Sheet"));
    ASSERT_NE(sheet, nullptr);
    FlexGrid* breakdown = sheet->MSFlexGrid200();
    ASSERT_NE(breakdown, nullptr);
    Form* cashFlow = nullptr;
    if (c.cashFlowOn) {
      // Alt+Tab twice gives the keys back to the sheet's key catcher; then Ctrl+Shift+C.
      ActivateAsTheDesktopDoes(main);
      ActivateAsTheDesktopDoes(sheet);
      ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03"));
      LetTheDesktopSettle();
      cashFlow = env.Registry.Existing(kCashFlowClass);
      ASSERT_TRUE(cashFlow && cashFlow->isVisible() && cashFlow->isActiveWindow());
    }
    int menus = 0;
    bool breakdownAtTheMenu = true;
    env.PopupMenu = [&](QMenu&) {
      ++menus;
      breakdownAtTheMenu = breakdown->isVisible();
    };
    FlexGrid* assets = sheet->MsflexGrid1[0];
    const int row = RowCaptioned(assets, "Current Bank Account (Debit)");
    ASSERT_GE(row, 0);
    QWidget* top = sheet->window();
    const QPoint at = WhereItShows(top, assets->viewport(), CellMiddle(assets, row, assets->Cols() - 1));

    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonPress, c.button));
    LetTheDesktopSettle();
    EXPECT_TRUE(breakdown->isVisible()) << "the press showed no breakdown";
    if (cashFlow) {
      EXPECT_TRUE(cashFlow->isActiveWindow());
    }
    // A game day's redraw while the button is held.
    sheet->update_display(0);
    LetTheDesktopSettle();
    EXPECT_TRUE(breakdown->isVisible()) << "the redraw put the breakdown away";
    EXPECT_EQ(env.Registry.CurrentForm(), sheet);

    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonRelease, c.button));
    LetTheDesktopSettle();
    EXPECT_FALSE(breakdown->isVisible());
    EXPECT_EQ(menus, c.button == Qt::RightButton ? 1 : 0);
    if (menus) {
      EXPECT_FALSE(breakdownAtTheMenu) << "the breakdown stood behind the menu";
    }
    ASSERT_TRUE(env.Breaches.empty()) << env.Breaches.front();

    env.PopupMenu = [](QMenu&) {};
    if (cashFlow) cashFlow->hide();
    env.CashFlowShown = false;
    env.Registry.Unload(sheet);
    LetTheDesktopSettle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A box that comes up while a button is held: the main window's quit question while the scenario
// label is held, and the production window's question whether to cancel the order its own press
// asks. What the press showed goes as the box comes up, though the release never reaches the control.
TEST_F(EndingAPress, ABoxThatComesUpWhileAButtonIsHeldPutsAwayWhatThePressShowed) {
  fakes.MessageBox.OnScreen = true;
  {
    SCOPED_TRACE("the scenario description, then the quit question");
    ActivateAsTheDesktopDoes(main);
    auto* demo = dynamic_cast<KRVGDemo*>(main);
    ASSERT_NE(demo, nullptr);
    VbLabel* label = demo->Label7[2];
    Mouse(label, QEvent::MouseButtonPress, label->rect().center());
    ASSERT_TRUE(demo->Picture2->isVisible());
    bool shownWhileAsked = true;
    fakes.MessageBox.WhileOpen = [&](const MessageBoxCall&) { shownWhileAsked = demo->Picture2->isVisible(); };
    fakes.MessageBox.ScriptAnswer(vbNo);
    const size_t asked = fakes.MessageBox.Count();
    ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_Escape, Qt::NoModifier, "\x1b"));
    ASSERT_EQ(fakes.MessageBox.Count(), asked + 1) << "Esc asked nothing";
    EXPECT_FALSE(shownWhileAsked);
    EXPECT_FALSE(demo->Picture2->isVisible());
    // The release, had it come, was the box's: one that comes now shows nothing either.
    Mouse(label, QEvent::MouseButtonRelease, label->rect().center());
    EXPECT_FALSE(demo->Picture2->isVisible());
  }
  {
    SCOPED_TRACE("an order's cancel question");
    auto* production = dynamic_cast<ProductionWindow*>(Open("&Production and Purchasing Decisions ..."));
    ASSERT_NE(production, nullptr);
    FlexGrid* orders = production->MsflexGrid3[0];
    FlexGrid* hint = production->MSFlexGrid100();
    ASSERT_TRUE(orders && hint);
    // The Cancel cell of the first order listed: the press there asks.
    fakes.MessageBox.OnScreen = false;
    fakes.MessageBox.WhileOpen = nullptr;
    std::optional<QPoint> cancel;
    for (int col = 0; col < orders->Cols() && !cancel; ++col) {
      const size_t asked = fakes.MessageBox.Count();
      const QPoint at = CellMiddle(orders, 1, col);
      fakes.MessageBox.ScriptAnswer(vbNo);
      Mouse(orders->viewport(), QEvent::MouseButtonPress, at);
      Mouse(orders->viewport(), QEvent::MouseButtonRelease, at);
      if (fakes.MessageBox.Count() > asked) cancel = at;
      else fakes.MessageBox.Clear();
    }
    ASSERT_TRUE(cancel.has_value()) << "no order of the played game asks to be cancelled";
    LetTheDesktopSettle();

    fakes.MessageBox.OnScreen = true;
    bool hintWhileAsked = true;
    fakes.MessageBox.WhileOpen = [&](const MessageBoxCall&) { hintWhileAsked = hint->isVisible(); };
    fakes.MessageBox.ScriptAnswer(vbNo);
    const size_t asked = fakes.MessageBox.Count();
    Mouse(orders->viewport(), QEvent::MouseButtonPress, *cancel);
    ASSERT_EQ(fakes.MessageBox.Count(), asked + 1);
    EXPECT_FALSE(hintWhileAsked);
    EXPECT_FALSE(hint->isVisible());
    Mouse(orders->viewport(), QEvent::MouseButtonRelease, *cancel);
    EXPECT_FALSE(hint->isVisible());
  }
  fakes.MessageBox.WhileOpen = nullptr;
  ASSERT_TRUE(env.Breaches.empty()) << env.Breaches.front();
}

// Where the right button brings up the window's shortcut menu on one of its frames or its surface:
// the first group box that does so, at a place where no control lies, else the bare surface.
std::optional<QPoint> MenuPlaceOf(Form& window, int& menus) {
  QWidget* top = window.window();
  std::vector<QWidget*> candidates;
  for (QGroupBox* frame : window.findChildren<QGroupBox*>())
    if (frame->isVisible() && frame->window() == top) candidates.push_back(frame);
  candidates.push_back(&window);
  for (QWidget* w : candidates) {
    for (int y = 4; y < w->height(); y += 8) {
      std::optional<QPoint> at;
      for (int x = 4; x < w->width() && !at; x += 8)
        if (!w->childAt(x, y) && w->rect().contains(x, y) && top->rect().contains(w->mapTo(top, QPoint(x, y))))
          at = w->mapTo(top, QPoint(x, y));
      if (!at) continue;
      const int before = menus;
      SendClickAt(top, *at, Qt::RightButton);
      LetTheDesktopSettle();
      if (menus > before) return at;
      break;
    }
  }
  return std::nullopt;
}

// A window left through its own shortcut menu: the right button pressed on a frame or the surface,
// the window manager activating the window meanwhile, the button let go over the title bar, off the
// window; the entry chosen with the keys in the menu's own loop. One menu comes up, the window chosen
// opens and the window left is gone, its shell with it; the player's next click there is whole.
TEST_F(EndingAPress, AWindowLeftThroughItsShortcutMenuIsGoneAndTheNextClickIsWhole) {
  const char* windows[] = {
      "&Memos",
      "&Transport Decisions ...",
      "&Financial Decisions ...",
      "&Production and Purchasing Decisions ...",
      "&Investment Decisions ...",
      "Current Balance Sheet",
      "Sales Reports",
      "&Pending Decisions",
      "Quarterly Bank &Statement",
  };
  const QString choice = "Current Profit and Loss Account";
  int menus = 0;
  bool choose = false;
  env.PopupMenu = [&](QMenu& menu) {
    ++menus;
    if (std::exchange(choose, false))
      for (QAction* entry : menu.actions())
        if (entry->text() == choice) entry->trigger();
    // The menu's own loop turns while it is up, as it does on the desktop.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
  };
  for (const char* item : windows) {
    SCOPED_TRACE(item);
    QPointer<Form> left = Open(item);
    ASSERT_FALSE(left.isNull());
    ASSERT_EQ(env.Registry.CurrentForm(), left.data());
    const std::optional<QPoint> at = MenuPlaceOf(*left, menus);
    ASSERT_TRUE(at.has_value()) << "no place brings up the shortcut menu";
    QWidget* top = left->window();

    const int before = menus;
    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, *at, QEvent::MouseButtonPress, Qt::RightButton));
    ActivateAsTheDesktopDoes(top);
    choose = true;
    ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, QPoint(at->x(), -12), QEvent::MouseButtonRelease, Qt::RightButton));
    LetTheDesktopSettle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(menus, before + 1);
    EXPECT_TRUE(left.isNull()) << "the window left stands";
    Form* chosen = env.Registry.CurrentForm();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->ClassName(), "PL");
    ASSERT_TRUE(env.Breaches.empty()) << env.Breaches.front();

    // The next click, on the window chosen: its own menu, once.
    const std::optional<QPoint> bare = BareSurfaceOf(*chosen);
    ASSERT_TRUE(bare.has_value());
    ASSERT_NO_FATAL_FAILURE(SendClickAt(chosen->window(), chosen->mapTo(chosen->window(), *bare), Qt::RightButton));
    LetTheDesktopSettle();
    EXPECT_EQ(menus, before + 2);
    ASSERT_TRUE(env.Breaches.empty()) << env.Breaches.front();

    ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_Escape, Qt::NoModifier, "\x1b"));
    LetTheDesktopSettle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace krvg::testing
