// The windows of the communication group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_communication {

// The memo exchange window and its reading dialog.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_communication
