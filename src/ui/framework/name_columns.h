// The width, in twips, of a grid column that shows a region or product name: a name may be 20
// characters long, and the column holds the longest whole in the grids' 8-point sans serif.
#pragma once

namespace krvg {

inline constexpr int kNameColumnWidth = 1950;

}  // namespace krvg
