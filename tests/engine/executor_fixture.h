// A small world for the tests of the due decisions: a GameContext in a fresh program folder with
// 3 corporations, 4 regions and 3 catalogue products, the parameter tables filled with the
// defaults, and a live company file for corporations 1 and 2. Pending records and their queue
// entries are put in place directly, as the intake would leave them. After every test the queue
// and the pending lists must still be consistent.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/company_data.h"
#include "decisions/decision_model.h"
#include "decisions/queue.h"
#include "engine/game_context.h"
#include "support/temp_folder.h"

namespace krvg::testing {

class ExecutorFixture : public ::testing::Test {
 protected:
  ExecutorFixture();
  ~ExecutorFixture() override;
  void TearDown() override;

  // Markets in regions 0 and 1 (mask 3), catalogue products 0 and 1 adopted (mask 3), units 0 and
  // 1 in regions 0 and 1 (operational, productivity 1), accounts 0 to 2, cash 1,000,000.
  static void StartCompany(CompanyData& c);

  // Appends the record to the corporation's list and a queue entry naming it; returns the list
  // index.
  template <typename R>
  int Pend(PendingList<R>& list, const R& record, int code, float date, int corporation = 1) {
    return AppendPendingAndQueue(model(), list, corporation, record, date, code);
  }

  // Sets the game date and runs the executor, as the first heartbeat of a day does.
  void RunAt(double gameDate);

  std::unique_ptr<CompanyData> ReadLive(int corporation = 1) const;
  void EditLive(const std::function<void(CompanyData&)>& edit, int corporation = 1);

  DecisionModel& model() { return ctx.Decisions; }
  std::vector<DecisionQueueEntry>& queue() { return ctx.Decisions.DecisionQueue; }

  static constexpr double kDay = 41000.0;

  TempFolder folder;
  GameContext ctx;
};

}  // namespace krvg::testing
