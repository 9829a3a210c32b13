/*
 * Registers the market group's windows with the environment: the market decisions window first,
 * then the survey window.
 */
#include "ui/market/register_windows.h"

#include "ui/market/market_window.h"
#include "ui/market/survey_window.h"

namespace krvg::ui_market {

void RegisterWindows(WindowEnvironment& env) {
  RegisterMarketWindows(env);
  RegisterSurveyWindow(env);
}

}  // namespace krvg::ui_market
