#include "ui/production/production_decisions_logic.h"

#include <gtest/gtest.h>

#include "data/dates.h"
#include "support/production_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

using testing::kProductionAlpha;

class ProductionDecisionsLogicTest : public ::testing::Test {
 protected:
  ProductionDecisionsLogicTest() {
    testing::SetUpProductionWorld(game, folder.path());
    testing::SpellOutUnitZeroCosts(game);
  }
  // A third unit, at work, in East.
  void AddThirdUnit() {
    CompanyData& live = game.LiveCompany;
    live.NumberOfUnits = 3;
    live.UnitRegions[2] = 2;
  }
  std::string Sheet(const std::vector<SheetCell>& cells, int row, int col = 2) {
    for (const SheetCell& c : cells)
      if (c.Row == row && c.Col == col) return c.Text;
    return "<none>";
  }
  testing::TempFolder folder;
  DecisionContext game;
  ProductionDecisionInputs inputs;
};

TEST_F(ProductionDecisionsLogicTest, EarliestStartRoundsTheDayAfterAndWaitsForTheUnitsOwnOrders) {
  struct Case {
    double gameDate;
    int32_t start;
  } cases[] = {{100.3, 101}, {100.7, 102}, {100.5, 102}, {101.5, 102}};
  for (const Case& c : cases) {
    game.GameDate = c.gameDate;
    EXPECT_EQ(EarliestBatchStart(game, kProductionAlpha, 0), c.start) << c.gameDate;
  }
  game.GameDate = 100.3;
  ProductionOrderRecord order;
  order.Unit = 1;
  order.DueDay = 150.3f;
  game.Decisions.ProductionOrders[kProductionAlpha].push_back(order);  // another unit
  game.Decisions.ProductionOrders[2].push_back(ProductionOrderRecord{0, 0, 10, 0, 0, 170.0f, 0, 0, 0});  // Beta's
  EXPECT_EQ(EarliestBatchStart(game, kProductionAlpha, 0), 101);
  order.Unit = 0;
  game.Decisions.ProductionOrders[kProductionAlpha].push_back(order);
  EXPECT_EQ(EarliestBatchStart(game, kProductionAlpha, 0), 151);

  // 100 gears need 1,280 machine hours; unit 0 has 1,000 at 20 % overtime and index 110.
  EXPECT_NEAR(BatchProductionDays(game, 100, 0, 0), 38400.0 / 1320.0, 1e-4);
  EXPECT_EQ(BatchProductionDays(game, 100, 1, 0), 0.0);
  game.PriceIndexTable[size_t(game.PriceTableIndex)][3] = 0;  // no productivity
  EXPECT_EQ(BatchProductionDays(game, 100, 0, 0), 0.0);
}

TEST_F(ProductionDecisionsLogicTest, TheBatchSheetOfAReleasableBatch) {
  ProductionOrderRecord shown{0, 0, 100, 0, 0, 0, 0, 0, 0};
  DateShownBatch(game, kProductionAlpha, shown);
  EXPECT_EQ(shown.DecisionDay, int32_t(DateSerial(2012, 1, 15)));
  EXPECT_EQ(shown.StartDay, int32_t(DateSerial(2012, 1, 16)));
  const auto cells = BatchSheetCells(game, shown, 1);
  EXPECT_EQ(Sheet(cells, 0, 1), "Batch 1");
  EXPECT_EQ(Sheet(cells, 1, 1), "Unit 1 in North");
  EXPECT_EQ(Sheet(cells, 1, 2), "Unit 1 in North");
  EXPECT_EQ(Sheet(cells, 2, 1), "Product: Gear");
  EXPECT_EQ(Sheet(cells, 4), "100");
  EXPECT_EQ(Sheet(cells, 6), "1.0");
  EXPECT_EQ(Sheet(cells, 7), "2,000.0");  // 1 t at the stock's 2,000 a ton
  EXPECT_EQ(Sheet(cells, 10), "25.0");
  EXPECT_EQ(Sheet(cells, 11), "27.5");    // 20 % overtime at a premium of 50 %
  EXPECT_EQ(Sheet(cells, 12), "35,200.0");
  EXPECT_EQ(Sheet(cells, 18), "986.6");
  EXPECT_EQ(Sheet(cells, 20), "16.01.2012");
  EXPECT_EQ(Sheet(cells, 21), "29.1");
  EXPECT_EQ(Sheet(cells, 22), "14.02.2012");
  EXPECT_EQ(Sheet(cells, 3), "");
  for (const SheetCell& c : cells)
    EXPECT_EQ(c.Bold, c.Col == 1 || c.Row == 1 || c.Row == 18) << c.Row << "," << c.Col;

  // Without stock the materials are left out of the cost; a lot of 0 keeps its days and shows
  // no figure per unit.
  game.LiveCompany.MaterialsAvailable(0) = 0;
  const auto noStock = BatchSheetCells(game, shown, 1);
  EXPECT_EQ(Sheet(noStock, 7), "");
  EXPECT_EQ(Sheet(noStock, 17), "");
  EXPECT_EQ(Sheet(noStock, 18), "966.6");
  ProductionOrderRecord cleared = shown;
  cleared.LotSize = 0;
  DateShownBatch(game, kProductionAlpha, cleared);
  EXPECT_EQ(cleared.DueDay, shown.DueDay);
  const auto empty = BatchSheetCells(game, cleared, 1);
  for (int row : {15, 16, 17, 18}) EXPECT_EQ(Sheet(empty, row), "") << row;
  EXPECT_EQ(Sheet(empty, 22), "14.02.2012");
}

