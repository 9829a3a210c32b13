/*
 * Holds the fixed 29-entry shortcut menu and answers questions about it: each window's captions,
 * which entries a window hides, when the quarterly reports are enabled, and what to unload after
 * navigating. The entry table is built once, on the first FindShortcutEntry call. That build
 * copies the fixed captions and actions, then fills each entry's target window, view and reload
 * flag from the shortcut openings in the window rows. The other functions read that table or the
 * window catalog and keep no state of their own.
 */
#include "ui/framework/shortcut_menu_logic.h"

#include <array>

#include "ui/framework/window_contract_logic.h"

namespace krvg {

namespace {

using A = ShortcutAction;

// Leaves TargetClass empty, View unset and ReloadAfterShow false; BuildEntries fills these from
// the window rows.
constexpr ShortcutEntry Entry(int index, const char* caption, ShortcutAction action) {
  return {index, caption, action, {}, std::nullopt, false};
}

// The menu as every window carries it; which window an entry shows comes from the rows.
const std::array<ShortcutEntry, kShortcutEntryCount> kMenu = {{
    Entry(0, "Market Decisions", A::ShowWindow),
    Entry(1, "Production and Purchasing Decisions", A::ShowWindow),
    Entry(2, "Transport Decisions", A::ShowWindow),
    Entry(3, "Investment Decisions", A::ShowWindow),
    Entry(4, "Financial Decisions", A::ShowWindow),
    Entry(5, "Liquidity Actions", A::ShowWindow),
    Entry(6, "-", A::Separator),
    Entry(7, "Current Balance Sheet", A::ShowWindow),
    Entry(8, "-", A::Separator),
    Entry(9, "Current Profit and Loss Account", A::ShowWindow),
    Entry(10, "-", A::Separator),
    Entry(11, "Sales Report", A::ShowWindow),
    Entry(12, "-", A::Separator),
    Entry(13, "Profitability Breakdown Report", A::ShowWindow),
    Entry(14, "Material Flow and Capacity Report", A::ShowWindow),
    Entry(15, "Quarterly Bank Statement", A::ShowWindow),
    Entry(16, "-", A::Separator),
    Entry(17, "Pending Decisions", A::ShowWindow),
    Entry(18, "Time Development of Corporation", A::EditionNotice),
    Entry(19, "Price, Index and Prime Rate Development", A::EditionNotice),
    Entry(20, "-", A::Separator),
    Entry(21, "Ordering Surveys", A::ShowWindow),
    Entry(22, "Market Survey Display", A::EditionNotice),
    Entry(23, "-", A::Separator),
    Entry(24, "KRVG Gazette", A::ShowWindow),
    Entry(25, "Memos", A::EditionNotice),
    Entry(26, "Chat", A::EditionNotice),
    Entry(27, "-", A::Separator),
    Entry(28, "Quit Game", A::QuitGame),
}};

// Overlays each row's openings on a copy of the fixed table. An entry named by no row keeps an
// empty TargetClass. When two rows name one entry, the row visited later in Classes() wins, since
// it overwrites all three fields.
std::array<ShortcutEntry, kShortcutEntryCount> BuildEntries() {
  std::array<ShortcutEntry, kShortcutEntryCount> entries = kMenu;
  for (const WindowDescriptor* row : GameWindows().Classes())
    for (const ShortcutOpening& opening : row->ShortcutItems) {
      // An opening numbered outside 0..28 is dropped instead of indexing past the array.
      if (opening.Entry < 0 || opening.Entry >= kShortcutEntryCount) continue;
      ShortcutEntry& e = entries[static_cast<size_t>(opening.Entry)];
      e.TargetClass = row->ClassName;
      e.View = opening.View;
      e.ReloadAfterShow = opening.ReloadAfterShow;
    }
  return entries;
}

}  // namespace

const ShortcutEntry* FindShortcutEntry(int entry) {
  // The function-local static builds the table on the first call only and reuses it afterwards, so
  // the window rows must be in place by that first call.
  static const std::array<ShortcutEntry, kShortcutEntryCount> entries = BuildEntries();
  // The range check comes before the size_t cast, so -1 or 29 give nullptr rather than a wrapped
  // index.
  if (entry < 0 || entry >= kShortcutEntryCount) return nullptr;
  return &entries[static_cast<size_t>(entry)];
}

std::string ShortcutCaptionFor(std::string_view windowClass, int entry) {
  const ShortcutEntry* e = FindShortcutEntry(entry);
  // An unknown entry gives an empty caption.
  if (!e) return {};
  // TagIs compares the whole class name case-insensitively, so entry 5 on class "transp" reads
  // "Liquidity Management Decisions", while any other class or entry falls through to the table
  // caption.
  if (entry == 5 && TagIs(windowClass, "Transp")) return "Liquidity Management Decisions";
  if (entry == 22 && TagIs(windowClass, "Finance")) return "Display Market Surveys";
  return e->Caption;
}

bool ShortcutEntryHiddenAtDesign(std::string_view windowClass, int entry, const WindowCatalog& windows) {
  // A class with no row hides nothing.
  if (const WindowDescriptor* row = windows.FindClass(windowClass))
    for (int hidden : row->HiddenShortcutEntries)
      if (hidden == entry) return true;
  return false;
}

bool ShortcutEntryEnabled(int entry, int currentQuarter) {
  // For example, entry 14 is disabled in quarter 1 and enabled in quarter 2; entries 12 and 16
  // ignore the quarter.
  if (entry >= 13 && entry <= 15) return currentQuarter >= 2;
  return true;
}

NavigationCleanup PlanNavigationCleanup(int entry, std::string_view previousClass,
                                        std::string_view previousTag, std::string_view shownClass) {
  NavigationCleanup plan;
  // The reply dialog is unloaded unless the window left is the memorandum itself.
  plan.UnloadMemoDialog = !TagIs(previousTag, "memorandum");
  // Coming from class "BS", entry 7 keeps that window but entry 9 does not; coming from "PL", only
  // entry 9 keeps it.
  const bool keepStatement = (TagIs(previousClass, "BS") && (entry == 5 || entry == 7)) ||
                             (TagIs(previousClass, "PL") && entry == 9);
  // The window just shown is never the one unloaded, whatever its Tag says.
  plan.UnloadPrevious = !previousClass.empty() && !TagIs(previousTag, "krvg") && !keepStatement &&
                        !TagIs(previousClass, shownClass);
  return plan;
}

}  // namespace krvg
