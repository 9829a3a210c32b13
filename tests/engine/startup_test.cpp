/*
 * Tests the program's start-up steps against a fresh program folder inside a temporary folder:
 * building the folder tree, sorting loose data files, reading the settings index, loading unit
 * names, copying logos, and running Main end to end. The fixture gives the shared context that
 * folder as AppFolder and a set of recording UI hooks, so the interface calls a step makes can be
 * checked as strings. The Main tests build their own context per case and read the last recorded
 * call, where a start that stops leaves an end message naming the path that stopped it.
 */
#include "engine/startup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/files.h"
#include "engine/game_context.h"
#include "support/fakes.h"
#include "support/outside_file.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::RecordingUiHooks;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

// A program folder with nothing in it yet.
class StartupStepsTest : public ::testing::Test {
 protected:
  // Makes the empty program folder before the context is pointed at it, and attaches the recording
  // hooks so the steps' UI calls collect in hooks.calls.
  StartupStepsTest() {
    app = folder.path() / "program";
    fs::create_directory(app);
    ctx.AppFolder = app;
    ctx.SetHooks(&hooks);
  }
  // Declared first, so it is built before the constructor body uses its path and destroyed after
  // the hooks and context.
  TempFolder folder;
  fs::path app;
  RecordingUiHooks hooks;
  GameContext ctx;
};

// A second CreateFolderTree only adds what is missing: a file already inside Files/Temp keeps its
// bytes.
TEST_F(StartupStepsTest, TheFolderTreeIsMadeOnceAndKeepsWhatItHolds) {
  CreateFolderTree(app);
  for (const char* f : {"Files", "Files/Parameters", "Files/Company Files", "Files/Gazette", "Files/Preset Files",
                        "Files/Memos", "Files/Temp", "Files/Initial Files", "Files/XL Files"})
    EXPECT_TRUE(fs::is_directory(app / f)) << f;
  WriteWholeFile(app / "Files/Temp/keep.krvg", "x");
  CreateFolderTree(app);
  EXPECT_EQ(ReadWholeFile(app / "Files/Temp/keep.krvg"), "x");
}

// The file name picks the destination, matched without regard to the extension's case. Gazette and
// picture files go to both Gazette and Initial Files, memos to Memos, dividends, presets and
// Special_ files to Preset Files, Initial files to Initial Files, and any other name stays in
// place.
TEST_F(StartupStepsTest, LooseDataFilesGoWhereTheirNameSaysAndLeaveTheProgramFolder) {
  CreateFolderTree(app);
  struct Case {
    std::string name;
    std::vector<std::string> folders;  // empty: it stays where it is
  };
  const std::vector<Case> cases = {
      {"GazetteInitialStandard.krvg", {"Files/Gazette", "Files/Initial Files"}},
      {"pictureaab.KRVG", {"Files/Gazette", "Files/Initial Files"}},
      {"Memob.krvg", {"Files/Memos"}},
      {"Dividends2012.krvg", {"Files/Preset Files"}},
      {"Presetaaa.krvg", {"Files/Preset Files"}},
      {"Special_Game_Environmentaaa.krvg", {"Files/Preset Files"}},
      {"Special_Company_Filehaa.krvg", {"Files/Preset Files"}},
      {"Special_General_Controlhaa.krvg", {"Files/Preset Files"}},
      {"Initial_Company_Filehaa.krvg", {"Files/Initial Files"}},
      {"Initial_Game_Environmenthaa.krvg", {"Files/Initial Files"}},
      {"InitialGeneralControlhaa.krvg", {"Files/Initial Files"}},
      {"Company_Filebquo.krvg", {}},
      {"Memo.txt", {}},
      {"s11.krvg", {}},
  };
  for (const Case& c : cases) WriteWholeFile(app / c.name, "content of " + c.name);
  // A folder whose name looks like a data file is neither moved nor counted.
  fs::create_directory(app / "Memo_folder.krvg");
  // An older copy already in Memos is overwritten: the check below expects the loose file's bytes
  // there.
  WriteWholeFile(app / "Files/Memos/Memob.krvg", "an older copy");

  // 11 of the 14 files match a destination; Company_File, the .txt memo and s11 stay. A file sent
  // to two folders is counted once.
  EXPECT_EQ(SortLooseDataFiles(app), 11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fs::exists(app / c.name), c.folders.empty());
    for (const std::string& f : c.folders) EXPECT_EQ(ReadWholeFile(app / f / c.name), "content of " + c.name);
  }
  EXPECT_TRUE(fs::is_directory(app / "Memo_folder.krvg"));
  // Nothing is left to sort on a second run, so it moves and counts nothing.
  EXPECT_EQ(SortLooseDataFiles(app), 0);
}

