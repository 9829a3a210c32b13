// A headless game of the authored world with a fixed seed, whose waits take no time, so that one
// with a file fault keeps the time line of the same game without it. Tests of a game with a fault
// play it beside the same game without.
#pragma once

#include <filesystem>

#include "headless_runner.h"

namespace krvg::headless {

struct FixedGame {
  static constexpr uint32_t kSeed = 42;
  static constexpr int kSpeed = 0;  // five-minute quarters

  explicit FixedGame(const std::filesystem::path& app) : game((PrepareProgramFolder(app), app), kSeed, kSpeed) {
    game.SetWaitsTakeTime(false);
  }
  // Plays on until the day count reaches the given one; the timer steps played.
  int PlayUntilDay(int day) {
    int steps = 0;
    for (; game.GameDays() < day && game.Context().ClockRunning; ++steps) game.Step(250);
    return steps;
  }
  void PlaySteps(int steps) {
    for (int i = 0; i < steps && game.Context().ClockRunning; ++i) game.Step(250);
  }
  HeadlessGame game;
};

}  // namespace krvg::headless
