/*
 * Tests the window-free logic of the market decision window on a small world of two markets, two
 * products and one unit, set up in a temporary folder. DecisionGridShapeOf gives each grid's
 * shape. InputCellAt maps a grid row and column to the market or unit and the product a value
 * belongs to, or to nothing. Spins and clicks go through SpunValue and the text helpers. The
 * collected MarketDecisionInputs then feed ConfirmationText, for the question shown before
 * executing, and DecisionsToSend, for the entries sent. Further helpers check which cells may take
 * input, strategic market and product choices, cell hints, refresh changes and unit status
 * colours.
 */
#include "ui/market/market_logic.h"

#include <gtest/gtest.h>

#include "decisions/typed_decisions.h"
#include "support/market_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

// A single character of byte value 128, placed before amounts in the confirmation texts and hints.
const std::string kEuro(1, char(128));

class MarketLogicTest : public ::testing::Test {
 protected:
  MarketLogicTest() { testing::SetUpMarketWorld(game, folder.path()); }
  // Counts are read from the live company of the world set up in the constructor.
  MarketCounts Counts() const { return CountsOf(game.LiveCompany); }
  // Inputs sized like the window's grids.
  MarketDecisionInputs SizedInputs() const {
    MarketDecisionInputs inputs;
    for (int g = 0; g < 4; ++g) {
      const DecisionGridShape s = DecisionGridShapeOf(g, Counts());
      inputs.Resize(g, s.Rows, s.Cols);
    }
    return inputs;
  }
  testing::TempFolder folder;
  DecisionContext game;
};

TEST_F(MarketLogicTest, GridShapesAndTheirInputCells) {
  // Two markets, two products, one unit.
  const MarketCounts n = Counts();
  // With two products, the price grid has 16 columns, of which 4 are fixed.
  const DecisionGridShape price = DecisionGridShapeOf(kPriceGrid, n);
  EXPECT_EQ(price.Rows, 5);
  EXPECT_EQ(price.Cols, 16);
  EXPECT_EQ(price.FixedCols, 4);
  EXPECT_EQ(DecisionGridShapeOf(kAdvertisingGrid, n).Cols, 14);
  EXPECT_EQ(DecisionGridShapeOf(kDevelopmentGrid, n).Rows, 4);
  EXPECT_EQ(DecisionGridShapeOf(kReservedGrid, n).Rows, 4);

  struct Case {
    int grid, row, col;
    std::optional<InputCell> cell;
  };
  // Price inputs sit at column 4 for the first product and column 10 for the second, in rows 3 and
  // 4 for the two markets. The columns in between take nothing. Row 5 is refused because there is
  // no third market, although the grid has 5 rows.
  const Case cases[] = {
      {kPriceGrid, 3, 4, InputCell{0, 0}},       {kPriceGrid, 4, 10, InputCell{1, 1}},
      {kPriceGrid, 3, 5, std::nullopt},          {kPriceGrid, 3, 7, std::nullopt},  // previous decision
      {kPriceGrid, 2, 4, std::nullopt},          {kPriceGrid, 5, 4, std::nullopt},  // no third market
      {kPriceGrid, 3, 2, std::nullopt},          {kAdvertisingGrid, 4, 8, InputCell{1, 1}},
      {kAdvertisingGrid, 3, 4, std::nullopt},    {kDevelopmentGrid, 3, 2, InputCell{1, 1}},
      {kDevelopmentGrid, 2, 3, std::nullopt},    {kReservedGrid, 3, 10, InputCell{0, 1}},
      {kReservedGrid, 4, 4, std::nullopt},
  };
  for (const Case& c : cases) {
    const DecisionGridShape s = DecisionGridShapeOf(c.grid, n);
    EXPECT_EQ(InputCellAt(c.grid, c.row, c.col, n, s.Rows, s.Cols), c.cell) << c.grid << " " << c.row << "," << c.col;
  }
  // A cell beyond the grid as it stands takes no input even where the counts would allow it.
  EXPECT_EQ(InputCellAt(kPriceGrid, 4, 10, n, 5, 10), std::nullopt);
}

