// The whole game state: the program owns exactly one GameContext; every test builds its own in a
// temporary AppFolder. Engine procedures take it; lower layers take the part they own.
#pragma once

#include "decisions/decision_context.h"

namespace krvg {

class GameContext : public DecisionContext {
 public:
  // (clock values, BalanceWorkTotals and the other engine state are added by the engine)
};

}  // namespace krvg
