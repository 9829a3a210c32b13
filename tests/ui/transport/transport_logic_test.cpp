/*
 * Exercises the pure logic behind the transport window, which the window test drives through its
 * widgets. The logic covers the ring of unit circles on the map and presses on it, status colours,
 * the tariff and decision grid texts, tariff panel widths, unit labels and information pop-ups,
 * shipments under way, refresh throttling and the animated scene. It also covers route arrows,
 * vehicle pictures, shipment progress and the rules for entering a shipment. Free tests feed
 * literal numbers in twips. Fixture tests first build a small world of named regions, units and
 * one product, then read the expected captions from it.
 */
#include "ui/transport/transport_logic.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/temp_folder.h"
#include "support/transport_world.h"
#include "ui/transport/transport_entry_logic.h"
#include "ui/transport/transport_scene.h"

#include <cmath>
#include <utility>

namespace krvg {
namespace {

using testing::kTransportAlpha;
using testing::Shipment;

// Members are built before the constructor body runs, so the temporary folder already exists when
// SetUpTransportWorld writes the world into it and fills game.
class TransportLogicTest : public ::testing::Test {
 protected:
  TransportLogicTest() { testing::SetUpTransportWorld(game, folder.path()); }
  testing::TempFolder folder;
  DecisionContext game;
};

TEST(TransportMapTest, UnitsStandOnTheRingClockwiseFromTheTop) {
  // Four units sit on a ring centred at (10327.5, 6067.5) with radius 4147.5, starting at the top
  // and going clockwise: top, right, bottom, left.
  const std::vector<TwipPoint> four = UnitRingPoints(4);
  ASSERT_EQ(four.size(), 4u);
  const TwipPoint expected[] = {{10327.5, 1920}, {14475, 6067.5}, {10327.5, 10215}, {6180, 6067.5}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(four[i].X, expected[i].X, 0.01) << i;
    EXPECT_NEAR(four[i].Y, expected[i].Y, 0.01) << i;
  }
  const std::vector<TwipPoint> one = UnitRingPoints(1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(one[0].X, 10327.5, 0.01);
  EXPECT_NEAR(one[0].Y, 1920, 0.01);
  // Zero or negative counts give no points rather than failing.
  EXPECT_TRUE(UnitRingPoints(0).empty());
  EXPECT_TRUE(UnitRingPoints(-3).empty());
  // Asking for 40 units gives 21 points, so the ring never places more than 21.
  EXPECT_EQ(UnitRingPoints(40).size(), 21u);

  // A 1366 by 768 pixel screen at 15 twips per pixel is 20490 by 11520 twips. Left plus Width of
  // the hill is 20490, so the hill reaches the right edge.
  const TwipBox hill = MapBackgroundBox(1366 * 15, 768 * 15);
  EXPECT_NEAR(hill.Left, 13725.6, 0.1);
  EXPECT_NEAR(hill.Top, 1900.8, 0.1);
  EXPECT_NEAR(hill.Width, 6764.4, 0.1);
  EXPECT_NEAR(hill.Height, 5193.2, 0.1);
}

// Each circle box has a half-size of 607.5 around its ring point. The box edge still counts as
// inside.
TEST(TransportMapTest, APressFindsTheLowestUnitWhoseCircleHoldsIt) {
  std::vector<TwipBox> circles;
  for (const TwipPoint& p : UnitRingPoints(4)) circles.push_back(UnitCircleBox(p));
  EXPECT_EQ(UnitAtPoint(circles, 10327.5, 1920), 0);
  EXPECT_EQ(UnitAtPoint(circles, 6180 - 607.5, 6067.5), 3);  // on the left edge of the box
  EXPECT_EQ(UnitAtPoint(circles, 10327.5, 6067.5), -1);       // the middle of the ring
  circles.push_back(circles[1]);                              // a circle on top of unit 1's
  // With two boxes covering the same point, the lower index wins, so a later circle cannot hide an
  // earlier unit.
  EXPECT_EQ(UnitAtPoint(circles, 14475, 6067.5), 1);
}

// Each row gives one status and its colour in each of the four lists. Status 5 is not listed, and
// status 6 shows that a status past the end takes the last entry.
TEST(TransportColoursTest, EachListGivesItsColourByStatus) {
  struct Case {
    int status;
    uint32_t label, circle, gridText, gridBack;
  };
  const Case cases[] = {
      {0, 0x1, 0xFFFFFF, 0xFFFFFF, 0xFF0000},
      {1, 0xFFFFFF, 0x1, 0xFFFFFF, 0x1},
      {2, 0x1, 0x8080FF, 0x1, 0x8080FF},
      {3, 0xFFFFFF, 0xFF, 0xFFFFFF, 0xFF},
      {4, 0xFFFFFF, 0x800000, 0xFFFFFF, 0x800000},
      {6, 0xFFFFFF, 0x800000, 0xFFFFFF, 0x800000},  // above 4: the last item
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitStatusColour(UnitColourList::LabelText, c.status), c.label) << c.status;
    EXPECT_EQ(UnitStatusColour(UnitColourList::CircleFill, c.status), c.circle) << c.status;
    EXPECT_EQ(UnitStatusColour(UnitColourList::GridText, c.status), c.gridText) << c.status;
    EXPECT_EQ(UnitStatusColour(UnitColourList::GridBack, c.status), c.gridBack) << c.status;
  }
  // ColourValue reads "&H" or "&h" hex, ignoring a leading space and a trailing '&', and reads
  // decimal otherwise. Bad digits or an empty string give 0.
  EXPECT_EQ(ColourValue(" &H8080FF&"), 0x8080FFu);
  EXPECT_EQ(ColourValue("&h1"), 1u);
  EXPECT_EQ(ColourValue("255"), 255u);
  EXPECT_EQ(ColourValue("&Hzz"), 0u);
  EXPECT_EQ(ColourValue(""), 0u);
}

TEST_F(TransportLogicTest, TariffGridsNameTheRegionsAndShowTheFiguresWithoutABlank) {
  // With 3 regions the tariff grid has 2 heading rows plus one row per region, and 2 heading
  // columns plus three per region (region 1 takes columns 2 to 4, region 3 ends at 10). With 4
  // units the decision grid has one heading row plus one row per unit.
  EXPECT_EQ(TariffGridShape(3), (TranspGridShape{5, 11, 2, 2}));
  EXPECT_EQ(DecisionGridShape(4), (TranspGridShape{5, 7, 1, 2}));
  const std::vector<TranspCell> headings = TariffHeadingCells(game);
  auto at = [&](int r, int c) {
    for (const TranspCell& cell : headings)
      if (cell.Row == r && cell.Col == c) return cell.Text;
    return std::string("<none>");
  };
  EXPECT_EQ(at(0, 0), "To");
  EXPECT_EQ(at(0, 1), "To");
  EXPECT_EQ(at(1, 0), "From");
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(at(0, c), "Region 1  North");
  EXPECT_EQ(at(0, 10), "Region 3  East");
  // char(128) is the single byte that the window shows as the euro sign in this heading.
  EXPECT_EQ(at(1, 3), std::string("Fixed Cost (") + char(128) + ")");
  EXPECT_EQ(at(1, 4), "Variable Cost (%)");
  EXPECT_EQ(at(2, 0), "Region 1");
  EXPECT_EQ(at(2, 1), "North");
  EXPECT_EQ(at(4, 1), "East");

  const std::vector<TranspCell> regular = TariffCells(game, false);
  // 3 source regions times 3 destination regions times 3 figures gives 27 cells. They come row by
  // row from row 2, column 2, without blank entries.
  ASSERT_EQ(regular.size(), 27u);
  EXPECT_EQ(regular[0], (TranspCell{2, 2, "6"}));
  EXPECT_EQ(regular[1], (TranspCell{2, 3, "500"}));
  EXPECT_EQ(regular[2], (TranspCell{2, 4, "5"}));
  // TariffText keeps a sign and a fraction rather than rounding.
  EXPECT_EQ(TariffText(-2.5f), "-2.5");
}

// Each case checks the panel width and three widths derived from it. The panel is the table width
// plus 240, capped by the room seen and by 19920 (1328 pixels), with a floor of 4800. The other
// three are the panel width less 240, 960 and 480. For example, 10830 + 240 = 11070, then 10830,
// 10110 and 10590.
TEST(TransportTariffPanelTest, APanelIsAsWideAsItsTableWithinTheDrawnWidthAndTheRoomSeen) {
  struct Case {
    double Table;
    double Room;
    TariffPanelWidths Fit;
  };
  const Case cases[] = {
      // The table of a few regions, on a 1024 screen: the panel fits the table, its buttons beside it.
      {10830, 15135, {11070, 10830, 10110, 10590}},
      // A table wider than the view: the panel fills the view and the grid scrolls.
      {60000, 15135, {15135, 14895, 14175, 14655}},
      // On the wide screen it grows no wider than it is drawn.
      {60000, 20490, {19920, 19680, 18960, 19440}},
      // A world without regions: the caption and the two buttons still have their room.
      {2190, 15135, {4800, 4560, 3840, 4320}},
  };
  for (const Case& c : cases) EXPECT_EQ(TariffPanelFor(c.Table, c.Room), c.Fit) << c.Table << " in " << c.Room;
}

// The third label line shows the unit's stock of the chosen product only when a product is chosen
// (not -1) and an entry is in progress. 120.4 is shown as "120"; otherwise the line is a single
// space.
TEST_F(TransportLogicTest, LabelsShowStockOnlyWhileAShipmentIsBeingEntered) {
  game.LiveCompany.InventoryAvailable(1, 0) = 120.4f;
  EXPECT_EQ(UnitLabelCaption(game, 0, -1, false), "Unit 1\r\nNorth\r\n ");
  EXPECT_EQ(UnitLabelCaption(game, 1, 0, false), "Unit 2\r\nSouth\r\n ");
  EXPECT_EQ(UnitLabelCaption(game, 1, -1, true), "Unit 2\r\nSouth\r\n ");
  EXPECT_EQ(UnitLabelCaption(game, 1, 0, true), "Unit 2\r\nSouth\r\n120");
}

TEST_F(TransportLogicTest, UnitInformationNamesTheStatusAndTotalsEveryProduct) {
  CompanyData& live = game.LiveCompany;
  // Statuses 0, 1 and 6 map to the texts below. Status 6 names the region the unit is being moved
  // to.
  live.UnitStatus = {0, 1, 2, 6};
  EXPECT_EQ(UnitInfoTitle(game, 0), "Unit 1: Unit 1 in North (operational)");
  EXPECT_EQ(UnitInfoTitle(game, 1), "Unit 2: Unit 2 in South (under construction)");
  EXPECT_EQ(UnitInfoTitle(game, 3), "Unit 4: Unit 4 in North (being moved to East)");
  // A move status that points past the world's regions leaves the region name empty instead of
  // failing.
  live.UnitStatus[3] = 40;  // a move to a region the world does not have
  EXPECT_EQ(UnitInfoTitle(game, 3), "Unit 4: Unit 4 in North (being moved to )");

  live.ReservedInventoryLevels(3, 0) = 10;
  live.InventoryAvailable(3, 0) = 120;
  live.GoodsInTransitVolume(3, 0) = 35;
  // The table has a title row, a heading row and one row per product, here only one, across seven
  // columns.
  const UnitInfoTable table = UnitInfoTexts(game, 3);
  EXPECT_EQ(table.Rows, 3);
  EXPECT_EQ(table.Cols, 7);
  auto at = [&](int r, int c) {
    for (const UnitInfoCell& cell : table.Cells)
      if (cell.Row == r && cell.Col == c) return cell;
    return UnitInfoCell{-1, -1, "<none>"};
  };
  EXPECT_EQ(at(0, 3).Text, UnitInfoTitle(game, 3));
  EXPECT_EQ(at(1, 0).Text, "Product");
  EXPECT_EQ(at(1, 1).Text, "Reserved Inventory");
  EXPECT_EQ(at(1, 6).Text, "Total");
  EXPECT_EQ(at(2, 0).Text, "Gear");
  EXPECT_EQ(at(2, 1).Text, " 10");  // slot 0 + column 1 is odd
  EXPECT_EQ(at(2, 2).Text, "120");
  EXPECT_EQ(at(2, 5).Text, " 0");
  // The total adds the product's figures: 10 reserved + 120 available + 35 in transit = 165.
  EXPECT_EQ(at(2, 6), (UnitInfoCell{2, 6, "165", true, true}));

  // Near the right and bottom edges the pop-up moves so that 1.2 times its size fits.
  const TwipPoint inside = UnitInfoPlace(1000, 2000, 7000, 1500, 20490, 11520);
  EXPECT_DOUBLE_EQ(inside.X, 1000);
  EXPECT_DOUBLE_EQ(inside.Y, 2000);
  const TwipPoint edge = UnitInfoPlace(19000, 11000, 7000, 1500, 20490, 11520);
  EXPECT_DOUBLE_EQ(edge.X, 20490 - 8400);
  EXPECT_DOUBLE_EQ(edge.Y, 11520 - 1800);
}

// Shipment takes the source unit, amount, destination unit, product, decision day, arrival day and
// mode (0 regular, 1 express).
TEST_F(TransportLogicTest, ShipmentsUnderWayAreListedUntilTheirArrivalDay) {
  auto& list = game.Decisions.TransportActivities[kTransportAlpha];
  list = {Shipment(0, 120, 2, 0, 40918, 40924, 0), Shipment(1, 40, 0, 0, 40918, 40921, 0),
          Shipment(2, 35, 1, 0, 40920, 40922, 1)};
  const ActivityListing listing = ListTransportActivities(game, kTransportAlpha);
  // Of the three shipments, the one with the earliest arrival day (40921) is not listed. The other
  // two keep their order.
  ASSERT_EQ(listing.Rows.size(), 2u);
  // Units are shown one-based, so source 0 is "Unit 1" and destination 2 is "Unit 3".
  EXPECT_EQ(listing.Rows[0].Texts, (std::array<std::string, 7>{"10.01.2012", "Unit 1", "120", "Unit 3", "Gear",
                                                               "16.01.2012", "Regular"}));
  EXPECT_EQ(listing.Rows[0].ModeBack, kTranspBlack);
  EXPECT_EQ(listing.Rows[1].Texts[6], "Express");
  EXPECT_EQ(listing.Rows[1].ModeBack, kTranspRed);
  EXPECT_EQ(ActivitiesCaption(int(listing.Rows.size())), "Current Transport Activities (2)");

  // Grid rows are one-based positions into listing.Codes. Column 4 names the product, column 3 the
  // destination and column 1 the source. The trailing pair in the unit hints is 1 and the
  // zero-based unit index.
  EXPECT_EQ(ActivityCellHint(game, 2, 4, listing.Codes), (TranspHint{" Product A: Gear "}));
  EXPECT_EQ(ActivityCellHint(game, 1, 3, listing.Codes), (TranspHint{"To Unit 3: Unit 3 in East", 1, 2}));
  EXPECT_EQ(ActivityCellHint(game, 1, 1, listing.Codes), (TranspHint{"From Unit 1: Unit 1 in North", 1, 0}));
  EXPECT_EQ(ActivityCellHint(game, 2, 2, listing.Codes), (TranspHint{"Number of Items"}));
  // The heading row, a row past the two listed, and columns 0, 5 and 6 give no hint.
  for (auto [row, col] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 5}, {1, 6}})
    EXPECT_EQ(ActivityCellHint(game, row, col, listing.Codes), TranspHint{}) << row << "," << col;

