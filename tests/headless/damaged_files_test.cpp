// Files damaged or cut short under a running game: the game stops with the file named instead of
// going on from zeros, a figure that is not a number, a decision file it can no longer append to,
// or hanging on a pipe; and the files it leaves are whole, each as an undamaged game of the same
// seed left it at the end of a game day.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/company_file.h"
#include "data/file_store.h"
#include "data/files.h"
#include "decisions/decision_model.h"
#include "engine/game_context.h"
#include "headless_runner.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace krvg::headless {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr uint32_t kSeed = 42;
constexpr int kDamageDay = 20;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every company and decision file of a program folder by name, with its bytes.
using FileSet = std::map<std::string, std::string>;

FileSet GameFiles(const fs::path& app) {
  FileSet files;
  for (const auto& entry : fs::directory_iterator(app / "Files" / "Company Files")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".krvg" || !entry.is_regular_file()) continue;
    // No file the game writes comes near a megabyte; a longer one is told by its length.
    files[name] = entry.file_size() > (1u << 20) ? std::to_string(entry.file_size()) + " bytes" : Bytes(entry.path());
  }
  return files;
}

// The paths the tables damage: Alpha's live company file and its material decisions.
fs::path AlphaLiveFile(GameContext& ctx) { return CompanyFilePath(ctx, kLivePeriod, 1); }
fs::path AlphaMaterialFile(GameContext& ctx) { return DecisionFilePath(ctx, DecisionFile::Material, 1); }

// An undamaged game of the seed, and the files it had on the disk at the end of each game day.
class UndamagedGame {
 public:
  UndamagedGame() {
    PrepareProgramFolder(app());
    game_ = std::make_unique<HeadlessGame>(app(), kSeed, 0);
    if (!game_->Start()) throw std::runtime_error(game_->Failure());
  }
  const fs::path& Folder() const { return folder_.path(); }
  const FileSet& At(int day) {
    while (days_.count(day) == 0 && game_->Context().ClockRunning) {
      const int before = game_->GameDays();
      game_->Step(250);
      if (game_->GameDays() != before) days_[game_->GameDays()] = GameFiles(app());
    }
    return days_.at(day);
  }

 private:
  fs::path app() const { return folder_.path() / "game"; }
  krvg::testing::TempFolder folder_;
  std::unique_ptr<HeadlessGame> game_;
  std::map<int, FileSet> days_;
};

struct Stopped {
  int status = 0;
  std::string failure;
  int day = 0;
  FileSet files;
};

// Plays a game of the seed to the damage day, does the damage (which may return something that
// must live while the game goes on), then plays until the game stops, 40 days at most.
using Damage = std::function<std::shared_ptr<void>(GameContext&)>;

Stopped PlayDamaged(const Damage& damage, const std::function<void(const fs::path& app)>& inspect = {}) {
  krvg::testing::TempFolder folder;
  const fs::path app = folder.path() / "game";
  PrepareProgramFolder(app);
  HeadlessGame game(app, kSeed, 0);
  if (!game.Start()) return {-1, game.Failure(), 0, {}};
  while (game.GameDays() < kDamageDay) game.Step(250);

  GameContext& ctx = game.Context();
  const std::shared_ptr<void> kept = damage(ctx);
  // The game holds the images of the files it works on between heartbeats and writes them back
  // itself; what it reads from the disk again is checked. Let go of the images held, so the game
  // reads the damage the next time it needs the file.
  ctx.Files().KeepBetweenSteps(false);
  ctx.Files().KeepBetweenSteps(true);
  while (ctx.ExitStatus == 0 && game.GameDays() < kDamageDay + 40) game.Step(250);
  Stopped s{ctx.ExitStatus, game.Failure(), game.GameDays(), {}};
  s.files = GameFiles(app);
  if (inspect) inspect(app);
  return s;
}

// Whether every file but the one named equals the undamaged game's at the end of the stop day or
// of the day before (the work of the day under way is not written): the same day for all files.
bool OthersAsAtAWholeDay(const Stopped& s, UndamagedGame& undamaged, const std::string& damaged) {
  for (const int day : {s.day, s.day - 1}) {
    FileSet expected = undamaged.At(day), actual = s.files;
    expected.erase(damaged);
    actual.erase(damaged);
    if (actual == expected) return true;
  }
  return false;
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
  const char* fault;  // what the message says was found
};

void PutCount(const fs::path& file, float count) {
  BinaryImage img = BinaryImage::Load(file);
  img.PutF32(InfoOf(DecisionFile::Material).countOffset, count);
  img.Save(file);
}

void PipeInPlace(const fs::path& f) {
  fs::remove(f);
  ASSERT_EQ(mkfifo(f.c_str(), 0600), 0) << std::strerror(errno);
}

