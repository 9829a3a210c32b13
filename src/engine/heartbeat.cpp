#include "engine/heartbeat.h"

#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <ios>
#include <memory>
#include <string>

#include "data/files.h"
#include "data/text_helpers.h"
#include "data/vb.h"
#include "decisions/decision_model.h"
#include "engine/game_clock.h"
#include "engine/game_context.h"
#include "engine/heartbeat_procedures.h"
#include "engine/step_snapshot.h"

namespace krvg {

namespace {

// What a fault met on a data file says after the sentence's opening ("the data file "...": ..."),
// or "" for a fault that is not one of a data file.
std::string DataFileFaultWords(const std::exception& e) {
  if (dynamic_cast<const DataFileError*>(&e)) return std::string("the data file ") + e.what();
  if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e))
    return "the data file \"" + fs->path1().string() + "\": " + fs->code().message();
  if (dynamic_cast<const std::ios_base::failure*>(&e)) return std::string("a data file cannot be used: ") + e.what();
  return {};
}

constexpr const char* kCannotGoOn = "The game cannot go on: ";

// Thrown once the program has been told to end: unwinds the heartbeat without running more.
struct HeartbeatStopped {};

// Marks a heartbeat under way for as long as it runs, whatever way it leaves.
class RunningMark {
 public:
  explicit RunningMark(HeartbeatState& state) : state_(state) { state_.Running = true; }
  ~RunningMark() { state_.Running = false; }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;

 private:
  HeartbeatState& state_;
};

// Adds to what the player reads the files that hold work the others do not (a set the disk would
// not put back), unless the fault named them already: whatever the game ends on, the player
// learns which files are ahead of the rest.
void NameFilesLeftAhead(const FileStore& files, std::string& message) {
  if (!files.HalfWritten()) return;
  const std::string note = HalfWrittenFault("", files.HalfWrittenFiles());
  if (message.find(note) == std::string::npos) message += note;
}

// Stops the clock and has the program end. A game stopped in the middle of its work, on a data
// file or on any other fault, writes nothing more: the changes of the work under way are dropped,
// not written half done over a game day whose work never finished, and the files keep what the
// writes before it left (a set left in part named).
void StopGame(GameContext& ctx, std::string message, int status) {
  ctx.ClockRunning = false;
  FileStore& files = ctx.Files();
  NameFilesLeftAhead(files, message);
  files.Forget();
  ReleaseDataFiles(ctx);
  ctx.ExitStatus = status;
  ctx.Hooks().EndProgram(message, status);
}

// A data file that was in use or could not be written: the player waits 2 to 10 seconds (the
// hourglass meanwhile) and the work is done again.
void WaitAfterFileError(GameContext& ctx) {
  ctx.Hooks().SetBusyPointer(true);
  const double seconds = 2.0 + CInt(8.0 * ctx.Random().Next());
  ctx.Clock().Sleep(seconds);
  ctx.Hooks().SetBusyPointer(false);
}

// Ends the file store's mark however the work leaves.
class SnapshotRelease {
 public:
  SnapshotRelease(StepSnapshot& snapshot, GameContext& ctx) : snapshot_(snapshot), ctx_(ctx) {}
  ~SnapshotRelease() { snapshot_.Release(ctx_); }
  SnapshotRelease(const SnapshotRelease&) = delete;
  SnapshotRelease& operator=(const SnapshotRelease&) = delete;

 private:
  StepSnapshot& snapshot_;
  GameContext& ctx_;
};

// A wait after a file fault whose random draw is put back: the game goes on drawing what it would
// have drawn without the fault.
void WaitKeepingDraws(GameContext& ctx) {
  std::unique_ptr<IRandom::State> state;
  const bool kept = ctx.Random().SaveState(state);
  WaitAfterFileError(ctx);
  if (kept && state) ctx.Random().RestoreState(*state);
}

