// The shortcut menu on a window and the navigation behind its entries.
#include <QAction>
#include <QMenu>

#include "ui/framework/shortcut_menu.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

using Calls = std::vector<std::string>;

class NavigationTest : public WindowTest {
 protected:
  std::vector<std::string> Since(size_t mark) const {
    return std::vector<std::string>(journal->begin() + static_cast<long>(mark), journal->end());
  }
};

// The quarter runs 1, 2, 1, so entries 13 to 15 must turn on at quarter 2 and off again when it
// drops back. That shows their state is worked out afresh on each show, not kept from the last
// one. Entry 11 stays enabled in every quarter.
TEST_F(NavigationTest, QuarterlyReportsAreOfferedFromTheSecondQuarter) {
  Form* market = Open("market");
  for (int quarter : {1, 2, 1}) {
    game.CurrentQuarter = static_cast<int16_t>(quarter);
    ShowShortcutMenu(env);
    for (int entry : {13, 14, 15}) EXPECT_EQ(market->menuselection(entry)->isEnabled(), quarter >= 2) << entry;
    EXPECT_TRUE(market->menuselection(11)->isEnabled());
  }
  // One pop-up is counted for each of the three ShowShortcutMenu calls.
  EXPECT_EQ(menusPoppedUp, 3);
}

TEST_F(NavigationTest, MenuIsWordedAndHiddenAsTheWindowsDesignHasIt) {
  // Captions belong to the window's class: Finance words entry 22 its own way, and Transp does the
  // same for entry 5.
  EXPECT_EQ(Open("Finance")->menuselection(22)->text(), "Display Market Surveys");
  Form* transp = Open("Transp");
  ASSERT_NE(transp->Menushortcut(), nullptr);
  EXPECT_EQ(transp->menuselection(5)->text(), "Liquidity Management Decisions");
  // Entry 2 is hidden in Transp's design. Entry 6 is a separator, built with empty text.
  EXPECT_FALSE(transp->menuselection(2)->isVisible());
  EXPECT_TRUE(transp->menuselection(6)->isSeparator());
  EXPECT_TRUE(transp->menuselection(6)->text().isEmpty());
  // The control looked up by the name "MENUSHORTCUT" must be the same menu object as
  // Menushortcut().
  EXPECT_EQ(transp->ControlAs<QMenu>("MENUSHORTCUT"), transp->Menushortcut());
  // Choosing an item navigates.
  transp->menuselection(11)->trigger();
  // Entry 11 from Transp shows Sales_report and unloads Transp. Finance was opened earlier but is
  // not the previous window, so it stays loaded.
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "Sales_report");
  EXPECT_FALSE(env.Registry.IsLoaded("Transp"));
  EXPECT_TRUE(env.Registry.IsLoaded("Finance"));
}

// Each of these entries only brings up the edition notice. The box is cleared on every pass, so a
// count of 1 belongs to that one entry. An empty journal since the mark means no Load, Activate or
// Unload ran, and MemoDialog is left loaded.
TEST_F(NavigationTest, EditionNoticeChangesNothing) {
  Open("Sales_report");
  env.Registry.Load("MemoDialog");
  for (int entry : {18, 19, 22, 25, 26}) {
    fakes.MessageBox.Clear();
    const size_t mark = journal->size();
    NavigateToMenuEntry(env, entry);
    ASSERT_EQ(fakes.MessageBox.Count(), 1u) << entry;
    EXPECT_EQ(fakes.MessageBox.Last().Title, "KRVG Demo");
    EXPECT_EQ(fakes.MessageBox.Last().Prompt, "This Menu Item is not available in the Demo Version of KRVG.");
    EXPECT_EQ(fakes.MessageBox.Last().Icon, vbInformation);
    EXPECT_EQ(Since(mark), Calls{}) << entry;
    EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "Sales_report");
    EXPECT_TRUE(env.Registry.IsLoaded("MemoDialog"));
  }
  // Separators do nothing either.
  NavigateToMenuEntry(env, 6);
  // Entry 99 lies past the end of the table, and like separator 6 it leaves the current window in
  // place.
  NavigateToMenuEntry(env, 99);
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "Sales_report");
}