// The cash balance of a live file set to a figure that is not a number.
void PutNaNCash(const fs::path& file) {
  BinaryImage img = BinaryImage::Load(file);
  const CompanyFileLayout L(static_cast<int>(img.F32(8)), static_cast<int>(img.F32(12)), static_cast<int>(img.F32(16)),
                            static_cast<int>(img.F32(20)), static_cast<int>(img.F32(24)));
  img.PutF32(RecordOffset(L.ScalarRecord(10), 4), std::nanf(""));
  img.Save(file);
}

void ExpectEachStopsTheGameNamingTheFile(const std::function<fs::path(GameContext&)>& target,
                                         const std::vector<DamageCase>& cases) {
  UndamagedGame undamaged;
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name;
    const Stopped s = PlayDamaged([&](GameContext& ctx) {
      const fs::path file = target(ctx);
      name = file.filename().string();
      c.damage(file);
      return nullptr;
    });
    EXPECT_EQ(s.status, 1) << "the game played on to day " << s.day;
    EXPECT_THAT(s.failure, HasSubstr(name + "\": "));
    EXPECT_THAT(s.failure, HasSubstr(c.fault));
    EXPECT_TRUE(OthersAsAtAWholeDay(s, undamaged, name)) << "stopped on day " << s.day;
  }
}

TEST(DamagedFilesInPlay, ADamagedDecisionFileStopsTheGameNamingItAndLeavesTheOthersWhole) {
  std::vector<DamageCase> cases = {
      {"random bytes",
       [](const fs::path& f) {
         std::string noise(fs::file_size(f), '\0');
         std::mt19937 draws(7);
         for (char& b : noise) b = static_cast<char>(draws());
         std::ofstream(f, std::ios::binary | std::ios::trunc) << noise;
       },
       "record 1"},
      {"emptied", [](const fs::path& f) { fs::resize_file(f, 0); }, "is empty"},
      {"deleted", [](const fs::path& f) { fs::remove(f); }, "is missing"},
      {"a folder in its place",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       },
       "is a folder"},
      {"a pipe in its place", PipeInPlace, "is not a regular file"},
      {"count NaN", [](const fs::path& f) { PutCount(f, std::nanf("")); }, "is not a number"},
      {"count 1e9", [](const fs::path& f) { PutCount(f, 1e9f); }, "is not a count from 0 to 32767"},
  };
  // Only a user that permissions hold back can meet an unreadable file.
  if (geteuid() != 0) cases.push_back({"no permission", [](const fs::path& f) { fs::permissions(f, fs::perms::none); }, "permission denied"});
  ExpectEachStopsTheGameNamingTheFile(AlphaMaterialFile, cases);
}

TEST(DamagedFilesInPlay, ADamagedLiveFileStopsTheGameNamingItAndLeavesTheOthersWhole) {
  ExpectEachStopsTheGameNamingTheFile(
      AlphaLiveFile, {
                         {"deleted", [](const fs::path& f) { fs::remove(f); }, "missing"},
                         {"cut to 0 bytes", [](const fs::path& f) { fs::resize_file(f, 0); }, "empty"},
                         {"cash balance NaN", PutNaNCash, "NaN"},
                         {"a pipe in its place", PipeInPlace, "is not a regular file"},
                         {"grown to 1 GiB", [](const fs::path& f) { fs::resize_file(f, std::uintmax_t{1} << 30); },
                          "bytes long"},
                     });
}

// A write cut short in the middle of a game (a file-size limit, standing in for a full disk or a
// crash) stops the game naming the file, and every company and decision file stays whole: each as
// the undamaged game had it at the end of the stop day or of the day before, never a mix.
TEST(DamagedFilesInPlay, AWriteCutShortStopsTheGameAndLeavesEveryFileWhole) {
  struct LimitCase {
    const char* name;
    std::function<fs::path(GameContext&)> file;  // the file whose write is cut short
    std::function<std::shared_ptr<void>(const fs::path&)> limit;
    const char* named;  // in the name of the file whose write failed first
  };
  const LimitCase cases[] = {
      {"a file-size limit of 4 KiB, below the live files' length", AlphaLiveFile,
       [](const fs::path&) -> std::shared_ptr<void> { return std::make_shared<krvg::testing::FileSizeLimit>(4096); },
       "Company_File"},
      {"a decision file that grows", AlphaMaterialFile,
       [](const fs::path& file) -> std::shared_ptr<void> {
         return std::make_shared<FileWriteLimit>(file, fs::file_size(file));
       },
       "decisions_materialb.krvg"},
  };
  UndamagedGame undamaged;
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name;
    const Stopped s = PlayDamaged([&](GameContext& ctx) {
      const fs::path file = c.file(ctx);
      name = file.filename().string();
      return c.limit(file);
    });
    EXPECT_EQ(s.status, 1) << "the game played on to day " << s.day;
    EXPECT_THAT(s.failure, HasSubstr("\": the file cannot be written: file too large"));
    EXPECT_THAT(s.failure, HasSubstr(c.named));
    const FileSet& stopDay = undamaged.At(s.day);
    const FileSet& dayBefore = undamaged.At(s.day - 1);
    for (const auto& [file, bytes] : s.files) {
      const auto now = stopDay.find(file), before = dayBefore.find(file);
      EXPECT_TRUE((now != stopDay.end() && now->second == bytes) || (before != dayBefore.end() && before->second == bytes))
          << file << " is not as the undamaged game left it on day " << s.day << " or the day before";
    }
    EXPECT_TRUE(s.files.count(name) > 0) << name << " is gone";
  }
}

