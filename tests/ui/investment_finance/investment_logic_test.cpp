/*
 * Checks the investment window's helper functions against the world that SetUpInvestmentWorld
 * builds in a temporary folder, with a fresh fixture for each test. That world has two units, Unit
 * 1 in North and Unit 2 in South. The three decision grids are indexed 0 to 2: improvement,
 * capacity and warehouse. Rows 0 and 1 of a grid are headings, so unit index u sits in row u + 2.
 * The tests cover unit colours, current values and previews, bar arithmetic, the capacity limit,
 * confirmations and send lists, the establish, abolish and move texts, activity lists, hints and
 * the refresh throttle.
 */
#include "ui/investment_finance/investment_logic.h"

#include <gtest/gtest.h>

#include "data/dates.h"
#include "support/investment_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

using testing::kAlpha;
// A one-character string made of byte 128, joined into the expected money texts wherever the
// formatted output carries it.
const std::string kEuro(1, char(128));

class InvestmentLogicTest : public ::testing::Test {
 protected:
  InvestmentLogicTest() { testing::SetUpInvestmentWorld(game, folder.path()); }

  // Appends a pending decision for kAlpha. k picks the improvement (0), capacity (1) or warehouse
  // (2) list, and decided and effective are day serials such as DateSerial returns.
  void Pending(int k, int unit, float amount, int decided, int effective) {
    auto& list = k == 0 ? game.Decisions.ImprovementDecisions
                 : k == 1 ? game.Decisions.CapacityDecisions
                          : game.Decisions.WarehouseDecisions;
    list[kAlpha].push_back({uint8_t(unit), amount, decided, effective});
  }

  testing::TempFolder folder;
  GameContext game;
};

TEST_F(InvestmentLogicTest, UnitColoursFollowTheStatusAndEveryMoveLooksAlike) {
  // The window test reads status 0 as fore 0xFFFFFF on back 0x808080, so the first colour of each
  // pair is the back colour and the second the fore colour. Statuses 4 and 6 expect the same pair.
  const struct {
    int status;
    InvestColors colors;
  } cases[] = {{0, {0x808080, 0xFFFFFF}}, {1, {0x000001, 0xFFFFFF}}, {2, {0x8080FF, 0x000001}},
               {3, {0x0000FF, 0xFFFFFF}}, {4, {0x800000, 0xFFFFFF}}, {6, {0x800000, 0xFFFFFF}}};
  for (const auto& c : cases) EXPECT_EQ(InvestmentUnitColors(c.status), c.colors) << c.status;
}

TEST_F(InvestmentLogicTest, CurrentValuesOfTheThreeGrids) {
  // Unit index 0 has values in all three grids, while unit index 1 has nothing built yet.
  EXPECT_EQ(CurrentValueText(game, 0, 0), "100.0");
  EXPECT_EQ(CurrentValueText(game, 1, 0), "5000");
  EXPECT_EQ(CurrentValueText(game, 2, 0), "2000");
  // Nothing built yet: empty capacities, a productivity of 0.0.
  EXPECT_EQ(CurrentValueText(game, 0, 1), "0.0");
  EXPECT_EQ(CurrentValueText(game, 1, 1), "");
  EXPECT_EQ(CurrentValueText(game, 2, 1), "");
  // Overtime and the regional index scale the effective capacity.
  game.LiveCompany.OvertimeLevel(0) = 10.0f;
  game.PriceIndexTable[1][3] = 90.0f;
  // The expected 4950 equals 5000 × 1.10 × 0.90: unit 0's 5000 with an overtime level of 10 and an
  // index value of 90.
  EXPECT_EQ(CurrentValueText(game, 1, 0), "4950");
}

TEST_F(InvestmentLogicTest, PreviewsOfTheAmountRow) {
  // An improvement of 100000 for unit 0 is shown with a leading blank and thousands commas, and
  // both dates read dd.mm.yyyy. An amount of 0 leaves the result at the current 100.0.
  const AmountPreview improvement = PreviewOnSpin(game, 0, 0, 100000);
  EXPECT_EQ(improvement.Amount, " 100,000");
  EXPECT_EQ(improvement.DecisionDate, "10.01.2012");
  EXPECT_EQ(improvement.Result, "101.0");
  EXPECT_EQ(improvement.EffectiveDate, "13.01.2012");
  EXPECT_EQ(PreviewOnSpin(game, 0, 0, 400000).Result, "103.0");
  EXPECT_EQ(PreviewOnSpin(game, 0, 0, 0).Result, "100.0");

  // A capacity amount of 200 raises the current 5000 to 5640 and takes effect 20 days after 10
  // January.
  const AmountPreview capacity = PreviewOnSpin(game, 1, 0, 200);
  EXPECT_EQ(capacity.Result, "5640");
  EXPECT_EQ(capacity.EffectiveDate, "30.01.2012");
  // A click shows the resulting capacity only once the amount changes; unit 2 stands in row 3.
  const AmountPreview selected = PreviewOnSelect(game, 1, 1, 0);
  EXPECT_FALSE(selected.Result.has_value());
  EXPECT_EQ(selected.Amount, "0");
  EXPECT_TRUE(PreviewOnSelect(game, 0, 0, 0).Result.has_value());
}

