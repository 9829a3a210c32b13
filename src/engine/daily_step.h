// The game day of every corporation: the only place where time passes for a corporation's books.
//
// Once a game day, before the decisions due that day are executed, RunDailySimulationStep takes
// each corporation in turn: it loads the live company data, values its securities, books the
// opening entries of a new quarter or fiscal year (tax and dividend payments, the settlement of
// the current account's interest, the snapshot of the quarter just ended and the opening figures
// of the new period), books the day's orders, sales, costs, depreciation and interest, saves the
// live file and, for the corporation on display, reloads the live copy so that the window on show
// is refreshed. After the last corporation it sets the market volumes for the next day and adds
// the day's quotations to the history the price chart draws.
//
// A day is booked at most once per corporation. When a file cannot be read or written the step
// stops there and passes the error on; the heartbeat waits and calls it again, and the repeat
// takes up where the failed run stopped: corporations already saved for the day are not booked
// again, and nothing of the failed corporation's day (its sales, receivables and offers) has
// reached the shared tables before its live file was written.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "data/company_data.h"

namespace krvg {

class GameContext;

// How far the step has come on which game day (whole day numbers; kNoDay before the first).
struct DailyStepProgress {
  static constexpr int32_t kNoDay = std::numeric_limits<int32_t>::min();
  // The day whose market day has started: yesterday's attraction kept, today's offers cleared.
  int32_t MarketDay = kNoDay;
  // Per corporation (0 to 20), the last day whose figures were booked and saved in its live file.
  std::array<int32_t, kMaxEntities> LastBookedDay = [] {
    std::array<int32_t, kMaxEntities> a{};
    a.fill(kNoDay);
    return a;
  }();
  // The day on which the live copy of the corporation on display was last reloaded by the step.
  int32_t LiveReloadDay = kNoDay;
  // The day whose market volumes for the next day have been set.
  int32_t VolumesDay = kNoDay;
  // The day whose quotations stand in the quotation history.
  int32_t QuotesDay = kNoDay;
};

// Advances every corporation by the game day of GameDate (see above). Called by the heartbeat on
// the first heartbeat of each new game day, before ExecuteDueDecisions. A company file that
// cannot be used raises DataFileError naming it, as does a live file whose markets, products or
// units name a region or product the world does not have (before anything of that corporation is
// booked).
void RunDailySimulationStep(GameContext& ctx);

// The opening entries of quarter q for the corporation c in WorkCompany: on 1 April the tax
// assessed for the last year and the declared dividends are paid; on 1 January the current
// account's interest is settled and the year's dividends are declared; the snapshot of quarter
// q - 1 is written; the opening figures of the quarter, and on 1 January of the year, are set.
void BookPeriodOpening(GameContext& ctx, int c, int q);

// Adds the day's record of the quotations to QuoteHistory and keeps the chart's scale (elements
// 1 to 4). A history that has reached its last element (300000) records no further day.
void RecordQuotationDay(GameContext& ctx);

// The cash balance as a company data file holds it: whole millions and a single-precision
// remainder. The engine puts its working copy's cash so before it writes the copy, so that the
// copy it goes on with and the file it wrote agree to the last cent.
double CashAsFiled(double cash);

// The last element of QuoteHistory.
inline constexpr int32_t kQuoteHistoryLastElement = 300000;

}  // namespace krvg
