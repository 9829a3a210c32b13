// Every window's control table keeps one spelling per control name: the shared names as shared
// code reaches them, every grid "MsflexGrid<n>", no two names that differ only in letter case,
// and containers that come before what they hold.
#include <vector>

#include <gtest/gtest.h>

#include "ui/framework/cash_flow.h"
#include "ui/framework/control_names.h"
#include "ui/main/about_box.h"
#include "ui/main/company_login.h"
#include "ui/main/intro.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_panels.h"

namespace krvg {
namespace {

// A window's tables as one, in the order the window builds them.
struct WindowTables {
  const char* Window;
  std::vector<ControlTable> Tables;
};

TEST(ControlTablesTest, EveryWindowSpellsItsControlsOneWay) {
  const WindowTables windows[] = {
      {"KRVGDemo",
       {MainWindowControlTable(), SettingsPanelsControlTable(), GameActivityControlTable(),
        MainWindowUpperControlTable()}},
      {"CompanyLogin", {CompanyLoginControlTable()}},
      {"Intro", {IntroControlTable()}},
      {"AboutBox", {AboutBoxControlTable()}},
      {"CashFlow", {CashFlowControlTable()}},
  };
  for (const WindowTables& window : windows) {
    std::vector<ControlSpec> rows;
    for (const ControlTable& table : window.Tables) {
      ASSERT_FALSE(table.Controls.empty()) << table.Name;
      rows.insert(rows.end(), table.Controls.begin(), table.Controls.end());
    }
    for (const std::string& fault : ControlNameFaults({window.Window, rows})) ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace krvg
