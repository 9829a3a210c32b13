#include "engine/company_session.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/company_file.h"
#include "data/files.h"
#include "decisions/decision_model.h"
#include "decisions/file_set.h"
#include "decisions/seeding.h"
#include "engine/accounting.h"
#include "engine/game_context.h"

namespace krvg {

void CloseOpeningYear(GameContext& ctx) {
  CompanyData& w = ctx.WorkCompany;
  const double provision = ComputeTaxPosition(ctx, kWorkSlot);
  const BalanceTotals& b = ctx.BalanceWorkTotals;
  // Each figure is formed in double precision from what the fields hold at that moment and
  // rounded once as it is stored.
  auto single = [](double v) { return static_cast<float>(v); };

  w.CumulativeDividends = 0.0f;
  w.IncomeAtYearStart = w.IncomeAtQuarterStart = single(b.AccumulatedIncome);
  w.WritedownProvisionAtStart = w.OpeningWritedownProvision = w.WritedownProvisionAtQuarterStart = single(provision);
  w.TaxDueAtStart = single(static_cast<double>(w.OpeningTaxDue) + b.TaxOfTheYear - w.TaxesPaid);
  w.TaxAtStart = single(b.AccumulatedTax);
  w.OpeningTaxDue = w.TaxDueAtQuarterStart = w.TaxDueAtStart;
  w.TaxAtYearStart = w.TaxAtQuarterStart = w.TaxAtStart;
  w.RetainedProfitAtStart = single(static_cast<double>(w.RetainedProfitAtYearStart) + b.RetainedForThePeriod);
  w.RetainedProfitAtYearStart = w.RetainedProfitAtQuarterStart = w.RetainedProfitAtStart;
  w.CashBalance += w.AccruedInterest(0);
  w.AccruedInterest(0) = 0.0f;
  w.InitialCash = single(w.CashBalance);
}

void StartCompanySession(GameContext& ctx, int c) {
  if (c < 1 || c > ctx.NumberOfCorporations || c >= kMaxEntities)
    throw std::invalid_argument("no corporation " + std::to_string(c) + " to start (the game has " +
                                std::to_string(ctx.NumberOfCorporations) + ")");
  const uint8_t startCase = ctx.StartCase;
  const std::filesystem::path initial = CompanyFilePath(ctx, kInitialFilePeriod, startCase);
  if (!std::filesystem::is_regular_file(initial))
    throw DataFileError(initial, "the initial company file of the start case is missing");

  ctx.ActivityFlags[static_cast<size_t>(c)] = 1;
  // The corporation's opening files (its quarter-0 and live company files and the decision files
  // seeded from them) are one piece of work: they reach the disk together or not at all, and a
  // start that cannot be written leaves nothing of it in the pending lists and the queue either.
  FileStoreSet set(ctx);
  const DecisionModel decisionsBefore = ctx.Decisions;
  try {
    for (const int period : {0, kLivePeriod}) set.BeforeCompanyFile(period, c);
    for (const DecisionFile file : {DecisionFile::Transactions, DecisionFile::LoanApplications, DecisionFile::Structural})
      set.Before(DecisionFilePath(ctx, file, c));

    ReadCompanyFile(ctx, kWorkSlot, kInitialFilePeriod, startCase);
    WriteCompanyFile(ctx, kWorkSlot, 0, c);
    CloseOpeningYear(ctx);
    WriteCompanyFile(ctx, kWorkSlot, kLivePeriod, c);

    SeedTransactionsFile(ctx, c, startCase);
    SeedLoanApplicationsFile(ctx, c, startCase);
    SeedStructuralDecisionsFile(ctx, c, startCase);
    set.Commit();
  } catch (...) {
    set.TakeBack();
    ctx.Decisions = decisionsBefore;
    throw;
  }

  ReadCompanyFile(ctx, kWorkSlot, 0, 1);
}

}  // namespace krvg
