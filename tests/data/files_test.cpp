/*
 * Tests how data files are loaded into a BinaryImage, saved through a twin file, and written
 * together as a day by FileChanges and FileStore. Each case builds a disk state in a fresh
 * TempFolder and runs the writes, often under FileSwapLimits or write-size limits that make chosen
 * steps fail. It then checks the error's kind and message and compares a listing from Disk of
 * every entry under the folder. The listing records each file's bytes, hard-link count and mode,
 * and each link's target. A write through a shared file, a twin left behind or a lost mode
 * therefore shows as a changed line.
 */
#include "data/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/file_store.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::TempFolder;

// Returns the message of the DamagedFileError that Load throws, or an empty string when the file
// loads. Any other DataFileError passes through and fails the test, so each refusal checked with
// this helper must be of the damaged kind.
std::string FaultOf(const fs::path& file, size_t maxBytes) {
  try {
    BinaryImage::Load(file, maxBytes);
  } catch (const DamagedFileError& e) {
    return e.what();
  }
  return "";
}

// A figure is read little-endian from its four bytes; the bytes past the image's end read as
// zeros, so a record cut by the end keeps what it has and one wholly past it is 0.
TEST(BinaryImageRead, FiguresInsideAcrossAndPastTheEnd) {
  BinaryImage img;
  // Each of offsets 0 to 5 gets its own byte value, 0x11 to 0x66, so a read shows exactly which
  // bytes it took and in what order.
  for (size_t i = 0; i < 6; ++i) img.PutU8(i, static_cast<uint8_t>(0x11 * (i + 1)));
  struct Case {
    size_t offset;
    int32_t value;
  };
  // Offset 2 takes 0x33, 0x44, 0x55 and 0x66, lowest first, giving 0x66554433. Offset 4 has only
  // 0x55 and 0x66 before the end, giving 0x00006655. At SIZE_MAX - 1 a read that wrapped round to
  // offset 0 would pick up 0x11 or 0x22, so the expected 0 shows it does not wrap.
  const Case cases[] = {
      {0, 0x44332211}, {2, 0x66554433}, {4, 0x00006655}, {5, 0x00000066}, {6, 0}, {SIZE_MAX - 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(img.I32(c.offset), c.value) << c.offset;
  EXPECT_EQ(img.I16(SIZE_MAX), 0);
  EXPECT_EQ(img.Text(SIZE_MAX - 1, 3), std::string(3, '\0'));
  // -250000.5 needs 19 significant bits, within a float's 24, so the value comes back exactly and
  // plain equality holds.
  img.PutF32(0, -250000.5f);
  EXPECT_EQ(img.F32(0), -250000.5f);
}

// Only a plain file within the size a reader allows is read; nothing else is opened, so a pipe
// where a data file belongs never blocks.
TEST(BinaryImageLoad, RefusesWhatIsNoPlainFileOrIsLongerThanAllowed) {
  TempFolder folder;
  // One name for each refusal: a named pipe, a folder, and a file one byte over the limit of 100.
  const fs::path pipe = folder.path() / "pipe.krvg", dir = folder.path() / "dir.krvg", big = folder.path() / "big.krvg";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(dir);
  std::ofstream(big, std::ios::binary) << std::string(101, 'x');

  EXPECT_THAT(FaultOf(pipe, 100), HasSubstr("is not a regular file"));
  EXPECT_THAT(FaultOf(dir, 100), HasSubstr("is a folder"));
  // The file has 101 bytes against a maximum of 100, so the message gives the real length and also
  // names the file.
  EXPECT_THAT(FaultOf(big, 100), HasSubstr("101 bytes long"));
  EXPECT_THAT(FaultOf(big, 100), HasSubstr("big.krvg"));
  // The maximum is inclusive: a file of exactly 101 bytes loads under a limit of 101.
  EXPECT_EQ(BinaryImage::Load(big, 101).size(), 101u);
  // A missing file is no error; Load returns an image whose exists() is false, here under the
  // default maximum.
  EXPECT_FALSE(BinaryImage::Load(folder.path() / "none.krvg").exists());
  // A file where a folder of the path belongs is no missing file: the game could never write it.
  EXPECT_THROW(BinaryImage::Load(big / "none.krvg"), DataFileError);
}

// A save cut short leaves the file as it was, whole, and no twin beside it: a file it would have
// created is not there, an old one keeps every byte. The file-size limit stands in for a full disk
// or a crash in the middle of the write.
TEST(BinaryImageSave, AWriteCutShortLeavesTheOldFileWhole) {
  // The test runs once with no file beforehand and once over a 900-byte file, because a cut write
  // must neither leave a new file nor damage an old one.
  for (const bool existed : {false, true}) {
    SCOPED_TRACE(existed ? "an old file" : "a new file");
    TempFolder folder;
    const fs::path file = folder.path() / "Company_Filebaab.krvg";
    const std::string old(900, 'o');
    if (existed) std::ofstream(file, std::ios::binary) << old;
    BinaryImage img;
    // 64 KiB of new bytes is far past the 1000-byte limit, so the write fails partway through.
    img.PutText(0, std::string(64 * 1024, 'n'), 64 * 1024);

    std::string fault;
    {
      const testing::FileSizeLimit limit(1000);
      // Without the limit the save would succeed and prove nothing, so the test stops here if the
      // limit cannot be set.
      ASSERT_TRUE(limit.Set());
      try {
        img.Save(file);
      } catch (const DataFileError& e) {
        fault = e.what();
      }
    }

    // The message quotes the file's own name, not the twin's, and ends with the system's words for
    // the error.
    EXPECT_THAT(fault, HasSubstr("Company_Filebaab.krvg\": the file cannot be written: file too large"));
    EXPECT_EQ(fs::exists(file), existed);
    if (existed) {
      std::ifstream in(file, std::ios::binary);
      EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == old);
    }
    // Counting every entry in the folder catches a twin left under any name: there must be one
    // entry when the old file stood and none otherwise.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), existed ? 1 : 0)
        << "the twin of the cut write stayed";
  }
}

// A save replaces a file by a rename: what stands in the twin's place from a write that never
// finished goes, a symbolic link is written through, and the file keeps its permissions.
TEST(BinaryImageSave, ReplacesTheFileThroughItsTwin) {
  TempFolder folder;
  const fs::path real = folder.path() / "real.krvg", link = folder.path() / "link.krvg";
  std::ofstream(real, std::ios::binary) << "old";
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(real, link);
  // The stale twin is named after the link's target, not the link, because the save resolves the
  // link and works beside the real file.
  std::ofstream(folder.path() / "real.krvg.tmp") << "left by a killed game";
  BinaryImage img;
  img.PutText(0, "new", 3);
  // Saving through the link must land the bytes in real.krvg and leave the link in place as a
  // link.
  img.Save(link);

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(BinaryImage::Load(real).bytes(), img.bytes());
  // The replacement keeps the old file's 0600 rather than the mode a newly made file would get.
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // Unlike the twin-keeping writes in the table below, BinaryImage::Save leaves no twin behind,
  // whether a stale one or its own.
  EXPECT_FALSE(fs::exists(folder.path() / "real.krvg.tmp"));
}

// A save that cannot open its file says why, in words the player can act on.
TEST(BinaryImageSave, ACannotBeWrittenMessageNamesItsCause) {
  TempFolder folder;
  BinaryImage img;
  img.PutU8(0, 1);
  try {
    // The parent folder is missing, so the message must name that cause rather than give a bare
    // system error.
    img.Save(folder.path() / "no folder" / "Settings.krvg");
    ADD_FAILURE() << "a file in a missing folder was written";
  } catch (const DataFileError& e) {
    EXPECT_THAT(e.what(), HasSubstr("its folder does not exist"));
  }
  // A folder standing at the file's name must be refused with "is a folder".
  const fs::path dir = folder.path() / "Settings.krvg";
  fs::create_directory(dir);
  try {
    img.Save(dir);
    ADD_FAILURE() << "a folder was written as a file";
  } catch (const DataFileError& e) {
    EXPECT_THAT(e.what(), HasSubstr("is a folder"));
  }
  const fs::path pipe = folder.path() / "Defaults.krvg";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // A pipe at the name raises the damaged kind; the second save repeats the call only so the
  // message can be read.
  EXPECT_THROW(img.Save(pipe), DamagedFileError);
  try {
    img.Save(pipe);
  } catch (const DataFileError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Defaults.krvg\": is not a regular file"));
  }
}

