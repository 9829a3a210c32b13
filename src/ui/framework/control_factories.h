// Controls of the decision windows' own kinds, for the Make column of their control tables: a
// frame that paints its caption in its border, a floating panel Frame5(i), and a spin bar resting
// on 0 between -32700 and 32000.
#pragma once

#include "ui/framework/control_table.h"

namespace krvg {

QWidget* MakeCaptionedFrame(const ControlSpec& design, QWidget* parent);
QWidget* MakeFloatingPanel(const ControlSpec& design, QWidget* parent);
QWidget* MakeSpinBar(const ControlSpec& design, QWidget* parent);

}  // namespace krvg
