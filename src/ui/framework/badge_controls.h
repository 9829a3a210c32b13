// The rows of the corporation badge as the decision windows' designs carry it at the top right:
// the two frames of the badge, its four labels, the quit picture, the clock's hands, the badge
// picture and the comments button. ArrangeCorporationBadge places them on the window.
#pragma once

#include <array>

#include "ui/framework/control_table.h"

namespace krvg {

constexpr std::array<ControlSpec, 13> BadgeControlRows() {
  using T = ControlType;
  constexpr VbColor kBadgeText = 0x00800000u;
  std::array<ControlSpec, 13> t{};
  size_t n = 0;
  t[n++] = {.Type = T::Shape, .Name = "Shape4", .Box = {15600, 120, 3735, 3375}, .BackColor = 0x00C0C0C0u,
            .BackStyle = 1, .Shape = 4};
  t[n++] = {.Type = T::Shape, .Name = "Shape5", .Box = {15720, 240, 3495, 3135}, .BackColor = 0x00E0E0E0u,
            .BackStyle = 1, .Shape = 4};
  constexpr ControlBox boxes[] = {
      {15840, 300, 3255, 375}, {15840, 660, 3255, 735}, {15840, 1410, 1575, 255}, {15840, 1650, 1575, 255}};
  for (int i = 0; i < 4; ++i)
    t[n++] = {.Type = T::Label, .Name = "label1000", .Index = i, .Box = boxes[i],
              .Font = {"MS Sans Serif", i == 0 ? 9.75 : 8.25, true}, .ForeColor = kBadgeText, .Alignment = 2,
              .BackStyle = 0};
  t[n++] = {.Type = T::Image, .Name = "Image1", .Box = {16500, 1980, 735, 735}, .Picture = "quit",
            .ToolTip = "Quit", .Stretch = true};
  t[n++] = {.Type = T::Line, .Name = "Line1", .BorderWidth = 2};
  t[n++] = {.Type = T::Line, .Name = "Line2", .BorderWidth = 3};
  t[n++] = {.Type = T::Image, .Name = "Image10", .Box = {16620, 2820, 480, 480}, .Visible = false, .Stretch = true};
  t[n++] = {.Type = T::Label, .Name = "Label10", .Box = {16740, 2870, 240, 180}, .Font = {"MS Sans Serif", 5, false},
            .Visible = false, .BackStyle = 0};
  t[n++] = {.Type = T::Image, .Name = "Image11", .Box = {15300, 2580, 1440, 1080}, .Visible = false};
  t[n++] = {.Type = T::CommandButton, .Name = "CommentsButton", .Box = {17400, 2820, 480, 480}, .Visible = false,
            .Picture = "comments", .ToolTip = "Show Educational Comments"};
  return t;
}

}  // namespace krvg