  // Positions beyond the corporation's units and products give empty names.
  list = {Shipment(9, 5, 20, 7, 40918, 40930, 0)};
  const ActivityListing stray = ListTransportActivities(game, kTransportAlpha);
  ASSERT_EQ(stray.Rows.size(), 1u);
  EXPECT_EQ(stray.Rows[0].Texts[1], "");
  EXPECT_EQ(stray.Rows[0].Texts[3], "");
  EXPECT_EQ(stray.Rows[0].Texts[4], "");
  // The hint still numbers the unit from its stored index (20 becomes "Unit 21") even though its
  // name and region are empty.
  EXPECT_EQ(ActivityCellHint(game, 1, 3, stray.Codes), (TranspHint{"To Unit 21:  in ", 1, 20}));
}

// The decision row r stands for unit r - 1. Columns 0 and 1 name it as the source. Column 2 names
// the product only when the fourth argument chooses one. Row 0 and rows past the four units give
// nothing.
TEST_F(TransportLogicTest, DecisionGridHintsNameTheUnitsAndTheChosenProduct) {
  EXPECT_EQ(DecisionCellHint(game, 2, 0, -1, 0), (TranspHint{"From Unit 2: Unit 2 in South", 1, 1}));
  EXPECT_EQ(DecisionCellHint(game, 2, 1, -1, 0), (TranspHint{"From Unit 2: Unit 2 in South", 1, 1}));
  EXPECT_EQ(DecisionCellHint(game, 1, 4, -1, 0), (TranspHint{"To Unit 1: Unit 1 in North", 1, 0}));
  EXPECT_EQ(DecisionCellHint(game, 1, 2, -1, 0), TranspHint{});
  EXPECT_EQ(DecisionCellHint(game, 1, 2, 0, 0), (TranspHint{"Gear"}));
  EXPECT_EQ(DecisionCellHint(game, 1, 3, -1, 0), (TranspHint{"Number of Items"}));
  EXPECT_EQ(DecisionCellHint(game, 1, 5, 0, 0), TranspHint{});
  EXPECT_EQ(DecisionCellHint(game, 0, 0, 0, 0), TranspHint{});
  EXPECT_EQ(DecisionCellHint(game, 5, 0, 0, 0), TranspHint{});
}

