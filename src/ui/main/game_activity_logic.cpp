/*
 * Builds the activity grid's rows, one per corporation, from 1 up to NumberOfCorporations, capped
 * at kMaxEntities - 1.
 */
#include "ui/main/game_activity_logic.h"

#include <algorithm>

#include "data/text_helpers.h"

namespace krvg {

std::vector<GameActivityRow> GameActivityRows(const DataContext& ctx) {
  std::vector<GameActivityRow> rows;
  const int corporations = std::min<int>(ctx.NumberOfCorporations, kMaxEntities - 1);
  for (int i = 1; i <= corporations; ++i) {
    const uint8_t flags = ctx.ActivityFlags[size_t(i)];
    // Bit 0 picks picture 2 for the main station; any flags above 1 pick picture 1 for the
    // satellites.
    rows.push_back({Trim(ctx.CorporationNames[size_t(i)]), (flags & 1) ? 2 : 0, flags > 1 ? 1 : 0});
  }
  return rows;
}

}  // namespace krvg
