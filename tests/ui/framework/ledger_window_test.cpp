// A window added with one row, one control table and one registration is found by the contract
// check, the shell, the badge and the copy rules; without its row the check names it.
#include "ledger_window.h"

#include <filesystem>

#include <QPushButton>
#include <gtest/gtest-spi.h>

#include "data/files.h"
#include "platform/flex_grid.h"
#include "platform/vb_image.h"
#include "platform/vb_label.h"
#include "ui/framework/control_names.h"
#include "ui/framework/corporation_badge.h"
#include "ui/framework/spreadsheet_copy.h"
#include "contract_conformance.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

class LedgerTest : public WindowTest {
 protected:
  TwipsRect At(const QWidget* w) const { return GeometryInTwips(w, env.Platform.Screen); }
};

TEST_F(LedgerTest, SharedCodeFindsTheNewWindowByItsRow) {
  ui_ledger::RegisterWindows(env);
  EXPECT_TRUE(ControlNameFaults(ui_ledger::kTable).empty());
  CheckWindowContract(env, hooks, {"Ledger"});

  env.DebugMode = true;
  env.CommentsFlags[1] = 1 << 3;
  auto* ledger = dynamic_cast<ui_ledger::Ledger*>(Open("Ledger"));
  ASSERT_NE(ledger, nullptr);
  // Shell: the stop control and the debug label of its row, the comments button of its flag bit.
  EXPECT_TRUE(ledger->ControlAs<QWidget>("stopbutton")->isVisibleTo(ledger));
  EXPECT_TRUE(ledger->ControlAs<QWidget>("Label2")->isVisibleTo(ledger));
  EXPECT_TRUE(ledger->CommentsButton()->isVisibleTo(ledger));
  // Badge: its row puts the comments button beside the quit picture.
  EXPECT_DOUBLE_EQ(At(ledger->CommentsButton()).Left, At(ledger->Image1()).Left + At(ledger->Image1()).Width);
  // Tag lists: its refresh methods are called on their occasions.
  hooks.QuarterChanged();
  EXPECT_EQ(ledger->ArrowUpdates, 1);
  hooks.update_display(int16_t{1});
  EXPECT_EQ(ledger->Refreshes, 1);
  // Copy: buttons 0 and 1 copy, from sheet row 3.
  EXPECT_FALSE(CopyRulesFor(ledger->Tag(), 2, env.Windows).has_value());
  ASSERT_TRUE(CopyToSpreadsheet(env, *ledger, 1, {{1, "Ledger"}}, {BuiltControl<FlexGrid>(*ledger, "MsflexGrid1")}));
  EXPECT_TRUE(std::filesystem::exists(GamePath(game.AppFolder, CopyWorkbookGamePath(CopyWorkbook::ExcelWorksheet))));
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(LedgerTest, WithoutItsRowTheContractCheckNamesTheWindow) {
  ui_ledger::RegisterWindows(env, {});
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    CheckWindowContract(env, hooks);
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("window class Ledger is registered but has no row"),
            std::string::npos)
      << failures.GetTestPartResult(0).message();
}

}  // namespace
}  // namespace krvg::testing