// Everything in a folder and below it, one line each in the order of the paths, as the disk has
// it: a file with its bytes, its number of names and its permissions, a link with what it names, a
// folder, a pipe.
std::vector<std::string> Disk(const fs::path& folder) {
  std::vector<fs::path> paths;
  // recursive_directory_iterator does not follow links to folders by default, so a link lists as a
  // link and its target is listed only where it really lies.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) paths.push_back(entry.path());
  // Sorting makes the listing independent of the order in which the directory yields entries, so
  // whole vectors can be compared.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> lines;
  for (const fs::path& p : paths) {
    std::string line = p.lexically_relative(folder).string() + ": ";
    struct stat st {};
    ::lstat(p.c_str(), &st);
    if (S_ISLNK(st.st_mode)) {
      line += "link to " + fs::read_symlink(p).string();
    } else if (S_ISDIR(st.st_mode)) {
      line += "folder";
    } else if (S_ISFIFO(st.st_mode)) {
      line += "pipe";
    } else {
      std::ostringstream text;
      // A link count above 1 shows the file shares its data with another name, which exposes a
      // write through a shared file. The mode is printed in octal without the file-type bits, for
      // example 644.
      text << "'" << testing::ReadWholeFile(p) << "' links " << st.st_nlink << " mode " << std::oct << (st.st_mode & 0777);
      line += text.str();
    }
    lines.push_back(line);
  }
  return lines;
}

