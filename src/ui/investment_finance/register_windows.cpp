#include "ui/investment_finance/register_windows.h"

#include "ui/investment_finance/finance_window.h"

namespace krvg::ui_investment_finance {

void RegisterWindows(WindowEnvironment& env) { RegisterFinanceWindows(env); }

}  // namespace krvg::ui_investment_finance
