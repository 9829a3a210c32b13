// A game day's write that fails on its last file, on a disk that then refuses to put back the files
// already replaced as well: whatever the file system refuses, the game never books a day twice and
// never calls a file it wrote itself damaged. It either ends as the same game without the fault or
// stops naming a file, with every file as the day before the write or the day of it left it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/files.h"
#include "engine/game_context.h"
#include "engine/heartbeat.h"
#include "fixed_game.h"
#include "support/same_game.h"
#include "support/temp_folder.h"

namespace krvg::headless {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int kDays = 30;
using krvg::testing::DataFiles;

// The clean game as its writes leave it: the number of the last file move of each write (the
// moves counted as FileSwapLimits counts them, from the start of the game), and the files after it.
struct CleanGame {
  int startMoves = 0;  // the moves of the start
  std::vector<int> lastMoves;
  std::vector<std::map<std::string, std::string>> after;  // the files after each write
  std::map<std::string, std::string> before;              // the files before the first
  std::map<std::string, std::string> end;                 // at the end, the store released
  int steps = 0;
};

CleanGame PlayClean(const fs::path& app, bool exchange) {
  CleanGame clean;
  FileSwapLimits counting;
  counting.exchange = exchange;
  FixedGame game(app);
  EXPECT_TRUE(game.game.Start()) << game.game.Failure();
  clean.before = DataFiles(app / "Files");
  int moves = clean.startMoves = counting.tries;
  for (; game.game.GameDays() < kDays && game.game.Context().ClockRunning; ++clean.steps) {
    game.game.Step(250);
    if (counting.tries == moves) continue;
    moves = counting.tries;
    clean.lastMoves.push_back(moves);
    clean.after.push_back(DataFiles(app / "Files"));
  }
  ReleaseDataFiles(game.game.Context());
  clean.end = DataFiles(app / "Files");
  return clean;
}

TEST(RefusedUndoInPlay, ADayWhoseMovesBackAreRefusedIsNeverBookedTwice) {
  krvg::testing::TempFolder folder;
  for (const bool exchange : {true, false}) {
    SCOPED_TRACE(exchange ? "with the exchange" : "without the exchange");
    const fs::path cleanApp = folder.path() / (exchange ? "clean" : "clean without the exchange");
    const CleanGame clean = PlayClean(cleanApp, exchange);
    ASSERT_GT(clean.lastMoves.size(), static_cast<size_t>(kDays) / 2) << "the game wrote too few days";

    int stopped = 0;
    for (size_t w = 0; w < clean.lastMoves.size(); ++w) {
      // The write's last move refused, and the moves after it: the moves back of one, two or
      // five files written before it, or every move back and then the first move of the write
      // tried again at once, so that the heartbeat must write the day again after its wait.
      const int movesBefore = clean.lastMoves[w] - (w == 0 ? clean.startMoves : clean.lastMoves[w - 1]) - 1;
      for (const int back : {1, 2, 5, movesBefore + 1}) {
        SCOPED_TRACE("write " + std::to_string(w) + " (last move " + std::to_string(clean.lastMoves[w]) + "), " +
                     std::to_string(back) + " moves back refused");
        const fs::path app = folder.path() / "faulty";
        std::string failure;
        bool running = false;
        {
          FileSwapLimits limits;
          limits.exchange = exchange;
          for (int move = 0; move <= back; ++move) limits.refusedTries.push_back(clean.lastMoves[w] + move);
          FixedGame game(app);
          ASSERT_TRUE(game.game.Start()) << game.game.Failure();
          game.PlaySteps(clean.steps);
          running = game.game.Context().ClockRunning;
          failure = game.game.Failure();
          if (running) ReleaseDataFiles(game.game.Context());
        }
        EXPECT_THAT(failure, Not(HasSubstr("though the game wrote")));
        EXPECT_THAT(failure, Not(HasSubstr("damaged")));
        const auto files = DataFiles(app / "Files");
        if (running) {
          EXPECT_EQ(failure, "");
          EXPECT_TRUE(files == clean.end) << "the game ended unlike the same game without the fault";
          continue;
        }
        ++stopped;
        EXPECT_THAT(failure, HasSubstr("The game cannot go on: the data file \""));
        const auto& dayBefore = w == 0 ? clean.before : clean.after[w - 1];
        const auto& dayOf = clean.after[w];
        for (const auto& [name, bytes] : files) {
          const auto before = dayBefore.find(name), of = dayOf.find(name);
          EXPECT_TRUE((before != dayBefore.end() && before->second == bytes) || (of != dayOf.end() && of->second == bytes))
              << name << " is neither as the day before the write nor as the day of it left it";
        }
      }
    }
    // Going forward completes every write here: each move is refused once only.
    EXPECT_EQ(stopped, 0);
  }
}

}  // namespace
}  // namespace krvg::headless
