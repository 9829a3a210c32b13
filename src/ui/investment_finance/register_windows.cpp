/*
 * Registers the finance windows and then the investment windows with the environment's registry.
 */
#include "ui/investment_finance/register_windows.h"

#include "ui/investment_finance/finance_window.h"
#include "ui/investment_finance/investment_window.h"

namespace krvg::ui_investment_finance {

void RegisterWindows(WindowEnvironment& env) {
  RegisterFinanceWindows(env);
  RegisterInvestmentWindows(env);
}

}  // namespace krvg::ui_investment_finance
