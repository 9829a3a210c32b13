// The rows of the pop-up hint that the decision windows' designs carry: the one-cell grid the hint
// shows in and the label that measures its text. Placed last in a table, so that the hint stands
// above everything else.
#pragma once

#include <array>

#include "ui/framework/control_table.h"

namespace krvg {

constexpr std::array<ControlSpec, 2> HintControlRows() {
  return {ControlSpec{.Type = ControlType::FlexGrid, .Name = "MSFlexGrid100", .Box = {0, 0, 2000, 495},
                      .Font = kSansSerif8, .Visible = false, .BorderStyle = 1, .Rows = 1, .Cols = 1, .FixedRows = 0,
                      .FixedCols = 0, .ScrollBars = 0, .GridLines = 1},
          ControlSpec{.Type = ControlType::Label, .Name = "Label100", .Box = {0, 0, 1000, 255}, .Font = kSansSerif8,
                      .Visible = false}};
}

}  // namespace krvg
