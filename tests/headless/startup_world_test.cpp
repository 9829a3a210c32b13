// Start-up of a whole game in a program folder holding the authored world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/company_file.h"
#include "data/dates.h"
#include "engine/game_clock.h"
#include "engine/game_context.h"
#include "engine/startup.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "world_author.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::FakeClock;
using testing::RecordingUiHooks;
using testing::SeededRandom;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

// A program folder into which the world's two files were dropped loose, as a player would.
class StartupWorldTest : public ::testing::Test {
 protected:
  StartupWorldTest() : clock(DateSerial(2024, 10, 27) + TimeSerial(1, 30, 0)) {
    app = folder.path() / "program";
    const fs::path scratch = folder.path() / "authored";
    world::AuthorWorld(scratch);
    fs::create_directory(app);
    for (const auto& entry : fs::directory_iterator(scratch / "Files" / "Initial Files"))
      fs::copy_file(entry.path(), app / entry.path().filename());
    ctx.AppFolder = app;
    ctx.SetClock(&clock);
    ctx.SetRandom(&random);
    ctx.SetHooks(&hooks);
    hooks.loginChoice = 2;
  }

  // The calls start-up makes on the windows, without the refreshes of live reads.
  std::vector<std::string> StartupCalls() const {
    std::vector<std::string> out;
    for (const std::string& c : hooks.calls)
      if (c != "CashFlow" && c.rfind("update_display", 0) != 0) out.push_back(c);
    return out;
  }

  TempFolder folder;
  fs::path app;
  FakeClock clock;
  SeededRandom random{7};
  RecordingUiHooks hooks;
  GameContext ctx;
};

TEST_F(StartupWorldTest, AFirstStartSortsTheLooseFilesLogsInAndSetsTheClockRunning) {
  WriteWholeFile(app / "Gazette.krvg", "the front page");
  WriteWholeFile(app / "Memoa.krvg", "a memo of an earlier game");

  ASSERT_TRUE(Main(ctx)) << (hooks.calls.empty() ? "" : hooks.calls.back());

  // Sorted, and nothing left loose: the Gazette page in both folders, the control file with the
  // initial files, the memo in the memo folder, where the reset of the new game deleted it.
  EXPECT_EQ(ReadWholeFile(app / "Files/Gazette/Gazette.krvg"), "the front page");
  EXPECT_EQ(ReadWholeFile(app / "Files/Initial Files/Gazette.krvg"), "the front page");
  EXPECT_TRUE(fs::exists(app / "Files/Initial Files/InitialGeneralControlhaa.krvg"));
  EXPECT_TRUE(fs::exists(app / "Files/Initial Files/Initial_Company_Filehaa.krvg"));
  EXPECT_FALSE(fs::exists(app / "Files/Memos/Memoa.krvg"));
  for (const auto& entry : fs::directory_iterator(app))
    EXPECT_TRUE(entry.is_directory()) << entry.path() << " was left loose";

  // "KRVG Files" was new: the settings file holds 0 and the first option is chosen.
  EXPECT_EQ(ReadWholeFile(app / "KRVG Files/Settings.krvg"), std::string(1, '\0'));
  EXPECT_EQ(ctx.RefreshInterval, static_cast<float>(0.5 / 86400.0));

  EXPECT_THAT(StartupCalls(),
              ElementsAre("SetBusyPointer(0)", "RunIntroductionAndLogin", "ShowMainWindow", "SelectScreenUpdateOption(0)",
                          "SetBusyPointer(1)", "ShowStartupMessage(Loading Time Variables)",
                          "ShowStartupMessage(Loading Gazette)", "ShowGazetteIcon",
                          "ShowStartupMessage(Checking for New Memos)", "ListMemoInbox(1)", "SetBusyPointer(0)",
                          "ShowStartupMessage()", "PlaySoundEffect(11)",
                          "AnnounceLogin(Corporation Login: Corporation Alpha has logged in successfully.)"));

  // The login: Alpha at 30-minute quarters; slot 99 ends 50 hours after start-up.
  EXPECT_EQ(ctx.OwnCorporation, 1);
  EXPECT_EQ(ctx.CorporationNames[3], "Gamma               ");
  EXPECT_EQ(ctx.GameSpeedOption, 2);
  EXPECT_NEAR((QuarterEndTimes(ctx, 99) - clock.Now()) * 24.0, 50.0, 1e-6);
  EXPECT_EQ(ctx.CurrentQuarter, 0);
  EXPECT_EQ(ctx.GameDate, DateSerial(ctx.BaseYear, 12, 31));
  EXPECT_TRUE(ctx.ClockRunning);
  EXPECT_EQ(ctx.ExitStatus, 0);

  // Every corporation has its session files; the live copy is Alpha's, with a name for each unit.
  for (int c = 1; c <= 3; ++c) {
    EXPECT_TRUE(fs::exists(CompanyFilePath(ctx, kLivePeriod, c))) << c;
    EXPECT_TRUE(fs::exists(CompanyFilePath(ctx, 0, c))) << c;
  }
  const int units = ctx.LiveCompany.NumberOfUnits;
  ASSERT_GT(units, 0);
  EXPECT_EQ(ctx.UnitNames[0], "Unit 1              0");
  EXPECT_EQ(fs::file_size(app / "KRVG Files/CorporateUnitNames.krvg"), static_cast<uintmax_t>(21 * units));

  // The first tick after start-up starts quarter 1 and its first heartbeat plays 1 January.
  hooks.clear();
  clock.Advance(0.25);
  Timer3Tick(ctx);
  EXPECT_EQ(ctx.CurrentQuarter, 1);
  EXPECT_EQ(ctx.Heartbeat.LastProcessedDay, static_cast<int32_t>(DateSerial(ctx.BaseYear + 1, 1, 1)));
  EXPECT_TRUE(ctx.ClockRunning);
  EXPECT_THAT(hooks.calls, ::testing::Contains("QuotationStep"));
}

