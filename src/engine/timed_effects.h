// The handlers of the due entries, shared by the executor and its three effect files. Not for
// use outside the executor: everyone else calls ExecuteDueDecisions and RunStandingDecision.
//
// A handler works in this order, so that a company file that cannot be read or written leaves
// the pending lists and the queue untouched and the entry is simply tried again:
//   call.Load("...")     read the blocks of its code into WorkCompany
//   ...                  book the effect in call.Work()
//   call.Store()         write the same blocks back to the live company data file
//   ...                  only now change the pending list and the queue
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/company_data.h"
#include "decisions/decision_model.h"

namespace krvg {

class GameContext;

// Raised by a handler when its record cannot be applied (a unit, product, market or account
// outside the tables); the executor drops the entry and says why on standard error.
class UnappliableEntry : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Raises UnappliableEntry ("it names unit 22") for a position outside the tables (0 to 20).
void CheckPosition(int position, const char* what);

inline constexpr uint8_t kAbolishedStatus = 3;

class TimedCall {
 public:
  TimedCall(GameContext& ctx, int corporation, int code, int listIndex, int queueIndex)
      : ctx_(ctx), corporation_(corporation), code_(code), listIndex_(listIndex), queueIndex_(queueIndex) {}

  GameContext& Ctx() { return ctx_; }
  CompanyData& Work();
  DecisionModel& Model();
  int Corporation() const { return corporation_; }
  int Code() const { return code_; }
  int ListIndex() const { return listIndex_; }
  // The game date rounded to single precision: what the queue's dates are compared with.
  float Today() const;

  // The record the entry names (checked by the executor before the handler runs).
  template <typename R>
  R& Record(PendingList<R>& list) {
    return list[corporation_].at(static_cast<size_t>(listIndex_));
  }

  // Reads the named blocks of the corporation's live company data into WorkCompany; an empty
  // text reads nothing. Store writes the same blocks back (once).
  void Load(const std::string& blockCodes);
  void Store();
  bool Stored() const { return stored_; }

  // The executed entry; only the handlers of codes 6, 7 and 155 touch it.
  DecisionQueueEntry& Entry();
  void RemoveEntry();
  // Takes the entry's record out of its list and lowers the list indices behind it.
  void RemoveRecord(PendingListId list);

  // UnitStatus of unit u is "abolished"; a unit outside the tables raises UnappliableEntry.
  bool Abolished(int unit);

 private:
  GameContext& ctx_;
  int corporation_;
  int code_;
  int listIndex_;
  int queueIndex_;
  std::string blocks_;
  bool stored_ = false;
};

// The column of ProductionParameters for a unit's region and an adopted product.
int ProductionColumn(GameContext& ctx, const CompanyData& c, int unit, int product);

// Codes 0, 1, 9, 10, 11, 2 to 5 and 12 to 14.
void ApplyStructuralDecision(TimedCall& call);
void ApplyMarketDecision(TimedCall& call);
void ApplyInvestmentDecision(TimedCall& call);
// Codes 6, 62, 7, 71 and 72.
void ApplyProductionStart(TimedCall& call);
void ApplyProductionClosed(TimedCall& call);
void ApplyMaterialDelivery(TimedCall& call);
void ApplyMaterialMoveArrival(TimedCall& call);
void ApplyMaterialPayment(TimedCall& call);
// Codes 8, 155 and 20.
void ApplyShipmentArrival(TimedCall& call);
void ApplyLoanInstalment(TimedCall& call);
void ApplyCustomerPayment(TimedCall& call);

}  // namespace krvg
