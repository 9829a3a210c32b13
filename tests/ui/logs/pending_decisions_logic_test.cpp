/*
 * Tests the code that builds the pending decisions window's content without any widgets. It checks
 * the week arithmetic, the day headings and tints, the calendar lines of one corporation's week,
 * the list rows grouped by category, and how zoomed text is laid out. The fixture fills a shared
 * DecisionContext through SetUpPendingWorld and reads it for kPendingAlpha. Tests that first
 * assign {} through M() start from an empty decision model and push only the records they check.
 */
#include "ui/logs/pending_decisions_logic.h"

#include <gtest/gtest.h>

#include "data/dates.h"
#include "ui/logs/pending_world.h"

namespace krvg {
namespace {

using testing::Jan;
using testing::kPendingAlpha;
// The one-byte prefix the logic writes before money amounts; expected texts are built with it so
// they match byte for byte.
const std::string kEuro(1, char(128));

// Each test gets a freshly set-up world, because the constructor runs before every TEST_F body.
class PendingDecisionsLogicTest : public ::testing::Test {
 protected:
  PendingDecisionsLogicTest() { testing::SetUpPendingWorld(game); }
  // Returns a reference, so edits made through it change what Lines and Rows read next.
  DecisionModel& M() { return game.Decisions; }
  // weekStart is the date serial of the Monday shown; lines outside that week are left out.
  std::vector<CalendarLine> Lines(int32_t weekStart) const { return CalendarLines(game, kPendingAlpha, weekStart); }
  std::vector<PendingListRow> Rows() const { return PendingDecisionRows(game, kPendingAlpha); }
  // Holds the decisions, the names and the game date that every helper and logic call reads.
  DecisionContext game;
};

// The 0.9 added to each day shows that a late hour on a day does not carry it into the next week.
TEST(PendingWeekTest, TheWeekShownStartsOnAMondayAndTurnsByWholeWeeks) {
  struct Case {
    int day;
    int weekStartDay;  // of January 2012
  };
  // Monday 9 to Saturday 14 show their own week; Sunday 15 the week after it.
  for (const Case& c : {Case{9, 9}, Case{11, 9}, Case{14, 9}, Case{15, 16}, Case{16, 16}})
    EXPECT_EQ(WeekStartOf(DateSerial(2012, 1, c.day) + 0.9), Jan(c.weekStartDay)) << c.day;
  // A Wednesday at 10:00 still maps to 40917, the serial of Monday 9 January 2012.
  EXPECT_EQ(WeekStartOf(DateSerial(2012, 1, 11) + 10.0 / 24), 40917);

  for (int days : {7, -7, 28, -28, 364, -364}) {
    // Steps of 35, 140 and 1820 days forwards and back are all whole weeks, so the result must
    // land on a Monday again.
    const auto turned = TurnedWeek(Jan(9), days * 5);
    ASSERT_TRUE(turned.has_value());
    // Weekday returns 2 for Monday under the convention this code uses.
    EXPECT_EQ(Weekday(*turned), 2) << "still a Monday after " << days * 5;
  }
  // Weeks the calendar cannot name are refused.
  const int32_t lastWeek = WeekStartOf(DateSerial(9999, 12, 20));
  // A turn of zero keeps the last week, so the refusals below come from the distance turned and
  // not from the week itself.
  EXPECT_TRUE(TurnedWeek(lastWeek, 0).has_value());
  EXPECT_FALSE(TurnedWeek(lastWeek, 7).has_value());
  EXPECT_FALSE(TurnedWeek(lastWeek, 364).has_value());
  // The first Monday of the year 100 has no week before it.
  int32_t firstMonday = WeekStartOf(DateSerial(100, 1, 1));
  // The week holding 1 January of the year 100 may start in the year before, which the calendar
  // cannot name, so the next Monday is used.
  if (firstMonday < DateSerial(100, 1, 1)) firstMonday += 7;
  EXPECT_TRUE(TurnedWeek(firstMonday, 0).has_value());
  // Refusal comes back as an empty optional, not as a week clamped to the edge.
  EXPECT_FALSE(TurnedWeek(firstMonday, -7).has_value());
}

TEST(PendingWeekTest, HeadingsNameEachDayAndTheYearsOfAWeekAcrossNewYear) {
  // Column 0 of the result is Monday 9 January.
  const auto week = CalendarHeadings(40917);
  const char* weekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(week[size_t(c)].Year, "2012");
    EXPECT_EQ(week[size_t(c)].Date, "January " + std::to_string(9 + c));
    EXPECT_EQ(week[size_t(c)].Weekday, weekdays[c]);
  }
  // 26 December 2011 is a Monday, so this week spans the new year.
  const auto turn = CalendarHeadings(static_cast<int32_t>(DateSerial(2011, 12, 26)));
  for (int c = 0; c < 6; ++c) EXPECT_EQ(turn[size_t(c)].Year, "2011");
  // Each day carries its own year, so Sunday alone shows 2012.
  EXPECT_EQ(turn[6].Year, "2012");
  EXPECT_EQ(turn[6].Date, "January 1");
  EXPECT_EQ(turn[0].Date, "December 26");
}

TEST(PendingWeekTest, TheGameDayIsTintedAndTheDayBeforeWhitened) {
  const int32_t week = 40917;  // Monday 9 January
  using V = std::vector<HeadingTint>;
  // Each pair is a column and a colour, with Monday in column 1. Wednesday 11 at 0.4 of a day
  // tints column 3 and whitens Tuesday's column 2.
  EXPECT_EQ(CalendarTints(Jan(11) + 0.4, week), (V{{3, kPendingWindowBack}, {2, kPendingWhite}}));
  // On a Monday the day before falls in column 0, which is whitened.
  EXPECT_EQ(CalendarTints(Jan(9), week), (V{{1, kPendingWindowBack}, {0, kPendingWhite}}));
  EXPECT_EQ(CalendarTints(Jan(15) + 0.9, week), (V{{7, kPendingWindowBack}, {6, kPendingWhite}}));
  // Outside the week shown only Sunday's tint goes.
  EXPECT_EQ(CalendarTints(Jan(16), week), (V{{7, kPendingWhite}}));
  EXPECT_EQ(CalendarTints(Jan(15), Jan(16)), (V{{7, kPendingWhite}}));
}

TEST_F(PendingDecisionsLogicTest, CalendarWritesEachPendingDayOfTheDisplayedCorporation) {
  const std::string shipment = "Spring amounting to 300 items shipped from Unit 1 shipped to Unit 2 in Express Mode";
  // Fields are row, column, text and colour. Lines of one day stack down from row 4 in scan order.
  // The shipment decided on Wednesday is shown due on Saturday, column 6.
  const std::vector<CalendarLine> expected = {
      {4, 3, "Price at level " + kEuro + "1,250 decided for Gear in North", kPendingBlue},
      {4, 5, "Price at level " + kEuro + "1,250 effective for Gear in North", kPendingGreen},
      {5, 3, "Material of 120 tons ordered for Plant 2 (South) from Vendor", kPendingBlue},
      {6, 3, shipment, kPendingRed},
      {4, 6, shipment + " due", kPendingRed},
  };
  EXPECT_EQ(Lines(40917), expected);
  // The week of the delivery shows it due; the payment in March is outside it.
  const auto later = Lines(Jan(23));
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].Text, "Material of 120 tons ordered for Plant 2 (South) from Vendor due");
  EXPECT_EQ(later[0].Col, 1);
  const auto paid = Lines(static_cast<int32_t>(DateSerial(2012, 3, 19)));
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].Text, "Material of 120 tons ordered for Unit 2 (South) to be paid");
  EXPECT_EQ(paid[0].Color, kPendingRed);
  // A week with nothing pending yields no lines at all.
  EXPECT_TRUE(Lines(Jan(30)).empty());
}

