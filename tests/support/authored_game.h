// A game of the authored world played without windows, for the soak test and the benchmarks that
// need a game with a history: start-up as the program runs it, and game days as the clock and the
// heartbeat work them. Only for programs that link the world's generator (krvg_worldgen).
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/general_control.h"
#include "data/vb.h"
#include "decisions/game_session.h"
#include "decisions/parameter_tables.h"
#include "decisions/queue.h"
#include "decisions/quotes.h"
#include "engine/automatic_decisions.h"
#include "engine/company_session.h"
#include "engine/daily_step.h"
#include "engine/executor.h"
#include "engine/game_context.h"
#include "engine/quotation_step.h"
#include "world_author.h"

namespace krvg::testing {

// Authors the world into ctx.AppFolder and starts the game there as the program does: reset, the
// control file, the parameter tables, the exchange quotes and the price-index schedule, every
// corporation's session on 31 December of the base year, and the own corporation's live file read.
inline void StartAuthoredGame(GameContext& ctx) {
  world::AuthorWorld(ctx.AppFolder);
  ResetGameFiles(ctx);
  ReadGeneralControlFile(ctx, world::kWorldGame, 0);
  ApplyGeneralControl(ctx);
  SetDefaultParameters(ctx);
  FillParameterTables(ctx);
  InitExchangeQuotes(ctx);
  GeneratePriceIndexTable(ctx, ctx.NumberOfRegions);
  ctx.GameDate = DateSerial(ctx.BaseYear, 12, 31);
  for (int c = 1; c <= ctx.NumberOfCorporations; ++c) StartCompanySession(ctx, c);
  ReadCompanyFile(ctx, kLiveSlot, kLivePeriod, ctx.OwnCorporation);
}

// One game day as the clock and the heartbeat work it, at a few minutes past midnight: the
// automatic decisions every two days (lastAutomaticRun keeps the last), the daily step, the due
// decisions, the batches in production and a quotation step.
inline void PlayAuthoredDay(GameContext& ctx, double day, double& lastAutomaticRun) {
  ctx.GameDate = day + 0.003;
  ctx.CurrentQuarter = static_cast<int16_t>((Year(day) - ctx.BaseYear - 1) * 4 + (Month(day) - 1) / 3 + 1);
  while (ctx.PriceTableIndex < ctx.PriceTableCount - 1 &&
         static_cast<float>(Int(ctx.PriceIndexTable[static_cast<size_t>(ctx.PriceTableIndex)][0])) <
             static_cast<float>(ctx.GameDate))
    ++ctx.PriceTableIndex;
  if (ctx.GameDate > lastAutomaticRun + 2.0) {
    lastAutomaticRun = ctx.GameDate;
    for (int c = 1; c <= ctx.NumberOfCorporations; ++c) MakeAutomaticDecisions(ctx, c);
  }
  RunDailySimulationStep(ctx);
  ExecuteDueDecisions(ctx);
  const int queued = ctx.Decisions.DecisionQueueCount();
  for (int b = 0; b < queued && b < ctx.Decisions.DecisionQueueCount(); ++b) {
    const DecisionQueueEntry e = ctx.Decisions.DecisionQueue[static_cast<size_t>(b)];
    if (e.Code == 61) RunStandingDecision(ctx, e.Corporation, e.ListIndex);
  }
  MoveBourseQuotes(ctx);
  ctx.LastQuarterSeen = ctx.CurrentQuarter;
}

}  // namespace krvg::testing
