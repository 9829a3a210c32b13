#include "engine/heartbeat_procedures.h"

#include "engine/automatic_decisions.h"
#include "engine/daily_step.h"
#include "engine/executor.h"
#include "engine/game_context.h"
#include "engine/quotation_step.h"

namespace krvg {

void CallMakeAutomaticDecisions(GameContext& ctx, int corporation) {
  const auto& p = ctx.Heartbeat.Procedures.MakeAutomaticDecisions;
  if (p) p(ctx, corporation); else MakeAutomaticDecisions(ctx, corporation);
}

void CallRunDailySimulationStep(GameContext& ctx) {
  const auto& p = ctx.Heartbeat.Procedures.RunDailySimulationStep;
  if (p) p(ctx); else RunDailySimulationStep(ctx);
}

void CallExecuteDueDecisions(GameContext& ctx) {
  const auto& p = ctx.Heartbeat.Procedures.ExecuteDueDecisions;
  if (p) p(ctx); else ExecuteDueDecisions(ctx);
}

void CallRunStandingDecision(GameContext& ctx, int corporation, int listIndex) {
  const auto& p = ctx.Heartbeat.Procedures.RunStandingDecision;
  // The heartbeat passes the corporation and list index of a production queue entry.
  if (p) p(ctx, corporation, listIndex); else RunStandingDecision(ctx, corporation, listIndex);
}

void CallMoveBourseQuotes(GameContext& ctx) {
  const auto& p = ctx.Heartbeat.Procedures.MoveBourseQuotes;
  if (p) p(ctx); else MoveBourseQuotes(ctx);
}

}  // namespace krvg
