// The whole game state: the program owns exactly one GameContext; every test builds its own in a
// temporary AppFolder. Engine procedures take it; lower layers take the part they own.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "decisions/decision_context.h"
#include "engine/accounting.h"
#include "engine/daily_step.h"
#include "engine/market_model.h"

namespace krvg {

class GameContext;
class StepSnapshot;

// The real-time slots of the game quarters: while slot s runs, quarter s + 1 runs. They are laid
// out on the program's monotonic clock, in seconds since the clock's anchor, so that a change of
// the machine's clock (daylight saving, a correction) never moves them; the date serials the clock
// panel shows are derived from the anchor. Consecutive slots touch.
struct QuarterSlots {
  // The anchor: the real date-time and the monotonic reading at the same moment.
  bool Anchored = false;
  double AnchorTime = 0.0;     // date serial
  double AnchorSeconds = 0.0;  // IClock::MonotonicSeconds
  // Seconds since the anchor; empty until start-up lays the slots out.
  std::vector<double> StartSeconds;
  std::vector<double> EndSeconds;
};

// The engine procedures the heartbeat drives. An empty one stands for the game's own; a test may
// put stand-ins here to watch the heartbeat's cadence without playing a whole game.
struct HeartbeatProcedures {
  std::function<void(GameContext&, int)> MakeAutomaticDecisions;
  std::function<void(GameContext&)> RunDailySimulationStep;
  std::function<void(GameContext&)> ExecuteDueDecisions;
  std::function<void(GameContext&, int, int)> RunStandingDecision;
  std::function<void(GameContext&)> MoveBourseQuotes;
};

// What the heartbeat keeps from one call to the next.
struct HeartbeatState {
  int32_t LastProcessedDay = 0;       // the whole game day whose daily work last ran
  double LastAutomaticRunDate = 0.0;  // the game date of the last automatic decisions
  // The clock second (since the anchor) of the last quotation step; none yet at the start.
  double LastQuoteStepSeconds = -std::numeric_limits<double>::infinity();
  // The whole clock second at which Timer3 last called the heartbeat.
  double LastHeartbeatSecond = -1.0;
  bool Running = false;  // a heartbeat is under way: a nested call returns at once
  HeartbeatProcedures Procedures;
  // The game as it stood before the work under way, to do it again after a fault (made on first
  // use, and kept for its room).
  std::shared_ptr<StepSnapshot> Snapshot;
};

class GameContext : public DecisionContext {
 public:
  // ---- game clock ---------------------------------------------------------------------------
  // (GameDate lives in DecisionContext: the intake dates every decision by it)
  // The running game quarter: 0 before the first quarter starts, then counted from 1.
  int16_t CurrentQuarter = 0;
  // Set once the game date has passed the closing date; nothing in this edition sets it.
  bool GameClosed = false;
  // Set as the very last step of start-up; the heartbeat does nothing until then.
  bool ClockRunning = false;
  // The real length of a quarter chosen at the login: 0 five minutes, 1 ten, 2 thirty, 3 an
  // hour, anything else two minutes.
  uint8_t GameSpeedOption = 2;
  // The real date and time of the machine at the last Timer3 tick (the panels' "central" time).
  double CentralTime = 0.0;
  QuarterSlots Slots;
  HeartbeatState Heartbeat;
  // The least time between two redraws of a decision window, in days.
  float RefreshInterval = static_cast<float>(0.5 / 86400.0);
  // Non-zero once the game has had to stop (a data file that could not be used, a fault in the
  // engine): the status the program ends with.
  int ExitStatus = 0;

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