// Runs the heartbeat's work of one call, then writes its files when the work says so. Work that
// fails on a data file is done again after a wait, from the state it started from (files, memory
// and random numbers: StepSnapshot), so that nothing is done twice and no random number it drew is
// lost; after kFileRetries tries the game stops, naming the file. Work whose state cannot be put
// back stops the game at once. Every other fault passes on. gameDay: whether the work may run a
// game day (StepSnapshot::Take).
//
// Files that the file system would not let the store put back after a failed write hold the
// work's new bytes already (FileStore::HalfWritten): starting again from the old state would do
// the work twice over them. The work is whole in memory then, so after the wait only its files are
// written again; if they still fail, the game stops naming every file left ahead of the others.
template <class Step>
void Attempt(GameContext& ctx, bool gameDay, Step&& step) {
  std::shared_ptr<StepSnapshot>& kept = ctx.Heartbeat.Snapshot;
  if (!kept) kept = std::make_shared<StepSnapshot>();
  const std::shared_ptr<StepSnapshot> snapshot = kept;
  snapshot->Take(ctx, gameDay);
  const SnapshotRelease release(*snapshot, ctx);
  FileStore& files = ctx.Files();
  bool worked = false;  // the work is done in memory; what is left is writing its files
  bool write = false;
  for (int attempt = 0;; ++attempt) {
    std::string message;
    try {
      if (!worked) {
        write = step();
        worked = true;
      }
      if (write) files.Flush();
      return;
    } catch (const DamagedFileError& e) {
      // Waiting does not mend a damaged file: the game stops at once.
      StopGame(ctx, kCannotGoOn + DataFileFaultWords(e), kFileErrorExitStatus);
      throw HeartbeatStopped{};
    } catch (const std::exception& e) {
      const std::string words = DataFileFaultWords(e);
      if (words.empty()) throw;  // not a data file's: it passes on
      message = kCannotGoOn + words;
    }
    if (attempt >= kFileRetries) {
      StopGame(ctx, message, kFileErrorExitStatus);
      throw HeartbeatStopped{};
    }
    // Work that cannot start again from where it started would do part of itself twice.
    const bool restorable = snapshot->CanRestore(ctx);
    if (!restorable && worked && files.HalfWritten()) {
      WaitKeepingDraws(ctx);
      continue;
    }
    // The wait's random number goes back with the rest: the work draws what it drew the first time.
    if (restorable) WaitAfterFileError(ctx);
    if (!restorable || !snapshot->Restore(ctx)) {
      std::fprintf(stderr, "krvg: the heartbeat's work that failed on a data file cannot be put back as it started\n");
      StopGame(ctx, message, kFileErrorExitStatus);
      throw HeartbeatStopped{};
    }
    worked = false;
  }
}

// The daily simulation step of the game date's day, then the decisions due that day.
void RunGameDay(GameContext& ctx) {
  CallRunDailySimulationStep(ctx);
  CallExecuteDueDecisions(ctx);
}

// The automatic decisions of every corporation, when the game date is more than two game days
// past their last run.
void RunAutomaticDecisionsWhenDue(GameContext& ctx) {
  HeartbeatState& hb = ctx.Heartbeat;
  if (!(ctx.GameDate > hb.LastAutomaticRunDate + 2.0)) return;
  hb.LastAutomaticRunDate = ctx.GameDate;
  for (int c = 1; c <= ctx.NumberOfCorporations; ++c) CallMakeAutomaticDecisions(ctx, c);
}

// Every production batch in progress (code 61) moves on to the game date, in queue order; the
// count is taken once, before the loop.
void AdvanceProduction(GameContext& ctx) {
  const auto& queue = ctx.Decisions.DecisionQueue;
  const size_t count = queue.size();
  for (size_t b = 0; b < count && b < queue.size(); ++b) {
    const DecisionQueueEntry entry = queue[b];
    if (entry.Code != static_cast<uint8_t>(DecisionKind::ProductionRunning)) continue;
    CallRunStandingDecision(ctx, entry.Corporation, entry.ListIndex);
  }
}