TEST_F(PendingDecisionsLogicTest, CalendarLinesOfTheOtherKindsInScanOrder) {
  M() = {};
  const int k = kPendingAlpha;
  // The braces fill each record's fields in declaration order.
  M().StructuralDecisions[k].push_back({2, 2, 1, 0, Jan(9), Jan(10)});   // unit 3 in South
  M().StructuralDecisions[k].push_back({4, 0, 0, 2, Jan(9), Jan(20)});   // unit 1 North -> East
  M().StructuralDecisions[k].push_back({7, 0, 0, 0, Jan(9), Jan(9)});    // no such subtype: no line
  // The due day lies at noon on Thursday 12, checked below to stay in column 4.
  M().ProductionOrders[k].push_back({1, 1, 40.0f, Jan(9), Jan(10), float(Jan(12)) + 0.5f, 0, 0, 0});
  M().MaterialOrders[k].push_back({1, 0, 7.4f, Jan(9), Jan(11), 0, 0, 0});  // a move: never paid
  M().TransportActivities[k].push_back({1, 5.0f, 0, 0, Jan(9), Jan(12), 0});
  M().ImprovementDecisions[k].push_back({1, 25000.0f, Jan(9), Jan(13)});
  // The principal is negative here, yet the line below prints it without a sign as 1,500,000.
  M().LoanApplications[k].push_back({2, 0, -1500000.0f, Jan(9), 0, Jan(30), 0, 52, 0.0f, 2});
  M().SurveyOrders[k].push_back({Jan(9), Jan(13), 2, 3, 0, 0, 0, 0});
  M().StockApplications[k].push_back({0, 2000000.0f, Jan(9), 0});
  game.AccountTypeNames[2] = FitText("Straight Loan", 20);

  std::map<int, std::vector<std::pair<std::string, uint32_t>>> byCol;
  for (const CalendarLine& line : Lines(Jan(9))) {
    // Lines of each column must fill consecutive rows from kFirstLineRow in the order produced,
    // leaving no gap.
    EXPECT_EQ(line.Row, kFirstLineRow + int(byCol[line.Col].size())) << line.Text;
    byCol[line.Col].push_back({line.Text, line.Color});
  }
  using L = std::vector<std::pair<std::string, uint32_t>>;
  // All of these were decided on Monday 9 and appear in the scan order of the kinds. The
  // regular-mode shipment is black, where the express one earlier was red.
  EXPECT_EQ(byCol[1], (L{{"Unit 3 in South initiated", kPendingBlue},
                         {"Unit 1 in North being moved to East", kPendingBlue},
                         {"Lot Size of 40 of Spring decided for Unit 2 (South)", kPendingBlue},
                         {"Material of 7 tons ordered for Unit 2 (South) moved from Unit 1", kPendingBlue},
                         {"Gear amounting to 5 items shipped from Unit 2 shipped to Unit 1 in Regular Mode",
                          kPendingBlack},
                         {"Production Improvement Expenditure of " + kEuro + "25,000 spent on Unit 2 in South",
                          kPendingBlue},
                         {"Request for Straight Loan for 5-year period with the Principal " + kEuro + "1,500,000",
                          kPendingBlue},
                         {"Products, Markets & Corporate Units Survey ordered", kPendingBlue},
                         {"Request for New Share Capital amounting to " + kEuro + "2,000,000 sent to broker",
                          kPendingBlue}}));
  // Tuesday 10 carries the completion of the structural decision and the start of the production
  // order.
  EXPECT_EQ(byCol[2], (L{{"Unit 3 in South established", kPendingGreen},
                         {"Lot Size of 40 of Spring decided for Unit 2 (South) started", kPendingOlive}}));
  EXPECT_EQ(byCol[3], (L{{"Material of 7 tons ordered for Unit 2 (South) moved from Unit 1 due", kPendingGreen}}));
  // The due day's hour does not move the line from its day.
  EXPECT_EQ(byCol[4], (L{{"Lot Size of 40 of Spring decided for Unit 2 (South) due", kPendingGreen},
                         {"Gear amounting to 5 items shipped from Unit 2 shipped to Unit 1 in Regular Mode due",
                          kPendingBlack}}));
  EXPECT_EQ(byCol[5], (L{{"Production Improvement Expenditure of " + kEuro +
                              "25,000 spent on Unit 2 in South made effective",
                          kPendingGreen},
                         {"Products, Markets & Corporate Units Survey available", kPendingGreen}}));
  // Dates on 20 and 30 January lie outside the week, so no column other than these five has lines.
  EXPECT_EQ(byCol.size(), 5u);
}