TEST_F(MarketLogicTest, ClickAndSpinValuesAndTexts) {
  struct Case {
    int grid, row, col;
    double start;
    std::vector<double> spins;  // bar movements, up positive
    double value;
    std::string text;
  };
  // Each bar unit moves a price by 1, advertising by 100 and development by 1; for example, 10
  // units of advertising from 0 give 1000. Prices stop at 0, development at 2147483647 and
  // reserved levels at -1. From -1, ten units up give 10, not 9.
  const Case cases[] = {
      {kPriceGrid, 3, 4, 2000, {10}, 2010, " 2,010"},
      {kPriceGrid, 3, 4, 5, {-10}, 0, " 0"},
      {kAdvertisingGrid, 3, 2, 0, {10}, 1000, " 1,000"},
      {kDevelopmentGrid, 2, 2, 0, std::vector<double>(10, 100), 1000, "1,000"},
      {kDevelopmentGrid, 2, 2, 2147483000, {32000}, 2147483647, "2,147,483,647"},
      {kReservedGrid, 3, 4, 0, {-10}, -1, " -1"},
      {kReservedGrid, 3, 4, -1, {10}, 10, " 10"},
      {kReservedGrid, 3, 4, 5, {-10}, -1, " -1"},
  };
  for (const Case& c : cases) {
    double value = c.start;
    for (double d : c.spins) value = SpunValue(c.grid, value, d);
    EXPECT_EQ(value, c.value) << c.grid << " from " << c.start;
    // Texts get grouping commas, and every grid except development starts with a blank.
    EXPECT_EQ(InputTextOnSpin(c.grid, c.row, c.col, value), c.text) << c.grid << " from " << c.start;
  }
  // A click shows the value without grouping in the development grid, and a level of at least 0.
  EXPECT_EQ(InputTextOnSelect(kPriceGrid, 3, 4, 2000), " 2,000");
  EXPECT_EQ(InputTextOnSelect(kDevelopmentGrid, 2, 2, 1000), "1000");
  EXPECT_EQ(InputTextOnSelect(kReservedGrid, 3, 4, -1), " 0");
  EXPECT_EQ(SpinStepsOf(kDevelopmentGrid).Large, 1000);

  // Previews: the decision day and the day plus the lead time (4 days for a price by default),
  // whatever the time of day.
  EXPECT_EQ(DecisionDatePreview(3, 5, game.GameDate), "15.01.2012");
  const double lead = DecisionLeadDays(kPriceGrid, {0, 0}, game);
  EXPECT_EQ(EffectiveDatePreview(3, 6, game.GameDate + 0.6, lead), " 19.01.2012");
}

TEST_F(MarketLogicTest, OnlyOpenMarketsOperationalUnitsAndAvailableProductsTakeInput) {
  CompanyData& live = game.LiveCompany;
  // North is open and East is not, so only the first market's cells accept price input.
  EXPECT_TRUE(CellAcceptsInput(kPriceGrid, {0, 0}, live));
  EXPECT_FALSE(CellAcceptsInput(kPriceGrid, {1, 0}, live));        // East not open yet
  EXPECT_FALSE(CellAcceptsInput(kAdvertisingGrid, {1, 1}, live));
  EXPECT_TRUE(CellAcceptsInput(kReservedGrid, {0, 1}, live));
  // A unit status of 1 stops input to that unit's reserved levels.
  live.UnitStatus[0] = 1;
  EXPECT_FALSE(CellAcceptsInput(kReservedGrid, {0, 1}, live));
  // Mask 1 keeps only the first product, so development input for the second product is refused.
  live.AvailableProductsMask = 1;
  EXPECT_FALSE(CellAcceptsInput(kDevelopmentGrid, {1, 1}, live));
  EXPECT_TRUE(CellAcceptsInput(kDevelopmentGrid, {0, 0}, live));
}

