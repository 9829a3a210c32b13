// The whole game state: the program owns exactly one GameContext; every test builds its own in a
// temporary AppFolder. Engine procedures take it; lower layers take the part they own.
#pragma once

#include "decisions/decision_context.h"
#include "engine/accounting.h"
#include "engine/daily_step.h"
#include "engine/market_model.h"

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

  // ---- the game day -------------------------------------------------------------------------
  // CurrentQuarter as the previous heartbeat saw it; the heartbeat moves it on after the daily
  // step, so on the first day of a quarter it still names the quarter before.
  int16_t LastQuarterSeen = 0;
  // The market model's tables, linking one game day to the next.
  MarketModelState Market;
  // Which game day the daily step has booked for whom.
  DailyStepProgress DailyStep;
  // Dividends declared for a fiscal year (0 the first game year, to 100) and corporation - 1
  // (0 to 20). Nothing in this edition declares any, so every element stays 0.
  std::array<std::array<float, kMaxEntities>, 101> AnnualPayments{};

  // ---- automatic decisions ------------------------------------------------------------------
  // The month (1 to 12) of the game date at the last monthly advertising pass; 0 at start. One
  // value for all corporations.
  int16_t LastDecisionMonth = 0;

  // (the other clock values and the rest of the engine state are added by the engine)
};

}  // namespace krvg
