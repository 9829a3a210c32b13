/*
 * Checks the production window's logic without a window, on the production world that the
 * constructor lays out in a fresh temporary folder. It covers grid shapes taken from the live unit
 * and product counts, labels, colours, and the capacity, price and position texts. It also covers
 * the current order listings with their unit and product codes, cell hints, the choice of an order
 * to cancel, and the refresh throttle. Tests that add orders push them into game.Decisions before
 * listing them, so each listing reflects the decisions at the moment of the call.
 */
#include "ui/production/production_logic.h"

#include <map>

#include <gtest/gtest.h>

#include "data/dates.h"
#include "support/production_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

// One-byte string of character 128, which the expected texts put where a price or value carries
// its currency sign.
const std::string kEuro(1, char(128));

class ProductionLogicTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so folder already has its path when the world is laid
  // out in it; folder is declared before game, so game is destroyed first.
  ProductionLogicTest() { testing::SetUpProductionWorld(game, folder.path()); }
  // Turns a list of cell texts into a (row, column) lookup; a later entry for the same cell
  // overwrites an earlier one. Reading an absent key through operator[] yields an empty string, so
  // an expected "" passes both for a blank cell and for a cell the list leaves out.
  static std::map<std::pair<int, int>, std::string> ByCell(const std::vector<ProdCellText>& cells) {
    std::map<std::pair<int, int>, std::string> out;
    for (const auto& c : cells) out[{c.Row, c.Col}] = c.Text;
    return out;
  }
  // Builds an order for product 0 whose decision day, 15 January 2012, the listing shows as its
  // first column; the start day is cut to a whole day while the due day keeps the float given.
  ProductionOrderRecord Batch(int unit, float lot, double start, float due) {
    ProductionOrderRecord r;
    r.Unit = uint8_t(unit);
    r.Product = 0;
    r.LotSize = lot;
    r.DecisionDay = int32_t(DateSerial(2012, 1, 15));
    r.StartDay = int32_t(start);
    r.DueDay = due;
    return r;
  }
  testing::TempFolder folder;
  DecisionContext game;
};

TEST_F(ProductionLogicTest, ShapesFollowTheLiveCounts) {
  const ProductionCounts n = ProductionCountsOf(game);
  // The shape fields read as rows, fixed rows, columns and fixed columns, as the window test's
  // decisions grid confirms: the two rows below the three fixed ones are the two units.
  EXPECT_EQ(ShapeOf(ProdGrid::Decisions, n), (ProdGridShape{5, 3, 13, 4}));
  EXPECT_EQ(ShapeOf(ProdGrid::Inventory, n), (ProdGridShape{5, 2, 8, 2}));
  EXPECT_EQ(ShapeOf(ProdGrid::Materials, n), (ProdGridShape{3, 1, 7, 2}));
  EXPECT_EQ(ShapeOf(ProdGrid::MaterialStock, n), (ProdGridShape{4, 1, 7, 2}));
  EXPECT_EQ(ShapeOf(ProdGrid::Tariff, n), (ProdGridShape{5, 2, 11, 2}));
  EXPECT_EQ(ShapeOf(ProdGrid::PurchaseCosts, n), (ProdGridShape{3, 2, 10, 1}));
  // Without products only the unit columns and the grand total remain.
  EXPECT_EQ(ShapeOf(ProdGrid::Decisions, {1, 0, 3}).Cols, 5);
  // With the same counts the inventory grid falls from 8 columns to 3 and from 5 rows to 4, while
  // its two fixed rows and two fixed columns stay.
  EXPECT_EQ(ShapeOf(ProdGrid::Inventory, {1, 0, 3}), (ProdGridShape{4, 2, 3, 2}));
  // The batch sheet's last column takes what the others leave of the grid.
  EXPECT_EQ(ColumnWidthsOf(ProdGrid::BatchSheet, 4815).back(), (std::pair<int, int>{4, 1315}));
}

