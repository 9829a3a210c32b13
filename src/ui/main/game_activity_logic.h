// The Current Game Activity grid of the main window, without Qt: its head and, per corporation,
// its name and which of the three activity pictures stand for its main station and satellites.
#pragma once

#include <string>
#include <vector>

#include "data/data_context.h"

namespace krvg {

inline constexpr int kActivityCols = 3;
inline constexpr std::array<int, kActivityCols> kActivityColWidths = {1950, 750, 750};
inline constexpr const char* kActivityHeadList = "Current Game Activity,Main,Satellite,";
inline constexpr int kActivityRowHeight = 480;
// The space between the grid and the clock panel beside it, in twips.
inline constexpr double kActivityGap = 120;

// Image3(0) nothing active, Image3(1) satellites active, Image3(2) the main station active.
struct GameActivityRow {
  std::string Name;
  int MainPicture = 0;       // column 1: 2 when bit 0 of the corporation's flags is set, else 0
  int SatellitePicture = 0;  // column 2: 1 when the flags are above 1, else 0
  bool operator==(const GameActivityRow&) const = default;
};

// Rows 1 to NumberOfCorporations (the name table ends at 20).
std::vector<GameActivityRow> GameActivityRows(const DataContext& ctx);

}  // namespace krvg