// The days between the last day that had its daily work and the game date's day: each gets its
// daily step, its due decisions and its production progress, in order, at noon of that day and
// in the quarter it belongs to. Afterwards the game date and the quarter are the clock's again.
void CatchUpMissedDays(GameContext& ctx) {
  HeartbeatState& hb = ctx.Heartbeat;
  const auto today = static_cast<int32_t>(Int(ctx.GameDate));
  if (hb.LastProcessedDay <= 0 || today - hb.LastProcessedDay <= 1) return;

  const double clockDate = ctx.GameDate;
  const int16_t clockQuarter = ctx.CurrentQuarter;
  struct Restore {
    GameContext& ctx;
    double date;
    int16_t quarter;
    ~Restore() {
      ctx.GameDate = date;
      ctx.CurrentQuarter = quarter;
    }
  } restore{ctx, clockDate, clockQuarter};

  for (int32_t day = hb.LastProcessedDay + 1; day < today; ++day) {
    ctx.GameDate = day + 0.5;
    const int16_t quarter = QuarterOfDate(ctx, ctx.GameDate);
    ctx.CurrentQuarter = quarter < clockQuarter ? quarter : clockQuarter;
    ctx.Hooks().NewGameDay();
    hb.LastProcessedDay = day;
    RunGameDay(ctx);
    AdvanceProduction(ctx);
    // The next day sees this day's quarter as the one seen before it.
    ctx.LastQuarterSeen = ctx.CurrentQuarter;
  }
}

// The heartbeat's work of one call, done again as a whole after a fault on a data file: the game
// work and the quotation step. Whether its files are to be written now, which Attempt does last
// so that nothing after it can fail.
bool Work(GameContext& ctx) {
  // A damaged data file that a window's decision met stops the game as one met here would.
  if (ctx.DamagedFileMet) std::rethrow_exception(ctx.DamagedFileMet);

  HeartbeatState& hb = ctx.Heartbeat;
  const int32_t dayBefore = hb.LastProcessedDay;

  // ---- game work, once the first quarter has started ----
  if (ctx.CurrentQuarter > 0) {
    CatchUpMissedDays(ctx);

    const auto today = static_cast<int32_t>(Int(ctx.GameDate));
    const bool newDay = today != hb.LastProcessedDay;
    // The automatic decisions come before the day's work, except on the day that opens a new
    // quarter: that day's work writes the snapshot of the quarter just ended, which must hold the
    // books as they stood at its end. Decisions taken on the new quarter's first day (a loan
    // paid out, a market fee) belong to the new quarter, so they wait until the snapshot is out.
    const bool opensQuarter = newDay && ctx.LastQuarterSeen > 0 && ctx.LastQuarterSeen < ctx.CurrentQuarter;
    if (!opensQuarter) RunAutomaticDecisionsWhenDue(ctx);

    if (newDay) {
      // The price chart and the calendar are refreshed before the day's simulation.
      ctx.Hooks().NewGameDay();
      hb.LastProcessedDay = today;
      RunGameDay(ctx);
    }

    if (opensQuarter) RunAutomaticDecisionsWhenDue(ctx);

    AdvanceProduction(ctx);
  }

  // ---- quotation step ----
  if (ctx.CurrentQuarter > 0) {
    const int s = ctx.CurrentQuarter - 1;
    const double now = ClockSeconds(ctx);
    const double start = QuarterStartSeconds(ctx, s);
    if (now >= start) {
      // The real time of one game day divided by the steps a day, never less than 5 seconds.
      double interval = 0.0;
      if (ctx.BourseUpdatesPerDay > 0) {
        interval = (QuarterEndSeconds(ctx, s) - start) / (ctx.BourseUpdatesPerDay * 90.0);
        if (interval < 5.0) interval = 5.0;
      }
      if (now >= hb.LastQuoteStepSeconds + interval) {
        CallMoveBourseQuotes(ctx);
        hb.LastQuoteStepSeconds = now;
        ctx.Hooks().QuotationStep();
      }
    }
  }

  // ---- the files: written once, at the end of a game day's work, and at once while part of
  // an earlier write (a decision's) is on the disk without the rest ----
  const FileStore& files = ctx.Files();
  return files.HasChanges() &&
         (hb.LastProcessedDay != dayBefore || !files.KeepsBetweenSteps() || files.HalfWritten());
}

