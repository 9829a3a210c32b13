/*
 * Forwards the production group's registration to the production window's own registration.
 */
#include "ui/production/register_windows.h"

#include "ui/production/production_window.h"

namespace krvg::ui_production {

void RegisterWindows(WindowEnvironment& env) { RegisterProductionWindows(env); }

}  // namespace krvg::ui_production
