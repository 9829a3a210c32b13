/*
 * Tests the shortcut menu's rules on their own, with no windows: looking entries up by index,
 * wording and hiding entries per window class, enabling entries by quarter, and planning which
 * windows a navigation unloads. The navigation tests on real windows depend on these same entry
 * numbers.
 */
#include "ui/framework/shortcut_menu_logic.h"

#include <gtest/gtest.h>

namespace krvg {
namespace {

// 8 separators, 5 notices and 15 windows make 28, and entry 28, QuitGame, belongs to none of these
// groups. Since indices 0 to 28 all resolve and 29 does not, the table holds exactly 29 entries.
// Entries 5 and 7 both show BS, in views 20 and 0. Entry 0 carries no view at all.
TEST(ShortcutMenuTable, EntriesCaptionsAndActions) {
  int separators = 0, notices = 0, windows = 0;
  for (int i = 0; i < kShortcutEntryCount; ++i) {
    const ShortcutEntry* e = FindShortcutEntry(i);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Index, i);
    if (e->Action == ShortcutAction::Separator) {
      ++separators;
      EXPECT_STREQ(e->Caption, "-");
    }
    if (e->Action == ShortcutAction::EditionNotice) ++notices;
    if (e->Action == ShortcutAction::ShowWindow) ++windows;
  }
  EXPECT_EQ(separators, 8);
  EXPECT_EQ(notices, 5);
  EXPECT_EQ(windows, 15);
  for (int i : {18, 19, 22, 25, 26}) EXPECT_EQ(FindShortcutEntry(i)->Action, ShortcutAction::EditionNotice) << i;
  EXPECT_EQ(FindShortcutEntry(-1), nullptr);
  EXPECT_EQ(FindShortcutEntry(29), nullptr);
  EXPECT_EQ(FindShortcutEntry(5)->TargetClass, "BS");
  EXPECT_EQ(FindShortcutEntry(5)->View, 20);
  EXPECT_EQ(FindShortcutEntry(7)->View, 0);
  EXPECT_EQ(FindShortcutEntry(9)->TargetClass, "PL");
  EXPECT_EQ(FindShortcutEntry(9)->View, 7);
  EXPECT_EQ(FindShortcutEntry(0)->View, std::nullopt);
  EXPECT_EQ(FindShortcutEntry(28)->Action, ShortcutAction::QuitGame);
}

TEST(ShortcutMenuTable, WindowsWordAndHideTheirOwnEntries) {
  EXPECT_EQ(ShortcutCaptionFor("Transp", 5), "Liquidity Management Decisions");
  EXPECT_EQ(ShortcutCaptionFor("market", 5), "Liquidity Actions");
  EXPECT_EQ(ShortcutCaptionFor("Finance", 22), "Display Market Surveys");
  EXPECT_EQ(ShortcutCaptionFor("KRVGDemo", 24), "KRVG Gazette");
  // Hiding is a matter of each window's design. KRVGDemo and BS hide no entry.
  EXPECT_TRUE(ShortcutEntryHiddenAtDesign("Sales_report", 10));
  EXPECT_TRUE(ShortcutEntryHiddenAtDesign("Sales_report", 11));
  EXPECT_FALSE(ShortcutEntryHiddenAtDesign("Sales_report", 12));
  EXPECT_TRUE(ShortcutEntryHiddenAtDesign("Memorandum", 25));
  for (int i = 0; i < kShortcutEntryCount; ++i) {
    EXPECT_FALSE(ShortcutEntryHiddenAtDesign("KRVGDemo", i));
    EXPECT_FALSE(ShortcutEntryHiddenAtDesign("BS", i));
  }
}

TEST(ShortcutMenuTable, QuarterlyReportsNeedTheSecondQuarter) {
  for (int entry : {13, 14, 15}) {
    // Quarters 0 and 1 disable the quarterly reports, and they are enabled from quarter 2 on.
    // Entry 11 does not depend on the quarter.
    EXPECT_FALSE(ShortcutEntryEnabled(entry, 0));
    EXPECT_FALSE(ShortcutEntryEnabled(entry, 1));
    EXPECT_TRUE(ShortcutEntryEnabled(entry, 2));
  }
  EXPECT_TRUE(ShortcutEntryEnabled(11, 0));
}

TEST(NavigationCleanup, WhoIsUnloaded) {
  struct Case {
    int entry;
    const char* prevClass;
    const char* prevTag;
    const char* shown;
    bool memoDialog;
    bool previous;
  };
  // In these cases the previous window stays whenever the window shown is the same class, or the
  // previous window is KRVGDemo. The reply dialog stays only when entry 11 leaves Memorandum.
  const Case cases[] = {
      {0, "Sales_report", "sales_report", "market", true, true},
      {0, "KRVGDemo", "krvg", "market", true, false},
      {7, "BS", "bs", "BS", true, false},
      {5, "BS", "bs", "BS", true, false},
      {9, "BS", "bs", "PL", true, true},
      {9, "PL", "pl", "PL", true, false},
      {7, "PL", "pl", "BS", true, true},
      {11, "Memorandum", "memorandum", "Sales_report", false, true},
      {28, "QA", "qa", "KRVGDemo", true, true},
      {28, "KRVGDemo", "krvg", "KRVGDemo", true, false},
  };
  for (const auto& c : cases) {
    const auto plan = PlanNavigationCleanup(c.entry, c.prevClass, c.prevTag, c.shown);
    EXPECT_EQ(plan.UnloadMemoDialog, c.memoDialog) << c.entry << " from " << c.prevClass;
    EXPECT_EQ(plan.UnloadPrevious, c.previous) << c.entry << " from " << c.prevClass;
  }
}

}  // namespace
}  // namespace krvg
