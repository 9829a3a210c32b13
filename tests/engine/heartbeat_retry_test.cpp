// A heartbeat whose work failed on a data file does it again from where it started: the game
// after the fault is the game without it, on the disk and in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "data/dates.h"
#include "data/file_store.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "data/vb.h"
#include "engine/game_clock.h"
#include "engine/game_context.h"
#include "engine/heartbeat.h"
#include "support/fakes.h"
#include "support/same_game.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using testing::FakeClock;
using testing::RecordingUiHooks;
using testing::SeededRandom;
using testing::TempFolder;

// A game in a folder of its own, on a seeded generator, whose waits take no game time, and whose
// engine procedures are stand-ins that change every kind of state the heartbeat's work changes:
// file images (edited, made, deleted), the decision model, the company slots, the market tables,
// the quotation history, the daily step's progress, the quotations and the random generator.
// From the third game day on, the daily step reads decisions_pricesb.krvg half way through.
class RetryGame {
 public:
  RetryGame() : clock(DateSerial(2024, 5, 6) + TimeSerial(10, 0, 0)), random(7) {
    clock.sleepsTakeTime = false;
    ctx.AppFolder = folder.path();
    ctx.SetClock(&clock);
    ctx.SetRandom(&random);
    ctx.SetHooks(&hooks);
    ctx.BaseYear = 2011;
    ctx.NumberOfCorporations = 3;
    ctx.BourseUpdatesPerDay = 1;
    ctx.GameSpeedOption = 0;
    ctx.GameDate = LastDayOfQuarter(ctx.BaseYear, 0);
    LayOutQuarterSlots(ctx);
    ctx.ClockRunning = true;
    ctx.Files().KeepBetweenSteps(true);
    for (const char* name : {"Company_Filea.krvg", "Company_Fileb.krvg", "Company_Filec.krvg", "gone.krvg",
                             "decisions_pricesb.krvg"})
      testing::WriteWholeFile(File(name), std::string(16, 'x'));

    HeartbeatProcedures& p = ctx.Heartbeat.Procedures;
    p.MakeAutomaticDecisions = [this](GameContext& g, int c) {
      const double u = g.Random().Next();
      Touch(g, Live(c), u);
      g.Decisions.PriceDecisions[c].push_back({0, 1, static_cast<float>(u), Today(g), Today(g) + 2});
      if (u < 0.5) g.Decisions.DecisionQueue.push_back({static_cast<float>(Today(g) + 3), 61, static_cast<uint8_t>(c), 0});
      g.LastDecisionMonth = static_cast<int16_t>(g.LastDecisionMonth + 1);
    };
    p.RunDailySimulationStep = [this](GameContext& g) {
      const int32_t day = Today(g);
      for (int c = 1; c <= 3; ++c) {
        // Each corporation's day once, as the daily step keeps it.
        if (g.DailyStep.LastBookedDay[static_cast<size_t>(c)] == day) continue;
        const double u = g.Random().Next();
        Touch(g, Live(c), u);
        g.WorkCompany.CashBalance += u;
        g.Market.MarketVolume(0, c) += static_cast<float>(u);
        g.DailyStep.LastBookedDay[static_cast<size_t>(c)] = day;
      }
      g.LiveCompany.CashBalance += 1.0;
      g.Files().Write(File("day" + std::to_string(day) + ".krvg"), BinaryImage());
      g.Files().Remove(File("gone.krvg"));
      if (g.QuoteHistory.size() < 5) g.QuoteHistory.resize(5);
      g.QuoteHistory[2] = static_cast<int16_t>(day % 1000);
      g.QuoteHistory.push_back(static_cast<int16_t>(day % 1000));
      g.QuoteHistoryLength += 1;
      g.WrittenCompanyFiles.insert({day, 2});
      g.BalanceWorkTotals.TotalAssets += g.Random().Next();
      g.ExchangeQuotes[0] = static_cast<int16_t>(g.ExchangeQuotes[0] + 1);
      if (day >= 40911) g.Files().Read(File("decisions_pricesb.krvg"));
      g.ExchangeQuotes[0] = static_cast<int16_t>(g.ExchangeQuotes[0] + CInt(10.0 * g.Random().Next()));
      g.Decisions.DecisionQueue.push_back({static_cast<float>(day + 1), 20, 2, 0});
    };
    p.ExecuteDueDecisions = [this](GameContext& g) {
      auto& queue = g.Decisions.DecisionQueue;
      for (size_t i = 0; i < queue.size();) {
        if (queue[i].Code == 20 && queue[i].Date < g.GameDate) {
          Touch(g, Live(queue[i].Corporation), 0.25);
          queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
      }
    };
    p.RunStandingDecision = [this](GameContext& g, int c, int) {
      Touch(g, Live(c), 0.5);
      g.WorkCompany.Scalars[3] += 1.0f;
    };
    p.MoveBourseQuotes = [](GameContext& g) {
      g.ExchangeQuotes[1] = static_cast<int16_t>(g.ExchangeQuotes[1] + CInt(10.0 * g.Random().Next()));
    };
  }

  fs::path File(const std::string& name) const { return folder.path() / name; }
  static fs::path Live(int c) { return "Company_File" + std::string(1, static_cast<char>('a' + c - 1)) + ".krvg"; }
  static int32_t Today(const GameContext& g) { return static_cast<int32_t>(std::floor(g.GameDate)); }

  // The file's image gets the number at its end.
  void Touch(GameContext& g, const fs::path& name, double u) {
    BinaryImage& image = g.Files().Edit(File(name.string()));
    image.PutF32(image.size(), static_cast<float>(u));
    g.Files().Written(File(name.string()));
  }

  // Timer3 on its 250 ms steps for the given real seconds, then the files held written.
  void Play(double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.25)); ++i) {
      clock.Advance(0.25);
      Timer3Tick(ctx);
    }
    ReleaseDataFiles(ctx);
  }

  TempFolder folder;
  FakeClock clock;
  SeededRandom random;
  RecordingUiHooks hooks;
  GameContext ctx;
};

