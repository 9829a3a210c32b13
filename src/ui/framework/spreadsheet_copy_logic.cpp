#include "ui/framework/spreadsheet_copy_logic.h"

#include <map>

#include "ui/framework/window_contract_logic.h"

namespace krvg {

namespace {

struct MemberRule {
  std::string_view Tag;
  int FirstIndex;
  int LastIndex;
  CopyRules Rules;
};

constexpr CopyRules Rows(int firstRow, bool skip) { return {firstRow, skip, GridArrangement::Stacked, CopyWorkbook::ExcelWorksheet}; }

const std::vector<MemberRule>& MemberRules() {
  static const std::vector<MemberRule> rules = {
      {"bank", 0, 1, Rows(4, true)},
      {"bs", 0, 0, {1, true, GridArrangement::SideBySide, CopyWorkbook::ExcelWorksheet}},
      {"bs", 1, 4, Rows(4, true)},
      {"investm", 0, 6, Rows(3, true)},
      {"market", 0, 8, Rows(3, true)},
      {"ordsurv", 0, 1, Rows(3, true)},
      {"pl", 0, 0, Rows(1, true)},
      {"productions", 0, 5, Rows(3, true)},
      {"qa", 0, 3, Rows(3, false)},
      {"qa", 5, 5, Rows(3, false)},
      {"qb", 0, 0, Rows(3, true)},
      {"sales_report", 0, 5, Rows(3, true)},
      {"finance", 0, 0, Rows(3, true)},
      {"finance", 1, 3, Rows(3, false)},
      {"finance", 4, 4, Rows(5, false)},
      {"finance", 5, 5, Rows(3, false)},
      {"pendingdecisions", 0, 0, Rows(3, true)},
      {"fin_overview", 0, 0, {5, false, GridArrangement::Stacked, CopyWorkbook::MasterWorksheet}},
      {"transp", 0, 3, Rows(3, true)},
  };
  return rules;
}

}  // namespace

std::optional<CopyRules> CopyRulesFor(std::string_view tag, int index) {
  for (const auto& rule : MemberRules())
    if (TagIs(tag, rule.Tag) && index >= rule.FirstIndex && index <= rule.LastIndex) return rule.Rules;
  return std::nullopt;
}

std::string CopyWorkbookGamePath(CopyWorkbook workbook) {
  return std::string(kCopyFolderGamePath) +
         (workbook == CopyWorkbook::MasterWorksheet ? "\\KRVG_MasterWorksheet.xlsx" : "\\KRVG_ExcelWorksheet.xlsx");
}

WorksheetCells WorksheetOfCopy(const std::vector<std::pair<int, std::string>>& titles,
                               const std::vector<GridTexts>& grids, const CopyRules& rules) {
  // Later writes to a cell replace earlier ones, as they would in the sheet.
  std::map<std::pair<int, int>, std::string> sheet;
  std::vector<std::pair<int, int>> order;
  auto write = [&](int row, int col, const std::string& text) {
    if (text.empty()) return;
    auto [it, fresh] = sheet.insert_or_assign({row, col}, text);
    if (fresh) order.push_back(it->first);
  };
  for (const auto& [row, text] : titles) write(row, 1, text);

  std::string previous;  // the text read just before, across the grids of one copy
  int rowOffset = 0;
  int colOffset = 0;
  for (const auto& grid : grids) {
    for (int r = 0; r < grid.Rows; ++r)
      for (int c = 0; c < grid.Cols; ++c) {
        const std::string& text = grid.Text(r, c);
        if (!(rules.SkipRepeats && text == previous)) write(r + rules.FirstRow + rowOffset, c + 1 + colOffset, text);
        previous = text;
      }
    if (rules.Arrangement == GridArrangement::Stacked)
      rowOffset += grid.Rows + 1;
    else
      colOffset += 8;
  }

  WorksheetCells cells;
  cells.reserve(order.size());
  for (const auto& key : order) cells.push_back({key.first, key.second, sheet[key]});
  return cells;
}

}  // namespace krvg
