// What a game costs the file system, and what a game killed at any moment leaves behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "data/company_file.h"
#include "data/data_context.h"
#include "data/files.h"
#include "data/text_helpers.h"
#include "decisions/decision_model.h"
#include "engine/heartbeat.h"
#include "headless_runner.h"
#include "support/temp_folder.h"

namespace krvg::headless {
namespace {

namespace fs = std::filesystem;
using krvg::testing::TempFolder;

// Plays the game until the day count reaches the given one.
void PlayUntilDay(HeadlessGame& game, int day) {
  while (game.GameDays() < day && game.Context().ClockRunning) game.Step(250);
}

TEST(FileWorkTest, AGameDayOpensEachLiveFileOnceToReadAndOnceToWrite) {
  TempFolder folder;
  const fs::path app = folder.path() / "game";
  PrepareProgramFolder(app);
  HeadlessGame game(app, 11, 4);
  ASSERT_TRUE(game.Start()) << game.Failure();
  // 30 days across the first of April: the quarter's opening and its snapshots are in them.
  PlayUntilDay(game, 75);

  FileOpenCounter opens;
  std::map<fs::path, int> worstDay;
  std::map<fs::path, int> total;
  for (int day = 76; day <= 105; ++day) {
    opens.Clear();
    PlayUntilDay(game, day);  // the step that starts the day writes the day before it
    for (const auto& [file, n] : opens.All()) {
      worstDay[file] = std::max(worstDay[file], n);
      total[file] += n;
    }
  }
  ASSERT_TRUE(game.Context().ClockRunning) << game.Failure();

  for (int c = 1; c <= 3; ++c) {
    const fs::path live = CompanyFilePath(game.Context(), kLivePeriod, c);
    EXPECT_LE(worstDay[live], 4) << live;
    EXPECT_GE(total[live], 30) << live << " was not written every day";
  }
  // Any data file: read once at most and written once at most in a day.
  for (const auto& [file, n] : worstDay) EXPECT_LE(n, 2) << file;
}

// Every company and decision file of the folder reads without a fault.
void ExpectReadable(const fs::path& app) {
  DataContext reader;
  reader.AppFolder = app;
  for (const auto& entry : fs::directory_iterator(app / "Files" / "Company Files")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("Company_File", 0) == 0) {
      const int c = name[12] - 'a';
      const int period = DecodeLetterCode(name.substr(13, 3));
      EXPECT_NO_THROW(ReadCompanyFile(reader, kCompareSlot, period, c)) << name;
    }
  }
  for (int c = 1; c <= 3; ++c) {
    for (int f = 0; f <= static_cast<int>(DecisionFile::StockApplications); ++f) {
      const auto file = static_cast<DecisionFile>(f);
      EXPECT_NO_THROW(DecisionFileImage::Load(reader, file, c).Count()) << DecisionFilePath(reader, file, c);
    }
  }
}

TEST(FileWorkTest, AGameKilledAtAnyMomentLeavesReadableFilesAndTheNextStartIsClean) {
  TempFolder folder;
  const fs::path app = folder.path() / "game";
  PrepareProgramFolder(app);
  std::mt19937 draws(43);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A game played on and on, until it is killed.
      HeadlessGame game(app, 11 + static_cast<uint32_t>(round), 0);
      if (!game.Start()) _exit(3);
      while (game.Context().ClockRunning) game.Step(250);
      _exit(4);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150 + draws() % 600));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed: " << status;
    ExpectReadable(app);
  }

  // The next start begins a new game over what the killed one left.
  HeadlessGame game(app, 7, 4);
  ASSERT_TRUE(game.Start()) << game.Failure();
  PlayUntilDay(game, 20);
  EXPECT_TRUE(game.Context().ClockRunning) << game.Failure();
  ReleaseDataFiles(game.Context());
  for (int c = 1; c <= 3; ++c)
    for (int q = 2; q <= 8; ++q)
      EXPECT_FALSE(fs::exists(CompanyFilePath(game.Context(), q, c))) << "an old snapshot " << q << " stayed";
  ExpectReadable(app);
}

}  // namespace
}  // namespace krvg::headless
