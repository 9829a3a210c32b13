/*
 * Checks a ControlTable's rows in order against one spelling per name: each name is folded to
 * lower case, compared with the shared names and the grid pattern, and remembered with its first
 * spelling and its (name, index) pair, so later rows and containers are judged against the rows
 * before them.
 */
#include "ui/framework/control_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <utility>

namespace krvg {

namespace {

constexpr std::array<std::string_view, 25> kSharedControlNames = {
    "Menushortcut", "menuselection", "MSFlexGrid100", "Label100", "TextGrid", "Shape4", "Shape5",
    "Image1", "label1000", "Image10", "Label10", "Image11", "CommentsButton", "Line1", "Line2",
    "Image2", "Label1", "Image21", "Label5", "MSFlexGrid200", "Picture1", "XL", "Text1",
    "closebutton", "stopbutton",
};

std::string Folded(std::string_view name) {
  std::string folded(name);
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

std::string Shown(const ControlSpec& row) {
  std::string name(row.Name);
  // A single control shows as its bare name, an array member as, say, Label1(3).
  if (row.Index >= 0) name += "(" + std::to_string(row.Index) + ")";
  return name;
}

// "msflexgrid" and digits, in any letter case: a grid's name.
bool IsGridName(std::string_view name) {
  constexpr std::string_view kStem = "msflexgrid";
  // The name must be longer than the stem: "MsflexGrid" alone is no grid name, "msflexgrid12" is.
  if (name.size() <= kStem.size() || Folded(name.substr(0, kStem.size())) != kStem) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kStem.size()), name.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::span<const std::string_view> SharedControlNames() { return kSharedControlNames; }

std::vector<std::string> ControlNameFaults(const ControlTable& table, bool containersInTable) {
  std::vector<std::string> faults;
  const std::string where = std::string(table.Name) + ": ";
  std::map<std::string, std::string_view> shared;
  for (std::string_view name : kSharedControlNames) shared.emplace(Folded(name), name);

  std::map<std::string, std::string_view> spellings;  // folded name -> first spelling met
  std::set<std::pair<std::string, int>> built;
  for (const ControlSpec& row : table.Controls) {
    const std::string folded = Folded(row.Name);
    if (row.Name.empty()) {
      faults.push_back(where + "a control without a name");
      continue;
    }
    // A shared name is judged only against its shared spelling, so MSFlexGrid100 and MSFlexGrid200
    // escape the MsflexGrid rule.
    if (auto it = shared.find(folded); it != shared.end()) {
      if (it->second != row.Name)
        faults.push_back(where + std::string(row.Name) + " is spelled " + std::string(it->second) +
                         " where shared code reaches it");
    } else if (IsGridName(row.Name) && row.Name.substr(0, 10) != "MsflexGrid") {
      faults.push_back(where + std::string(row.Name) + " is spelled MsflexGrid" + std::string(row.Name.substr(10)) +
                       " like every grid");
    }
    // emplace keeps the first spelling met; a later row spelled in another case is reported
    // against it.
    auto [first, fresh] = spellings.emplace(folded, row.Name);
    if (!fresh && first->second != row.Name)
      faults.push_back(where + std::string(row.Name) + " and " + std::string(first->second) +
                       " differ only in letter case");
    // Keyed by folded name and index, so Label1(0) and Label1(1) pass while a second Label1(0), or
    // a label1(0), is reported.
    if (!built.emplace(folded, row.Index).second) faults.push_back(where + Shown(row) + " is in the table twice");
    // Only rows before this one are in built, so a container declared later counts as missing;
    // with containersInTable false only the container's spelling is checked, and a
    // missing-container fault skips the spelling check.
    if (containersInTable && !row.Container.empty() &&
        !built.count({Folded(row.Container), row.ContainerIndex}))
      faults.push_back(where + "the container " + std::string(row.Container) + " of " + Shown(row) +
                       " is no earlier control of the table");
    else if (!row.Container.empty() && spellings.count(Folded(row.Container)) &&
             spellings.at(Folded(row.Container)) != row.Container)
      faults.push_back(where + "the container " + std::string(row.Container) + " of " + Shown(row) + " is spelled " +
                       std::string(spellings.at(Folded(row.Container))));
  }
  return faults;
}

}  // namespace krvg
