// The small world for the tests of the due decisions (see small_world.h) with a GameContext and a
// live company file for corporations 1 and 2. Pending records and their queue entries are put in
// place directly, as the intake would leave them.
#pragma once

#include <vector>

#include "data/company_data.h"
#include "decisions/decision_model.h"
#include "decisions/queue.h"
#include "engine/game_context.h"
#include "support/small_world.h"

namespace krvg::testing {

class ExecutorFixture : public SmallWorldTest<GameContext> {
 protected:
  ExecutorFixture();

  // The world's layout (LayOutCompany) with cash 1,000,000 and nothing else.
  static void StartCompany(CompanyData& c);

  // Appends the record to the corporation's list and a queue entry naming it; returns the list
  // index.
  template <typename R>
  int Pend(PendingList<R>& list, const R& record, int code, float date, int corporation = 1) {
    return AppendPendingAndQueue(model(), list, corporation, record, date, code);
  }

  // Sets the game date and runs the executor, as the first heartbeat of a day does.
  void RunAt(double gameDate);

  std::vector<DecisionQueueEntry>& queue() { return ctx.Decisions.DecisionQueue; }
};

}  // namespace krvg::testing
