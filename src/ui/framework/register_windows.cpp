/*
 * Registers the framework group's one window, the cash-flow tool window, with the environment's
 * registry.
 */
#include "ui/framework/register_windows.h"

#include "ui/framework/cash_flow.h"

namespace krvg::ui_framework {

void RegisterWindows(WindowEnvironment& env) { RegisterCashFlowWindow(env); }

}  // namespace krvg::ui_framework
