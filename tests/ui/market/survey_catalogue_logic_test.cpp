/*
 * Checks the survey catalogue logic without a window. It covers the flat node list the tree is
 * built from and the keys that encode each node's levels. It also covers the charge and available
 * day quoted for a node and option, the option frame of each type, and the order codes and
 * selection rows built from a pick. The fixture seeds the market world so names, corporations and
 * parameters come from it.
 */
#include "ui/market/survey_catalogue_logic.h"

#include <map>

#include <gtest/gtest.h>

#include "data/text_helpers.h"
#include "support/market_world.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

class SurveyCatalogueTest : public ::testing::Test {
 protected:
  SurveyCatalogueTest() { testing::SetUpMarketWorld(game, folder.path()); }
  SurveyQuote Quote(const std::string& key, int option) const { return PriceSurveyNode(game, key, option); }
  // Builds "MS" plus one letter code per level; Key({1, 1}) equals "MSbaabaa", so each level adds
  // three characters.
  static std::string Key(std::initializer_list<int> levels) {
    std::string key = "MS";
    for (int v : levels) key += EncodeLetterCode(v);
    return key;
  }
  testing::TempFolder folder;
  DecisionContext game;
};

// Nodes come parents-first, with Parent as an index into the list. The three classes hold 5, 7 and
// 4 types, and names come from the world, with region 1 renamed here.
TEST_F(SurveyCatalogueTest, TheTreeHoldsEveryCombinationUnderItsKey) {
  // Padded on purpose, to show that node text is trimmed.
  game.RegionNames[1] = "  South             ";
  const std::vector<SurveyNode> nodes = BuildSurveyCatalogue(game);
  ASSERT_FALSE(nodes.empty());
  EXPECT_EQ(nodes[0].Key, "MS");
  EXPECT_EQ(nodes[0].Text, "Market Surveys");
  std::vector<std::string> classes, types;
  std::map<std::string, const SurveyNode*> byKey;
  for (const SurveyNode& n : nodes) {
    byKey[n.Key] = &n;
    if (n.Depth == 1) classes.push_back(n.Text);
    if (n.Depth == 2) types.push_back(n.Key);
    // &n - nodes.data() is the node's own index, so every parent index must be smaller.
    EXPECT_LT(n.Parent, &n - nodes.data()) << "parents come first: " << n.Key;
  }
  EXPECT_EQ(classes, (std::vector<std::string>{"Market Related", "Production Related", "Investment Related"}));
  std::vector<std::string> expected;
  for (int b = 1; b <= 5; ++b) expected.push_back(Key({1, b}));
  for (int b = 1; b <= 7; ++b) expected.push_back(Key({2, b}));
  for (int b = 1; b <= 4; ++b) expected.push_back(Key({3, b}));
  EXPECT_EQ(types, expected);
  EXPECT_EQ(types.front(), "MSbaabaa");
  EXPECT_EQ(byKey.at("MScaadaa")->Text, "Products, Markets & Corporate Units");
  EXPECT_EQ(byKey.at("MSbaafaa")->Text, "Research & Development");
  // Company Pricing: product, region, corporation; a region name shows trimmed.
  EXPECT_EQ(byKey.at(Key({1, 2, 2}))->Text, "Gear");
  EXPECT_EQ(byKey.at(Key({1, 2, 2, 2}))->Text, "South");
  EXPECT_EQ(byKey.at(Key({1, 2, 2, 2, 2}))->Text, "Beta");
  EXPECT_EQ(byKey.count(Key({1, 2, 5})), 0u);  // four products
  EXPECT_EQ(byKey.at(Key({1, 1, 3}))->Text, "East");
  EXPECT_EQ(byKey.at(Key({2, 4, 1}))->Text, "Alpha");
  EXPECT_EQ(byKey.count(Key({3, 1, 1})), 0u);  // the prime rate forecast is a leaf
  // 4 products x (1 + 3 regions x (1 + 3 corporations)) below each company survey.
  int below = 0;
  // rfind at 0 is a prefix test, and the size check leaves out the company survey node itself.
  for (const SurveyNode& n : nodes) below += n.Key.rfind("MSbaacaa", 0) == 0 && n.Key.size() > 8;
  EXPECT_EQ(below, 4 * (1 + 3 * 4));

  // Decoding splits a key into class, type and three sub-levels; depth counts the levels after
  // "MS".
  const SurveyLevels l = DecodeSurveyKey(Key({1, 2, 3, 1, 2}));
  EXPECT_EQ(l.Class, 1);
  EXPECT_EQ(l.Type, 2);
  EXPECT_EQ(l.Sub, (std::array<int, 3>{3, 1, 2}));
  EXPECT_EQ(SurveyKeyDepth("MS"), 0);
  EXPECT_EQ(SurveyKeyDepth("MSbaa"), 1);
  EXPECT_EQ(SurveyKeyDepth(Key({1, 2, 3, 1, 2})), 5);
}

