// The player opens a window with a figure breakdown or a cell hint, brings the main window forward
// over it (Alt+Tab), opens another window from the main menu and leaves it, and brings the first
// window back: by the desktop's activation (Alt+Tab again, the window manager's list), by a click
// on it, or by a key the desktop sends it before the game has taken up its activation. The window
// is the one they work in: it is current before its handlers take the press or the key, the
// breakdown or the hint shows on it, and the game goes on. The main window brought forward runs
// its own activation. The game is the authored world played into its second year; the windows are
// the program's, and the clicks and keys reach them as the player's do.
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>

#include "app/played_game.h"
#include "platform/flex_grid.h"
#include "platform/vb_image.h"
#include "platform/vb_option.h"
#include "ui/overviews/fin_overview_logic.h"
#include "ui/overviews/fin_overview_window.h"

namespace krvg::testing {
namespace {

using BringingAWindowForward = PlayedIntoTheSecondYear;

// A cell of one of the window's grids, and the pop-up its press shows.
struct Spot {
  QPointer<FlexGrid> grid;
  int row = 0;
  int col = 0;
};

// The first cell in view, of the window's grids on show, whose press shows the window's pop-up
// while the window is the one the player works in.
std::optional<Spot> FirstCellThatShowsThePopup(Form& window) {
  FlexGrid* popup = PopupOf(window);
  if (!popup) return std::nullopt;
  for (FlexGrid* grid : window.findChildren<FlexGrid*>()) {
    if (grid == window.MSFlexGrid100() || grid == window.MSFlexGrid200() || !grid->isVisible()) continue;
    const QRect view = grid->viewport()->rect();
    for (int row = 0; row < grid->Rows(); ++row) {
      if (grid->RowTopPixels(row) >= view.bottom()) break;
      for (int col = 0; col < grid->Cols(); ++col) {
        if (grid->ColLeftPixels(col) >= view.right()) break;
        if (grid->RowHeightPixels(row) <= 0 || grid->ColWidthPixels(col) <= 0) continue;
        MouseOnCell(grid, row, col, QEvent::MouseButtonPress);
        const bool shows = popup->isVisible();
        MouseOnCell(grid, row, col, QEvent::MouseButtonRelease);
        if (shows) return Spot{grid, row, col};
      }
    }
  }
  return std::nullopt;
}

// The financial overviews show their figures once the player has chosen a statement (the current
// balance sheets), and again after the Refresh that each activation asks for.
void ChooseTheBalanceSheets(Form& window) {
  auto& overview = dynamic_cast<FinOverviewWindow&>(window);
  constexpr int kBalanceSheets = 0;
  const int list = *OverviewListOfView(kBalanceSheets);
  overview.Option1[size_t(list)]->SetValue(true);
  overview.Combo1[size_t(list)]->setCurrentIndex(OverviewItemOfView(kBalanceSheets));
  overview.Combo1_Click(list);
}
void ClickRefresh(Form& window) { ClickOn(dynamic_cast<FinOverviewWindow&>(window).refreshbutton); }

TEST_F(BringingAWindowForward, AWindowBroughtBackAfterAMainMenuWindowCameAndWentTakesTheClickAndTheKey) {
  struct Window {
    const char* menuItem;
    std::function<void(Form&)> opened = [](Form&) {};       // what the player does first
    std::function<void(Form&)> cameBack = [](Form&) {};     // and once back, before the press
  };
  const Window windows[] = {
      {"Current Balance Sheet"},
      {"Current Profit and Loss Account"},
      {"Financial Overviews", ChooseTheBalanceSheets, ClickRefresh},
      {"Sales Reports"},
      {"Quarterly Bank &Statement"},
      {"Profitability Breakdown &Report"},
      {"&Material Flow and Capacity Report"},
      {"&Market Decisions ..."},
      {"&Production and Purchasing Decisions ..."},
      {"&Transport Decisions ..."},
      {"&Investment Decisions ..."},
  };
  struct Leave {
    const char* name;
    std::function<void(Form& surveys)> leave;
  };
  const Leave leaves[] = {
      {"Esc", [](Form& s) { SendKeyTo(s.window(), Qt::Key_Escape, Qt::NoModifier, "\x1b"); }},
      {"the quit picture", [](Form& s) { ClickOn(s.Image1()); }},
      {"the close box", [](Form& s) { s.window()->close(); }},
  };
  enum class Back { DesktopActivation, Click, Key };
  struct WayBack {
    const char* name;
    Back way;
  };
  const WayBack ways[] = {
      {"the desktop's activation", Back::DesktopActivation},
      {"a click on it", Back::Click},
      {"a key the desktop sends it", Back::Key},
  };
  for (const Window& w : windows) {
    const char* item = w.menuItem;
    // Where a press shows the pop-up, found on a window opened afresh and left.
    Form* first = OpenFromTheMenu(env, item);
    ASSERT_NE(first, nullptr) << item;
    w.opened(*first);
    LetTheDesktopSettle();
    const std::optional<Spot> spot = FirstCellThatShowsThePopup(*first);
    ASSERT_TRUE(spot.has_value()) << item << ": no cell shows a breakdown or a hint";
    const int row = spot->row;
    const int col = spot->col;
    const QString gridName = spot->grid->objectName();
    const int gridIndex = int(first->findChildren<FlexGrid*>().indexOf(spot->grid.data()));
    first->window()->close();
    LetTheDesktopSettle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (const Leave& leave : leaves) {
      for (const WayBack& back : ways) {
        SCOPED_TRACE(std::string(item) + ", surveys left by " + leave.name + ", back by " + back.name);
        Form* window = OpenFromTheMenu(env, item);
        ASSERT_NE(window, nullptr);
        w.opened(*window);
        LetTheDesktopSettle();
        FlexGrid* grid = window->findChildren<FlexGrid*>().at(gridIndex);
        ASSERT_EQ(grid->objectName(), gridName);
        FlexGrid* popup = PopupOf(*window);

        // Alt+Tab to the main window; a window opened from its menu, and left.
        ActivateAsTheDesktopDoes(main);
        EXPECT_EQ(env.Registry.CurrentForm(), main);
        TriggerMenuItems(*main, "&Ordering Surveys ...");
        QCoreApplication::processEvents();
        Form* surveys = env.Registry.CurrentForm();
        ASSERT_TRUE(surveys && surveys->ClassName() == "OrdSurv");
        LetTheDesktopSettle();
        leave.leave(*surveys);
        LetTheDesktopSettle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(env.Registry.CurrentForm(), main);
        ASSERT_TRUE(window->isVisible());

        switch (back.way) {
          case Back::DesktopActivation:
            ActivateAsTheDesktopDoes(window);
            EXPECT_EQ(env.Registry.CurrentForm(), window);
            break;
          case Back::Click:
            break;  // the press on the cell is the click
          case Back::Key:
            SendKeyTo(window->window(), Qt::Key_Right);
            EXPECT_EQ(env.Registry.CurrentForm(), window);
            break;
        }
        w.cameBack(*window);
        MouseOnCell(grid, row, col, QEvent::MouseButtonPress);
        EXPECT_TRUE(env.Breaches.empty()) << env.Breaches.front();
        EXPECT_EQ(env.Registry.CurrentForm(), window);
        EXPECT_TRUE(popup->isVisible()) << "the press showed no breakdown or hint on the window";
        MouseOnCell(grid, row, col, QEvent::MouseButtonRelease);
        LetTheDesktopSettle();
        ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_Left));
        EXPECT_EQ(env.Registry.CurrentForm(), window);
        ASSERT_TRUE(env.Breaches.empty()) << env.Breaches.front();

        window->window()->close();
        LetTheDesktopSettle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(env.Registry.CurrentForm(), main);
      }
    }
  }
}