// A data file as a game day leaves it, with its permissions.
void Put(const fs::path& file, const std::string& bytes, fs::perms mode) {
  // Folders on the path are created first, so a path like outside/own.txt can be put directly.
  fs::create_directories(file.parent_path());
  testing::WriteWholeFile(file, bytes);
  // The mode is set after the write, so the result does not depend on the umask in force.
  fs::permissions(file, mode);
}

// A write as the game's store makes it, keeping the twin.
void Save(const fs::path& file, const std::string& bytes) { WriteFileAtomic(file, bytes.data(), bytes.size(), true); }

// These are the modes the table gives old files, named by the octal value that Disk prints for
// them.
constexpr fs::perms k644 = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms k600 = fs::perms::owner_read | fs::perms::owner_write;
// Beyond what the file-creation mask of the tests (022) lets a new file have.
constexpr fs::perms k660 = k600 | fs::perms::group_read | fs::perms::group_write;
// This read-only mode is one the exFAT cases still expect to end up holding the new bytes and
// keeping 444.
constexpr fs::perms k444 = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// A day of a deletion, three files replaced and one created, written together.
void WriteDay(const fs::path& d) {
  // The deletion is listed first and new does not exist beforehand, so a failure at any later step
  // tests whether the deletion and the earlier replacements are undone.
  FileChanges day;
  day.Remove(d / "gone");
  day.Write(d / "f1", "day2", 4, true);
  day.Write(d / "f2", "day2", 4, true);
  day.Write(d / "f3", "day2", 4, true);
  day.Write(d / "new", "day2", 4, true);
  // Every change is recorded first, and Commit then applies them as one day.
  day.Commit();
}

