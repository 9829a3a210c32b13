/*
 * Checks RunClockHeartbeat, both called directly and through Timer3Tick; the fixture's procedures
 * append a line to log, so each test compares the order of calls. A heartbeat does nothing while
 * ClockRunning is false and only tends the window before quarter 1. Otherwise it runs each game
 * day once, in order, with automatic decisions per corporation, the daily step, the due decisions,
 * the queue's code 61 entries and bourse quotes, while the hooks report new days, quotation steps
 * and quarter changes. Data file faults are waited out and the work is redone from a restored
 * start; faults that cannot be undone, or any other fault, end the program with an exit status.
 */
#include "engine/heartbeat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/dates.h"
#include "data/file_store.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "engine/game_clock.h"
#include "engine/game_context.h"
#include "support/fakes.h"
#include "support/refused_write.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

using ::testing::ElementsAre;
using testing::FakeClock;
using testing::RecordingUiHooks;
using testing::ScriptedRandom;

// A running game clock whose engine procedures only write what they were asked into a log:
// "auto 2", "daily 40909 q1/0" (the day, CurrentQuarter / LastQuarterSeen), "due 40909",
// "run 1,4" (corporation, list index), "quotes".
class HeartbeatTest : public ::testing::Test {
 protected:
  HeartbeatTest() : clock(DateSerial(2024, 5, 6) + TimeSerial(10, 0, 0)) {
    ctx.SetClock(&clock);
    ctx.SetHooks(&hooks);
    ctx.SetRandom(&random);
    ctx.BaseYear = 2011;
    ctx.NumberOfCorporations = 3;
    ctx.BourseUpdatesPerDay = 1;
    // The daily and due procedures also run a test's own action after logging, which is how faults
    // and nested calls are injected.
    HeartbeatProcedures& p = ctx.Heartbeat.Procedures;
    p.MakeAutomaticDecisions = [this](GameContext&, int c) { log.push_back("auto " + std::to_string(c)); };
    p.RunDailySimulationStep = [this](GameContext& g) {
      // The entry holds CurrentQuarter and LastQuarterSeen as the step sees them, so tests can
      // tell which quarter a day ran in.
      log.push_back("daily " + Day(g) + " q" + std::to_string(g.CurrentQuarter) + "/" + std::to_string(g.LastQuarterSeen));
      if (daily) daily();
    };
    p.ExecuteDueDecisions = [this](GameContext& g) {
      log.push_back("due " + Day(g));
      if (due) due();
    };
    p.RunStandingDecision = [this](GameContext&, int c, int i) {
      log.push_back("run " + std::to_string(c) + "," + std::to_string(i));
    };
    p.MoveBourseQuotes = [this](GameContext& g) {
      log.push_back("quotes");
      // Records the clock's seconds at each quotation step for the spacing checks.
      quoteTimes.push_back(ClockSeconds(g));
    };
  }

  // The whole day number: GameDate with its time of day dropped.
  static std::string Day(const GameContext& g) { return std::to_string(static_cast<int>(std::floor(g.GameDate))); }

  // Start-up's last steps: the slots for the speed, quarter 0, the clock running.
  void Start(int speed) {
    ctx.GameSpeedOption = static_cast<uint8_t>(speed);
    // Quarter 0's last day, then the layout, as start-up leaves the game; the first tick moves it
    // to 1 January 2012 in quarter 1.
    ctx.GameDate = LastDayOfQuarter(ctx, 0);
    LayOutQuarterSlots(ctx);
    ctx.ClockRunning = true;
  }

  // Timer3 on its 250 ms steps for the given real seconds.
  void Run(double seconds) {
    // lround keeps 0.25 s at exactly one tick despite floating-point division.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.25)); ++i) {
      clock.Advance(0.25);
      Timer3Tick(ctx);
    }
  }

  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& entry : log)
      if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
  }
  int Count(const std::vector<std::string>& calls, const std::string& what) const {
    int n = 0;
    for (const std::string& c : calls) n += c == what;
    return n;
  }

  FakeClock clock;
  RecordingUiHooks hooks;
  ScriptedRandom random;
  GameContext ctx;
  std::vector<std::string> log;
  std::vector<double> quoteTimes;
  std::function<void()> daily;
  std::function<void()> due;
};

