// One spelling per control name. Control lookups ignore letter case, so a name spelled two ways
// works until someone compares names exactly or reads the code; these checks keep the tables to
// the spelling that the shared code and the layouts agree on.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/control_table.h"

namespace krvg {

// The controls that shared code reaches by name on any window (the pop-up hint grid, the badge,
// the shortcut menu, the copy buttons, the debug stop button, ...), spelled as it reaches them.
std::span<const std::string_view> SharedControlNames();

// The faults of a table's names, each naming the table and the control: a shared name spelled
// another way, a grid not spelled "MsflexGrid<n>", two names that differ only in letter case, a
// control in the table twice, and a container that is no earlier row of the table (when
// `containersInTable`).
std::vector<std::string> ControlNameFaults(const ControlTable& table, bool containersInTable = true);

}  // namespace krvg
