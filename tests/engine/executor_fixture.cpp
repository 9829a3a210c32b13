/*
 * Builds each test's live company files from the laid-out world with 1,000,000 cash, and runs the
 * executor at a given game date.
 */
#include "engine/executor_fixture.h"

#include "engine/executor.h"

namespace krvg::testing {

ExecutorFixture::ExecutorFixture() { WriteLiveFiles(StartCompany); }

void ExecutorFixture::StartCompany(CompanyData& c) {
  LayOutCompany(c);
  c.CashBalance = 1000000.0;
}

void ExecutorFixture::RunAt(double gameDate) {
  ctx.GameDate = gameDate;
  ExecuteDueDecisions(ctx);
}

}  // namespace krvg::testing
