/*
 * Runs the conformance check over every registered window class, and proves the check reports a
 * window that lacks a method its catalog row requires.
 */
#include "contract_conformance.h"

#include <gtest/gtest-spi.h>

#include "window_test_support.h"

namespace krvg::testing {
namespace {

TEST_F(WindowTest, EveryWindowClassKeepsTheWindowContract) {
  // The registry may hold extra classes, but never fewer than the catalog has rows.
  ASSERT_GE(env.Registry.RegisteredClasses().size(), env.Windows.Classes().size());
  CheckWindowContract(env, hooks);
  // A contract breach during the check would have set the fake exit status.
  EXPECT_FALSE(fakes.Exit.Status.has_value());
}

// The check catches a window that passes a Tag test without the method it is called by.
TEST_F(WindowTest, ConformanceCatchesAMissingMethod) {
  // Gazette keeps its Tag and contract controls but offers no methods, so only the method check
  // can fail.
  env.Registry.RegisterClass("Gazette", [this](WindowEnvironment& e) {
    auto form = std::make_unique<RecordingForm>(e, "Gazette", "gazette", std::set<WindowMethod>{}, journal);
    AddContractControls(*form);
    return form;
  });
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    CheckWindowContract(env, hooks);
  }
  std::string all;
  for (int i = 0; i < failures.size(); ++i) all += failures.GetTestPartResult(i).message();
  EXPECT_NE(all.find("lacks UpDateBourse()"), std::string::npos) << all;
  // The class name reaches the message through the check's SCOPED_TRACE.
  EXPECT_NE(all.find("window class Gazette"), std::string::npos) << all;
}

}  // namespace
}  // namespace krvg::testing
