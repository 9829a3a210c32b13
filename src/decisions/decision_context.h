// The state that the decision intake and the game session own, on top of the company data and
// the world: the parameter tables and the decision model (pending lists, queue, approvals).
#pragma once

#include "data/data_context.h"
#include "decisions/decision_model.h"
#include "decisions/parameter_tables.h"

namespace krvg {

class DecisionContext : public DataContext {
 public:
  // ---- parameter tables -------------------------------------------------------------------
  ParameterTables Params;

  // ---- decision model ---------------------------------------------------------------------
  // The pending lists, DecisionQueue, ApplicationsForApproval and the current-decision records.
  DecisionModel Decisions;

  // ---- game time ---------------------------------------------------------------------------
  // The game's date and time as a date serial; 0 only before the clock is first set. The game
  // clock moves it; the intake dates every decision by it.
  double GameDate = 0.0;
};

}  // namespace krvg