TEST_F(MarketLogicTest, QuestionsAndDecisionsOfEachGrid) {
  MarketDecisionInputs inputs = SizedInputs();
  const MarketCounts n = Counts();
  // The texts and entries use the same numbers as ExecuteTitle: 2 for price, 3 for advertising, 4
  // for development and 5 for reserved inventory.
  EXPECT_EQ(ExecuteTitle(2), "Execute Price Decision");
  EXPECT_EQ(ExecuteTitle(5), "Execute Reserved Inventory Decision");

  inputs.Set(kPriceGrid, 3, 4, 2010);
  EXPECT_EQ(ConfirmationText(2, inputs, game),
            "Are you really sure that you wish to execute the following Price Decisions:\r\n\r\nGear\r\n    North: " +
                kEuro + " 2010 Per Unit\r\n");
  // Only the one price cell that was set is sent.
  EXPECT_EQ(DecisionsToSend(2, inputs, n), (std::vector<MarketDecisionEntry>{{0, 0, 2010}}));

  // Reserved levels: every product is listed, a level of -1 reads and goes as 0.
  inputs.Set(kReservedGrid, 3, 4, -1);
  EXPECT_EQ(ConfirmationText(5, inputs, game),
            "Are you really sure that you wish to execute the following Reserved Inventory Decisions:\r\n\r\nGear\r\n"
            "    Unit 1 in North: 0  Units\r\nValve\r\n");
  // The level of -1 is listed and sent as 0. Valve appears with no line under it.
  EXPECT_EQ(DecisionsToSend(5, inputs, n), (std::vector<MarketDecisionEntry>{{0, 0, 0}}));

  inputs.Set(kDevelopmentGrid, 2, 2, 1100);
  inputs.Set(kDevelopmentGrid, 3, 2, 700);
  EXPECT_EQ(ConfirmationText(4, inputs, game),
            "Are you really sure that you wish to execute the following Research and Development Decisions:\r\n\r\n"
            "Gear: " + kEuro + " 1100\r\nValve: " + kEuro + " 700\r\n");
  EXPECT_EQ(DecisionsToSend(4, inputs, n), (std::vector<MarketDecisionEntry>{{0, 0, 1100}, {1, 1, 700}}));
  // The largest development amount the grid takes reaches the intake whole and is accepted.
  inputs.Set(kDevelopmentGrid, 3, 2, SpunValue(kDevelopmentGrid, 2147483000, 1000));
  const MarketDecisionEntry largest = DecisionsToSend(4, inputs, n)[1];
  EXPECT_EQ(largest.Value, 2147483647.0);
  EXPECT_TRUE((DevelopmentDecision{largest.Position, largest.Value}.Submit(game, testing::kAlpha).accepted));

  // Advertising: markets first, then products; a product without input is not listed.
  inputs.Set(kAdvertisingGrid, 4, 8, 3000);
  // East is set before North, yet both the text and the entries list North first.
  inputs.Set(kAdvertisingGrid, 3, 8, 1000);
  EXPECT_EQ(ConfirmationText(3, inputs, game),
            "Are you really sure that you wish to execute the following Advertising Decisions:\r\n\r\nValve\r\n    North: " +
                kEuro + " 1000\r\n    East: " + kEuro + " 3000\r\n");
  EXPECT_EQ(DecisionsToSend(3, inputs, n), (std::vector<MarketDecisionEntry>{{0, 1, 1000}, {1, 1, 3000}}));
  EXPECT_TRUE(GridHoldsInput(kAdvertisingGrid, inputs, n));
  // After Clear, GridHoldsInput reports no advertising input.
  inputs.Clear(kAdvertisingGrid);
  EXPECT_FALSE(GridHoldsInput(kAdvertisingGrid, inputs, n));
}

