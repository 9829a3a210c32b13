/*
 * Tests that the decision log for the production window is built from Alpha's stored decision
 * files. Each test appends records to a decision file through a loaded file image, calls
 * BuildDecisionLog with a window number and the window's name, and then reads back the cell writes
 * for each grid and the latest-decision writes. Before each test the fixture builds the production
 * world inside a temporary folder, so the files that the tests extend live there.
 */
#include <map>

#include <gtest/gtest.h>

#include "data/dates.h"
#include "support/production_world.h"
#include "support/temp_folder.h"
#include "ui/logs/decision_log_logic.h"

namespace krvg {
namespace {

using testing::kProductionAlpha;

class ProductionLogLogicTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so folder and game both exist before the body writes
  // the world into the folder's path.
  ProductionLogLogicTest() { testing::SetUpProductionWorld(game, folder.path()); }
  template <typename R>
  void File(DecisionFile file, const std::vector<R>& records) {
    // The records go in after the load, in the order given, and a single Save writes them back.
    DecisionFileImage image = DecisionFileImage::Load(game, file, kProductionAlpha);
    for (const R& r : records) image.Append(r);
    image.Save();
  }
  // Grids are matched by both name and index. When a cell is written more than once, the later
  // write replaces the earlier one in the map, so only the last write is checked.
  static std::map<std::pair<int, int>, LogCellWrite> Cells(const DecisionLogFill& fill, const std::string& name, int index) {
    std::map<std::pair<int, int>, LogCellWrite> out;
    for (const auto& g : fill.Grids)
      if (g.GridName == name && g.Index == index)
        for (const auto& cell : g.Cells) out[{cell.Row, cell.Col}] = cell;
    return out;
  }
  static bool Has(const DecisionLogFill& fill, const std::string& name, int index) {
    for (const auto& g : fill.Grids)
      if (g.GridName == name && g.Index == index) return true;
    return false;
  }
  // Turns the list of writes into a table, so tests look values up by area, unit and slot instead
  // of by the order of the writes.
  static LatestDecisionsTable Applied(const DecisionLogFill& fill) {
    LatestDecisionsTable t;
    for (const auto& w : fill.Latest) t.Set(w.Area, w.Unit, w.Slot, w.Value);
    return t;
  }
  int32_t Day(int month, int day) const { return int32_t(DateSerial(2012, month, day)); }
  // Every order gets 15 January as its decision day. DueDay is a float, so callers pass
  // float(Day(...)).
  ProductionOrderRecord Order(int unit, int product, float lot, int32_t start, float due, int status) const {
    ProductionOrderRecord r;
    r.Unit = uint8_t(unit);
    r.Product = uint8_t(product);
    r.LotSize = lot;
    r.DecisionDay = Day(1, 15);
    r.StartDay = start;
    r.DueDay = due;
    r.Status = uint8_t(status);
    return r;
  }