TEST_F(ProductionDecisionsLogicTest, QueueAndTheTextsOfReleaseAndRefusal) {
  AddThirdUnit();
  game.LiveCompany.NumberOfAdoptedProducts = 2;
  game.LiveCompany.AdoptedProducts[1] = 2;  // Spring, not yet in effect
  inputs.Set(0, 1, 1, 30);
  inputs.Set(0, 0, 1, 100);
  inputs.Set(0, 2, 1, 50);
  inputs.Set(0, 0, 2, 10);
  game.LiveCompany.UnitStatus[2] = 1;  // under construction
  EXPECT_EQ(BuildBatchQueue(inputs, game.LiveCompany), (std::vector<BatchRef>{{0, 0}, {1, 0}}));
  EXPECT_TRUE(IsInfeasibleBatch(30, game.LiveCompany, 1));
  EXPECT_FALSE(IsInfeasibleBatch(0, game.LiveCompany, 1));
  inputs.Set(0, 0, 1, 0);
  EXPECT_TRUE(HoldsQueueableLot(inputs, game.LiveCompany, false));
  EXPECT_FALSE(HoldsQueueableLot(inputs, game.LiveCompany, true));

  EXPECT_EQ(InfeasibleBatchText(game, 100, 1, 0),
            "You have decided to produce 100 of Gear\r\n in Unit 2 which has no capacity.");
  ProductionOrderRecord shown{0, 0, 100, 40923, 40924, 40953.09f, 0, 0, 0};
  EXPECT_EQ(ReleaseQuestion(game, shown),
            "Are you really sure that you wish to release the following Production Order:\r\n\r\n"
            "Unit: Unit 1 in North\r\nProduct: Gear\r\nBatch Size: 100\r\nStart Date: 16.01.2012\r\n"
            "Due Date: 14.02.2012");
  game.LiveCompany.MaterialsOnOrder(0) = 3;
  EXPECT_EQ(MaterialRequirementsText(game, 0, 110, MaterialRequirement(game, 0, 0, 110), 1.0),
            "Material Requirements Violation\r\n\r\nLot Size:             110\r\nMaterial Requirements: 1.1\r\n"
            "Available Materials:   1.0\r\nMaterials on Order:    3.0\r\nMaterials in Transit:  0.0");
}

