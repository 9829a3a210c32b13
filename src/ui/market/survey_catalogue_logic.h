// The market survey catalogue and price list without Qt: the tree of survey combinations (root,
// three classes, sixteen types and their regions, products and corporations), each node keyed by
// its SurveyKey ("MS" and a three-letter code per level); the option frame of a type; the charge
// and availability of a node for an option; and the rows, codes and total of the selection the
// player puts together in the survey window. Prices come from the decision intake's own survey
// price list, so a pick costs here what an order of it would cost.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "decisions/decision_context.h"

namespace krvg {

// ---- the catalogue -------------------------------------------------------------------------------
struct SurveyNode {
  std::string Key;   // "MS", "MSbaa", "MSbaabaa", ...
  std::string Text;  // code page 1252
  int Parent = -1;   // index in the catalogue; -1 for the root
  int Depth = 0;     // 0 root, 1 class, 2 type, 3 to 5 the sub-levels
};

// Every node, parents before their children, children in ascending order (a node's own children
// before its next sibling).
std::vector<SurveyNode> BuildSurveyCatalogue(const DataContext& game);

// The levels of a key decoded: class, type and up to three sub-level values (0 where a level is
// absent). A key too short for a level leaves it 0.
struct SurveyLevels {
  int Class = 0;
  int Type = 0;
  std::array<int, 3> Sub{};
};
SurveyLevels DecodeSurveyKey(const std::string& key);
// Depth of a key: (length - 2) / 3, rounded; 0 for the root.
int SurveyKeyDepth(const std::string& key);

// ---- the option frame ------------------------------------------------------------------------------
struct OptionFrame {
  std::string Caption;
  std::array<std::string, 3> Options;
};
// The frame of the type a key at type level or below belongs to; the forecast frame for any other.
OptionFrame OptionFrameOf(const std::string& key);

// ---- pricing -----------------------------------------------------------------------------------------
struct SurveyQuote {
  std::string Charge;  // euros with a leading blank, " 20000"
  std::string Available;  // "dd.mm.yyyy"
};
// The charge of the node for the option and the day its results would be available; a key that
// names no type costs " 0" and is available today.
SurveyQuote PriceSurveyNode(const DecisionContext& game, const std::string& key, int option);

// ---- the selection -------------------------------------------------------------------------------------
inline constexpr int kSelectionCols = 8;
// The headings of the selection grid's row 1.
std::array<std::string, kSelectionCols> SelectionHeadings();
// The texts of a pick's row: the node's path from its class in columns 0 to depth - 1, the option's
// caption in column 5 and the charge in column 6. `path` holds the texts from the class down.
std::array<std::string, kSelectionCols> SelectionRow(const std::vector<std::string>& path,
                                                     const std::string& optionCaption, const std::string& charge);
// The 18-letter code of a pick (the key's levels padded with "a", then the option) and its six
// numbers as text (" 1 2 3 1 0 2").
std::string SurveyOrderCode(const std::string& key, int option);
std::string SurveyOrderNumbers(const std::string& code);
// The total of the charges, summed in single precision: " 40000".
std::string SelectionTotal(const std::vector<std::string>& charges);

}  // namespace krvg
