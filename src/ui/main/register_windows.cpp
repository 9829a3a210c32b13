/*
 * Registers the main group's windows in a fixed order: main window, about box, then the
 * introduction windows.
 */
#include "ui/main/register_windows.h"

#include "ui/main/about_box.h"
#include "ui/main/main_window.h"

namespace krvg::ui_main {

void RegisterWindows(WindowEnvironment& env, MainWindowServices services, IntroServices intro) {
  RegisterMainWindow(env, std::move(services));
  RegisterAboutBox(env);
  RegisterIntroWindows(env, std::move(intro));
}

}  // namespace krvg::ui_main