// BS starts in view 20. Entry 7 switches it to view 0 by rebuilding the same object in place: the
// journal shows Load and Activate but no Unload, and the current form pointer does not change.
// Entry 5 then switches it back to view 20.
TEST_F(NavigationTest, CurrentBalanceSheetFromTheLiquidityViewRebuildsTheSameWindow) {
  env.ViewOf("BS") = 20;
  Form* bs = Open("BS");
  const size_t mark = journal->size();
  NavigateToMenuEntry(env, 7);
  EXPECT_EQ(env.ViewOf("BS"), 0);
  EXPECT_EQ(env.Registry.CurrentForm(), bs);
  EXPECT_TRUE(env.Registry.IsLoaded("BS"));
  EXPECT_EQ(Since(mark), (Calls{"BS.Load", "BS.Activate"}));
  NavigateToMenuEntry(env, 5);
  EXPECT_EQ(env.ViewOf("BS"), 20);
  EXPECT_EQ(env.Registry.CurrentForm(), bs);
}

TEST_F(NavigationTest, MarketFromTheSalesReportUnloadsItAndTheReplyDialog) {
  Open("Sales_report");
  env.Registry.Load("MemoDialog");
  const size_t mark = journal->size();
  // Entry 0 from the sales report unloads both the previous window and the reply dialog.
  NavigateToMenuEntry(env, 0);
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "market");
  EXPECT_FALSE(env.Registry.IsLoaded("Sales_report"));
  EXPECT_FALSE(env.Registry.IsLoaded("MemoDialog"));
  // The new window is loaded and shown before the old one goes; the old one's Unload runs last.
  EXPECT_EQ(Since(mark), (Calls{"market.Load", "market.Activate", "MemoDialog.Unload", "Sales_report.Unload"}));
}

TEST_F(NavigationTest, TheMainWindowAndTheMemoWindowsReplyDialog) {
  Open("KRVGDemo");
  // Entry 9 opens PL in view 7. KRVGDemo, the previous window, stays loaded next to it.
  NavigateToMenuEntry(env, 9);
  EXPECT_EQ(env.ViewOf("PL"), 7);
  EXPECT_TRUE(env.Registry.IsLoaded("KRVGDemo"));
  EXPECT_TRUE(env.Registry.IsLoaded("PL"));
  // Leaving the memo window: the memo window goes (its own Unload closes the dialog).
  Open("Memorandum");
  env.Registry.Load("MemoDialog");
  // Leaving the memo window by entry 17 unloads Memorandum but leaves MemoDialog loaded, and shows
  // PendingDecisions.
  NavigateToMenuEntry(env, 17);
  EXPECT_FALSE(env.Registry.IsLoaded("Memorandum"));
  EXPECT_TRUE(env.Registry.IsLoaded("MemoDialog"));
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "PendingDecisions");
}

TEST_F(NavigationTest, DeclinedQuitLeavesThePlayerOnTheMainWindow) {
  Open("QA");
  const size_t mark = journal->size();
  // Entry 28 loads and activates the main window and then calls its quit1. With the quit declined,
  // QA is unloaded last and KRVGDemo stays current.
  NavigateToMenuEntry(env, 28);
  EXPECT_EQ(env.Registry.CurrentForm()->ClassName(), "KRVGDemo");
  EXPECT_FALSE(env.Registry.IsLoaded("QA"));
  EXPECT_EQ(Since(mark), (Calls{"KRVGDemo.Load", "KRVGDemo.Activate", "KRVGDemo.quit1", "QA.Unload"}));
}

}  // namespace
}  // namespace krvg::testing