// What stands at a file's name or its twin's, put there by a careless or hostile user, and a day's
// writes failing half way: after each, every file on the disk is checked, so that the game never
// writes into a file that is not its own, writes through every link, and leaves a day that
// cannot be written whole as the day before left it.
TEST(DataFileWrites, EachFileOnTheDiskIsAsItShouldBeAfterTheWrites) {
  // The twin is the live name plus .tmp, as the listings expect beside each file that keeps one.
  const std::string live = "Company_Filebquo.krvg", twin = live + ".tmp";
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> setUp;
    std::function<void(const fs::path&)> write;
    const char* fault;  // "" when the writes succeed; "damaged: ..." for DamagedFileError
    std::vector<std::string> disk;
  };
  // WriteDay over four files of the day before, with the moves the limits number refused: f2 is
  // left with the new bytes.
  const auto dayOne = [](const fs::path& d) {
    for (const char* f : {"f1", "f2", "f3", "gone"}) Put(d / f, "day1", k644);
  };
  // Builds a write step that runs WriteDay under the given refusals. When the day is left half
  // written, it checks that f2 alone holds new bytes, then rethrows so the loop records the
  // message.
  const auto writeDayRefusing = [](bool exchange, std::vector<int> tries) {
    return [exchange, tries](const fs::path& d) {
      FileSwapLimits limits;
      limits.exchange = exchange;
      limits.refusedTries = tries;
      try {
        WriteDay(d);
      } catch (const HalfWrittenError& e) {
        EXPECT_EQ(e.leftWithNewBytes(), std::vector<fs::path>{d / "f2"});
        throw;
      }
    };
  };
  // The message names f3 as the failing file, then lists the files left with new bytes after the
  // quote. Only the start is matched, because the list holds the temporary folder's path.
  const char* kF2LeftNew =
      "f3\": the file cannot be replaced: device or resource busy; the file system refused to put these back as "
      "they were, and they hold the new bytes: \"";
  const Case cases[] = {
      {"a twin that is a second name of a file outside the game",
       [&](const fs::path& d) {
         Put(d / live, "day1", k644);
         Put(d / "outside" / "own.txt", "mine", k600);
         // The twin is a second name of a file outside the game. The saves must give the twin name
         // a file of its own rather than write through it, so own.txt keeps "mine" and ends with
         // one link.
         fs::create_hard_link(d / "outside" / "own.txt", d / twin);
       },
       [&](const fs::path& d) {
         Save(d / live, "day2");
         Save(d / live, "day3");
       },
       "",
       {live + ": 'day3' links 1 mode 644", twin + ": 'day2' links 1 mode 644", "outside: folder",
        "outside/own.txt: 'mine' links 1 mode 600"}},
      {"a live file with a second name outside the game, taken on day 20",
       [&](const fs::path& d) {
         Put(d / live, "day20", k644);
         fs::create_directory(d / "outside");
         // The copy outside shares the live file's data. Replacing the live name leaves that copy
         // at day20 and the live file with one link.
         fs::create_hard_link(d / live, d / "outside" / "copy.krvg");
       },
       [&](const fs::path& d) {
         // After three saves the twin holds day22, the bytes before the last save, since each save
         // leaves the previous bytes under the twin name.
         for (const char* day : {"day21", "day22", "day23"}) Save(d / live, day);
       },
       "",
       {live + ": 'day23' links 1 mode 644", twin + ": 'day22' links 1 mode 644", "outside: folder",
        "outside/copy.krvg: 'day20' links 1 mode 644"}},
      {"the live file's own second name at its twin, and the write cut short",
       [&](const fs::path& d) {
         Put(d / live, "day1", k644);
         // The twin is another name of the live file itself, so writing into it would change the
         // live bytes before any swap.
         fs::create_hard_link(d / live, d / twin);
       },
       [&](const fs::path& d) {
         // Four bytes against a 2-byte limit cut the save short. The live file keeps day1, and the
         // twin name is gone, leaving the live file one link.
         const FileWriteLimit limit(d / live, 2);
         Save(d / live, "DAY2");
       },
       "file too large", {live + ": 'day1' links 1 mode 644"}},
      {"a chain of two links",
       [&](const fs::path& d) {
         Put(d / "outside" / "real.krvg", "day1", k600);
         fs::create_symlink("real.krvg", d / "outside" / "mid.krvg");
         // Both links are relative and resolve from the folder each sits in. The writes go to
         // real.krvg, and its twin appears beside it in outside with real's mode 600.
         fs::create_symlink("outside/mid.krvg", d / live);
       },
       [&](const fs::path& d) {
         Save(d / live, "day2");
         Save(d / live, "day3");
       },
       "",
       {live + ": link to outside/mid.krvg", "outside: folder", "outside/mid.krvg: link to real.krvg",
        "outside/real.krvg: 'day3' links 1 mode 600", "outside/real.krvg.tmp: 'day2' links 1 mode 600"}},
      {"a loop of links",
       [&](const fs::path& d) {
         fs::create_symlink("other.krvg", d / live);
         // Each link names the other, so resolving the live name never reaches a file. The save is
         // refused as damaged, with nothing changed.
         fs::create_symlink(live, d / "other.krvg");
       },
       [&](const fs::path& d) { Save(d / live, "day2"); }, "damaged: a loop of symbolic links",
       {live + ": link to other.krvg", "other.krvg: link to " + live}},
      {"a link at the twin",
       [&](const fs::path& d) {
         Put(d / live, "day1", k644);
         Put(d / "outside" / "own.txt", "mine", k600);
         // The link at the twin is replaced by a real file holding the old bytes; own.txt, which
         // the link pointed to, is never written.
         fs::create_symlink("outside/own.txt", d / twin);
       },
       [&](const fs::path& d) { Save(d / live, "day2"); }, "",
       {live + ": 'day2' links 1 mode 644", twin + ": 'day1' links 1 mode 644", "outside: folder",
        "outside/own.txt: 'mine' links 1 mode 600"}},
      {"a folder at the twin",
       [&](const fs::path& d) {
         Put(d / live, "day1", k644);
         // A folder at the twin cannot be cleared as a stale twin, so the save is refused as
         // damaged and the fault names the twin.
         fs::create_directory(d / twin);
       },
       [&](const fs::path& d) { Save(d / live, "day2"); }, "damaged: .krvg.tmp\": is a folder",
       {live + ": 'day1' links 1 mode 644", twin + ": folder"}},
      {"a pipe at the twin",
       [&](const fs::path& d) {
         Put(d / live, "day1", k644);
         // A pipe at the twin is refused as not a regular file and is left where it is.
         ASSERT_EQ(mkfifo((d / twin).c_str(), 0600), 0);
       },
       [&](const fs::path& d) { Save(d / live, "day2"); }, "damaged: .krvg.tmp\": is not a regular file",
       {live + ": 'day1' links 1 mode 644", twin + ": pipe"}},
      {"a day of five files and a deletion whose third file cannot be written",
       [&](const fs::path& d) {
         // Five files and a deletion go through a FileStore step; the 2-byte limit on f3 makes its
         // 4-byte write fail.
         for (const char* f : {"f1", "f2", "f3", "f4", "f5", "gone"}) Put(d / f, "day1", k644);
       },
       [&](const fs::path& d) {
         FileStore store;
         const FileStore::Step step(store);
         BinaryImage day2;
         day2.PutText(0, "day2", 4);
         store.Remove(d / "gone");
         for (const char* f : {"f1", "f2", "f3", "f4", "f5"}) store.Write(d / f, day2);
         // The limit is set after the step records its changes and before the flush, so only the
         // flush meets it.
         const FileWriteLimit limit(d / "f3", 2);
         try {
           // The fault names f3, yet f1, f2 and gone come out as before and no twin remains:
           // nothing of the day reaches the disk.
           store.Flush();
         } catch (...) {
           store.Forget();  // as the game stops on it
           throw;
         }
       },
       "f3\": the file cannot be written: file too large",
       {"f1: 'day1' links 1 mode 644", "f2: 'day1' links 1 mode 644", "f3: 'day1' links 1 mode 644",
        "f4: 'day1' links 1 mode 644", "f5: 'day1' links 1 mode 644", "gone: 'day1' links 1 mode 644"}},
      {"a swap that fails after a deletion and two swaps were made",
       [&](const fs::path& d) {
         for (const char* f : {"f1", "f2", "gone"}) Put(d / f, "day1", k644);
       },
       [&](const fs::path& d) {
         FileChanges day;
         day.Write(d / "f1", "day2", 4, true);
         day.Remove(d / "gone");
         day.Write(d / "f2", "day2", 4, true);
         day.Write(d / "new", "day2", 4, true);
         // The folder is made after Write recorded new and before Commit, so it is found only when
         // the day is applied.
         fs::create_directories(d / "new" / "in the way");  // a folder takes the new file's name
         day.Commit();
       },
       "new\": the file cannot be replaced",
       {"f1: 'day1' links 1 mode 644", "f2: 'day1' links 1 mode 644", "gone: 'day1' links 1 mode 644", "new: folder",
        "new/in the way: folder"}},
      {"without the exchange, a day whose swap of f3 is refused after a deletion and two swaps were made",
       [&](const fs::path& d) {
         for (const char* f : {"f1", "f3", "gone"}) Put(d / f, "day1", k644);
         Put(d / "f2", "day1", k600);
         fs::create_directory(d / "outside");
         // f1 shares its data with outside/f1. After the day is taken back, f1 still has two
         // links, so the original file itself returned to its name.
         fs::create_hard_link(d / "f1", d / "outside" / "f1");
       },
       [&](const fs::path& d) {
         FileSwapLimits limits;
         limits.exchange = false;
         // f3 is refused after the deletion and the swaps of f1 and f2, so each of those must be
         // reversed.
         limits.refused = d / "f3";
         try {
           WriteDay(d);
         } catch (...) {
           EXPECT_EQ(limits.swaps, 6) << "three swaps made and taken back";
           throw;
         }
       },
       "f3\": the file cannot be replaced: device or resource busy",
       {"f1: 'day1' links 2 mode 644", "f2: 'day1' links 1 mode 600", "f3: 'day1' links 1 mode 644",
        "gone: 'day1' links 1 mode 644", "outside: folder", "outside/f1: 'day1' links 2 mode 644"}},
      {"without the exchange, a day written whole over a second name a stopped game left",
       [&](const fs::path& d) {
         for (const char* f : {"f1", "f3", "gone"}) Put(d / f, "day1", k644);
         Put(d / "f2", "day1", k600);
         Put(d / "outside" / "own.txt", "mine", k600);
         // Without the exchange, old bytes are kept under the .old name, and here that name is a
         // second name of own.txt left by a stopped game. The day must replace that name rather
         // than write into own.txt, and no .old name may remain afterwards.
         fs::create_hard_link(d / "outside" / "own.txt", d / "f2.old");
       },
       [&](const fs::path& d) {
         FileSwapLimits limits;
         limits.exchange = false;
         WriteDay(d);
       },
       "",
       {"f1: 'day2' links 1 mode 644", "f2: 'day2' links 1 mode 600", "f3: 'day2' links 1 mode 644",
        "new: 'day2' links 1 mode 644", "outside: folder", "outside/own.txt: 'mine' links 1 mode 600"}},
      {"as on exFAT, neither the exchange nor a second name: a day written whole over a name a stopped game left",
       [&](const fs::path& d) {
         for (const char* f : {"f1", "gone"}) Put(d / f, "day1", k644);
         // Modes 660 and 444 must survive even though, with no second names, the old bytes are
         // kept by copying.
         Put(d / "f2", "day1", k660);
         Put(d / "f3", "day1", k444);
         Put(d / "outside" / "own.txt", "mine", k600);
         fs::create_hard_link(d / "outside" / "own.txt", d / "f2.old");
       },
       [&](const fs::path& d) {
         FileSwapLimits limits;
         limits.exchange = false;
         limits.links = false;
         WriteDay(d);
         EXPECT_EQ(limits.copies, 3) << "the old bytes of f1, f2 and f3 copied";
         // Five swaps cover the deletion and the four writes, and none is taken back.
         EXPECT_EQ(limits.swaps, 5);
       },
       "",
       {"f1: 'day2' links 1 mode 644", "f2: 'day2' links 1 mode 660", "f3: 'day2' links 1 mode 444",
        "new: 'day2' links 1 mode 644", "outside: folder", "outside/own.txt: 'mine' links 1 mode 600"}},
      {"as on exFAT, a day whose swap of f3 is refused after a deletion and two swaps were made",
       [&](const fs::path& d) {
         for (const char* f : {"f1", "gone"}) Put(d / f, "day1", k644);
         Put(d / "f2", "day1", k660);
         Put(d / "f3", "day1", k444);
         fs::create_directory(d / "outside");
         // Without second names, f1's old bytes come back from their copy. outside/f1 then keeps
         // the original file alone, and both end with one link.
         fs::create_hard_link(d / "f1", d / "outside" / "f1");
       },
       [&](const fs::path& d) {
         FileSwapLimits limits;
         limits.exchange = false;
         limits.links = false;
         limits.refused = d / "f3";
         try {
           WriteDay(d);
         } catch (const DataFileError& e) {
           EXPECT_EQ(limits.swaps, 6) << "three swaps made and taken back";
           // Every change was taken back, so the message makes no claim about files the file
           // system left with new bytes.
           EXPECT_THAT(e.what(), Not(HasSubstr("file system")));
           throw;
         }
       },
       "f3\": the file cannot be replaced: device or resource busy",
       // f1 has its old bytes back from their copy; the file outside keeps the old file itself.
       {"f1: 'day1' links 1 mode 644", "f2: 'day1' links 1 mode 660", "f3: 'day1' links 1 mode 444",
        "gone: 'day1' links 1 mode 644", "outside: folder", "outside/f1: 'day1' links 1 mode 644"}},
      {"without the exchange, a second name refused to f2 alone (a file of another user), the day taken back",
       [&](const fs::path& d) {
         for (const char* f : {"f1", "f3", "gone"}) Put(d / f, "day1", k644);
         Put(d / "f2", "day1", k660);
         fs::create_directory(d / "outside");
         fs::create_hard_link(d / "f1", d / "outside" / "f1");
       },
       [&](const fs::path& d) {
         FileSwapLimits limits;
         limits.exchange = false;
         // Only f2 is refused a second name, so only its old bytes are copied. f1 is put back by
         // its second name and keeps its two links.
         limits.noSecondName = d / "f2";
         limits.refused = d / "f3";
         try {
           WriteDay(d);
         } catch (const DataFileError& e) {
           EXPECT_EQ(limits.copies, 1) << "only the file refused a second name is copied";
           EXPECT_THAT(e.what(), Not(HasSubstr("file system")));
           throw;
         }
       },
       "f3\": the file cannot be replaced: device or resource busy",
       {"f1: 'day1' links 2 mode 644", "f2: 'day1' links 1 mode 660", "f3: 'day1' links 1 mode 644",
        "gone: 'day1' links 1 mode 644", "outside: folder", "outside/f1: 'day1' links 2 mode 644"}},
      {"without the exchange, the copy of f2's old bytes cut short: the day is refused before its first swap",
       [&](const fs::path& d) {
         for (const char* f : {"f1", "f2", "f3", "gone"}) Put(d / f, "day1", k644);
       },
       [&](const fs::path& d) {
         FileSwapLimits limits;
         limits.exchange = false;
         limits.noSecondName = d / "f2";
         // The copy into f2.old is cut at 2 of 4 bytes, so the day stops before its first swap.
         // Nothing moved, and the fault names f2, with the copy's name and cause in parentheses.
         const FileWriteLimit limit(d / "f2.old", 2);
         try {
           WriteDay(d);
         } catch (const DataFileError& e) {
           EXPECT_EQ(limits.swaps, 0);
           EXPECT_EQ(e.file(), d / "f2");
           EXPECT_THAT(e.what(), HasSubstr("f2\": the file cannot be replaced: its old bytes cannot be kept in"));
           EXPECT_THAT(e.what(), Not(HasSubstr("file system")));
           throw;
         }
       },
       "f2.old\" (file too large)",
       {"f1: 'day1' links 1 mode 644", "f2: 'day1' links 1 mode 644", "f3: 'day1' links 1 mode 644",
        "gone: 'day1' links 1 mode 644"}},
      {"an earlier change refused after the later files of the day were exchanged",
       [&](const fs::path& d) {
         for (const char* f : {"gone", "f1", "f2"}) Put(d / f, "day1", k644);
       },
       [&](const fs::path& d) {
         FileSwapLimits limits;
         // The deletion comes first in the day yet is refused only after f1 and f2 were exchanged.
         // Both exchanges are reversed, and the fault is a deletion fault.
         limits.refused = d / "gone";
         FileChanges day;
         day.Remove(d / "gone");
         day.Write(d / "f1", "day2", 4, true);
         day.Write(d / "f2", "day2", 4, true);
         try {
           day.Commit();
         } catch (...) {
           EXPECT_EQ(limits.swaps, 4) << "f1 and f2 exchanged and exchanged back";
           throw;
         }
       },
       "gone\": the file cannot be deleted: device or resource busy",
       {"f1: 'day1' links 1 mode 644", "f2: 'day1' links 1 mode 644", "gone: 'day1' links 1 mode 644"}},
      {"the exchange of f3 refused, and the exchange back of f2 refused as well", dayOne,
       // f1 and f2 exchanged, f3 refused, f2's exchange back refused
       writeDayRefusing(true, {3, 4}), kF2LeftNew,
       {"f1: 'day1' links 1 mode 644", "f2: 'day2' links 1 mode 644", "f2.tmp: 'day1' links 1 mode 644",
        "f3: 'day1' links 1 mode 644", "gone: 'day1' links 1 mode 644"}},
      {"without the exchange, the swap of f3 refused, and the move back of f2's old bytes refused as well", dayOne,
       // gone, f1 and f2 swapped, f3 refused, f2's old bytes refused their name back
       writeDayRefusing(false, {4, 5}), kF2LeftNew,
       {"f1: 'day1' links 1 mode 644", "f2: 'day2' links 1 mode 644", "f2.old: 'day1' links 1 mode 644",
        "f3: 'day1' links 1 mode 644", "gone: 'day1' links 1 mode 644"}},
      {"a day the store writes, whose move back of f2 is refused as well: written whole once more at once", dayOne,
       [&](const fs::path& d) {
         FileSwapLimits limits;
         // Tries 3 and 4 refuse f3 and f2's move back, yet the flush succeeds. f2.tmp ends with
         // day2 because f2 already held day2 from the first attempt when it was written again.
         limits.refusedTries = {3, 4};
         FileStore store;
         const FileStore::Step step(store);
         BinaryImage day2;
         day2.PutText(0, "day2", 4);
         store.Remove(d / "gone");
         for (const char* f : {"f1", "f2", "f3"}) store.Write(d / f, day2);
         store.Flush();
         // Once the repeat went through, nothing waits and nothing is left half written.
         EXPECT_FALSE(store.HasChanges());
         EXPECT_FALSE(store.HalfWritten());
       },
       "",
       {"f1: 'day2' links 1 mode 644", "f1.tmp: 'day1' links 1 mode 644", "f2: 'day2' links 1 mode 644",
        "f2.tmp: 'day2' links 1 mode 644", "f3: 'day2' links 1 mode 644", "f3.tmp: 'day1' links 1 mode 644"}},
      {"files that keep no twin, the swap of the last refused",
       [&](const fs::path& d) {
         for (const char* f : {"f1", "f2", "f3"}) Put(d / f, "day1", k644);
       },
       [&](const fs::path& d) {
         FileSwapLimits limits;
         // Without twins, a refused last swap still takes f1 and f2 back to day1 and leaves no
         // stray names.
         limits.refused = d / "f3";
         FileChanges day;
         for (const char* f : {"f1", "f2", "f3"}) day.Write(d / f, "day2", 4, false);
         day.Commit();
       },
       "f3\": the file cannot be replaced: device or resource busy",
       {"f1: 'day1' links 1 mode 644", "f2: 'day1' links 1 mode 644", "f3: 'day1' links 1 mode 644"}},
      {"files that keep no twin, written whole",
       [&](const fs::path& d) {
         for (const char* f : {"f1", "f2"}) Put(d / f, "day1", k644);
       },
       [&](const fs::path& d) {
         FileChanges day;
         // Passing false for the twin leaves only the files themselves, with their modes.
         for (const char* f : {"f1", "f2"}) day.Write(d / f, "day2", 4, false);
         day.Commit();
       },
       "", {"f1: 'day2' links 1 mode 644", "f2: 'day2' links 1 mode 644"}},
      {"a deletion whose name has a file where a folder belongs",
       [&](const fs::path& d) { Put(d / "f1", "day1", k644); },
       [&](const fs::path& d) {
         FileChanges day;
         // No Commit follows: Remove itself fails when a folder on the path is a file, reporting
         // the system's "not a directory".
         day.Remove(d / "f1" / "gone");
       },
       "f1/gone\": the file cannot be deleted: not a directory", {"f1: 'day1' links 1 mode 644"}},
      {"a deletion through a loop of links",
       [&](const fs::path& d) {
         fs::create_symlink("b", d / "a");
         fs::create_symlink("a", d / "b");
       },
       [&](const fs::path& d) {
         FileChanges day;
         // The loop of links sits among the path's folders, so the name cannot be resolved, and
         // the deletion is refused as damaged.
         day.Remove(d / "a" / "gone");
       },
       "damaged: a/gone\": is not a regular file (a loop of symbolic links)", {"a: link to b", "b: link to a"}},
      {"two names of a day that lead to one file",
       [&](const fs::path& d) {
         Put(d / "real", "day1", k644);
         fs::create_symlink("real", d / "link");
       },
       [&](const fs::path& d) {
         FileChanges day;
         day.Write(d / "real", "day2", 4, true);
         // link resolves to real, so the day would write one file twice. It is refused as damaged,
         // and real keeps day1.
         day.Write(d / "link", "DAY2", 4, true);
         day.Commit();
       },
       "damaged: link\": is the same file as", {"link: link to real", "real: 'day1' links 1 mode 644"}},
  };
  // A fixed umask of 022 makes a newly created file such as new come out 644 on every machine; the
  // old mask is restored after the loop.
  const mode_t mask = ::umask(022);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own empty folder, so a setup never sees another case's files.
    TempFolder folder;
    const fs::path& d = folder.path();
    c.setUp(d);
    std::string fault;
    // DamagedFileError is caught first because it is also a DataFileError; the "damaged: " prefix
    // records which kind arrived.
    try {
      c.write(d);
    } catch (const DamagedFileError& e) {
      fault = std::string("damaged: ") + e.what();
    } catch (const DataFileError& e) {
      fault = e.what();
    }
    // An empty expected fault means the writes must succeed.
    if (*c.fault == '\0') {
      EXPECT_EQ(fault, "");
    } else {
      const std::string expected = c.fault, damaged = "damaged: ";
      // rfind at position 0 is a prefix test. The kind must match, and then the rest is looked for
      // anywhere in the message, since messages begin with the temporary folder's path.
      const bool wantDamaged = expected.rfind(damaged, 0) == 0;
      EXPECT_EQ(fault.rfind(damaged, 0) == 0, wantDamaged) << fault;
      EXPECT_THAT(fault, HasSubstr(wantDamaged ? expected.substr(damaged.size()) : expected));
    }
    // The whole listing is compared even when the writes failed, so a failure must leave every
    // entry exactly as listed.
    EXPECT_EQ(Disk(d), c.disk);
  }
  ::umask(mask);
}

}  // namespace
}  // namespace krvg