TEST_F(HeartbeatTest, WithTheClockStoppedNothingChanges) {
  Start(0);
  // Stopping the clock after Start shows the check comes first: neither the ticks nor a direct
  // call touches the log, the hooks or the heartbeat's dates.
  ctx.ClockRunning = false;
  Run(10.0);
  RunClockHeartbeat(ctx);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(hooks.calls.empty());
  EXPECT_EQ(ctx.Heartbeat.LastProcessedDay, 0);
  EXPECT_EQ(ctx.Heartbeat.LastAutomaticRunDate, 0.0);
  EXPECT_EQ(ctx.LastQuarterSeen, 0);
}

TEST_F(HeartbeatTest, BeforeTheFirstQuarterOnlyTheWindowIsTended) {
  ctx.ClockRunning = true;
  // With no slots laid out and quarter 0, the heartbeat only reports HeartbeatTick.
  ctx.CurrentQuarter = 0;
  RunClockHeartbeat(ctx);
  EXPECT_TRUE(log.empty());
  EXPECT_THAT(hooks.calls, ElementsAre("HeartbeatTick"));
}

TEST_F(HeartbeatTest, TheFirstHeartbeatOfQuarterOneRunsEverythingAndASecondOnTheSameDayOnlyTheWindow) {
  Start(0);
  Run(0.25);
  // Automatic decisions for corporations 1 to 3, then the daily step and due decisions for 40909
  // (1 January 2012), then quotes; LastQuarterSeen is still 0 during the daily step and becomes 1
  // afterwards.
  EXPECT_THAT(log, ElementsAre("auto 1", "auto 2", "auto 3", "daily 40909 q1/0", "due 40909", "quotes"));
  EXPECT_THAT(hooks.calls, ElementsAre("NewGameDay", "QuotationStep", "QuarterChanged", "HeartbeatTick"));
  EXPECT_EQ(ctx.LastQuarterSeen, 1);

  log.clear();
  hooks.clear();
  Run(1.0);  // the next whole second, still 1 January (a day lasts 3.3 s)
  EXPECT_EQ(std::floor(ctx.GameDate), 40909.0);
  // The heartbeat at 1 s finds the day already processed, so only the window is tended.
  EXPECT_TRUE(log.empty());
  EXPECT_THAT(hooks.calls, ElementsAre("HeartbeatTick"));
}

TEST_F(HeartbeatTest, AutomaticDecisionsRunWhenTheDateIsMoreThanTwoGameDaysPastTheLastRun) {
  Start(3);
  ctx.CurrentQuarter = 1;
  auto beatAt = [&](double date) {
    ctx.GameDate = date;
    RunClockHeartbeat(ctx);
    return static_cast<int>(Only("auto").size());
  };
  const double jan1 = DateSerial(2012, 1, 1);
  // The first call runs all three corporations and records the date as LastAutomaticRunDate.
  EXPECT_EQ(beatAt(jan1 + TimeSerial(0, 10, 0)), 3);
  EXPECT_EQ(beatAt(jan1 + 2 + TimeSerial(0, 10, 0)), 3);  // exactly two days later: not yet
  // Two days and one minute after the last run is more than two days, so three more calls make
  // six.
  EXPECT_EQ(beatAt(jan1 + 2 + TimeSerial(0, 11, 0)), 6);
  EXPECT_EQ(ctx.Heartbeat.LastAutomaticRunDate, jan1 + 2 + TimeSerial(0, 11, 0));
}

