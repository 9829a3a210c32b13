// The whole game state: the program owns exactly one GameContext; every test builds its own in a
// temporary AppFolder. Engine procedures take it; lower layers take the part they own.
#pragma once

#include "decisions/decision_context.h"
#include "engine/accounting.h"

namespace krvg {

class GameContext : public DecisionContext {
 public:
  // ---- game clock ---------------------------------------------------------------------------
  // (GameDate lives in DecisionContext: the intake dates every decision by it)
  // The running game quarter: 0 before the first quarter starts, then counted from 1.
  int16_t CurrentQuarter = 0;
  // Set once the game date has passed the closing date; nothing in this edition sets it.
  bool GameClosed = false;

  // ---- accounting ---------------------------------------------------------------------------
  // The balance-sheet and tax figures of the copy of the company data last computed.
  BalanceTotals BalanceWorkTotals;

  // (the other clock values and the rest of the engine state are added by the engine)
};

}  // namespace krvg
