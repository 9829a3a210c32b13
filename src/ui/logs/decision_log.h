// ShowDecisionLog: the decision logs of the decision windows. The log of a kind is read from the
// corporation's decision file and written into the grids of the window on show, found there by
// name, when that window's Tag is the log's (decision_log_logic has the table of logs). Every
// grid is hidden while it is written. A decision file that cannot be read shows no decisions and
// is named on standard error; the game goes on.
#pragma once

#include <cstdint>

namespace krvg {

struct WindowEnvironment;

void ShowDecisionLog(WindowEnvironment& env, uint8_t corporation, int16_t kind);

// The engine's automatic decisions reach the logs through the window hooks: from now on
// QtUiHooks::ShowDecisionLog runs this service.
void InstallDecisionLogs(WindowEnvironment& env);

}  // namespace krvg
