// The player presses a mouse button on a window of the game and, before letting go, brings another
// window of the game forward (Alt+Tab, the window manager's list). The click was the pressed
// window's: its release opens no editor, no shortcut menu and no comments on the window brought
// forward, which is current and shows nothing of the press, and takes its own next click as ever;
// the pressed window's pop-up is gone. A release that comes without its press runs nothing either.
// While the desktop catches up with a window the game has just opened, a key or a shortcut sent to
// the window beneath reaches nobody, the main window's own Esc included; the player's own Alt+Tab
// in that second is theirs. The game is the authored world played into its second year; the
// windows are the program's, and the clicks and keys reach them as the player's do.
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/played_game.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "platform/vb_label.h"
#include "ui/logs/pending_decisions_window.h"
#include "ui/main/main_window.h"
#include "ui/overviews/price_dev_window.h"
#include "ui/transport/transport_window.h"

namespace krvg::testing {
namespace {

using HoldingAPressAcrossWindows = PlayedIntoTheSecondYear;

// Where and with which button the player presses on a window.
struct PressPlace {
  QPointer<QWidget> control;
  QPoint at;  // in the control's pixels
  Qt::MouseButton button = Qt::LeftButton;
};

// The first cell in view, of the window's grids on show, for which `shows` holds after a click
// of the player's on it (the click's own effect is then put away by `putAway`).
std::optional<PressPlace> FirstCellWhere(Form& window, const std::function<bool()>& shows,
                                         const std::function<void()>& putAway, bool pressOnly) {
  QWidget* top = window.window();
  for (FlexGrid* grid : window.findChildren<FlexGrid*>()) {
    if (grid == window.MSFlexGrid100() || grid == window.MSFlexGrid200() || !grid->isVisible()) continue;
    const QRect view = grid->viewport()->rect();
    for (int row = grid->FixedRows(); row < grid->Rows(); ++row) {
      if (grid->RowTopPixels(row) >= view.bottom()) break;
      for (int col = grid->FixedCols(); col < grid->Cols(); ++col) {
        if (grid->ColLeftPixels(col) >= view.right()) break;
        if (grid->RowHeightPixels(row) <= 0 || grid->ColWidthPixels(col) <= 0) continue;
        const QPoint at = CellMiddle(grid, row, col);
        const QPoint inTop = WhereItShows(top, grid->viewport(), at);
        SendMouseAt(top, inTop, QEvent::MouseButtonPress);
        bool found = pressOnly && shows();
        SendMouseAt(top, inTop, QEvent::MouseButtonRelease);
        found = found || (!pressOnly && shows());
        putAway();
        LetTheDesktopSettle();
        if (found) return PressPlace{grid->viewport(), at};
      }
    }
  }
  return std::nullopt;
}

bool Shows(const QWidget* control) { return control && control->isVisible(); }

// Where the window's bare background takes a right click: the main window's client area below its
// pictures, another window's own surface where no control lies.
std::optional<PressPlace> BackgroundOf(Form& window) {
  if (auto* main = dynamic_cast<KRVGDemo*>(&window))
    return PressPlace{main->Client, QPoint(2, main->Client->height() - 2), Qt::RightButton};
  const std::optional<QPoint> bare = BareSurfaceOf(window);
  if (!bare) return std::nullopt;
  return PressPlace{&window, *bare, Qt::RightButton};
}

// What the player presses, on which window.
struct Press {
  const char* name;
  const char* menuItem;  // nullptr: the main window
  std::function<std::optional<PressPlace>(Form&)> place;
};

// The window brought forward while the button is held, and what its next click does.
struct Forward {
  const char* name;
  const char* menuItem;  // nullptr: the main window
};

class HoldingAPressAcrossWindowsTable : public HoldingAPressAcrossWindows {
 protected:
  // The window the menu item opens from the main window, the main window for none.
  Form* OpenOrMain(const char* item) {
    ActivateAsTheDesktopDoes(main);
    if (!item) return main;
    Form* opened = OpenFromTheMenu(env, item);
    LetTheDesktopSettle();
    return opened;
  }
  // Every window but the main window closed, the player back on the main window.
  void BackToTheMainWindow() {
    for (int pass = 0; pass < 4; ++pass) {
      Form* current = env.Registry.CurrentForm();
      if (!current || current == main) break;
      current->window()->close();
      LetTheDesktopSettle();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const char* name :
         {"Gazette", "Fin_Overview", "QA", "Bank", "BS", "Sales_report", "Transp", "Finance", "PendingDecisions", "PriceDev"})
      if (Form* left = env.Registry.Existing(name)) env.Registry.Unload(left);
    LetTheDesktopSettle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ActivateAsTheDesktopDoes(main);
  }
  int menus = 0;
};

TEST_F(HoldingAPressAcrossWindowsTable, AReleaseAfterAnotherWindowCameForwardRunsNothing) {
  env.PopupMenu = [this](QMenu&) { ++menus; };
  const auto editorCell = [](Form& w) {
    QLineEdit* editor = w.TextGrid();
    return FirstCellWhere(w, [editor] { return Shows(editor); }, [editor] { if (editor) editor->hide(); }, false);
  };
  const auto figure = [](Form& w) {
    FlexGrid* popup = PopupOf(w);
    return FirstCellWhere(w, [popup] { return Shows(popup); }, [] {}, true);
  };
  const auto background = [](Form& w) { return BackgroundOf(w); };
  const auto rightOnAGrid = [&figure](Form& w) -> std::optional<PressPlace> {
    std::optional<PressPlace> place = figure(w);
    if (place) place->button = Qt::RightButton;
    return place;
  };
  const auto button = [](const char* name, int index) {
    return [name, index](Form& w) -> std::optional<PressPlace> {
      auto* b = w.ControlAs<QAbstractButton>(name, index);
      if (!Shows(b) || !b->isEnabled()) return std::nullopt;
      return PressPlace{b, b->rect().center()};
    };
  };
  const Press presses[] = {
      {"a decision cell of the transport window", "&Transport Decisions ...", editorCell},
      {"a decision cell of the finance window", "&Financial Decisions ...", editorCell},
      {"a figure of the balance sheet", "Current Balance Sheet", figure},
      {"a figure of the sales report", "Sales Reports", figure},
      {"the right button on the main window's background", nullptr, background},
      {"the right button on the balance sheet's background", "Current Balance Sheet", background},
      {"the right button on a grid of the sales report", "Sales Reports", rightOnAGrid},
      {"the log panel's button of the transport window", "&Transport Decisions ...", button("logbutton", 0)},
      {"the comments button of the transport window", "&Transport Decisions ...",
       [](Form& w) -> std::optional<PressPlace> {
         QPushButton* b = w.CommentsButton();
         if (!b) return std::nullopt;
         b->show();  // the comments of the window are there to read
         return PressPlace{b, b->rect().center()};
       }},
  };
  const Forward forwards[] = {
      {"the main window", nullptr},
      {"a report", "Profitability Breakdown &Report"},
      {"the Gazette", "&KRVG Gazette"},
      {"the financial overview", "Financial Overviews"},
      {"the bank statement, without an editor", "Quarterly Bank &Statement"},
  };
  for (const Press& p : presses) {
    for (const Forward& f : forwards) {
      if (p.menuItem == f.menuItem) continue;
      SCOPED_TRACE(std::string(p.name) + ", held while " + f.name + " comes forward");
      Form* forward = OpenOrMain(f.menuItem);
      ASSERT_NE(forward, nullptr);
      Form* pressed = OpenOrMain(p.menuItem);
      ASSERT_NE(pressed, nullptr);
      ASSERT_TRUE(forward->isVisible());
      const std::optional<PressPlace> place = p.place(*pressed);
      ASSERT_TRUE(place.has_value()) << "nothing to press";
      ASSERT_EQ(env.Registry.CurrentForm(), pressed);
      QWidget* top = pressed->window();
      const QPoint at = WhereItShows(top, place->control, place->at);
      const int menusBefore = menus;

      ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonPress, place->button));
      ActivateAsTheDesktopDoes(forward);
      ASSERT_EQ(env.Registry.CurrentForm(), forward);
      ASSERT_NO_FATAL_FAILURE(SendMouseAt(top, at, QEvent::MouseButtonRelease, place->button));
      LetTheDesktopSettle();

      ASSERT_TRUE(env.Breaches.empty()) << env.Breaches.front();
      EXPECT_EQ(env.Registry.CurrentForm(), forward);
      EXPECT_TRUE(forward->isVisible());
      EXPECT_EQ(menus, menusBefore);
      EXPECT_FALSE(Shows(forward->TextGrid()));
      EXPECT_FALSE(Shows(forward->MSFlexGrid100()));
      EXPECT_FALSE(Shows(forward->MSFlexGrid200()));
      EXPECT_FALSE(Shows(pressed->TextGrid()));
      EXPECT_FALSE(Shows(PopupOf(*pressed)));

      // The window brought forward takes its next click: a right click on its background brings up
      // its shortcut menu (the financial overviews have none), a click on the Gazette folds it.
      if (forward->ClassName() == "Gazette") {
        ASSERT_NO_FATAL_FAILURE(SendClickAt(forward->window(), WhereItShows(forward->window(), forward, BareSurfaceOf(*forward))));
        LetTheDesktopSettle();
        EXPECT_EQ(env.Registry.Existing("Gazette"), nullptr);
      } else {
        const std::optional<PressPlace> bare = BackgroundOf(*forward);
        ASSERT_TRUE(bare.has_value());
        ASSERT_NO_FATAL_FAILURE(SendClickAt(forward->window(), WhereItShows(forward->window(), bare->control, bare->at), Qt::RightButton));
        LetTheDesktopSettle();
        EXPECT_EQ(menus, menusBefore + (forward->Menushortcut() ? 1 : 0));
      }
      ASSERT_TRUE(env.Breaches.empty()) << env.Breaches.front();
      BackToTheMainWindow();
    }
  }
}

