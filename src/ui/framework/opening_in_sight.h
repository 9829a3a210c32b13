// What a menu item, a shortcut entry or the game itself shows on a window comes into the player's
// sight as it appears.
//
// A window drawn wider or taller than the screen scrolls (window_scroller.h), and the panels its
// design keeps hidden until they are asked for stand at their design places, which may lie in the
// part the view does not show: the panel for a new market stands at the window's right, the
// liquidity actions beside the balance sheet. The player who presses the button of such a panel
// already looks at it; the player who chooses the panel from the main window's menu, or a window
// view from the right-click menu, does not. So every such opening runs through OpenInSight, which
// moves the view once, the least it must, to show what the opening showed.
#pragma once

#include <functional>

namespace krvg {

struct WindowEnvironment;

// Runs `opening`: a menu item of the main window, an entry of a shortcut menu, or a step of the
// game's own that shows a window or something on one. Then, on every window of the game that
// scrolls, the panels the opening showed (the frames, panels, pictures and grids the window's
// design keeps hidden until the game shows them) are brought whole into the view, together with
// the control inside one of them that took the keys; a control that took the keys inside a panel
// already on show brings that panel in. What the opening hid, and a window that does not scroll,
// leave the view as it is.
void OpenInSight(WindowEnvironment& env, const std::function<void()>& opening);

}  // namespace krvg
