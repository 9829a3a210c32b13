// A read of a decision file refused once in the middle of a played game, as a file another
// program holds for a moment is refused: the heartbeat waits and does its work again from where it
// started, and the game plays on as the same game without the fault, on the disk and in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/file_store.h"
#include "engine/game_context.h"
#include "engine/heartbeat.h"
#include "fixed_game.h"
#include "support/same_game.h"
#include "support/temp_folder.h"

namespace krvg::headless {
namespace {

namespace fs = std::filesystem;

using Game = FixedGame;

TEST(RefusedReadInPlay, ADecisionFileReadRefusedOnceLeavesTheGameAsTheSameGameWithoutTheFault) {
  struct Case {
    const char* file;
    int day;  // from this day on the next read of the file from the disk is refused
  };
  // Company b's units and its capacity investments are in its files: every file is compared.
  for (const Case& c : {Case{"decisions_pricesb.krvg", 12}, Case{"decisions_transportationb.krvg", 40}}) {
    SCOPED_TRACE(c.file);
    krvg::testing::TempFolder folder;
    Game clean(folder.path() / "clean");
    ASSERT_TRUE(clean.game.Start()) << clean.game.Failure();
    const int steps = clean.PlayUntilDay(c.day + 30);
    ReleaseDataFiles(clean.game.Context());

    Game faulty(folder.path() / "faulty");
    ASSERT_TRUE(faulty.game.Start()) << faulty.game.Failure();
    const int before = faulty.PlayUntilDay(c.day);
    {
      FileReadRefusal refusal(c.file);
      faulty.PlaySteps(steps - before);
      ASSERT_EQ(refusal.Refused(), 1) << "the file was not read again from the disk";
    }
    GameContext& ctx = faulty.game.Context();
    ASSERT_TRUE(ctx.ClockRunning) << faulty.game.Failure();
    ReleaseDataFiles(ctx);

    krvg::testing::ExpectSameFiles(folder.path() / "clean" / "Files", folder.path() / "faulty" / "Files");
    krvg::testing::ExpectSameGame(clean.game.Context(), ctx);
  }
}

}  // namespace
}  // namespace krvg::headless