TEST_F(ProductionLogicTest, LabelsAndHeadings) {
  // Product letter and name are joined by three blanks; the window's decisions heading shows the
  // same text.
  EXPECT_EQ(ProductTitle(game, 0), "Product A   Gear");
  // Region number and name, the name padded with trailing blanks to a fixed width.
  EXPECT_EQ(RegionHeading(game, 0), "Region 1  North               ");
  // Adjacent units of one region never carry the same text.
  EXPECT_EQ(RegionLabel(game, 0, 3), "North ");
  EXPECT_EQ(RegionLabel(game, 1, 4), "South");
  EXPECT_EQ(UnitHintLabel(game, 0), "Unit 1: Unit 1 in North");
  // A unit or product position beyond the tables names nothing instead of reading past them.
  EXPECT_EQ(UnitRegionName(game, 40), "");
  // Even at position 30 the letter part is still formed; only the name after the colon is empty.
  EXPECT_EQ(ProductHintLabel(game, 30), "Product Z: ");
  // Row 18 of the batch sheet pairs a label with its unit text; the window test finds the same
  // label in column 1 of that sheet's row 18.
  EXPECT_EQ(BatchSheetRow(18), (std::pair<std::string, std::string>{"Average Unit Cost:", kEuro + "/Unit"}));
}

TEST_F(ProductionLogicTest, UnitAndHeaderColours) {
  // Pairs are (back, fore): the window shows unit 1's decisions label as 0xFFFF on 0x1 and its
  // materials label as 0x40C0 on 0xFFFFFF, the first two pairs checked here.
  EXPECT_EQ(UnitStatusColours(0, 0), (ProdColors{0xFFFF, 0x1}));
  EXPECT_EQ(UnitStatusColours(1, 0), (ProdColors{0x40C0, 0xFFFFFF}));
  EXPECT_EQ(UnitStatusColours(1, 2), (ProdColors{0x8080FF, 0x1}));
  EXPECT_EQ(UnitStatusColours(0, 7), (ProdColors{0x800000, 0xFFFFFF}));  // moving to region 3
  EXPECT_EQ(ProductHeaderColours(false), (ProdColors{0x1, 0xFFFFFF}));
}

