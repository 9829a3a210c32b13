// The player steps a report back a period, looks at the cash-flow tool window beside it or switches
// to the main window with Alt+Tab, and comes back to the report. Coming back activates the report
// again, and its activation shows the period it always opens on: the last completed quarter, or
// the game year. The game is the authored world played by the program's own heartbeats into its
// second year; the windows are the program's, and the keys go where the desktop sends them.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

#include "app/played_game.h"
#include "data/dates.h"
#include "ui/framework/cash_flow.h"
#include "ui/reports/quarter_report_window.h"
#include "ui/reports/sales_report_window.h"
#include "ui/statements/bank_statement_window.h"

namespace krvg::testing {
namespace {

using ComingBackToAReport = PlayedIntoTheSecondYear;

TEST_F(ComingBackToAReport, EveryActivationShowsThePeriodTheReportOpensOn) {
  const int lastCompleted = Ctx().CurrentQuarter - 1;
  const int gameYear = Year(Ctx().GameDate);
  ASSERT_GE(lastCompleted, 4);
  struct Report {
    const char* menuItem;
    std::function<int(Form&)> period;  // the quarter or year the report shows
    int opensOn;
  };
  const Report reports[] = {
      {"&Material Flow and Capacity Report", [](Form& f) { return dynamic_cast<QuarterReportWindow&>(f).ShownQuarter(); },
       lastCompleted},
      {"Profitability Breakdown &Report", [](Form& f) { return dynamic_cast<QuarterReportWindow&>(f).ShownQuarter(); },
       lastCompleted},
      {"Quarterly Bank &Statement", [](Form& f) { return int(dynamic_cast<BankStatementWindow&>(f).period_number); },
       lastCompleted},
      {"Sales Reports", [](Form& f) { return dynamic_cast<SalesReportWindow&>(f).DisplayYear(0); }, gameYear},
  };
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  struct Way {
    const char* name;
    std::function<void(Form& report)> awayAndBack;
  };
  const Way ways[] = {
      {"the cash-flow window, put away with Esc",
       [&](Form& report) {
         ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_C, ctrlShift, "\x03"));
         Form* cashFlow = env.Registry.Existing(kCashFlowClass);
         ASSERT_TRUE(cashFlow && cashFlow->isVisible());
         LetTheDesktopSettle();
         ASSERT_EQ(QApplication::focusWidget(), cashFlow->ControlAs<QWidget>("Text1"));
         ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_Escape, Qt::NoModifier, "\x1b"));
         ASSERT_FALSE(cashFlow->isVisible());
         // The window manager hands the focus back to the report beneath.
         ActivateAsTheDesktopDoes(&report);
       }},
      {"the cash-flow window, then a click back onto the report",
       [&](Form& report) {
         ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_C, ctrlShift, "\x03"));
         LetTheDesktopSettle();
         ActivateAsTheDesktopDoes(&report);
         // Put away afterwards, it leaves the report as the player came back to it.
         env.Registry.Existing(kCashFlowClass)->hide();
       }},
      {"Alt+Tab to the main window and back",
       [&](Form& report) {
         ActivateAsTheDesktopDoes(main);
         ASSERT_EQ(env.Registry.CurrentForm(), main);
         ActivateAsTheDesktopDoes(&report);
       }},
  };
  for (const Report& r : reports) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(r.menuItem) + ", back from " + way.name);
      // The tool window starts switched off, so that the bank statement's toggling key shows it.
      env.CashFlowShown = false;
      Form* report = OpenFromTheMenu(env, r.menuItem);
      ASSERT_NE(report, nullptr);
      LetTheDesktopSettle();
      ASSERT_EQ(r.period(*report), r.opensOn);
      ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_Left));
      ASSERT_EQ(r.period(*report), r.opensOn - 1) << "Left did not step the report back";

      ASSERT_NO_FATAL_FAILURE(way.awayAndBack(*report));
      LetTheDesktopSettle();
      EXPECT_EQ(env.Registry.CurrentForm(), report);
      EXPECT_EQ(r.period(*report), r.opensOn);
      // The keys are at the report's key catcher: Left steps it back again.
      ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_Left));
      EXPECT_EQ(r.period(*report), r.opensOn - 1);

      ASSERT_NO_FATAL_FAILURE(TypeWhereTheKeysGo(Qt::Key_Escape, Qt::NoModifier, "\x1b"));
      LetTheDesktopSettle();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_EQ(env.Registry.CurrentForm(), main);
    }
  }
}

}  // namespace
}  // namespace krvg::testing
