// The windows of the main group, registered with the registry of the environment.
#pragma once

#include "ui/main/intro.h"
#include "ui/main/main_services.h"

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_main {

// The main window, the about box, the introduction and the corporation login.
void RegisterWindows(WindowEnvironment& env, MainWindowServices services = {}, IntroServices intro = {});

}  // namespace krvg::ui_main