// The names of the files that differ between two sets, for a message.
std::string Differing(const FileSet& a, const FileSet& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (b.count(name) == 0 || b.at(name) != bytes) names += " " + name;
  for (const auto& [name, bytes] : b)
    if (a.count(name) == 0) names += " " + name;
  return names;
}

// A folder at the twin of a decision file in the middle of a game stops it at once, naming the
// twin, and the day under way reaches no file: every company and decision file is as the undamaged
// game left it at the end of one game day, the same day for all of them.
TEST(DamagedFilesInPlay, AFolderAtATwinStopsTheGameAtOnceAndEveryFileShowsOneWholeDay) {
  UndamagedGame undamaged;
  const Stopped s = PlayDamaged([](GameContext& ctx) {
    for (int c = 1; c <= ctx.NumberOfCorporations; ++c) {
      fs::path twin = DecisionFilePath(ctx, DecisionFile::Prices, c);
      twin += ".tmp";
      fs::remove(twin);
      fs::create_directory(twin);
    }
    return nullptr;
  });
  EXPECT_EQ(s.status, 1) << "the game played on to day " << s.day;
  EXPECT_THAT(s.failure, ::testing::ContainsRegex("decisions_prices[bcd]\\.krvg\\.tmp\": is a folder"));
  EXPECT_TRUE(s.files == undamaged.At(s.day - 1) || s.files == undamaged.At(s.day))
      << "stopped on day " << s.day << "; unlike the day before:" << Differing(s.files, undamaged.At(s.day - 1));
}

// A fault of the engine in the middle of a game day (here in the day's due decisions, after its
// daily step changed the company files) stops the game, and none of that day's changes reaches the
// disk: every company and decision file is as the undamaged game left it the day before.
TEST(DamagedFilesInPlay, AFaultOfTheEngineMidDayLeavesEveryFileAsTheDayBefore) {
  UndamagedGame undamaged;
  const Stopped s = PlayDamaged([](GameContext& ctx) {
    ctx.Heartbeat.Procedures.ExecuteDueDecisions = [](GameContext&) { throw std::logic_error("a fault in the engine"); };
    return nullptr;
  });
  EXPECT_EQ(s.status, 2) << "the game played on to day " << s.day;
  ASSERT_NE(undamaged.At(s.day), undamaged.At(s.day - 1)) << "a day that changes no file shows nothing";
  EXPECT_TRUE(s.files == undamaged.At(s.day - 1))
      << "stopped on day " << s.day << "; unlike the day before:" << Differing(s.files, undamaged.At(s.day - 1));
}

// On a file system that cannot exchange two names, a swap refused in the middle of writing a game
// day (as over a file mounted in the place of Gamma's live file) stops the game naming the file,
// and the files renamed over before it have their old bytes back, from a second name or, where the
// file system gives none (exFAT, FAT), from a copy: every company and decision file is as the
// undamaged game left it at the end of the day before.
TEST(DamagedFilesInPlay, WithoutTheExchangeASwapRefusedMidDayLeavesEveryFileAsTheDayBefore) {
  UndamagedGame undamaged;
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "second names" : "no second names");
    std::shared_ptr<FileSwapLimits> limits;
    const Stopped s = PlayDamaged([&](GameContext& ctx) {
      limits = std::make_shared<FileSwapLimits>();
      limits->exchange = false;
      limits->links = links;
      limits->refused = CompanyFilePath(ctx, kLivePeriod, 3);
      return limits;
    });
    EXPECT_EQ(s.status, 1) << "the game played on to day " << s.day;
    EXPECT_THAT(s.failure, HasSubstr("Company_Filedquo.krvg\": the file cannot be replaced"));
    EXPECT_GT(limits->swaps, 0) << "the refused swap came first";
    EXPECT_TRUE(s.files == undamaged.At(s.day - 1))
        << "stopped on day " << s.day << "; unlike the day before:" << Differing(s.files, undamaged.At(s.day - 1));
  }
}

