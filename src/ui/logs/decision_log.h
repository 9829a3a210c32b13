// ShowDecisionLog: the decision logs of the decision windows. The log of a kind is read from the
// corporation's decision file and written into the grids of the window on show, found there by
// name, when that window's Tag is the log's (decision_log_logic has the table of logs); the
// balance sheet's asset-sale and stock logs go to that window while it is loaded, whatever window
// is on show, and only into the grids it carries. Every grid is hidden while it is written. A decision file that cannot be read shows no decisions and
// is named on standard error; the game goes on.
#pragma once

#include <cstdint>

namespace krvg {

class FlexGrid;
struct LogGridFill;
struct WindowEnvironment;

void ShowDecisionLog(WindowEnvironment& env, uint8_t corporation, int16_t kind);

// Writes a log's cells into a grid, hidden while it is written; cells outside the grid are left
// out and the grid's current cell stays where it was.
void FillLogGrid(FlexGrid& grid, const LogGridFill& fill);

// The engine's automatic decisions reach the logs through the window hooks: from now on
// QtUiHooks::ShowDecisionLog runs this service.
void InstallDecisionLogs(WindowEnvironment& env);

}  // namespace krvg