TEST_F(StartupWorldTest, KeptSettingsAndUnitNamesAreUsedAndMissingNamesAppended) {
  fs::create_directory(app / "KRVG Files");
  WriteWholeFile(app / "KRVG Files/Settings.krvg", "\x03");
  const std::string head = std::string("Head Office") + std::string(9, ' ') + "1";
  WriteWholeFile(app / "KRVG Files/CorporateUnitNames.krvg", head);

  ASSERT_TRUE(Main(ctx));
  EXPECT_THAT(hooks.calls, ::testing::Contains("SelectScreenUpdateOption(3)"));
  EXPECT_EQ(ctx.RefreshInterval, static_cast<float>(0.5 / 86400.0));
  EXPECT_EQ(ReadWholeFile(app / "KRVG Files/Settings.krvg"), "\x03");

  const int units = ctx.LiveCompany.NumberOfUnits;
  ASSERT_GE(units, 2);
  EXPECT_EQ(ctx.UnitNames[0], head);
  EXPECT_EQ(ctx.UnitNames[1], "Unit 2              0");
  const std::string file = ReadWholeFile(app / "KRVG Files/CorporateUnitNames.krvg");
  EXPECT_EQ(file.size(), static_cast<size_t>(21 * units));
  EXPECT_EQ(file.substr(0, 21), head);
}

TEST_F(StartupWorldTest, LeavingTheLoginEndsTheStartWithoutAGame) {
  hooks.loginChoice = -1;
  EXPECT_FALSE(Main(ctx));
  EXPECT_FALSE(ctx.ClockRunning);
  EXPECT_EQ(ctx.ExitStatus, 0);
  EXPECT_THAT(hooks.calls, ::testing::Not(::testing::Contains("ShowMainWindow")));
  EXPECT_FALSE(fs::exists(CompanyFilePath(ctx, kLivePeriod, 1)));
}

// A world file that is gone, cut short or replaced by a folder stops the start with its name and
// status 1 before the new game writes anything; a pipe where a kept file of the player belongs
// stops it too, instead of hanging on the pipe.
TEST(StartupWorldDamage, AFileTheStartCannotUseStopsItNamingTheFile) {
  auto pipe = [](const fs::path& f) {
    fs::create_directories(f.parent_path());
    fs::remove(f);
    ASSERT_EQ(mkfifo(f.c_str(), 0600), 0);
  };
  auto folderInstead = [](const fs::path& f) {
    fs::remove(f);
    fs::create_directory(f);
  };
  struct Case {
    const char* file;  // under the program folder
    std::function<void(const fs::path&)> damage;
    const char* fault;
    bool beforeAnythingIsWritten;
  };
  const Case cases[] = {
      {"Files/Initial Files/InitialGeneralControlhaa.krvg", [](const fs::path& f) { fs::remove(f); }, "missing", true},
      {"Files/Initial Files/InitialGeneralControlhaa.krvg", [](const fs::path& f) { fs::resize_file(f, 60); },
       "shorter than its own counts need", true},
      {"Files/Initial Files/InitialGeneralControlhaa.krvg", folderInstead, "is a folder", true},
      {"Files/Initial Files/Initial_Company_Filehaa.krvg", folderInstead, "is a folder", true},
      {"KRVG Files/Settings.krvg", pipe, "is not a regular file", false},
      {"KRVG Files/CorporateUnitNames.krvg", pipe, "is not a regular file", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempFolder folder;
    const fs::path app = folder.path();
    world::AuthorWorld(app);
    c.damage(app / c.file);
    FakeClock clock(DateSerial(2024, 10, 27));
    SeededRandom random{7};
    RecordingUiHooks hooks;
    GameContext ctx;
    ctx.AppFolder = app;
    ctx.SetClock(&clock);
    ctx.SetRandom(&random);
    ctx.SetHooks(&hooks);

    EXPECT_FALSE(Main(ctx));
    EXPECT_FALSE(ctx.ClockRunning);
    EXPECT_EQ(ctx.ExitStatus, 1);
    ASSERT_FALSE(hooks.calls.empty());
    EXPECT_THAT(hooks.calls.back(), ::testing::StartsWith("EndProgram(1: "));
    EXPECT_THAT(hooks.calls.back(), HasSubstr(fs::path(c.file).filename().string()));
    EXPECT_THAT(hooks.calls.back(), HasSubstr(c.fault));
    if (c.beforeAnythingIsWritten) {
      EXPECT_THAT(hooks.calls, ::testing::Not(::testing::Contains("RunIntroductionAndLogin")));
      EXPECT_TRUE(fs::is_empty(app / "Files/Company Files"));
    }
  }
}

}  // namespace
}  // namespace krvg
