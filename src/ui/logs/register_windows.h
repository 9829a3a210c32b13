// The windows of the decision-log group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_logs {

// The pending-decisions window.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_logs
