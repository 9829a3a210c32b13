#include "ui/framework/window_descriptors.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/framework/shortcut_menu_logic.h"
#include "ui/framework/window_contract_logic.h"

namespace krvg {
namespace {

std::set<std::string> Items(std::string_view list) {
  std::set<std::string> items;
  std::string item;
  for (char ch : list) {
    if (ch != '*') {
      item.push_back(ch);
    } else if (!item.empty()) {
      items.insert(item);
      item.clear();
    }
  }
  return items;
}

// The lists as shared code has always written them; the rows must give the same Tags, and with
// them the same answers to every Tag test, including the bare-Tag search that finds "krvg" in
// "krvglogin" and "pl" in "display".
TEST(WindowRows, TagListsHoldTheTagsTheyAlwaysHeld) {
  const TagLists& lists = GameWindows().Lists();
  struct Case {
    const char* name;
    const std::string& built;
    std::string_view written;
  };
  const Case cases[] = {
      {"Bourse", lists.Bourse, "*gazette*productions*finance*"},
      {"Arrows", lists.Arrows, "*bs*pl*qa*qb*bank*fin_overview*sales_report*"},
      {"NotMaximised", lists.NotMaximised, "*frmbrowser*krvglogin*makelogo*aboutbox*companylogin*memodialog*display*flash*"},
      {"NoClock", lists.NoClock,
       "*frmbrowser*dev2*intro*end*run*graph*krvglogin*companylogin*display*gazette_old*memodialog*makelogo*flash*"},
      {"BadgeLabels", lists.BadgeLabels,
       "*krvg*market*productions*transp*investm*finance*sales_report*memorandum*pendingdecisions*ordsurv*"
       "displaysurvey*qa*qb*testy*develop*"},
      {"OverviewLabels", lists.OverviewLabels, "fin_overview*edvar*"},
      {"CommentsBesideQuit", lists.CommentsBesideQuit,
       "*develop*displaysurvey*finance*krvg*investm*market*memorandum*ordsurv*pendingdecisions*pricedev*"
       "productions*qa*qb*sales_report*transp*"},
  };
  // Every Tag of a row, every item of a list, their parts and other letter cases.
  std::set<std::string> probes = {"", "KRVG", "Pl", "fin", "overview*", "*", "bs*pl", "Gazette_Old"};
  for (const WindowDescriptor* row : GameWindows().Rows()) probes.insert(std::string(row->Tag));
  for (const Case& c : cases)
    for (const std::string& item : Items(c.written)) {
      probes.insert(item);
      probes.insert(item.substr(0, item.size() / 2));
      probes.insert(item.substr(item.size() / 2));
    }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Items(c.built), Items(c.written));
    // The overview list is the only one without a leading "*".
    EXPECT_EQ(c.built.front() == '*', c.written.front() == '*');
    for (const std::string& tag : probes) {
      EXPECT_EQ(TagInList(tag, c.built), TagInList(tag, c.written)) << '"' << tag << '"';
      EXPECT_EQ(TagOccursIn(tag, c.built), TagOccursIn(tag, c.written)) << '"' << tag << '"';
      EXPECT_EQ(TagStarOccursIn(tag, c.built), TagStarOccursIn(tag, c.written)) << '"' << tag << '"';
    }
  }
}

// The shortcut menu's entries that show a window each lead to exactly one class, and the rows
// claim no separator or notice.
TEST(WindowRows, EveryShortcutEntryThatShowsAWindowHasItsRow) {
  std::vector<int> claims(kShortcutEntryCount, 0);
  for (const WindowDescriptor* row : GameWindows().Classes()) {
    for (const ShortcutOpening& opening : row->ShortcutItems) {
      ASSERT_GE(opening.Entry, 0) << row->ClassName;
      ASSERT_LT(opening.Entry, kShortcutEntryCount) << row->ClassName;
      ++claims[static_cast<size_t>(opening.Entry)];
    }
    for (int hidden : row->HiddenShortcutEntries) {
      EXPECT_GE(hidden, 0) << row->ClassName;
      EXPECT_LT(hidden, kShortcutEntryCount) << row->ClassName;
    }
  }
  for (int i = 0; i < kShortcutEntryCount; ++i) {
    const ShortcutEntry* e = FindShortcutEntry(i);
    const bool leads = e->Action == ShortcutAction::ShowWindow || e->Action == ShortcutAction::QuitGame;
    EXPECT_EQ(claims[static_cast<size_t>(i)], leads ? 1 : 0) << "entry " << i << " " << e->Caption;
    if (leads) {
      EXPECT_NE(GameWindows().FindClass(e->TargetClass), nullptr) << "entry " << i;
    }
  }
}

// A window group outside the game brings its own rows: the class is found, its Tag joins the
// lists, and a row of a class already known replaces that class's row.
TEST(WindowRows, AddedRowsJoinTheCatalogAndItsLists) {
  static constexpr WindowDescriptor kExtra[] = {
      {.ClassName = "Ledger", .Tag = "ledger", .Clock = false, .Methods = {WindowMethod::UpdateArrows}},
      {.ClassName = "flash", .Tag = "flash"},
  };
  WindowCatalog catalog;
  const size_t before = catalog.Rows().size();
  catalog.Add(kExtra);
  EXPECT_EQ(catalog.Rows().size(), before + 1);
  ASSERT_EQ(catalog.FindClass("LEDGER"), &kExtra[0]);
  EXPECT_EQ(catalog.FindTag("Ledger"), &kExtra[0]);
  EXPECT_TRUE(TagInList("ledger", catalog.Lists().Arrows));
  EXPECT_TRUE(TagInList("ledger", catalog.Lists().NoClock));
  EXPECT_FALSE(TagInList("ledger", GameWindows().Lists().Arrows));
  // Flash is maximised now: its Tag left the not-maximised list.
  EXPECT_EQ(catalog.FindClass("Flash"), &kExtra[1]);
  EXPECT_FALSE(TagInList("flash", catalog.Lists().NotMaximised));
  EXPECT_TRUE(TagInList("flash", GameWindows().Lists().NotMaximised));
  EXPECT_EQ(catalog.FindClass(""), nullptr);
  EXPECT_EQ(catalog.FindTag(""), nullptr);
  EXPECT_EQ(catalog.FindClass("krvglogin"), nullptr);  // a Tag-only row is no class
}

}  // namespace
}  // namespace krvg
