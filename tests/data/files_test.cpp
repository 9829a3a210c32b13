#include "data/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::TempFolder;

std::string FaultOf(const fs::path& file, size_t maxBytes) {
  try {
    BinaryImage::Load(file, maxBytes);
  } catch (const DamagedFileError& e) {
    return e.what();
  }
  return "";
}

// Only a plain file within the size a reader allows is read; nothing else is opened, so a pipe
// where a data file belongs never blocks.
TEST(BinaryImageLoad, RefusesWhatIsNoPlainFileOrIsLongerThanAllowed) {
  TempFolder folder;
  const fs::path pipe = folder.path() / "pipe.krvg", dir = folder.path() / "dir.krvg", big = folder.path() / "big.krvg";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(dir);
  std::ofstream(big, std::ios::binary) << std::string(101, 'x');

  EXPECT_THAT(FaultOf(pipe, 100), HasSubstr("is not a regular file"));
  EXPECT_THAT(FaultOf(dir, 100), HasSubstr("is a folder"));
  EXPECT_THAT(FaultOf(big, 100), HasSubstr("101 bytes long"));
  EXPECT_THAT(FaultOf(big, 100), HasSubstr("big.krvg"));
  EXPECT_EQ(BinaryImage::Load(big, 101).size(), 101u);
  EXPECT_FALSE(BinaryImage::Load(folder.path() / "none.krvg").exists());
}

// A save cut short leaves the file as it was, whole, and no twin beside it: a file it would have
// created is not there, an old one keeps every byte. The file-size limit stands in for a full disk
// or a crash in the middle of the write.
TEST(BinaryImageSave, AWriteCutShortLeavesTheOldFileWhole) {
  for (const bool existed : {false, true}) {
    SCOPED_TRACE(existed ? "an old file" : "a new file");
    TempFolder folder;
    const fs::path file = folder.path() / "Company_Filebaab.krvg";
    const std::string old(900, 'o');
    if (existed) std::ofstream(file, std::ios::binary) << old;
    BinaryImage img;
    img.PutText(0, std::string(64 * 1024, 'n'), 64 * 1024);

    std::string fault;
    {
      const testing::FileSizeLimit limit(1000);
      ASSERT_TRUE(limit.Set());
      try {
        img.Save(file);
      } catch (const DataFileError& e) {
        fault = e.what();
      }
    }

    EXPECT_THAT(fault, HasSubstr("Company_Filebaab.krvg\": the file cannot be written: file too large"));
    EXPECT_EQ(fs::exists(file), existed);
    if (existed) {
      std::ifstream in(file, std::ios::binary);
      EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == old);
    }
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
  std::ofstream(folder.path() / "real.krvg.tmp") << "left by a killed game";
  BinaryImage img;
  img.PutText(0, "new", 3);
  img.Save(link);

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(BinaryImage::Load(real).bytes(), img.bytes());
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(folder.path() / "real.krvg.tmp"));
}

// A save that cannot open its file says why, in words the player can act on.
TEST(BinaryImageSave, ACannotBeWrittenMessageNamesItsCause) {
  TempFolder folder;
  BinaryImage img;
  img.PutU8(0, 1);
  try {
    img.Save(folder.path() / "no folder" / "Settings.krvg");
    ADD_FAILURE() << "a file in a missing folder was written";
  } catch (const DataFileError& e) {
    EXPECT_THAT(e.what(), HasSubstr("its folder does not exist"));
  }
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
  EXPECT_THROW(img.Save(pipe), DamagedFileError);
  try {
    img.Save(pipe);
  } catch (const DataFileError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Defaults.krvg\": is not a regular file"));
  }
}

}  // namespace
}  // namespace krvg