TEST_F(PendingDecisionsLogicTest, ADayShowsTwentyLinesAtMost) {
  M() = {};
  // Twenty-one prices, all decided on Wednesday 11 at levels 1000 to 1020.
  for (int i = 0; i < 21; ++i) M().PriceDecisions[kPendingAlpha].push_back({0, 0, 1000.0f + i, Jan(11), Jan(30)});
  // Past the first 101 entries the list keeps growing; the day still holds 20.
  const auto lines = Lines(40917);
  // The twenty-first, at 1,020, is dropped.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines.back().Row, kLastLineRow);
  // The last line kept sits on kLastLineRow and carries the level 1,019, i = 19.
  EXPECT_EQ(lines.back().Text, "Price at level " + kEuro + "1,019 decided for Gear in North");
}

TEST_F(PendingDecisionsLogicTest, ListGroupsTheDecisionsByCategoryWithTheirColours) {
  const auto rows = Rows();
  // One row per category, because each category of the set-up world shows as one row.
  ASSERT_EQ(rows.size(), 9u);
  const char* names[] = {"Strategic Decisions",  "Market Decisions",      "Production Decisions",
                         "Materials Decisions",  "Transport Decisions",   "Investment Decisions",
                         "Financial Decisions",  "Market Survey Orders",  "Liquidity Management Decisions"};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(rows[i].Cells[0], names[i]);
    EXPECT_TRUE(rows[i].Tall) << i;
  }
  using C = std::array<std::string, kPendingListCols>;
  EXPECT_EQ(rows[1].Cells, (C{"Market Decisions", "Price", "11.01.2012", "13.01.2012", "North", "Market 1", "Gear", "",
                              "1250", ""}));
  EXPECT_EQ(rows[1].BackColor, 0x00FFFF00u);
  EXPECT_EQ(rows[1].ForeColor, 0u);
  EXPECT_EQ(rows[3].Cells, (C{"Materials Decisions", "", "11.01.2012", "23.01.2012", "South", "", "", "Unit 2", "120",
                              "From Vendor"}));
  EXPECT_EQ(rows[3].BackColor, 0x000040C0u);
  EXPECT_EQ(rows[3].ForeColor, kPendingWhite);
  EXPECT_EQ(rows[4].Cells, (C{"Transport Decisions", "", "11.01.2012", "14.01.2012", "North", "", "Spring", "Unit 1",
                              "300", "To Unit 2 Express Mode"}));
  EXPECT_EQ(rows[4].BackColor, 0x00FF0000u);
  // The array's remaining cells are empty strings.
  EXPECT_EQ(rows[0].Cells, (C{"Strategic Decisions"}));
  EXPECT_EQ(rows[0].BackColor, 0x00404040u);
  EXPECT_EQ(rows[8].BackColor, 0x000000C0u);
  // Another displayed corporation sees only its own.
  const auto beta = PendingDecisionRows(game, testing::kPendingBeta);
  ASSERT_EQ(beta.size(), 9u);
  EXPECT_EQ(beta[1].Cells[8], "999");
  // An empty decision date marks a category row with no decision in it.
  EXPECT_EQ(beta[3].Cells[2], "");
}

