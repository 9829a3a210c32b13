// Files damaged under a running game: the game stops with the file named instead of going on
// from zeros or a figure that is not a number, or hanging on a pipe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/company_file.h"
#include "data/file_store.h"
#include "data/files.h"
#include "engine/game_context.h"
#include "headless_runner.h"
#include "support/temp_folder.h"

namespace krvg::headless {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The cash balance of a live file set to a figure that is not a number.
void PutNaNCash(const fs::path& file) {
  BinaryImage img = BinaryImage::Load(file);
  const CompanyFileLayout L(static_cast<int>(img.F32(8)), static_cast<int>(img.F32(12)), static_cast<int>(img.F32(16)),
                            static_cast<int>(img.F32(20)), static_cast<int>(img.F32(24)));
  img.PutF32(RecordOffset(L.ScalarRecord(10), 4), std::nanf(""));
  img.Save(file);
}

TEST(DamagedFilesInPlay, EachStopsTheGameNamingTheFileAndLeavesTheOtherCorporationsAlone) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* fault;
  };
  const Case cases[] = {
      {"deleted", [](const fs::path& f) { fs::remove(f); }, "missing"},
      {"cut to 0 bytes", [](const fs::path& f) { fs::resize_file(f, 0); }, "empty"},
      {"cash balance NaN", PutNaNCash, "NaN"},
      {"a pipe in its place",
       [](const fs::path& f) {
         fs::remove(f);
         ASSERT_EQ(mkfifo(f.c_str(), 0600), 0) << std::strerror(errno);
       },
       "is not a regular file"},
      {"grown to 1 GiB", [](const fs::path& f) { fs::resize_file(f, std::uintmax_t{1} << 30); }, "bytes long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    krvg::testing::TempFolder folder;
    PrepareProgramFolder(folder.path() / "game");
    HeadlessGame game(folder.path() / "game", 42, 0);
    ASSERT_TRUE(game.Start()) << game.Failure();
    while (game.GameDays() < 20) game.Step(250);

    GameContext& ctx = game.Context();
    const fs::path alpha = CompanyFilePath(ctx, kLivePeriod, 1);
    const std::string beta = Bytes(CompanyFilePath(ctx, kLivePeriod, 2));
    const std::string gamma = Bytes(CompanyFilePath(ctx, kLivePeriod, 3));
    c.damage(alpha);
    // The game holds its files between heartbeats and writes them back itself; what it reads from
    // the disk again is checked. Let go of the held images, so the next day reads the damage.
    ctx.Files().KeepBetweenSteps(false);

    // The next game day comes within 3.4 s of real time at five-minute quarters.
    for (int ms = 0; ms < 10000 && ctx.ExitStatus == 0; ms += 250) game.Step(250);
    EXPECT_EQ(ctx.ExitStatus, 1);
    EXPECT_FALSE(ctx.ClockRunning);
    EXPECT_THAT(game.Failure(), HasSubstr(alpha.filename().string()));
    EXPECT_THAT(game.Failure(), HasSubstr(c.fault));
    EXPECT_TRUE(Bytes(CompanyFilePath(ctx, kLivePeriod, 2)) == beta);
    EXPECT_TRUE(Bytes(CompanyFilePath(ctx, kLivePeriod, 3)) == gamma);
  }
}

}  // namespace
}  // namespace krvg::headless
