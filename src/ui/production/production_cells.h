// What the production window's display and its decision handlers share when they write into its
// grids: the two alignments they use and the game-text conversion. Writing texts and formats is
// the framework's (ui/framework/grid_cells.h).
#pragma once

#include <string>

#include "platform/flex_grid.h"
#include "platform/game_text.h"
#include "ui/framework/grid_cells.h"

namespace krvg::production_cells {

inline constexpr int kRight = 7;
inline constexpr int kLeft = 1;

inline QString Q(const std::string& gameText) { return GameTextToQString(gameText); }

}  // namespace krvg::production_cells
