/*
 * Plays a game without windows and measures it. PrepareProgramFolder empties a folder and authors
 * the world's files into it. HeadlessGame then wires its own clock, seeded generator and window
 * hooks into one GameContext. Start must succeed before Step, which moves the runner's clock and
 * calls the timer handlers that are due. RunGame loops over Step until the game stops its clock or
 * reaches the days or quarters asked for. It then releases the data files and reduces the timed
 * heartbeats to a Summary.
 */
#include "headless_runner.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "data/dates.h"
#include "data/services.h"
#include "data/system_services.h"
#include "data/vb.h"
#include "engine/game_clock.h"
#include "engine/game_context.h"
#include "engine/heartbeat.h"
#include "engine/startup.h"
#include "world_author.h"

namespace krvg::headless {

namespace fs = std::filesystem;

namespace {

// Real time as the runner makes it pass: nothing moves until the runner moves it, and a wait
// (the heartbeat's pause after a file error) passes at once, moving the clock on by its length
// unless waits are to take no time.
class RunnerClock : public IClock {
 public:
  double Now() const override { return now_; }
  double MonotonicSeconds() const override { return mono_; }
  // With waitsTakeTime false a wait returns at once and leaves both clocks where they were.
  void Sleep(double seconds) override {
    if (waitsTakeTime) Advance(seconds);
  }
  // The two clocks move together but in different units: 1.5 s adds 1.5 to the monotonic seconds
  // and 1.5/86400 to the date, which counts in days.
  void Advance(double seconds) {
    mono_ += seconds;
    now_ += seconds / 86400.0;
  }
  bool waitsTakeTime = true;

 private:
  double now_ = DateSerial(2024, 1, 8) + TimeSerial(9, 0, 0);  // a fixed Monday morning
  double mono_ = 0.0;
};

// The game's one generator, seeded once; reseeding from the clock would make runs differ.
class RunnerRandom : public IRandom {
 public:
  explicit RunnerRandom(uint32_t seed) : inner_(seed) {}
  double Next() override { return inner_.Next(); }
  void reseedFromClock() override {}
  bool SaveState(std::unique_ptr<State>& state) const override { return inner_.SaveState(state); }
  bool RestoreState(const State& state) override { return inner_.RestoreState(state); }

 private:
  StandardRandom inner_;
};

// The windows' side of a game without windows: the login answers at once, and the runner counts
// the game days and heartbeats.
class RunnerHooks : public NullUiHooks {
 public:
  explicit RunnerHooks(int speed) : speed_(speed) {}
  // The login returns the speed given at construction, so start-up gets its answer without
  // waiting.
  int RunIntroductionAndLogin() override { return speed_; }
  // A day's work done again after a file error tells of its day again: each day counts once.
  void NewGameDay() override {
    // Only a day number above every earlier one counts, and lastDay_ only grows. Starting from -1,
    // 41000.2 counts; a repeat at 41000.9 does not, because Int gives 41000 again.
    const double day = Int(game->GameDate);
    if (day > lastDay_) ++days;
    lastDay_ = std::max(lastDay_, day);
  }
  void HeartbeatTick() override { ++heartbeats; }
  // Only records and prints the message; nothing exits here, and RunGame reads it back through
  // Failure().
  void EndProgram(const std::string& message, int exitStatus) override {
    failure = message;
    std::fprintf(stderr, "krvg_headless: %s (status %d)\n", message.c_str(), exitStatus);
  }

  const GameContext* game = nullptr;  // the game whose days are counted
  int days = 0;
  long heartbeats = 0;
  std::string failure;

