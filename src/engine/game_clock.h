// The game clock: real time is cut into slots, one per game quarter, and while slot s runs the
// game date moves linearly through quarter s + 1. The main window's three timers drive everything
// that happens without a click: Timer3 maps real time onto CurrentQuarter and GameDate, calls the
// heartbeat once a second and moves the price-index schedule on; Timer1 refreshes the clock panel
// and calls the heartbeat too; Timer2 reloads the logo and blinks the memo icons. The handlers are
// here, without windows: the program's timers and the headless runner call the same code.
//
// Real time for the clock is the program's monotonic clock (IClock::MonotonicSeconds), counted
// from an anchor taken at start-up: a daylight-saving change or a corrected system clock never
// makes a quarter longer, shorter or run twice. The date serials shown on the panels are the
// anchor's date plus the seconds passed.
#pragma once

#include <cstdint>
#include <string>

namespace krvg {

class GameContext;

// The slots start-up lays out; later ones are appended with the same length as the game reaches
// them, so the clock never runs out.
inline constexpr int kLaidOutQuarterSlots = 100;

// Timer intervals of the main window, in seconds.
inline constexpr double kTimer3Interval = 0.25;
inline constexpr double kTimer2Interval = 0.25;
inline constexpr double kTimer1FirstInterval = 1.0;
inline constexpr double kTimer1Interval = 1.2;

// The real length of one quarter for a GameSpeedOption, as a fraction of a day: 0 five minutes,
// 1 ten, 2 thirty, 3 an hour, any other value two minutes.
double QuarterSlotLength(int gameSpeedOption);

// Takes the anchor of the clock (the real date-time and the monotonic reading of this moment)
// unless it has been taken already.
void AnchorGameClock(GameContext& ctx);
// Seconds of real time since the anchor (the anchor is taken first when missing).
double ClockSeconds(GameContext& ctx);
// The same moment as a date serial on the anchor's scale.
double ClockNow(GameContext& ctx);

// Lays out slots 0 to 99 for GameSpeedOption: slot 0 starts now, each slot starts where the one
// before ends. The first quarter therefore starts at once.
void LayOutQuarterSlots(GameContext& ctx);
// Whether start-up has laid the slots out.
bool QuarterSlotsLaidOut(const GameContext& ctx);
// Start and end of slot s in clock seconds. A slot beyond those laid out is appended (with all
// the slots before it) with the length of the last one. Throws std::out_of_range for s < 0 or
// when the slots are not laid out.
double QuarterStartSeconds(GameContext& ctx, int s);
double QuarterEndSeconds(GameContext& ctx, int s);
// The same as date serials (what the clock panel shows): QuarterStartTimes(s), QuarterEndTimes(s).
double QuarterStartTimes(GameContext& ctx, int s);
double QuarterEndTimes(GameContext& ctx, int s);

// ---- the timers --------------------------------------------------------------------------
// Timer3 (every 250 ms): CentralTime, CurrentQuarter and GameDate from real time; the heartbeat
// when the clock has moved on to a new whole second; one row of the price-index schedule when
// the game date has passed the current row's day.
void Timer3Tick(GameContext& ctx);
// Timer1 (1 s for its first tick, then every 1.2 s): keeps CurrentQuarter in its range, has the
// main window refresh its clock panel (RefreshClockPanel: the real date and time, the quarter,
// QuarterStartTimes and QuarterEndTimes of its slot and the share of the slot passed on the
// clock's seconds) and calls the heartbeat.
void Timer1Tick(GameContext& ctx);
// Timer2 (every 250 ms): the main window reloads the logo and blinks the memo icons.
void Timer2Tick(GameContext& ctx);

}  // namespace krvg