void Beat(GameContext& ctx) {
  const int16_t quarterSeenBefore = ctx.LastQuarterSeen;
  const bool gameDay = ctx.CurrentQuarter > 0 && static_cast<int32_t>(Int(ctx.GameDate)) != ctx.Heartbeat.LastProcessedDay;
  Attempt(ctx, gameDay, [&] { return Work(ctx); });

  // ---- new quarter ----
  if (quarterSeenBefore < ctx.CurrentQuarter) ctx.Hooks().QuarterChanged();
  ctx.LastQuarterSeen = ctx.CurrentQuarter;

  // ---- the window on show: state, clock hands, badge, icon ----
  ctx.Hooks().HeartbeatTick();
}

}  // namespace

void RunClockHeartbeat(GameContext& ctx) {
  if (!ctx.ClockRunning) return;
  if (ctx.Heartbeat.Running) return;  // a heartbeat is under way further up the call stack
  RunningMark mark(ctx.Heartbeat);
  const FileStore::Step step(ctx.Files());
  try {
    Beat(ctx);
  } catch (const HeartbeatStopped&) {
    // The program has been told to end; nothing more runs.
  } catch (const std::exception& e) {
    std::fprintf(stderr, "krvg: the game stopped on a fault in the engine: %s\n", e.what());
    StopGame(ctx, kEngineFaultMessage, kEngineErrorExitStatus);
  } catch (...) {
    std::fprintf(stderr, "krvg: the game stopped on an unknown fault in the engine\n");
    StopGame(ctx, kEngineFaultMessage, kEngineErrorExitStatus);
  }
}

std::string ReleaseDataFiles(GameContext& ctx) {
  FileStore& files = ctx.Files();
  std::string fault;
  if (ctx.DamagedFileMet) {
    // The next heartbeat would have stopped the game on the damaged file and written nothing: the
    // end of the program does the same.
    try {
      std::rethrow_exception(ctx.DamagedFileMet);
    } catch (const std::exception& e) {
      fault = kCannotGoOn + DataFileFaultWords(e);
    }
  } else {
    // A program that ends from inside a heartbeat's work (a box a window showed as the heartbeat
    // refreshed it) takes that work back first: the files get what the last whole heartbeat left.
    if (ctx.Heartbeat.Running && files.CanTakeBack()) files.TakeBack();
    try {
      files.Flush();
    } catch (const std::exception& e) {
      std::string words = DataFileFaultWords(e);
      if (words.empty()) words = std::string("a data file cannot be written: ") + e.what();
      words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));  // a sentence of its own
      fault = std::string(kEndFileFaultMessage) +
              (files.HalfWritten() ? "Its files keep the game as it was last saved, but for the files named at the end, "
                                     "which hold newer bytes. "
                                   : "Its files keep the game as it was last saved. ") +
              words;
    }
  }
  // What could not be written whole is not written at all: the files keep what the writes before
  // it left.
  if (!fault.empty()) {
    NameFilesLeftAhead(files, fault);
    files.Forget();
  }
  files.KeepBetweenSteps(false);
  return fault;
}

void ResetHeartbeat(GameContext& ctx) {
  HeartbeatProcedures procedures = std::move(ctx.Heartbeat.Procedures);
  ctx.Heartbeat = HeartbeatState{};
  ctx.Heartbeat.Procedures = std::move(procedures);
  ctx.LastQuarterSeen = 0;
}

}  // namespace krvg
