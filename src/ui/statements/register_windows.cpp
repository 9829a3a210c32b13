/*
 * Registers the statement group's three windows (profit and loss, balance sheet, bank statement)
 * with the environment, one registration call each, in that order.
 */
#include "ui/statements/register_windows.h"

#include "ui/statements/balance_sheet_window.h"
#include "ui/statements/bank_statement_window.h"
#include "ui/statements/profit_and_loss_window.h"

namespace krvg::ui_statements {

void RegisterWindows(WindowEnvironment& env) {
  RegisterProfitAndLossWindow(env);
  RegisterBalanceSheetWindow(env);
  RegisterBankStatementWindow(env);
}

}  // namespace krvg::ui_statements