TEST_F(HeartbeatTest, QuotationStepsFollowTheRealLengthOfAGameDayButNeverSoonerThanFiveSeconds) {
  struct Case {
    int speed;
    double interval;
  };
  // Speed 2 spreads 1800 s over about 91 days, some 19.8 s a game day, and the steps come 20 s
  // apart; speed 3 gives 40 s. Speeds 0 and 4 have shorter days and are held to the five-second
  // floor.
  for (const Case& c : std::vector<Case>{{3, 40.0}, {2, 20.0}, {0, 5.0}, {4, 5.0}}) {
    SCOPED_TRACE(c.speed);
    quoteTimes.clear();
    GameContext g;
    g.SetClock(&clock);
    g.SetRandom(&random);
    g.BaseYear = 2011;
    g.BourseUpdatesPerDay = 1;
    // The fixture's procedures are copied so this context's quote steps land in quoteTimes too.
    g.Heartbeat.Procedures = ctx.Heartbeat.Procedures;
    g.GameSpeedOption = static_cast<uint8_t>(c.speed);
    LayOutQuarterSlots(g);
    g.ClockRunning = true;
    for (int i = 0; i < 4 * 200; ++i) {  // 200 seconds
      clock.Advance(0.25);
      Timer3Tick(g);
    }
    // The first step comes with the first heartbeat (0.25 s); the heartbeats after it fall on
    // whole seconds, so the intervals are exact from the second step on.
    ASSERT_GE(quoteTimes.size(), 4u);
    EXPECT_EQ(quoteTimes[0], 0.25);
    // Starting at index 2 skips the gap between the step at 0.25 s and the first whole-second one.
    for (size_t k = 2; k < quoteTimes.size(); ++k) EXPECT_EQ(quoteTimes[k] - quoteTimes[k - 1], c.interval);
  }
}

TEST_F(HeartbeatTest, RunningBatchesMoveOnEveryHeartbeatInQueueOrder) {
  Start(0);
  auto& queue = ctx.Decisions.DecisionQueue;
  // Entries with code 61 run a standing decision with their corporation and list index on each
  // heartbeat; the code 6 entry does not.
  queue.push_back({41000.0f, 61, 1, 4});
  queue.push_back({41000.0f, 6, 2, 0});
  queue.push_back({41000.5f, 61, 3, 7});
  Run(0.25);
  // Run(1.0) adds the heartbeat at 1 s, so each code 61 entry runs twice, in queue order each
  // time.
  Run(1.0);
  EXPECT_THAT(Only("run"), ElementsAre("run 1,4", "run 3,7", "run 1,4", "run 3,7"));
}

TEST_F(HeartbeatTest, EveryGameDayRunsOnceInOrderAndEachQuarterOpensOnItsFirstDay) {
  Start(0);
  // At about 3.3 s a game day, 605 s reach quarter 3's slot, so every day from 1 January to past 1
  // July must appear.
  Run(2 * 300.0 + 5.0);  // two five-minute quarters and the start of the third
  std::vector<std::string> days;
  // substr(6, 5) takes the day number after "daily ".
  for (const std::string& entry : Only("daily")) days.push_back(entry.substr(6, 5));
  ASSERT_FALSE(days.empty());
  const int first = std::stoi(days.front());
  EXPECT_EQ(first, 40909);
  // Consecutive numbers with no gaps or repeats, even across the slot ends.
  for (size_t k = 0; k < days.size(); ++k) ASSERT_EQ(std::stoi(days[k]), first + static_cast<int>(k));
  EXPECT_GE(std::stoi(days.back()), static_cast<int>(DateSerial(2012, 7, 1)));

  // The last day of a quarter, reached only at its slot's end, still runs in its quarter; the
  // next day sees the quarter change.
  EXPECT_EQ(Count(log, "daily 40999 q1/1"), 1);  // 31 March 2012
  EXPECT_EQ(Count(log, "daily 41000 q2/1"), 1);  // 1 April 2012
  EXPECT_EQ(Count(log, "daily 41090 q2/2"), 1);  // 30 June 2012
  EXPECT_EQ(Count(log, "daily 41091 q3/2"), 1);  // 1 July 2012
  // Every day's due decisions right after its daily step.
  for (size_t k = 0; k + 1 < log.size(); ++k)
    if (log[k].rfind("daily", 0) == 0) {
      EXPECT_EQ(log[k + 1], "due " + log[k].substr(6, 5));
    }
  // Quarter changes come at the first tick, on 1 April and on 1 July.
  EXPECT_EQ(Count(hooks.calls, "QuarterChanged"), 3);
  // One NewGameDay per day run.
  EXPECT_EQ(Count(hooks.calls, "NewGameDay"), static_cast<int>(days.size()));
}

