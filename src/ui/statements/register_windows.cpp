#include "ui/statements/register_windows.h"

#include "ui/statements/profit_and_loss_window.h"

namespace krvg::ui_statements {

void RegisterWindows(WindowEnvironment& env) { RegisterProfitAndLossWindow(env); }

}  // namespace krvg::ui_statements