// A missing settings file is created empty and read as index 0. A present file's byte is the
// index, held to the range 0..4, so 5 and 200 both read as 4.
TEST_F(StartupStepsTest, TheSettingsIndexIsHeldToTheFiveOptions) {
  CreateFolderTree(app);
  fs::create_directory(app / "KRVG Files");
  const fs::path settings = app / "KRVG Files" / "Settings.krvg";
  EXPECT_EQ(ReadSettingsIndex(app), 0);  // missing: created empty
  EXPECT_TRUE(fs::exists(settings));
  EXPECT_EQ(fs::file_size(settings), 0u);
  struct Case {
    std::string bytes;
    int index;
  };
  for (const Case& c : std::vector<Case>{{std::string(1, '\0'), 0}, {"\x03", 3}, {"\x04", 4}, {"\x05", 4}, {"\xC8", 4}}) {
    WriteWholeFile(settings, c.bytes);
    EXPECT_EQ(ReadSettingsIndex(app), c.index);
  }
}

// Records are 21 characters: a 20-character name and a picture digit. Record 2 is all blanks, so
// it takes the default "Unit 2" padded to 20 plus "0". Record 3's digit 7 reads as 0 in memory,
// while record 1's 2 is kept. Records 4 and 5 lie past the file's end and take defaults. Slot 5
// stays empty because only NumberOfUnits records are filled.
TEST_F(StartupStepsTest, UnitNamesFillMissingRecordsWithDefaultsAndKeepGivenOnes) {
  fs::create_directory(app / "KRVG Files");
  const fs::path file = app / "KRVG Files" / "CorporateUnitNames.krvg";
  const std::string north = std::string("Plant North    ") + "     " + "2";
  const std::string blanks(21, ' ');
  const std::string oddPicture = std::string("Depot West") + std::string(10, ' ') + "7";
  WriteWholeFile(file, north + blanks + oddPicture);
  ctx.LiveCompany.NumberOfUnits = 5;

  LoadCorporateUnitNames(ctx);
  EXPECT_EQ(ctx.UnitNames[0], north);
  EXPECT_EQ(ctx.UnitNames[1], "Unit 2              0");
  EXPECT_EQ(ctx.UnitNames[2], std::string("Depot West") + std::string(10, ' ') + "0");
  EXPECT_EQ(ctx.UnitNames[3], "Unit 4              0");
  EXPECT_EQ(ctx.UnitNames[4], "Unit 5              0");
  EXPECT_EQ(ctx.UnitNames[5], "");
  // The defaults are written; a given record, odd picture digit included, stays as it was.
  EXPECT_EQ(ReadWholeFile(file), north + "Unit 2              0" + oddPicture + "Unit 4              0" +
                                "Unit 5              0");
}

// With no file present, one default record per unit is written.
TEST_F(StartupStepsTest, AMissingUnitNamesFileIsCreatedWithTheDefaults) {
  fs::create_directory(app / "KRVG Files");
  ctx.LiveCompany.NumberOfUnits = 1;
  LoadCorporateUnitNames(ctx);
  EXPECT_EQ(ReadWholeFile(app / "KRVG Files" / "CorporateUnitNames.krvg"), "Unit 1              0");
}

// Only logos that exist in the program folder are copied (B and D, not C), and the originals stay.
// LoadCorporationLogo is called once, for the first logo copied, with its path in Initial Files.
TEST_F(StartupStepsTest, LogosAreCopiedIntoTheInitialFilesAndTheFirstIsKeptAsThePicture) {
  CreateFolderTree(app);
  WriteWholeFile(app / "CorplogoB.krvg", "logo b");
  WriteWholeFile(app / "CorplogoD.krvg", "logo d");
  CopyCorporationLogos(ctx);
  EXPECT_EQ(ReadWholeFile(app / "Files/Initial Files/CorplogoB.krvg"), "logo b");
  EXPECT_EQ(ReadWholeFile(app / "Files/Initial Files/CorplogoD.krvg"), "logo d");
  EXPECT_FALSE(fs::exists(app / "Files/Initial Files/CorplogoC.krvg"));
  EXPECT_TRUE(fs::exists(app / "CorplogoB.krvg"));
  EXPECT_THAT(hooks.calls,
              ElementsAre("LoadCorporationLogo(" + (app / "Files/Initial Files/CorplogoB.krvg").string() + ")"));
}

