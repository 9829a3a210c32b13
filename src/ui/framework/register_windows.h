// The windows of the framework's own group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_framework {

// The cash-flow tool window.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_framework
