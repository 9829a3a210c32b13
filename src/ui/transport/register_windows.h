// The windows of the transport group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_transport {

// The transport decisions window.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_transport