TEST(TransportRefreshTest, ARefreshWithinTheIntervalIsDropped) {
  std::optional<double> last;
  const double interval = 0.5 / 86400.0;
  EXPECT_TRUE(PassesTransportThrottle(last, 100.0, interval));
  EXPECT_FALSE(PassesTransportThrottle(last, 100.4, interval));
  EXPECT_TRUE(PassesTransportThrottle(last, 100.5, interval));
  EXPECT_DOUBLE_EQ(*last, 100.5);
}

// ---- the scene ----------------------------------------------------------------------------------------

TEST(TransportSceneTest, TheAircraftTakesOffEveryHundredAndOneTicks) {
  // Every random draw returns 0.6, so the scene's random choices repeat the same way each run.
  testing::ScriptedRandom random(std::vector<double>(10, 0.6));
  SceneCounters counters;
  ScenePlaces places;
  const SceneFrame frame{20490, 13725.6, 6764.4, 11000};
  std::vector<int> takeOffs;
  // Ticks 0 to 202 make 203 steps. Take-offs come at ticks 101 and 202, and the counter ends at
  // 203.
  for (int tick = 0; tick <= 202; ++tick) {
    const SceneStep step = StepScene(counters, places, frame, random);
    if (step.TakeOffSound) takeOffs.push_back(tick);
    if (tick == 101) {
      EXPECT_EQ(counters.AircraftCourse, 2);
      EXPECT_EQ(places.AircraftPicture, 2);
      EXPECT_DOUBLE_EQ(places.AircraftLeft, 14160);
    }
  }
  EXPECT_EQ(takeOffs, (std::vector<int>{101, 202}));
  EXPECT_EQ(counters.AnimationTick, 203);
}

