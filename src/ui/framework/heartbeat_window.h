// What every heartbeat does to the window on show once the game work is done: keep it
// maximised, draw the clock hands, write the badge and overview texts, the Gazette's date and
// the main window's closing items, and step the animated window icon. The Tag rules are
// PlanHeartbeatForWindow's.
#pragma once

namespace krvg {

struct WindowEnvironment;

void RunHeartbeatOnWindow(WindowEnvironment& env);

}  // namespace krvg