 private:
  int speed_;
  double lastDay_ = -1.0;
};

// Accepts text only when strtoll consumes all of it without overflow and the value lies in [low,
// high]. "12x" fails because end stops at the x; on failure value is left untouched.
bool ParseWhole(const std::string& text, long long low, long long high, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size() || v < low || v > high) return false;
  value = v;
  return true;
}

// Nearest rank on an already sorted copy: the index is ceil(share × n) − 1. With n = 200 and share
// 0.99 that is 197, the 198th value; with n = 1 and 0.5 it is 0.
double Percentile(std::vector<double> sorted, double share) {
  if (sorted.empty()) return 0.0;
  const size_t index = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

// Compares whole path elements, so /a is above /a/b, but /a/b is not above /a, since other runs
// out first.
bool IsSameOrAbove(const fs::path& folder, const fs::path& other) {
  // folder is other or one of its ancestors
  auto f = folder.begin(), o = other.begin();
  for (; f != folder.end(); ++f, ++o)
    if (o == other.end() || *f != *o) return false;
  return true;
}

}  // namespace

// Options are read as name–value pairs. A repeated name fails the `!flag` test and ends as
// "unexpected argument". The caller's options change only on full success.
std::string ParseCommandLine(const std::vector<std::string>& arguments, Options& options) {
  Options parsed;
  bool folder = false, seed = false, days = false, quarters = false, speed = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    // A trailing name without a value is reported here, before its name is checked, even when the
    // name is unknown.
    if (i + 1 >= arguments.size()) return "no value after " + name;
    const std::string& value = arguments[++i];
    long long n = 0;
    if (name == "--folder" && !folder) {
      if (value.empty()) return "--folder needs a folder";
      parsed.Folder = value;
      folder = true;
    } else if (name == "--seed" && !seed) {
      if (!ParseWhole(value, 0, 4294967295LL, n)) return "--seed takes a whole number from 0 to 4294967295";
      parsed.Seed = static_cast<uint32_t>(n);
      seed = true;
    } else if (name == "--days" && !days) {
      if (!ParseWhole(value, 1, 1000000, n)) return "--days takes a whole number from 1 to 1000000";
      parsed.Days = static_cast<int>(n);
      days = true;
    } else if (name == "--quarters" && !quarters) {
      if (!ParseWhole(value, 1, 1000, n)) return "--quarters takes a whole number from 1 to 1000";
      parsed.Quarters = static_cast<int>(n);
      quarters = true;
    } else if (name == "--speed" && !speed) {
      if (!ParseWhole(value, 0, 255, n)) return "--speed takes a whole number from 0 to 255";
      parsed.Speed = static_cast<int>(n);
      speed = true;
    } else {
      return "unexpected argument " + name;
    }
  }
  if (!folder) return "--folder is missing";
  if (!seed) return "--seed is missing";
  // Equal flags mean both or neither was given; exactly one of the two is allowed.
  if (days == quarters) return "give either --days or --quarters";
  options = parsed;
  return {};
}

// The refusals run before anything is removed. The target is compared after weakly_canonical, the
// same form as the current folder and HOME. An existing file in the folder's place is also
// refused, so only a folder is ever emptied.
void PrepareProgramFolder(const fs::path& folder) {
  const fs::path target = fs::weakly_canonical(fs::absolute(folder));
  const fs::path here = fs::weakly_canonical(fs::current_path());
  const char* home = std::getenv("HOME");
  if (target == target.root_path() || (home && *home && target == fs::weakly_canonical(home)) ||
      IsSameOrAbove(target, here))
    throw std::invalid_argument("will not empty " + target.string() + " for a game");
  if (fs::exists(target) && !fs::is_directory(target))
    throw std::invalid_argument(target.string() + " is not a folder");
  fs::create_directories(target);
  // Every entry is removed before authoring, so files of an earlier run never mix into the new
  // world.
  for (const fs::directory_entry& entry : fs::directory_iterator(target)) fs::remove_all(entry.path());
  world::AuthorWorld(target);
}

struct HeadlessGame::Services {
  Services(uint32_t seed, int speed) : random(seed), hooks(speed) {}
  RunnerClock clock;
  RunnerRandom random;
  RunnerHooks hooks;
};

HeadlessGame::HeadlessGame(const fs::path& folder, uint32_t seed, int speed)
    : services_(std::make_unique<Services>(seed, speed)) {
  // The hooks need the context to read GameDate when they count days.
  services_->hooks.game = &ctx_;
  ctx_.AppFolder = fs::absolute(folder);
  ctx_.SetClock(&services_->clock);
  ctx_.SetRandom(&services_->random);
  ctx_.SetHooks(&services_->hooks);
  nextTimer1Ms_ = static_cast<long long>(kTimer1FirstInterval * 1000);
}

HeadlessGame::~HeadlessGame() = default;

bool HeadlessGame::Start() {
  if (Main(ctx_)) return true;
  if (services_->hooks.failure.empty()) services_->hooks.failure = "the game did not start";
  return false;
}

