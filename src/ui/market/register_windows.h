// The windows of the market group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_market {

// The market decisions window and the survey window.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_market
