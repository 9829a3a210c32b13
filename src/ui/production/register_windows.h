// The windows of the production group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_production {

// The production and purchasing decisions window.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_production