  testing::TempFolder folder;
  DecisionContext game;
};

// The first order's product 100 appears as an overtime row whose lot is shown as "15%". Status 1
// marks the second order cancelled, and the third order, which starts 22 February, is still
// pending.
TEST_F(ProductionLogLogicTest, ProductionLogOvertimeCancelledAndThePreviousBatch) {
  File<ProductionOrderRecord>(DecisionFile::Production,
                              {Order(0, 100, 15, Day(1, 15), float(Day(1, 15)), 0),
                               Order(1, 0, 200, Day(1, 20), float(Day(3, 1)), 1),
                               Order(0, 0, 300, Day(2, 22), float(Day(6, 1)), 0)});
  // Window 6 fills both the log grid (MsflexGrid2) and the previous-decisions grid (MsflexGrid1).
  const DecisionLogFill fill = BuildDecisionLog(game, kProductionAlpha, 6, "productions");
  auto log = Cells(fill, "MsflexGrid2", 0);
  EXPECT_EQ(log.at({1, 3}).Text, "");
  EXPECT_EQ(log.at({1, 4}).Text, "Overtime");
  EXPECT_EQ(log.at({1, 5}).Text, "15%");
  EXPECT_EQ(log.at({1, 6}).Text, "");
  EXPECT_EQ(log.at({2, 8}).Text, "Cancelled");
  EXPECT_EQ(log.at({2, 8}).BackColor, 0x000000FFu);
  EXPECT_EQ(log.at({2, 8}).ForeColor, kLogWhite);
  EXPECT_EQ(log.at({2, 3}).BackColor, kLogWhite);  // cancelled before its start: never pending
  EXPECT_EQ(log.at({3, 4}).BackColor, kLogPending);
  EXPECT_EQ(log.at({3, 0}).BackColor, 0x0000FFFFu);
  EXPECT_EQ(log.at({3, 1}).Text, "Unit 1");
  EXPECT_EQ(log.at({3, 5}).Text, "300");

  auto previous = Cells(fill, "MsflexGrid1", 0);
  EXPECT_EQ(previous.at({3, 9}).Text, " 300");
  EXPECT_EQ(previous.at({3, 11}).Text, "22.02.2012");
  EXPECT_EQ(previous.at({4, 9}).Text, "  200");  // row 4 + column 9 is odd
  EXPECT_EQ(previous.count({3, 13}), 0u);       // no previous cell for the overtime
  const LatestDecisionsTable latest = Applied(fill);
  // Only the two non-overtime lots reach the table: 300 for unit 0 and 200 for unit 1, both in
  // slot 1.
  EXPECT_EQ(latest.At(0, 0, 1), 300);
  EXPECT_EQ(latest.At(0, 1, 1), 200);

  // After a submit only the previous decisions are written.
  const DecisionLogFill after = BuildDecisionLog(game, kProductionAlpha, 60, "productions");
  // For window 60 the log grid is not written at all, while the previous grid still carries the
  // same text.
  EXPECT_FALSE(Has(after, "MsflexGrid2", 0));
  EXPECT_EQ(Cells(after, "MsflexGrid1", 0).at({3, 9}).Text, " 300");
  // Another window gets nothing.
  EXPECT_TRUE(BuildDecisionLog(game, kProductionAlpha, 6, "market").Grids.empty());
}

TEST_F(ProductionLogLogicTest, MaterialsLogAndTheLatestMaterialsDecisions) {
  const int32_t today = Day(1, 15);
  File<MaterialDecisionRecord>(DecisionFile::Material,
                               {{0, MaterialDecisionRecord::kVendor, 20, today, Day(1, 27), Day(3, 27), 50150, 50000},
                                {1, 0, 5, Day(1, 2), Day(1, 10), 0, 0, 0}});
  const DecisionLogFill fill = BuildDecisionLog(game, kProductionAlpha, 7, "productions");
  auto log = Cells(fill, "MsflexGrid2", 1);
  // The record's two cost figures appear in swapped order, 50000 in column 5 and 50150 in column
  // 6, with a comma grouping the thousands.
  const char* row1[] = {"15.01.2012", "Unit 1", "North", "20.0", "Vendor", "50,000", "50,150", "27.01.2012", "27.03.2012"};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(log.at({1, c}).Text, row1[c]) << c;
  EXPECT_EQ(log.at({1, 3}).BackColor, kLogPending);
  EXPECT_EQ(log.at({2, 3}).BackColor, kLogInEffect);
  EXPECT_EQ(log.at({2, 4}).Text, "Unit 1");  // a move from unit 0
  EXPECT_EQ(log.at({2, 8}).Text, "");        // a move is never paid
  EXPECT_EQ(log.at({2, 4}).Alignment, kAlignLeftCentre);
  EXPECT_EQ(log.at({2, 5}).Alignment, kAlignRightCentre);
  const LatestDecisionsTable all = Applied(fill);
  EXPECT_EQ(all.At(1, 1, 0), 5);
  EXPECT_EQ(all.At(1, 1, 1), 0);
  EXPECT_EQ(all.At(1, 0, 1), 100);

  // After a submit: only the decisions still under way, and the materials grid is redrawn.
  const DecisionLogFill under = BuildDecisionLog(game, kProductionAlpha, 70, "productions");
  // For window 70 only the previous-decisions materials grid is written.
  EXPECT_FALSE(Has(under, "MsflexGrid2", 1));
  EXPECT_TRUE(Has(under, "MsflexGrid1", 1));
  const LatestDecisionsTable way = Applied(under);
  // The vendor purchase keeps its 20, while the move that ended 10 January drops to 0.
  EXPECT_EQ(way.At(1, 0, 0), 20);
  EXPECT_EQ(way.At(1, 1, 0), 0);
}

}  // namespace
}  // namespace krvg
