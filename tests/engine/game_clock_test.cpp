/*
 * Checks how Timer3Tick turns real time into game time once LayOutQuarterSlots has laid out
 * back-to-back slots, one per quarter, starting at the clock's seconds at that moment, with a
 * length set by GameSpeedOption. Slot s holds quarter s + 1. GameDate runs linearly from the
 * quarter's first day to its last across the slot, and a quarter that lags its slot moves on by
 * one per tick. The fixture empties the heartbeat procedures, so ticks move only the clock's own
 * fields. Timer1Tick and Timer2Tick are checked for the hooks they call.
 */
#include "engine/game_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/dates.h"
#include "data/text_helpers.h"
#include "engine/game_context.h"
#include "support/fakes.h"

namespace krvg {
namespace {

using testing::FakeClock;
using testing::RecordingUiHooks;

// A game context at the moment start-up lays out the slots, with BaseYear 2011.
class GameClockTest : public ::testing::Test {
 protected:
  GameClockTest() : clock(DateSerial(2024, 3, 30) + TimeSerial(22, 0, 0)) {
    ctx.SetClock(&clock);
    ctx.SetHooks(&hooks);
    // BaseYear 2011 puts quarter 0 in 2011 and quarter 1 at 1 January 2012, which the date checks
    // below rely on.
    ctx.BaseYear = 2011;
    // The heartbeat's game work is not under test here.
    HeartbeatProcedures& p = ctx.Heartbeat.Procedures;
    // Each procedure is replaced by one that does nothing, so a tick that reaches the heartbeat
    // changes no game state beyond the clock.
    p.MakeAutomaticDecisions = [](GameContext&, int) {};
    p.RunDailySimulationStep = [](GameContext&) {};
    p.ExecuteDueDecisions = [](GameContext&) {};
    p.RunStandingDecision = [](GameContext&, int, int) {};
    p.MoveBourseQuotes = [](GameContext&) {};
  }

  void LayOut(int speed) {
    ctx.GameSpeedOption = static_cast<uint8_t>(speed);
    // The date is set to quarter 0's last day before the layout, as start-up leaves it; the layout
    // takes the clock's current seconds as slot 0's start, so every later TickAfter is measured
    // from here.
    ctx.GameDate = LastDayOfQuarter(ctx, 0);
    LayOutQuarterSlots(ctx);
  }

  // Moves real time on and lets Timer3 tick.
  void TickAfter(double seconds) {
    // Advance moves the time the slots are measured against; SetNow, used below, moves only the
    // machine's clock as the game sees it.
    clock.Advance(seconds);
    Timer3Tick(ctx);
  }

