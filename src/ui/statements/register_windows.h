// The windows of the statements group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_statements {

// The profit and loss window.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_statements