// The start's copies replace the name they copy to and write nothing into what stands there: a
// file outside the game that shares the old copy's bytes keeps them, a link is written through to
// its last target and stays a link, and a folder stops the start naming it with nothing copied.
// The program folders here hold no world, so a start that copied well stops at the world.
TEST_F(StartupStepsTest, TheStartsCopiesLeaveWhatSharesTheirNameAlone) {
  struct Copy {
    const char* what;
    const char* source;  // under the program folder
    const char* copy;    // the name under test
    const char* other;   // a second copy of the same source, or ""
    bool moved;          // the source leaves the program folder
  };
  // The loose picture is the one source that is sent to two places and leaves the program folder
  // afterwards.
  const Copy copies[] = {
      {"the Gazette", "Files/Gazette/GazetteInitialStandard.krvg", "KRVG Files/Gazette.krvg", "", false},
      {"a logo", "CorplogoB.krvg", "Files/Initial Files/CorplogoB.krvg", "", false},
      {"a loose picture", "Pictureaab.krvg", "Files/Initial Files/Pictureaab.krvg", "Files/Gazette/Pictureaab.krvg", true},
  };
  enum class AtTheName { HardLink, SymbolicLink, Folder };
  // Each kind of thing is put at the copy's name before the start runs.
  const std::pair<AtTheName, const char*> damages[] = {
      {AtTheName::HardLink, "a hard link to a file outside"},
      {AtTheName::SymbolicLink, "a symbolic link to a file outside"},
      {AtTheName::Folder, "a folder"},
  };
  // Each case gets its own numbered program and outside folder, so an earlier case leaves nothing
  // behind for a later one.
  int run = 0;
  for (const Copy& c : copies) {
    for (const auto& [damage, how] : damages) {
      SCOPED_TRACE(std::string(c.what) + " over " + how);
      const fs::path program = folder.path() / ("program" + std::to_string(++run));
      const fs::path outside = folder.path() / ("outside" + std::to_string(run));
      fs::create_directories(outside);
      testing::CreateGameFolders(program);
      const std::string bytes = std::string("the bytes of ") + c.what;
      WriteWholeFile(program / c.source, bytes);
      const fs::path copy = program / c.copy;
      switch (damage) {
        case AtTheName::HardLink:
          testing::MakeOutsideFile(outside / "mine.krvg");
          // The copy's name shares the outside file's data, so writing into it in place would
          // change the outside file too.
          fs::create_hard_link(outside / "mine.krvg", copy);
          break;
        case AtTheName::SymbolicLink:
          WriteWholeFile(outside / "target.krvg", "old");
          fs::create_symlink(outside / "target.krvg", copy);
          break;
        case AtTheName::Folder:
          fs::create_directory(copy);
          break;
      }
      RecordingUiHooks startHooks;
      GameContext game;
      game.AppFolder = program;
      game.SetHooks(&startHooks);
      // Main returns false in every case, because these folders hold no world; a start whose
      // copies worked stops later, at the world.
      EXPECT_FALSE(Main(game));
      ASSERT_FALSE(startHooks.calls.empty());
      const std::string& end = startHooks.calls.back();

      // A folder at the name ends the start with a message naming that path. The folder stays
      // empty and the source is untouched. For the picture, neither its second copy nor a .tmp
      // beside it is made.
      if (damage == AtTheName::Folder) {
        EXPECT_THAT(end, ::testing::HasSubstr("\"" + copy.string() + "\": is a folder"));
        EXPECT_TRUE(fs::is_empty(copy));
        EXPECT_EQ(ReadWholeFile(program / c.source), bytes);
        if (*c.other) {
          EXPECT_FALSE(fs::exists(program / c.other));
          EXPECT_FALSE(fs::exists(program / (std::string(c.other) + ".tmp")));
        }
        continue;
      }
      // When the copy works, the message that ended the start must not be about the copy.
      EXPECT_THAT(end, ::testing::Not(::testing::HasSubstr(c.copy)));
      EXPECT_EQ(fs::exists(program / c.source), !c.moved);
      if (*c.other) {
        EXPECT_EQ(ReadWholeFile(program / c.other), bytes);
      }
      // The name gets a new file of its own, so the outside file keeps its bytes and is no longer
      // the same file as the copy.
      if (damage == AtTheName::HardLink) {
        EXPECT_TRUE(testing::KeepsOutsideFile(outside / "mine.krvg"));
        EXPECT_FALSE(fs::equivalent(copy, outside / "mine.krvg"));
        EXPECT_EQ(ReadWholeFile(copy), bytes);
      } else {
        // Through a symbolic link, the bytes reach the link's target and the name stays a link.
        EXPECT_TRUE(fs::is_symlink(copy));
        EXPECT_EQ(ReadWholeFile(outside / "target.krvg"), bytes);
      }
      // No temporary file is left beside the copy, whether it replaced a hard link or wrote
      // through a symbolic one.
      EXPECT_FALSE(fs::exists(fs::path(copy) += ".tmp"));
    }
  }
}

