// A player who keeps the game's data on another disk: a game folder is a symbolic link to a folder
// elsewhere, and a new start plays there as in a real folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/heartbeat.h"
#include "headless_runner.h"
#include "support/temp_folder.h"

namespace krvg::headless {
namespace {

namespace fs = std::filesystem;
using krvg::testing::ReadWholeFile;
using krvg::testing::TempFolder;

constexpr uint32_t kSeed = 424242;

// Starts a game in the folder and plays it until the given game day, then lets it write what it
// holds, as the program does when it ends.
void Play(const fs::path& app, uint32_t seed, int days) {
  HeadlessGame game(app, seed, 0);
  ASSERT_TRUE(game.Start()) << game.Failure();
  while (game.GameDays() < days && game.Context().ClockRunning) game.Step(250);
  ASSERT_TRUE(game.Context().ClockRunning) << game.Failure();
  ReleaseDataFiles(game.Context());
}

// The files the game writes while it runs (company, decision and log files, parameters, memos),
// by folder and name, with their bytes.
std::map<std::string, std::string> GameFiles(const fs::path& app) {
  std::map<std::string, std::string> files;
  for (const char* folder : {"Files/Company Files", "Files/Parameters", "Files/Memos"})
    for (const auto& entry : fs::directory_iterator(app / folder))
      files[std::string(folder) + "/" + entry.path().filename().string()] = ReadWholeFile(entry.path());
  return files;
}

TEST(LinkedGameFolders, ANewStartInAFolderKeptElsewherePlaysAsInAFreshProgramFolder) {
  TempFolder folder;
  const fs::path clean = folder.path() / "clean";
  PrepareProgramFolder(clean);
  Play(clean, kSeed, 3);
  const auto expected = GameFiles(clean);
  ASSERT_GT(expected.size(), 20u);

  for (const char* linked : {"Files", "Files/Company Files"}) {
    SCOPED_TRACE(linked);
    const fs::path app = folder.path() / "game";
    const fs::path disk = folder.path() / "disk";
    PrepareProgramFolder(app);
    fs::remove_all(disk);
    fs::create_directories(app / linked);
    fs::rename(app / linked, disk);
    fs::create_directory_symlink(disk, app / linked);

    // The last game, 20 days long on another seed, then a new start of 3 days.
    Play(app, kSeed + 1, 20);
    Play(app, kSeed, 3);

    const auto played = GameFiles(app);
    EXPECT_TRUE(fs::is_symlink(app / linked));
    for (const auto& [name, bytes] : expected) {
      const auto it = played.find(name);
      ASSERT_NE(it, played.end()) << name << " is missing";
      EXPECT_TRUE(it->second == bytes) << name << " differs from a fresh game's (" << it->second.size() << " bytes, not "
                                       << bytes.size() << ")";
    }
    for (const auto& [name, bytes] : played) EXPECT_TRUE(expected.count(name)) << name << " is left of the last game";
  }
}

// A link where a game folder belongs that leads nowhere (the other disk is not mounted) stops the
// start, naming the link: the game never takes it for a missing folder.
TEST(LinkedGameFolders, AFolderLinkThatLeadsNowhereStopsTheStartNamingIt) {
  TempFolder folder;
  const fs::path app = folder.path() / "game";
  PrepareProgramFolder(app);
  const fs::path link = app / "Files/Company Files";
  fs::remove_all(link);
  fs::create_directory_symlink(folder.path() / "unmounted", link);

  HeadlessGame game(app, kSeed, 0);
  EXPECT_FALSE(game.Start());
  EXPECT_EQ(game.Context().ExitStatus, 1);
  EXPECT_THAT(game.Failure(), ::testing::HasSubstr("\"" + link.string() + "\": is a symbolic link to"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_FALSE(fs::exists(folder.path() / "unmounted"));
}

}  // namespace
}  // namespace krvg::headless
