// Arrival of a shipment at the receiving unit, the instalments of a bank loan, and the payment of
// a sale by the customer.
#include <cmath>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/text_helpers.h"
#include "data/vb.h"
#include "decisions/block_selections.h"
#include "decisions/loan_instalments.h"
#include "engine/game_context.h"
#include "engine/timed_effects.h"

namespace krvg {

namespace {

constexpr int kStraightLoan = 2;
constexpr int kAnnuityLoan = 3;

// The principal share of one instalment, before it is capped by what is still outstanding.
float RegularPart(const LoanApplicationRecord& loan, int instalments) {
  const int frequency = loan.RepaymentCode % 10;
  if (loan.LoanType == kStraightLoan) {
    return instalments != 0 ? loan.Amount / static_cast<float>(instalments) : 0.0f;
  }
  if (loan.LoanType == kAnnuityLoan) {
    float r = loan.Rate / 100.0f;
    if (frequency == 0) r = r / 4.0f;
    if (frequency == 2) r = r / 12.0f;
    const double growth = std::pow(1.0 + r, instalments) - 1.0;
    if (growth == 0.0) return 0.0f;
    // The principal share of the constant annuity payment: it grows while the instalments left
    // count down.
    return static_cast<float>(static_cast<double>(loan.Amount) * r *
                              std::pow(1.0 + r, instalments - loan.Instalments) / growth);
  }
  return 0.0f;
}

}  // namespace

void ApplyShipmentArrival(TimedCall& call) {
  const TransportRecord shipment = call.Record(call.Model().TransportActivities);
  CompanyData& c = call.Work();
  call.Load(blocks::kShipmentArrival);
  const int t = shipment.ToUnit;
  const int p = shipment.Product;
  CheckPosition(p, "product");
  // A shipment to an abolished unit is lost.
  if (!call.Abolished(t)) {
    const float n = shipment.Amount;
    // The shipment takes the average value of all goods of that product travelling to the unit.
    float value = 0.0f;
    if (c.GoodsInTransitVolume(t, p) != 0.0f) value = n * c.GoodsInTransitValue(t, p) / c.GoodsInTransitVolume(t, p);
    c.GoodsInTransitValue(t, p) = c.GoodsInTransitValue(t, p) - value;
    c.FinishedGoodsValue(t, p) = c.FinishedGoodsValue(t, p) + value;
    c.GoodsInTransitVolume(t, p) = c.GoodsInTransitVolume(t, p) - n;
    c.InventoryAvailable(t, p) = c.InventoryAvailable(t, p) + n;
    c.GoodsReceivedVolume(t, p) = c.GoodsReceivedVolume(t, p) + n;
    c.GoodsReceivedValue(t, p) = c.GoodsReceivedValue(t, p) + value;
  }
  call.Store();
  call.RemoveRecord(PendingListId::TransportActivities);
}

void ApplyLoanInstalment(TimedCall& call) {
  GameContext& ctx = call.Ctx();
  LoanApplicationRecord instalment = call.Record(call.Model().LoanApplications);
  CompanyData& c = call.Work();
  call.Load(blocks::kLoans);
  const int a = instalment.Account;
  CheckPosition(a, "account");
  const int left = instalment.Instalments;
  const int frequency = instalment.RepaymentCode % 10;
  const int instalments = LoanInstalmentCount(instalment.RepaymentCode);

  float part = RegularPart(instalment, instalments);
  const float outstanding = c.RegularRepayments(a) + c.VoluntaryRepayments(a) - c.AccountPrincipal(a);
  const int32_t instalmentDay = CLng(call.Entry().Date);
  std::optional<float> nextDay;
  bool last = false;
  if (static_cast<float>(outstanding - part) > 0.0f && left != 1) {
    part = MinOf(part, outstanding);
    instalment.EffectiveDay = instalmentDay;
    instalment.Instalments = static_cast<int16_t>(left - 1);
    // One repayment period after today; an unknown frequency has no next day.
    if (InstalmentsPerYear(frequency) != 0) nextDay = static_cast<float>(FirstInstalmentDay(ctx.GameDate, frequency));
  } else {
    // The last instalment repays whatever is outstanding, so voluntary repayments shorten the
    // schedule.
    part = outstanding;
    instalment.EffectiveDay = instalmentDay;
    instalment.Instalments = 0;
    last = true;
  }
  instalment.Amount = -part;

  c.RegularRepayments(a) = c.RegularRepayments(a) - part;
  c.CashBalance = c.CashBalance - part;
  // The interest accrued since the last instalment is paid with it.
  c.CashBalance = c.CashBalance + c.AccruedInterest(a);
  c.AccruedInterest(a) = 0.0f;
  call.Store();

  // The pending record keeps the loan's principal for the next instalment; the logged record
  // carries the repayment.
  LoanApplicationRecord kept = instalment;
  kept.Amount = -c.AccountPrincipal(a);
  call.Record(call.Model().LoanApplications) = kept;
  if (last) {
    call.RemoveEntry();
  } else if (nextDay) {
    call.Entry().Date = *nextDay;
  }
  // (An unknown frequency leaves the entry as it was; the executor takes it out.)

  // The decision log shows every instalment as a record with a negative amount. A full log is
  // reported; a log that cannot be read or written fails the day's decisions, which the heartbeat
  // does again from where they started, so the instalment is booked once.
  if (instalment.Amount != 0.0f) {
    try {
      DecisionFileImage log = DecisionFileImage::Load(ctx, DecisionFile::LoanApplications, call.Corporation());
      log.Append(instalment);
      log.Save(ctx);
    } catch (const std::overflow_error& full) {
      std::cerr << "A loan instalment of corporation " << call.Corporation()
                << " was booked but not logged: " << full.what() << '\n';
    }
  }
}

void ApplyCustomerPayment(TimedCall& call) {
  const ReceivableRecord receivable = call.Record(call.Model().SalesReceivables);
  CompanyData& c = call.Work();
  call.Load(blocks::kCustomerPayment);
  const int u = receivable.Unit;
  const int p = receivable.Product;
  CheckPosition(p, "product");
  // The debtors of an abolished unit were collected when it was abolished.
  if (!call.Abolished(u)) {
    c.TradeDebtors(u, p) = c.TradeDebtors(u, p) - receivable.Amount;
    c.CashBalance = c.CashBalance + receivable.Amount;
  }
  call.Store();
  call.RemoveRecord(PendingListId::SalesReceivables);
}

}  // namespace krvg
