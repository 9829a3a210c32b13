// The control table of the price development window.
#pragma once

#include "ui/framework/control_table.h"

namespace krvg {

inline constexpr VbColor kPriceDevBack = 0x00FFC0FFu;
inline constexpr VbColor kPriceDevPanelBack = 0x00C000C0u;

// PriceDev: the chart Picture1 with its heading Label1, today's marker Line3 and date tag Label6
// and the value panel Frame5 with MsflexGrid1; the series choice Frame1 with Option1(0..5); the
// debug text Text1; the quit picture with the clock, the badge pictures and the comments button.
ControlTable PriceDevControlTable();

// The value panel's design size in twips.
inline constexpr double kValuePanelWidth = 4560;
inline constexpr double kValuePanelHeight = 3300;
// The width of the value column of MsflexGrid1.
inline constexpr int kValueColumnWidth = 1500;

}  // namespace krvg
