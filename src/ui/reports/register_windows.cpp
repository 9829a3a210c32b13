/*
 * Registers the report windows with the environment, one call each: profitability, then sales,
 * then material flow.
 */
#include "ui/reports/register_windows.h"

#include "ui/reports/material_flow_window.h"
#include "ui/reports/profitability_window.h"
#include "ui/reports/sales_report_window.h"

namespace krvg::ui_reports {

void RegisterWindows(WindowEnvironment& env) {
  RegisterProfitabilityWindow(env);
  RegisterSalesReportWindow(env);
  RegisterMaterialFlowWindow(env);
}

}  // namespace krvg::ui_reports
