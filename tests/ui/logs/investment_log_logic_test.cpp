/*
 * Tests the capacity investment log built by BuildDecisionLog, using the investment world. The
 * fixture stores two investments, one decided 10.01 and effective 30.01, one decided 02.01 and
 * effective 22.01, and sets the game date to 25.01. That makes one pending and one in effect, and
 * each test checks the resulting log and decision-grid cells.
 */
#include <map>

#include <gtest/gtest.h>

#include "data/dates.h"
#include "support/investment_world.h"
#include "support/temp_folder.h"
#include "ui/logs/decision_log_logic.h"

namespace krvg {
namespace {

using testing::kAlpha;
// Colour values the log is expected to write for pending and in-effect rows.
constexpr uint32_t kPending = 0x80000004u;
constexpr uint32_t kInEffect = 0x00C0FFC0u;

class InvestmentLogLogicTest : public ::testing::Test {
 protected:
  InvestmentLogLogicTest() {
    testing::SetUpInvestmentWorld(game, folder.path());
    // Unit 1 in North: 2,500 thousand on 10.01, in effect on 30.01; unit 2 in South: 1,000
    // thousand on 02.01, in effect on 22.01.
    DecisionFileImage image = DecisionFileImage::Load(game, DecisionFile::CapacityInvestment, kAlpha);
    image.Append(InvestmentDecisionRecord{0, 2500000.0f, Day(1, 10), Day(1, 30)});
    image.Append(InvestmentDecisionRecord{1, 1000000.0f, Day(1, 2), Day(1, 22)});
    image.Save();
    // Set after saving, so the 30.01 investment is still pending and the 22.01 one is in effect.
    game.GameDate = DateSerial(2012, 1, 25);
  }

  static int32_t Day(int month, int day) { return int32_t(DateSerial(2012, month, day)); }
  static std::map<std::pair<int, int>, LogCellWrite> Cells(const DecisionLogFill& fill, const std::string& name) {
    std::map<std::pair<int, int>, LogCellWrite> out;
    for (const auto& g : fill.Grids)
      if (g.GridName == name)
        for (const auto& cell : g.Cells) out[{cell.Row, cell.Col}] = cell;
    return out;
  }

  static LogCellWrite At(const std::map<std::pair<int, int>, LogCellWrite>& cells, int row, int col) {
    const auto it = cells.find({row, col});
    // A cell that was never written comes back as a default LogCellWrite, so tests can assert
    // empty text on it.
    return it == cells.end() ? LogCellWrite{} : it->second;
  }

  testing::TempFolder folder;
  GameContext game;
};

TEST_F(InvestmentLogLogicTest, LogListsEveryInvestmentInEurosAndPreviousDecisionsInThousands) {
  const DecisionLogFill fill = BuildDecisionLog(game, kAlpha, 13, "investm");
  ASSERT_EQ(fill.Grids.size(), 2u);
  EXPECT_EQ(fill.Grids[0].GridName, "MsflexGrid2");
  EXPECT_EQ(fill.Grids[0].Index, 1);
  // One header row plus two investments gives 3 rows. The decision-grid amounts are in thousands,
  // so 2,500,000 becomes "2,500", and unit 2's row 3 takes a leading blank.
  EXPECT_EQ(fill.Grids[0].Rows, 3);
  auto log = Cells(fill, "MsflexGrid2");
  const std::string row1[] = {"10.01.2012", "Unit 1", "North", "2,500,000", "30.01.2012"};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(At(log, 1, c).Text, row1[c]) << c;
    EXPECT_EQ(At(log, 1, c).BackColor, c == 0 ? 0u : kPending) << c;
    EXPECT_EQ(At(log, 2, c).BackColor, c == 0 ? 0u : kInEffect) << c;
  }
  EXPECT_EQ(At(log, 2, 2).Text, "South");
  EXPECT_EQ(At(log, 1, 1).Alignment, 1);
  auto previous = Cells(fill, "MsflexGrid1");
  EXPECT_EQ(At(previous, 2, 7).Text, "2,500");
  EXPECT_EQ(At(previous, 2, 8).Text, "10.01.2012");
  EXPECT_EQ(At(previous, 3, 7).Text, " 1,000");
  EXPECT_EQ(At(previous, 3, 8).Text, " 02.01.2012");
}

TEST_F(InvestmentLogLogicTest, AfterASubmitOnlyPendingInvestmentsReachTheDecisionGrid) {
  // Kind 130 writes no log, only the decision grid grown to 4 rows. Unit 2's investment is already
  // in effect, so only unit 1's pending one appears.
  const DecisionLogFill fill = BuildDecisionLog(game, kAlpha, 130, "investm");
  ASSERT_EQ(fill.Grids.size(), 1u);
  EXPECT_EQ(fill.Grids[0].GridName, "MsflexGrid1");
  EXPECT_EQ(fill.Grids[0].GrowRowsTo, 4);
  auto previous = Cells(fill, "MsflexGrid1");
  EXPECT_EQ(previous.size(), 2u);
  EXPECT_EQ(At(previous, 2, 7).Text, "2,500");
  EXPECT_EQ(At(previous, 3, 7).Text, "");
}

TEST_F(InvestmentLogLogicTest, OtherWindowsAndMissingFilesGetNothing) {
  EXPECT_TRUE(BuildDecisionLog(game, kAlpha, 13, "market").Grids.empty());
  // No warehouse investment yet: the log keeps its header row only, nothing else is written.
  const DecisionLogFill warehouse = BuildDecisionLog(game, kAlpha, 14, "investm");
  ASSERT_EQ(warehouse.Grids.size(), 2u);
  EXPECT_EQ(warehouse.Grids[0].Rows, 1);
  EXPECT_TRUE(warehouse.Grids[0].Cells.empty());
  EXPECT_TRUE(warehouse.Grids[1].Cells.empty());
  EXPECT_TRUE(warehouse.Problems.empty());
  // Without units the log still lists, and no previous decision is written.
  game.LiveCompany.NumberOfUnits = 0;
  const DecisionLogFill noUnits = BuildDecisionLog(game, kAlpha, 13, "investm");
  // Two records across five columns give 10 log cells; with no units, the decision grid stays
  // empty.
  EXPECT_EQ(noUnits.Grids[0].Cells.size(), 10u);
  EXPECT_TRUE(noUnits.Grids[1].Cells.empty());
}

}  // namespace
}  // namespace krvg
