// The engine procedures the heartbeat drives, each either the stand-in a test put into
// ctx.Heartbeat.Procedures or, when there is none, the game's own.
#pragma once

namespace krvg {

class GameContext;

void CallMakeAutomaticDecisions(GameContext& ctx, int corporation);
void CallRunDailySimulationStep(GameContext& ctx);
void CallExecuteDueDecisions(GameContext& ctx);
void CallRunStandingDecision(GameContext& ctx, int corporation, int listIndex);
void CallMoveBourseQuotes(GameContext& ctx);

}  // namespace krvg