TEST_F(InvestmentLogicTest, SpinningStepsByAHundredAndNeverBelowZero) {
  // The arguments read as current amount, previous bar value and new bar value, and each step
  // downward adds 100. So 0 to -1000 gives 100000, and -1000 to -4000 adds 300000. A step up from
  // 0 and a rise of 10 steps from 300 both clamp at 0, and an unmoved bar keeps 300.
  EXPECT_EQ(SpunAmount(0, 0, -1000), 100000);
  EXPECT_EQ(SpunAmount(100000, -1000, -4000), 400000);
  EXPECT_EQ(SpunAmount(0, 0, 1), 0);
  EXPECT_EQ(SpunAmount(300, 5, 15), 0);
  EXPECT_EQ(SpunAmount(300, 5, 5), 300);
}

TEST_F(InvestmentLogicTest, CapacityLimitRefusesTheWholeGridAndNamesEveryRowOverIt) {
  // Set takes grid, row, column and value. Capacity values are in thousands, so 5000 is the 5
  // million cap itself and passes. 5100 in row 2 and 6000 in row 3 each exceed it, and both rows
  // are reported.
  InvestmentInputs inputs;
  inputs.Set(1, 2, 3, 5000);
  EXPECT_TRUE(CheckGrid(1, inputs, 2).Refusal.empty());
  inputs.Set(1, 2, 3, 5100);
  inputs.Set(1, 3, 3, 6000);
  const GridCheck check = CheckGrid(1, inputs, 2);
  EXPECT_EQ(check.Refusal, "Limitation for Investment in Capacity is exceeded (< " + kEuro + "5 million)");
  EXPECT_EQ(check.OverLimitRows, (std::vector<int>{2, 3}));
  // Warehouses and improvements have no limit.
  inputs.Set(2, 2, 3, 90000);
  EXPECT_TRUE(CheckGrid(2, inputs, 2).Refusal.empty());
}

TEST_F(InvestmentLogicTest, ConfirmationListsTheUnitsWithAmountsInEuros) {
  InvestmentInputs inputs;
  inputs.Set(1, 2, 3, 5000);
  EXPECT_EQ(GridConfirmation(game, 1, inputs, 2),
            "Are you really sure that you wish to execute the following Investments in Production Capacity:\r\n\r\n"
            "    Unit 1 in North: " + kEuro + " 5,000,000\r\n");
  // Row 2 becomes target unit 0, and capacity amounts are sent times 1000. The improvement amount
  // 2500 in row 3 goes to unit 1 unscaled.
  EXPECT_EQ(InvestmentsToSend(1, inputs, 2), (std::vector<InvestmentToSend>{{0, 5000000.0f}}));
  inputs.Set(0, 3, 3, 2500);
  EXPECT_EQ(InvestmentsToSend(0, inputs, 2), (std::vector<InvestmentToSend>{{1, 2500.0f}}));
  // Execute indices follow the window: 1 is the capacity grid and 5 the move panel.
  EXPECT_EQ(InvestmentExecuteTitle(1), "Execute Capacity Investment Decision");
  EXPECT_EQ(InvestmentExecuteTitle(5), "Execute Move Corporate Unit to New Region Decision");
}

TEST_F(InvestmentLogicTest, StrategicLinesQuestionsAndRefusals) {
  // Region index 2 is East. CheckAbolishOrMove takes 1 for abolish or 2 for move, then the unit.
  // It passes while the unit is operational and fails once its status is 1.
  EXPECT_EQ(EstablishDateLine(game, 2), "Corporate Unit becomes operational on 24.02.2012");
  EXPECT_EQ(EstablishQuestion(game, 2), "Are you really sure that you wish to establish a new unit in East?");
  EXPECT_EQ(MoveQuestion(game, 0, 2), "Are you really sure that you wish to move Unit 1 in North to East?");
  EXPECT_EQ(CheckAbolishOrMove(game, 1, 1), "");
  game.LiveCompany.UnitStatus[1] = 1;
  EXPECT_EQ(CheckAbolishOrMove(game, 1, 1), "Corporate Unit 2 in South  to be abolished is not operational.");
  EXPECT_EQ(CheckAbolishOrMove(game, 2, 1), "Corporate Unit 2 in South to be moved is not operational.");
  // With 20 existing units one more is still allowed; at 21 the limit is reached.
  EXPECT_EQ(CheckEstablish(20), "");
  EXPECT_EQ(CheckEstablish(21), "No more than 21 Corporate Units are possible.");
  // Index 2 gives the third unit's name, padded with blanks before a trailing 0. The window test
  // later finds the same text in game.UnitNames[2].
  EXPECT_EQ(NewUnitName(2), "Unit 3              0");
  EXPECT_EQ(ComboItems(game, 1), (std::vector<std::string>{"Unit 1 in North", "Unit 2 in South"}));
}

