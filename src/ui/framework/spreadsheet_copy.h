// The copy buttons XL(i) of the windows: the titles and grids of a panel go into a new worksheet
// of the spreadsheet workbook, which is then shown to the player. Each window gives the titles and
// grids of its buttons; the sheet rows, the skip rule and the workbook follow from the window's
// Tag and the button (spreadsheet_copy_logic).
#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "ui/framework/spreadsheet_copy_logic.h"

namespace krvg {

class FlexGrid;
class Form;
struct WindowEnvironment;

// The copy of button XL(index) of the window: the titles (sheet row -> text, column 1) and the
// grids in their order. The folder and the workbook are created when missing; the hourglass
// shows while the grids are read and written. When the worksheet cannot be written the player is
// told why and nothing changes; when the desktop cannot show the workbook the player is told
// where it is. Returns whether the worksheet was added. A button without a copy does nothing.
bool CopyToSpreadsheet(WindowEnvironment& env, const Form& window, int index,
                       const std::vector<std::pair<int, QString>>& titles, const std::vector<FlexGrid*>& grids);

}  // namespace krvg