TEST_F(ProductionLogicTest, CapacityPricesAndPositions) {
  // Unit 1 shows capacity 1320 and overtime 20; unit 2's capacity cell stays empty, as the
  // window's decisions grid also shows.
  EXPECT_EQ(CapacityText(game, 0), "1320");
  EXPECT_EQ(OvertimeText(game, 0), "20");
  EXPECT_EQ(CapacityText(game, 1), "");
  EXPECT_EQ(MaterialPriceText(RegionMaterialQuote(game, 0)), "2.50");
  // Prices below one lose their leading zero: half a unit reads ".50" and zero ".00".
  EXPECT_EQ(MaterialPriceText(RegionMaterialQuote(game, 1)), ".50");
  EXPECT_EQ(MaterialPriceText(RegionMaterialQuote(game, 2)), ".00");
  // A region far past the table gives a quote of 0 instead of reading beyond it.
  EXPECT_EQ(RegionMaterialQuote(game, 200), 0);

  CompanyData& live = game.LiveCompany;
  live.InventoryAvailable(0, 0) = 100;
  live.WorkInProgressVolume(0, 0) = 50;
  live.ProductionOrderVolume(0, 0) = 30;
  live.InventoryAvailable(1, 0) = 0.4f;  // rounds away, but still adds
  // Row 2 is unit 1 and row 4 the Total row. Column 6 sums the unit's figures, 100 available + 50
  // in progress + 30 ordered = 180, while column 4 stays empty.
  auto inv = ByCell(InventoryPositionTexts(game));
  EXPECT_EQ((inv[{2, 2}]), "100");
  EXPECT_EQ((inv[{2, 3}]), "50");
  EXPECT_EQ((inv[{2, 4}]), "");
  EXPECT_EQ((inv[{2, 5}]), "30");
  EXPECT_EQ((inv[{2, 6}]), "180");
  EXPECT_EQ((inv[{2, 7}]), "180 ");  // row + column odd
  // Unit 2's 0.4 rounds to 0 and its cell is left empty rather than showing "0"; the Total row
  // still reads 180, since 180.4 rounds down.
  EXPECT_EQ((inv[{3, 2}]), "");
  // Row 4 and column 7 add up to an odd 11, so the grand total there also carries the trailing
  // blank.
  EXPECT_EQ((inv[{4, 6}]), "180");
  EXPECT_EQ((inv[{4, 7}]), "180 ");

  auto stock = ByCell(MaterialStockTexts(game));
  // Unit 1's stock in columns 2 to 6, one decimal each; only the first and the last are non-zero,
  // 10.0 + 0 + 0 + 0 = 10.0.
  const char* row1[] = {"10.0", "0.0", "0.0", "0.0", "10.0"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ((stock[{1, k + 2}]), row1[k]);
  // Row 3 is the Total row, one below the two unit rows that start at row 1, and its total is
  // again 10.0.
  EXPECT_EQ((stock[{3, 6}]), "10.0");
}

TEST_F(ProductionLogicTest, CurrentOrderListsAndTheirCodes) {
  const double today = game.GameDate;
  auto& orders = game.Decisions.ProductionOrders[testing::kProductionAlpha];
  orders.push_back(Batch(0, 500, DateSerial(2012, 1, 16), float(DateSerial(2012, 6, 9))));
  orders.push_back(Batch(1, 200, DateSerial(2012, 1, 10), float(DateSerial(2012, 3, 1))));
  orders.push_back(Batch(1, 300, DateSerial(2012, 1, 1), float(DateSerial(2012, 1, 14))));  // due yesterday
  const ProductionOrderListing list = ListProductionOrders(game, testing::kProductionAlpha);
  // The caption counts all three entries of the list, the passed-over one included.
  EXPECT_EQ(list.Caption, "Current Production Orders (3)");
  ASSERT_EQ(list.Rows.size(), 3u);
  // Columns run decision day, unit, region, product letter, lot size, start day and due day.
  EXPECT_EQ(list.Rows[0].Texts, (std::array<std::string, 7>{"15.01.2012", "Unit 1", "North", "A", "500", "16.01.2012",
                                                            "09.06.2012"}));
  // The first row (start 16 January) takes the menu-bar colour and the second (started 10 January,
  // due in March) light green; the window test shows the same two kinds of row with 0x80000004 and
  // 0x00C0FFC0.
  EXPECT_EQ(list.Rows[0].StateBack, kProdMenuBar);
  EXPECT_EQ(list.Rows[1].StateBack, kProdLightGreen);
  // The passed-over row shows nothing and its codes name no unit or product.
  EXPECT_FALSE(list.Rows[2].Order);
  EXPECT_EQ(list.Rows[2].Texts[1], "");
  // The listing's unit and product codes fill the first two slots; the material slot stays empty,
  // since grid 3, index 0 is the production list.
  const OrderCodes codes{list.UnitCodes, list.ProductCodes, ""};
  // Row 2, column 1 is the second order's unit cell, so the hint names Unit 2 from the codes; on
  // the blank row 3 neither the unit nor the product column gives a hint.
  EXPECT_EQ(ProductionCellHint(3, 0, 2, 1, "", game, codes).Text, "Unit 2: Unit 2 in South");
  EXPECT_EQ(ProductionCellHint(3, 0, 3, 1, "", game, codes), ProductionHint{});
  EXPECT_EQ(ProductionCellHint(3, 0, 3, 3, "", game, codes), ProductionHint{});
  // Column 3 holds the product letter; the hint adds the product's name.
  EXPECT_EQ(ProductionCellHint(3, 0, 1, 3, "", game, codes).Text, "Product A: Gear");

  auto& materials = game.Decisions.MaterialOrders[testing::kProductionAlpha];
  // A vendor order of 20 with amount 50150, both of its days today; the other record runs from
  // three days back to yesterday.
  MaterialDecisionRecord vendor{0, MaterialDecisionRecord::kVendor, 20, int32_t(today), int32_t(today), 0, 50150, 50000};
  MaterialDecisionRecord move{1, 0, 5, int32_t(today) - 3, int32_t(today) - 1, 0, 0, 0};
  materials.push_back(move);
  materials.push_back(vendor);
  // Only the vendor order is listed: the record pushed first, which ended the day before today, is
  // neither in the rows nor in the count.
  const MaterialOrderListing m = ListMaterialOrders(game, testing::kProductionAlpha);
  EXPECT_EQ(m.Caption, "Current Material Orders (1)");
  ASSERT_EQ(m.Rows.size(), 1u);
  // Quantity with one decimal, amount with a thousands separator, and the source named in column
  // 5.
  EXPECT_EQ(m.Rows[0][3], "20.0");
  EXPECT_EQ(m.Rows[0][4], "50,150");
  EXPECT_EQ(m.Rows[0][5], "Vendor");
  // The material list's unit codes go in the third slot; row 1, column 2 of grid 3, index 1 then
  // names unit 1.
  EXPECT_EQ(ProductionCellHint(3, 1, 1, 2, "", game, {"", "", m.UnitCodes}).Text, "Unit 1: Unit 1 in North");
}

TEST_F(ProductionLogicTest, CellHints) {
  // Empty codes: grids 1 and 4 name their units and products from the world, not from an order
  // list.
  const OrderCodes none;
  struct Case {
    int grid, index, row, col;
    std::string cell, text;
  };
  // Each case is grid, grid index, row, column, the cell text passed in and the hint expected; the
  // overtime case shows the passed cell text inside the hint ("= 20"), and an empty expected text
  // means the cell has no hint.
  const Case cases[] = {
      {1, 0, 0, 4, "", "Percentage Increase of Capacity"},
      {1, 0, 4, 2, "", "Current Plant Capacity in Unit 2 in South = 0  Machine Hours Per Month"},
      {1, 0, 3, 3, "20", "Current Overtime Level in Unit 1 in North = 20  (Percentage Increase of Capacity)"},
      {1, 0, 0, 12, "", "Product A: Gear"},
      {1, 0, 3, 9, "", "Number of Items"},  // the previous lot size
      {1, 0, 3, 6, "", ""},                 // a decision date
      {1, 1, 0, 6, "", kEuro + "1000 Per Ton"},
      {1, 1, 0, 2, "", "Tons"},
      {3, 1, 0, 4, "", ""},  // header row
      {3, 1, 1, 4, "", "   " + kEuro + "   "},
      {4, 0, 1, 5, "", "Product A: Gear"},
      {4, 0, 4, 2, "", "Number of Items"},
      {4, 1, 0, 3, "", "Tons"},
      {4, 1, 3, 0, "", ""},  // the Total row names no unit
  };
  // The streamed grid, index and position identify a failing case.
  for (const Case& c : cases)
    EXPECT_EQ(ProductionCellHint(c.grid, c.index, c.row, c.col, c.cell, game, none).Text, c.text)
        << c.grid << "(" << c.index << ") " << c.row << "," << c.col;
  // A unit label shows the unit's picture.
  EXPECT_EQ(ProductionCellHint(1, 0, 3, 0, "", game, none), (ProductionHint{"Unit 1: Unit 1 in North", 1, 0}));
  // The two numbers after the text are 1, then 0 for Unit 1 and 1 for Unit 2, following the unit
  // the label stands for.
  EXPECT_EQ(ProductionCellHint(4, 1, 2, 1, "", game, none), (ProductionHint{"Unit 2: Unit 2 in South", 1, 1}));
}

TEST_F(ProductionLogicTest, OnlyAListedOrderStillUnderWayIsCancelled) {
  auto& orders = game.Decisions.ProductionOrders[testing::kProductionAlpha];
  orders.push_back(Batch(0, 500, DateSerial(2012, 1, 16), float(DateSerial(2012, 6, 9))));
  orders.push_back(Batch(1, 200, DateSerial(2012, 1, 10), float(DateSerial(2012, 3, 1))));
  const auto shown = ListProductionOrders(game, testing::kProductionAlpha).Rows;
  const int a = testing::kProductionAlpha;
  // Only grid index 0 and column 7 cancel, and only rows 1 up to the number of shown rows; each
  // accepted row yields the order it shows.
  EXPECT_EQ(OrderToCancel(game, a, 0, 1, 7, shown), orders[0]);
  EXPECT_EQ(OrderToCancel(game, a, 0, 2, 7, shown), orders[1]);
  EXPECT_FALSE(OrderToCancel(game, a, 0, 0, 7, shown));  // header
  EXPECT_FALSE(OrderToCancel(game, a, 0, 1, 6, shown));
  EXPECT_FALSE(OrderToCancel(game, a, 1, 1, 7, shown));  // the material orders
  EXPECT_FALSE(OrderToCancel(game, a, 0, 3, 7, shown));  // no such row

  // The list moved under the rows: the first order left it, so row 1 now holds another order.
  orders.erase(orders.begin());
  // After the erase the list holds one order: row 1 still shows the old first order, which no
  // longer matches, and row 2 lies past the list's end, so neither cancels.
  EXPECT_FALSE(OrderToCancel(game, a, 0, 1, 7, shown));
  EXPECT_FALSE(OrderToCancel(game, a, 0, 2, 7, shown));
  // An order whose due day has begun since the rows were written.
  const auto again = ListProductionOrders(game, a).Rows;
  game.GameDate = DateSerial(2012, 3, 1) + 0.5;
  EXPECT_FALSE(OrderToCancel(game, a, 0, 1, 7, again));
}

TEST_F(ProductionLogicTest, CancelQuestionNamesTheOrder) {
  const ProductionOrderRecord r = Batch(0, 500, DateSerial(2012, 1, 16), float(DateSerial(2012, 6, 9)));
  // Lines are joined by CR LF, a blank line follows the question, and both days show as
  // dd.mm.yyyy.
  EXPECT_EQ(CancelQuestion(game, r),
            "Are you really sure that you wish to cancel the following Production Order:\r\n\r\n"
            "Unit: Unit 1 in North\r\nProduct: Gear\r\nBatch Size: 500\r\n"
            "Start Date: 16.01.2012\r\nDue Date: 09.06.2012");
}

TEST_F(ProductionLogicTest, ThrottleDropsCallsWithinTheInterval) {
  ProductionRefreshState state;
  // Half a second expressed as a fraction of a day.
  const double halfSecond = 0.5 / 86400.0;
  EXPECT_TRUE(PassesProductionThrottle(state, 1000.0, halfSecond));  // the first after the load
  // The checks behave as a gap of 0.5 in the times passed, measured from the last passing call:
  // 1000.2 is 0.2 after 1000.0 and drops, 1000.5 passes, and 1000.9 drops because it is only 0.4
  // after 1000.5.
  EXPECT_FALSE(PassesProductionThrottle(state, 1000.2, halfSecond));
  EXPECT_TRUE(PassesProductionThrottle(state, 1000.5, halfSecond));
  EXPECT_FALSE(PassesProductionThrottle(state, 1000.9, halfSecond));  // dropped, not deferred

  // The first note on a fresh state sees the adopted products as a change; units whose status has
  // not changed report none.
  const ProductionChanges first = NoteProductionChanges(state, game.LiveCompany);
  EXPECT_TRUE(first.Products);  // an adoption in effect
  EXPECT_FALSE(first.Units);    // all operational
  // The state keeps what it saw, so the same company reports no product change the second time.
  EXPECT_FALSE(NoteProductionChanges(state, game.LiveCompany).Products);
  game.LiveCompany.UnitStatus[1] = 5;
  // Changing unit 2's status reports a unit change; NoteUnitsSeen records the units, after which
  // the next note reports none.
  EXPECT_TRUE(NoteProductionChanges(state, game.LiveCompany).Units);
  NoteUnitsSeen(state, game.LiveCompany);
  EXPECT_FALSE(NoteProductionChanges(state, game.LiveCompany).Units);
  // ForceFullRefresh reports both kinds of change at once and is cleared by the call that reports
  // them.
  state.ForceFullRefresh = true;
  const ProductionChanges forced = NoteProductionChanges(state, game.LiveCompany);
  EXPECT_TRUE(forced.Products && forced.Units);
  EXPECT_FALSE(state.ForceFullRefresh);
}

}  // namespace
}  // namespace krvg