// The handler order is fixed: the clock moves first, then Timer3, Timer1 if due, and Timer2. Each
// handler's wall time is reported only if that call raised the heartbeat count.
void HeadlessGame::Step(int milliseconds, const std::function<void(double)>& onHeartbeat) {
  using Wall = std::chrono::steady_clock;
  auto tick = [&](void (*handler)(GameContext&)) {
    const long before = services_->hooks.heartbeats;
    const Wall::time_point start = Wall::now();
    handler(ctx_);
    const Wall::time_point end = Wall::now();
    if (onHeartbeat && services_->hooks.heartbeats > before)
      onHeartbeat(std::chrono::duration<double, std::milli>(end - start).count());
  };
  services_->clock.Advance(milliseconds / 1000.0);
  elapsedMs_ += milliseconds;
  tick(Timer3Tick);
  if (elapsedMs_ >= nextTimer1Ms_) {
    tick(Timer1Tick);
    // The next due time grows from the last due time, not from the step that fired. With the 1 s
    // and 1.2 s intervals and 250 ms steps, Timer1 fires at 1000, 2250 and 3500 ms, and its
    // lateness never accumulates.
    nextTimer1Ms_ += static_cast<long long>(kTimer1Interval * 1000);
  }
  tick(Timer2Tick);
}

void HeadlessGame::SetWaitsTakeTime(bool take) { services_->clock.waitsTakeTime = take; }

int HeadlessGame::GameDays() const { return services_->hooks.days; }
long HeadlessGame::Heartbeats() const { return services_->hooks.heartbeats; }
const std::string& HeadlessGame::Failure() const { return services_->hooks.failure; }

Summary RunGame(const Options& options) {
  using Wall = std::chrono::steady_clock;
  Summary summary;

  try {
    // A refused or failing folder ends the run with status 1 before any game exists.
    PrepareProgramFolder(options.Folder);
  } catch (const std::exception& e) {
    summary.ExitStatus = 1;
    summary.Failure = e.what();
    return summary;
  }

  HeadlessGame game(options.Folder, options.Seed, options.Speed);
  GameContext& ctx = game.Context();
  const Wall::time_point begin = Wall::now();
  if (!game.Start()) {
    // The game's own exit status is kept when it set one; otherwise 1 marks the failure.
    summary.ExitStatus = ctx.ExitStatus != 0 ? ctx.ExitStatus : 1;
    summary.Failure = game.Failure();
    return summary;
  }

  // A step of at least 1 ms keeps the loop moving real time on.
  const int step = std::max(1, options.StepMilliseconds);
  std::vector<double> latencies;
  const auto record = [&](double ms) {
    latencies.push_back(ms);
    // The first recorded heartbeat fixes the start-up time, measured from before Start.
    if (latencies.size() == 1)
      summary.StartupToFirstHeartbeatMs = std::chrono::duration<double, std::milli>(Wall::now() - begin).count();
  };
  for (;;) {
    game.Step(step, record);
    if (!ctx.ClockRunning) break;
    if (options.Days > 0 && game.GameDays() >= options.Days) break;
    // Stops once LastQuarterSeen passes the count. For --quarters 2 it stops at 3, and the summary
    // reports 3 − 1 = 2.
    if (options.Quarters > 0 && ctx.LastQuarterSeen > options.Quarters) break;
  }

  // The files as the game leaves them, with what the last heartbeats held back.
  const std::string released = ReleaseDataFiles(ctx);
  // The wall time includes the file release after the loop.
  summary.WallSeconds = std::chrono::duration<double>(Wall::now() - begin).count();
  summary.GameDays = game.GameDays();
  summary.Quarters = std::max(0, ctx.LastQuarterSeen - 1);
  summary.Heartbeats = game.Heartbeats();
  std::sort(latencies.begin(), latencies.end());
  summary.LatencyMedianMs = Percentile(latencies, 0.5);
  summary.LatencyP99Ms = Percentile(latencies, 0.99);
  summary.LatencyMaxMs = latencies.empty() ? 0.0 : latencies.back();
  // A game that stopped its own clock reports its own failure; a release error is reported only
  // for a game that was still running.
  if (!ctx.ClockRunning) {
    summary.ExitStatus = ctx.ExitStatus != 0 ? ctx.ExitStatus : 1;
    summary.Failure = game.Failure();
  } else if (!released.empty()) {
    summary.ExitStatus = kFileErrorExitStatus;
    summary.Failure = released;
  }
  return summary;
}

std::string FormatSummary(const Summary& s) {
  // snprintf cuts the text at 399 characters rather than writing past the buffer.
  char line[400];
  std::snprintf(line, sizeof line,
                "game days %d, quarters %d, heartbeats %ld, wall time %.3f s, heartbeat latency median %.3f ms, "
                "p99 %.3f ms, max %.3f ms",
                s.GameDays, s.Quarters, s.Heartbeats, s.WallSeconds, s.LatencyMedianMs, s.LatencyP99Ms,
                s.LatencyMaxMs);
  return line;
}

}  // namespace krvg::headless
