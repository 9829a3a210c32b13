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

#include "data/company_file.h"
#include "data/files.h"
#include "decisions/decision_model.h"
#include "decisions/typed_decisions.h"
#include "engine/game_context.h"
#include "engine/heartbeat.h"
#include "fixed_game.h"
#include "support/refused_write.h"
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

// A player's decision whose files the disk left in part is in, and waits in the store to be
// written whole. A decision after it meets its own fault, whatever waits: a folder at the live
// file's twin is a damaged place, so the decision is refused and the next heartbeat stops the game
// at once, naming the folder and the files left ahead; a write the disk refuses whole refuses the
// decision, which leaves nothing in the game, and the next heartbeat writes what waits.
TEST(RefusedUndoInPlay, ADecisionAfterASetLeftInPartMeetsItsOwnFault) {
  for (const bool folderAtTwin : {true, false}) {
    SCOPED_TRACE(folderAtTwin ? "a folder at the live file's twin" : "the live file refused");
    krvg::testing::TempFolder folder;
    FixedGame game(folder.path() / "game");
    game.game.SetWaitsTakeTime(true);  // a wait after a file fault shows on the clock
    ASSERT_TRUE(game.game.Start()) << game.game.Failure();
    game.PlayUntilDay(5);
    GameContext& ctx = game.game.Context();
    const AdvertisingDecision advertise{.market = 0, .product = 0, .amount = 1000.0};
    {
      // The second move refused and the move back of the first; once more at once, the second again.
      FileSwapLimits limits;
      limits.refusedTries = {2, 3, 5};
      const IntakeResult first = advertise.Submit(ctx, 1);
      ASSERT_TRUE(first) << first.refusal;
    }
    ASSERT_TRUE(ctx.Files().HalfWritten());
    const std::vector<fs::path> ahead = ctx.Files().HalfWrittenFiles();
    const fs::path live = CompanyFilePath(ctx, kLivePeriod, 1);
    const fs::path advertising = DecisionFilePath(ctx, DecisionFile::Advertising, 1);
    const fs::path twin = krvg::testing::TwinOf(live);
    const DecisionModel modelBefore = ctx.Decisions;
    const std::vector<uint8_t> liveBefore = ctx.Files().Read(live).bytes();
    const std::vector<uint8_t> advertisingBefore = ctx.Files().Read(advertising).bytes();

    IntakeResult second;
    {
      FileSwapLimits limits;
      krvg::testing::RefuseWriteOf(live, folderAtTwin, limits);
      second = advertise.Submit(ctx, 1);
    }
    // Refused, and told so with the file and the files left ahead; nothing of it stays.
    EXPECT_FALSE(second);
    EXPECT_TRUE(second.fileFault);
    EXPECT_THAT(second.refusal, HasSubstr((folderAtTwin ? twin : live).string() + "\""));
    for (const fs::path& file : ahead) EXPECT_THAT(second.refusal, HasSubstr(file.string()));
    EXPECT_TRUE(ctx.Decisions == modelBefore) << "the refused decision is in the lists or the queue";
    EXPECT_EQ(ctx.Files().Read(live).bytes(), liveBefore);
    EXPECT_EQ(ctx.Files().Read(advertising).bytes(), advertisingBefore);
    EXPECT_TRUE(ctx.Files().HalfWritten()) << "the set left in part no longer waits";
    EXPECT_EQ(static_cast<bool>(ctx.DamagedFileMet), folderAtTwin);

    const double before = ctx.Clock().MonotonicSeconds();
    const long beats = game.game.Heartbeats();
    int steps = 0;
    for (; steps < 8 && ctx.ClockRunning && game.game.Heartbeats() == beats; ++steps) game.game.Step(250);
    EXPECT_EQ(ctx.Clock().MonotonicSeconds() - before, 0.25 * steps) << "the heartbeat waited";
    if (folderAtTwin) {
      EXPECT_FALSE(ctx.ClockRunning);
      EXPECT_EQ(ctx.ExitStatus, kFileErrorExitStatus);
      EXPECT_THAT(game.game.Failure(), HasSubstr("The game cannot go on: the data file \"" + twin.string() + "\": is a folder"));
      for (const fs::path& file : ahead) EXPECT_THAT(game.game.Failure(), HasSubstr(file.string()));
    } else {
      EXPECT_TRUE(ctx.ClockRunning) << game.game.Failure();
      EXPECT_FALSE(ctx.Files().HalfWritten()) << "what waited was not written";
    }
  }
}

}  // namespace
}  // namespace krvg::headless
