// The headless game runner: plays a game without windows through the program's own start-up,
// timers and heartbeat. It lays out a fresh program folder with the world's files, starts the
// game with a login as Alpha at the chosen quarter length, then drives the main window's timer
// handlers with a clock of its own in steps of 250 ms (Timer3 and Timer2 every step, Timer1 after
// 1 s and then every 1.2 s) until the game has played the days or quarters asked for. The game's
// random numbers come from one generator seeded with the given seed and never reseeded from the
// clock, so two runs with one seed write identical files.
//
// A tool for tests and benchmarks, not a feature of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_context.h"

namespace krvg::headless {

struct Options {
  std::filesystem::path Folder;  // the program folder; created, or emptied first
  uint32_t Seed = 0;
  int Days = 0;      // play this many game days (each with its daily step) ...
  int Quarters = 0;  // ... or until the game has passed this many quarters
  int Speed = 0;     // GameSpeedOption: 0 five-minute quarters, 1 ten, 2 thirty, 3 an hour, 4 two
  // The real time between two timer steps, in milliseconds. The program's timers tick every
  // 250 ms; a test may take longer steps, as long as every game day still gets a heartbeat.
  int StepMilliseconds = 250;
};

// Reads exactly: --folder DIR --seed N (--days D | --quarters Q) [--speed K]. Returns "" and
// fills the options, or the fault in words.
std::string ParseCommandLine(const std::vector<std::string>& arguments, Options& options);
inline constexpr const char* kUsage =
    "usage: krvg_headless --folder DIR --seed N (--days D | --quarters Q) [--speed K]";

struct Summary {
  int ExitStatus = 0;      // 0 when the game played to the end asked for
  std::string Failure;     // why not, otherwise
  int GameDays = 0;        // game days that had their daily step
  int Quarters = 0;        // quarters played to their end
  long Heartbeats = 0;
  double WallSeconds = 0;  // the whole run, start-up included
  double StartupToFirstHeartbeatMs = 0;
  double LatencyMedianMs = 0;
  double LatencyP99Ms = 0;
  double LatencyMaxMs = 0;
};

// Creates the folder, or empties it, and authors the world's files into its "Files\Initial
// Files". Refuses the file-system root, the
// home folder and the current folder or any folder above it (std::invalid_argument).
void PrepareProgramFolder(const std::filesystem::path& folder);

// One game without windows in a prepared program folder: the runner's clock, the seeded
// generator and the windows' side that logs in at once and counts game days and heartbeats.
class HeadlessGame {
 public:
  HeadlessGame(const std::filesystem::path& folder, uint32_t seed, int speed);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // The program's start-up; false when the game did not start (Failure() says why).
  bool Start();
  // Moves real time on by one step and lets the timers tick that are due: Timer3 and Timer2
  // every step, Timer1 after 1 s and then every 1.2 s. Each handler call that ran a heartbeat is
  // reported to onHeartbeat with its wall time in milliseconds.
  void Step(int milliseconds, const std::function<void(double)>& onHeartbeat = {});

  // Whether the heartbeat's wait after a file error moves the runner's clock on by its length, as
  // the real wait lets real time pass (the default), or takes no time, so that a game with a file
  // fault keeps the time line of the same game without it.
  void SetWaitsTakeTime(bool take);

  GameContext& Context() { return ctx_; }
  int GameDays() const;
  long Heartbeats() const;
  const std::string& Failure() const;

 private:
  struct Services;
  std::unique_ptr<Services> services_;
  GameContext ctx_;
  long long elapsedMs_ = 0;
  long long nextTimer1Ms_ = 1000;
};

// Plays the game the options ask for.
Summary RunGame(const Options& options);

// "game days 720, quarters 8, heartbeats 4321, wall time 1.234 s, heartbeat latency median 0.050
// ms, p99 0.400 ms, max 1.200 ms"
std::string FormatSummary(const Summary& summary);

}  // namespace krvg::headless
