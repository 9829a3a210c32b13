#include "engine/executor.h"

#include <iostream>
#include <string>

#include "data/company_file.h"
#include "data/file_store.h"
#include "decisions/queue.h"
#include "engine/game_context.h"
#include "engine/timed_effects.h"

namespace krvg {

// ---- the call of one due entry ---------------------------------------------------------------

CompanyData& TimedCall::Work() { return ctx_.WorkCompany; }

DecisionModel& TimedCall::Model() { return ctx_.Decisions; }

float TimedCall::Today() const { return static_cast<float>(ctx_.GameDate); }

void TimedCall::Load(const std::string& blockCodes) {
  blocks_ = blockCodes;
  // An empty text reads nothing and so refreshes no window either.
  if (!blocks_.empty()) ReadCompanyFileBlocks(ctx_, kWorkSlot, kLivePeriod, corporation_, blocks_);
}

void TimedCall::Store() {
  if (stored_) return;
  if (!blocks_.empty()) WriteCompanyFileBlocks(ctx_, kWorkSlot, kLivePeriod, corporation_, blocks_);
  stored_ = true;
}

DecisionQueueEntry& TimedCall::Entry() { return ctx_.Decisions.DecisionQueue.at(static_cast<size_t>(queueIndex_)); }

void TimedCall::RemoveEntry() { RemoveQueueEntry(ctx_.Decisions, static_cast<size_t>(queueIndex_)); }

void TimedCall::RemoveRecord(PendingListId list) {
  RemovePendingRecord(ctx_.Decisions, list, corporation_, listIndex_);
}

void CheckPosition(int position, const char* what) {
  if (position < 0 || position >= kMaxEntities)
    throw UnappliableEntry(std::string("it names ") + what + " " + std::to_string(position));
}

bool TimedCall::Abolished(int unit) {
  CheckPosition(unit, "unit");
  return ctx_.WorkCompany.UnitStatus[static_cast<size_t>(unit)] == kAbolishedStatus;
}

int ProductionColumn(GameContext& ctx, const CompanyData& c, int unit, int product) {
  CheckPosition(unit, "unit");
  CheckPosition(product, "product");
  const int column = c.UnitRegions[static_cast<size_t>(unit)] * ctx.NumberOfProducts +
                     c.AdoptedProducts[static_cast<size_t>(product)];
  const int columns = decltype(ctx.Params.ProductionParameters)::cols();
  if (column >= columns)
    throw UnappliableEntry("its unit and product give production column " + std::to_string(column));
  return column;
}

// ---- dispatch ---------------------------------------------------------------------------------

namespace {

using Handler = void (*)(TimedCall&);

Handler HandlerOf(int code) {
  switch (code) {
    case 0: case 1: case 9: case 10: case 11: return ApplyStructuralDecision;
    case 2: case 3: case 4: case 5: return ApplyMarketDecision;
    case 12: case 13: case 14: return ApplyInvestmentDecision;
    case 6: return ApplyProductionStart;
    case 62: return ApplyProductionClosed;
    case 7: return ApplyMaterialDelivery;
    case 71: return ApplyMaterialMoveArrival;
    case 72: return ApplyMaterialPayment;
    case 8: return ApplyShipmentArrival;
    case 155: return ApplyLoanInstalment;
    case 20: return ApplyCustomerPayment;
    default: return nullptr;  // 157 and anything else: nothing to do
  }
}

// The codes whose handler decides itself what becomes of the entry.
bool HandlerKeepsEntry(int code) { return code == 6 || code == 7 || code == 155; }

bool IsDue(const DecisionQueueEntry& e, float today) { return today > e.Date; }

// Takes entry i out of the queue together with the record it names, and says so once. A loan's
// record stays: it is the loan's lasting record, which the repayments and the logs look up.
void DropEntry(DecisionModel& m, size_t i, const std::string& why) {
  const DecisionQueueEntry e = m.DecisionQueue[i];
  std::cerr << "The due entry of code " << static_cast<int>(e.Code) << " for corporation "
            << static_cast<int>(e.Corporation) << " (record " << e.ListIndex
            << ") was taken out of the decision queue: " << why << '\n';
  RemoveQueueEntry(m, i);
  const PendingListId list = ListOfCode(e.Code);
  if (list == PendingListId::None || list == PendingListId::LoanApplications) return;
  if (e.ListIndex >= 0 && e.ListIndex < PendingCount(m, list, e.Corporation))
    RemovePendingRecord(m, list, e.Corporation, e.ListIndex);
}

}  // namespace

void ApplyTimedDecision(GameContext& ctx, int corporation, int code, int listIndex, int queueIndex) {
  const Handler handler = HandlerOf(code);
  if (handler == nullptr) return;
  const PendingListId list = ListOfCode(code);
  if (corporation < 0 || corporation >= kMaxEntities)
    throw UnappliableEntry("there is no corporation " + std::to_string(corporation));
  if (listIndex < 0 || listIndex >= PendingCount(ctx.Decisions, list, corporation))
    throw UnappliableEntry(std::string("it names no record of ") + PendingListName(list));
  TimedCall call(ctx, corporation, code, listIndex, queueIndex);
  handler(call);
  call.Store();
}

void ExecuteDueDecisions(GameContext& ctx) {
  // A corporation's live file is read once for all its due entries.
  const FileStore::Hold hold(ctx.Files());
  DecisionModel& m = ctx.Decisions;
  auto& queue = m.DecisionQueue;
  size_t i = 0;
  while (i < queue.size()) {
    const DecisionQueueEntry e = queue[i];
    const float today = static_cast<float>(ctx.GameDate);
    if (!IsDue(e, today) || e.Code == Code(DecisionKind::ProductionRunning)) {
      ++i;
      continue;
    }
    const size_t countBefore = queue.size();
    try {
      ApplyTimedDecision(ctx, e.Corporation, e.Code, e.ListIndex, static_cast<int>(i));
    } catch (const std::logic_error& fault) {
      // The handler stopped before it changed the lists or the queue (see timed_effects.h).
      DropEntry(m, i, std::string("it cannot be applied, as ") + fault.what());
      i = 0;
      continue;
    }
    if (!HandlerKeepsEntry(e.Code)) {
      RemoveQueueEntry(m, i);
    } else if (queue.size() == countBefore) {
      // Re-coded or re-dated for later, as it should be; an entry left as it was would be found
      // due again at once and the run would never end.
      const DecisionQueueEntry& after = queue[i];
      if (after.Code == e.Code && after.Corporation == e.Corporation && after.ListIndex == e.ListIndex &&
          IsDue(after, today))
        DropEntry(m, i, "it was still due after it had been applied");
    }
    i = 0;
  }
}

}  // namespace krvg
