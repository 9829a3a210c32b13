// Intake of the finance decisions: loan applications, overdraft reductions and loan repayments
// (15), the re-queueing of a pending loan application (157) and securities trades (16); and the
// dispatch of every kind from 12 on to its handler.
#include <string>

#include "data/text_helpers.h"
#include "data/vb.h"
#include "decisions/block_selections.h"
#include "decisions/intake_finance.h"
#include "decisions/queue.h"

namespace krvg {

namespace {

constexpr uint8_t kGrantMarker = 100;

}  // namespace

IntakeHandler FinanceIntakeHandler(int kind) {
  switch (kind) {
    case 12: case 13: case 14: return IntakeInvestment;
    case 15: return IntakeLoanApplication;
    case 157: return IntakeLoanApplicationUpdate;
    case 16: return IntakeSecurityTransaction;
    case 17: return IntakeSurveyOrder;
    case 18: return IntakeAssetSale;
    case 19: return IntakeStockIssueApplication;
    case 197: return IntakeStockIssueApproval;
    case 30: return IntakeDecisionAuthorities;
    case 100: return IntakeResetStructure;
    default: return nullptr;
  }
}

// ---- loan applications (15) ------------------------------------------------------------------

void IntakeLoanApplication(IntakeCall& in) {
  const int c = in.Corporation();
  const double gameDate = in.GameDate();

  LoanApplicationRecord r;
  r.LoanType = in.Byte(1, "the loan type");
  r.Amount = in.Single(2, "the amount");
  r.EffectiveDay = in.Long(3, "the effective day");
  r.RepaymentCode = in.Byte(4, "the repayment code");
  r.Rate = in.Single(5, "the interest rate");
  r.Account = in.Byte(6, "the account");

  // Without a known frequency a loan would get no instalments and no day to pay them.
  const int frequency = r.RepaymentCode % 10;
  if (frequency > 2)
    in.Refuse("the repayment code must end in 0 (quarterly), 1 (annual) or 2 (monthly), not " +
              std::to_string(r.RepaymentCode));
  if (r.Account >= kMaxEntities) in.Refuse("there is no account " + std::to_string(r.Account));
  const bool grantAtOnce = r.LoanType >= kGrantMarker;
  // A loan paid out at once must pay something out: a negative principal would turn every
  // instalment into a payment to the corporation.
  if (grantAtOnce && !(r.Amount > 0.0f)) in.Refuse("a loan granted at once needs an amount above 0");

  DecisionModel& model = in.Model();

  // A repayment carries the application day of the loan it repays.
  if (r.Amount < 0.0f && r.Account >= 2) {
    for (const LoanApplicationRecord& e : model.LoanApplications[c]) {
      if (e.Account == r.Account) {
        r.ApplicationDay = e.ApplicationDay;
        break;
      }
    }
  }

  if (r.Amount > 0.0f) {
    r.ApplicationDay = RoundDay(gameDate);
    if (!grantAtOnce) {
      ApprovalRequest q;
      q.Corporation = static_cast<uint8_t>(c);
      q.RequestType = r.Account == 0 ? 2 : 0;
      q.LoanType = r.LoanType;
      q.Amount = r.Amount;
      q.ApplicationDay = r.ApplicationDay;
      q.EffectiveDay = r.EffectiveDay;
      q.RepaymentCode = r.RepaymentCode;
      q.Rate = r.Rate;
      model.ApplicationsForApproval.push_back(q);
    }
  } else if (r.Account == 1) {
    // A smaller overdraft facility, booked at once and never below 0.
    in.LoadBlocks(blocks::kLoans);
    CompanyData& w = in.Work();
    const float reduction = MinOf(-r.Amount, w.OverdraftFacility);
    w.OverdraftFacility -= reduction;
    r.ApplicationDay = RoundDay(gameDate);
    w.CashBalance -= static_cast<double>(reduction);
  } else if (r.Account >= 2) {
    // A voluntary repayment, never more than is still owed.
    in.LoadBlocks(blocks::kLoans);
    CompanyData& w = in.Work();
    if (r.Account >= w.NumberOfAccounts) in.Refuse("the corporation has no account " + std::to_string(r.Account));
    const double outstanding = static_cast<double>(w.RegularRepayments(r.Account)) +
                               w.VoluntaryRepayments(r.Account) - w.AccountPrincipal(r.Account);
    const float repayment = static_cast<float>(MinOf(-static_cast<double>(r.Amount), outstanding));
    r.Amount = -repayment;
    w.VoluntaryRepayments(r.Account) = static_cast<float>(static_cast<double>(w.VoluntaryRepayments(r.Account)) - repayment);
    if (r.ApplicationType < 10) r.ApplicationType = static_cast<uint8_t>(r.ApplicationType + 10);
    r.EffectiveDay = RoundDay(gameDate);
    w.CashBalance -= static_cast<double>(repayment);
  }

  if (r.Amount != 0.0f) {
    LoanApplicationRecord asSent = r;
    if (asSent.LoanType >= kGrantMarker) asSent.LoanType = static_cast<uint8_t>(asSent.LoanType - kGrantMarker);
    in.AppendToFile(DecisionFile::LoanApplications, asSent);
  }

  if (!grantAtOnce) return;

  // Granted on the spot: a new loan account, the principal paid out, the first instalment queued.
  r.ApprovalDay = RoundDay(gameDate);
  r.EffectiveDay = RoundDay(MaxOf(static_cast<double>(r.EffectiveDay), gameDate + 1.0));
  r.ApplicationType = 1;

  in.LoadWholeFile();
  CompanyData& w = in.Work();
  if (w.NumberOfAccounts < 0 || w.NumberOfAccounts >= kMaxEntities)
    in.Refuse("the corporation has no free account for another loan");
  const int account = w.NumberOfAccounts;
  w.NumberOfAccounts = static_cast<int16_t>(account + 1);
  w.AccountPrincipal(account) = -r.Amount;
  w.CashBalance += static_cast<double>(r.Amount);
  w.AccountTypes[static_cast<size_t>(account)] = static_cast<uint8_t>(r.LoanType - kGrantMarker);
  w.InterestRates(account) = r.Rate;
  w.AccountRepaymentCodes(account) = static_cast<float>(r.RepaymentCode);
  r.Account = static_cast<uint8_t>(account);

  r.Instalments = LoanInstalmentCount(r.RepaymentCode);
  r.LoanType = static_cast<uint8_t>(r.LoanType - kGrantMarker);
  in.AppendPendingAndQueue(model.LoanApplications, r, static_cast<float>(FirstInstalmentDay(r.EffectiveDay, frequency)),
                           Code(DecisionKind::LoanInstalment));

  // The log shows the application and then the loan as granted.
  in.AppendToFile(DecisionFile::LoanApplications, r);
}

// ---- re-queueing a pending loan application (157) ------------------------------------------

void IntakeLoanApplicationUpdate(IntakeCall& in) {
  // The update carries no values: it names the pending application whose loan type, amount and
  // application day equal those of an empty record.
  const LoanApplicationRecord key;
  const auto& loans = in.Model().LoanApplications[in.Corporation()];
  for (size_t i = 0; i < loans.size(); ++i) {
    const LoanApplicationRecord& e = loans[i];
    if (e.ApplicationDay == key.ApplicationDay && e.Amount == key.Amount && e.LoanType == key.LoanType) {
      in.Queue(static_cast<float>(e.EffectiveDay), Code(DecisionKind::LoanApplicationUpdate), static_cast<int>(i));
      return;
    }
  }
}

// ---- securities (16) --------------------------------------------------------------------------

void IntakeSecurityTransaction(IntakeCall& in) {
  // The scalars, not just the cash: the trade changes the result on securities sold and the
  // brokerage paid, and both must reach the live file.
  in.LoadBlocks(blocks::kSecurities);
  CompanyData& w = in.Work();

  const uint8_t s = in.Byte(1, "the security");
  if (s >= kMaxSecurities || s >= w.NumberOfSecurities) in.Refuse("there is no security " + std::to_string(s + 1));
  float amount = in.Single(2, "the amount");

  TransactionRecord& t = in.Model().CurrentSecurityTransaction;
  t.Security = s;
  t.Amount = amount;
  t.Day = in.GameDay();

  const int q = in.ctx().ExchangeQuotes.at(s);  // tenths of a money unit
  const double price = q / 10.0;
  const double brokerage = in.Params().FinanceParameters(9) / 100.0;

  if (amount > 0.0f && q > 0) {
    t.SalesPrice = 0.0f;
    t.PurchasePrice = static_cast<float>(price);
    w.SecurityUnits(s) = static_cast<float>(w.SecurityUnits(s) + amount / price);
    w.SecurityPurchaseValues(s) = static_cast<float>(static_cast<double>(w.SecurityPurchaseValues(s)) + amount);
    const double cost = amount * brokerage;
    w.TransactionCosts = static_cast<float>(w.TransactionCosts + cost);
    w.CashBalance -= amount + cost;
  } else if (amount < 0.0f && w.SecurityUnits(s) != 0.0f && q > 0) {
    const double held = w.SecurityUnits(s);
    t.PurchasePrice = static_cast<float>(w.SecurityPurchaseValues(s) / held);
    t.SalesPrice = static_cast<float>(price);
    double units = 0.0;
    if (static_cast<float>(price * held) > -amount) {
      units = -amount / price;
      w.SecurityPurchaseValues(s) = static_cast<float>((1.0 - units / held) * w.SecurityPurchaseValues(s));
      w.SecurityUnits(s) = static_cast<float>(held - units);
    } else {
      // Never more than the holding is worth: the whole holding goes.
      units = held;
      amount = static_cast<float>(-(held * price));
      w.SecurityUnits(s) = 0.0f;
      w.SecurityPurchaseValues(s) = 0.0f;
    }
    t.Amount = amount;
    // The proceeds less the cost of the units sold, and the brokerage on the proceeds.
    w.SecuritySaleResult = static_cast<float>(w.SecuritySaleResult - amount - units * t.PurchasePrice);
    const double cost = amount * brokerage;  // negative, as the amount
    w.TransactionCosts = static_cast<float>(w.TransactionCosts - cost);
    w.CashBalance += -amount + cost;
  }

  in.AppendToFile(DecisionFile::Transactions, t);
}

}  // namespace krvg
