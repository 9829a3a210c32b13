/*
 * Builds the market survey catalogue as a flat list of nodes, parents before children, and turns
 * its keys into levels, depths, option frames, price quotes, selection rows, order codes and
 * totals. BuildSurveyCatalogue lays down the root, three classes and their types. AddLevels then
 * recurses through the region, product or corporation levels that SubLevels picks for each type,
 * adding one three-letter code per level to the parent's key. DecodeSurveyKey and SurveyKeyDepth
 * read those keys back in three-letter groups after the two-letter prefix. OptionFrameOf and
 * PriceSurveyNode build on them, while the selection helpers only format texts and sum charges.
 */
#include "ui/market/survey_catalogue_logic.h"

#include <cmath>
#include <stdexcept>

#include "data/format.h"
#include "data/text_helpers.h"
#include "decisions/intake_finance.h"

namespace krvg {

namespace {

// Comma-terminated list read with a 1-based index through GetListItem, as the class loop counts a
// from 1 to 3.
const char* const kClasses = "Market Related,Production Related,Investment Related,";
const char* const kTypes[] = {
    "Business Cycle Index Forecast,Company Pricing,Company Advertising,Company Sales,Research & Development,",
    ("Regional Productivity Forecast,Wage Level Forecast,Products; Markets & Corporate Units,Production Capacity,"
     "Capacity Utilisation,Warehouse Capacity,Warehouse Utilisation,"),
    "Prime Rate Forecast,Production Improvements,Capacity Investments,Warehouse Investments,",
};
// The item counts of the three kTypes lists, sixteen in all; the type loop runs by these counts,
// so a name added to a list without raising its count never reaches the tree.
constexpr int kTypeCounts[] = {5, 7, 4};

enum class Level { Region, Product, Corporation };

// The sub-levels below a type, outermost first.
std::vector<Level> SubLevels(int surveyClass, int type) {
  // Class 1: type 1 is split by region only, types 2 to 4 by product, then region, then
  // corporation, and type 5 by product, then corporation. With 2 products, 3 regions and 4
  // corporations, class 1 type 2 gets 2 + 6 + 24 = 32 nodes below it.
  if (surveyClass == 1) {
    if (type == 1) return {Level::Region};
    if (type <= 4) return {Level::Product, Level::Region, Level::Corporation};
    return {Level::Product, Level::Corporation};
  }
  if (surveyClass == 2) return type <= 2 ? std::vector<Level>{Level::Region} : std::vector<Level>{Level::Corporation};
  // Class 3: type 1 has no sub-levels, so its type node is a leaf; every other type is split by
  // corporation.
  return type == 1 ? std::vector<Level>{} : std::vector<Level>{Level::Corporation};
}

// An index outside the table gives an empty text instead of reading past the end.
std::string Trimmed(const NameTable& table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? Trim(table[size_t(index)]) : std::string();
}

void AddLevels(const DataContext& game, std::vector<SurveyNode>& nodes, int parent, const std::vector<Level>& levels,
               size_t at) {
  if (at >= levels.size()) return;
  int count = 0;
  switch (levels[at]) {
    case Level::Region: count = game.NumberOfRegions; break;
    case Level::Product: count = game.NumberOfProducts; break;
    case Level::Corporation: count = game.NumberOfCorporations; break;
  }
  // Level values run from 1, and that value is what goes into the key. Region and product names
  // are read at i - 1 and corporation names at i, so entry 0 of the corporation table is never
  // shown here.
  for (int i = 1; i <= count; ++i) {
    std::string text;
    switch (levels[at]) {
      case Level::Region: text = Trimmed(game.RegionNames, i - 1); break;
      case Level::Product: text = Trimmed(game.ProductNames, i - 1); break;
      case Level::Corporation: text = Trimmed(game.CorporationNames, i); break;
    }
    const SurveyNode& up = nodes[size_t(parent)];
    // The child's key is its parent's key plus the code of i, and its depth is one more. Under a
    // type key "MS" + code(1) + code(2), the first product becomes that key + code(1).
    nodes.push_back({up.Key + EncodeLetterCode(i), std::move(text), parent, up.Depth + 1});
    // The child just pushed becomes the parent of the next level before its next sibling is added,
    // which gives the depth-first order the header promises.
    AddLevels(game, nodes, static_cast<int>(nodes.size()) - 1, levels, at + 1);
  }
}

}  // namespace

std::vector<SurveyNode> BuildSurveyCatalogue(const DataContext& game) {
  std::vector<SurveyNode> nodes;
  // The root sits at index 0 with Parent -1, and each class names index 0 as its parent.
  nodes.push_back({"MS", "Market Surveys", -1, 0});
  for (int a = 1; a <= 3; ++a) {
    // The class's index is taken before its push_back, so it is the position the class lands at.
    const int classNode = static_cast<int>(nodes.size());
    nodes.push_back({"MS" + EncodeLetterCode(a), GetListItem(kClasses, a), 0, 1});
    for (int b = 1; b <= kTypeCounts[a - 1]; ++b) {
      const int typeNode = static_cast<int>(nodes.size());
      nodes.push_back({nodes[size_t(classNode)].Key + EncodeLetterCode(b), GetListItem(kTypes[a - 1], b), classNode, 2});
      AddLevels(game, nodes, typeNode, SubLevels(a, b), 0);
    }
  }
  return nodes;
}

int SurveyKeyDepth(const std::string& key) {
  if (key.size() < 2) return 0;
  // Two prefix letters and three per level: "MS" gives 0, 5 letters give 1 (class), 8 give 2
  // (type) and 17 give 5. A key shorter than 2 is depth 0.
  return static_cast<int>(std::lround(double(key.size() - 2) / 3.0));
}

SurveyLevels DecodeSurveyKey(const std::string& key) {
  SurveyLevels levels;
  // Group n starts at 2 + 3n and is decoded only when the key holds all three of its letters. An
  // 8-letter key sets Class and Type and leaves every Sub at 0.
  auto group = [&](size_t n) { return key.size() >= 2 + 3 * (n + 1) ? DecodeLetterCode(key.substr(2 + 3 * n, 3)) : 0; };
  levels.Class = group(0);
  levels.Type = group(1);
  for (size_t i = 0; i < 3; ++i) levels.Sub[i] = group(2 + i);
  return levels;
}

OptionFrame OptionFrameOf(const std::string& key) {
  const SurveyLevels l = DecodeSurveyKey(key);
  // These are the four types whose kTypes names end in "Forecast".
  const bool forecast = (l.Class == 1 && l.Type == 1) || (l.Class == 2 && l.Type <= 2) || (l.Class == 3 && l.Type == 1);
  std::string caption = "Forecast Horizon", list = "three month forecast,one year forecast,five year forecast,";
  // Root and class keys (depth below 2) keep the forecast frame whatever their class. Class 2 type
  // 3, the products, markets and corporate units survey, asks for data kinds, and every other
  // measured type asks for a period.
  if (SurveyKeyDepth(key) >= 2 && !forecast) {
    if (l.Class == 2 && l.Type == 3) {
      caption = "Data Requested";
      list = "Adopted Products,Established Markets,Established Corporate Units,";
    } else {
      caption = "Period Measured";
      list = "last three months,last six months,last year,";
    }
  }
  return {caption, {GetListItem(list, 1), GetListItem(list, 2), GetListItem(list, 3)}};
}

SurveyQuote PriceSurveyNode(const DecisionContext& game, const std::string& key, int option) {
  SurveyPrice price;
  // Keys above type level, and levels the price list rejects with out_of_range, keep a
  // value-initialised SurveyPrice.
  if (SurveyKeyDepth(key) >= 2) {
    const SurveyLevels l = DecodeSurveyKey(key);
    try {
      price = PriceSurvey(game, l.Class, l.Type, l.Sub[0], l.Sub[1], l.Sub[2], option);
    } catch (const std::out_of_range&) {
      // Keys come from the tree; a level beyond the price list prices nothing.
      price = {};
    }
  }
  // The charge is scaled by 1000 before formatting, so a Charge of 20 shows as 20000. The date is
  // the game date moved by the price's Delay.
  return {Str(price.Charge * 1000.0f), FormatDate(game.GameDate + price.Delay, "dd.mm.yyyy")};
}

std::array<std::string, kSelectionCols> SelectionHeadings() {
  std::array<std::string, kSelectionCols> headings;
  // GetListItem is 1-based, hence c + 1. Columns 1 to 4 share the heading "Type of Survey", one
  // for each level below the class.
  for (int c = 0; c < kSelectionCols; ++c)
    headings[size_t(c)] = GetListItem(
        "Class of Surveys,Type of Survey,Type of Survey,Type of Survey,Type of Survey,Period/Data,Charge,Delete,",
        c + 1);
  return headings;
}

std::array<std::string, kSelectionCols> SelectionRow(const std::vector<std::string>& path,
                                                     const std::string& optionCaption, const std::string& charge) {
  std::array<std::string, kSelectionCols> row;
  // The path fills at most columns 0 to 4, so it never overwrites the option caption. Columns past
  // its length stay empty, and column 7 always does.
  for (size_t i = 0; i < path.size() && i < 5; ++i) row[i] = path[i];
  row[5] = optionCaption;
  row[6] = charge;
  return row;
}

std::string SurveyOrderCode(const std::string& key, int option) {
  // The "MS" prefix is dropped and the rest padded with "a" to 15 letters, five levels of three. A
  // type key of 8 letters gives 6 letters plus 9 of padding, and the option's code makes 18.
  std::string code = key.size() > 2 ? key.substr(2) : std::string();
  code.resize(15, 'a');
  return code + EncodeLetterCode(option);
}

std::string SurveyOrderNumbers(const std::string& code) {
  std::string numbers;
  // Reads at most six three-letter groups and stops at a group cut short by the end of the code.
  for (size_t i = 0; i + 3 <= code.size() && i < 18; i += 3) numbers += Str(DecodeLetterCode(code.substr(i, 3)));
  return numbers;
}

std::string SelectionTotal(const std::vector<std::string>& charges) {
  float total = 0.0f;
  // Each charge text is parsed with ValDecimalComma and summed as float, so two picks of " 20000"
  // give 40000.
  for (const std::string& charge : charges) total += static_cast<float>(ValDecimalComma(charge));
  return Str(total);
}

}  // namespace krvg
