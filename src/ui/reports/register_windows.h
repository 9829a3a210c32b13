// The windows of the reports group, registered with the registry of the environment.
#pragma once

namespace krvg {
struct WindowEnvironment;
}

namespace krvg::ui_reports {

// The profitability breakdown report, the sales report and the material flow and capacity report.
void RegisterWindows(WindowEnvironment& env);

}  // namespace krvg::ui_reports