TEST_F(HeartbeatTest, OnTheDayThatOpensAQuarterTheDaysWorkComesBeforeTheAutomaticDecisions) {
  Start(0);
  while (Count(log, "daily 40999 q1/1") == 0) Run(0.25);  // through 31 March's work
  // Due again from the first heartbeat of 1 April on, not before.
  ctx.Heartbeat.LastAutomaticRunDate = DateSerial(2012, 3, 29) + 0.5;
  log.clear();
  while (Count(log, "due 41000") == 0) Run(0.25);
  // With the last run at 29 March noon, more than two days have passed on 1 April, and its
  // automatic decisions come after the new quarter's daily step and due decisions.
  EXPECT_THAT(log, ElementsAre("daily 41000 q2/1", "due 41000", "auto 1", "auto 2", "auto 3", "quotes"));
}

TEST_F(HeartbeatTest, AfterAStallEveryDayPassedRunsInOrderBeforeTheDayOfTheClock) {
  Start(0);
  Run(0.25);
  log.clear();
  // 60 s at about 3.3 s a game day moves the clock 18 days on from 1 January.
  clock.Advance(60.0);  // the machine slept: 18 game days
  Timer3Tick(ctx);
  const int today = static_cast<int>(std::floor(ctx.GameDate));
  EXPECT_EQ(today, 40909 + 18);
  std::vector<std::string> expected;
  // Each passed day from 2 January runs only its daily step and due decisions; the clock's own day
  // then gets automatic decisions, its daily step, due decisions and quotes.
  for (int d = 40910; d < today; ++d) {
    expected.push_back("daily " + std::to_string(d) + " q1/1");
    expected.push_back("due " + std::to_string(d));
  }
  expected.insert(expected.end(), {"auto 1", "auto 2", "auto 3"});
  expected.push_back("daily " + std::to_string(today) + " q1/1");
  expected.push_back("due " + std::to_string(today));
  expected.push_back("quotes");
  EXPECT_EQ(log, expected);
  EXPECT_EQ(ctx.CurrentQuarter, 1);
  // After the catch-up GameDate is the clock's date again, a fraction of a day into today.
  EXPECT_GT(ctx.GameDate, today + 0.0);
  EXPECT_LT(ctx.GameDate, today + 0.5);  // the clock's own date again, not the catch-up's noon
}

TEST_F(HeartbeatTest, AHeartbeatCalledWhileOneRunsReturnsAtOnce) {
  Start(0);
  // The daily step calls the heartbeat again from inside; the nested call must return without
  // running anything, so the day runs once and one HeartbeatTick is reported.
  daily = [&] { RunClockHeartbeat(ctx); };
  Run(0.25);
  EXPECT_EQ(Only("daily").size(), 1u);
  EXPECT_EQ(Count(hooks.calls, "HeartbeatTick"), 1);
  // Running is cleared when the outer heartbeat finishes.
  EXPECT_FALSE(ctx.Heartbeat.Running);
}

TEST_F(HeartbeatTest, AFileErrorIsWaitedOutAndTheCallsWorkIsDoneAgainFromWhereItStarted) {
  Start(0);
  // One number for both waits: the wait's number goes back with the rest of the generator.
  random.Push(0.5);  // 2 + 4 = 6 seconds
  int failures = 2;
  daily = [&] {
    // The first two tries throw and the third passes, so the work from the automatic decisions on
    // appears three times.
    if (failures-- > 0) throw DataFileError("Company_Filebquo.krvg", "in use");
  };
  Run(0.25);
  EXPECT_THAT(log, ElementsAre("auto 1", "auto 2", "auto 3", "daily 40909 q1/0",  //
                               "auto 1", "auto 2", "auto 3", "daily 40909 q1/0",  //
                               "auto 1", "auto 2", "auto 3", "daily 40909 q1/0", "due 40909", "quotes"));
  // Two waits of 6 s each.
  EXPECT_EQ(clock.sleptTotal(), 12.0);
  // The pushed number is still there after both waits drew it.
  EXPECT_EQ(random.remaining(), 1u);
  // Each wait shows the busy pointer and takes it down again.
  EXPECT_EQ(Count(hooks.calls, "SetBusyPointer(1)"), 2);
  EXPECT_EQ(Count(hooks.calls, "SetBusyPointer(0)"), 2);
  EXPECT_EQ(Count(hooks.calls, "HeartbeatTick"), 1);
  EXPECT_TRUE(ctx.ClockRunning);
  // The day counts as processed once the third try succeeds.
  EXPECT_EQ(ctx.Heartbeat.LastProcessedDay, 40909);
}

