/*
 * Carries out one copy button. It looks up the button's rules from the window Tag and reads the
 * given titles and grids into plain text. It then appends them as a new worksheet of the workbook
 * under the game folder, reports any notes, and opens the workbook in the desktop's spreadsheet
 * program. Cell placement and rules come from spreadsheet_copy_logic; this file adds the cursor,
 * the messages and the opening of the file.
 */
#include "ui/framework/spreadsheet_copy.h"

#include "data/files.h"
#include "platform/flex_grid.h"
#include "platform/platform_services.h"
#include "platform/xlsx_writer.h"
#include "ui/framework/flex_grid_fill.h"
#include "ui/framework/form.h"
#include "ui/framework/window_environment.h"

namespace krvg {

bool CopyToSpreadsheet(WindowEnvironment& env, const Form& window, int index,
                       const std::vector<std::pair<int, QString>>& titles, const std::vector<FlexGrid*>& grids) {
  const auto rules = CopyRulesFor(window.Tag(), index, env.Windows);
  // A button without rules returns before any cursor change or file access.
  if (!rules) return false;
  const std::filesystem::path workbook = GamePath(env.Game.AppFolder, CopyWorkbookGamePath(rules->Workbook));

  env.Platform.Cursor.SetMousePointer(vbHourglass);
  std::vector<std::pair<int, std::string>> titleTexts;
  for (const auto& [row, text] : titles) titleTexts.emplace_back(row, text.toStdString());
  std::vector<FigureTable> gridTexts;
  for (FlexGrid* grid : grids)
    if (grid) gridTexts.push_back(ReadFlexGrid(*grid));
  const WorkbookWriteResult written = AddWorksheetToWorkbook(workbook, WorksheetOfCopy(titleTexts, gridTexts, *rules));
  // The arrow is restored before any message box, whether the write succeeded or not.
  env.Platform.Cursor.SetMousePointer(vbArrow);

  if (!written.Ok) {
    env.Platform.MessageBox.MsgBox("The figures could not be copied to the worksheet: " + written.Error + ".",
                                   vbExclamation);
    return false;
  }
  std::string notes;
  if (!written.KeptCopy.empty())
    notes += "The workbook had been changed outside the game; it was kept as " + written.KeptCopy.string() + ".";
  if (written.Dropped > 0) {
    if (!notes.empty()) notes += "\r\n";
    notes += std::to_string(written.Dropped) + " cells did not fit into a worksheet and were left out or cut.";
  }
  if (!notes.empty()) env.Platform.MessageBox.MsgBox(notes, vbInformation);
  // A missing Desktop service is handled like a failed open; the function still returns true,
  // because the worksheet was written.
  if (!env.Platform.Desktop || !env.Platform.Desktop->OpenWithDefaultApplication(workbook))
    env.Platform.MessageBox.MsgBox("The worksheet was added to " + workbook.string() +
                                       ", but no spreadsheet program could be started to show it.",
                                   vbInformation);
  return true;
}

}  // namespace krvg