// The lighthouse cycles through frames 3 to 6, ten steps each, so after 40 steps it is back at
// frame 3.
TEST(TransportSceneTest, TheLighthouseShowsEachFrameForTenTicks) {
  testing::ScriptedRandom random(std::vector<double>(10, 0.1));
  SceneCounters counters;
  ScenePlaces places;
  const SceneFrame frame{20490, 13725.6, 6764.4, 11000};
  std::vector<int> shown;
  for (int tick = 1; tick <= 40; ++tick) shown.push_back(StepScene(counters, places, frame, random).ShownLighthouse);
  EXPECT_EQ(shown[9], 4);   // after 10 steps
  EXPECT_EQ(shown[19], 5);
  EXPECT_EQ(shown[29], 6);
  EXPECT_EQ(shown[39], 3);  // after 40 steps, round again
}

TEST(TransportSceneTest, ShipsHideBehindTheHillAndWaitForTheirTurnToComeBack) {
  testing::ScriptedRandom random(std::vector<double>(10, 0.1));
  const SceneFrame frame{20000, 10000, 5000, 11000};
  SceneCounters counters;
  // A launch tick far in the future keeps the aircraft from taking off during these steps.
  counters.LastLaunchTick = 1000000;  // no take-off in this test
  ScenePlaces places;
  // Both edges of the hidden stretch count as behind the hill.
  for (double left : {11000.0, 14000.0, 10990.0, 14010.0}) {
    places.ShipRightwardLeft = left;
    StepScene(counters, places, frame, random);
    EXPECT_EQ(places.ShipRightwardVisible, left < 11000 || left > 14000) << left;
  }
  // Out at the left edge the ship heading left waits for a multiple of 2000 ticks.
  places.ShipLeftwardLeft = -100;
  counters.AnimationTick = 1999;
  StepScene(counters, places, frame, random);
  EXPECT_DOUBLE_EQ(places.ShipLeftwardLeft, -110);
  StepScene(counters, places, frame, random);
  EXPECT_DOUBLE_EQ(places.ShipLeftwardLeft, 20000 - 10);
  // Out at the right edge the ship heading right waits for a multiple of 1500.
  places.ShipRightwardLeft = 20000;
  counters.AnimationTick = 2999;
  StepScene(counters, places, frame, random);
  EXPECT_DOUBLE_EQ(places.ShipRightwardLeft, 20010);
  StepScene(counters, places, frame, random);
  EXPECT_DOUBLE_EQ(places.ShipRightwardLeft, -480 + 10);
}

}  // namespace
}  // namespace krvg

