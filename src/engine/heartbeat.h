// The game's pulse. The main window's timers call RunClockHeartbeat about once a second; each call
// advances whatever is due at the current game date and tells the window on show what happened:
//
//  - the game days passed since the last call, in order: each runs the daily simulation step and
//    then the decisions that have fallen due (the clock may jump several days at once after a
//    stall, and the last day of each quarter is reached only at its slot's very end; no day is
//    ever left out, so every quarter gets its period bookings and its snapshot);
//  - the automatic decisions of every corporation, when the game date is more than two game days
//    past their last run;
//  - the production batches in progress, on every call;
//  - the quotation step, at most once per real game day of the running quarter and never sooner
//    than 5 seconds after the last one;
//  - the window refreshes (NewGameDay, QuotationStep, QuarterChanged, HeartbeatTick).
//
// The data files a call changes are written once, whole, when the call has done its game work
// (see file_store.h): every call when the clock runs without the files held between calls, and
// otherwise a call that ran a game day or that finds a set the disk holds in part (a window's
// decision's) waiting. While the clock runs the game holds its files between calls, so that the
// batches in production of the calls in between move on in memory and reach the files with the
// next game day. Between two calls the files on the disk are therefore those of the end of a game
// day's call at the latest: every one whole and readable, and all of one moment but for a set left
// in part, which the next call writes whole.
//
// A call that comes while another one runs (from inside a message box's event loop, say)
// returns at once. A call whose work fails on a data file that cannot be used does its work again
// after a wait of 2 to 10 seconds, a few times (a damaged file stops it at once: waiting does not
// mend it). Each time it starts from the state the call started from: the files as the game holds
// them, everything in memory and the random generator are put back as they were (StepSnapshot),
// so that no decision, day or batch is booked twice and no random number is lost; the game after
// the fault is the game without it (the window refreshes of the work are made again with it).
// Work that cannot be put back so (a generator that cannot give its state back) is not done
// again: the game stops. Nor is work whose files the file system left in part on the disk,
// refusing to put them back (FileStore::HalfWritten): it is whole in memory, and only its files
// are written again after the wait. Work whose own write the disk refused whole is put back and
// done again, whatever an earlier set left waiting. If the file still fails, or if the engine meets any other
// fault, the clock stops and the program ends through UiHooks::EndProgram with the file named
// (and every file left ahead of the others by a write the disk would not put back), or with the
// game's message for a fault and a diagnostic on standard error. A game stopped on a data file or
// on any other fault writes nothing more: its files stay as the writes before it left them (the
// files of a set left in part ahead of the rest, and named), and only the work since then is lost.
// A damaged file that a window's decision met (DamagedFileMet) stops the game at the next call.
//
// The player's own end of the program (quitting, the stop buttons) writes what the heartbeats
// held back, as one set, before the program ends (ReleaseDataFiles): the files then hold the game
// as the last heartbeat left it. Where that set cannot be written, or a window's decision met a
// damaged file, nothing is written: the player is told as of any file fault, the files keep what
// the writes before left (the files a set left in part named), and the program ends with
// kFileErrorExitStatus.
#pragma once

#include <string>

namespace krvg {

class GameContext;

// How often the work of a call that failed on a data file is done again before the game gives up.
inline constexpr int kFileRetries = 3;

// The exit statuses of a game that had to stop.
inline constexpr int kFileErrorExitStatus = 1;
inline constexpr int kEngineErrorExitStatus = 2;

// What the player reads when the engine met a fault other than a data file.
inline constexpr const char* kEngineFaultMessage = "One Corporation has been deleted.";

void RunClockHeartbeat(GameContext& ctx);

// What the player reads first when what the game held cannot be written as the program ends; what
// the files keep and the data file's fault follow.
inline constexpr const char* kEndFileFaultMessage =
    "The game could not save its play since the last game day and ends now. ";

// Writes whatever the heartbeat holds back, as one set (all or none), and stops holding the data
// files between calls: the clock has stopped for good and the program ends. Called between
// heartbeats; from inside one (a box a window showed as the heartbeat refreshed it) the work of
// that heartbeat is taken back first where it can be. Returns "" when the files now hold what the
// game held, else what the player is to read: the data file that could not be written, or the
// damaged file a window's decision met, told as the heartbeat tells it, and the files a set left
// in part (nothing is written then). Either way nothing stays held. A game stopped on a fault has
// dropped what it held first, so this writes nothing more there.
std::string ReleaseDataFiles(GameContext& ctx);

// Clears what the heartbeat keeps from one call to the next (a new game starts). The procedures
// a test put in place stay.
void ResetHeartbeat(GameContext& ctx);

}  // namespace krvg
