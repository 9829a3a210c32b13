// The material flow and capacity report's tables and hints without a window: Alpha's quarter 5
// against quarter 4.
#include "ui/reports/material_flow_logic.h"

#include <gtest/gtest.h>

#include "material_flow_fixture.h"

namespace krvg::testing {
namespace {

// One-byte string of character 128, which the expected texts put where a value is given in
// thousands of the currency.
const std::string kEuro(1, char(128));

// W is the quarter shown and C the one compared; the constructor names the world first, then fills
// both companies from the fixture header.
class MaterialFlowLogic : public ReportStates {
 protected:
  MaterialFlowLogic() {
    NameMaterialFlowWorld(ctx);
    LayOutFlowLater(W);
    LayOutFlowEarlier(C);
  }
  // Builds quarter 5 from W against C, with W also passed as the live state.
  MaterialFlowReport Report() { return BuildMaterialFlowReport(ctx, 5, W, C, W); }
  CompanyData W, C;
};

struct Expected {
  int row, col;
  const char* text;
};

// Checks each expected cell's text and names the row and column of any mismatch.
void ExpectTexts(const FigureTable& t, std::initializer_list<Expected> cells) {
  for (const Expected& e : cells) EXPECT_EQ(t.Cell(e.row, e.col).Text, e.text) << e.row << "," << e.col;
}

TEST_F(MaterialFlowLogic, LayoutFollowsTheUnitsAndProductsOfTheQuarterShown) {
  const MaterialFlowReport r = Report();
  EXPECT_EQ(r.Title, " Material Flow and Capacity Report\r\nfor the period\r\nJanuary 1, 2013, to March 31, 2013");
  // Goods columns follow 1 + 2 × (units × products + products + 1): two units and two products
  // give 1 + 2 × 7 = 15, a label column, then a tons and value pair for each unit and product,
  // each product's total and the grand total.
  ASSERT_EQ(r.Goods.Cols(), 15);
  ASSERT_EQ(r.Goods.Rows(), 15);
  // Materials need 1 + 2 × (units + 1) columns and capacity 2 + 4 × units: 7 and 10 for two units,
  // 5 and 6 for one.
  ASSERT_EQ(r.Materials.Cols(), 7);
  ASSERT_EQ(r.Materials.Rows(), 12);
  ASSERT_EQ(r.Capacity.Cols(), 10);
  ASSERT_EQ(r.Capacity.Rows(), 5);
  ExpectTexts(r.Goods, {{0, 5, "Harbour Plant"}, {1, 5, "South"}, {0, 1, "Unit 1"}, {2, 3, "Lamp"},
                        {0, 9, "Total"}, {1, 11, "Lamp"}, {0, 13, "Grand Total"},
                        {14, 0, "Inventory Position"}});
  EXPECT_EQ(r.Goods.Cell(3, 2).Text, kEuro + "1000");
  EXPECT_EQ(r.Goods.Cell(1, 14).Text, kEuro + "1000");
  struct Look {
    int row, col;
    uint32_t back;
  };
  // The Total heading, the grand total heading and the value columns each carry their own back
  // colour.
  for (const Look& l : {Look{0, 9, 0x00008080}, Look{0, 13, 0x00004040}, Look{1, 14, 0x00000080},
                        Look{2, 14, 0x008080FF}, Look{3, 10, 0x008080FF}})
    EXPECT_EQ(r.Goods.Cell(l.row, l.col).BackColor, l.back) << l.row << "," << l.col;
  EXPECT_TRUE(r.Goods.Cell(0, 9).Bold);
  EXPECT_EQ(r.Goods.Cell(0, 9).ForeColor, 0x00FFFFFFu);
  EXPECT_EQ(r.Goods.Cell(0, 9).Alignment, kAlignCentreTop);
  EXPECT_EQ(r.Capacity.Cell(0, 5).Text, "Harbour Plant  South");
  EXPECT_EQ(r.Capacity.Cell(2, 3).Text, "Average");
  EXPECT_EQ(r.Strategic.Cell(4, 0).Text, "Number of Bank Account Types");

  // Without a product and with one unit: the grand total pair, one unit's tons and value, one
  // unit's four capacity columns.
  W.NumberOfAdoptedProducts = 0;
  W.NumberOfUnits = 1;
  const MaterialFlowReport small = Report();
  EXPECT_EQ(small.Goods.Cols(), 3);
  EXPECT_EQ(small.Goods.Cell(0, 1).Text, "Grand Total");
  // The grand total of sales reads 0 with nothing to add.
  EXPECT_EQ(small.Goods.Cell(9, 1).Text, "0");
  EXPECT_EQ(small.Materials.Cols(), 5);
  EXPECT_EQ(small.Capacity.Cols(), 6);
  W.NumberOfAdoptedProducts = W.NumberOfUnits = 21;
  // 1 + 2 × (21 × 21 + 21 + 1) = 927.
  EXPECT_EQ(Report().Goods.Cols(), 927);
}

TEST_F(MaterialFlowLogic, GoodsAndMaterialFlowFigures) {
  const MaterialFlowReport r = Report();
  // Sales of Kettle in unit 1 are 1000 − 1250 = −250 items and 125000 − 150000, shown as −25
  // thousand; Harbour Plant's Lamps add −20 and −2.4, giving grand totals of −270 and −27. Closing
  // stock sums 150 + 80 = 230, production is 1000 − 900 = 100, and deliveries are 200 − 300 =
  // −100.
  ExpectTexts(r.Goods, {{4, 1, "100"},   {4, 2, ""},     {5, 1, "400"},    {5, 2, " 40"},    {6, 2, "0"},
                        {9, 1, "-250"},  {9, 2, " -25"}, {9, 8, " -2"},    {9, 13, "-270"}, {9, 14, " -27"},
                        {10, 1, "150"},  {10, 13, " 230"}, {13, 3, "40"},  {13, 4, " "},    {13, 14, " "},
                        {14, 13, " 350"}, {6, 11, " 100"}, {8, 1, "-100"}, {12, 2, "3"}});
  EXPECT_EQ(r.Goods.Cell(4, 2).BackColor, 0x00C0C0FFu);
  // Closing and grand-total figures are bold; column 2 of row 14 is not.
  EXPECT_TRUE(r.Goods.Cell(10, 13).Bold);
  EXPECT_TRUE(r.Goods.Cell(14, 1).Bold);
  EXPECT_FALSE(r.Goods.Cell(14, 2).Bold);
  EXPECT_EQ(r.Goods.Cell(6, 11).BackColor, 0x00008080u);
  EXPECT_EQ(r.Goods.Cell(6, 11).ForeColor, 0x00FFFFFFu);
  EXPECT_EQ(r.Goods.Cell(6, 14).BackColor, 0x00000080u);

  // Raw materials open at 50 tons worth 25 thousand; 30 tons worth 15 thousand are used and 10
  // tons are sent away.
  ExpectTexts(r.Materials, {{3, 1, "50"}, {3, 2, " 25"}, {6, 1, " -30"}, {6, 2, "-15"}, {7, 1, "-10"},
                            {8, 5, " 60"}, {11, 5, "85"}, {11, 6, " 42"}, {4, 3, " 10"}});
  EXPECT_EQ(r.Materials.Cell(11, 6).BackColor, 0x00000080u);
  EXPECT_EQ(r.Materials.Cell(11, 6).ForeColor, 0x00FFFFFFu);
  EXPECT_EQ(r.Materials.Cell(3, 2).BackColor, 0x00C0C0FFu);
  EXPECT_EQ(r.Materials.Cell(8, 5).BackColor, 0x00004080u);
  EXPECT_TRUE(r.Materials.Cell(11, 1).Bold);
}

TEST_F(MaterialFlowLogic, CapacityAndStrategicFigures) {
  const MaterialFlowReport r = Report();
  // Unit 1: 100 items × 12.8 machine hours = 1280 hours against 3 × 1000, or 42.7%. Harbour Plant
  // averages (0 + 500) / 2 = 250 and makes nothing, so overall 1280 / (3 × 1250) = 34.1%.
  const char* production[] = {"1000", " 1000", "1000.0", " 42.7", "0", " 500", "250.0", " 0.0", "34.1"};
  // Unit 1 averages (400 + 150) / 2 = 275 items in 200 of space and shows 100.0; Harbour Plant's
  // (0 + 80) / 2 = 40 in 50 is 80.0; overall (200 + 40) / (200 + 50) = 96.0.
  const char* warehouses[] = {" 200", "200", " 200.0", "100.0", " 0", "100", " 50.0", "80.0", " 96.0"};
  for (int c = 1; c <= 9; ++c) {
    EXPECT_EQ(r.Capacity.Cell(3, c).Text, production[c - 1]) << c;
    EXPECT_EQ(r.Capacity.Cell(4, c).Text, warehouses[c - 1]) << c;
  }
  EXPECT_TRUE(r.Capacity.Cell(3, 9).Bold);
  EXPECT_EQ(r.Strategic.Cell(3, 1).Text, "1");
  EXPECT_EQ(r.Strategic.Cell(3, 2).Text, "2");

  // Production beyond three months of capacity shows above 100; a warehouse never shows fuller
  // than its space; without space or capacity the cells stay empty and count nowhere.
  W.ProductionVolume(0, 0) = 900.0f + 300.0f;
  W.InventoryAvailable(0, 0) = 3000.0f;
  W.UnitWarehouseCapacity(1) = 0.0f;
  W.PlantCapacity(1) = 0.0f;
  // 300 items × 12.8 = 3840 hours over 3000 gives 128.0; with Harbour Plant's space and capacity
  // at zero, overall storage use is unit 1's alone, 200 / 200 = 100.0.
  const FigureTable t = Report().Capacity;
  EXPECT_EQ(t.Cell(3, 4).Text, " 128.0");
  EXPECT_EQ(t.Cell(4, 4).Text, "100.0");
  EXPECT_EQ(t.Cell(3, 7).Text, "0.0");
  EXPECT_EQ(t.Cell(3, 8).Text, "");
  EXPECT_EQ(t.Cell(4, 7).Text, "");
  EXPECT_EQ(t.Cell(4, 8).Text, "");
  EXPECT_EQ(t.Cell(4, 9).Text, " 100.0");
  // Without units the overall cell stays blank but keeps its bold look.
  W.NumberOfUnits = 0;
  const FigureTable none = Report().Capacity;
  EXPECT_EQ(none.Cell(3, 1).Text, "");
  EXPECT_TRUE(none.Cell(3, 1).Bold);
}

TEST_F(MaterialFlowLogic, HintsExplainThePressedCellWithItsUnit) {
  const MaterialFlowReport r = Report();
  using G = MaterialFlowGrid;
  auto hint = [&](G grid, const FigureTable& t, int row, int col) {
    // The hint gets the row's label from column 0, the cell's own text and the column's heading
    // from row 0.
    return MaterialFlowHint(grid, 2, row, col, t.Cell(row, 0).Text, t.Cell(row, col).Text, t.Cell(0, col).Text);
  };
  // Item columns end in "Items" and value columns in the thousands unit; the label column repeats
  // the label, and a heading row gives nothing.
  EXPECT_EQ(hint(G::Goods, r.Goods, 9, 1).Text, "Sales = -250 Items");
  EXPECT_EQ(hint(G::Goods, r.Goods, 9, 2).Text, "Sales =  -25  (" + kEuro + "1000) ");
  EXPECT_EQ(hint(G::Goods, r.Goods, 9, 0).Text, "Sales");
  EXPECT_EQ(hint(G::Goods, r.Goods, 3, 1).Text, "");
  EXPECT_EQ(hint(G::Materials, r.Materials, 3, 1).Text, "Opening Raw Materials = 50 Tons");
  EXPECT_EQ(hint(G::Materials, r.Materials, 3, 2).Text, "Opening Raw Materials =  25  (" + kEuro + "1000) ");
  EXPECT_EQ(hint(G::Materials, r.Materials, 2, 1).Text, "");
  // Capacity hints lead with the unit heading and carry two more numbers, both 1 for Harbour
  // Plant.
  EXPECT_EQ(hint(G::Capacity, r.Capacity, 3, 5),
            (ReportHint{"Harbour Plant  South: Production Capacity at Beginning of Period = 0 Machine Hours per Month ",
                        1, 1}));
  EXPECT_EQ(hint(G::Capacity, r.Capacity, 4, 7).Text, "Harbour Plant  South: Average Storage Space during Period = For  50.0 Items ");
  EXPECT_EQ(hint(G::Capacity, r.Capacity, 4, 8).Text, "");
  EXPECT_EQ(hint(G::Capacity, r.Capacity, 4, 9).Text,
            "Overall Average Percentage of Storage Space Used during Period =  96.0 % ");
  EXPECT_EQ(hint(G::Capacity, r.Capacity, 2, 0).Text, "Capacity Characteristics");
  EXPECT_EQ(hint(G::Capacity, r.Capacity, 1, 3).Text, "");
  // A cell of blanks gives no hint, even with a label and a heading.
  EXPECT_EQ(MaterialFlowHint(G::Capacity, 2, 4, 3, "Warehouses", "  ", "Unit 1  North").Text, "");
  // Strategic cells carry no hints.
  EXPECT_EQ(hint(G::Strategic, r.Strategic, 3, 1).Text, "");
}

}  // namespace
}  // namespace krvg::testing
