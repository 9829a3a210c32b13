// The windows of the statements group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_statements {

// The profit and loss, balance sheet and bank statement windows.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_statements
