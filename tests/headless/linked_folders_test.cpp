// A player who keeps the game's data on another disk: a game folder is a symbolic link to a folder
// elsewhere, and a new start plays there as in a real folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/heartbeat.h"
#include "headless_runner.h"
#include "support/same_game.h"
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

// A link where a game folder belongs that leads nowhere (the other disk is not mounted, or the last
// link of a chain points at nothing), or that leads the reset into the folders whose files every
// game keeps, stops the start naming the link, as a folder: the game never takes it for a missing
// folder, nor clears the world, the settings, the logos or the program folder as an old game's. The
// start makes and deletes nothing first, not even a folder of the tree.
TEST(LinkedGameFolders, AFolderLinkTheStartCannotFollowOrClearStopsItNamingTheLinkWithNothingChanged) {
  TempFolder folder;
  const fs::path app = folder.path() / "game";
  const fs::path real = fs::canonical(folder.path()) / "game";  // as the refusal names a folder it reached
  // What the player reads after where a link leads: why the game stops, that it deleted nothing,
  // and what to do.
  const std::string kWhyNotStarted =
      ". A new game would delete the game's files there, and those files must stay, so the game does not start; "
      "nothing was deleted. Let the link lead to a folder of its own.";
  struct Case {
    std::string to;     // the target of the link at "Files/Company Files", from the "Files" folder
    std::string fault;  // what the refusal says of the link
  };
  const Case cases[] = {
      {(folder.path() / "unmounted").string(),
       "is a symbolic link to \"" + (folder.path() / "unmounted").string() + "\", which is not there"},
      {(folder.path() / "hop").string(),
       "is a chain of symbolic links whose link \"" + (folder.path() / "hop").string() +
           "\" leads to \"unmounted\", which is not there"},
      {"Initial Files", "is a symbolic link that leads to \"" + (real / "Files/Initial Files").string() +
                            "\", the folder of the initial files" + kWhyNotStarted},
      {"../KRVG Files", "is a symbolic link that leads to \"" + (real / "KRVG Files").string() +
                            "\", the folder of the settings, unit names and logos" + kWhyNotStarted},
      {"..", "is a symbolic link that leads to \"" + real.string() + "\", the program folder" + kWhyNotStarted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    fs::remove_all(app);
    fs::remove(folder.path() / "hop");
    PrepareProgramFolder(app);
    fs::create_directory_symlink("unmounted", folder.path() / "hop");
    // What a player's program folder holds besides the world: loose logos, settings, a logo.
    for (const char* file : {"CorplogoB.krvg", "Files/Initial Files/CorplogoB.krvg", "KRVG Files/Settings.krvg",
                             "KRVG Files/Corplogo.krvg"}) {
      fs::create_directories((app / file).parent_path());
      krvg::testing::WriteWholeFile(app / file, std::string("kept ") + file);
    }
    const fs::path link = app / "Files/Company Files";
    fs::create_directory_symlink(c.to, link);
    const auto before = krvg::testing::FolderFiles(folder.path());
    std::vector<fs::path> tree;
    for (const auto& entry : fs::directory_iterator(app / "Files")) tree.push_back(entry.path());

    HeadlessGame game(app, kSeed, 0);
    EXPECT_FALSE(game.Start());
    EXPECT_EQ(game.Context().ExitStatus, 1);
    EXPECT_THAT(game.Failure(), ::testing::HasSubstr("The game cannot start: the folder \"" + link.string() + "\" " + c.fault));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_FALSE(fs::exists(folder.path() / "unmounted"));
    EXPECT_TRUE(krvg::testing::FolderFiles(folder.path()) == before) << "a file was changed, made or deleted";
    for (const auto& entry : fs::directory_iterator(app / "Files"))
      EXPECT_NE(std::find(tree.begin(), tree.end(), entry.path()), tree.end()) << entry.path() << " was made";
  }
}

}  // namespace
}  // namespace krvg::headless
