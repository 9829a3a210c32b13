/*
 * Tests the headless runner as a whole. RunGame plays a game from Options and returns a Summary.
 * ParseCommandLine fills Options and returns an empty string only when it accepts the line.
 * PrepareProgramFolder readies a program folder. Tree flattens a folder into a map of relative
 * paths to bytes, so two runs can be compared file by file. The tests check that one seed gives
 * identical output, that a long game at speed 4 keeps every day, that the command line is strict,
 * and which folders PrepareProgramFolder refuses.
 */
#include "headless_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/company_file.h"
#include "data/dates.h"
#include "data/data_context.h"
#include "support/temp_folder.h"

namespace krvg::headless {
namespace {

namespace fs = std::filesystem;
using krvg::testing::TempFolder;

// Every file under the folder, by its path relative to it, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // generic_string gives forward slashes, so the keys do not depend on the platform's separator.
    const std::string name = fs::relative(entry.path(), root).generic_string();
    if (entry.is_directory()) {
      // Folders get their own entry with a trailing slash, so an empty folder present in only one
      // run still makes the maps differ.
      files[name + "/"] = "";
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    files[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

TEST(HeadlessRunnerTest, TwoGamesWithOneSeedWriteTheSameFiles) {
  TempFolder folder;
  Options options;
  options.Seed = 20240607;
  options.Quarters = 8;
  options.Folder = folder.path() / "first";
  const Summary first = RunGame(options);
  // Only the folder changes between the two runs, so any difference in the trees comes from the
  // game and not from the options.
  options.Folder = folder.path() / "second";
  const Summary second = RunGame(options);

  ASSERT_EQ(first.ExitStatus, 0) << first.Failure;
  ASSERT_EQ(second.ExitStatus, 0) << second.Failure;
  EXPECT_EQ(first.Quarters, 8);
  EXPECT_EQ(first.GameDays, second.GameDays);
  EXPECT_EQ(first.Heartbeats, second.Heartbeats);

  const auto a = Tree(folder.path() / "first" / "Files");
  const auto b = Tree(folder.path() / "second" / "Files");
  // The floor on the count catches both runs writing almost nothing, which would let the
  // comparison pass on empty trees.
  ASSERT_GT(a.size(), 20u);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    ASSERT_NE(other, b.end()) << name << " only in the first game";
    EXPECT_TRUE(bytes == other->second) << name << " differs";
  }
  // Each corporation has the snapshot of every quarter played.
  DataContext names;
  names.AppFolder = folder.path() / "first";
  for (int c = 1; c <= 3; ++c)
    for (int q = 0; q <= 8; ++q) EXPECT_TRUE(fs::exists(CompanyFilePath(names, q, c))) << c << " " << q;
}

TEST(HeadlessRunnerTest, AGameAtTwoMinuteQuartersPassesQuarterOneHundred) {
  TempFolder folder;
  Options options;
  options.Folder = folder.path() / "game";
  options.Seed = 5;
  options.Quarters = 100;
  options.Speed = 4;
  options.StepMilliseconds = 1000;  // a game day lasts 1.3 s: every day still gets its heartbeat
  const Summary summary = RunGame(options);
  ASSERT_EQ(summary.ExitStatus, 0) << summary.Failure;
  EXPECT_EQ(summary.Quarters, 100);
  // Every day from 1 January 2012 to the first day of quarter 101 had its daily step once.
  EXPECT_EQ(summary.GameDays, static_cast<int>(DateSerial(2037, 1, 1) - DateSerial(2012, 1, 1)) + 1);
  DataContext names;
  names.AppFolder = options.Folder;
  // Quarter 100's snapshot must exist for each of the three corporations.
  for (int c = 1; c <= 3; ++c) EXPECT_TRUE(fs::exists(CompanyFilePath(names, 100, c))) << c;
}

TEST(HeadlessRunnerTest, TheCommandLineIsReadExactly) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const std::vector<Case> cases = {
      {{"--folder", "g", "--seed", "1", "--days", "30"}, true},
      {{"--seed", "4294967295", "--quarters", "8", "--folder", "g", "--speed", "4"}, true},
      {{"--folder", "g", "--seed", "1"}, false},                                      // neither days nor quarters
      {{"--folder", "g", "--seed", "1", "--days", "3", "--quarters", "1"}, false},    // both
      {{"--folder", "g", "--days", "3"}, false},                                      // no seed
      {{"--seed", "1", "--days", "3"}, false},                                        // no folder
      {{"--folder", "g", "--seed", "-1", "--days", "3"}, false},
      {{"--folder", "g", "--seed", "1x", "--days", "3"}, false},
      {{"--folder", "g", "--seed", "1", "--days", "0"}, false},
      {{"--folder", "g", "--seed", "1", "--days", "3", "--speed", "256"}, false},
      {{"--folder", "g", "--seed", "1", "--days", "3", "--speed"}, false},
      {{"--folder", "g", "--seed", "1", "--days", "3", "--days", "4"}, false},
      {{"--folder", "g", "--seed", "1", "--days", "3", "--steps", "4"}, false},
  };
  // Each case parses into a fresh Options, so fields left by an earlier case cannot affect a later
  // one.
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    Options options;
    // An empty result means the line was accepted and anything else is a message, so emptiness is
    // compared with the expected outcome.
    EXPECT_EQ(ParseCommandLine(c.args, options).empty(), c.ok);
  }
  Options options;
  ASSERT_EQ(ParseCommandLine({"--folder", "g", "--seed", "12", "--quarters", "8", "--speed", "1"}, options), "");
  EXPECT_EQ(options.Folder, fs::path("g"));
  EXPECT_EQ(options.Seed, 12u);
  EXPECT_EQ(options.Quarters, 8);
  // Options missing from the line keep their defaults: Days stays 0 when quarters were given, and
  // the step stays 250 ms.
  EXPECT_EQ(options.Days, 0);
  EXPECT_EQ(options.Speed, 1);
  EXPECT_EQ(options.StepMilliseconds, 250);
}

TEST(HeadlessRunnerTest, TheProgramFolderIsEmptiedButNeverAFolderAboveUs) {
  TempFolder folder;
  const fs::path game = folder.path() / "game";
  // The leftover nested folder with a file checks that emptying reaches below the top level, not
  // just its direct files.
  fs::create_directories(game / "old" / "deep");
  std::ofstream(game / "old" / "deep" / "x.krvg") << "x";
  PrepareProgramFolder(game);
  EXPECT_FALSE(fs::exists(game / "old"));
  EXPECT_TRUE(fs::exists(game / "Files" / "Initial Files" / "InitialGeneralControlhaa.krvg"));

  // The root, the working directory and its parent are refused, so the emptying can never wipe a
  // folder that holds the test run itself.
  EXPECT_THROW(PrepareProgramFolder("/"), std::invalid_argument);
  EXPECT_THROW(PrepareProgramFolder(fs::current_path()), std::invalid_argument);
  EXPECT_THROW(PrepareProgramFolder(fs::current_path().parent_path()), std::invalid_argument);
}

}  // namespace
}  // namespace krvg::headless
