/*
 * Checks the pure rules that decide, by a window's Tag, which calls each window gets on game
 * events. The Tag tests probe the catalog's shared lists three ways: whole-Tag membership, which
 * ignores case; a bare search for the Tag anywhere in the list text; and a search for the Tag
 * followed by a star. The per-occasion call lists are compared as text. The per-tick plan's fields
 * are checked for sample Tags. Last, every catalog class must offer each method those lists would
 * call on it.
 */
#include "ui/framework/window_contract_logic.h"

#include <gtest/gtest.h>

namespace krvg {
namespace {

// DescribeCall gives each call as text, so a failed comparison prints readable calls rather than
// WindowCall values.
std::vector<std::string> Describe(const std::vector<WindowCall>& calls) {
  std::vector<std::string> out;
  for (const auto& c : calls) out.push_back(DescribeCall(c));
  return out;
}
using Texts = std::vector<std::string>;

// Every test reads the single game catalog's lists, not a catalog of its own.
const TagLists& Lists() { return GameWindows().Lists(); }

TEST(TagTests, ListsIgnoreCaseAndNeedTheWholeTag) {
  EXPECT_TRUE(TagInList("BS", Lists().Arrows));
  EXPECT_TRUE(TagInList("fin_overview", Lists().Arrows));
  // "fin" is only part of "fin_overview", and the empty Tag matches nothing, so both fail. "BS"
  // passes because membership ignores case.
  EXPECT_FALSE(TagInList("fin", Lists().Arrows));
  EXPECT_FALSE(TagInList("", Lists().Arrows));
  // The maximise rule looks for the bare Tag anywhere in its text.
  EXPECT_TRUE(TagOccursIn("krvg", Lists().NotMaximised));
  EXPECT_TRUE(TagOccursIn("pl", Lists().NotMaximised));
  EXPECT_FALSE(TagOccursIn("market", Lists().NotMaximised));
  EXPECT_TRUE(TagStarOccursIn("fin_overview", Lists().OverviewLabels));
  EXPECT_FALSE(TagStarOccursIn("bank", Lists().OverviewLabels));
}

TEST(TagTests, HeartbeatOccasions) {
  // pricedev gets display() only with the flag set, while pendingdecisions gets update_calendar()
  // even without it.
  EXPECT_EQ(Describe(CallsOnNewGameDay("pricedev", true)), Texts{"display()"});
  EXPECT_EQ(Describe(CallsOnNewGameDay("pricedev", false)), Texts{});
  EXPECT_EQ(Describe(CallsOnNewGameDay("pendingdecisions", false)), Texts{"update_calendar()"});
  EXPECT_EQ(Describe(CallsOnNewGameDay("market", true)), Texts{});
  for (const char* tag : {"gazette", "productions", "finance"})
    EXPECT_EQ(Describe(CallsAfterQuotationStep(tag)), Texts{"UpDateBourse()"}) << tag;
  EXPECT_EQ(Describe(CallsAfterQuotationStep("market")), Texts{});
  for (const char* tag : {"bs", "pl", "qa", "qb", "bank", "fin_overview", "sales_report"})
    EXPECT_EQ(Describe(CallsOnQuarterChange(tag)), Texts{"UpdateArrows()"}) << tag;
  EXPECT_EQ(Describe(CallsOnQuarterChange("krvg")), Texts{});
  EXPECT_EQ(Describe(CallsAfterDecisionLogRebuilt("investm")), Texts{"update_display()"});
  // transp takes update_display with an argument of 0, while investm takes it with none.
  EXPECT_EQ(Describe(CallsAfterDecisionLogRebuilt("transp")), Texts{"update_display(0)"});
  EXPECT_EQ(Describe(CallsAfterDecisionLogRebuilt("market")), Texts{});
}

TEST(TagTests, EveryTickPlan) {
  // Never forced: the main window and the profit and loss window, by the bare-Tag search.
  EXPECT_FALSE(PlanHeartbeatForWindow("krvg", false, false).Maximise);
  EXPECT_FALSE(PlanHeartbeatForWindow("pl", false, false).Maximise);
  EXPECT_TRUE(PlanHeartbeatForWindow("market", false, false).Maximise);
  EXPECT_FALSE(PlanHeartbeatForWindow("market", true, false).Maximise);
  EXPECT_FALSE(PlanHeartbeatForWindow("market", false, true).Maximise);

  const auto gazette = PlanHeartbeatForWindow("gazette", true, false);
  EXPECT_TRUE(gazette.DrawClock && gazette.GazetteDate);
  // Only gazette uses the second clock picture; the market window uses Image1.
  EXPECT_EQ(gazette.ClockFace, "Image2");
  EXPECT_EQ(PlanHeartbeatForWindow("market", true, false).ClockFace, "Image1");
  EXPECT_FALSE(gazette.BadgeLabels);
  // memodialog and intro draw no clock even with the flag set.
  EXPECT_FALSE(PlanHeartbeatForWindow("memodialog", true, false).DrawClock);
  EXPECT_FALSE(PlanHeartbeatForWindow("intro", true, false).DrawClock);
  EXPECT_EQ(PlanHeartbeatForWindow("memorandum", true, false).DateLabel, "Label1");
  EXPECT_EQ(PlanHeartbeatForWindow("market", true, false).DateLabel, "");
  EXPECT_TRUE(PlanHeartbeatForWindow("krvg", true, false).ClosingItems);
  EXPECT_TRUE(PlanHeartbeatForWindow("qb", true, false).BadgeLabels);
  EXPECT_FALSE(PlanHeartbeatForWindow("bs", true, false).BadgeLabels);
  EXPECT_TRUE(PlanHeartbeatForWindow("fin_overview", true, false).OverviewLabels);
  EXPECT_FALSE(PlanHeartbeatForWindow("fin_overview", true, false).BadgeLabels);
  // An empty Tag finds nothing in the overview list.
  EXPECT_FALSE(PlanHeartbeatForWindow("", true, false).OverviewLabels);
}

TEST(WindowClasses, EveryClassOfferingAMethodPassesItsTest) {
  // The contract table and the Tag lists agree: a Tag in a list has the method called on it.
  for (const WindowDescriptor* cls : GameWindows().Classes()) {
    auto has = [&](WindowMethod m) { return cls->Offers(m); };
    // Each of the four occasions is asked for every class's Tag, so a list entry without a
    // matching method fails under that class's name.
    for (const auto& call : CallsOnQuarterChange(cls->Tag)) EXPECT_TRUE(has(call.Method)) << cls->ClassName;
    for (const auto& call : CallsAfterQuotationStep(cls->Tag)) EXPECT_TRUE(has(call.Method)) << cls->ClassName;
    for (const auto& call : CallsOnNewGameDay(cls->Tag, true)) EXPECT_TRUE(has(call.Method)) << cls->ClassName;
    for (const auto& call : CallsAfterDecisionLogRebuilt(cls->Tag)) EXPECT_TRUE(has(call.Method)) << cls->ClassName;
  }
  // The lookup ignores case, so "sales_REPORT" finds the row whose Tag is "sales_report". "Graph"
  // gives nullptr.
  ASSERT_NE(FindWindowClass("sales_REPORT"), nullptr);
  EXPECT_EQ(FindWindowClass("sales_report")->Tag, "sales_report");
  EXPECT_EQ(FindWindowClass("Graph"), nullptr);
}

}  // namespace
}  // namespace krvg