TEST_F(PendingDecisionsLogicTest, ListRowsOfTheOtherKinds) {
  M() = {};
  const int k = kPendingAlpha;
  M().PriceDecisions[k].push_back({1, 1, 800.4f, Jan(9), Jan(12)});
  M().PriceDecisions[k].push_back({0, 0, 900.0f, Jan(9), Jan(12)});
  M().AdvertisingDecisions[k].push_back({1, 0, 5000.0f, Jan(10), Jan(12)});
  // The product is named by the list row even while it is not yet live.
  M().StructuralDecisions[k].push_back({1, 2, 0, 0, Jan(9), Jan(20)});   // adopts Cog, not yet live
  M().StructuralDecisions[k].push_back({4, 1, 1, 2, Jan(9), Jan(20)});   // unit 2 South -> East
  M().ProductionOrders[k].push_back({0, 0, 40.0f, Jan(9), Jan(10), float(Jan(12)) + 0.5f, 0, 0, 0});
  M().MaterialOrders[k].push_back({1, 0, 7.0f, Jan(9), Jan(11), 0, 0, 0});
  M().LoanApplications[k].push_back({2, 0, 1500000.0f, Jan(9), 0, 0, 0, 52, 0.0f, 2});
  // Company Pricing of Gear in East, all corporations; a forecast of the prime rate.
  M().SurveyOrders[k].push_back({Jan(9), Jan(19), 1, 2, 2, 3, 0, 0});
  M().SurveyOrders[k].push_back({Jan(9), Jan(29), 3, 1, 0, 0, 0, 2});
  M().StockApplications[k].push_back({0, 750000.0f, Jan(9), 0});
  game.AccountTypeNames[2] = FitText("Straight Loan", 20);

  const auto rows = Rows();
  using C = std::array<std::string, kPendingListCols>;
  // The count is 2 strategic, 3 market, then 1 each for production, materials, transport,
  // investment and finance, 2 surveys and 1 liquidity row. Transport and investment have no
  // decisions here and appear once as name-only rows.
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0].Cells, (C{"Strategic Decisions", "Adopt Product", "09.01.2012", "20.01.2012", "", "", "Cog"}));
  EXPECT_EQ(rows[1].Cells, (C{"Strategic Decisions", "Move Unit", "09.01.2012", "20.01.2012", "South", "", "", "Unit 2",
                              "", "To East"}));
  for (int i : {0, 1, 2, 3, 4}) EXPECT_FALSE(rows[size_t(i)].Tall) << i;
  EXPECT_TRUE(rows[5].Tall);
  EXPECT_EQ(rows[2].Cells[1], "Price");
  EXPECT_EQ(rows[2].Cells[4], "East");
  EXPECT_EQ(rows[2].Cells[5], "Market 2");
  // 800.4 is listed as the whole number 800.
  EXPECT_EQ(rows[2].Cells[8], "800");
  EXPECT_EQ(rows[3].Cells[1], "Price");
  EXPECT_EQ(rows[4].Cells, (C{"Market Decisions", "Advertising", "10.01.2012", "12.01.2012", "East", "Market 2", "Gear",
                              "", "5000", ""}));
  EXPECT_EQ(rows[5].Cells, (C{"Production Decisions", "", "09.01.2012", "12.01.2012", "North", "", "Gear", "Unit 1",
                              "40", "Start 10.01.2012"}));
  EXPECT_EQ(rows[6].Cells[9], "From Unit 1");
  // A loan with no completion date shows Pending where the due date would be.
  EXPECT_EQ(rows[9].Cells, (C{"Financial Decisions", "Straight Loan Application", "09.01.2012", "Pending", "", "", "",
                              "", "1500000", ""}));
  EXPECT_EQ(rows[10].Cells, (C{"Market Survey Orders", "Company Pricing", "09.01.2012", "19.01.2012", "East", "", "Gear",
                              "", "", "All Companies"}));
  EXPECT_EQ(rows[11].Cells, (C{"Market Survey Orders", "Prime Rate Forecast", "09.01.2012", "29.01.2012", "", "", "",
                               "", "", "five year forecast"}));
  EXPECT_EQ(rows[12].Cells, (C{"Liquidity Management Decisions", "Issue of Share Capital", "09.01.2012", "Pending", "",
                               "", "", "", "750000", ""}));
}

