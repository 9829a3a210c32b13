#include "decisions/game_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "decisions/decision_context.h"
#include "decisions/decision_model.h"
#include "decisions/queue.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& p) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << "x";
}

// Makes a file impossible to delete: a read-only folder for an ordinary user, the immutable flag
// for the superuser. False when neither can be had here.
bool MakeUndeletable(const fs::path& file, bool on) {
  if (::geteuid() != 0) {
    fs::permissions(file.parent_path(), on ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
    return true;
  }
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

// What the reset's refusal of the new game says, or "" when it starts.
std::string ResetRefusal(DecisionContext& ctx) {
  try {
    ResetGameFiles(ctx);
  } catch (const DamagedFileError& e) {
    return e.what();
  }
  return {};
}

class GameReset : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.AppFolder = folder.path();
    testing::CreateGameFolders(ctx.AppFolder);
  }
  fs::path At(const std::string& relative) { return ctx.AppFolder / relative; }

  testing::TempFolder folder;
  DecisionContext ctx;
};

TEST_F(GameReset, DeletesThePreviousGamesFilesWhateverTheirLetterCaseAndKeepsTheRest) {
  const char* stale[] = {
      "Files/Parameters/general_control.krvg", "Files/Parameters/Param10.krvg", "Files/Parameters/PARAM33.KRVG",
      "Files/Company Files/decisions_structuralb.krvg", "Files/Company Files/Decisions_pricesc.krvg",
      "Files/Company Files/COMPANY_FILEbquo.krvg", "Files/Company Files/Company_Filecaaa.krvg",
      "Files/Company Files/corplogob.krvg", "Files/Memos/Memob.krvg", "Files/Memos/memo_sentc.krvg",
      "Files/Company Files/Log_b.krvg", "Files/Company Files/log_transportd.krvg",
      // The twins the old game's writes kept beside its files.
      "Files/Company Files/Company_Filebquo.krvg.tmp", "Files/Company Files/decisions_pricesb.krvg.tmp",
      "Files/Parameters/general_control.krvg.tmp", "Files/Memos/Memob.krvg.tmp",
      // The old bytes of a file whose write was cut off, where the twin could not be exchanged.
      "Files/Company Files/Company_Filebquo.krvg.old", "Files/Memos/Memob.krvg.old",
  };
  const char* kept[] = {
      "Files/Parameters/Defaults.krvg", "KRVG Files/Settings.krvg", "KRVG Files/CorporateUnitNames.krvg",
      "KRVG Files/corplogob.krvg", "Files/Initial Files/Initial_Company_Filehaa.krvg",
      "Files/Initial Files/InitialGeneralControlhaa.krvg", "Files/Preset Files/Company_Filebaaa.krvg",
      "Files/Gazette/Gazette.krvg", "Files/Memos/Readme.krvg", "Files/Memos/Memo1.txt",
      "Files/Company Files/Company_File_notes.txt", "Files/Company Files/old/Company_Filebquo.krvg",
      "Files/Parameters/general_control.krvg.bak",
  };
  for (const char* f : stale) Touch(At(f));
  for (const char* f : kept) Touch(At(f));
  fs::create_directories(At("Files/Company Files/decisions_archive.krvg"));  // a folder, not a file

  ResetGameFiles(ctx);

  for (const char* f : stale) EXPECT_FALSE(fs::exists(At(f))) << f;
  for (const char* f : kept) EXPECT_TRUE(fs::exists(At(f))) << f;
  EXPECT_TRUE(fs::is_directory(At("Files/Company Files/decisions_archive.krvg")));
}

