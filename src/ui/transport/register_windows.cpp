/*
 * Registers the transport group's windows by passing the environment on to the transport window
 * registration.
 */
#include "ui/transport/register_windows.h"

#include "ui/transport/transport_window.h"

namespace krvg::ui_transport {

void RegisterWindows(WindowEnvironment& env) { RegisterTransportWindows(env); }

}  // namespace krvg::ui_transport