TEST(PendingZoomTest, WordsWrapAtBlanksWithinTheBox) {
  // With every character 300 wide, a box 6015 wide holds 20 characters on a line.
  auto perChar = [](char) { return 300.0; };
  auto lines = [&](const std::string& text, double width) {
    std::vector<std::pair<double, std::string>> out;
    for (const ZoomWord& w : LayOutZoomText(text, width, 550, perChar)) {
      // Words sharing a Y belong to one line and are joined back into it, so a change of Y starts
      // a new line.
      if (out.empty() || out.back().first != w.Y) {
        EXPECT_EQ(w.X, 0.0) << "a new line starts at the left edge: " << w.Text;
        out.push_back({w.Y, ""});
      }
      out.back().second += w.Text;
    }
    return out;
  };
  using L = std::vector<std::pair<double, std::string>>;
  EXPECT_EQ(lines("Price at level " + kEuro + "1,250 decided for Gear in North", 6015),
            (L{{0, "Price at level "}, {550, kEuro + "1,250 decided for "}, {1100, "Gear in North "}}));
  // Empty text yields no words at all.
  EXPECT_TRUE(LayOutZoomText("", 6015, 550, perChar).empty());
  // Two blanks print as one, three as two; a word wider than the box stands on a line of its own.
  EXPECT_EQ(lines("a  b   c", 6015), (L{{0, "a b  c "}}));
  // The 30-character word is 9000 wide, more than the box holds, yet it still takes a line alone
  // instead of being split.
  EXPECT_EQ(lines("ab " + std::string(30, 'x') + " cd", 6015),
            (L{{0, "ab "}, {550, std::string(30, 'x') + " "}, {1100, "cd "}}));
}

}  // namespace
}  // namespace krvg
