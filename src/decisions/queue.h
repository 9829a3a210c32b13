// Appending, finding and removing DecisionQueue entries and pending records, keeping the list
// indices of the queue in step with the lists. The intake, the seeding, the daily step and the
// executor all go through these, so that every queue entry keeps naming an existing record of its
// corporation; CheckDecisionConsistency says where that no longer holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "decisions/decision_model.h"

namespace krvg {

class DecisionContext;

// Appends a record to the corporation's list and returns its list index (the new count - 1).
// Throws std::length_error when the list cannot take another record (list indices are counted
// in 32 bits; in practice the game never comes near) and std::out_of_range for a corporation
// outside 0..20.
template <typename R>
int AppendPendingRecord(PendingList<R>& list, int corporation, const R& record) {
  auto& v = list[corporation];
  if (v.size() >= static_cast<size_t>(INT32_MAX)) throw std::length_error("a pending list is full");
  v.push_back(record);
  return static_cast<int>(v.size()) - 1;
}

// Appends an entry at the end of the queue.
void AppendQueueEntry(DecisionModel& m, float date, int code, int corporation, int listIndex);

// Appends a record to the corporation's list and an entry naming it, due on the date, to the
// queue; returns the record's list index. Throws as the two above, having appended neither.
template <typename R>
int AppendPendingAndQueue(DecisionModel& m, PendingList<R>& list, int corporation, const R& record, float date,
                          int code) {
  const int k = AppendPendingRecord(list, corporation, record);
  try {
    AppendQueueEntry(m, date, code, corporation, k);
  } catch (...) {
    list[corporation].pop_back();
    throw;
  }
  return k;
}

// The position of the first queue entry, from the front, for which the test holds.
std::optional<size_t> FindQueueEntry(const DecisionModel& m,
                                     const std::function<bool(const DecisionQueueEntry&)>& test);

// Removes queue entry i; the entries behind it move one place down. Throws std::out_of_range.
void RemoveQueueEntry(DecisionModel& m, size_t queueIndex);

// Every queue entry of the corporation whose code belongs to the list and whose list index is
// above removedIndex gets its list index lowered by one: what must follow the removal of record
// removedIndex from that list.
void LowerListIndicesAfter(DecisionModel& m, PendingListId list, int corporation, int removedIndex);

// Removes record `index` of the corporation from the list (the later records move one place down)
// and lowers the list indices of the queue entries behind it. The queue entry that named the
// removed record is left alone: the caller removes or keeps it. Throws std::out_of_range for an
// index that names no record.
void RemovePendingRecord(DecisionModel& m, PendingListId list, int corporation, int index);

// Every fault of the queue and the pending lists, as one line each; empty when all is well:
// every queue entry has a code that is queued, a corporation 0..20, a finite date, and names an
// existing record of its corporation in the list of its code; no two entries name the same record
// of a list whose records carry exactly one entry (all but the loans, where a re-queued update
// may stand beside an instalment); and every record of such a list is named by an entry.
std::vector<std::string> CheckDecisionConsistency(const DecisionModel& m);
std::vector<std::string> CheckDecisionConsistency(const DecisionContext& ctx);

}  // namespace krvg