// ---- entering, sending and the routes --------------------------------------------------------------

namespace krvg {
namespace {

// Circle boxes of the four-unit ring, shared by the route tests.
std::vector<TwipBox> FourCircles() {
  std::vector<TwipBox> circles;
  for (const TwipPoint& p : UnitRingPoints(4)) circles.push_back(UnitCircleBox(p));
  return circles;
}

TEST(TransportRouteTest, ARouteRunsFromRimToRimWithItsHeadAtTheDestination) {
  const std::vector<TwipBox> c = FourCircles();
  const RouteGeometry down = RouteBetween(c[0], c[2]);
  ASSERT_TRUE(down.Drawn);
  EXPECT_NEAR(down.X1, 10327.5, 0.01);
  EXPECT_NEAR(down.Y1, 2527.5, 0.01);
  EXPECT_NEAR(down.X2, 10327.5, 0.01);
  EXPECT_NEAR(down.Y2, 9607.5, 0.01);
  // A vertical route: the two strokes lie either side of it, opening back towards the source.
  EXPECT_NEAR(down.Head7.X, 10170.3, 0.1);
  EXPECT_NEAR(down.Head7.Y, 9020.7, 0.1);
  EXPECT_NEAR(down.Head8.X, 10484.7, 0.1);
  EXPECT_NEAR(down.Head8.Y, 9020.7, 0.1);
  const TwipBox box = PreviewBox(down, kPreviewBoxWidth, kPreviewBoxHeight);
  EXPECT_NEAR(box.Left, 9600, 0.01);
  EXPECT_NEAR(box.Top, 5460, 0.01);
  // Halfway the vehicle stands in the middle; at the decision day on the source's rim.
  const TwipBox half = VehicleBox(down, 50, kVehicleWidth, kVehicleHeight);
  EXPECT_NEAR(half.Left, 10080, 0.01);
  EXPECT_NEAR(half.Top, 5880, 0.01);
  EXPECT_NEAR(VehicleLabelBox(half, 1000, 400).Top, 6255, 0.01);
  const TwipBox start = VehicleBox(down, 0, 0, 0);
  EXPECT_NEAR(start.Top, 2527.5, 0.01);
  // A diagonal route from unit 1 (right) to unit 2 (bottom) keeps to the rims too.
  const RouteGeometry diagonal = RouteBetween(c[1], c[2]);
  // A diagonal route also starts and ends exactly 607.5 from each unit's ring point.
  EXPECT_NEAR(std::hypot(diagonal.X1 - 14475, diagonal.Y1 - 6067.5), 607.5, 0.01);
  EXPECT_NEAR(std::hypot(diagonal.X2 - 10327.5, diagonal.Y2 - 10215), 607.5, 0.01);
  EXPECT_LT(diagonal.X1, 14475);
  // A route from a circle to itself is not drawn.
  EXPECT_FALSE(RouteBetween(c[3], c[3]).Drawn);
  // A level route between the units at one height on the ring: the same head both ways, its first
  // stroke below the line and its second above.
  for (const auto& [from, to] : {std::pair{1, 3}, std::pair{3, 1}}) {
    const RouteGeometry level = RouteBetween(c[size_t(from)], c[size_t(to)]);
    EXPECT_NEAR(level.Y1, 6067.5, 0.01) << from << "->" << to;
    EXPECT_NEAR(level.Head7.Y, 6067.5 + 157.2, 0.1) << from << "->" << to;
    EXPECT_NEAR(level.Head8.Y, 6067.5 - 157.2, 0.1) << from << "->" << to;
  }
}

// Regular shipments choose a ship by horizontal direction only. Express shipments choose one of
// four aircraft by horizontal and vertical direction. Vertical and level routes fall to the right
// and the up pictures.
TEST(TransportRouteTest, TheVehicleFacesTheWayTheRouteRuns) {
  const std::vector<TwipBox> c = FourCircles();
  struct Case {
    int from, to;
    bool express;
    VehiclePicture picture;
  };
  const Case cases[] = {
      {0, 2, false, VehiclePicture::ShipRight},  // straight down counts as going right
      {2, 0, false, VehiclePicture::ShipRight},
      {1, 3, false, VehiclePicture::ShipLeft},
      {0, 2, true, VehiclePicture::AircraftRightDown},
      {2, 1, true, VehiclePicture::AircraftRightUp},
      {0, 3, true, VehiclePicture::AircraftLeftDown},
      {2, 3, true, VehiclePicture::AircraftLeftUp},
      {3, 1, true, VehiclePicture::AircraftRightUp},  // level counts as up
      {1, 3, true, VehiclePicture::AircraftLeftUp},   // both ways, whatever the sine leaves over
  };
  for (const Case& k : cases)
    EXPECT_EQ(VehicleFor(RouteBetween(c[size_t(k.from)], c[size_t(k.to)]), k.express), k.picture)
        << k.from << "->" << k.to << (k.express ? " express" : " regular");
}

TEST(TransportRouteTest, ProgressRunsFromTheDecisionDayToTheArrivalDay) {
  EXPECT_FLOAT_EQ(ShipmentProgress(40921.0, 40918, 40924), 50.0f);
  EXPECT_FLOAT_EQ(ShipmentProgress(40918.0, 40918, 40924), 0.0f);
  EXPECT_FLOAT_EQ(ShipmentProgress(40919.5, 40918, 40924), 25.0f);
  EXPECT_FLOAT_EQ(ShipmentProgress(40930.0, 40918, 40924), 100.0f);
  EXPECT_FLOAT_EQ(ShipmentProgress(40910.0, 40918, 40924), 0.0f);
  EXPECT_FLOAT_EQ(ShipmentProgress(40918.5, 40918, 40918), 0.0f);
}

// SpinStep moves the index one place in the direction of v and wraps around the count. A zero
// count gives 0. SpinAmount moves by 10 per step, never below 0, so 5 - 10 gives 0.
TEST(TransportEntryRulesTest, SpinStepsWrapAndAmountsStayAtOrAboveZero) {
  struct Case {
    int current, count, v, expected;
  };
  const Case steps[] = {{0, 4, 1, 1}, {3, 4, 1, 0}, {0, 4, -1, 3}, {2, 4, -1, 1}, {2, 4, 10, 3}, {0, 1, 1, 0},
                        {0, 0, 1, 0}, {7, 4, -1, 3}};
  for (const Case& s : steps)
    EXPECT_EQ(SpinStep(s.current, s.count, s.v), s.expected) << s.current << " of " << s.count << " by " << s.v;
  EXPECT_DOUBLE_EQ(SpinAmount(30, -1), 20);
  EXPECT_DOUBLE_EQ(SpinAmount(5, -1), 0);
  EXPECT_DOUBLE_EQ(SpinAmount(0, 10), 100);
  // The amount editor in column 3 takes digits and backspace (8) only. Other columns take nothing.
  for (int key : {int('0'), int('7'), int('9'), 8}) EXPECT_TRUE(AmountEditorTakes(key, 3)) << key;
  for (int key : {'.', ',', 'a', '-', ' '}) EXPECT_FALSE(AmountEditorTakes(key, 3)) << key;
  EXPECT_FALSE(AmountEditorTakes('5', 2));
  EXPECT_FALSE(AmountEditorTakes('5', 4));
}

// An entry is refused when it ships to its own unit, asks for more than the stock, or has no
// product (-1).
TEST_F(TransportLogicTest, AnEntryIsCheckedAgainstItsSourceAndItsStock) {
  CompanyData& live = game.LiveCompany;
  live.InventoryAvailable(0, 0) = 120;
  EXPECT_TRUE(EntryInfeasible(live, 0, 0, 0, 10));     // to itself
  EXPECT_FALSE(EntryInfeasible(live, 0, 2, 0, 120));
  EXPECT_TRUE(EntryInfeasible(live, 0, 2, 0, 120.5));  // more than the stock
  EXPECT_TRUE(EntryInfeasible(live, 0, 2, -1, 1));     // no product

  // The due date is the game day plus six days for regular and two for express. A destination past
  // the units gives an empty text.
  game.GameDate = 40918.4;
  EXPECT_EQ(DueDateText(game, 0, 2, 0), "16.01.2012");
  EXPECT_EQ(DueDateText(game, 0, 2, 1), "12.01.2012");
  EXPECT_EQ(DueDateText(game, 0, 9, 0), "");

  // Units are numbered from one in the messages. When both units fail, the destination is named.
  // When both are operational, the message is empty.
  live.UnitStatus = {1, 0, 1, 0};
  EXPECT_EQ(NotOperationalMessage(live, 0, 1), "Corporate Unit 1 is not operational.");
  EXPECT_EQ(NotOperationalMessage(live, 1, 2), "Corporate Unit 3 is not operational.");
  EXPECT_EQ(NotOperationalMessage(live, 0, 2), "Corporate Unit 3 is not operational.");  // both: the destination
  EXPECT_EQ(NotOperationalMessage(live, 1, 3), "");
  EXPECT_EQ(PrematureMessage(2011), "You have to wait until January 1, 2012 in order to make any decisions.");
  // The preview caption has no leading space before the amount, while the activity label has one.
  EXPECT_EQ(PreviewCaption(game, 0, 30), "Gear\r\n30");
  EXPECT_EQ(ActivityLabelCaption(game, 0, 120), "Gear\r\n 120");
}

}  // namespace
}  // namespace krvg
