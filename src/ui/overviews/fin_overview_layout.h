// The control table of the financial overviews window.
#pragma once

#include "ui/framework/control_table.h"

namespace krvg {

inline constexpr VbColor kFinOverviewBack = 0x00C0FFC0u;
inline constexpr VbColor kFinOverviewBand = 0x00008000u;
inline constexpr VbColor kPricesPanelBack = 0x00808000u;

// Fin_Overview: the green band Frame1 with the report kinds Option1(0..3), the view lists
// Combo1(0..2), the arrows, Refresh, XL(0), Command1, the dates label1000(1..4) and the quit
// picture with the clock; the title Label1(0) over the report grid MsflexGrid1; the floating
// current-prices panel Frame5(0) with MsflexGrid2(0) and closebutton; the key catcher, the debug
// stop button and the breakdown grid MSFlexGrid200.
ControlTable FinOverviewControlTable();

}  // namespace krvg
