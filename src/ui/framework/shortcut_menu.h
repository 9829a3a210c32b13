// The shortcut menu on a window and the navigation behind its entries. The entries, captions
// and rules are in shortcut_menu_logic.
#pragma once

#include <functional>

class QMenu;

namespace krvg {

class Form;
struct WindowEnvironment;

// Builds the window's hidden menu "Menushortcut" with the items "menuselection"(0..28), worded
// and hidden as the window's design has them, and registers them on the window. Choosing an
// item runs `onChoose` with its index; by default NavigateToMenuEntry.
QMenu* BuildShortcutMenu(Form& form, std::function<void(int)> onChoose = {});

// Offers the quarterly reports from the second quarter on, then pops up CurrentForm's menu and
// returns when it has closed. The entry chosen on it runs afterwards, from the event loop.
void ShowShortcutMenu(WindowEnvironment& env);
// The first half of ShowShortcutMenu: the report items' Enabled on CurrentForm's menu.
void PrepareShortcutMenu(WindowEnvironment& env);

// Opens the window of the entry, makes it CurrentForm and unloads the window the player came
// from (see PlanNavigationCleanup); the entries this edition does not provide show the edition
// notice and change nothing.
void NavigateToMenuEntry(WindowEnvironment& env, int entry);

}  // namespace krvg