// Alt+Tab from a report to the main window runs the main window's activation: it is current, and
// the return sound plays once. Alt+Tab back to the report is its deactivation, which hides the
// settings panel the player had opened on it.
TEST_F(BringingAWindowForward, TheMainWindowBroughtForwardRunsItsActivationAndItsDeactivationHidesItsPanels) {
  Form* report = OpenFromTheMenu(env, "Current Balance Sheet");
  ASSERT_NE(report, nullptr);
  LetTheDesktopSettle();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first Alt+Tab" : "second Alt+Tab");
    fakes.Sound.Played.clear();
    ActivateAsTheDesktopDoes(main);
    EXPECT_EQ(env.Registry.CurrentForm(), main);
    EXPECT_EQ(std::count(fakes.Sound.Played.begin(), fakes.Sound.Played.end(), 11), 1);

    TriggerMenuItems(*main, "Screen Update Interval");
    QCoreApplication::processEvents();
    auto* panel = main->ControlAs<QWidget>("Frame1", 4);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());

    ActivateAsTheDesktopDoes(report);
    EXPECT_EQ(env.Registry.CurrentForm(), report);
    EXPECT_FALSE(panel->isVisible());
  }
  EXPECT_TRUE(env.Breaches.empty());
}

}  // namespace
}  // namespace krvg::testing
