// The copy of a window's grids to a spreadsheet worksheet, without Qt: which sheet cell each
// title and grid text goes to, the skip rule for texts that repeat the text read just before,
// and, per copy button of each window, the sheet row where the grids begin, whether the skip rule
// applies and which workbook the copy goes to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/figure_table.h"
#include "platform/xlsx_writer.h"
#include "ui/framework/window_descriptors.h"

namespace krvg {

// The rules of copy button XL(index) of the window with that Tag (CopyRules and its buttons are in
// the window's row); nullopt for a window or button that copies nothing.
std::optional<CopyRules> CopyRulesFor(std::string_view tag, int index, const WindowCatalog& windows = GameWindows());

// The workbook's path under the program folder: "\KRVG Files\XL Files\KRVG_ExcelWorksheet.xlsx"
// or "...\KRVG_MasterWorksheet.xlsx".
std::string CopyWorkbookGamePath(CopyWorkbook workbook);
inline constexpr const char* kCopyFolderGamePath = "\\KRVG Files\\XL Files";

// The cells of the new worksheet: the titles first (sheet row -> text, in column 1), then every
// grid cell in reading order (row by row, left to right, grid after grid). An empty text writes
// nothing, so a title keeps its cell when an empty grid cell falls on it. With the skip rule a
// cell whose text equals the text read just before (also across grids) is not written.
WorksheetCells WorksheetOfCopy(const std::vector<std::pair<int, std::string>>& titles,
                               const std::vector<FigureTable>& grids, const CopyRules& rules);

}  // namespace krvg
