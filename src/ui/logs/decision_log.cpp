/*
 * Carries a decision log's prepared contents into a live window. ShowDecisionLog picks the target
 * form and asks BuildDecisionLog for grid cells, list items, latest-decision values, development
 * points and loans. It then hands each of these to the matching named control or holder interface
 * of that form. FillLogGrid applies one grid's cell writes while the grid is hidden. The window's
 * redraw calls run only for branches that ask for them, and only when some grid was built.
 * InstallDecisionLogs binds ShowDecisionLog into the environment's service by reference, so the
 * environment must outlive that service.
 */
#include "ui/logs/decision_log.h"

#include <cstdio>

#include <QListWidget>

#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "ui/framework/form.h"
#include "ui/framework/qt_ui_hooks.h"
#include "ui/framework/window_environment.h"
#include "ui/logs/decision_log_logic.h"

namespace krvg {

void FillLogGrid(FlexGrid& grid, const LogGridFill& fill) {
  grid.SetVisible(false);
  // Cut first, then set an explicit count, then grow: a negative value skips the first two steps,
  // and GrowRowsTo only ever adds rows, never removes them.
  if (fill.CutRowsTo >= 0) grid.SetRows(fill.CutRowsTo);
  if (fill.Rows >= 0) grid.SetRows(fill.Rows);
  if (fill.GrowRowsTo > grid.Rows()) grid.SetRows(fill.GrowRowsTo);
  // Writing a cell moves the grid's current cell onto it, so the current cell is saved here and
  // restored after the loop.
  const int keepRow = grid.Row();
  const int keepCol = grid.Col();
  for (const LogCellWrite& cell : fill.Cells) {
    // Bounds are checked against the size just set, so a fill that sized the grid first has all of
    // its own rows accepted.
    if (cell.Row < 0 || cell.Row >= grid.Rows() || cell.Col < 0 || cell.Col >= grid.Cols()) continue;
    grid.SetRow(cell.Row);
    grid.SetCol(cell.Col);
    // A zero back colour leaves the cell's colour as it is; WriteForeColor lets a zero fore colour
    // be written on purpose.
    if (cell.BackColor != 0) grid.SetCellBackColor(cell.BackColor);
    if (cell.Alignment >= 0) grid.SetCellAlignment(cell.Alignment);
    if (cell.ForeColor != 0 || cell.WriteForeColor) grid.SetCellForeColor(cell.ForeColor);
    grid.SetText(GameTextToQString(cell.Text));
  }
  // The saved cell is restored only if it still lies inside the grid after resizing.
  if (keepRow < grid.Rows()) grid.SetRow(keepRow);
  if (keepCol < grid.Cols()) grid.SetCol(keepCol);
  grid.SetVisible(true);
}

void ShowDecisionLog(WindowEnvironment& env, uint8_t corporation, int16_t kind) {
  // The balance sheet's own logs reach it while it is loaded; the others the window on show.
  const DecisionLogBranch* addressed = AddressedDecisionLogBranch(kind);
  Form* form = nullptr;
  if (addressed) {
    form = env.Registry.Existing(addressed->WindowClass);
    // An addressed window that is not loaded gets nothing; the log is dropped, not sent to the
    // window on show.
    if (!form || !form->IsLoaded()) return;
  } else {
    form = env.Registry.CurrentForm();
  }
  if (!form) return;
  const DecisionLogFill fill = BuildDecisionLog(env.Game, corporation, kind, form->Tag());
  for (const std::string& problem : fill.Problems) std::fprintf(stderr, "Decision log: %s\n", problem.c_str());
  for (const LogGridFill& grid : fill.Grids) {
    auto* target = form->ControlAs<FlexGrid>(grid.GridName, grid.Index);
    if (!target) {
      // An addressed window carries only some of the grids and skips the rest. Any other window
      // lacking a grid is a contract breach, and the fill stops there, so no lists, holders or
      // redraw calls follow.
      if (addressed) continue;
      env.ContractBreach("window " + form->ClassName() + " (Tag \"" + form->Tag() + "\") lacks the log grid " +
                         grid.GridName + "(" + std::to_string(grid.Index) + ")");
      return;
    }
    FillLogGrid(*target, grid);
  }
  for (const LogListFill& list : fill.Lists)
    if (auto* box = form->ControlAs<QListWidget>(list.ListName)) {
      box->clear();
      for (const std::string& item : list.Items) box->addItem(GameTextToQString(item));
    }
  // Holder interfaces are optional: a form that does not implement one simply ignores that part of
  // the fill.
  if (auto* holder = dynamic_cast<LatestDecisionsHolder*>(form))
    for (const LatestDecisionWrite& w : fill.Latest) holder->LatestDecisions().Set(w.Area, w.Unit, w.Slot, w.Value);
  if (auto* holder = dynamic_cast<DevelopmentSeriesHolder*>(form))
    for (const DevelopmentPoint& point : fill.Development) holder->SetDevelopmentPoint(point);
  // Looked up again by the form's own Tag; for an addressed window whose Tag matches no branch
  // this is null and neither loans nor redraw calls follow.
  const DecisionLogBranch* branch = DecisionLogBranchFor(kind, form->Tag());
  if (branch && !fill.Grids.empty())
    if (auto* holder = dynamic_cast<ApprovedLoansHolder*>(form)) holder->WriteApprovedLoans(fill.Loans);
  if (branch && branch->RedrawsWindow && !fill.Grids.empty())
    for (const WindowCall& call : CallsAfterDecisionLogRebuilt(form->Tag())) CallWindowMethod(env, *form, call);
}

void InstallDecisionLogs(WindowEnvironment& env) {
  // The lambda captures env by reference, so the service is valid only while that environment
  // lives.
  env.DecisionLogService = [&env](uint8_t corporation, int16_t kind) { ShowDecisionLog(env, corporation, kind); };
}

}  // namespace krvg
