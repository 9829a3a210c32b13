// The windows of the program as it runs: every window group registers its own windows, the
// decision logs are wired to the window hooks, and every window class that no group registered
// is served by a stand-in. main() does exactly this, and so does the test of the program's
// registry.
#pragma once

#include <string>
#include <vector>

#include "ui/communication/register_windows.h"
#include "ui/main/intro.h"
#include "ui/main/main_services.h"

namespace krvg {

struct WindowEnvironment;

struct ProgramWindowServices {
  MainWindowServices Main;
  IntroServices Intro;
  ui_communication::CommunicationServices Communication;
};

// Returns the window classes served by a stand-in, in the order of their rows.
std::vector<std::string> SetUpProgramWindows(WindowEnvironment& env, ProgramWindowServices services);

}  // namespace krvg
