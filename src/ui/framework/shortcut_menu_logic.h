// The shortcut menu every decision and report window (and the main window) carries: its 29
// entries, which of them a window hides or words differently, when the three quarterly reports
// are offered, and what choosing an entry does. No Qt here; shortcut_menu does the showing.
#pragma once

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>

#include "ui/framework/window_descriptors.h"

namespace krvg {

inline constexpr int kShortcutEntryCount = 29;

enum class ShortcutAction {
  None,           // outside the menu
  Separator,      // "-"
  ShowWindow,     // show a window
  EditionNotice,  // not in this edition: the notice, and nothing changes
  QuitGame,       // show the main window and ask whether to quit
};

struct ShortcutEntry {
  int Index;
  const char* Caption;
  ShortcutAction Action;
  // The rest comes from the row of the window the entry leads to.
  std::string_view TargetClass;  // the window shown ("" when none)
  std::optional<uint8_t> View;   // the view of that window's class, set before it is shown
  // The window's Load and Activate run again right after it is shown, so that a window that was
  // already loaded rebuilds itself for the new view.
  bool ReloadAfterShow = false;
};

// Entry 0 to 28; nullptr outside.
const ShortcutEntry* FindShortcutEntry(int entry);

// The caption as the given window words it (two windows word one entry differently).
std::string ShortcutCaptionFor(std::string_view windowClass, int entry);

// Whether the window hides the entry at design (the entry that leads to itself), as its row says.
bool ShortcutEntryHiddenAtDesign(std::string_view windowClass, int entry,
                                 const WindowCatalog& windows = GameWindows());

// The three quarterly reports (entries 13 to 15) need a finished quarter: they are offered from
// the second quarter on; every other entry is always enabled.
bool ShortcutEntryEnabled(int entry, int currentQuarter);

// The edition notice of the entries this edition does not provide.
inline constexpr const char* kEditionNoticeTitle = "KRVG Demo";
inline constexpr const char* kEditionNoticeText =
    "This Menu Item is not available in the Demo Version of KRVG.";

// What choosing an entry does after it has shown its window (or the main window for Quit Game).
struct NavigationCleanup {
  bool UnloadMemoDialog = false;  // no reply dialog stays open after navigation
  bool UnloadPrevious = false;    // the window the player came from
};
// The clean-up for an entry that showed a window, given the window on show before (its class
// and Tag) and the window now shown. The main window is never unloaded; the balance-sheet
// window stays for entries 5 and 7 and the profit and loss window for entry 9, since those
// entries reopen the same window in another view.
NavigationCleanup PlanNavigationCleanup(int entry, std::string_view previousClass,
                                        std::string_view previousTag, std::string_view shownClass);

}  // namespace krvg