  FakeClock clock;
  RecordingUiHooks hooks;
  GameContext ctx;
};

TEST_F(GameClockTest, GameDateRunsLinearlyThroughTheQuarterOfTheRunningSlot) {
  LayOut(2);  // 30-minute quarters
  // A tick with no time passed already leaves quarter 0 for quarter 1 at its first day.
  TickAfter(0.0);
  EXPECT_EQ(ctx.CurrentQuarter, 1);
  EXPECT_EQ(ctx.GameDate, DateSerial(2012, 1, 1));

  TickAfter(15 * 60);  // half the slot: 45 of the 90 days from 1 January to 31 March 2012
  EXPECT_EQ(ctx.CurrentQuarter, 1);
  // Quarter 1 runs 90 days, from 40909 on 1 January to 31 March 2012; 900 of 1800 seconds gives
  // 40909 + 45 = 40954.
  EXPECT_EQ(ctx.GameDate, 40954.0);
  EXPECT_EQ(ctx.GameDate, DateSerial(2012, 2, 15));
}

TEST_F(GameClockTest, LastDayIsReachedOnlyAtTheSlotsEndAndTheNextTickIsInTheNextQuarter) {
  LayOut(0);  // 5-minute quarters
  TickAfter(300.0);  // exactly the end of slot 0
  EXPECT_EQ(ctx.CurrentQuarter, 1);
  EXPECT_EQ(ctx.GameDate, DateSerial(2012, 3, 31));

  // At 300.25 s the tick is 0.25 s into slot 1, about 0.08 of quarter 2's 91 days, so the date
  // lies between 1 and 2 April.
  TickAfter(0.25);
  EXPECT_EQ(ctx.CurrentQuarter, 2);
  EXPECT_GT(ctx.GameDate, DateSerial(2012, 4, 1));
  EXPECT_LT(ctx.GameDate, DateSerial(2012, 4, 2));
}

TEST_F(GameClockTest, BeforeTheSlotsAreLaidOutTheGameStandsAtTheEndOfQuarterZero) {
  // A date set before the layout is overwritten: with no slots the tick pins the game to the last
  // day of quarter 0 but still copies the machine's time into CentralTime.
  ctx.GameDate = 12345.0;
  Timer3Tick(ctx);
  EXPECT_EQ(ctx.CurrentQuarter, 0);
  EXPECT_EQ(ctx.GameDate, DateSerial(2011, 12, 31));
  EXPECT_EQ(ctx.CentralTime, clock.Now());
}

TEST_F(GameClockTest, AStalledClockCatchesUpOneQuarterATickAndKeepsTheDateInsideTheQuarter) {
  LayOut(0);
  TickAfter(1.0);
  // At 911 s the clock is 11 s into slot 3, which holds quarter 4; from quarter 1 that takes three
  // ticks, and each tick before the last leaves the date on the last day of the quarter it
  // reached.
  TickAfter(3 * 300.0 + 10.0);  // now in slot 3, the clock still in quarter 1
  EXPECT_EQ(ctx.CurrentQuarter, 2);
  EXPECT_EQ(ctx.GameDate, LastDayOfQuarter(ctx, 2));
  TickAfter(0.25);
  EXPECT_EQ(ctx.CurrentQuarter, 3);
  EXPECT_EQ(ctx.GameDate, LastDayOfQuarter(ctx, 3));
  TickAfter(0.25);
  EXPECT_EQ(ctx.CurrentQuarter, 4);
  // The last step lands 10.5 s into the 300 s slot, about 3.5% of the quarter, roughly 3.2 days
  // past its first day, hence the bound of four.
  EXPECT_GT(ctx.GameDate, FirstDayOfQuarter(ctx, 4));
  EXPECT_LT(ctx.GameDate, FirstDayOfQuarter(ctx, 4) + 4.0);
  TickAfter(0.25);
  // Quarter 4 is the slot's own quarter, so a further tick does not run ahead of real time.
  EXPECT_EQ(ctx.CurrentQuarter, 4);
}

TEST_F(GameClockTest, AFirstTickAfterSlotZeroHasEndedStillStartsTheGame) {
  LayOut(0);
  // At 400 s the clock is in slot 1; the very first tick goes straight to its quarter 2 instead of
  // stopping at quarter 1 as a catch-up would.
  TickAfter(400.0);
  EXPECT_EQ(ctx.CurrentQuarter, 2);
  EXPECT_EQ(QuarterOfDate(ctx, ctx.GameDate), 2);
}

TEST_F(GameClockTest, SlotsTouchAndHaveTheLengthOfTheSpeedOption) {
  struct Case {
    int speed;
    double seconds;
  };
  // Speeds 0 to 3 give 5, 10, 30 and 60 minute slots; speed 4 gives two minutes, and so does the
  // unlisted value 9.
  for (const Case& c : std::vector<Case>{{0, 300}, {1, 600}, {2, 1800}, {3, 3600}, {4, 120}, {9, 120}}) {
    SCOPED_TRACE(c.speed);
    // A fresh context per case; only the clock is shared with the fixture.
    GameContext g;
    g.SetClock(&clock);
    g.GameSpeedOption = static_cast<uint8_t>(c.speed);
    LayOutQuarterSlots(g);
    const double start = QuarterStartSeconds(g, 0);
    EXPECT_EQ(start, ClockSeconds(g));
    // Each slot starts exactly where the one before ends, so no real time falls between quarters.
    for (int s = 1; s < kLaidOutQuarterSlots; ++s) ASSERT_EQ(QuarterStartSeconds(g, s), QuarterEndSeconds(g, s - 1));
    // The end of slot 99 is 100 slots after the start; at speed 2 that is 100 × 1800 = 180000 s.
    EXPECT_EQ(QuarterEndSeconds(g, 99) - start, 100 * c.seconds);
    EXPECT_EQ(g.Slots.StartSeconds.size(), 100u);
  }
}

TEST_F(GameClockTest, ThirtyMinuteSlotNinetyNineEndsFiftyHoursAfterTheLayout) {
  LayOut(2);
  const double laidOut = clock.Now();
  // QuarterEndTimes and QuarterStartTimes are in days like the clock's Now, so the gap times 24 is
  // in hours: 100 × 0.5 h = 50 h.
  EXPECT_NEAR((QuarterEndTimes(ctx, 99) - laidOut) * 24.0, 50.0, 1e-6);
  EXPECT_NEAR(QuarterStartTimes(ctx, 0), laidOut, 1e-9);
}

TEST_F(GameClockTest, QuartersBeyondTheHundredthGetSlotsOfTheSameLength) {
  LayOut(4);  // two-minute quarters
  // Advancing without ticking stalls the game: the clock ends 12000 s in, at the start of slot
  // 100, which holds quarter 101.
  clock.Advance(100 * 120.0);
  // Catching up from quarter 1 to 101 takes 100 ticks, one quarter each; the ten extra ticks show
  // it stops there.
  for (int i = 0; i < 110; ++i) TickAfter(0.25);  // the clock catches up to quarter 101
  EXPECT_EQ(ctx.CurrentQuarter, 101);
  EXPECT_EQ(QuarterOfDate(ctx, ctx.GameDate), 101);
  // Slot 100 is the first beyond the 100 laid out and still gets the 120 s length.
  EXPECT_EQ(QuarterEndSeconds(ctx, 100) - QuarterStartSeconds(ctx, 100), 120.0);
  TickAfter(120.0);
  EXPECT_EQ(ctx.CurrentQuarter, 102);
  // Reaching quarter 102 has grown the slot vector past its first 100 entries.
  EXPECT_GE(ctx.Slots.StartSeconds.size(), 102u);
  // Slots far beyond the vector are still answered, at slot 0's start plus index × length: 150 ×
  // 120 = 18000 s.
  EXPECT_EQ(QuarterStartSeconds(ctx, 150), QuarterStartSeconds(ctx, 0) + 150 * 120.0);
  // A negative slot, or a context whose slots were never laid out, throws std::out_of_range.
  EXPECT_THROW(QuarterStartSeconds(ctx, -1), std::out_of_range);
  GameContext empty;
  EXPECT_THROW(QuarterEndSeconds(empty, 0), std::out_of_range);
}

TEST_F(GameClockTest, AChangeOfTheMachinesClockDoesNotMoveTheGame) {
  LayOut(0);
  TickAfter(150.0);
  const double date = ctx.GameDate;
  clock.SetNow(clock.Now() - 1.0 / 24.0);  // the clocks go back an hour
  Timer3Tick(ctx);
  EXPECT_EQ(ctx.CurrentQuarter, 1);
  EXPECT_EQ(ctx.GameDate, date);
  clock.SetNow(clock.Now() + 2.0);  // or forward by two days
  Timer3Tick(ctx);
  EXPECT_EQ(ctx.CurrentQuarter, 1);
  EXPECT_EQ(ctx.GameDate, date);
  EXPECT_EQ(ctx.CentralTime, clock.Now());  // the panels still show the machine's time
}

TEST_F(GameClockTest, Timer3CallsTheHeartbeatOncePerRealSecond) {
  LayOut(0);
  ctx.ClockRunning = true;
  for (int i = 0; i < 40; ++i) TickAfter(0.25);  // 0.25 s to 10 s: the whole seconds 0 to 10
  int beats = 0;
  for (const std::string& call : hooks.calls) beats += call == "HeartbeatTick";
  // The tick at 0.25 s counts for second 0, and each tick that reaches a whole second adds one
  // more, so 40 ticks give eleven heartbeats.
  EXPECT_EQ(beats, 11);
}

TEST_F(GameClockTest, ThePriceIndexScheduleMovesOnOneRowATickWhileItsDayHasPassed) {
  LayOut(0);
  ctx.PriceTableCount = 3;
  ctx.PriceIndexTable[0][0] = static_cast<float>(DateSerial(2012, 1, 1));
  ctx.PriceIndexTable[1][0] = static_cast<float>(DateSerial(2012, 1, 2));
  ctx.PriceIndexTable[2][0] = static_cast<float>(DateSerial(2012, 1, 3));
  TickAfter(0.0);  // 1 January 00:00: row 0's day has not passed
  EXPECT_EQ(ctx.PriceTableIndex, 0);
  // 10/90 of the 300 s slot is 33.3 s, ten of quarter 1's 90 days after 1 January; rows 0 and 1
  // have both passed, yet the index moves only to 1.
  TickAfter(300.0 * 10 / 90);  // 11 January
  EXPECT_EQ(ctx.PriceTableIndex, 1);
  TickAfter(0.25);
  EXPECT_EQ(ctx.PriceTableIndex, 2);
  TickAfter(0.25);
  EXPECT_EQ(ctx.PriceTableIndex, 2);  // the last row stays
}

TEST_F(GameClockTest, Timer1KeepsTheQuarterInRangeAndRefreshesThePanelBeforeTheHeartbeat) {
  LayOut(0);
  ctx.ClockRunning = true;
  // A quarter far above any slot is brought back into range first: 1001 becomes 1 here.
  ctx.CurrentQuarter = 1001;
  Timer1Tick(ctx);
  EXPECT_EQ(ctx.CurrentQuarter, 1);
  ASSERT_GE(hooks.calls.size(), 2u);
  // The clock panel is refreshed first and the heartbeat comes last; ClockRunning is set so the
  // heartbeat has work to report.
  EXPECT_EQ(hooks.calls.front(), "RefreshClockPanel");
  EXPECT_EQ(hooks.calls.back(), "HeartbeatTick");
  hooks.clear();
  // hooks.clear() makes the comparison exact: Timer2 only refreshes the logo and memo icons.
  Timer2Tick(ctx);
  EXPECT_EQ(hooks.calls, std::vector<std::string>{"RefreshLogoAndMemoIcons"});
}

}  // namespace
}  // namespace krvg
