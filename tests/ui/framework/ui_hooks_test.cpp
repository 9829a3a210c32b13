// The window side of the engine's hooks: each occasion reaches the window on show by its Tag.
#include <QAction>

#include "data/company_file.h"
#include "ui/framework/heartbeat_window.h"
#include "window_test_support.h"

namespace krvg::testing {
namespace {

// The fixture marks the journal's size after opening a window, so the tests compare only the calls
// made to it after that point.
class UiHooksTest : public WindowTest {
 protected:
  // The calls the window got after the test opened it.
  std::vector<std::string> CallsAfter(size_t mark) const {
    return std::vector<std::string>(journal->begin() + static_cast<long>(mark), journal->end());
  }
  size_t OpenAndMark(const char* className) {
    Open(className);
    return journal->size();
  }
};
using Calls = std::vector<std::string>;

TEST_F(UiHooksTest, LiveReloadRefreshesTheWindowOnShowByItsTag) {
  struct Case {
    const char* className;
    Calls expected;
  };
  // RefreshWindowOnShow calls the method the window's Tag calls for, with that tag's arguments.
  // For QA, Bank and KRVGDemo it calls nothing. Each window is unloaded afterwards so the next one
  // is alone on show.
  const Case cases[] = {
      {"Sales_report", {"Sales_report.update_display(1,0)"}},
      {"Transp", {"Transp.update_display(0)"}},
      {"Finance", {"Finance.update_display()", "Finance.UpDateBourse()"}},
      {"BS", {"BS.update_display(1)"}},
      {"market", {"market.update_display()"}},
      {"QA", {}},
      {"Bank", {}},
      {"KRVGDemo", {}},
  };
  for (const auto& c : cases) {
    const size_t mark = OpenAndMark(c.className);
    RefreshWindowOnShow(game);
    EXPECT_EQ(CallsAfter(mark), c.expected) << c.className;
    env.Registry.Unload(c.className);
  }
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(UiHooksTest, CashFlowWindowIsRefreshedOnlyWhileVisible) {
  Open("QA");
  // CashFlow is loaded but hidden while QA is on show, and gets no call. Once it is shown it is
  // refreshed alongside QA. The mark is not moved before the second check, so the earlier empty
  // result is included in it.
  Form* cashFlow = env.Registry.Load("CashFlow");
  size_t mark = journal->size();
  RefreshWindowOnShow(game);
  EXPECT_EQ(CallsAfter(mark), Calls{});
  cashFlow->show();
  RefreshWindowOnShow(game);
  EXPECT_EQ(CallsAfter(mark), Calls{"CashFlow.update_display()"});
  cashFlow->hide();
  mark = journal->size();
  RefreshWindowOnShow(game);
  EXPECT_EQ(CallsAfter(mark), Calls{});
}

TEST_F(UiHooksTest, HeartbeatOccasions) {
  // Each occasion reaches only a window that handles it. For Fin_Overview, of the three occasions
  // only one brings a call: UpdateArrows.
  size_t mark = OpenAndMark("Fin_Overview");
  hooks.QuarterChanged();
  hooks.QuotationStep();
  hooks.NewGameDay();
  EXPECT_EQ(CallsAfter(mark), Calls{"Fin_Overview.UpdateArrows()"});

  mark = OpenAndMark("Productions");
  hooks.QuotationStep();
  hooks.QuarterChanged();
  hooks.DecisionLogRebuilt();
  EXPECT_EQ(CallsAfter(mark), (Calls{"Productions.UpDateBourse()", "Productions.update_display()"}));

  // The price chart is redrawn on a new day only once the quotation history holds data.
  mark = OpenAndMark("PriceDev");
  // The first new day comes before the quotation history length is set and redraws nothing. After
  // the length is set to 3, the next day calls display once.
  hooks.NewGameDay();
  game.QuoteHistoryLength = 3;
  hooks.NewGameDay();
  EXPECT_EQ(CallsAfter(mark), Calls{"PriceDev.display()"});

  mark = OpenAndMark("PendingDecisions");
  hooks.NewGameDay();
  EXPECT_EQ(CallsAfter(mark), Calls{"PendingDecisions.update_calendar()"});
  EXPECT_TRUE(env.Breaches.empty());
}

TEST_F(UiHooksTest, NoWindowOnShowMeansNothingToRefresh) {
  // With no window open, every hook is a no-op and the current tag is empty.
  RefreshWindowOnShow(game);
  hooks.QuarterChanged();
  hooks.HeartbeatTick();
  EXPECT_TRUE(journal->empty());
  EXPECT_EQ(hooks.CurrentFormTag(), "");
}

TEST_F(UiHooksTest, AWindowLackingTheCalledMethodEndsTheProgram) {
  // A sales report built without its two-argument update_display.
  env.Registry.RegisterClass("Sales_report", [this](WindowEnvironment& e) {
    // This recording window implements only UpdateArrows. Refreshing it therefore records one
    // breach naming the missing update_display overload, and the exit fake receives the
    // contract-breach status.
    return std::make_unique<RecordingForm>(e, "Sales_report", "sales_report",
                                      std::set<WindowMethod>{WindowMethod::UpdateArrows}, journal);
  });
  Open("Sales_report");
  RefreshWindowOnShow(game);
  ASSERT_EQ(env.Breaches.size(), 1u);
  EXPECT_NE(env.Breaches[0].find("update_display(distant_control, Index1)"), std::string::npos);
  EXPECT_EQ(fakes.Exit.Status, kContractBreachExitStatus);
}

TEST_F(UiHooksTest, EveryTickMaximisesAllButTheExemptWindows) {
  // On a tick only market is maximised, while PL and KRVGDemo are left as they are.
  for (const char* className : {"PL", "KRVGDemo", "market"}) {
    Form* form = Open(className);
    form->showNormal();
    ASSERT_FALSE(form->isMaximized());
    hooks.HeartbeatTick();
    EXPECT_EQ(form->isMaximized(), std::string(className) == "market") << className;
  }
  // Debug mode leaves every window as it is.
  Form* qa = Open("QA");
  qa->showNormal();
  // In debug mode the tick leaves QA unmaximised.
  env.DebugMode = true;
  hooks.HeartbeatTick();
  EXPECT_FALSE(qa->isMaximized());
}

TEST_F(UiHooksTest, EveryTickStepsTheIconAndKeepsTheClosingItemsOff) {
  Form* main = Open("KRVGDemo");
  main->MenuClosing_Balance()->setEnabled(true);
  // After ten ticks the icon frame reads 1. The tick also switches the closing menu items off
  // again even though one was enabled, and Image21 is not visible.
  for (int i = 0; i < 10; ++i) hooks.HeartbeatTick();
  EXPECT_EQ(env.WindowIconFrame, 1);
  EXPECT_FALSE(main->MenuClosing_Balance()->isEnabled());
  EXPECT_FALSE(main->MenuClosing_PL()->isEnabled());
  EXPECT_FALSE(main->ControlAs<QWidget>("Image21")->isVisible());
}

}  // namespace
}  // namespace krvg::testing