// A generator that cannot give its state back.
class StatelessRandom : public IRandom {
 public:
  // SaveState returning false gives a generator whose draws cannot be put back, so a retry could
  // not start from the same state.
  double Next() override { return 0.5; }
  void reseedFromClock() override {}
  bool SaveState(std::unique_ptr<State>&) const override { return false; }
  bool RestoreState(const State&) override { return false; }
};

TEST_F(HeartbeatTest, WorkThatCannotBePutBackAsItStartedIsNotDoneAgainButStopsTheGame) {
  struct Case {
    const char* what;
    bool statelessRandom;  // the generator cannot give its state back
    bool flushFirst;       // the work wrote its files to the disk before the fault
  };
  // Two ways the start cannot be restored: a generator without state, or files already flushed to
  // disk before the fault.
  for (const Case& c : {Case{"generator", true, false}, Case{"files", false, true}}) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    StatelessRandom stateless;
    GameContext g;
    RecordingUiHooks seen;
    std::vector<std::string> calls;
    g.SetClock(&clock);
    g.SetHooks(&seen);
    if (c.statelessRandom) g.SetRandom(&stateless);
    else g.SetRandom(&random);
    g.BaseYear = 2011;
    g.GameSpeedOption = 0;
    g.GameDate = LastDayOfQuarter(g, 0);
    LayOutQuarterSlots(g);
    g.ClockRunning = true;
    g.Heartbeat.Procedures.RunDailySimulationStep = [&](GameContext& game) {
      calls.push_back("daily");
      if (c.flushFirst) {
        game.Files().Write(folder.path() / "a.krvg", BinaryImage());
        game.Files().Flush();
      }
      // Thrown on the first try in both cases; the heartbeat must stop rather than wait and retry.
      throw DataFileError(folder.path() / "decisions_pricesb.krvg", "the file cannot be read: Permission denied");
    };
    clock.Advance(0.25);
    Timer3Tick(g);
    EXPECT_THAT(calls, ElementsAre("daily"));
    EXPECT_FALSE(g.ClockRunning);
    EXPECT_EQ(g.ExitStatus, kFileErrorExitStatus);
    // No busy pointer, so no wait happened.
    EXPECT_EQ(Count(seen.calls, "SetBusyPointer(1)"), 0);
    ASSERT_FALSE(seen.calls.empty());
    // EndProgram with status 1 and the file's path in the message.
    EXPECT_THAT(seen.calls.back(), ::testing::StartsWith("EndProgram(1: "));
    EXPECT_THAT(seen.calls.back(), ::testing::HasSubstr("decisions_pricesb.krvg"));
  }
}

TEST_F(HeartbeatTest, AFileThatKeepsFailingEndsTheProgramNamingIt) {
  Start(0);
  // One scripted number for each wait before the last try gives up.
  for (int i = 0; i < kFileRetries; ++i) random.Push(0.3);
  daily = [] { throw DataFileError("Files/Company Files/Company_Filebquo.krvg", "cannot be written"); };
  Run(0.25);
  // kFileRetries waits mean kFileRetries + 1 tries of the daily step.
  EXPECT_EQ(Only("daily").size(), static_cast<size_t>(kFileRetries + 1));
  EXPECT_FALSE(ctx.ClockRunning);
  EXPECT_EQ(ctx.ExitStatus, kFileErrorExitStatus);
  ASSERT_FALSE(hooks.calls.empty());
  EXPECT_THAT(hooks.calls.back(), ::testing::StartsWith("EndProgram(1: "));
  EXPECT_THAT(hooks.calls.back(), ::testing::HasSubstr("Company_Filebquo.krvg"));
  // The window tick never comes, since the heartbeat ends the program instead.
  EXPECT_EQ(Count(hooks.calls, "HeartbeatTick"), 0);

  const size_t calls = hooks.calls.size();
  // With the clock stopped, later ticks record nothing more.
  Run(5.0);
  EXPECT_EQ(hooks.calls.size(), calls);
}

