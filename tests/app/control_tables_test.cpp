// Every real window of the program keeps one spelling per control name in the tables it is built
// from: the shared names as shared code reaches them, every grid "MsflexGrid<n>", no two names
// that differ only in letter case, and containers that come before what they hold.
#include <algorithm>
#include <iostream>

#include "app/program_windows.h"
#include "ui/framework/control_names.h"
#include "ui/framework/window_test_support.h"

namespace krvg::testing {
namespace {

class ControlTablesTest : public WindowTest {
 protected:
  ~ControlTablesTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  WindowEnvironment program{game, fakes.Services()};
  ProgramWindowServices services;
};

TEST_F(ControlTablesTest, EveryRealWindowSpellsItsControlsOneWay) {
  services.Main.WaitWhileModal = [](Form&) {};
  services.Intro.WaitWhileModal = [](Form&) {};
  const std::vector<std::string> standIns = SetUpProgramWindows(program, services);
  int windows = 0;
  for (const std::string& name : program.Registry.RegisteredClasses()) {
    if (std::find(standIns.begin(), standIns.end(), name) != standIns.end()) continue;
    Form* window = program.Registry.Instance(name);
    ASSERT_NE(window, nullptr) << name;
    // A window built from several tables (the main window and its panels) is checked as one.
    std::vector<ControlSpec> rows;
    for (const ControlTable& table : window->LayoutTables())
      rows.insert(rows.end(), table.Controls.begin(), table.Controls.end());
    if (rows.empty()) continue;
    ++windows;
    for (const std::string& fault : ControlNameFaults({window->ClassName(), rows})) ADD_FAILURE() << fault;
  }
  // The main window, the login, the introduction, the about box and the cash-flow window at least.
  EXPECT_GE(windows, 5);
}

}  // namespace
}  // namespace krvg::testing
