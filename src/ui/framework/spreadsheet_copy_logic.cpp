/*
 * Turns a copy button into sheet cells. It finds the button's rules in the window row by Tag,
 * names the workbook file, and lays titles and grid texts out as row and column cells. Each
 * function works only on its arguments and the catalog.
 */
#include "ui/framework/spreadsheet_copy_logic.h"

#include <map>

#include "ui/framework/window_contract_logic.h"

namespace krvg {

std::optional<CopyRules> CopyRulesFor(std::string_view tag, int index, const WindowCatalog& windows) {
  if (const WindowDescriptor* row = windows.FindTag(tag))
    for (const CopyButtons& buttons : row->Copy)
      if (index >= buttons.FirstIndex && index <= buttons.LastIndex) return buttons.Rules;
  return std::nullopt;
}

std::string CopyWorkbookGamePath(CopyWorkbook workbook) {
  return std::string(kCopyFolderGamePath) +
         (workbook == CopyWorkbook::MasterWorksheet ? "\\KRVG_MasterWorksheet.xlsx" : "\\KRVG_ExcelWorksheet.xlsx");
}

WorksheetCells WorksheetOfCopy(const std::vector<std::pair<int, std::string>>& titles,
                               const std::vector<FigureTable>& grids, const CopyRules& rules) {
  // Later writes to a cell replace earlier ones, as they would in the sheet.
  std::map<std::pair<int, int>, std::string> sheet;
  // The map keeps the latest text of each cell, and order keeps the order in which cells were
  // first filled, which is the order of the result.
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
    for (int r = 0; r < grid.Rows(); ++r)
      for (int c = 0; c < grid.Cols(); ++c) {
        const std::string& text = grid.Cell(r, c).Text;
        if (!(rules.SkipRepeats && text == previous)) write(r + rules.FirstRow + rowOffset, c + 1 + colOffset, text);
        // The previous text is updated for every cell, including empty and skipped ones, so an
        // empty cell between two equal texts stops the second from being skipped.
        previous = text;
      }
    // Stacked grids leave one blank row between them: a 5-row grid at FirstRow 3 fills rows 3..7,
    // and the next grid starts at row 9. Side by side, each grid starts 8 columns further right,
    // whatever its width.
    if (rules.Arrangement == GridArrangement::Stacked)
      rowOffset += grid.Rows() + 1;
    else
      colOffset += 8;
  }

  WorksheetCells cells;
  cells.reserve(order.size());
  // Every key in order was inserted into the map, so this lookup never adds a cell.
  for (const auto& key : order) cells.push_back({key.first, key.second, sheet[key]});
  return cells;
}

}  // namespace krvg
