/*
 * Registers the overviews group's windows with the environment's registry: price development, then
 * the financial overview.
 */
#include "ui/overviews/register_windows.h"

#include "ui/overviews/fin_overview_window.h"
#include "ui/overviews/price_dev_window.h"

namespace krvg::ui_overviews {

void RegisterWindows(WindowEnvironment& env) {
  RegisterPriceDevWindow(env);
  RegisterFinOverviewWindow(env);
}

}  // namespace krvg::ui_overviews