// A node above leaves charges the sum of its leaves and becomes available with the slowest one. A
// class or an empty key costs 0 and is available on the current day.
TEST_F(SurveyCatalogueTest, ANodeCostsItsLeavesAndWaitsForTheSlowest) {
  struct Case {
    std::string key;
    int option;
    const char* charge;
    const char* available;
  };
  const Case cases[] = {
      {"MSbaabaa", 0, " 60000", "25.01.2012"},         // business cycle index, three regions
      {Key({1, 1, 1}), 0, " 20000", "25.01.2012"},     // its North node
      {"MSdaabaa", 2, " 40000", "04.02.2012"},         // prime rate, five years
      {"MSbaacaa", 0, " 720000", "25.01.2012"},        // pricing: 3 corporations x 4 products x 3 regions
      {"MSbaaeaa", 2, " 1440000", "04.02.2012"},       // sales, last year
      {Key({1, 2, 2, 3}), 1, " 90000", "30.01.2012"},  // pricing of Gear in East, all corporations
      {Key({1, 2, 2, 3, 2}), 1, " 30000", "30.01.2012"},
      {Key({1, 5, 2}), 0, " 60000", "25.01.2012"},     // development of Gear, all corporations
      {Key({2, 4}), 0, " 60000", "25.01.2012"},        // production capacity
      {Key({2, 6}), 0, " 60000", "25.01.2012"},        // warehouse capacity: the same cells
      {Key({2, 6, 1}), 0, " 20000", "25.01.2012"},
      {"MSbaa", 0, " 0", "15.01.2012"},                // a class prices nothing
      {"", 1, " 0", "15.01.2012"},
  };
  for (const Case& c : cases) {
    const SurveyQuote q = Quote(c.key, c.option);
    EXPECT_EQ(q.Charge, c.charge) << c.key << " option " << c.option;
    EXPECT_EQ(q.Available, c.available) << c.key << " option " << c.option;
  }
  // Delays of half days round to the even day.
  game.Params.FinanceParameters(13) = 12.5f;
  EXPECT_EQ(Quote("MSdaabaa", 0).Available, "27.01.2012");
  game.Params.FinanceParameters(13) = 13.5f;
  EXPECT_EQ(Quote("MSdaabaa", 0).Available, "29.01.2012");
}

// Deeper keys use their type's frame, and the root key gets a frame whose first option is the
// forecast one.
TEST(SurveyOptionsTest, EachTypeHasItsOptionFrame) {
  EXPECT_EQ(OptionFrameOf("MScaaeaa").Caption, "Period Measured");
  EXPECT_EQ(OptionFrameOf("MSdaabaa").Caption, "Forecast Horizon");
  EXPECT_EQ(OptionFrameOf("MScaahaabaa").Caption, "Period Measured");
  EXPECT_EQ(OptionFrameOf("MSbaaeaa").Options[2], "last year");
  const OptionFrame data = OptionFrameOf("MScaadaa");
  EXPECT_EQ(data.Caption, "Data Requested");
  EXPECT_EQ(data.Options, (std::array<std::string, 3>{"Adopted Products", "Established Markets",
                                                      "Established Corporate Units"}));
  EXPECT_EQ(OptionFrameOf("MS").Options[0], "three month forecast");
}

// An order code is six three-letter fields: class, type, three sub-levels and option, with unused
// ones filled. The number string gives the same six values, so "MSdaabaa" with option 0 reads " 3
// 1 0 0 0 0".
TEST(SurveySelectionTest, PickCodesRowsAndTotal) {
  EXPECT_EQ(SurveyOrderCode("MSdaabaa", 0), "daabaaaaaaaaaaaaaa");
  EXPECT_EQ(SurveyOrderNumbers("daabaaaaaaaaaaaaaa"), " 3 1 0 0 0 0");
  // Company Pricing of the product of index 2 in the region of index 0, all corporations, option 2.
  const std::string code = SurveyOrderCode("MSbaacaadaabaa", 2);
  EXPECT_EQ(code, "baacaadaabaaaaacaa");
  EXPECT_EQ(SurveyOrderNumbers(code), " 1 2 3 1 0 2");
  // A selection row has eight cells: the given names, blanks for unused levels, the option text,
  // the charge and an empty last cell.
  const auto row = SelectionRow({"Investment Related", "Prime Rate Forecast"}, "three month forecast", " 20000");
  EXPECT_EQ(row, (std::array<std::string, 8>{"Investment Related", "Prime Rate Forecast", "", "", "",
                                             "three month forecast", " 20000", ""}));
  // The total skips the "Charge" heading and sums the rest; an empty list totals 0.
  EXPECT_EQ(SelectionTotal({"Charge", " 20000", " 20000"}), " 40000");
  EXPECT_EQ(SelectionTotal({}), " 0");
  EXPECT_EQ(SelectionHeadings()[6], "Charge");
}

}  // namespace
}  // namespace krvg
