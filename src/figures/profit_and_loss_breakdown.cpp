#include "figures/breakdown_frame.h"

namespace krvg {

// The item tables (units by products for the sales lines, the cost accounts, the interest by
// account, provision and taxation) come with the breakdowns themselves; until an item has its
// table, a press on it shows nothing.
std::optional<FigureTable> ProfitAndLossBreakdownTable(const GameContext& ctx, const ProfitAndLossBreakdown& frame) {
  (void)ctx;
  (void)frame;
  return std::nullopt;
}

}  // namespace krvg