TEST_F(InvestmentLogicTest, ActivitiesListOnlyWhatIsAheadInConsecutiveRows) {
  const double jan10 = DateSerial(2012, 1, 10);
  // Three capacity entries: one effective 20 days ahead, one effective yesterday and one from
  // today. The caption counts all three, while only entries still ahead are listed.
  Pending(1, 0, 2500000, int(jan10), int(jan10) + 20);
  Pending(1, 1, 1000000, int(jan10) - 8, int(jan10) - 1);  // due yesterday, not yet applied
  Pending(1, 1, 300000, int(jan10), int(jan10));           // in effect from today
  const ActivityList list = BuildActivityList(game, 1);
  EXPECT_EQ(list.Caption, "Current Capacity Investment Activities (3)");
  ASSERT_EQ(list.Rows.size(), 1u);
  EXPECT_EQ(list.Rows[0].Texts,
            (std::array<std::string, 5>{"10.01.2012", "Unit 1", "North", "2,500,000", "30.01.2012"}));
  // At 10:00 the day that took effect at its start is no longer ahead; at midnight it still is.
  game.GameDate = jan10;
  EXPECT_EQ(BuildActivityList(game, 1).Rows.size(), 2u);
  EXPECT_EQ(BuildActivityList(game, 0).Caption, "Current Improvement Activities (0)");
}

TEST_F(InvestmentLogicTest, HintsNameTheUnitOfTheirOwnRow) {
  // Arguments are grid, row, column and cell text. Row 3, column 0 names unit index 1, the cell
  // text 5000 is echoed into row 2's capacity hint, and heading row 1 gets no hint.
  EXPECT_EQ(DecisionCellHint(game, 1, 3, 0, "Unit 2"), (InvestmentHint{"Unit 2: Unit 2 in South", 1, 1}));
  EXPECT_EQ(DecisionCellHint(game, 1, 2, 2, "5000").Text,
            "Current Plant Capacity in Unit 1 in North = 5000  Machine Hours Per Month");
  EXPECT_EQ(DecisionCellHint(game, 0, 3, 2, "").Text,
            "Current Plant Productivity of Unit 2 in South = 0 (Base = 100)");
  // Column 7 of the warehouse grid and column 3 carry money hints, while columns 4, 5, 6 and 8
  // have none.
  EXPECT_EQ(DecisionCellHint(game, 2, 2, 7, "").Text, " " + kEuro + "1000 ");
  EXPECT_EQ(DecisionCellHint(game, 0, 2, 3, "").Text, "   " + kEuro + "   ");
  for (int col : {4, 5, 6, 8}) EXPECT_EQ(DecisionCellHint(game, 0, 2, col, "x").Text, "") << col;
  EXPECT_EQ(DecisionCellHint(game, 0, 1, 0, "x").Text, "");
  // Activity rows name the unit listed in them, not the one of a skipped entry.
  EXPECT_EQ(ActivityCellHint(game, 2, 1, {0, 1}), (InvestmentHint{"Unit 2: Unit 2 in South", 1, 1}));
  // The list holds one unit per activity row, so row 2 names the second entry, unit index 1. Row 3
  // lies past the two entries and row 0 is the heading, so neither gets a hint.
  EXPECT_EQ(ActivityCellHint(game, 3, 1, {0, 1}).Text, "");
  EXPECT_EQ(ActivityCellHint(game, 0, 1, {0, 1}).Text, "");
}

TEST_F(InvestmentLogicTest, RefreshAtMostOncePerIntervalAndRelabelOnAStatusChange) {
  InvestmentRefreshState state;
  const double interval = 0.5 / 86400.0;
  // With a fresh state the first call passes, and the two later calls are measured against the
  // time it recorded.
  EXPECT_TRUE(PassesInvestmentThrottle(state, 100.0, interval));
  EXPECT_FALSE(PassesInvestmentThrottle(state, 100.4, interval));
  EXPECT_TRUE(PassesInvestmentThrottle(state, 100.5, interval));

  // Nothing is taken without a status change or a forced relabel. A forced relabel is consumed by
  // the call, and a changed unit status triggers one on its own.
  EXPECT_FALSE(TakeRelabel(state, game.LiveCompany));
  state.ForceRelabel = true;
  EXPECT_TRUE(TakeRelabel(state, game.LiveCompany));
  EXPECT_FALSE(state.ForceRelabel);
  game.LiveCompany.UnitStatus[1] = 2;
  EXPECT_TRUE(TakeRelabel(state, game.LiveCompany));
}

}  // namespace
}  // namespace krvg
