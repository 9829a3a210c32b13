// The windows of the investment and finance group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_investment_finance {

// The investment and finance decisions windows.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_investment_finance