// On a file system that can neither exchange two names nor give a file a second name (exFAT, FAT),
// the game plays as on any other: its files are the undamaged game's, and no old bytes stay beside
// them.
TEST(DamagedFilesInPlay, WithoutTheExchangeAndSecondNamesTheGamePlaysAsOnAnyOtherFileSystem) {
  UndamagedGame undamaged;
  std::shared_ptr<FileSwapLimits> limits;
  std::vector<std::string> left;
  const Stopped s = PlayDamaged(
      [&](GameContext&) {
        limits = std::make_shared<FileSwapLimits>();
        limits->exchange = false;
        limits->links = false;
        return limits;
      },
      [&](const fs::path& app) {
        for (const auto& entry : fs::recursive_directory_iterator(app / "Files"))
          if (entry.path().extension() == ".old") left.push_back(entry.path().string());
      });
  EXPECT_EQ(s.status, 0) << s.failure;
  EXPECT_EQ(s.day, kDamageDay + 40);
  EXPECT_GT(limits->copies, 0) << "no day kept old bytes";
  EXPECT_TRUE(s.files == undamaged.At(s.day)) << "unlike the undamaged game:" << Differing(s.files, undamaged.At(s.day));
  EXPECT_THAT(left, ::testing::IsEmpty());
}

// Names that a user gave the game's files elsewhere do not change what the game writes, and the
// game writes nothing into a file that is not its own: a file outside the game that is a second
// name of a twin keeps its bytes and permissions, and a live file that is a chain of links is
// written through to the last file it names, the links staying links. The game plays on, and its
// files are the undamaged game's.
TEST(DamagedFilesInPlay, FilesOutsideTheGameAndLinksKeepWhatTheyAre) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& live, const fs::path& outside)> damage;
    std::function<void(const fs::path& live, const fs::path& outside)> check;
  };
  const Case cases[] = {
      {"a file outside the game at the live file's twin",
       [](const fs::path& live, const fs::path& outside) {
         std::ofstream(outside / "precious.dat", std::ios::binary) << "mine";
         fs::permissions(outside / "precious.dat", fs::perms::owner_read | fs::perms::owner_write);
         fs::path twin = live;
         twin += ".tmp";
         fs::remove(twin);
         fs::create_hard_link(outside / "precious.dat", twin);
       },
       [](const fs::path&, const fs::path& outside) {
         EXPECT_TRUE(Bytes(outside / "precious.dat") == "mine") << "the game wrote into a file outside it";
         EXPECT_EQ(fs::status(outside / "precious.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
       }},
      {"a live file that is a chain of two links",
       [](const fs::path& live, const fs::path& outside) {
         fs::copy_file(live, outside / "real.krvg");
         fs::remove(live);
         fs::create_symlink("real.krvg", outside / "mid.krvg");
         fs::create_symlink(outside / "mid.krvg", live);
       },
       [](const fs::path& live, const fs::path& outside) {
         EXPECT_TRUE(fs::is_symlink(live));
         EXPECT_TRUE(fs::is_symlink(outside / "mid.krvg"));
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(outside / "real.krvg")));
       }},
  };
  UndamagedGame undamaged;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    krvg::testing::TempFolder outside;
    fs::path live;
    const Stopped s = PlayDamaged(
        [&](GameContext& ctx) {
          live = AlphaLiveFile(ctx);
          c.damage(live, outside.path());
          return nullptr;
        },
        [&](const fs::path&) { c.check(live, outside.path()); });
    EXPECT_EQ(s.status, 0) << s.failure;
    EXPECT_EQ(s.day, kDamageDay + 40);
    EXPECT_TRUE(s.files == undamaged.At(s.day)) << "unlike the undamaged game:" << Differing(s.files, undamaged.At(s.day));
  }
}

// A folder where a decision file or its twin belongs is refused before anything is played.
TEST(DamagedFilesAtStart, AFolderWhereADecisionFileOrItsTwinBelongsStopsTheStartNamingIt) {
  for (const char* name : {"decisions_pricesb.krvg", "decisions_pricesb.krvg.tmp"}) {
    SCOPED_TRACE(name);
    krvg::testing::TempFolder folder;
    const fs::path app = folder.path() / "game";
    PrepareProgramFolder(app);
    const fs::path odd = app / "Files" / "Company Files" / name;
    fs::create_directories(odd);
    HeadlessGame game(app, kSeed, 0);
    EXPECT_FALSE(game.Start());
    EXPECT_EQ(game.Context().ExitStatus, 1);
    EXPECT_THAT(game.Failure(), HasSubstr(std::string(name) + "\": is a folder"));
    EXPECT_EQ(game.GameDays(), 0);
    EXPECT_TRUE(fs::is_directory(odd));
  }
}

}  // namespace
}  // namespace krvg::headless
