// The program's registry, built exactly as main() builds it: every real window is registered and
// keeps the window contract, and only the classes without a window of their own stand in.
#include "app/program_windows.h"

#include <algorithm>
#include <iostream>

#include "ui/communication/register_windows.h"
#include "ui/framework/contract_conformance.h"
#include "ui/framework/register_windows.h"
#include "ui/framework/window_test_support.h"
#include "ui/main/register_windows.h"
#include "ui/investment_finance/register_windows.h"
#include "ui/logs/register_windows.h"
#include "ui/market/register_windows.h"
#include "ui/overviews/register_windows.h"
#include "ui/production/register_windows.h"
#include "ui/reports/register_windows.h"
#include "ui/statements/register_windows.h"
#include "ui/transport/register_windows.h"

namespace krvg::testing {
namespace {

bool Among(const std::vector<std::string>& classes, std::string_view name) {
  return std::any_of(classes.begin(), classes.end(), [&](const std::string& c) { return TagIs(c, name); });
}

// The windows that exist: what each window group registers on its own. A new group adds its
// registration here as it adds it to the program.
std::vector<std::string> WindowsOfTheGroups(GameContext& game, PlatformServices services) {
  WindowEnvironment groups(game, services);
  ui_framework::RegisterWindows(groups);
  ui_main::RegisterWindows(groups);
  ui_market::RegisterWindows(groups);
  ui_production::RegisterWindows(groups);
  ui_transport::RegisterWindows(groups);
  ui_investment_finance::RegisterWindows(groups);
  ui_statements::RegisterWindows(groups);
  ui_reports::RegisterWindows(groups);
  ui_communication::RegisterWindows(groups);
  ui_overviews::RegisterWindows(groups);
  ui_logs::RegisterWindows(groups);
  return groups.Registry.RegisteredClasses();
}

class ProgramWindowsTest : public WindowTest {
 protected:
  ProgramWindowsTest() {
    program.PopupMenu = [](QMenu&) {};
    game.SetHooks(&programHooks);
    // Modal windows return at once instead of waiting for the player.
    services.Main.WaitWhileModal = [](Form&) {};
    services.Intro.WaitWhileModal = [](Form&) {};
  }
  ~ProgramWindowsTest() override {
    game.SetHooks(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  WindowEnvironment program{game, fakes.Services()};
  QtUiHooks programHooks{program};
  ProgramWindowServices services;
};

TEST_F(ProgramWindowsTest, EveryRealWindowIsRegisteredAndKeepsTheContract) {
  const std::vector<std::string> standIns = SetUpProgramWindows(program, services);
  std::string listed;
  for (const std::string& c : standIns) listed += (listed.empty() ? "" : ", ") + c;
  std::cout << "Window classes served by a stand-in: " << listed << std::endl;
  RecordProperty("StandIns", listed);

  // Every class of the game is served, by its window or by a stand-in.
  for (const WindowDescriptor* row : program.Windows.Classes())
    EXPECT_TRUE(program.Registry.IsRegistered(row->ClassName)) << row->ClassName;

  const std::vector<std::string> real = WindowsOfTheGroups(game, fakes.Services());
  for (const char* name : {"CashFlow", "KRVGDemo", "Intro", "CompanyLogin", "AboutBox", "Memorandum", "MemoDialog", "PendingDecisions", "OrdSurv"})
    EXPECT_TRUE(Among(real, name)) << name << " has a window of its own";
  for (const std::string& name : real)
    EXPECT_FALSE(Among(standIns, name)) << name << " has a window of its own, yet the program shows a stand-in";

  std::vector<std::string> registeredReal;
  for (const std::string& name : program.Registry.RegisteredClasses())
    if (!Among(standIns, name)) registeredReal.push_back(name);
  EXPECT_EQ(registeredReal.size(), real.size());
  CheckWindowContract(program, programHooks, registeredReal);
  EXPECT_FALSE(fakes.Exit.Status.has_value());
}

}  // namespace
}  // namespace krvg::testing
