/*
 * Keeps DecisionQueue and the corporations' pending lists in step. A queue entry names its record
 * by the list of its code, its corporation and its list index, so removing a record moves every
 * later record of that list one place down. RemovePendingRecord therefore follows the erase with
 * LowerListIndicesAfter, so that each remaining entry still names the same record.
 * CheckDecisionConsistency first walks the queue, counting how often each (list, corporation,
 * index) is named, and then walks every one-entry list to find the records that no entry names.
 */
#include "decisions/queue.h"

#include <cmath>
#include <map>
#include <tuple>
#include <stdexcept>
#include <utility>

#include "decisions/decision_context.h"

namespace krvg {

void AppendQueueEntry(DecisionModel& m, float date, int code, int corporation, int listIndex) {
  // The checks come before the narrowing casts below, so a code of 256 throws instead of being
  // stored as 0; the corporation must likewise lie below kMaxEntities.
  if (code < 0 || code > 255) throw std::out_of_range("a queue code must fit a byte");
  if (corporation < 0 || corporation >= kMaxEntities) throw std::out_of_range("no corporation " + std::to_string(corporation));
  DecisionQueueEntry e;
  e.Date = date;
  e.Code = static_cast<uint8_t>(code);
  e.Corporation = static_cast<uint8_t>(corporation);
  e.ListIndex = listIndex;
  m.DecisionQueue.push_back(e);
}

std::optional<size_t> FindQueueEntry(const DecisionModel& m,
                                     const std::function<bool(const DecisionQueueEntry&)>& test) {
  // A front-to-back scan, so when several entries pass the test the earliest queued one is
  // returned; an empty queue gives nullopt.
  for (size_t i = 0; i < m.DecisionQueue.size(); ++i)
    if (test(m.DecisionQueue[i])) return i;
  return std::nullopt;
}

void RemoveQueueEntry(DecisionModel& m, size_t queueIndex) {
  if (queueIndex >= m.DecisionQueue.size())
    throw std::out_of_range("no queue entry " + std::to_string(queueIndex));
  // The erase moves every later entry one place down, so a position found before this call names a
  // different entry afterwards if it lay behind queueIndex.
  m.DecisionQueue.erase(m.DecisionQueue.begin() + static_cast<std::ptrdiff_t>(queueIndex));
}

void LowerListIndicesAfter(DecisionModel& m, PendingListId list, int corporation, int removedIndex) {
  // None stands for no list, so there are no indices to adjust.
  if (list == PendingListId::None) return;
  for (DecisionQueueEntry& e : m.DecisionQueue) {
    // Example: entries name records 0, 1 and 2, and record 1 is removed; the entry naming 2 now
    // names 1, the entry naming 0 is untouched, and the entry naming 1 keeps index 1 because only
    // indices above removedIndex are lowered.
    if (e.Corporation == corporation && ListOfCode(e.Code) == list && e.ListIndex > removedIndex) --e.ListIndex;
  }
}

void RemovePendingRecord(DecisionModel& m, PendingListId list, int corporation, int index) {
  VisitPendingList(m, list, [&](auto& pending) {
    auto& v = pending[corporation];
    // The bound is checked inside the visit, before the erase, so a bad index throws with the
    // record list and the queue both unchanged.
    if (index < 0 || static_cast<size_t>(index) >= v.size())
      throw std::out_of_range(std::string(PendingListName(list)) + ": corporation " + std::to_string(corporation) +
                              " has no record " + std::to_string(index));
    v.erase(v.begin() + index);
  });
  // Runs only after the erase has succeeded; the queue entries are re-indexed against the
  // shortened list.
  LowerListIndicesAfter(m, list, corporation, index);
}

namespace {

// The lists whose every record waits for exactly one queue entry.
bool OneEntryPerRecord(PendingListId id) {
  switch (id) {
    case PendingListId::LoanApplications:   // a granted loan stays after its last instalment
    case PendingListId::SurveyOrders:       // never queued
    case PendingListId::StockApplications:  // answered through the intake, never queued
    case PendingListId::None:
      return false;
    // Any list not named above counts as one whose records each carry exactly one entry.
    default:
      return true;
  }
}

}  // namespace

std::vector<std::string> CheckDecisionConsistency(const DecisionModel& m) {
  std::vector<std::string> problems;
  // (list, corporation, index) -> number of entries naming it
  std::map<std::tuple<int, int, int>, int> named;
  for (size_t i = 0; i < m.DecisionQueue.size(); ++i) {
    const DecisionQueueEntry& e = m.DecisionQueue[i];
    const std::string where = "queue entry " + std::to_string(i) + " (code " + std::to_string(e.Code) +
                              ", corporation " + std::to_string(e.Corporation) + ", list index " +
                              std::to_string(e.ListIndex) + ")";
    // An entry with a bad code or corporation skips the remaining checks, since it has no list or
    // count to check against.
    if (!IsQueuedCode(e.Code)) {
      problems.push_back(where + ": the code is never queued");
      continue;
    }
    // The field holds a byte, so values up to 255 can arrive here.
    if (e.Corporation >= kMaxEntities) {
      problems.push_back(where + ": no such corporation");
      continue;
    }
    // No continue: an entry with a non-finite date is still checked against its list and still
    // counts as naming its record.
    if (!std::isfinite(e.Date)) problems.push_back(where + ": the date is not a number");
    const PendingListId list = ListOfCode(e.Code);
    const int count = PendingCount(m, list, e.Corporation);
    // An out-of-range index is not counted in named, so a record left unnamed by this is also
    // reported in the second pass.
    if (e.ListIndex < 0 || e.ListIndex >= count) {
      problems.push_back(where + ": " + PendingListName(list) + " of the corporation holds " + std::to_string(count) +
                         " records");
      continue;
    }
    // The check for == 2 reports a doubled record once, on its second entry; a third entry adds no
    // line. Loan records are still counted but never reported as doubled.
    if (++named[{static_cast<int>(list), e.Corporation, e.ListIndex}] == 2 && OneEntryPerRecord(list))
      problems.push_back(where + ": a second entry names the same record of " + PendingListName(list));
  }
  // The loop runs over every id below None, taking the lists in the order of their numbers.
  for (int id = 0; id < static_cast<int>(PendingListId::None); ++id) {
    const auto list = static_cast<PendingListId>(id);
    if (!OneEntryPerRecord(list)) continue;
    for (int c = 0; c < kMaxEntities; ++c) {
      const int count = PendingCount(m, list, c);
      for (int k = 0; k < count; ++k) {
        // The key uses the same int form of the list as the count in the first pass, so the
        // lookups match.
        if (named.find({id, c, k}) == named.end())
          problems.push_back(std::string(PendingListName(list)) + " record " + std::to_string(k) + " of corporation " +
                             std::to_string(c) + " has no queue entry");
      }
    }
  }
  return problems;
}

// Checks only the decision model held by the context.
std::vector<std::string> CheckDecisionConsistency(const DecisionContext& ctx) {
  return CheckDecisionConsistency(ctx.Decisions);
}

}  // namespace krvg
