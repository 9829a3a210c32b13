// Execution of the decisions and follow-up events that have fallen due.
//
// Every decision that takes effect later, and every follow-up event of a decision (a production
// batch that starts, runs and ends, a delivery and its payment, a move's arrival, a shipment's
// arrival, a loan instalment, a customer payment), waits in DecisionQueue with the day on which
// it falls due. Once a game day, right after the daily step, the heartbeat calls
// ExecuteDueDecisions; on every heartbeat it calls RunStandingDecision for each batch in
// production (code 61).
//
// Every applied entry works on the corporation's live company data through WorkCompany: the
// blocks its code needs are read, the effect is booked, the blocks are written back, and only
// then do the pending list and the queue change. A company file that cannot be read or written
// therefore leaves the entry where it was, to be tried again.
#pragma once

namespace krvg {

class GameContext;

// Applies every due entry of DecisionQueue, in queue order, restarting at the front after each
// one, until a pass finds nothing more to apply. An entry is due when the game date, rounded to
// single precision, is strictly later than its date; running batches (code 61) are never applied
// here. Afterwards the applied entries are gone from the queue, except those of codes 6, 7 and 155
// that their handlers re-coded or re-dated for a later day.
//
// The run always ends: an entry that its handler left due with the same code (a vendor delivery
// of a kind the game never queues, a loan whose repayment frequency is unknown) and an entry whose
// record cannot be applied (it names a unit, product or account outside the tables, or a record
// that does not exist) are taken out of the queue, with their pending record (a loan keeps its
// record, which outlives its instalments), and reported once on standard error.
// DataFileError of a company file is passed on; the entry concerned is then still queued.
void ExecuteDueDecisions(GameContext& ctx);

// Carries out one due entry: queueIndex is its position in DecisionQueue, listIndex the record it
// names in its code's pending list. Codes 6, 7 and 155 change their own entry (re-code, re-date or
// remove it); for the others the caller removes the entry afterwards. A code without a handler
// (157, the update of a loan application) changes nothing. An entry that names no record, or a
// record that names a unit, product, market or account outside the tables, raises a
// std::logic_error before the lists or the queue change.
void ApplyTimedDecision(GameContext& ctx, int corporation, int code, int listIndex, int queueIndex);

// Advances the batch at listIndex of the corporation's ProductionOrders to the game date: its work
// in progress becomes the share of the production time that has passed, the labour cost being
// paid as it goes; on the due day the lot goes into finished goods and the batch's queue entry
// (code 61) becomes 62. A batch of an abolished unit is closed (code 62, dated today) with nothing
// booked. A listIndex that names no batch does nothing.
void RunStandingDecision(GameContext& ctx, int corporation, int listIndex);

}  // namespace krvg
