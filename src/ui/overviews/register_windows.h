// The windows of the overviews group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_overviews {

// The price development window.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_overviews
