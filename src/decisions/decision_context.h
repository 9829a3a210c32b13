// The state that the decision intake and the game session own, on top of the company data and
// the world: the parameter tables and the decision model (pending lists, queue, approvals).
#pragma once

#include "data/data_context.h"
#include "decisions/parameter_tables.h"

namespace krvg {

class DecisionContext : public DataContext {
 public:
  // ---- parameter tables -------------------------------------------------------------------
  ParameterTables Params;

  // ---- decision model ---------------------------------------------------------------------
  // (pending lists, DecisionQueue, ApplicationsForApproval and the current-decision records
  //  are added by the decision model)
};

}  // namespace krvg