TEST_F(ProductionDecisionsLogicTest, InputCellsAndSpinSteps) {
  using C = std::optional<ProdInputCell>;
  EXPECT_EQ(ProductionInputCellAt(0, 3, 4, 5, 13), (C{{ProdInput::Overtime, 0, 0}}));
  EXPECT_EQ(ProductionInputCellAt(0, 4, 13, 5, 21), (C{{ProdInput::LotSize, 1, 1}}));
  EXPECT_EQ(ProductionInputCellAt(0, 3, 6, 5, 13), std::nullopt);   // a shown date
  EXPECT_EQ(ProductionInputCellAt(0, 2, 5, 5, 13), std::nullopt);   // a heading
  EXPECT_EQ(ProductionInputCellAt(0, 5, 5, 5, 13), std::nullopt);   // beyond the last row
  EXPECT_EQ(ProductionInputCellAt(1, 2, 3, 3, 7), (C{{ProdInput::Source, 1, 0}}));
  EXPECT_EQ(ProductionInputCellAt(1, 1, 4, 3, 7), std::nullopt);

  EXPECT_EQ(SpunValue(0, 0, -10), 10);
  EXPECT_EQ(SpunValue(5, 0, 10), 0);  // never below 0
  // A thumb dragged from one end of the bar to the other is one step of its whole distance.
  EXPECT_EQ(SpunValue(0, 32000, -32700), 64700);
  EXPECT_EQ(OvertimeLimit(game, 0), 40);

  EXPECT_FALSE(CellTakesInput(game.LiveCompany, {ProdInput::LotSize, 0, 1}));  // no product 1 in effect
  game.LiveCompany.UnitStatus[0] = 4;
  EXPECT_FALSE(CellTakesInput(game.LiveCompany, {ProdInput::Overtime, 0, 0}));
}

TEST_F(ProductionDecisionsLogicTest, SourceCycleAndDatePreviews) {
  AddThirdUnit();
  const CompanyData& live = game.LiveCompany;
  auto cycle = [&](int unit, bool up) {
    std::vector<int> seen;
    int s = kVendorSource;
    for (int i = 0; i < 3; ++i) seen.push_back(s = NextSource(s, up, unit, live));
    return seen;
  };
  EXPECT_EQ(cycle(1, true), (std::vector<int>{0, 2, kVendorSource}));
  EXPECT_EQ(cycle(1, false), (std::vector<int>{2, 0, kVendorSource}));
  game.LiveCompany.UnitStatus[2] = 2;  // being abolished
  EXPECT_EQ(cycle(0, true), (std::vector<int>{1, kVendorSource, 1}));
  // A corporation whose only unit at work is the row's own keeps the vendor; a stray code is the vendor.
  game.LiveCompany.UnitStatus[1] = 1;
  EXPECT_EQ(NextSource(kVendorSource, true, 0, live), kVendorSource);
  EXPECT_EQ(NextSource(57, false, 1, live), 0);

  // 15.01.2012 07:12: the vendor delivers after 12 days, a move from South after the tariff's 5.
  EXPECT_EQ(MaterialDueDay(game, 0, kVendorSource), int32_t(DateSerial(2012, 1, 27)));
  EXPECT_EQ(MaterialDueDay(game, 0, 1), int32_t(DateSerial(2012, 1, 20)));
  EXPECT_EQ(SourceText(game, kVendorSource), "Vendor");
  EXPECT_EQ(InputText(3, 4, 0), " 0");

  // A lot of 45 runs 13.09 days from the 16th: click and step show the same due day. One of 50
  // ends past midday, where a click rounds and a step drops the fraction.
  EXPECT_EQ(BatchDatePreview(game, kProductionAlpha, 0, 0, 45, true), (BatchDateTexts{"15.01.2012", "16.01.2012", "29.01.2012"}));
  EXPECT_EQ(BatchDatePreview(game, kProductionAlpha, 0, 0, 45, false).Due, "29.01.2012");
  EXPECT_EQ(BatchDatePreview(game, kProductionAlpha, 0, 0, 50, true).Due, "31.01.2012");
  EXPECT_EQ(BatchDatePreview(game, kProductionAlpha, 0, 0, 50, false).Due, "30.01.2012");
  EXPECT_EQ(BatchDatePreview(game, kProductionAlpha, 1, 0, 50, false).Due, "16.01.2012");  // no capacity
}