// The previous game's stock-exchange history goes as the game's data files go: a folder in its
// place, empty or not, stops the start naming it, and stays.
TEST_F(StartupStepsTest, TheOldStockExchangeHistoryGoesAndAFolderInItsPlaceStopsTheStart) {
  enum class AtTheName { File, EmptyFolder, FullFolder };
  int run = 0;
  for (const AtTheName at : {AtTheName::File, AtTheName::EmptyFolder, AtTheName::FullFolder}) {
    SCOPED_TRACE(run);
    const fs::path program = folder.path() / ("program" + std::to_string(++run));
    testing::CreateGameFolders(program);
    const fs::path history = program / "Files" / "Parameters" / "StockExchangeHistory.krvg";
    if (at == AtTheName::File) {
      WriteWholeFile(history, "the old game's quotations");
    } else {
      fs::create_directory(history);
      if (at == AtTheName::FullFolder) WriteWholeFile(history / "kept.txt", "x");
    }
    RecordingUiHooks startHooks;
    GameContext game;
    game.AppFolder = program;
    game.SetHooks(&startHooks);
    Main(game);
    if (at == AtTheName::File) {
      // symlink_status looks at the name itself rather than through a link, so any entry left at
      // the name counts as present.
      EXPECT_FALSE(fs::exists(fs::symlink_status(history)));
      continue;
    }
    // A folder at the history's name, empty or holding a file, ends the start with status 1, a
    // message naming it, and the folder left standing.
    EXPECT_EQ(game.ExitStatus, 1);
    ASSERT_FALSE(startHooks.calls.empty());
    EXPECT_THAT(startHooks.calls.back(), ::testing::HasSubstr("\"" + history.string() + "\": is a folder"));
    EXPECT_TRUE(fs::is_directory(history));
  }
}

// The 20-character name is trimmed of its trailing blanks before it goes into the notice.
TEST_F(StartupStepsTest, TheLoginNoticeNamesTheCorporationWithoutItsPadding) {
  ctx.OwnCorporation = 1;
  ctx.CorporationNames[1] = "Alpha               ";
  EXPECT_EQ(LoginNotice(ctx), "Corporation Alpha has logged in successfully.");
}

// A plain file named Files stops the folder tree from being made. Main fails with the clock not
// running and ends the program with status 1 and a message naming Files.
TEST_F(StartupStepsTest, AFolderThatCannotBeMadeStopsTheStartNamingIt) {
  WriteWholeFile(app / "Files", "a file where the folder should be");
  EXPECT_FALSE(Main(ctx));
  EXPECT_FALSE(ctx.ClockRunning);
  EXPECT_EQ(ctx.ExitStatus, 1);
  ASSERT_FALSE(hooks.calls.empty());
  EXPECT_THAT(hooks.calls.back(), ::testing::StartsWith("EndProgram(1: "));
  EXPECT_THAT(hooks.calls.back(), ::testing::HasSubstr("Files"));
}

}  // namespace
}  // namespace krvg
