#include "ui/main/game_activity_logic.h"

#include <algorithm>

#include "data/text_helpers.h"

namespace krvg {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<GameActivityRow> GameActivityRows(const DataContext& ctx) {
  std::vector<GameActivityRow> rows;
  const int corporations = std::min<int>(ctx.NumberOfCorporations, kMaxEntities - 1);
  for (int i = 1; i <= corporations; ++i) {
    const uint8_t flags = ctx.ActivityFlags[size_t(i)];
    rows.push_back({Trimmed(ctx.CorporationNames[size_t(i)]), (flags & 1) ? 2 : 0, flags > 1 ? 1 : 0});
  }
  return rows;
}

}  // namespace krvg