TEST_F(ProductionDecisionsLogicTest, MaterialChecksAndTheirQuestion) {
  AddThirdUnit();
  CompanyData& live = game.LiveCompany;
  live.MaterialsAvailable(1) = 5;
  MaterialsTaken taken;
  struct Case {
    const char* what;
    int unit;
    float tons;
    int source;
    int code;
  } cases[] = {
      {"64 t from the vendor", 0, 64, kVendorSource, 0},
      {"65 t from the vendor", 0, 65, kVendorSource, 2},
      {"all of the source's stock", 0, 5, 1, 0},
      {"more than the source holds", 0, 6, 1, 1},
      {"from the unit itself", 0, 5, 0, 1},
      {"from no unit", 0, 1, 7, 1},
  };
  for (const Case& c : cases) {
    inputs.Clear();
    inputs.Set(1, c.unit, 0, c.tons);
    inputs.Set(1, c.unit, 1, float(c.source));
    const MaterialCheck check = CheckMaterialDecisions(game, inputs, taken);
    EXPECT_EQ(check.Code, c.code) << c.what;
    EXPECT_EQ(check.Refused.size(), size_t(c.code == 0 ? 0 : c.code == 1 ? 2 : 1)) << c.what;
  }
  // Two moves from one source count together; what the window already moved away counts until
  // the live stock shows it. The last refusal's code is told, every refused row marked.
  inputs.Clear();
  inputs.Set(1, 0, 0, 3);
  inputs.Set(1, 0, 1, 1);
  inputs.Set(1, 2, 0, 3);
  inputs.Set(1, 2, 1, 1);
  EXPECT_EQ(CheckMaterialDecisions(game, inputs, taken).Code, 1);
  inputs.Set(1, 2, 0, 70);
  inputs.Set(1, 2, 1, float(kVendorSource));
  const MaterialCheck both = CheckMaterialDecisions(game, inputs, taken);
  EXPECT_EQ(both.Code, 2);
  EXPECT_EQ(both.Refused.size(), 1u);
  taken.Take(live, 1, 3);
  inputs.Set(1, 2, 0, 0);
  EXPECT_EQ(CheckMaterialDecisions(game, inputs, taken).Code, 1);
  live.MaterialsAvailable(1) = 2;  // the live state has caught up
  inputs.Set(1, 0, 0, 2);
  EXPECT_EQ(CheckMaterialDecisions(game, inputs, taken).Code, 0);
  // A source no longer at work: the row is neither checked nor sent.
  live.UnitStatus[1] = 2;
  inputs.Set(1, 0, 0, 50);
  EXPECT_TRUE(CheckMaterialDecisions(game, inputs, taken).Orders.empty());

  EXPECT_EQ(MaterialsQuestion(game, {{2, kVendorSource, 64}, {0, 1, 5}}),
            "Are you really sure that you wish to execute the following Materials Decisions:\r\n\r\n"
            "    From Vendor to Unit 3 in East: 64 Tons\r\n"
            "    From Unit 2 in South to Unit 1 in North: 5 Tons\r\n");
}

TEST_F(ProductionDecisionsLogicTest, OvertimeChangesListEveryUnitThatDiffers) {
  AddThirdUnit();
  inputs.Set(0, 1, 0, 0);   // equal to its current 0: not listed
  inputs.Set(0, 2, 0, 15);
  // Unit 0 was never touched: its 0 differs from its current 20.
  const auto changes = OvertimeChanges(game, inputs);
  EXPECT_EQ(changes, (std::vector<OvertimeChange>{{0, 0}, {2, 15}}));
  EXPECT_EQ(OvertimeQuestion(game, changes),
            "Are you really sure that you wish to execute the following Production Overtime Decisions:\r\n\r\n"
            "    Unit 1 in North: 0%\r\n    Unit 3 in East: 15%\r\n");
}

TEST_F(ProductionDecisionsLogicTest, RepeatedBatchesRunOneAfterTheOther) {
  CompanyData& live = game.LiveCompany;
  live.NumberOfAdoptedProducts = 3;
  live.AdoptedProducts[1] = 0;
  live.AdoptedProducts[2] = 2;
  LatestDecisionsTable latest;
  latest.Set(0, 0, 1, 100);
  latest.Set(0, 0, 3, 200);
  latest.Set(0, 1, 1, 40);  // no capacity: its batch starts and ends on one day
  latest.Set(0, 1, 2, 10);
  const auto batches = RepeatBatches(game, kProductionAlpha, latest);
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0].Texts, (std::array<std::string, 4>{"100", " 15.01.2012", "16.01.2012", " 14.02.2012"}));
  EXPECT_EQ(batches[1].Product, 2);
  EXPECT_EQ(batches[1].Texts[0], "200");
  EXPECT_EQ(batches[1].Texts[2], "15.02.2012");  // the day after slot 0's due day
  EXPECT_EQ(batches[1].Texts[3], " 13.04.2012");
  EXPECT_EQ(batches[2].Texts[2], " 16.01.2012");
  EXPECT_EQ(batches[2].Texts[3], "16.01.2012");
  EXPECT_EQ(batches[3].Texts[2], " 17.01.2012");
}

}  // namespace
}  // namespace krvg