// What a window's own press shows (the main window's scenario description, the pending-decisions
// calendar's zoomed cell, a corporate unit's figures on the transport map, the row a vehicle on the
// map lights up in the activities list, the price chart's values) goes when another window comes
// forward while the button is held, as at a release, and the release brings up nothing.
TEST_F(HoldingAPressAcrossWindowsTable, WhatAWindowsOwnPressShowedGoesWhenAnotherWindowComesForward) {
  env.PopupMenu = [this](QMenu&) { ++menus; };
  struct Shown {
    QWidget* control;
    QPoint at;
    std::function<bool()> shows;
  };
  const auto visible = [](QWidget* w) { return [w] { return w->isVisible(); }; };
  struct Row {
    const char* name;
    const char* menuItem;  // nullptr: the main window
    const char* forward;   // the window brought forward, opened first
    std::function<Shown(Form&)> press;
  };
  const Row rows[] = {
      {"the main window's scenario description", nullptr, "Quarterly Bank &Statement",
       [&](Form& w) {
         auto& main = dynamic_cast<KRVGDemo&>(w);
         return Shown{main.Label7[2], main.Label7[2]->rect().center(), visible(main.Picture2)};
       }},
      {"a day of the pending-decisions calendar", "&Pending Decisions", nullptr,
       [&](Form& w) {
         auto& pending = dynamic_cast<PendingDecisions&>(w);
         return Shown{pending.MsflexGrid2->viewport(), CellMiddle(pending.MsflexGrid2, 1, 1), visible(pending.Picture1)};
       }},
      {"a corporate unit on the transport map", "&Transport Decisions ...", nullptr,
       [&](Form& w) {
         auto& transport = dynamic_cast<TransportWindow&>(w);
         VbLabel* unit = transport.Label6.at(0);
         return Shown{unit, unit->rect().center(), visible(transport.MsflexGrid150)};
       }},
      {"a vehicle on the transport map", "&Transport Decisions ...", nullptr,
       [](Form& w) {
         auto& transport = dynamic_cast<TransportWindow&>(w);
         if (!transport.ActivitiesShown()) transport.Command5_Click();
         VbLabel* vehicle = transport.Label1.at(0);
         FlexGrid* list = transport.MsflexGrid3[0];
         const uint32_t back = CellBack(list, 1, 2);
         return Shown{vehicle, vehicle->rect().center(), [list, back] { return CellBack(list, 1, 2) != back; }};
       }},
      {"the price chart", "Price &Index and Prime Rate Development", nullptr,
       [&](Form& w) {
         auto& chart = dynamic_cast<PriceDev&>(w);
         return Shown{chart.Picture1, chart.Picture1->rect().center(), visible(chart.Frame5)};
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Form* forward = OpenOrMain(r.forward);
    Form* pressed = OpenOrMain(r.menuItem);
    ASSERT_TRUE(forward && pressed && forward != pressed);
    const Shown press = r.press(*pressed);
    const int menusBefore = menus;
    // Given to the control itself, as the desktop's pointer grab gives it the release too: the
    // main window's description lies beyond the small test screen.
    Mouse(press.control, QEvent::MouseButtonPress, press.at);
    ASSERT_TRUE(press.shows()) << "the press shows nothing";
    ActivateAsTheDesktopDoes(forward);
    EXPECT_FALSE(press.shows());
    Mouse(press.control, QEvent::MouseButtonRelease, press.at);
    LetTheDesktopSettle();
    EXPECT_FALSE(press.shows());
    EXPECT_EQ(env.Registry.CurrentForm(), forward);
    EXPECT_EQ(menus, menusBefore);
    ASSERT_TRUE(env.Breaches.empty()) << env.Breaches.front();
    BackToTheMainWindow();
  }
}

// A release whose press the transport window never took (the press closed a menu elsewhere, or a
// box refused it) opens no entry on its decision cell; the player's next click there does.
TEST_F(HoldingAPressAcrossWindowsTable, AReleaseWithoutItsPressOpensNoEntry) {
  Form* transport = OpenOrMain("&Transport Decisions ...");
  ASSERT_NE(transport, nullptr);
  QLineEdit* editor = transport->TextGrid();
  const std::optional<PressPlace> cell =
      FirstCellWhere(*transport, [editor] { return Shows(editor); }, [editor] { editor->hide(); }, false);
  ASSERT_TRUE(cell.has_value());
  Mouse(cell->control, QEvent::MouseButtonRelease, cell->at);
  LetTheDesktopSettle();
  EXPECT_FALSE(editor->isVisible());
  ASSERT_NO_FATAL_FAILURE(SendClickAt(transport->window(), WhereItShows(transport->window(), cell->control, cell->at)));
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(env.Breaches.empty());
}

// The player opens the balance sheet from the main window and, before the desktop has given it the
// focus, presses Esc, which still goes to the main window: its question to quit is not asked, and
// the balance sheet stays the window they work in. Alt+Tab to the main window once the desktop has
// answered, in the same second, is the player's: the main window is current and takes Esc.
TEST_F(HoldingAPressAcrossWindows, EscSentWhileTheDesktopCatchesUpAsksNothingAndTheNextAltTabIsThePlayers) {
  constexpr int vbNo = 7;
  ActivateAsTheDesktopDoes(main);
  TriggerMenuItems(*main, "Current Balance Sheet");
  Form* sheet = env.Registry.CurrentForm();
  ASSERT_TRUE(sheet && sheet->ClassName() == "BS");
  QWidget* keys = QApplication::focusWidget();
  ASSERT_TRUE(keys && keys->window() == main->window()) << "the desktop gave the balance sheet the focus at once";
  const size_t asked = fakes.MessageBox.Count();
  QTest::keyClick(keys, Qt::Key_Escape);
  EXPECT_EQ(fakes.MessageBox.Count(), asked);
  EXPECT_EQ(env.Registry.CurrentForm(), sheet);

  main->activateWindow();
  LetTheDesktopSettle();
  EXPECT_EQ(env.Registry.CurrentForm(), main);
  fakes.MessageBox.ScriptAnswer(vbNo);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(fakes.MessageBox.Count(), asked + 1);
  EXPECT_TRUE(env.Breaches.empty());
}

}  // namespace
}  // namespace krvg::testing