// A folder or a pipe where a decision file of the game or the twin of a file it writes belongs
// would stop the game the first time it wrote there: the reset finishes the rest, leaves it alone
// and refuses the start, naming it.
TEST_F(GameReset, AFolderOrAPipeWhereADecisionFileOrATwinBelongsStopsTheNewGame) {
  struct Case {
    const char* name;
    void (*make)(const fs::path&);
    const char* fault;
  };
  const Case cases[] = {
      {"Files/Company Files/Decisions_Pricesb.krvg", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
      {"Files/Company Files/decisions_loan_applicationsu.krvg", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       "is not a regular file"},
      {"Files/Company Files/decisions_pricesb.krvg.tmp", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
      {"Files/Company Files/Company_Filebquo.krvg.tmp", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       "is not a regular file"},
      {"Files/Memos/Memob.krvg.tmp", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
      {"Files/Company Files/Company_Filecquo.krvg.old", [](const fs::path& p) { fs::create_directory(p); }, "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path odd = At(c.name);
    fs::create_directories(odd.parent_path());
    c.make(odd);
    Touch(At("Files/Company Files/decisions_structuralb.krvg"));
    const std::string fault = ResetRefusal(ctx);
    EXPECT_THAT(fault, ::testing::HasSubstr(odd.filename().string() + "\": " + c.fault));
    EXPECT_TRUE(fs::exists(fs::symlink_status(odd)));
    EXPECT_FALSE(fs::exists(At("Files/Company Files/decisions_structuralb.krvg")));
    fs::remove(odd);
  }
}

TEST_F(GameReset, EmptiesThePendingListsTheQueueAndTheApprovals) {
  AppendPendingRecord(ctx.Decisions.LoanApplications, 2, LoanApplicationRecord{});
  AppendPendingRecord(ctx.Decisions.StructuralDecisions, 1, StructuralDecisionRecord{});
  AppendPendingRecord(ctx.Decisions.SalesReceivables, 3, ReceivableRecord{});
  AppendQueueEntry(ctx.Decisions, 41000.0f, 155, 2, 0);
  ctx.Decisions.ApplicationsForApproval.push_back(ApprovalRequest{});

  ResetGameFiles(ctx);

  EXPECT_EQ(ctx.Decisions, DecisionModel{});
}

TEST_F(GameReset, AFirstRunWithoutGameFoldersDeletesNothingAndSucceeds) {
  testing::TempFolder bare;
  ctx.AppFolder = bare.path();
  Touch(bare.path() / "KRVG Files/Settings.krvg");
  EXPECT_NO_THROW(ResetGameFiles(ctx));
  EXPECT_TRUE(fs::exists(bare.path() / "KRVG Files/Settings.krvg"));
}

// A game folder that is a link to a folder elsewhere (at any depth, through a chain of links) is
// the player's chosen place: the reset clears the game's own names there as in a real folder, and
// nothing else. A file name there that is a link goes as a link; what it points to stays.
TEST_F(GameReset, AFolderReachedThroughALinkIsClearedAsARealOne) {
  struct Case {
    const char* linked;  // the game folder moved elsewhere, a link in its place
    bool chain;          // reached through a second, relative link
  };
  const Case cases[] = {
      {"Files", false}, {"Files/Company Files", false}, {"Files/Parameters", false},
      {"Files/Memos", false}, {"Files/Company Files", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.linked) + (c.chain ? " through a chain" : ""));
    testing::TempFolder app, disk;
    ctx.AppFolder = app.path();
    testing::CreateGameFolders(app.path());
    const fs::path place = disk.path() / "kept";
    fs::rename(app.path() / c.linked, place);
    if (c.chain) {
      fs::create_directory_symlink("kept", disk.path() / "hop");
      fs::create_directory_symlink(disk.path() / "hop", app.path() / c.linked);
    } else {
      fs::create_directory_symlink(place, app.path() / c.linked);
    }
    const char* stale[] = {
        "Files/Parameters/general_control.krvg", "Files/Parameters/Param10.krvg",
        "Files/Company Files/decisions_pricesb.krvg", "Files/Company Files/Company_Filebquo.krvg",
        "Files/Company Files/Log_b.krvg", "Files/Company Files/Company_Filebaaa.krvg.tmp",
        "Files/Memos/Memob.krvg", "Files/Memos/Memob.krvg.old",
    };
    const char* foreign[] = {"Files/Company Files/notes.txt", "Files/Memos/Readme.krvg",
                             "Files/Parameters/Defaults.krvg"};
    for (const char* f : stale) Touch(app.path() / f);
    for (const char* f : foreign) Touch(app.path() / f);
    // A game name in the linked place that is itself a link to a file of the player's.
    Touch(disk.path() / "precious.krvg");
    fs::create_symlink(disk.path() / "precious.krvg", app.path() / "Files/Company Files/decisions_structuralc.krvg");

    ResetGameFiles(ctx);

    for (const char* f : stale) EXPECT_FALSE(fs::exists(fs::symlink_status(app.path() / f))) << f;
    for (const char* f : foreign) EXPECT_TRUE(fs::exists(app.path() / f)) << f;
    EXPECT_FALSE(fs::exists(fs::symlink_status(app.path() / "Files/Company Files/decisions_structuralc.krvg")));
    EXPECT_TRUE(fs::exists(disk.path() / "precious.krvg"));
    // The link is still the way to the folder, and the folder is still there.
    EXPECT_TRUE(fs::is_symlink(app.path() / c.linked));
    EXPECT_TRUE(fs::is_directory(place));
  }
}

// A link on the way to a game folder that leads nowhere or round in a loop leaves the reset unsure
// which folder the last game's files are in (they would be met again once the link leads there):
// the reset finishes the rest and refuses the start, naming the link.
TEST_F(GameReset, ALinkToNoFolderItCanBeSureOfStopsTheNewGameNamingIt) {
  testing::TempFolder disk;
  struct Case {
    const char* linked;
    std::function<void(const fs::path& link)> make;
    const char* fault;
  };
  const Case cases[] = {
      {"Files/Company Files", [&](const fs::path& l) { fs::create_directory_symlink(disk.path() / "unplugged", l); },
       "which is not there"},
      {"Files/Memos", [&](const fs::path& l) { fs::create_directory_symlink(l.filename(), l); }, "loop of symbolic links"},
      {"Files/Parameters",
       [&](const fs::path& l) {
         fs::create_directory_symlink(disk.path() / "b", disk.path() / "a");
         fs::create_directory_symlink(disk.path() / "a", disk.path() / "b");
         fs::create_directory_symlink(disk.path() / "a", l);
       },
       "loop of symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linked);
    testing::TempFolder app;
    ctx.AppFolder = app.path();
    testing::CreateGameFolders(app.path());
    const fs::path link = app.path() / c.linked;
    fs::remove_all(link);
    c.make(link);
    const fs::path elsewhere = c.linked == std::string("Files/Company Files") ? "Files/Memos/Memob.krvg"
                                                                             : "Files/Company Files/Company_Filebquo.krvg";
    Touch(app.path() / elsewhere);
    const std::string fault = ResetRefusal(ctx);
    EXPECT_THAT(fault, ::testing::HasSubstr("\"" + link.string() + "\" is "));
    EXPECT_THAT(fault, ::testing::HasSubstr(c.fault));
    EXPECT_FALSE(fs::exists(app.path() / elsewhere)) << "the rest of the reset was not done";
    EXPECT_TRUE(fs::is_symlink(link));
    for (const char* name : {"a", "b"}) fs::remove(disk.path() / name);
  }
}

// A folder the reset clears that leads, after every link, to a folder whose files every game keeps
// (or to a folder that holds one) would have the world, the presets, the Gazette, the settings or
// the program's own files deleted as an old game's: the reset refuses the start naming the link,
// and deletes nothing anywhere.
TEST_F(GameReset, AFolderThatLeadsWhereTheGameKeepsFilesStopsTheNewGameWithNothingDeleted) {
  struct Case {
    const char* linked;  // a game folder made a link
    const char* to;      // the link's target, as written, from the "Files" folder
    const char* where;   // how the refusal names the folder it would clear
  };
  const Case cases[] = {
      {"Files/Company Files", "Initial Files", ", the folder of the initial files. A new game would delete"},
      {"Files/Company Files", "../KRVG Files", ", the folder of the settings, unit names and logos. A new"},
      {"Files/Memos", "..", ", the program folder. A new game would delete"},
      {"Files/Parameters", "../..", ", which holds the program folder. A new game would delete"},
      // The kept folder is the link, to a folder the reset clears.
      {"Files/Initial Files", "Company Files", ", the folder of the initial files. A new game would delete"},
  };
  const char* files[] = {
      "Files/Initial Files/Initial_Company_Filehaa.krvg", "Files/Initial Files/corplogob.krvg",
      "Files/Preset Files/Company_Filebaaa.krvg", "Files/Gazette/Gazette.krvg", "KRVG Files/Corplogo.krvg",
      "KRVG Files/Settings.krvg",
      // Game names in the program folder itself.
      "CorplogoB.krvg", "Memob.krvg", "Param10.krvg", "decisions_pricesb.krvg",
      // The last game's files, which go only when the whole reset can be done.
      "Files/Company Files/corplogoc.krvg", "Files/Company Files/Company_Filebquo.krvg", "Files/Memos/Memob.krvg",
      "Files/Parameters/Param10.krvg",
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.linked) + " -> " + c.to);
    testing::TempFolder top;
    const fs::path app = top.path() / "program";
    ctx.AppFolder = app;
    testing::CreateGameFolders(app);
    for (const char* f : files) Touch(app / f);
    Touch(top.path() / "Param11.krvg");  // beside the program folder
    const fs::path link = app / c.linked;
    fs::remove_all(link);
    fs::create_directory_symlink(c.to, link);

    const std::string fault = ResetRefusal(ctx);
    EXPECT_THAT(fault, ::testing::HasSubstr("\"" + link.string() + "\" is a symbolic link that leads to \""));
    EXPECT_THAT(fault, ::testing::HasSubstr(c.where));
    for (const char* f : files) {
      // Those of the folder made a link went with it; the rest are all there.
      if (std::string(f).rfind(std::string(c.linked) + "/", 0) == 0) continue;
      EXPECT_TRUE(fs::exists(app / f)) << f;
    }
    EXPECT_TRUE(fs::exists(top.path() / "Param11.krvg"));
    EXPECT_TRUE(fs::is_symlink(link));
  }
}

TEST_F(GameReset, AFileThatCannotBeDeletedIsSkippedAndNamedOnce) {
  const fs::path stuck = At("Files/Memos/Memob.krvg");
  Touch(stuck);
  Touch(At("Files/Company Files/Company_Filebquo.krvg"));
  if (!MakeUndeletable(stuck, true)) GTEST_SKIP() << "no way to make a file undeletable here";

  std::ostringstream err;
  std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
  EXPECT_NO_THROW(ResetGameFiles(ctx));
  std::cerr.rdbuf(old);
  MakeUndeletable(stuck, false);

  EXPECT_TRUE(fs::exists(stuck));
  EXPECT_FALSE(fs::exists(At("Files/Company Files/Company_Filebquo.krvg")));
  const std::string text = err.str();
  const size_t first = text.find("Memob.krvg");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("Memob.krvg", first + 1), std::string::npos) << text;
}

// An old decision file that stays would have the new game's decisions appended to it: the reset
// finishes the rest, then stops naming it.
TEST_F(GameReset, AnOldDecisionFileThatCannotBeDeletedStopsTheNewGame) {
  const fs::path stuck = At("Files/Company Files/decisions_structuralb.krvg");
  Touch(stuck);
  Touch(At("Files/Company Files/Company_Filebquo.krvg"));
  AppendQueueEntry(ctx.Decisions, 41000.0f, 155, 2, 0);
  ctx.WrittenCompanyFiles.insert({10000, 1});
  if (!MakeUndeletable(stuck, true)) GTEST_SKIP() << "no way to make a file undeletable here";

  std::string fault;
  try {
    ResetGameFiles(ctx);
  } catch (const DataFileError& e) {
    fault = e.what();
  }
  MakeUndeletable(stuck, false);

  EXPECT_THAT(fault, ::testing::HasSubstr("decisions_structuralb.krvg"));
  EXPECT_THAT(fault, ::testing::HasSubstr("cannot be deleted"));
  EXPECT_FALSE(fs::exists(At("Files/Company Files/Company_Filebquo.krvg")));
  EXPECT_EQ(ctx.Decisions, DecisionModel{});
  EXPECT_TRUE(ctx.WrittenCompanyFiles.empty());
}

}  // namespace
}  // namespace krvg
