// The decisions a corporation brings into the game. Its initial company file holds the start
// situation as figures (securities held, loans running, markets, products and units that exist or
// are still being set up); the decision logs and the executor work from the decision files, the
// pending lists and DecisionQueue. These three procedures write the corporation's transactions,
// loan applications and structural decision files with records that stand for that start, and
// queue what is still to happen (loan instalments, markets, products and units not yet in
// effect) exactly as if it had been decided through the intake.
//
// They run once per corporation per game, right after the corporation's opening state has been
// written and after the game reset emptied the decision files, with the game date at 31 December
// of the base year. They leave WorkCompany holding the initial company file they read last.
//
// What each start case seeds:
//   start case   transactions file          loan applications file      structural file
//   0            not created                not created                 one record per market,
//   1            created empty              not created                 adopted product and
//   2            created empty              created empty               corporate unit, in every
//   3, 5, 7      one holding                one loan                    start case
//   4            not created                one loan
//   6            one holding                two loans
//   8            the holdings of initial    the loans of initial
//                file 8                     file 8
//   9 and above  created empty              created empty
#pragma once

#include <cstdint>

namespace krvg {

class DecisionContext;

// Creates the transactions file of corporation c with the initial security holdings.
void SeedTransactionsFile(DecisionContext& ctx, int c, uint8_t startCase);

// Creates the loan applications file of corporation c with the running loans, enters each loan
// in the corporation's pending loans and queues its first instalment. A loan whose repayment code
// does not end in 0 (quarterly), 1 (annual) or 2 (monthly) has no instalment plan: the seeding
// then raises DataFileError naming the initial company file and writes and queues nothing.
void SeedLoanApplicationsFile(DecisionContext& ctx, int c, uint8_t startCase);

// Reads initial company file number startCase and appends one structural record per market,
// adopted product and corporate unit to corporation c's structural decision file; the items not
// yet in effect become pending and are queued for the day their lead time ends.
void SeedStructuralDecisionsFile(DecisionContext& ctx, int c, uint8_t startCase);

}  // namespace krvg
