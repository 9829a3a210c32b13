// The windows of the communication group, registered with the registry of the environment.
#pragma once

#include "platform/page_view.h"

namespace krvg {
struct WindowEnvironment;
class ICommentsPrinter;
}

namespace krvg::ui_communication {

// What the group's windows use of the desktop beyond every window's services: the browser's page
// display (empty: a blank one that shows nothing) and the printer of the comments (none: nothing
// can be printed).
struct CommunicationServices {
  PageViewFactory PageViews;
  ICommentsPrinter* Printer = nullptr;
};

// The memo exchange window and its reading dialog, the Gazette, the browser, the comments and the
// flash window.
void RegisterWindows(WindowEnvironment& env, CommunicationServices services = {});

}  // namespace krvg::ui_communication