TEST(HeartbeatRetryTest, AReadRefusedOnceHalfWayThroughADayLeavesTheGameAsAGameWithoutTheFault) {
  RetryGame clean;
  clean.Play(20.0);  // six game days of 3.3 seconds
  ASSERT_TRUE(clean.ctx.ClockRunning);

  RetryGame faulty;
  {
    FileReadRefusal refusal("decisions_pricesb.krvg");
    faulty.Play(20.0);
    ASSERT_EQ(refusal.Refused(), 1);
  }
  ASSERT_TRUE(faulty.ctx.ClockRunning) << faulty.hooks.calls.back();
  EXPECT_EQ(faulty.clock.sleptTotal() > 0.0, true);  // the work was done again after a wait

  testing::ExpectSameFiles(clean.folder.path(), faulty.folder.path());
  testing::ExpectSameGame(clean.ctx, faulty.ctx);
  EXPECT_EQ(faulty.random.draws(), clean.random.draws());
}

// The number of the last file move of the first game day's write that moves at least three
// files, counted as FileSwapLimits counts moves from the start of the game.
int LastMoveOfADaysWrite() {
  RetryGame clean;
  FileSwapLimits counting;
  int moves = 0;
  for (int i = 0; i < 80; ++i) {
    clean.clock.Advance(0.25);
    Timer3Tick(clean.ctx);
    if (counting.tries >= moves + 3) return counting.tries;
    moves = counting.tries;
  }
  ADD_FAILURE() << "no game day wrote three files";
  return 0;
}

// A day's write whose last move the disk refuses, and then the moves back of the four files written
// before it and the first move of the write tried again at once: those files hold the new day
// while the rest hold the day before. Starting the day again from where it started would book it
// twice over them; the heartbeat writes the day it holds again after the wait instead, and the game
// goes on as the game without the fault.
TEST(HeartbeatRetryTest, ADayWhoseMovesBackAreRefusedIsWrittenAgainNotDoneAgain) {
  const int last = LastMoveOfADaysWrite();
  RetryGame clean;
  clean.Play(20.0);

  RetryGame faulty;
  {
    FileSwapLimits limits;
    for (int move = last; move <= last + 5; ++move) limits.refusedTries.push_back(move);
    faulty.Play(20.0);
  }
  ASSERT_TRUE(faulty.ctx.ClockRunning) << faulty.hooks.calls.back();
  EXPECT_GT(faulty.clock.sleptTotal(), 0.0);
  EXPECT_EQ(testing::DataFiles(faulty.folder.path()), testing::DataFiles(clean.folder.path()));
  testing::ExpectSameGame(clean.ctx, faulty.ctx);
  EXPECT_EQ(faulty.random.draws(), clean.random.draws());
}

// The same, on a disk that refuses every move from then on: the game stops, naming the files that
// hold the new day, and never calls them damaged.
TEST(HeartbeatRetryTest, ADayThatCanNeitherBePutBackNorWrittenAgainStopsTheGameNamingItsFiles) {
  const int last = LastMoveOfADaysWrite();
  RetryGame faulty;
  {
    FileSwapLimits limits;
    for (int move = last; move < last + 200; ++move) limits.refusedTries.push_back(move);
    faulty.Play(20.0);
  }
  ASSERT_FALSE(faulty.ctx.ClockRunning);
  EXPECT_EQ(faulty.ctx.ExitStatus, kFileErrorExitStatus);
  std::string message;
  for (const std::string& call : faulty.hooks.calls)
    if (call.rfind("EndProgram(", 0) == 0) message = call;
  EXPECT_NE(message.find("they hold the new bytes: \""), std::string::npos) << message;
  EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
  EXPECT_EQ(message.find("though the game wrote"), std::string::npos) << message;
}

}  // namespace
}  // namespace krvg