TEST_F(HeartbeatTest, ADamagedFileAWindowsDecisionMetEndsTheProgramAtTheNextHeartbeat) {
  Start(0);
  // A DamagedFileError left in DamagedFileMet by a window's decision is raised at the next
  // heartbeat, before any day runs.
  ctx.DamagedFileMet = std::make_exception_ptr(DamagedFileError("Files/Company Files/decisions_pricesb.krvg", "is a folder"));
  Run(0.25);
  EXPECT_FALSE(ctx.ClockRunning);
  EXPECT_EQ(ctx.ExitStatus, kFileErrorExitStatus);
  EXPECT_THAT(hooks.calls.back(), ::testing::HasSubstr("decisions_pricesb.krvg\": is a folder"));
  EXPECT_TRUE(Only("daily").empty());
}

// A window's decision between two heartbeats whose set the disk left in part: a.krvg holds the new
// bytes, b.krvg the old, and both changes wait in the store, which holds the files between
// heartbeats as a running game does. What comes next writes the set whole at once, or keeps its
// own fault and names a.krvg to the player.
TEST_F(HeartbeatTest, ASetLeftInPartIsWrittenByTheNextHeartbeatAndNamedWhenTheGameEnds) {
  namespace fs = std::filesystem;
  // Heartbeat keeps the same game day, NewDay moves GameDate one day on before the heartbeat, and
  // Quit stops the clock and calls ReleaseDataFiles.
  enum class Next { Heartbeat, NewDay, Quit };
  struct Case {
    const char* name;
    Next next;
    // Sets the fault up: the folder, the disk's refusals, the daily step.
    std::function<void(const fs::path&, std::optional<FileSwapLimits>&, GameContext&)> fault;
    bool running;                   // the clock still runs
    int days;                       // the daily step's tries
    bool waited;
    std::vector<std::string> told;  // in what the player reads
  };
  const auto day = [](const fs::path& folder) { return folder / "day.krvg"; };
  const std::string ahead = "they hold the new bytes: \"{a}\"";  // {a}: the path of a.krvg
  const std::vector<Case> cases = {
      {"a heartbeat within the game day", Next::Heartbeat, {}, true, 0, false, {}},
      {"a file refused at every try of the day", Next::NewDay,
       [&](const fs::path& folder, std::optional<FileSwapLimits>&, GameContext&) {
         daily = [folder] { throw DataFileError(folder / "Company_Filebquo.krvg", "in use"); };
       },
       false, kFileRetries + 1, true, {"Company_Filebquo.krvg\": in use", ahead}},
      // The day's flush: a and b exchanged, the day's new file refused and both moves taken back.
      {"the day's own write refused whole", Next::NewDay,
       [&](const fs::path& folder, std::optional<FileSwapLimits>& limits, GameContext& g) {
         // Refusing the third move fails the day's first flush; after the wait the second try
         // writes it, hence two daily tries and the clock still running.
         daily = [&g, file = day(folder)] { g.Files().Write(file, BinaryImage()); };
         limits.emplace().refusedTries = {3};
       },
       true, 2, true, {}},
      {"a folder at the twin of the day's file", Next::NewDay,
       [&](const fs::path& folder, std::optional<FileSwapLimits>&, GameContext& g) {
         // A folder where day.krvg's twin goes cannot be waited out, so the game ends after one
         // try without a wait.
         fs::create_directory(testing::TwinOf(day(folder)));
         daily = [&g, file = day(folder)] { g.Files().Write(file, BinaryImage()); };
       },
       false, 1, false, {"day.krvg.tmp\": is a folder", ahead}},
      {"a quit after a window's decision met a damaged file", Next::Quit,
       [](const fs::path& folder, std::optional<FileSwapLimits>&, GameContext& g) {
         g.DamagedFileMet = std::make_exception_ptr(DamagedFileError(folder / "decisions_pricesb.krvg", "is cut short"));
       },
       false, 0, false, {"The game cannot go on: the data file \"", "decisions_pricesb.krvg\": is cut short", ahead}},
      {"a quit whose write is refused", Next::Quit,
       [](const fs::path& folder, std::optional<FileSwapLimits>& limits, GameContext&) {
         // refused names a file the disk refuses on every move, here b.krvg, so the quit's write
         // of the set fails.
         limits.emplace().refused = folder / "b.krvg";
       },
       false, 0, false, {kEndFileFaultMessage, "files named at the end, which hold newer bytes", "b.krvg\": ", ahead}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const fs::path a = folder.path() / "a.krvg", b = folder.path() / "b.krvg";
    // Both files start with four bytes, so the set left in part can be told from the whole.
    testing::WriteWholeFile(a, "aaaa");
    testing::WriteWholeFile(b, "bbbb");
    // Two scripted draws for any waits.
    ScriptedRandom draws({0.5, 0.5});
    RecordingUiHooks seen;
    GameContext g;
    g.SetClock(&clock);
    g.SetHooks(&seen);
    g.SetRandom(&draws);
    g.BaseYear = 2011;
    g.Heartbeat.Procedures = ctx.Heartbeat.Procedures;
    g.GameDate = LastDayOfQuarter(g, 0);
    LayOutQuarterSlots(g);
    g.ClockRunning = true;
    // The store keeps file images between steps, so the set left in part stays pending after the
    // decision.
    g.Files().KeepBetweenSteps(true);
    clock.Advance(0.25);
    Timer3Tick(g);  // the first game day
    daily = nullptr;
    {
      // The decision's own step: a gets AAAA and b BBBBBB, both marked written, then flushed under
      // refusals.
      const FileStore::Step decision(g.Files());
      for (const auto& [file, text] : {std::pair{a, std::string("AAAA")}, std::pair{b, std::string("BBBBBB")}}) {
        g.Files().Edit(file).PutText(0, text, text.size());
        g.Files().Written(file);
      }
      FileSwapLimits limits;
      limits.refusedTries = {2, 3, 5};  // b refused, a's move back too; once more, b again
      // The flush throws HalfWrittenError, leaving a with the new bytes on disk and b with the
      // old.
      EXPECT_THROW(g.Files().Flush(), HalfWrittenError);
    }
    ASSERT_TRUE(g.Files().HalfWritten());
    ASSERT_EQ(testing::ReadWholeFile(a), "AAAA");

    log.clear();
    const double slept = clock.sleptTotal();
    std::optional<FileSwapLimits> limits;
    // Each case sets its fault up only after the set is left in part.
    if (c.fault) c.fault(folder.path(), limits, g);
    std::string told;
    if (c.next == Next::Quit) {
      g.ClockRunning = false;
      told = ReleaseDataFiles(g);
    } else {
      if (c.next == Next::NewDay) g.GameDate += 1.0;
      RunClockHeartbeat(g);
      // The message the player reads is the last hook call, EndProgram's.
      if (!g.ClockRunning) told = seen.calls.back();
    }
    // The refusals end before the files are checked.
    limits.reset();
    daily = nullptr;

    EXPECT_EQ(g.ClockRunning, c.running);
    EXPECT_EQ(static_cast<int>(Only("daily").size()), c.days);
    EXPECT_EQ(clock.sleptTotal() > slept, c.waited);
    for (std::string words : c.told) {
      // {a} is replaced by a.krvg's full path before the search.
      if (const size_t at = words.find("{a}"); at != std::string::npos) words.replace(at, 3, a.string());
      EXPECT_THAT(told, ::testing::HasSubstr(words));
    }
    if (c.running) {
      // When the game goes on, the set has been written whole: nothing waits and b holds its six
      // new bytes.
      EXPECT_FALSE(g.Files().HalfWritten()) << "the set still waits";
      EXPECT_EQ(testing::ReadWholeFile(b), "BBBBBB");
    }
  }
}

TEST_F(HeartbeatTest, AnyOtherFaultEndsTheProgramWithTheGamesMessageAndADiagnostic) {
  Start(0);
  // An exception that is not a data file fault.
  daily = [] { throw std::out_of_range("unit 25 of a table of 21"); };
  ::testing::internal::CaptureStderr();
  Run(0.25);
  const std::string diagnostic = ::testing::internal::GetCapturedStderr();
  // The fault's own text goes to standard error, while the player gets the game's fixed message
  // with status 2.
  EXPECT_THAT(diagnostic, ::testing::HasSubstr("unit 25 of a table of 21"));
  EXPECT_FALSE(ctx.ClockRunning);
  EXPECT_EQ(ctx.ExitStatus, kEngineErrorExitStatus);
  EXPECT_EQ(hooks.calls.back(), "EndProgram(2: One Corporation has been deleted.)");
  // The due decisions never run after a failed daily step.
  EXPECT_TRUE(Only("due").empty());
}

}  // namespace
}  // namespace krvg