TEST_F(MarketLogicTest, CellHints) {
  // The unit name is padded to 20 characters with one more character after it, and the hints show
  // only Mill.
  game.UnitNames[0] = FitText("Mill", 20) + "1";
  struct Case {
    int grid, row, col;
    MarketCellHint hint;
  };
  // The cell text "2,000" passed below appears in the current-value hints, and date cells give an
  // empty hint.
  const Case cases[] = {
      {kPriceGrid, 0, 2, {"Product A: Gear", 0, 0}},
      {kPriceGrid, 3, 2, {"Current Price of Product A: Gear in North = " + kEuro + "2,000 Per Item", 0, 0}},
      {kPriceGrid, 1, 11, {"Product B: Valve", 0, 0}},
      {kPriceGrid, 4, 0, {"Market 2: East", 0, 0}},
      {kPriceGrid, 3, 10, {" " + kEuro + " Per Item ", 0, 0}},
      {kPriceGrid, 3, 5, {"", 0, 0}},  // a date: no hint
      {kAdvertisingGrid, 3, 2, {"  " + kEuro + "  ", 0, 0}},
      {kAdvertisingGrid, 3, 1, {"Market 1: North", 0, 0}},
      {kDevelopmentGrid, 3, 0, {"Product B: Valve", 0, 0}},
      {kDevelopmentGrid, 2, 2, {" " + kEuro + " ", 0, 0}},
      {kReservedGrid, 3, 1, {"Unit 1: Mill In North", 1, 0}},
      {kReservedGrid, 3, 3, {"Current Reserved Inventory Level of Product B: Valve in Mill in North = 2,000 Items", 0, 0}},
      {kReservedGrid, 3, 4, {"Number of Items", 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellHintFor(c.grid, c.row, c.col, "2,000", game), c.hint) << c.grid << " " << c.row << "," << c.col;
}

TEST_F(MarketLogicTest, StrategicChoicesAreCheckedAgainstTheLiveFileAndTheWindow) {
  // A copy of the live header, so a market can be added below without changing game.
  CompanyData header = game.LiveCompany;
  // Choice kind 0 is a market and kind 1 a product; the second number picks the region or product.
  StrategicChoiceCheck north = CheckStrategicChoice(0, 0, header, game);
  EXPECT_FALSE(north.Accepted);
  EXPECT_EQ(north.Refusal, "The market 'North' you have already established.");
  EXPECT_EQ(north.RefusalTitle, "Establishing New Market Decision");
  StrategicChoiceCheck south = CheckStrategicChoice(0, 1, header, game);
  EXPECT_TRUE(south.Accepted);
  EXPECT_EQ(south.DateLine, "Market becomes available on 30.01.2012");
  // A market the automatic decisions established since the window read the file.
  header.NumberOfMarkets = 3;
  header.MarketRegions[2] = 1;
  EXPECT_FALSE(CheckStrategicChoice(0, 1, header, game).Accepted);

  EXPECT_EQ(CheckStrategicChoice(1, 3, header, game).Refusal, "The product 'Valve' you have already adopted.");
  const StrategicChoiceCheck cog = CheckStrategicChoice(1, 0, header, game);
  EXPECT_TRUE(cog.Accepted);
  EXPECT_EQ(cog.DateLine.rfind("Product becomes available to be marketed on ", 0), 0u);
  EXPECT_FALSE(CheckStrategicChoice(1, 9, header, game).Accepted);  // no such product
  EXPECT_EQ(NewMarketOrProductQuestion(0, game, 1), "Are you really sure that you wish to establish South as a new market?");
}

TEST_F(MarketLogicTest, RefreshThrottleAndChanges) {
  MarketRefreshState state;
  const double interval = 0.5 / 86400.0;
  EXPECT_TRUE(PassesRefreshThrottle(state, 1000.0, interval));
  EXPECT_FALSE(PassesRefreshThrottle(state, 1000.2, interval));
  EXPECT_TRUE(PassesRefreshThrottle(state, 1000.6, interval));

  // A forced refresh reports every part as changed. The next call, with nothing changed, reports
  // none, so the force does not carry over and the current values are kept for comparison.
  state.ForceFullRefresh = true;
  RefreshChanges changes = NoteRefreshChanges(state, game.LiveCompany);
  EXPECT_TRUE(changes.Markets && changes.Products && changes.Units);
  changes = NoteRefreshChanges(state, game.LiveCompany);
  EXPECT_FALSE(changes.Markets || changes.Products || changes.Units);
  // Opening a market and changing a unit's status are both reported; the products, left untouched,
  // are not.
  game.LiveCompany.OpenMarketsMask = 3;
  game.LiveCompany.UnitStatus[0] = 4;
  changes = NoteRefreshChanges(state, game.LiveCompany);
  EXPECT_TRUE(changes.Markets && changes.Units);
  EXPECT_FALSE(changes.Products);

  EXPECT_EQ(UnitStatusColors(0), (CellColors{0xFFFF00, 0x000001}));
  EXPECT_EQ(UnitStatusColors(3), (CellColors{0x0000FF, 0xFFFFFF}));
  EXPECT_EQ(UnitStatusColors(7), (CellColors{0x800000, 0xFFFFFF}));
}

}  // namespace
}  // namespace krvg
