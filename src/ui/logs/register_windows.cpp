/*
 * Registers the decision-log group's one window, the pending-decisions window, with the
 * environment's registry.
 */
#include "ui/logs/register_windows.h"

#include "ui/logs/pending_decisions_window.h"

namespace krvg::ui_logs {

void RegisterWindows(WindowEnvironment& env) { RegisterPendingDecisionsWindow(env); }

}  // namespace krvg::ui_logs
