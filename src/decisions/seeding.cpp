/*
 * Writes a corporation's transactions, loan applications and structural decision files from its
 * start case, reading the initial company file into WorkCompany where the figures are needed.
 * Every file is saved before anything is added to the pending lists or the queue, and the loan
 * seeding checks all repayment codes before it loads or writes anything. Loans go to
 * LoanApplications with their first instalment queued. Markets, products and units not yet in
 * effect go to StructuralDecisions, queued for their effective day.
 */
#include "decisions/seeding.h"

#include <string>
#include <vector>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/vb.h"
#include "decisions/decision_context.h"
#include "decisions/decision_model.h"
#include "decisions/loan_instalments.h"
#include "decisions/queue.h"

namespace krvg {

namespace {

// The whole-day number of a date serial.
int32_t DayNumber(double serial) { return static_cast<int32_t>(Int(serial)); }

// 31 December of a year: the day the start situation is dated by.
int32_t YearEndDay(int year) { return DayNumber(DateSerial(year, 12, 31)); }

bool HoldsOneSecurity(uint8_t s) { return s == 3 || s == 5 || s == 6 || s == 7; }
bool RunsOneLoan(uint8_t s) { return s == 3 || s == 4 || s == 5 || s == 7; }

}  // namespace

void SeedTransactionsFile(DecisionContext& ctx, int c, uint8_t s) {
  // Start cases 0 and 4 leave the transactions file alone.
  if (s == 0 || s == 4) return;
  // Only case 8 needs the company figures here; the other cases seed fixed values.
  if (s == 8) ReadCompanyFile(ctx, kWorkSlot, kInitialFilePeriod, 8);

  DecisionFileImage file = DecisionFileImage::Load(ctx, DecisionFile::Transactions, c);
  const int32_t day = YearEndDay(ctx.BaseYear);
  auto holding = [day](int security, float amount) {
    TransactionRecord r;
    r.Security = static_cast<uint8_t>(security);
    r.Amount = amount;
    r.PurchasePrice = 100.0f;
    r.SalesPrice = 0.0f;
    r.Day = day;
    return r;
  };
  if (HoldsOneSecurity(s)) {
    // The count is set first, then the holding goes to record 2, the first record position after
    // it.
    file.SetCount(1);
    file.PutRecord(2, holding(0, 1000000.0f));
  } else if (s == 8) {
    const CompanyData& w = ctx.WorkCompany;
    int count = 0;
    file.SetCount(0);
    for (int i = 0; i < w.NumberOfSecurities && i < kMaxSecurities; ++i) {
      // Written as !(x > 0) so a zero, negative or NaN purchase value is skipped.
      if (!(w.SecurityPurchaseValues(i) > 0.0f)) continue;
      ++count;
      file.SetCount(count);
      // With count already raised, holding number count goes to record count + 1, so the holdings
      // fill records 2, 3, … in security order.
      file.PutRecord(count + 1, holding(i, w.SecurityPurchaseValues(i)));
    }
  }
  file.Save(ctx);
}

void SeedLoanApplicationsFile(DecisionContext& ctx, int c, uint8_t s) {
  if (s == 0 || s == 1) return;
  if (s == 8) ReadCompanyFile(ctx, kWorkSlot, kInitialFilePeriod, 8);
  const CompanyData& w = ctx.WorkCompany;

  // The loans of the start case, each at the record it takes in the file.
  std::vector<int> accounts;
  if (RunsOneLoan(s)) {
    accounts = {2};
  } else if (s == 6) {
    accounts = {2, 3};
  } else if (s == 8) {
    // In case 8, every account from 2 below both the account count and kMaxEntities is taken as a
    // loan.
    for (int b = 2; b < w.NumberOfAccounts && b < kMaxEntities; ++b) accounts.push_back(b);
  }

  // A code without an instalment plan would give a loan that is never repaid: refuse the start
  // before anything is written or queued.
  for (int b : accounts) {
    // Validation runs over every loan before the file is loaded, so one bad code leaves the file,
    // the pending list and the queue untouched.
    const int code = CByte(w.AccountRepaymentCodes(b));
    if (InstalmentsPerYear(code % 10) == 0)
      throw DataFileError(CompanyFilePath(ctx, kInitialFilePeriod, s),
                          "the loan on account " + std::to_string(b) + " has the repayment code " +
                              std::to_string(code) + ", whose last digit is not 0, 1 or 2");
  }

  // Case 8 dates its applications to the end of BaseYear; the other cases use ControlStartYear.
  const int32_t applicationDay = YearEndDay(s == 8 ? ctx.BaseYear : ctx.Control.ControlStartYear);
  const int32_t effectiveDay = CLng(ctx.GameDate);
  std::vector<LoanApplicationRecord> loans;
  DecisionFileImage file = DecisionFileImage::Load(ctx, DecisionFile::LoanApplications, c);
  // The count is written only when there are loans or in case 8 (where it may be 0); otherwise the
  // file is saved with the count it was loaded with.
  if (!accounts.empty() || s == 8) file.SetCount(static_cast<int>(accounts.size()));
  for (int b : accounts) {
    const int code = CByte(w.AccountRepaymentCodes(b));
    LoanApplicationRecord r;
    // Case 6 uses the account number (2 or 3) as the loan type, case 8 takes the type from the
    // file, and the rest use type 2.
    r.LoanType = s == 6 ? static_cast<uint8_t>(b) : s == 8 ? w.AccountTypes[static_cast<size_t>(b)] : 2;
    r.ApplicationType = 1;
    // The principal is stored negated as the application amount.
    r.Amount = -w.AccountPrincipal(b);
    r.ApplicationDay = applicationDay;
    r.Instalments = LoanInstalmentCount(code);
    r.EffectiveDay = effectiveDay;
    r.ApprovalDay = applicationDay;
    r.RepaymentCode = static_cast<uint8_t>(code);
    r.Rate = w.InterestRates(b);
    r.Account = static_cast<uint8_t>(b);
    // Records go to positions 2, 3, … in the order of accounts, and loans keeps the same order for
    // queuing.
    file.PutRecord(static_cast<int>(loans.size()) + 2, r);
    loans.push_back(r);
  }
  file.Save(ctx);

  // Each loan runs from the start: it is pending, and its first instalment is queued.
  for (const LoanApplicationRecord& r : loans) {
    // The first instalment day depends on the game date and on the frequency digit of the
    // repayment code.
    const int32_t first = FirstInstalmentDay(ctx.GameDate, r.RepaymentCode % 10);
    AppendPendingAndQueue(ctx.Decisions, ctx.Decisions.LoanApplications, c, r, static_cast<float>(first),
                          Code(DecisionKind::LoanInstalment));
  }
}

void SeedStructuralDecisionsFile(DecisionContext& ctx, int c, uint8_t s) {
  // Unlike the other two procedures, this one always reads file startCase, whatever its number.
  ReadCompanyFile(ctx, kWorkSlot, kInitialFilePeriod, s);
  const CompanyData& w = ctx.WorkCompany;
  const std::string initialFile = CompanyFilePath(ctx, kInitialFilePeriod, s).string();

  // Items already in effect are dated the last day of ControlStartYear. Pending ones are decided
  // on the game date and take effect after their lead time; for example, a 90-day lead makes the
  // effective day CLng(GameDate + 90).
  const int32_t inEffectDay = YearEndDay(ctx.Control.ControlStartYear);
  const int32_t decisionDay = CLng(ctx.GameDate);
  struct Pending {
    StructuralDecisionRecord record;
    DecisionKind kind;
  };
  std::vector<Pending> pending;
  DecisionFileImage file = DecisionFileImage::Load(ctx, DecisionFile::Structural, c);

  auto add = [&](DecisionKind kind, uint8_t subtype, int position, int regionOrProduct, int destination,
                 bool inEffect, double leadTime) {
    StructuralDecisionRecord r;
    r.Subtype = subtype;
    r.Position = static_cast<uint8_t>(position);
    r.RegionOrProduct = static_cast<uint8_t>(regionOrProduct);
    r.Destination = static_cast<uint8_t>(destination);
    if (inEffect) {
      r.DecisionDay = r.EffectiveDay = inEffectDay;
    } else {
      r.DecisionDay = decisionDay;
      r.EffectiveDay = CLng(ctx.GameDate + leadTime);
      // Pending items are only collected here; they are queued after the file is saved.
      pending.push_back({r, kind});
    }
    file.Append(r);
  };

  const ParameterTables& T = ctx.Params;
  for (int i = 0; i < w.NumberOfMarkets && i < kMaxEntities; ++i) {
    const int region = w.MarketRegions[static_cast<size_t>(i)];
    // Bit i of the mask tells whether market i is already open.
    const bool open = (w.OpenMarketsMask >> i) & 1;
    add(DecisionKind::EstablishMarket, 0, i, region, 0, open, open ? 0.0 : T.RegionalParameters(region, 0));
  }
  for (int j = 0; j < w.NumberOfAdoptedProducts && j < kMaxEntities; ++j) {
    const int product = w.AdoptedProducts[static_cast<size_t>(j)];
    const bool available = (w.AvailableProductsMask >> j) & 1;
    add(DecisionKind::AdoptProduct, 1, j, product, 0, available,
        available ? 0.0 : T.ProductParameters(product, 0));
  }
  for (int k = 0; k < w.NumberOfUnits && k < kMaxEntities; ++k) {
    const int region = w.UnitRegions[static_cast<size_t>(k)];
    const int status = w.UnitStatus[static_cast<size_t>(k)];
    // Status 0 is an established unit and 1 one still being built; 2 is being abolished and 3
    // abolished. Any other status gives the target region as status - 4, so status 6 moves the
    // unit to region 2, with its lead time from UnitMoveParameters(region, 6).
    switch (status) {
      case 0: add(DecisionKind::EstablishUnit, 2, k, region, 0, true, 0.0); break;
      case 1: add(DecisionKind::EstablishUnit, 2, k, region, 0, false, T.RegionalInvestmentParameters(1, region)); break;
      case 2: add(DecisionKind::AbolishUnit, 3, k, region, 0, false, T.RegionalInvestmentParameters(3, region)); break;
      case 3: add(DecisionKind::AbolishUnit, 3, k, region, 0, true, 0.0); break;
      default: {
        const int to = status - 4;
        if (to >= ctx.NumberOfRegions)
          throw DataFileError(initialFile, "unit " + std::to_string(k) + " has the status " + std::to_string(status) +
                                               ", which names no region of the world to move to");
        add(DecisionKind::MoveUnit, 4, k, region, to, false, T.UnitMoveParameters(region, 3 * to));
      }
    }
  }
  file.Save(ctx);

  for (const Pending& p : pending) {
    // Each pending item is queued with its effective day as the due date and its own kind as the
    // code.
    AppendPendingAndQueue(ctx.Decisions, ctx.Decisions.StructuralDecisions, c, p.record,
                          static_cast<float>(p.record.EffectiveDay), Code(p.kind));
  }
}

}  // namespace krvg
