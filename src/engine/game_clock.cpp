#include "engine/game_clock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "data/text_helpers.h"
#include "engine/game_context.h"
#include "engine/heartbeat.h"

namespace krvg {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The slot lengths in the texts the game keeps them in.
const char* SlotLengthText(int option) {
  switch (option) {
    case 0: return "00:05:00";
    case 1: return "00:10:00";
    case 2: return "00:30:00";
    case 3: return "01:00:00";
    default: return "00:02:00";
  }
}

// Appends slots until slot s exists, each as long as the last one laid out.
void EnsureSlot(GameContext& ctx, int s) {
  QuarterSlots& slots = ctx.Slots;
  if (s < 0) throw std::out_of_range("no quarter slot " + std::to_string(s));
  if (slots.StartSeconds.empty() || slots.StartSeconds.size() != slots.EndSeconds.size())
    throw std::out_of_range("the quarter slots are not laid out");
  const size_t need = static_cast<size_t>(s) + 1;
  while (slots.StartSeconds.size() < need) {
    const double lastStart = slots.StartSeconds.back();
    const double lastEnd = slots.EndSeconds.back();
    slots.StartSeconds.push_back(lastEnd);
    slots.EndSeconds.push_back(lastEnd + (lastEnd - lastStart));
  }
}

}  // namespace

double QuarterSlotLength(int gameSpeedOption) { return ParseTimeHMS(SlotLengthText(gameSpeedOption)); }

void AnchorGameClock(GameContext& ctx) {
  if (ctx.Slots.Anchored) return;
  ctx.Slots.AnchorTime = ctx.Clock().Now();
  ctx.Slots.AnchorSeconds = ctx.Clock().MonotonicSeconds();
  ctx.Slots.Anchored = true;
}

double ClockSeconds(GameContext& ctx) {
  AnchorGameClock(ctx);
  return ctx.Clock().MonotonicSeconds() - ctx.Slots.AnchorSeconds;
}

double ClockNow(GameContext& ctx) {
  const double seconds = ClockSeconds(ctx);
  return ctx.Slots.AnchorTime + seconds / kSecondsPerDay;
}

void LayOutQuarterSlots(GameContext& ctx) {
  // The length in whole seconds, so that slot boundaries add up exactly.
  const double length = std::round(QuarterSlotLength(ctx.GameSpeedOption) * kSecondsPerDay);
  const double start = ClockSeconds(ctx);
  QuarterSlots& slots = ctx.Slots;
  slots.StartSeconds.assign(kLaidOutQuarterSlots, 0.0);
  slots.EndSeconds.assign(kLaidOutQuarterSlots, 0.0);
  slots.StartSeconds[0] = start;
  slots.EndSeconds[0] = start + length;
  for (size_t s = 1; s < kLaidOutQuarterSlots; ++s) {
    slots.StartSeconds[s] = slots.EndSeconds[s - 1];
    slots.EndSeconds[s] = slots.StartSeconds[s] + length;
  }
}

bool QuarterSlotsLaidOut(const GameContext& ctx) { return !ctx.Slots.StartSeconds.empty(); }

double QuarterStartSeconds(GameContext& ctx, int s) {
  EnsureSlot(ctx, s);
  return ctx.Slots.StartSeconds[static_cast<size_t>(s)];
}

double QuarterEndSeconds(GameContext& ctx, int s) {
  EnsureSlot(ctx, s);
  return ctx.Slots.EndSeconds[static_cast<size_t>(s)];
}

double QuarterStartTimes(GameContext& ctx, int s) {
  return ctx.Slots.AnchorTime + QuarterStartSeconds(ctx, s) / kSecondsPerDay;
}

double QuarterEndTimes(GameContext& ctx, int s) {
  return ctx.Slots.AnchorTime + QuarterEndSeconds(ctx, s) / kSecondsPerDay;
}

void Timer3Tick(GameContext& ctx) {
  ctx.CentralTime = ctx.Clock().Now();
  const double t = ClockSeconds(ctx);

  if (!QuarterSlotsLaidOut(ctx) || t < QuarterStartSeconds(ctx, 0)) {
    // Before the game starts the clock stands at the last day of quarter 0.
    ctx.CurrentQuarter = 0;
    ctx.GameDate = LastDayOfQuarter(ctx, 0);
  } else {
    // Once slot 0 has started the game is in quarter 1 at least, even when the first tick comes
    // after slot 0 has already ended (the quarters are then caught up one a tick).
    if (ctx.CurrentQuarter < 1) ctx.CurrentQuarter = 1;
    if (t > QuarterEndSeconds(ctx, ctx.CurrentQuarter - 1)) ++ctx.CurrentQuarter;
    const int q = ctx.CurrentQuarter;
    const int s = q - 1;
    const double start = QuarterStartSeconds(ctx, s);
    const double end = QuarterEndSeconds(ctx, s);
    if (t >= start && end != start) {
      // The date runs from 00:00 of the quarter's first day at the slot's start to 00:00 of its
      // last day at the slot's end, and never beyond it while the clock catches up quarters.
      const double first = FirstDayOfQuarter(ctx, q);
      const double last = LastDayOfQuarter(ctx, q);
      const double share = std::min(1.0, (t - start) / (end - start));
      ctx.GameDate = first + (last - first) * share;
    }
  }

  // The heartbeat at most once a real second.
  const double second = std::floor(t);
  if (second > ctx.Heartbeat.LastHeartbeatSecond) {
    ctx.Heartbeat.LastHeartbeatSecond = second;
    RunClockHeartbeat(ctx);
  }

  // The price-index schedule moves on by one row a tick while the game date has passed the
  // current row's day (compared in single precision, as the schedule holds its dates).
  const int index = ctx.PriceTableIndex;
  if (index >= 0 && index < ctx.PriceTableCount - 1 && static_cast<size_t>(index) < ctx.PriceIndexTable.size()) {
    const float rowDay = std::floor(ctx.PriceIndexTable[static_cast<size_t>(index)][0]);
    if (rowDay < static_cast<float>(ctx.GameDate)) ++ctx.PriceTableIndex;
  }
}

void Timer1Tick(GameContext& ctx) {
  if (ctx.CurrentQuarter > 1000 || ctx.CurrentQuarter < 0) ctx.CurrentQuarter = 1;
  ctx.Hooks().RefreshClockPanel();
  RunClockHeartbeat(ctx);
}

void Timer2Tick(GameContext& ctx) { ctx.Hooks().RefreshLogoAndMemoIcons(); }

}  // namespace krvg
