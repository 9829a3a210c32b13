// The transport window's controls as its design lays them out.
#pragma once

#include "ui/framework/control_table.h"

namespace krvg {

ControlTable TransportControlTable();

// The window's colours of its frames and panels.
inline constexpr VbColor kTranspFrameBack = 0x00F0D8B0u;
inline constexpr VbColor kTranspPanelBack = 0x00804020u;
inline constexpr VbColor kTranspCaption = 0x00400000u;

}  // namespace krvg
