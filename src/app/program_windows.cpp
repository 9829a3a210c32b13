#include "app/program_windows.h"

#include "app/stand_in_window.h"
#include "ui/communication/register_windows.h"
#include "ui/framework/register_windows.h"
#include "ui/framework/window_environment.h"
#include "ui/investment_finance/register_windows.h"
#include "ui/logs/decision_log.h"
#include "ui/logs/register_windows.h"
#include "ui/main/register_windows.h"
#include "ui/market/register_windows.h"
#include "ui/overviews/register_windows.h"
#include "ui/production/register_windows.h"
#include "ui/reports/register_windows.h"
#include "ui/statements/register_windows.h"
#include "ui/transport/register_windows.h"

namespace krvg {

// services arrives by value so that its parts can be moved into the groups that keep them.
std::vector<std::string> SetUpProgramWindows(WindowEnvironment& env, ProgramWindowServices services) {
  ui_framework::RegisterWindows(env);
  ui_main::RegisterWindows(env, std::move(services.Main), std::move(services.Intro));
  ui_market::RegisterWindows(env);
  ui_production::RegisterWindows(env);
  ui_transport::RegisterWindows(env);
  ui_investment_finance::RegisterWindows(env);
  ui_statements::RegisterWindows(env);
  ui_reports::RegisterWindows(env);
  ui_communication::RegisterWindows(env, std::move(services.Communication));
  ui_overviews::RegisterWindows(env);
  ui_logs::RegisterWindows(env);
  InstallDecisionLogs(env);
  return RegisterStandInWindowsForPlay(env);
}

}  // namespace krvg
